#include "support/form1_driver.h"
#include "support/form1_view.h"
#include "support/program_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString lastMessage(const FakePrompts& prompts)
{
    return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text;
}

const QString kMissingSurname = u"Введите пожалуйста фамилию"_s;
const QString kForbidden = u"Знаки (` ~ ^ &) запрещены в написании!"_s;

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void transitions_data();
    void transitions();
    void messagesAreModalInformation();
    void truncatedEvenWhenNothingMoves();
    void listKeyShowsTheLineSelectedBeforeIt();
    void editsDroppedByListPickAndExit();
    void fullBookForwardDoesNothing();
    void backButtonFollowsTheIndex();
    void clickShowsTheLaterOfTwoEqualLines();
    void longValuesShownFromTheirStart();
};

void TestNavigation::transitions_data()
{
    QTest::addColumn<QStringList>("book");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("showingLast");
    QTest::addColumn<QString>("shownSurname");
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");

    const QStringList abc{u"Аров"_s, u"Боров"_s, u"Ветров"_s};
    QTest::newRow("forward inside the book")
        << abc << QStringList{u"F"_s} << 2 << false << u"Боров"_s << abc << 1 << u"Запись №  2  из  3"_s << QString();
    QTest::newRow("forward onto the last record") << abc << QStringList{u"F"_s, u"F"_s} << 3 << true << u"Ветров"_s
                                                  << abc << 2 << u"Запись №  3  из  3"_s << QString();
    QTest::newRow("forward on the last record opens the empty form without copying")
        << abc.mid(0, 1) << QStringList{u"F"_s} << 1 << false << QString() << abc.mid(0, 1) << 0
        << u"Запись №  1  из  1"_s << QString();
    QTest::newRow("forward stores the edits of the last record")
        << abc.mid(0, 1) << QStringList{u"set Text1=Арбузов"_s, u"F"_s} << 1 << false << QString()
        << QStringList{u"Арбузов"_s} << 0 << u"Запись №  1  из  1"_s << QString();
    QTest::newRow("forward on the empty form does nothing")
        << abc.mid(0, 1) << QStringList{u"F"_s, u"F"_s} << 1 << false << QString() << abc.mid(0, 1) << 0
        << u"Запись №  1  из  1"_s << QString();
    QTest::newRow("forward with a surname appends N + 1")
        << abc.mid(0, 1) << QStringList{u"F"_s, u"set Text1=Гусев"_s, u"set Text2=55"_s, u"F"_s} << 2 << false
        << QString() << QStringList{u"Аров"_s, u"Гусев"_s} << 1 << u"Запись №  2  из  2"_s << QString();
    QTest::newRow("two entries one after another")
        << QStringList{} << QStringList{u"set Text1=Гусев"_s, u"F"_s, u"set Text1=Дроздов"_s, u"F"_s} << 2 << false
        << QString() << QStringList{u"Гусев"_s, u"Дроздов"_s} << 1 << u"Запись №  2  из  2"_s << QString();
    QTest::newRow("first name without a surname stores nothing")
        << abc.mid(0, 1) << QStringList{u"F"_s, u"set Text3=Иван"_s, u"F"_s} << 1 << false << QString() << abc.mid(0, 1)
        << 0 << u"Запись №  1  из  1"_s << kMissingSurname;
    QTest::newRow("forbidden character moves nothing")
        << abc << QStringList{u"set Text1=Изменён"_s, u"set RichTextBox1=чай & кофе"_s, u"F"_s} << 1 << false
        << u"Изменён"_s << abc << 0 << u"Запись №  1  из  3"_s << kForbidden;
    QTest::newRow("back stores the edits and shows the previous record")
        << abc << QStringList{u"F"_s, u"set Text1=Бобров"_s, u"B"_s} << 1 << false << u"Аров"_s
        << QStringList{u"Аров"_s, u"Бобров"_s, u"Ветров"_s} << 0 << u"Запись №  1  из  3"_s << QString();
    QTest::newRow("back on record 1 moves nothing") << abc << QStringList{u"set Text1=Иное"_s, u"B"_s} << 1 << false
                                                    << u"Иное"_s << abc << 0 << u"Запись №  1  из  3"_s << QString();
    QTest::newRow("back from the empty form shows record N again")
        << abc.mid(0, 2) << QStringList{u"F"_s, u"F"_s, u"B"_s} << 2 << true << u"Боров"_s << abc.mid(0, 2) << 1
        << u"Запись №  2  из  2"_s << QString();
    QTest::newRow("back from a typed new form keeps the typed entry")
        << abc.mid(0, 2) << QStringList{u"F"_s, u"F"_s, u"set Text1=Гусев"_s, u"B"_s} << 3 << true << u"Гусев"_s
        << QStringList{u"Аров"_s, u"Боров"_s, u"Гусев"_s} << 2 << u"Запись №  3  из  3"_s << QString();
    QTest::newRow("back from a new form with only a first name asks for the surname")
        << abc.mid(0, 2) << QStringList{u"F"_s, u"F"_s, u"set Text3=Иван"_s, u"B"_s} << 2 << false << QString()
        << abc.mid(0, 2) << 1 << u"Запись №  2  из  2"_s << kMissingSurname;
    QTest::newRow("a click on the last line is the last record")
        << abc << QStringList{u"click 2"_s} << 3 << true << u"Ветров"_s << abc << 2 << u"Запись №  3  из  3"_s
        << QString();
    QTest::newRow("empty book: a click arms the flag, the next forward only empties the form")
        << QStringList{} << QStringList{u"click 0"_s, u"set Text1=Гусев"_s, u"F"_s} << 0 << false << QString()
        << QStringList{} << -1 << u"Запись №  0  из  0"_s << QString();
    QTest::newRow("empty book: the forward after that adds the entry")
        << QStringList{} << QStringList{u"click 0"_s, u"F"_s, u"set Text1=Гусев"_s, u"F"_s} << 1 << false << QString()
        << QStringList{u"Гусев"_s} << 0 << u"Запись №  1  из  1"_s << QString();
    QTest::newRow("after an append forward continues with the next entry")
        << abc.mid(0, 1) << QStringList{u"F"_s, u"set Text1=Гусев"_s, u"F"_s, u"B"_s} << 2 << true << u"Гусев"_s
        << QStringList{u"Аров"_s, u"Гусев"_s} << 1 << u"Запись №  2  из  2"_s << QString();
}

