// The quick search window over the main window: what its list shows for what is typed, the keys
// that move in the list from the box, and what the main window shows after Enter, a double click,
// Esc or the close box.

#include "main_window/main_window.h"
#include "support/main_window_driver.h"
#include "support/main_window_view.h"
#include "support/program_fixture.h"
#include "support/typing.h"
#include "windows/error_window.h"
#include "windows/quick_search_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Four people, two of whom one query finds together; the matcher's rules are tested in tst_quick_search.
const QList<FixtureRecord> kBook = {
    {u"Ёлкина"_s, u"Мария"_s, u"Дачный пос., ул. Лесная"_s, u"+7 (495) 123-45-67"_s, u"Соседка, любит пионы"_s},
    {u"Елкин"_s, u"Пётр"_s, u"Москва, Тверская 77"_s, u"8 916 000 11 22"_s, QString()},
    {u"Иванов"_s, u"Иван"_s, u"Санкт-Петербург"_s, u"123-45"_s, u"Работа: завод"_s},
    {u"Сидоров"_s, QString(), u"Тверь"_s, QString(), u"Номер 495 в записной"_s},
};

// A line of the list is the surname, two blanks and the telephone. Сидоров has no telephone, so
// his line ends in the blanks, and the comparisons count them.
const QString kЁлкина = u"Ёлкина  +7 (495) 123-45-67"_s;
const QString kЕлкин = u"Елкин  8 916 000 11 22"_s;
const QString kИванов = u"Иванов  123-45"_s;
const QString kСидоров = u"Сидоров  "_s;

QStringList linesOf(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// The first selected line, or an empty string when nothing is selected, which is what the tests
// expect beside the line for nothing found.
QString selectedOf(const QListWidget* list)
{
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

// The main window on the book, record 1 shown, and the quick search opened by its command.
QuickSearchWindow* openOn(ProgramFixture& fx, const QByteArray& book)
{
    fx.write(u"datebase/База.Datebase", book);
    fx.program().start();
    fx.mainWindow().action(u"Быстрыйпоиск"_s)->trigger();
    return fx.program().existing<QuickSearchWindow>();
}

QuickSearchWindow* openOnSmallBook(ProgramFixture& fx)
{
    return openOn(fx, databaseBytes(kBook));
}

// What a user sees of the main window and what it would store.
QStringList mainState(const MainWindow& form)
{
    return shownFields(form) + QStringList{
                                   u"selected=%1"_s.arg(selectedLine(form)),
                                   u"label=%1"_s.arg(form.controls().recordLabel->text()),
                                   u"index=%1"_s.arg(form.table().CurrentIndex),
                                   u"showingLast=%1"_s.arg(form.table().ShowingLastRecord),
                                   u"back=%1"_s.arg(form.controls().backButton->isEnabledTo(&form)),
                                   u"forward=%1"_s.arg(int(form.forwardPicture())),
                                   u"book=%1"_s.arg(surnamesOf(form.table()).join(u',')),
                                   u"list=%1"_s.arg(listLines(form).join(u'|')),
                               };
}

// Looks among the visible top-level windows by object name, so it would find a window still on
// screen after the program has let go of it.
bool quickSearchOnScreen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"Form12" && w->isVisible())
            return true;
    return false;
}

} // namespace

// Each test builds its own ProgramFixture, with its own book and main window, so none relies on
// another having run. Slots ending in _data supply the rows for the test of the same name.
class TestQuickSearchWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listedLines_data();
    void listedLines();
    void everyKeystrokeUpdatesTheList();
    void findsBeforeALongBookIsFolded();
    void opensOverTheMainWindowWithTheFocusInTheBox();
    void keysMoveInTheListFromTheBox_data();
    void keysMoveInTheListFromTheBox();
    void pagesMoveByWhatTheListShows();
    void shiftKeepsTheKeysForTheBox();
    void enterShowsTheSelectedEntry();
    void doubleClickPicks();
    void nothingFoundCannotBePicked();
    void pickIsAClickOnItsLine_data();
    void pickIsAClickOnItsLine();
    void closingLeavesTheMainWindowAsItWas_data();
    void closingLeavesTheMainWindowAsItWas();
    void storedBackgroundAtTheLoad();
    void searchesWhenTheBackgroundFails();
};

