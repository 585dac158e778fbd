#include "support/main_window_driver.h"
#include "support/main_window_view.h"
#include "support/program_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Gives a null string when nothing was shown, because last() must not be called on an empty list.
// QCOMPARE treats null and empty strings as equal, so a row that expects silence can simply give
// QString().
QString lastMessage(const FakePrompts& prompts)
{
    return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text;
}

// Expected when the form holds some other value but no surname. The message texts are compared
// letter by letter, so a new wording in the program has to be repeated here.
const QString kMissingSurname = u"Введите пожалуйста фамилию"_s;
const QString kForbidden = u"Знаки (` ~ ^ &) запрещены в написании!"_s;

} // namespace

// The test runner finds the tests through the meta-object, so a test has to be a private slot with
// no parameters. A slot whose name ends in _data runs before its namesake and supplies its rows.
class TestNavigation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void transitions_data();
    void transitions();
    void messagesAreModalInformation();
    void truncatedEvenWhenNothingMoves();
    void charactersOutsideTheCodePageAreNamedOnce_data();
    void charactersOutsideTheCodePageAreNamedOnce();
    void listKeyShowsTheLineSelectedBeforeIt();
    void editsDroppedByListPickAndExit();
    void fullBookForwardDoesNothing();
    void backButtonFollowsTheIndex();
    void clickShowsTheLaterOfTwoEqualLines();
    void longValuesShownFromTheirStart();
    void shortValuesAfterLongOnesLookAsDesigned();
};

// One row of the navigation table: the starting book, the steps to replay and the state expected
// after the last step. Members are unpacked by position in transitions(), so their order here
// matters as much as their names.
struct Transition {
    // Surnames of the starting book in record order; the other fields of these records come from
    // bookOf.
    QStringList book{};
    QStringList steps{};
    // Expected CurrentIndex, counted from 1; it is 0 in an empty book.
    int index{};
    // Compared only when index equals the number of records. There it tells the last record on
    // show (true) from the empty new-record form (false).
    bool showingLast{};
    // Expected text of Text1, which may be typed text that has not been stored, so it can differ
    // from the table.
    QString shownSurname{};
    QStringList table{};
    // Expected list line, counted from 0 and therefore one less than index; -1 means no line is
    // selected.
    int selected{};
    QString label{};
    // Expected text of the last message, empty when the steps should pass in silence.
    QString message{};
};
// Lets the struct travel as a column of test data. The macro has to stand outside any namespace
// and before addColumn and QFETCH use the type.
Q_DECLARE_METATYPE(Transition)

