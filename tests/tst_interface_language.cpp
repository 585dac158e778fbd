// The language the program speaks is the one the desktop asks for, read as gettext reads it, when the
// program has it; anything else gets Russian.

#include "data/interface_language.h"

#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const char* const kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

} // namespace

// What a failed comparison prints.
char* toString(InterfaceLanguage language)
{
    return qstrdup(qPrintable(LanguageCode(language)));
}

class TestInterfaceLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void languageOfTheDesktop_data();
    void languageOfTheDesktop();
};

void TestInterfaceLanguage::languageOfTheDesktop_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<InterfaceLanguage>("expected");
    const auto row = [](const char* tag, const QString& language, const QString& lcAll, const QString& lcMessages,
                        const QString& lang, InterfaceLanguage expected) {
        QTest::newRow(tag) << language << lcAll << lcMessages << lang << expected;
    };
    using enum InterfaceLanguage;
    row("nothing set", {}, {}, {}, {}, Russian);
    row("uk_UA.UTF-8", {}, {}, {}, u"uk_UA.UTF-8"_s, Ukrainian);
    row("en_GB", {}, {}, {}, u"en_GB"_s, English);
    row("en_US.UTF-8", {}, {}, {}, u"en_US.UTF-8"_s, English);
    row("ru_RU.UTF-8", {}, {}, {}, u"ru_RU.UTF-8"_s, Russian);
    row("de_DE, a language the program lacks", {}, {}, {}, u"de_DE.UTF-8"_s, Russian);
    row("a language without a country", {}, {}, {}, u"uk"_s, Ukrainian);
    row("a locale with a modifier", {}, {}, {}, u"uk_UA.UTF-8@euro"_s, Ukrainian);
    row("C", {}, {}, {}, u"C"_s, Russian);
    row("C.UTF-8", {}, {}, {}, u"C.UTF-8"_s, Russian);
    row("LC_ALL over LC_MESSAGES and LANG", {}, u"uk_UA.UTF-8"_s, u"en_GB.UTF-8"_s, u"de_DE.UTF-8"_s, Ukrainian);
    row("LC_MESSAGES over LANG", {}, {}, u"en_GB.UTF-8"_s, u"uk_UA.UTF-8"_s, English);
    row("LC_ALL C over a Ukrainian LANG", {}, u"C"_s, {}, u"uk_UA.UTF-8"_s, Russian);
    row("LANGUAGE over the locale", u"en"_s, {}, {}, u"uk_UA.UTF-8"_s, English);
    row("LANGUAGE over LC_ALL", u"uk"_s, u"en_GB.UTF-8"_s, {}, {}, Ukrainian);
    row("LANGUAGE's first language the program has", u"de:fr_FR:uk_UA:en"_s, {}, {}, u"de_DE.UTF-8"_s, Ukrainian);
    row("LANGUAGE naming Russian first", u"ru:en"_s, {}, {}, u"en_GB.UTF-8"_s, Russian);
    row("LANGUAGE with empty entries", u"::en_GB:"_s, {}, {}, u"de_DE.UTF-8"_s, English);
    row("LANGUAGE without a language the program has", u"de:fr"_s, {}, {}, u"uk_UA.UTF-8"_s, Ukrainian);
    row("LANGUAGE without one, on a German desktop", u"de:fr"_s, {}, {}, u"de_DE.UTF-8"_s, Russian);
    row("LANGUAGE ignored under C", u"uk:en"_s, {}, {}, u"C"_s, Russian);
    row("LANGUAGE ignored under POSIX", u"en"_s, u"POSIX"_s, {}, u"uk_UA.UTF-8"_s, Russian);
    row("LANGUAGE ignored under C.UTF-8", u"en"_s, u"C.UTF-8"_s, {}, {}, Russian);
    row("LANGUAGE ignored without a locale", u"uk"_s, {}, {}, {}, Russian);
}

// The same from the variables themselves, as the program reads them at its start.
void TestInterfaceLanguage::languageOfTheDesktop()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(InterfaceLanguage, expected);
    QCOMPARE(LanguageOfEnvironment(language, lcAll, lcMessages, lang), expected);

    QByteArray before[std::size(kVariables)];
    for (std::size_t i = 0; i < std::size(kVariables); ++i)
        before[i] = qgetenv(kVariables[i]);
    const auto restore = qScopeGuard([&before] {
        for (std::size_t i = 0; i < std::size(kVariables); ++i)
            before[i].isNull() ? qunsetenv(kVariables[i]) : qputenv(kVariables[i], before[i]);
    });
    const QString values[] = {language, lcAll, lcMessages, lang};
    for (std::size_t i = 0; i < std::size(kVariables); ++i)
        qputenv(kVariables[i], values[i].toUtf8());
    QCOMPARE(DesktopLanguage(), expected);
}

QTEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "tst_interface_language.moc"