void TestQuickSearchWindow::listedLines_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("selected");

    const QString none = QuickSearchWindow::NothingFound();
    QTest::newRow("empty query lists the whole book")
        << QString() << QStringList{kЁлкина, kЕлкин, kИванов, kСидоров} << kЁлкина;
    QTest::newRow("ё typed finds е and ё, in the book's order") << u"ёлк"_s << QStringList{kЁлкина, kЕлкин} << kЁлкина;
    QTest::newRow("no match") << u"Шерлок"_s << QStringList{none} << QString();
}

void TestQuickSearchWindow::listedLines()
{
    QFETCH(QString, query);
    QFETCH(QStringList, lines);
    QFETCH(QString, selected);

    ProgramFixture fx;
    QuickSearchWindow* form = openOnSmallBook(fx);
    QVERIFY(form);
    TypeInto(form->controls().queryEdit, query);
    QCOMPARE(form->controls().queryEdit->text(), query);
    QCOMPARE(linesOf(form->controls().matchList), lines);
    QCOMPARE(selectedOf(form->controls().matchList), selected);
    if (selected.isEmpty()) {
        QCOMPARE(form->controls().matchList->currentRow(), -1);
        QCOMPARE(form->controls().matchList->item(0)->flags(), Qt::NoItemFlags);
    } else {
        QCOMPARE(form->controls().matchList->currentRow(), 0);
    }
}

void TestQuickSearchWindow::everyKeystrokeUpdatesTheList()
{
    ProgramFixture fx;
    QuickSearchWindow* form = openOnSmallBook(fx);
    QVERIFY(form);
    const QString none = QuickSearchWindow::NothingFound();
    const struct {
        const char16_t* type; // nullptr: Backspace
        QStringList lines;
    } steps[] = {
        {u"е", {kЁлкина, kЕлкин, kИванов, kСидоров}},
        {u"л", {kЁлкина, kЕлкин}},
        {u"к", {kЁлкина, kЕлкин}},
        {u"и", {kЁлкина, kЕлкин}},
        {u"н", {kЁлкина, kЕлкин}},
        {u"а", {kЁлкина}},
        {u"я", {none}},
        {nullptr, {kЁлкина}},
        {nullptr, {kЁлкина, kЕлкин}},
        {u" 916", {kЕлкин}},
    };
    for (const auto& step : steps) {
        if (step.type)
            TypeInto(form->controls().queryEdit, QString::fromUtf16(step.type));
        else
            QTest::keyClick(form->controls().queryEdit, Qt::Key_Backspace);
        QVERIFY2(linesOf(form->controls().matchList) == step.lines, qPrintable(form->controls().queryEdit->text()));
    }
    form->controls().queryEdit->selectAll();
    QTest::keyClick(form->controls().queryEdit, Qt::Key_Delete);
    QCOMPARE(linesOf(form->controls().matchList), (QStringList{kЁлкина, kЕлкин, kИванов, kСидоров}));
    QCOMPARE(selectedOf(form->controls().matchList), kЁлкина);
}

