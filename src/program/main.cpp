// The front of the program, in plain C++ with no Qt library: `listoved --help` and `listoved --version`
// are answered here at once; the command line's work (import, export, duplicates, sync, wrong arguments)
// goes to the module listoved_command_line, which maps QtCore only, and everything else to the window's
// module listoved_desktop, with Qt Widgets and Qt Gui. Both lie beside the executable, as the
// program's other modules do, and are loaded once and kept to the end of the run.

#include "program/arguments.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder of the executable as the modules see it (QCoreApplication::applicationDirPath): its
// resolved path, so that a link to the program runs it on its own folder. Empty when it cannot be told.
std::string_view ExecutableFolder(char (&path)[PATH_MAX], const char* argv0)
{
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) {
        if (!argv0 || !std::strchr(argv0, '/') || !::realpath(argv0, path))
            return {};
        n = static_cast<ssize_t>(std::strlen(path));
    }
    path[n] = '\0';
    const char* slash = std::strrchr(path, '/');
    return slash ? std::string_view(path, static_cast<std::size_t>(slash - path)) : std::string_view();
}

using Entry = int (*)(int*, char**);

// What the front says itself, before any catalogue could be read, in each of the program's languages.
struct FrontTexts {
    // printf formats: the module's name, the folder, what cannot be done without it, the loader's words.
    const char* moduleNotLoaded;
    // The folder, the module's name, what cannot be done without it.
    const char* moduleMissing;
    const char* noFolder;
    // What cannot be done without the command line's module, and without the window's.
    const char* withoutCommandLine;
    const char* withoutWindow;
};

constexpr FrontTexts kRussian{
    "listoved: модуль программы lib%s.so в папке «%.*s» не загружается, а без него %s: %s. Установите "
    "программу заново.\n",
    "listoved: в папке программы «%.*s» нет её модуля lib%s.so, а без него %s. Установите программу заново.\n",
    "listoved: папку программы не определить: /proc/self/exe не читается. Ничего не сделано.\n",
    "нельзя работать с книгой без окна", "нельзя открыть окно программы"};
constexpr FrontTexts kUkrainian{
    "listoved: модуль програми lib%s.so у теці «%.*s» не завантажується, а без нього %s: %s. Встановіть "
    "програму заново.\n",
    "listoved: у теці програми «%.*s» немає її модуля lib%s.so, а без нього %s. Встановіть програму заново.\n",
    "listoved: теку програми не визначити: /proc/self/exe не читається. Нічого не зроблено.\n",
    "не можна працювати з книгою без вікна", "не можна відкрити вікно програми"};
constexpr FrontTexts kEnglish{
    "listoved: the program's module lib%s.so in the folder “%.*s” does not load, and without it %s: %s. "
    "Install the program again.\n",
    "listoved: the program's folder “%.*s” lacks its module lib%s.so, and without it %s. Install the program "
    "again.\n",
    "listoved: the program's folder cannot be told: /proc/self/exe cannot be read. Nothing done.\n",
    "the book cannot be worked on without a window", "the program's window cannot be opened"};

const FrontTexts& TextsOf(InterfaceLanguage language)
{
    return language == InterfaceLanguage::Ukrainian ? kUkrainian
           : language == InterfaceLanguage::English ? kEnglish
                                                    : kRussian;
}

// Loads the module `name` (without "lib" and ".so") from the program's folder and returns its entry;
// says in one sentence what is missing and returns nothing when it cannot.
Entry LoadModule(std::string_view folder, const char* name, const char* entry, const char* purpose,
                 const FrontTexts& texts)
{
    char file[PATH_MAX];
    std::snprintf(file, sizeof file, "%.*s/lib%s.so", static_cast<int>(folder.size()), folder.data(), name);
    if (void* module = ::dlopen(file, RTLD_LAZY | RTLD_LOCAL)) {
        if (void* function = ::dlsym(module, entry))
            return reinterpret_cast<Entry>(function);
    }
    struct stat st {};
    if (::stat(file, &st) == 0)
        std::fprintf(stderr, texts.moduleNotLoaded, name, static_cast<int>(folder.size()), folder.data(), purpose,
                     ::dlerror());
    else
        std::fprintf(stderr, texts.moduleMissing, static_cast<int>(folder.size()), folder.data(), name, purpose);
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    // Without the C++ library, which would cost its own load: the views live in the C library's memory.
    const std::size_t count = argc > 1 ? static_cast<std::size_t>(argc - 1) : 0;
    auto* views = static_cast<std::string_view*>(std::calloc(count + 1, sizeof(std::string_view)));
    if (!views)
        return 1;
    for (std::size_t i = 0; i < count; ++i)
        views[i] = argv[i + 1];
    const std::span<const std::string_view> arguments(views, count);
    // The desktop's language, by the rule the modules follow.
    const InterfaceLanguage language = LanguageRule::EnvironmentLanguage();
    const FrontTexts& texts = TextsOf(language);
    // Alone, --help and --version ask for nothing but a text: the same bytes the command line writes.
    const bool help = arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h");
    const bool version = arguments.size() == 1 && (arguments[0] == "--version" || arguments[0] == "-V");
    // Import, export, help, version and wrong arguments need no display: no GUI library is loaded.
    const bool commandLine = WantsCommandLine(arguments);
    std::free(views);
    if (help) {
        std::fwrite(HelpText(language).data(), 1, HelpText(language).size(), stdout);
        return 0;
    }
    if (version) {
        std::fwrite(VersionText(language).data(), 1, VersionText(language).size(), stdout);
        std::fputc('\n', stdout);
        return 0;
    }

    char path[PATH_MAX];
    const std::string_view folder = ExecutableFolder(path, argc > 0 ? argv[0] : nullptr);
    if (folder.empty()) {
        std::fputs(texts.noFolder, stderr);
        return 1;
    }
    const Entry run =
        commandLine
            ? LoadModule(folder, "listoved_command_line", "ListovedCommandLine", texts.withoutCommandLine, texts)
            : LoadModule(folder, "listoved_desktop", "ListovedDesktop", texts.withoutWindow, texts);
    return run ? run(&argc, argv) : 1;
}