void TestNavigation::transitions_data()
{
    // A single column holds the whole struct, so rows can name their members. The column name and
    // type must match the QFETCH in transitions().
    QTest::addColumn<Transition>("row");

    // Shorter books are cut from the front of this list, so Аров is record 1 in them as well.
    const QStringList abc{u"Аров"_s, u"Боров"_s, u"Ветров"_s};
    QTest::newRow("forward inside the book") << Transition{.book = abc,
                                                           .steps = QStringList{u"F"_s},
                                                           .index = 2,
                                                           .showingLast = false,
                                                           .shownSurname = u"Боров"_s,
                                                           .table = abc,
                                                           .selected = 1,
                                                           .label = u"Запись №  2  из  3"_s,
                                                           .message = QString()};
    // Two steps lead from record 1 to record 3 of 3. Arriving on the last record sets the flag,
    // which decides what the next Forward does.
    QTest::newRow("forward onto the last record") << Transition{.book = abc,
                                                                .steps = QStringList{u"F"_s, u"F"_s},
                                                                .index = 3,
                                                                .showingLast = true,
                                                                .shownSurname = u"Ветров"_s,
                                                                .table = abc,
                                                                .selected = 2,
                                                                .label = u"Запись №  3  из  3"_s,
                                                                .message = QString()};
    // With one record the form starts on the last one. Forward empties the fields and clears the
    // flag, but index and count stay at 1, so opening the form adds no record.
    QTest::newRow("forward on the last record opens the empty form without copying")
        << Transition{.book = abc.mid(0, 1),
                      .steps = QStringList{u"F"_s},
                      .index = 1,
                      .showingLast = false,
                      .shownSurname = QString(),
                      .table = abc.mid(0, 1),
                      .selected = 0,
                      .label = u"Запись №  1  из  1"_s,
                      .message = QString()};
    // The typed surname goes into record 1 before the fields are emptied; in the opposite order
    // the edit would be lost.
    QTest::newRow("forward stores the edits of the last record")
        << Transition{.book = abc.mid(0, 1),
                      .steps = QStringList{u"set Text1=Арбузов"_s, u"F"_s},
                      .index = 1,
                      .showingLast = false,
                      .shownSurname = QString(),
                      .table = QStringList{u"Арбузов"_s},
                      .selected = 0,
                      .label = u"Запись №  1  из  1"_s,
                      .message = QString()};
    // The second Forward finds a wholly empty form. It adds no record and, unlike a form that has
    // a first name but no surname, it brings no message.
    QTest::newRow("forward on the empty form does nothing") << Transition{.book = abc.mid(0, 1),
                                                                          .steps = QStringList{u"F"_s, u"F"_s},
                                                                          .index = 1,
                                                                          .showingLast = false,
                                                                          .shownSurname = QString(),
                                                                          .table = abc.mid(0, 1),
                                                                          .selected = 0,
                                                                          .label = u"Запись №  1  из  1"_s,
                                                                          .message = QString()};
    // The first Forward opens the empty form and the second stores the typed values as record 2.
    // The fields are then empty again, ready for record 3, while the index names the record just
    // added.
    QTest::newRow("forward with a surname appends N + 1")
        << Transition{.book = abc.mid(0, 1),
                      .steps = QStringList{u"F"_s, u"set Text1=Гусев"_s, u"set Text2=55"_s, u"F"_s},
                      .index = 2,
                      .showingLast = false,
                      .shownSurname = QString(),
                      .table = QStringList{u"Аров"_s, u"Гусев"_s},
                      .selected = 1,
                      .label = u"Запись №  2  из  2"_s,
                      .message = QString()};
    // Of the 30 typed letters 25 reach record 1, although the form already shows record 2 when the
    // result is checked.
    QTest::newRow("forward cuts the shown fields to 25 characters")
        << Transition{.book = abc,
                      .steps = QStringList{u"set Text1="_s + QString(30, u'ф'), u"F"_s},
                      .index = 2,
                      .showingLast = false,
                      .shownSurname = u"Боров"_s,
                      .table = QStringList{QString(25, u'ф'), u"Боров"_s, u"Ветров"_s},
                      .selected = 1,
                      .label = u"Запись №  2  из  3"_s,
                      .message = QString()};
    // Holds Ф1 to Ф999, which leaves exactly one free place.
    QStringList nearlyFull;
    for (int i = 1; i < RecordTable::Capacity; ++i)
        nearlyFull << u"Ф%1"_s.arg(i);
    QTest::newRow("the 1000th typed record fills the book")
        << Transition{.book = nearlyFull,
                      .steps = QStringList{u"click 998"_s, u"F"_s, u"set Text1=Последний"_s, u"F"_s},
                      .index = RecordTable::Capacity,
                      .showingLast = false,
                      .shownSurname = QString(),
                      .table = nearlyFull + QStringList{u"Последний"_s},
                      .selected = RecordTable::Capacity - 1,
                      .label = u"Запись №  1000  из  1000"_s,
                      .message = QString()};
    // An empty book starts on the new-record form, so the first Forward already stores Гусев. The
    // form stays ready afterwards and Дроздов needs no extra Forward in between.
    QTest::newRow("two entries one after another")
        << Transition{.book = QStringList{},
                      .steps = QStringList{u"set Text1=Гусев"_s, u"F"_s, u"set Text1=Дроздов"_s, u"F"_s},
                      .index = 2,
                      .showingLast = false,
                      .shownSurname = QString(),
                      .table = QStringList{u"Гусев"_s, u"Дроздов"_s},
                      .selected = 1,
                      .label = u"Запись №  2  из  2"_s,
                      .message = QString()};
    // The first name makes the form non-empty, so the lack of a surname is reported and no record
    // 2 appears.
    QTest::newRow("first name without a surname stores nothing")
        << Transition{.book = abc.mid(0, 1),
                      .steps = QStringList{u"F"_s, u"set Text3=Иван"_s, u"F"_s},
                      .index = 1,
                      .showingLast = false,
                      .shownSurname = QString(),
                      .table = abc.mid(0, 1),
                      .selected = 0,
                      .label = u"Запись №  1  из  1"_s,
                      .message = kMissingSurname};
    // The check comes before anything is stored: the harmless change to Text1 stays out of the
    // table too, while the typed text remains in the form.
    QTest::newRow("forbidden character moves nothing")
        << Transition{.book = abc,
                      .steps = QStringList{u"set Text1=Изменён"_s, u"set RichTextBox1=чай & кофе"_s, u"F"_s},
                      .index = 1,
                      .showingLast = false,
                      .shownSurname = u"Изменён"_s,
                      .table = abc,
                      .selected = 0,
                      .label = u"Запись №  1  из  3"_s,
                      .message = kForbidden};
    // The edit belongs to record 2, which was on show when Back was pressed, so Бобров must land
    // there and not in record 1.
    QTest::newRow("back stores the edits and shows the previous record")
        << Transition{.book = abc,
                      .steps = QStringList{u"F"_s, u"set Text1=Бобров"_s, u"B"_s},
                      .index = 1,
                      .showingLast = false,
                      .shownSurname = u"Аров"_s,
                      .table = QStringList{u"Аров"_s, u"Бобров"_s, u"Ветров"_s},
                      .selected = 0,
                      .label = u"Запись №  1  из  3"_s,
                      .message = QString()};
    // There is no earlier record to go to, so the typed surname stays in the form and record 1
    // keeps Аров.
    QTest::newRow("back on record 1 moves nothing") << Transition{.book = abc,
                                                                  .steps = QStringList{u"set Text1=Иное"_s, u"B"_s},
                                                                  .index = 1,
                                                                  .showingLast = false,
                                                                  .shownSurname = u"Иное"_s,
                                                                  .table = abc,
                                                                  .selected = 0,
                                                                  .label = u"Запись №  1  из  3"_s,
                                                                  .message = QString()};
    // On the empty form the index is already 2. Back therefore keeps the index and shows record 2
    // again; counting down would skip to record 1.
    QTest::newRow("back from the empty form shows record N again")
        << Transition{.book = abc.mid(0, 2),
                      .steps = QStringList{u"F"_s, u"F"_s, u"B"_s},
                      .index = 2,
                      .showingLast = true,
                      .shownSurname = u"Боров"_s,
                      .table = abc.mid(0, 2),
                      .selected = 1,
                      .label = u"Запись №  2  из  2"_s,
                      .message = QString()};
    // The typed entry is appended as record 3 and shown, so Back raises the index from 2 to 3
    // here.
    QTest::newRow("back from a typed new form keeps the typed entry")
        << Transition{.book = abc.mid(0, 2),
                      .steps = QStringList{u"F"_s, u"F"_s, u"set Text1=Гусев"_s, u"B"_s},
                      .index = 3,
                      .showingLast = true,
                      .shownSurname = u"Гусев"_s,
                      .table = QStringList{u"Аров"_s, u"Боров"_s, u"Гусев"_s},
                      .selected = 2,
                      .label = u"Запись №  3  из  3"_s,
                      .message = QString()};
    // The refused Back leaves the new-record form open, which the index of 2 together with the
    // cleared flag shows.
    QTest::newRow("back from a new form with only a first name asks for the surname")
        << Transition{.book = abc.mid(0, 2),
                      .steps = QStringList{u"F"_s, u"F"_s, u"set Text3=Иван"_s, u"B"_s},
                      .index = 2,
                      .showingLast = false,
                      .shownSurname = QString(),
                      .table = abc.mid(0, 2),
                      .selected = 1,
                      .label = u"Запись №  2  из  2"_s,
                      .message = kMissingSurname};
    // A pick from the list has to set the flag just as arriving by Forward does, or the next
    // Forward would misjudge the last record.
    QTest::newRow("a click on the last line is the last record") << Transition{.book = abc,
                                                                               .steps = QStringList{u"click 2"_s},
                                                                               .index = 3,
                                                                               .showingLast = true,
                                                                               .shownSurname = u"Ветров"_s,
                                                                               .table = abc,
                                                                               .selected = 2,
                                                                               .label = u"Запись №  3  из  3"_s,
                                                                               .message = QString()};
    QTest::newRow("empty book: a click arms the flag, the next forward only empties the form")
        << Transition{.book = QStringList{},
                      .steps = QStringList{u"click 0"_s, u"set Text1=Гусев"_s, u"F"_s},
                      .index = 0,
                      .showingLast = false,
                      .shownSurname = QString(),
                      .table = QStringList{},
                      .selected = -1,
                      .label = u"Запись №  0  из  0"_s,
                      .message = QString()};
    // The first Forward has cleared the flag, so the second one sees a new-record form and stores
    // Гусев as record 1.
    QTest::newRow("empty book: the forward after that adds the entry")
        << Transition{.book = QStringList{},
                      .steps = QStringList{u"click 0"_s, u"F"_s, u"set Text1=Гусев"_s, u"F"_s},
                      .index = 1,
                      .showingLast = false,
                      .shownSurname = QString(),
                      .table = QStringList{u"Гусев"_s},
                      .selected = 0,
                      .label = u"Запись №  1  из  1"_s,
                      .message = QString()};
    // After the append the form is empty with the index at 2, so Back shows Гусев, the record just
    // added, and not Аров.
    QTest::newRow("after an append forward continues with the next entry")
        << Transition{.book = abc.mid(0, 1),
                      .steps = QStringList{u"F"_s, u"set Text1=Гусев"_s, u"F"_s, u"B"_s},
                      .index = 2,
                      .showingLast = true,
                      .shownSurname = u"Гусев"_s,
                      .table = QStringList{u"Аров"_s, u"Гусев"_s},
                      .selected = 1,
                      .label = u"Запись №  2  из  2"_s,
                      .message = QString()};
}