// A book of long values is folded for the search a part each turn of the event loop once the window
// is shown; what is typed before that is done finds all the same, in every record.
void TestQuickSearchWindow::findsBeforeALongBookIsFolded()
{
    QList<FixtureRecord> book;
    QStringList lines;
    for (int i = 1; i <= 120; ++i) {
        const QString surname = u"Фамилия%1-"_s.arg(i).repeated(30);
        const QString phone = u"%1"_s.arg(i, 7, 10, QChar(u'0'));
        book.append({surname, u"Имя"_s, u"Адрес"_s, phone, u"Заметка номер %1. "_s.arg(i).repeated(500)});
        lines << surname + u"  "_s + phone;
    }
    ProgramFixture fx;
    QuickSearchWindow* form = openOn(fx, databaseBytes(book));
    QVERIFY(form);
    QCOMPARE(linesOf(form->controls().matchList), lines);
    QTRY_VERIFY(!form->controls().matchList->visibleRegion().isEmpty());
    QCoreApplication::processEvents();
    QVERIFY(!form->IndexFolded());

    TypeInto(form->controls().queryEdit, u"номер 120."_s);
    QCOMPARE(linesOf(form->controls().matchList), QStringList{lines.last()});
    QVERIFY(form->IndexFolded());
    form->controls().queryEdit->clear();
    TypeInto(form->controls().queryEdit, u"0000007"_s);
    QCOMPARE(linesOf(form->controls().matchList), QStringList{lines.at(6)});
}

void TestQuickSearchWindow::opensOverTheMainWindowWithTheFocusInTheBox()
{
    ProgramFixture fx;
    QuickSearchWindow* form = openOnSmallBook(fx);
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), u"Быстрый поиск"_s);
    QVERIFY(!fx.mainWindow().isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(QApplication::focusWidget(), form->controls().queryEdit);
    QCOMPARE(form->controls().queryLabel->buddy(), form->controls().queryEdit);
    // Only the box takes the focus: Tab does not leave it for the list.
    QTest::keyClick(form->controls().queryEdit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->controls().queryEdit);
}

void TestQuickSearchWindow::keysMoveInTheListFromTheBox_data()
{
    // Keys are pressed in the order given; row is counted from 0, so the last of the 40 lines is
    // 39.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("row");

    using K = QList<int>;
    QTest::newRow("Down") << K{Qt::Key_Down} << 1;
    QTest::newRow("Down twice and Up") << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 1;
    QTest::newRow("Up on the first line stays") << K{Qt::Key_Up} << 0;
    QTest::newRow("End") << K{Qt::Key_End} << 39;
    QTest::newRow("Down on the last line stays") << K{Qt::Key_End, Qt::Key_Down} << 39;
    QTest::newRow("End and Home") << K{Qt::Key_End, Qt::Key_Home} << 0;
}

void TestQuickSearchWindow::keysMoveInTheListFromTheBox()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, row);

    QStringList surnames;
    for (int i = 1; i <= 40; ++i)
        surnames << u"Фамилия%1"_s.arg(i);
    ProgramFixture fx;
    QuickSearchWindow* form = openOn(fx, bookOf(surnames));
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    TypeInto(form->controls().queryEdit, u"фам"_s);
    QCOMPARE(form->controls().matchList->count(), 40);
    for (int key : keys)
        QTest::keyClick(form->controls().queryEdit, Qt::Key(key));
    QCOMPARE(form->controls().matchList->currentRow(), row);
    QCOMPARE(selectedOf(form->controls().matchList), u"Фамилия%1  %1"_s.arg(row + 1).append(u'0'));
    // The box kept the focus, its text and its cursor.
    QCOMPARE(QApplication::focusWidget(), form->controls().queryEdit);
    QCOMPARE(form->controls().queryEdit->text(), u"фам"_s);
    QCOMPARE(form->controls().queryEdit->cursorPosition(), 3);
    QCOMPARE(form->controls().matchList->count(), 40);
}

