// The main window in Ukrainian and English where a walk over its controls does not look: the
// messages it asks and tells, with their plural forms, and the start-up's line; and the menus keep
// their Russian names for the code while their captions are translated.

#include "main_window/main_window.h"
#include "support/program_fixture.h"

#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Installs the language's catalogue over the suite's Russian one until the guard ends; Russian needs
// none.
[[nodiscard]] auto speaking(const QString& language, QTranslator& catalogue)
{
    const bool installed = language != u"ru"_s && catalogue.load(u":/translations/listoved_"_s + language + u".qm"_s) &&
                           QCoreApplication::installTranslator(&catalogue);
    if (language != u"ru"_s && !installed)
        qFatal("no catalogue of %s", qPrintable(language));
    return qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });
}

} // namespace

class TestMainWindowLanguages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mergeRefusalCountsTheEntries_data();
    void mergeRefusalCountsTheEntries();
    void windowAndStartUpLine_data();
    void windowAndStartUpLine();
};

void TestMainWindowLanguages::mergeRefusalCountsTheEntries_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("bookSize");
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");

    const QString ru = u"Внимание"_s;
    QTest::newRow("ru 1 запись") << u"ru"_s << 1000 << 1 << ru
                                 << u"В выбранной базе данных 1 запись, а в книгу поместится ещё только 0. "
                                    u"Ничего не добавлено."_s;
    QTest::newRow("ru 5 записей") << u"ru"_s << 998 << 5 << ru
                                  << u"В выбранной базе данных 5 записей, а в книгу поместится ещё только 2. "
                                     u"Ничего не добавлено."_s;
    QTest::newRow("ru 12 записей") << u"ru"_s << 990 << 12 << ru
                                   << u"В выбранной базе данных 12 записей, а в книгу поместится ещё только 10. "
                                      u"Ничего не добавлено."_s;
    QTest::newRow("ru 21 запись") << u"ru"_s << 990 << 21 << ru
                                  << u"В выбранной базе данных 21 запись, а в книгу поместится ещё только 10. "
                                     u"Ничего не добавлено."_s;
    QTest::newRow("ru 22 записи") << u"ru"_s << 990 << 22 << ru
                                  << u"В выбранной базе данных 22 записи, а в книгу поместится ещё только 10. "
                                     u"Ничего не добавлено."_s;
    const QString uk = u"Увага"_s;
    QTest::newRow("uk 1 запис") << u"uk"_s << 1000 << 1 << uk
                                << u"У вибраній базі даних 1 запис, а до книги поміститься ще лише 0. "
                                   u"Нічого не додано."_s;
    QTest::newRow("uk 3 записи") << u"uk"_s << 998 << 3 << uk
                                 << u"У вибраній базі даних 3 записи, а до книги поміститься ще лише 2. "
                                    u"Нічого не додано."_s;
    QTest::newRow("uk 11 записів") << u"uk"_s << 990 << 11 << uk
                                   << u"У вибраній базі даних 11 записів, а до книги поміститься ще лише 10. "
                                      u"Нічого не додано."_s;
    const QString en = u"Attention"_s;
    QTest::newRow("en 1 entry") << u"en"_s << 1000 << 1 << en
                                << u"The chosen database holds 1 entry, but the book has room for only 0 more. "
                                   u"Nothing was added."_s;
    QTest::newRow("en 3 entries") << u"en"_s << 998 << 3 << en
                                  << u"The chosen database holds 3 entries, but the book has room for only 2 more. "
                                     u"Nothing was added."_s;
}

void TestMainWindowLanguages::mergeRefusalCountsTheEntries()
{
    QFETCH(QString, language);
    QFETCH(int, bookSize);
    QFETCH(int, fileSize);
    QFETCH(QString, caption);
    QFETCH(QString, message);

    QTranslator catalogue;
    const auto guard = speaking(language, catalogue);
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", numberedBook(bookSize));
    fx.write(u"другая.Datebase", numberedBook(fileSize));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    fx.prompts.nextFileNames << fx.path(u"другая.Datebase");
    form.chooseMergeFile();
    form.mergeChosenFile();

    QCOMPARE(fx.prompts.messages.size(), 1);
    QCOMPARE(fx.prompts.messages.first().title, caption);
    QCOMPARE(fx.prompts.messages.first().text, message);
    QCOMPARE(form.table().RecordCount, bookSize);
}

void TestMainWindowLanguages::windowAndStartUpLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cellMenu");
    QTest::addColumn<QString>("insertMenu");
    QTest::addColumn<QString>("startUpLine");

    QTest::newRow("uk") << u"uk"_s << u"Листовед"_s << u"Комірка"_s << u"Вставити комірку"_s
                        << u"Сьогодні день народження: Сегоднев Сергей. Завтра: Завтрев Захар. (Ctrl+B)"_s;
    QTest::newRow("en") << u"en"_s << u"Listoved"_s << u"Entry"_s << u"Insert an entry"_s
                        << u"Birthday today: Сегоднев Сергей. Tomorrow: Завтрев Захар. (Ctrl+B)"_s;
}

void TestMainWindowLanguages::windowAndStartUpLine()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, cellMenu);
    QFETCH(QString, insertMenu);
    QFETCH(QString, startUpLine);

    QTranslator catalogue;
    const auto guard = speaking(language, catalogue);
    ProgramFixture fx;
    fx.clock.date = QDate(2027, 1, 2);
    fx.write(u"datebase/База.Datebase",
             databaseBytes({{u"Сегоднев"_s, u"Сергей"_s, {}, u"30"_s, u"День рождения: 2 января 1987"_s},
                            {u"Завтрев"_s, u"Захар"_s, {}, u"50"_s, u"День рождения: 03.01.00"_s}}));
    fx.program().start();
    MainWindow& form = fx.mainWindow();

    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(form.controls().statusLine->currentMessage(), startUpLine);
    QCOMPARE(form.controls().statusLine->toolTip(), startUpLine);
    // The code finds menus and commands by their Russian names in every language.
    const QMenu* cell = form.findChild<QMenu*>(u"Ячейка"_s);
    QVERIFY(cell);
    QCOMPARE(cell->title(), cellMenu);
    const QMenu* insert = cell->findChild<QMenu*>(u"Вставить ячейку"_s);
    QVERIFY(insert);
    QCOMPARE(insert->title(), insertMenu);
    QCOMPARE(insert->actions().size(), 2);
    QVERIFY(form.action(u"Позвонитьпотелефону"_s));
}

QTEST_MAIN(TestMainWindowLanguages)
#include "tst_main_window_languages.moc"