void TestNavigation::transitions()
{
    QFETCH(Transition, row);
    const auto& [book, steps, index, showingLast, shownSurname, table, selected, label, message] = row;

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf(book));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (const QString& step : steps)
        runStep(form, step);

    QCOMPARE(form.table().CurrentIndex, index);
    QCOMPARE(form.table().RecordCount, table.size());
    if (index == table.size()) // the flag means something only on the last record
        QCOMPARE(form.table().ShowingLastRecord, showingLast);
    QCOMPARE(form.controls().surnameEdit->text(), shownSurname);
    QCOMPARE(surnamesOf(form.table()), table);
    QCOMPARE(listLines(form), listLinesOf(form.table()));
    QCOMPARE(selectedLine(form), selected);
    QCOMPARE(form.controls().recordLabel->text(), label);
    QCOMPARE(lastMessage(fx.prompts), message);
}

void TestNavigation::messagesAreModalInformation()
{
    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    runStep(form, u"set Text3=Иван"_s);
    runStep(form, u"F"_s);
    runStep(form, u"set RichTextBox1=a`b"_s);
    runStep(form, u"F"_s);
    QCOMPARE(fx.prompts.messages.size(), 2);
    for (const MessageRequest& m : fx.prompts.messages) {
        QCOMPARE(m.title, u"Внимание"_s);
        QCOMPARE(m.icon, QMessageBox::Information);
        QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QCOMPARE(fx.prompts.messages[0].text, kMissingSurname);
    QCOMPARE(fx.prompts.messages[1].text, kForbidden);
    QCOMPARE(form.controls().personalDataEdit->toPlainText(), u"a`b"_s);
    QCOMPARE(form.controls().firstNameEdit->text(), u"Иван"_s);
}

void TestNavigation::truncatedEvenWhenNothingMoves()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Аров"_s, u"Боров"_s}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    const QString forty(40, u'я');
    runStep(form, u"set Text4="_s + forty);
    runStep(form, u"set Text1="_s + QString(30, u'ф'));
    runStep(form, u"B"_s);
    QCOMPARE(form.controls().addressEdit->text(), QString(25, u'я'));
    QCOMPARE(form.controls().surnameEdit->text(), QString(25, u'ф'));
    QCOMPARE(form.table()[1].Address, u"Адрес1"_s);
    runStep(form, u"F"_s);
    QCOMPARE(form.table()[1].Address, QString(25, u'я'));
    QCOMPARE(form.table()[1].Surname, QString(25, u'ф'));
}