void TestNavigation::transitions()
{
    QFETCH(QStringList, book);
    QFETCH(QStringList, steps);
    QFETCH(int, index);
    QFETCH(bool, showingLast);
    QFETCH(QString, shownSurname);
    QFETCH(QStringList, table);
    QFETCH(int, selected);
    QFETCH(QString, label);
    QFETCH(QString, message);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf(book));
    Form1& form = fx.form1();
    fx.program().start();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (const QString& step : steps)
        runStep(form, step);

    QCOMPARE(form.table().CurrentIndex, index);
    QCOMPARE(form.table().RecordCount, table.size());
    if (index == table.size()) // the flag means something only on the last record
        QCOMPARE(form.table().ShowingLastRecord, showingLast);
    QCOMPARE(form.Text1->text(), shownSurname);
    QCOMPARE(surnamesOf(form.table()), table);
    QCOMPARE(listLines(form), listLinesOf(form.table()));
    QCOMPARE(selectedLine(form), selected);
    QCOMPARE(form.Label8->text(), label);
    QCOMPARE(lastMessage(fx.prompts), message);
}

void TestNavigation::messagesAreModalInformation()
{
    ProgramFixture fx;
    Form1& form = fx.form1();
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
    QCOMPARE(form.RichTextBox1->toPlainText(), u"a`b"_s);
    QCOMPARE(form.Text3->text(), u"Иван"_s);
}

void TestNavigation::truncatedEvenWhenNothingMoves()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Аров"_s, u"Боров"_s}));
    Form1& form = fx.form1();
    fx.program().start();
    const QString forty(40, u'я');
    runStep(form, u"set Text4="_s + forty);
    runStep(form, u"set Text1="_s + QString(30, u'ф'));
    runStep(form, u"B"_s);
    QCOMPARE(form.Text4->text(), QString(25, u'я'));
    QCOMPARE(form.Text1->text(), QString(25, u'ф'));
    QCOMPARE(form.table()[1].Address, u"Адрес1"_s);
    runStep(form, u"F"_s);
    QCOMPARE(form.table()[1].Address, QString(25, u'я'));
    QCOMPARE(form.table()[1].Surname, QString(25, u'ф'));
}

