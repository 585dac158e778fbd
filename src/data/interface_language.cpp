#include "data/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string_view>

using namespace Qt::StringLiterals;

namespace {

QLocale& installedLocale()
{
    static QLocale locale(QLocale::Russian, QLocale::Russia);
    return locale;
}

QString CatalogueFile(InterfaceLanguage language)
{
    return u":/translations/listoved_"_s + LanguageCode(language) + u".qm"_s;
}

} // namespace

InterfaceLanguage LanguageOfEnvironment(const QString& language, const QString& lcAll, const QString& lcMessages,
                                        const QString& lang)
{
    const QByteArray texts[] = {language.toUtf8(), lcAll.toUtf8(), lcMessages.toUtf8(), lang.toUtf8()};
    const auto view = [](const QByteArray& b) { return std::string_view(b.constData(), std::size_t(b.size())); };
    return LanguageRule::LanguageOf(view(texts[0]), view(texts[1]), view(texts[2]), view(texts[3]));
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