// Both directions store the shown record, so both have to report characters that the book cannot
// hold.
void TestNavigation::charactersOutsideTheCodePageAreNamedOnce_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("Forward") << u"F"_s;
    QTest::newRow("Back") << u"B"_s;
}

void TestNavigation::charactersOutsideTheCodePageAreNamedOnce()
{
    QFETCH(QString, step);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Аров"_s, u"Боров"_s, u"Ветров"_s}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    runStep(form, u"F"_s);
    QVERIFY(fx.prompts.messages.isEmpty());
    runStep(form, u"set Text1=Müller"_s);
    runStep(form, u"set Text4=Straße 5, Zürich"_s);
    runStep(form, step);
    QCOMPARE(fx.prompts.messages.size(), 1);
    QCOMPARE(fx.prompts.messages.first().title, u"Внимание"_s);
    QCOMPARE(lastMessage(fx.prompts), u"Знаки (ü ß) не записываются в книгу и будут заменены знаком «?»!"_s);
    QCOMPARE(form.table()[2].Surname, u"M?ller"_s);
    QCOMPARE(form.table()[2].Address, u"Stra?e 5, Z?rich"_s);
    QVERIFY(form.controls().recordList->item(1)->text().startsWith(u"M?ller"_s));

    // A value the code page holds goes in without a word.
    runStep(form, u"set Text1=Мюллер"_s);
    runStep(form, step);
    QCOMPARE(fx.prompts.messages.size(), 1);
}

