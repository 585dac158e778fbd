// "Вернуть удалённое": a deletion, a deletion of all records, a merge or an import taken back, the window as
// it was before it; and any other change of the table after it leaves nothing to take back.

#include "main_window/main_window.h"
#include "support/main_window_driver.h"
#include "support/program_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The order matters: a surname's place here, counted from 1, gives the number in its other fields.
const QStringList kBook{u"Аров"_s, u"Боров"_s, u"Ветров"_s};

// A record of the book as bookOf makes it, by its surname; "Борис=Боров" is Боров's record under a
// new surname; any other name is a record of that surname alone.
FixtureRecord bookRecord(const QString& name)
{
    const QStringList parts = name.split(u'=');
    // indexOf gives -1 for an unknown surname, which becomes 0. A name without "=" has one part,
    // so first and last are the same. "Борис=Боров" finds Боров at index 1, so i is 2 and the
    // record is Борис, Имя2, Адрес2, 20.
    const int i = static_cast<int>(kBook.indexOf(parts.last())) + 1;
    // The word the saved file is expected to hold for a field without text, as for the new Гусев
    // record, where only the surname is typed.
    const QString nothing = u"nothing"_s;
    if (i == 0)
        return {name, nothing, nothing, nothing, nothing};
    return {parts.first(), u"Имя%1"_s.arg(i), u"Адрес%1"_s.arg(i), QString::number(i) + u"0"_s, nothing};
}

QStringList listLines(const MainWindow& form)
{
    QStringList lines;
    for (int i = 0; i < form.controls().recordList->count(); ++i)
        lines << form.controls().recordList->item(i)->text();
    return lines;
}

int selectedLine(const MainWindow& form)
{
    const QListWidgetItem* item = form.controls().recordList->currentItem();
    return item && item->isSelected() ? form.controls().recordList->currentRow() : -1;
}

} // namespace

class TestUndo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changeTakenBack_data();
    void changeTakenBack();
};

// enabledBefore is the state of the undo action after the steps; the columns after it describe the
// window once the action has been triggered. Where it is false the trigger must change nothing, so
// they describe what the steps left. A list line is the surname, two spaces and the phone.
void TestUndo::changeTakenBack_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("enabledBefore");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("saved");

    const QStringList all{u"Аров  10"_s, u"Боров  20"_s, u"Ветров  30"_s};
    QTest::newRow("nothing changed yet") << QStringList{} << false << all << 0 << u"Аров"_s << u"Запись №  1  из  3"_s
                                         << kBook;
    // The program starts on the first record, so one "F" leads to Боров. The undo must bring back
    // the position too: row 1 of the list, record 2 of 3.
    QTest::newRow("deletion in the middle")
        << QStringList{u"F"_s, u"delete"_s} << true << all << 1 << u"Боров"_s << u"Запись №  2  из  3"_s << kBook;
    QTest::newRow("deletion of the last record") << QStringList{u"F"_s, u"F"_s, u"delete"_s} << true << all << 2
                                                 << u"Ветров"_s << u"Запись №  3  из  3"_s << kBook;
    QTest::newRow("every record deleted")
        << QStringList{u"F"_s, u"deleteAll"_s} << true << all << 1 << u"Боров"_s << u"Запись №  2  из  3"_s << kBook;
    QTest::newRow("Нет to deleting every record")
        << QStringList{u"deleteAll no"_s} << false << all << 0 << u"Аров"_s << u"Запись №  1  из  3"_s << kBook;
    QTest::newRow("a merge goes") << QStringList{u"F"_s, u"merge"_s} << true << all << 1 << u"Боров"_s
                                  << u"Запись №  2  из  3"_s << kBook;
    QTest::newRow("an import goes") << QStringList{u"F"_s, u"import"_s} << true << all << 1 << u"Боров"_s
                                    << u"Запись №  2  из  3"_s << kBook;
    // The deletion of Аров leaves two records and the imported Ветров is one of them. As the table
    // does not change, the deletion can still be taken back.
    QTest::newRow("an import that adds nothing leaves the deletion before it")
        << QStringList{u"delete"_s, u"import known"_s} << true << all << 0 << u"Аров"_s << u"Запись №  1  из  3"_s
        << kBook;
    // The typed surname was only in the text box when the record was deleted. It returns to the
    // box alone: the list line and the saved file still have Боров.
    QTest::newRow("an edit not yet stored comes back with the record")
        << QStringList{u"F"_s, u"set Text1=Боровик"_s, u"delete"_s} << true << all << 1 << u"Боровик"_s
        << u"Запись №  2  из  3"_s << kBook;
    // Аров goes first, then Боров. Only one change is remembered, so Боров returns and Аров stays
    // deleted.
    QTest::newRow("of two deletions only the second")
        << QStringList{u"delete"_s, u"delete"_s} << true << QStringList{u"Боров  20"_s, u"Ветров  30"_s} << 0
        << u"Боров"_s << u"Запись №  1  из  2"_s << QStringList{u"Боров"_s, u"Ветров"_s};
    QTest::newRow("moving on without an edit keeps it")
        << QStringList{u"F"_s, u"delete"_s, u"F"_s, u"click 0"_s} << true << all << 1 << u"Боров"_s
        << u"Запись №  2  из  3"_s << kBook;
    // With Аров gone, Боров is record 1. Typing alone stores nothing; it is "F" that writes Борис
    // to the table and so ends the chance to undo. The saved record keeps the other fields of
    // Боров.
    QTest::newRow("an edit stored by Forward after it")
        << QStringList{u"delete"_s, u"set Text1=Борис"_s, u"F"_s} << false
        << QStringList{u"Борис  20"_s, u"Ветров  30"_s} << 1 << u"Ветров"_s << u"Запись №  2  из  2"_s
        << QStringList{u"Борис=Боров"_s, u"Ветров"_s};
    QTest::newRow("a sort after it") << QStringList{u"F"_s, u"delete"_s, u"sortD"_s} << false
                                     << QStringList{u"Ветров  30"_s, u"Аров  10"_s} << 0 << u"Ветров"_s
                                     << u"Запись №  1  из  2"_s << QStringList{u"Ветров"_s, u"Аров"_s};
    QTest::newRow("an insert after it") << QStringList{u"F"_s, u"delete"_s, u"above"_s} << false
                                        << QStringList{u"Новая строка  "_s, u"Аров  10"_s, u"Ветров  30"_s} << 0
                                        << u"Новая строка"_s << u"Запись №  1  из  3"_s
                                        << QStringList{u"Новая строка"_s, u"Аров"_s, u"Ветров"_s};
    // After Ветров is deleted, "F" from the last record leads to a blank one and the next "F"
    // stores Гусев there. The boxes are then empty again, while the list selects Гусев at row 2.
    QTest::newRow("a new record added after it")
        << QStringList{u"F"_s, u"F"_s, u"delete"_s, u"F"_s, u"set Text1=Гусев"_s, u"F"_s} << false
        << QStringList{u"Аров  10"_s, u"Боров  20"_s, u"Гусев  "_s} << 2 << QString() << u"Запись №  3  из  3"_s
        << QStringList{u"Аров"_s, u"Боров"_s, u"Гусев"_s};
}

