#include "data/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// "uk_UA.UTF-8" → "uk"; "C", "POSIX" and "" name no language.
QString LanguagePart(const QString& locale)
{
    qsizetype end = 0;
    while (end < locale.size() && locale.at(end).isLetter())
        ++end;
    return locale.first(end).toLower();
}

QLocale& installedLocale()
{
    static QLocale locale(QLocale::Russian, QLocale::Russia);
    return locale;
}

QString CatalogueFile(InterfaceLanguage language)
{
    return u":/translations/listoved_"_s + LanguageCode(language) + u".qm"_s;
}

std::optional<InterfaceLanguage> Shipped(const QString& code)
{
    if (code == "ru"_L1)
        return InterfaceLanguage::Russian;
    if (code == "uk"_L1)
        return InterfaceLanguage::Ukrainian;
    if (code == "en"_L1)
        return InterfaceLanguage::English;
    return std::nullopt;
}

} // namespace

InterfaceLanguage LanguageOfEnvironment(const QString& language, const QString& lcAll, const QString& lcMessages,
                                        const QString& lang)
{
    const QString& locale = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    const QString localeLanguage = LanguagePart(locale);
    if (localeLanguage.isEmpty() || localeLanguage == "c"_L1 || localeLanguage == "posix"_L1)
        return InterfaceLanguage::Russian;
    for (const QString& entry : language.split(u':', Qt::SkipEmptyParts))
        if (const auto shipped = Shipped(LanguagePart(entry)))
            return *shipped;
    return Shipped(localeLanguage).value_or(InterfaceLanguage::Russian);
}

InterfaceLanguage DesktopLanguage()
{
    return LanguageOfEnvironment(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                                 qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}

QString LanguageCode(InterfaceLanguage language)
{
    switch (language) {
    case InterfaceLanguage::Ukrainian:
        return u"uk"_s;
    case InterfaceLanguage::English:
        return u"en"_s;
    case InterfaceLanguage::Russian:
        break;
    }
    return u"ru"_s;
}

void InstallInterfaceLanguage(QCoreApplication& app, InterfaceLanguage language, bool qtCatalogues)
{
    const QString code = LanguageCode(language);
    const QLocale system = QLocale::system();
    const QLocale::Language wanted = language == InterfaceLanguage::Ukrainian ? QLocale::Ukrainian
                                     : language == InterfaceLanguage::English ? QLocale::English
                                                                              : QLocale::Russian;
    // The desktop's own country where it speaks that language (en_GB's dates), the language's first
    // country otherwise.
    installedLocale() = system.language() == wanted  ? system
                        : wanted == QLocale::Russian ? QLocale(QLocale::Russian, QLocale::Russia)
                                                     : QLocale(wanted);
    QLocale::setDefault(installedLocale());
    const auto install = [&app](const QString& file) {
        auto* translator = new QTranslator(&app);
        if (translator->load(file))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    };
    install(CatalogueFile(language));
    if (!qtCatalogues)
        return;
    // "qt" brings qtbase and qtmultimedia with it; the dialer's port messages come from qtserialport.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : {u"qt"_s, u"qtserialport"_s})
        install(qtFolder + u'/' + name + u'_' + code + u".qm"_s);
}

QLocale InterfaceLocale()
{
    return installedLocale();
}

QString TranslatedText(InterfaceLanguage language, const char* context, const char* source)
{
    QTranslator catalogue;
    const QString text = catalogue.load(CatalogueFile(language)) ? catalogue.translate(context, source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}