void TestQuickSearchWindow::pagesMoveByWhatTheListShows()
{
    QStringList surnames;
    for (int i = 1; i <= 100; ++i)
        surnames << u"Фамилия%1"_s.arg(i);
    ProgramFixture fx;
    QuickSearchWindow* form = openOn(fx, bookOf(surnames));
    QVERIFY(form);
    QListWidget* list = form->controls().matchList;
    QTest::keyClick(form->controls().queryEdit, Qt::Key_PageDown);
    const int page = list->currentRow();
    // More than a line, less than the book, and the line reached is in sight.
    QVERIFY2(page > 1 && page < 99, qPrintable(QString::number(page)));
    QVERIFY(list->viewport()->rect().intersects(list->visualItemRect(list->currentItem())));
    QTest::keyClick(form->controls().queryEdit, Qt::Key_PageDown);
    QVERIFY(list->currentRow() > page);
    QTest::keyClick(form->controls().queryEdit, Qt::Key_PageUp);
    QTest::keyClick(form->controls().queryEdit, Qt::Key_PageUp);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(form->controls().queryEdit->text(), QString());
}

void TestQuickSearchWindow::shiftKeepsTheKeysForTheBox()
{
    ProgramFixture fx;
    QuickSearchWindow* form = openOnSmallBook(fx);
    QVERIFY(form);
    TypeInto(form->controls().queryEdit, u"ел"_s);
    QTest::keyClick(form->controls().queryEdit, Qt::Key_Down);
    QTest::keyClick(form->controls().queryEdit, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(form->controls().queryEdit->selectedText(), u"ел"_s);
    QCOMPARE(selectedOf(form->controls().matchList), kЕлкин);
}

void TestQuickSearchWindow::enterShowsTheSelectedEntry()
{
    ProgramFixture fx;
    QuickSearchWindow* form = openOnSmallBook(fx);
    QVERIFY(form);
    MainWindow& main = fx.mainWindow();
    TypeInto(form->controls().queryEdit, u"ёлк"_s);
    QTest::keyClick(form->controls().queryEdit, Qt::Key_Down);
    QCOMPARE(selectedOf(form->controls().matchList), kЕлкин);
    QTest::keyClick(form->controls().queryEdit, Qt::Key_Return);

    QVERIFY(!fx.program().existing<QuickSearchWindow>());
    QVERIFY(!quickSearchOnScreen());
    QVERIFY(main.isEnabled());
    QCOMPARE(shownFields(main),
             (QStringList{u"Елкин"_s, u"Пётр"_s, u"Москва, Тверская 77"_s, u"8 916 000 11 22"_s, QString()}));
    QCOMPARE(selectedLine(main), 1);
    QCOMPARE(main.controls().recordLabel->text(), u"Запись №  2  из  4"_s);
    QCOMPARE(main.table().CurrentIndex, 2);
    QVERIFY(main.controls().backButton->isEnabled());
    QVERIFY(fx.prompts.messages.isEmpty());
}

void TestQuickSearchWindow::doubleClickPicks()
{
    ProgramFixture fx;
    QuickSearchWindow* form = openOnSmallBook(fx);
    QVERIFY(form);
    MainWindow& main = fx.mainWindow();
    TypeInto(form->controls().queryEdit, u"123"_s);
    QCOMPARE(linesOf(form->controls().matchList), (QStringList{kЁлкина, kИванов}));
    QListWidget* list = form->controls().matchList;
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());

    QVERIFY(!fx.program().existing<QuickSearchWindow>());
    QVERIFY(main.isEnabled());
    QCOMPARE(shownFields(main),
             (QStringList{u"Иванов"_s, u"Иван"_s, u"Санкт-Петербург"_s, u"123-45"_s, u"Работа: завод"_s}));
    QCOMPARE(selectedLine(main), 2);
    QCOMPARE(main.controls().recordLabel->text(), u"Запись №  3  из  4"_s);
}