void TestUndo::changeTakenBack()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, enabledBefore);
    QFETCH(QStringList, lines);
    QFETCH(int, selected);
    QFETCH(QString, shown);
    QFETCH(QString, label);
    QFETCH(QStringList, saved);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf(kBook));
    fx.write(u"другая.Datebase", bookOf({u"Гусев"_s, u"Дронов"_s}));
    fx.write(u"контакты.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Гусев;;;;\r\nFN:Гусев\r\nEND:VCARD\r\n");
    fx.write(u"известные.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ветров;Имя3;;;\r\nFN:Ветров\r\n"
                               "ADR:;;Адрес3;;;;\r\nTEL:30\r\nEND:VCARD\r\n");
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (const QString& step : std::as_const(steps)) {
        if (step == u"deleteAll") {
            fx.prompts.nextButtons << QMessageBox::Yes;
            form.action(u"Удалитьвсезаписи"_s)->trigger();
            QCOMPARE(form.controls().recordList->count(), 0);
        } else if (step == u"deleteAll no") {
            fx.prompts.nextButtons << QMessageBox::No;
            form.action(u"Удалитьвсезаписи"_s)->trigger();
        } else if (step == u"merge") {
            fx.prompts.nextFileNames << fx.path(u"другая.Datebase");
            form.chooseMergeFile();
            form.mergeChosenFile();
            QCOMPARE(form.controls().recordList->count(), 5);
        } else if (step == u"import" || step == u"import known") {
            fx.prompts.nextFileNames << fx.path(step == u"import" ? u"контакты.vcf" : u"известные.vcf");
            form.action(u"Импортконтактов"_s)->trigger();
            QCOMPARE(form.controls().recordList->count(), step == u"import" ? 4 : 2);
        } else {
            runStep(form, step);
        }
    }
    QAction* undo = form.action(u"Вернутьудалённое"_s);
    QCOMPARE(undo->isEnabled(), enabledBefore);

    undo->trigger();
    QCOMPARE(listLines(form), lines);
    QCOMPARE(selectedLine(form), selected);
    QCOMPARE(form.controls().surnameEdit->text(), shown);
    QCOMPARE(form.controls().recordLabel->text(), label);
    QVERIFY(!undo->isEnabled());
    QVERIFY(!fx.program().errorWindow());

    form.action(u"Выход"_s)->trigger();
    QList<FixtureRecord> records;
    for (const QString& surname : std::as_const(saved))
        records << bookRecord(surname);
    QCOMPARE(fx.read(u"datebase/База.Datebase"), databaseBytes(records));
}

// The form needs a full GUI application, so the main without a GUI used for plain data tests will
// not do here.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
