#pragma once

// The rule by which the program's language follows the desktop, in plain C++ with no library behind
// it, not even the C++ library's (nothing here throws): the front can answer --help and --version by it
// before any Qt library is loaded, and interface_language.cpp follows the same rule for everything else.

#include <cstdlib>
#include <optional>
#include <string_view>

// The language of the program's own texts. They are written in Russian; Ukrainian and English come
// from the program's catalogues. Any other language the desktop asks for gets Russian.
enum class InterfaceLanguage { Russian, Ukrainian, English };

namespace LanguageRule {

// "uk_UA.UTF-8" → "uk": the letters a locale's name begins with.
constexpr std::string_view LanguagePart(std::string_view locale)
{
    std::size_t end = 0;
    while (end < locale.size() &&
           ((locale[end] >= 'a' && locale[end] <= 'z') || (locale[end] >= 'A' && locale[end] <= 'Z') ||
            static_cast<unsigned char>(locale[end]) >= 0x80))
        ++end;
    return std::string_view(locale.data(), end);
}

// Whether letters are word in any case; word is in lower case.
constexpr bool Is(std::string_view letters, std::string_view word)
{
    if (letters.size() != word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = letters[i] >= 'A' && letters[i] <= 'Z' ? static_cast<char>(letters[i] - 'A' + 'a') : letters[i];
        if (c != word[i])
            return false;
    }
    return true;
}

constexpr std::optional<InterfaceLanguage> Shipped(std::string_view code)
{
    if (Is(code, "ru"))
        return InterfaceLanguage::Russian;
    if (Is(code, "uk"))
        return InterfaceLanguage::Ukrainian;
    if (Is(code, "en"))
        return InterfaceLanguage::English;
    return std::nullopt;
}

// What the desktop asks for, as gettext reads it: the first of LANGUAGE's list (a colon-separated
// priority list, ignored when the locale is C or POSIX) that the program has, else the language of
// LC_ALL, LC_MESSAGES or LANG, the first of them that is set. Texts in UTF-8.
constexpr InterfaceLanguage LanguageOf(std::string_view language, std::string_view lcAll, std::string_view lcMessages,
                                       std::string_view lang)
{
    const std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    const std::string_view localeLanguage = LanguagePart(locale);
    if (localeLanguage.empty() || Is(localeLanguage, "c") || Is(localeLanguage, "posix"))
        return InterfaceLanguage::Russian;
    // LanguagePart stops at the colon; nothing here may throw, since the front links no C++ library.
    while (!language.empty()) {
        if (const auto shipped = Shipped(LanguagePart(language)))
            return *shipped;
        const std::size_t colon = language.find(':');
        language.remove_prefix(colon == std::string_view::npos ? language.size() : colon + 1);
    }
    return Shipped(localeLanguage).value_or(InterfaceLanguage::Russian);
}

// The same, of this process's environment.
inline InterfaceLanguage EnvironmentLanguage()
{
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::string_view(value) : std::string_view();
    };
    return LanguageOf(variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
}

} // namespace LanguageRule