void TestNavigation::listKeyShowsTheLineSelectedBeforeIt()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Аров"_s, u"Боров"_s, u"Ветров"_s}));
    Form1& form = fx.form1();
    fx.program().start();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    runStep(form, u"set Text1=Правка"_s);
    runStep(form, u"key"_s);
    QCOMPARE(form.Text1->text(), u"Аров"_s);
    QCOMPARE(selectedLine(form), 1);
    QCOMPARE(form.table()[1].Surname, u"Аров"_s);
    runStep(form, u"key"_s);
    QCOMPARE(form.Text1->text(), u"Боров"_s);
    QCOMPARE(form.Label8->text(), u"Запись №  2  из  3"_s);
    runStep(form, u"key"_s);
    QCOMPARE(form.table().CurrentIndex, 3);
    QVERIFY(form.table().ShowingLastRecord);
}

void TestNavigation::editsDroppedByListPickAndExit()
{
    ProgramFixture fx;
    const QByteArray book = bookOf({u"Аров"_s, u"Боров"_s});
    fx.write(u"datebase/База.Datebase", book);
    Form1& form = fx.form1();
    fx.program().start();
    runStep(form, u"set Text1=Правка"_s);
    runStep(form, u"click 1"_s);
    QCOMPARE(form.Text1->text(), u"Боров"_s);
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
    Form1& form = fx.form1();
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
    Form1& form = fx.form1();
    fx.program().start();
    QVERIFY(!form.Command1->isEnabled());
    QVERIFY(form.Toolbar1->isEnabled()); // its design state until the first update
    form.Command2->click();
    QVERIFY(form.Command1->isEnabled());
    QVERIFY(form.Toolbar1->isEnabled());
    form.Toolbar1->click();
    QCOMPARE(form.table().CurrentIndex, 1);
    QVERIFY(!form.Command1->isEnabled());
    QVERIFY(!form.Toolbar1->isEnabled());
    form.Toolbar2->click();
    form.Toolbar2->click();
    QCOMPARE(form.table().CurrentIndex, 3);
    QCOMPARE(form.forwardPicture(), Form1::ForwardPicture::Arrow); // set by Back, kept by Forward
    form.Toolbar2->click();
    QCOMPARE(form.forwardPicture(), Form1::ForwardPicture::NewRecord);
}

void TestNavigation::clickShowsTheLaterOfTwoEqualLines()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", databaseBytes({{u"Аров"_s, u"Иван"_s, {}, u"11"_s, {}},
                                                       {u"Аров"_s, u"Пётр"_s, {}, u"11"_s, {}},
                                                       {u"Ветров"_s, {}, {}, {}, {}}}));
    Form1& form = fx.form1();
    fx.program().start();
    for (const char16_t* line : {u"click 0", u"click 1"}) {
        runStep(form, QString::fromUtf16(line));
        QCOMPARE(form.table().CurrentIndex, 2);
        QCOMPARE(form.Text3->text(), u"Пётр"_s);
    }
}

void TestNavigation::longValuesShownFromTheirStart()
{
    ProgramFixture fx;
    const QString address = u"ул. Ленина, 5, кв. 3, подъезд 2, этаж 4"_s.left(25);
    fx.write(u"datebase/База.Datebase",
             databaseBytes({{u"Аров"_s, {}, address, {}, {}}, {u"Боров"_s, {}, address, {}, {}}}));
    Form1& form = fx.form1();
    fx.program().start();
    for (const QString& step : {u"F"_s, u"B"_s, u"click 1"_s}) {
        runStep(form, step);
        QCOMPARE(form.Text4->text(), address);
        QVERIFY(QFontMetrics(form.Text4->font()).horizontalAdvance(address) > form.Text4->width());
        QCOMPARE(form.Text4->cursorPosition(), 0);
    }
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