void TestNavigation::listKeyShowsTheLineSelectedBeforeIt()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Аров"_s, u"Боров"_s, u"Ветров"_s}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    runStep(form, u"set Text1=Правка"_s);
    runStep(form, u"key"_s);
    QCOMPARE(form.controls().surnameEdit->text(), u"Аров"_s);
    QCOMPARE(selectedLine(form), 1);
    QCOMPARE(form.table()[1].Surname, u"Аров"_s);
    runStep(form, u"key"_s);
    QCOMPARE(form.controls().surnameEdit->text(), u"Боров"_s);
    QCOMPARE(form.controls().recordLabel->text(), u"Запись №  2  из  3"_s);
    runStep(form, u"key"_s);
    QCOMPARE(form.table().CurrentIndex, 3);
    QVERIFY(form.table().ShowingLastRecord);
}

void TestNavigation::editsDroppedByListPickAndExit()
{
    ProgramFixture fx;
    const QByteArray book = bookOf({u"Аров"_s, u"Боров"_s});
    fx.write(u"datebase/База.Datebase", book);
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    runStep(form, u"set Text1=Правка"_s);
    runStep(form, u"click 1"_s);
    QCOMPARE(form.controls().surnameEdit->text(), u"Боров"_s);
    QCOMPARE(form.table()[1].Surname, u"Аров"_s);
    runStep(form, u"set Text1=Правка"_s);
    form.action(u"Выход"_s)->trigger();
    QCOMPARE(fx.process.ended, 1);
    QVERIFY(fx.read(u"datebase/База.Datebase").contains(cp1251(u"Аров\r\nБоров\r\n")));
}

void TestNavigation::fullBookForwardDoesNothing()
{
    QStringList surnames;
    for (int i = 1; i <= 1000; ++i)
        surnames << u"Ф%1"_s.arg(i);
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf(surnames));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    runStep(form, u"set Text1=Правка"_s);
    runStep(form, u"set RichTextBox1=a&b"_s);
    runStep(form, u"F"_s);
    QCOMPARE(form.table().CurrentIndex, 1);
    QCOMPARE(form.table()[1].Surname, u"Ф1"_s);
    QVERIFY(fx.prompts.messages.isEmpty());
    runStep(form, u"click 999"_s);
    QCOMPARE(form.table().CurrentIndex, 1000);
    runStep(form, u"set RichTextBox1="_s);
    runStep(form, u"B"_s);
    QCOMPARE(form.table().CurrentIndex, 999);
}