void TestQuickSearchWindow::nothingFoundCannotBePicked()
{
    ProgramFixture fx;
    QuickSearchWindow* form = openOnSmallBook(fx);
    QVERIFY(form);
    const QStringList before = mainState(fx.mainWindow());
    TypeInto(form->controls().queryEdit, u"Шерлок"_s);
    QListWidget* list = form->controls().matchList;
    for (int key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Return})
        QTest::keyClick(form->controls().queryEdit, Qt::Key(key));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QCOMPARE(fx.program().existing<QuickSearchWindow>(), form);
    QVERIFY(form->isVisible());
    QCOMPARE(linesOf(list), QStringList{QuickSearchWindow::NothingFound()});
    QVERIFY(!fx.mainWindow().isEnabled());
    QCOMPARE(mainState(fx.mainWindow()), before);
}

void TestQuickSearchWindow::pickIsAClickOnItsLine_data()
{
    QTest::addColumn<QByteArray>("book");
    QTest::addColumn<QStringList>("before"); // steps in the main window, as form1_driver runs them
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("down"); // Down presses in the quick search list
    QTest::addColumn<int>("line"); // the main list's line clicked instead

    // The rows give no expected state: the test gets it by clicking the given line in a separate
    // run. In before, F goes one record forward; query and down together must lead to the entry
    // that stands on that line.
    const QByteArray abc = bookOf({u"Аров"_s, u"Боров"_s, u"Ветров"_s});
    QTest::newRow("another entry") << abc << QStringList{} << u"боров"_s << 0 << 1;
    QTest::newRow("the entry shown") << abc << QStringList{u"F"_s} << u"боров"_s << 0 << 1;
    QTest::newRow("an edit not moved on from is dropped")
        << abc << QStringList{u"F"_s, u"set Text1=Правка"_s, u"set RichTextBox1=новое"_s} << u"ветров"_s << 0 << 2;
    QTest::newRow("an edit of the entry picked is dropped too")
        << abc << QStringList{u"set Text3=Правка"_s} << u"аров"_s << 0 << 0;
    QTest::newRow("the new-record form with a typed entry")
        << abc << QStringList{u"F"_s, u"F"_s, u"F"_s, u"set Text1=Новиков"_s} << u"ров"_s << 1 << 1;
    QTest::newRow("the last entry") << abc << QStringList{} << u"ров"_s << 2 << 2;
    // The two records read the same in the list and differ by first name alone, so the comparison
    // of states tells which of them is shown.
    QTest::newRow("the first of two equal lines shows the later, as a click does")
        << databaseBytes({{u"Аров"_s, u"Иван"_s, {}, u"11"_s, {}},
                          {u"Аров"_s, u"Пётр"_s, {}, u"11"_s, {}},
                          {u"Ветров"_s, {}, {}, {}, {}}})
        << QStringList{} << u"аров"_s << 0 << 0;
}

void TestQuickSearchWindow::pickIsAClickOnItsLine()
{
    QFETCH(QByteArray, book);
    QFETCH(QStringList, before);
    QFETCH(QString, query);
    QFETCH(int, down);
    QFETCH(int, line);

    QStringList clicked;
    {
        ProgramFixture fx;
        fx.write(u"datebase/База.Datebase", book);
        fx.program().start();
        for (const QString& step : std::as_const(before))
            runStep(fx.mainWindow(), step);
        runStep(fx.mainWindow(), u"click %1"_s.arg(line));
        clicked = mainState(fx.mainWindow());
    }
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", book);
    fx.program().start();
    MainWindow& main = fx.mainWindow();
    for (const QString& step : std::as_const(before))
        runStep(main, step);
    const QStringList unchanged = mainState(main);
    main.action(u"Быстрыйпоиск"_s)->trigger();
    QuickSearchWindow* form = fx.program().existing<QuickSearchWindow>();
    QVERIFY(form);
    TypeInto(form->controls().queryEdit, query);
    for (int i = 0; i < down; ++i)
        QTest::keyClick(form->controls().queryEdit, Qt::Key_Down);
    QCOMPARE(selectedOf(form->controls().matchList), main.controls().recordList->item(line)->text());
    // Nothing reaches the main window before the pick.
    QCOMPARE(mainState(main), unchanged);
    QTest::keyClick(form->controls().queryEdit, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!fx.program().existing<QuickSearchWindow>());
    QVERIFY(main.isEnabled());
    QCOMPARE(mainState(main), clicked);
    QCOMPARE(fx.prompts.messages.size(), 0);
}