void TestNavigation::backButtonFollowsTheIndex()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Аров"_s, u"Боров"_s, u"Ветров"_s}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    QVERIFY(!form.controls().backButton->isEnabled());
    QVERIFY(form.controls().backToolButton->isEnabled()); // its design state until the first update
    form.controls().forwardButton->click();
    QVERIFY(form.controls().backButton->isEnabled());
    QVERIFY(form.controls().backToolButton->isEnabled());
    form.controls().backToolButton->click();
    QCOMPARE(form.table().CurrentIndex, 1);
    QVERIFY(!form.controls().backButton->isEnabled());
    QVERIFY(!form.controls().backToolButton->isEnabled());
    form.controls().forwardToolButton->click();
    form.controls().forwardToolButton->click();
    QCOMPARE(form.table().CurrentIndex, 3);
    QCOMPARE(form.forwardPicture(), MainWindow::ForwardPicture::Arrow); // set by Back, kept by Forward
    form.controls().forwardToolButton->click();
    QCOMPARE(form.forwardPicture(), MainWindow::ForwardPicture::NewRecord);
}

void TestNavigation::clickShowsTheLaterOfTwoEqualLines()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", databaseBytes({{u"Аров"_s, u"Иван"_s, {}, u"11"_s, {}},
                                                       {u"Аров"_s, u"Пётр"_s, {}, u"11"_s, {}},
                                                       {u"Ветров"_s, {}, {}, {}, {}}}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    for (const char16_t* line : {u"click 0", u"click 1"}) {
        runStep(form, QString::fromUtf16(line));
        QCOMPARE(form.table().CurrentIndex, 2);
        QCOMPARE(form.controls().firstNameEdit->text(), u"Пётр"_s);
    }
}

void TestNavigation::longValuesShownFromTheirStart()
{
    ProgramFixture fx;
    const QString address = u"ул. Ленина, 5, кв. 3, подъезд 2, этаж 4"_s.left(25);
    fx.write(u"datebase/База.Datebase",
             databaseBytes({{u"Аров"_s, {}, address, {}, {}}, {u"Боров"_s, {}, address, {}, {}}}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    for (const QString& step : {u"F"_s, u"B"_s, u"click 1"_s}) {
        runStep(form, step);
        QCOMPARE(form.controls().addressEdit->text(), address);
        QVERIFY(QFontMetrics(form.controls().addressEdit->font()).horizontalAdvance(address) >
                form.controls().addressEdit->width());
        QCOMPARE(form.controls().addressEdit->cursorPosition(), 0);
    }
}

// A value of thousands of characters is laid out another, cheaper way; the record shown after it looks
// as the design draws it, as in a window that never showed a long value.
void TestNavigation::shortValuesAfterLongOnesLookAsDesigned()
{
    const QString longValue = u"Кузнецова-Вавилова, AVATAR "_s.repeated(80) + u"Тверь"_s;
    const QString shortValue = u"Кузнецова, AV 8 (495) 123-45-67"_s;
    const QByteArray book = databaseBytes({{longValue, longValue, longValue, longValue, longValue},
                                           {shortValue, shortValue, shortValue, shortValue, shortValue}});
    const auto fields = [](MainWindow& form) {
        QList<QImage> pictures;
        for (QWidget* w : std::initializer_list<QWidget*>{form.controls().surnameEdit, form.controls().telephoneEdit,
                                                          form.controls().firstNameEdit, form.controls().addressEdit,
                                                          form.controls().personalDataEdit->viewport()})
            pictures << w->grab().toImage();
        return pictures;
    };
    QList<QImage> designed;
    {
        ProgramFixture fx;
        fx.write(u"datebase/База.Datebase", book);
        MainWindow& form = fx.mainWindow();
        fx.program().start();
        runStep(form, u"click 1"_s);
        QCOMPARE(form.controls().surnameEdit->text(), shortValue);
        designed = fields(form);
    }
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", book);
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    runStep(form, u"click 0"_s);
    for (const QString& shown : {form.controls().surnameEdit->text(), form.controls().telephoneEdit->text(),
                                 form.controls().firstNameEdit->text(), form.controls().addressEdit->text()})
        QCOMPARE(shown, longValue);
    QCOMPARE(form.controls().personalDataEdit->toPlainText(), longValue);
    runStep(form, u"click 1"_s);
    QCOMPARE(form.controls().surnameEdit->text(), shortValue);
    QCOMPARE(fields(form), designed);
}

// Creates the application object and runs the slots. The moc output is included below because a
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