void TestQuickSearchWindow::closingLeavesTheMainWindowAsItWas_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Esc") << false;
    QTest::newRow("close box") << true;
}

void TestQuickSearchWindow::closingLeavesTheMainWindowAsItWas()
{
    QFETCH(bool, closeBox);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", databaseBytes(kBook));
    fx.program().start();
    MainWindow& main = fx.mainWindow();
    runStep(main, u"F"_s);
    runStep(main, u"set Text1=Правка"_s); // an edit not moved on from
    const QStringList before = mainState(main);
    QCOMPARE(before.first(), u"Правка"_s);

    main.action(u"Быстрыйпоиск"_s)->trigger();
    QuickSearchWindow* form = fx.program().existing<QuickSearchWindow>();
    QVERIFY(form);
    TypeInto(form->controls().queryEdit, u"иван"_s);
    QTest::keyClick(form->controls().queryEdit, Qt::Key_End);
    if (closeBox)
        QVERIFY(form->close());
    else
        QTest::keyClick(form->controls().queryEdit, Qt::Key_Escape);

    QVERIFY(!fx.program().existing<QuickSearchWindow>());
    QVERIFY(!quickSearchOnScreen());
    QVERIFY(main.isEnabled());
    QCOMPARE(mainState(main), before);
    QCOMPARE(main.table()[2].Surname, u"Елкин"_s);
}

void TestQuickSearchWindow::storedBackgroundAtTheLoad()
{
    ProgramFixture fx;
    QImage image(40, 30, QImage::Format_RGB888);
    image.fill(QColor(170, 200, 240));
    QVERIFY(image.save(fx.path(u"bkground/Вода.bmp"), "BMP"));
    fx.write(u"bkground/bkground.file", cp1251(fx.path(u"bkground/Вода.bmp")) + "\r\n");
    QuickSearchWindow* form = openOnSmallBook(fx);
    QVERIFY(form);
    QCOMPARE(form->controls().backgroundPanel->picture().toImage().pixelColor(0, 0), QColor(170, 200, 240));
    QCOMPARE(form->controls().backgroundPanel->grab(QRect(0, 0, 4, 4)).toImage().pixelColor(1, 1),
             QColor(170, 200, 240));
    QVERIFY(!fx.program().errorWindow());
}

void TestQuickSearchWindow::searchesWhenTheBackgroundFails()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", databaseBytes(kBook));
    fx.program().start();
    fx.remove(u"bkground/bkground.file");
    fx.mainWindow().action(u"Быстрыйпоиск"_s)->trigger();
    QuickSearchWindow* form = fx.program().existing<QuickSearchWindow>();
    QVERIFY(form);
    ErrorWindow* error = fx.program().errorWindow();
    QVERIFY(error);
    QCOMPARE(error->controls().windowCaptionLabel->text(), u"Быстрый поиск"_s);
    error->controls().skipButton->click();
    QVERIFY(form->isEnabled());
    QCOMPARE(linesOf(form->controls().matchList), (QStringList{kЁлкина, kЕлкин, kИванов, kСидоров}));
    TypeInto(form->controls().queryEdit, u"сидор"_s);
    QCOMPARE(linesOf(form->controls().matchList), QStringList{kСидоров});
    QTest::keyClick(form->controls().queryEdit, Qt::Key_Return);
    QVERIFY(fx.mainWindow().isEnabled());
    QCOMPARE(fx.mainWindow().controls().surnameEdit->text(), u"Сидоров"_s);
}

QTEST_MAIN(TestQuickSearchWindow)
#include "tst_quick_search_window.moc"
