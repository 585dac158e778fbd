#include "data/database_file.h"
#include "data/identity_file.h"
#include "operations/table_operations.h"
#include "support/main_window_driver.h"
#include "support/main_window_view.h"
#include "support/program_fixture.h"
#include "windows/error_window.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TableOps::SortOrder)

namespace {

// Record i carries i in its other four fields, so a test can tell that its fields moved with it.
RecordTable numberedTableOf(const QStringList& surnames)
{
    QList<Record> records;
    for (const QString& s : surnames) {
        // The size is read before the append, so numbering starts at 1 like the table. The bare
        // number also goes into the phone field, by which the sorting test finds the original
        // place again.
        const QString n = QString::number(records.size() + 1);
        records.append({s, u"имя"_s + n, u"адрес"_s + n, n, u"данные"_s + n});
    }
    RecordTable t = tableOf(records);
    // The cursor must name an existing record, so it is 1 in a filled table and 0 in an empty one.
    t.CurrentIndex = t.RecordCount > 0 ? 1 : 0;
    return t;
}

// Surnames Ф1 to Ф1000, enough for a full book. Rows that need some free places take a shorter
// piece from the front.
QStringList thousand()
{
    QStringList s;
    for (int i = 1; i <= 1000; ++i)
        s << u"Ф%1"_s.arg(i);
    return s;
}

struct Shown {
    MainWindow& form;
    ProgramFixture& fx;
};

} // namespace

class TestOperations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sortGroupsByFirstLetter_data();
    void sortGroupsByFirstLetter();
    void sortKeepsTheCursor();
    void operationsOnTheWindow_data();
    void operationsOnTheWindow();
    void fullBook();
    void deleteAll();
    void find_data();
    void find();
    void findPanel();
    void merge_data();
    void merge();
    void mergeAsksNothingBeforeAFileIsChosen();
    void mergeTwiceAppendsTwice();
    void mergeFailures_data();
    void mergeFailures();
    void identitiesThroughTheWindow_data();
    void identitiesThroughTheWindow();
};

// Each row gives one starting order and the result for both directions. Descending is written out
// separately because it is not simply the ascending list read backwards.
void TestOperations::sortGroupsByFirstLetter_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");

    // иванов and Иванов fall into one group, as case does not matter. They keep their order in
    // both directions, whereas a reversed ascending list would put Иванов first.
    QTest::newRow("letters keep their order inside a group")
        << QStringList{u"Петров"_s, u"иванов"_s, u"Иванов"_s, u"Алексеев"_s}
        << QStringList{u"Алексеев"_s, u"иванов"_s, u"Иванов"_s, u"Петров"_s}
        << QStringList{u"Петров"_s, u"иванов"_s, u"Иванов"_s, u"Алексеев"_s};
    // The second letter is ignored, so Бб stays before Ба even in ascending order.
    QTest::newRow("only the first letter counts")
        << QStringList{u"Бб"_s, u"Ба"_s} << QStringList{u"Бб"_s, u"Ба"_s} << QStringList{u"Бб"_s, u"Ба"_s};
    // Ё has a group of its own behind Е. In Unicode it stands before А, so a comparison by
    // character code would fail here.
    QTest::newRow("Ё after Е") << QStringList{u"Ёлкин"_s, u"Егоров"_s} << QStringList{u"Егоров"_s, u"Ёлкин"_s}
                               << QStringList{u"Ёлкин"_s, u"Егоров"_s};
    QTest::newRow("Й after И") << QStringList{u"Йогов"_s, u"Иров"_s, u"Кин"_s}
                               << QStringList{u"Иров"_s, u"Йогов"_s, u"Кин"_s}
                               << QStringList{u"Кин"_s, u"Йогов"_s, u"Иров"_s};
    // The groups follow the order Ь, Ы, Ъ and not the usual alphabet, where Ъ comes first. Sorting
    // with a normal Russian collation would break this row.
    QTest::newRow("Ь Ы Ъ in that order") << QStringList{u"Ъ"_s, u"ы"_s, u"Ь"_s, u"Э"_s, u"Щ"_s}
                                         << QStringList{u"Щ"_s, u"Ь"_s, u"ы"_s, u"Ъ"_s, u"Э"_s}
                                         << QStringList{u"Э"_s, u"Ъ"_s, u"ы"_s, u"Ь"_s, u"Щ"_s};
    // The Latin A and C only look Cyrillic; together with a digit, an empty surname and a leading
    // blank they belong to no group. They go to the end in both directions, in their original
    // order, so no record is lost.
    QTest::newRow("no letter of the table: after the groups, in their order")
        << QStringList{u"Aлатинская"_s, u"Яков"_s, u"1-й"_s, QString(), u" Борис"_s, u"Борис"_s, u"Cергеев"_s}
        << QStringList{u"Борис"_s, u"Яков"_s, u"Aлатинская"_s, u"1-й"_s, QString(), u" Борис"_s, u"Cергеев"_s}
        << QStringList{u"Яков"_s, u"Борис"_s, u"Aлатинская"_s, u"1-й"_s, QString(), u" Борис"_s, u"Cергеев"_s};
    // The text that an insert puts into a new record gets no special treatment and lands between М
    // and О.
    QTest::newRow("the placeholder sorts under Н")
        << QStringList{u"Оса"_s, u"Новая строка"_s, u"Мир"_s} << QStringList{u"Мир"_s, u"Новая строка"_s, u"Оса"_s}
        << QStringList{u"Оса"_s, u"Новая строка"_s, u"Мир"_s};
}

void TestOperations::sortGroupsByFirstLetter()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);

    // Kept unchanged, so that the descending run starts from the same order as the ascending one
    // and can be compared with it afterwards.
    const RecordTable original = numberedTableOf(before);
    for (auto [order, expected] : {std::pair{TableOps::SortOrder::Ascending, ascending},
                                   std::pair{TableOps::SortOrder::Descending, descending}}) {
        RecordTable t = original;
        // The groups are an argument, so they are complete before the rebuild starts to rewrite
        // the table they were read from.
        TableOps::RebuildFromGroups(t, TableOps::FillLetterGroups(t), order);
        QCOMPARE(surnamesOf(t), expected);
        QCOMPARE(t.RecordCount, original.RecordCount);
        // Every record once, with its own fields.
        QList<Record> sortedRecords, originalRecords;
        for (int i = 1; i <= t.RecordCount; ++i) {
            sortedRecords << t[i];
            originalRecords << original[i];
        }
        // The phone holds the original position, so sorting by it undoes the letter sort. It is
        // compared as a number, since as text 10 would come before 2.
        auto byPhone = [](const Record& a, const Record& b) { return a.Phone.toInt() < b.Phone.toInt(); };
        std::sort(sortedRecords.begin(), sortedRecords.end(), byPhone);
        QCOMPARE(sortedRecords, originalRecords);
    }
}

void TestOperations::sortKeepsTheCursor()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase",
             bookOf({u"Я"_s, u"Ю"_s, u"Э"_s, u"Д"_s, u"Г"_s, u"В"_s, u"Б"_s, u"А"_s, u"Е"_s, u"Ж"_s}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    runStep(form, u"click 2"_s);
    runStep(form, u"set Text1=Правка"_s);
    form.controls().sortAscendingToolButton->click();
    QCOMPARE(form.table().CurrentIndex, 3);
    QCOMPARE(form.controls().surnameEdit->text(), u"В"_s);
    QCOMPARE(form.controls().telephoneEdit->text(), u"60"_s);
    QCOMPARE(selectedLine(form), 2);
    QCOMPARE(form.controls().recordLabel->text(), u"Запись №  3  из  10"_s);
    QCOMPARE(listLines(form).first(), u"А  80"_s);
    form.controls().sortDescendingToolButton->click();
    QCOMPARE(listLines(form).first(), u"Я  10"_s);
    QCOMPARE(form.controls().surnameEdit->text(), u"Э"_s);
}

// One row of the table of window operations: the book, the steps and the state expected after
// them. The label is not listed, because the test builds it from index and the size of table.
struct WindowOperation {
    QStringList book{};
    QStringList steps{};
    QStringList table{};
    // Counted from 1 as in the table, and 0 when the book has become empty.
    int index{};
    QString shownSurname{};
    // Counted from 0 as in the list, and -1 when no line is left to select.
    int selected{};
    // Expected state of Command1. It is a value of its own because it does not follow from index:
    // after an insert below record 1 the index is 2 while the button is still off.
    bool backEnabled{};
};
Q_DECLARE_METATYPE(WindowOperation)

void TestOperations::operationsOnTheWindow_data()
{
    QTest::addColumn<WindowOperation>("row");

    const QStringList five{u"А"_s, u"Б"_s, u"В"_s, u"Г"_s, u"Д"_s};
    // The surname that an insert gives to the new record.
    const QString p = u"Новая строка"_s;
    // Every row also on records whose list lines are long, which the list recognises by their values;
    // not where Back or Forward cut the shown values to the field length.
    const auto add = [&five](const char* tag, WindowOperation op) {
        QTest::newRow(tag) << op;
        // Whole steps are compared, so a set or find text that merely contains one of these
        // letters does not end the lambda here.
        if (op.steps.contains(u"F"_s) || op.steps.contains(u"B"_s))
            return;
        // Adds 20 times 19 characters, so А becomes a name of 381. Names outside the list stay as
        // they are, since the placeholder is written by the program and must match exactly.
        const auto lengthened = [&five](const QString& name) {
            return five.contains(name) ? name + u" Кузнецова-Вавилова"_s.repeated(20) : name;
        };
        // The starting book and the expected table get the same change, so the row still describes
        // the same operation.
        for (QStringList* names : {&op.book, &op.table})
            std::transform(names->begin(), names->end(), names->begin(), lengthened);
        op.shownSurname = lengthened(op.shownSurname);
        for (QString& step : op.steps)
            if (step.startsWith(u"find "_s))
                step = u"find "_s + lengthened(step.mid(5));
        QTest::newRow(qPrintable(QString::fromUtf8(tag) + u", long lines"_s)) << op;
    };
    // The new record takes place 1 and pushes the others down. The cursor stays at 1 and now shows
    // the placeholder.
    add("insert above on 1 of 3", WindowOperation{.book = five.mid(0, 3),
                                                  .steps = QStringList{u"above"_s},
                                                  .table = QStringList{p, u"А"_s, u"Б"_s, u"В"_s},
                                                  .index = 1,
                                                  .shownSurname = p,
                                                  .selected = 0,
                                                  .backEnabled = false});
    add("insert below on 2 of 5", WindowOperation{.book = five,
                                                  .steps = QStringList{u"click 1"_s, u"below"_s},
                                                  .table = QStringList{u"А"_s, u"Б"_s, p, u"В"_s, u"Г"_s, u"Д"_s},
                                                  .index = 3,
                                                  .shownSurname = p,
                                                  .selected = 2,
                                                  .backEnabled = true});
    // The new record takes place 2 and Б moves to 3, so the cursor no longer stands on the last
    // record.
    add("insert above on the last record", WindowOperation{.book = five.mid(0, 2),
                                                           .steps = QStringList{u"click 1"_s, u"above"_s},
                                                           .table = QStringList{u"А"_s, p, u"Б"_s},
                                                           .index = 2,
                                                           .shownSurname = p,
                                                           .selected = 1,
                                                           .backEnabled = true});
    // The inserted record is now the last one. Forward must write Вера over its placeholder as
    // record 3 and not append a fourth record, after which the empty form opens.
    add("insert below on the last record, then forward stores it back",
        WindowOperation{.book = five.mid(0, 2),
                        .steps = QStringList{u"click 1"_s, u"below"_s, u"set Text1=Вера"_s, u"F"_s},
                        .table = QStringList{u"А"_s, u"Б"_s, u"Вера"_s},
                        .index = 3,
                        .shownSurname = QString(),
                        .selected = 2,
                        .backEnabled = true});
    // The insert creates record 1 and shows it as the last record. Forward then opens the empty
    // form; if the flag were not set, the placeholder on show would be appended a second time.
    add("insert below into an empty book, then forward adds no copy",
        WindowOperation{.book = QStringList{},
                        .steps = QStringList{u"below"_s, u"F"_s},
                        .table = QStringList{p},
                        .index = 1,
                        .shownSurname = QString(),
                        .selected = 0,
                        .backEnabled = false});
    // There is no record to insert above and the index is 0, but the new record must still get
    // place 1.
    add("insert above into an empty book makes record 1", WindowOperation{.book = QStringList{},
                                                                          .steps = QStringList{u"above"_s},
                                                                          .table = QStringList{p},
                                                                          .index = 1,
                                                                          .shownSurname = p,
                                                                          .selected = 0,
                                                                          .backEnabled = false});
    // The typed surname is neither stored nor carried over: record 1 is still А and the form shows
    // the placeholder.
    add("insert drops unstored edits", WindowOperation{.book = five.mid(0, 2),
                                                       .steps = QStringList{u"set Text1=Правка"_s, u"below"_s},
                                                       .table = QStringList{u"А"_s, p, u"Б"_s},
                                                       .index = 2,
                                                       .shownSurname = p,
                                                       .selected = 1,
                                                       .backEnabled = false});
    // Place 5 no longer exists after the delete, so the cursor moves back to 4.
    add("delete the last of 5", WindowOperation{.book = five,
                                                .steps = QStringList{u"click 4"_s, u"delete"_s},
                                                .table = five.mid(0, 4),
                                                .index = 4,
                                                .shownSurname = u"Г"_s,
                                                .selected = 3,
                                                .backEnabled = true});
    // The cursor goes to the record before the deleted one, not to Г, which moved into place 3.
    add("delete 3 of 5", WindowOperation{.book = five,
                                         .steps = QStringList{u"click 2"_s, u"delete"_s},
                                         .table = QStringList{u"А"_s, u"Б"_s, u"Г"_s, u"Д"_s},
                                         .index = 2,
                                         .shownSurname = u"Б"_s,
                                         .selected = 1,
                                         .backEnabled = true});
    // Record 1 has no predecessor, so the index stays at 1 and shows Б, which has moved up.
    add("delete 1 of 5", WindowOperation{.book = five,
                                         .steps = QStringList{u"delete"_s},
                                         .table = five.mid(1),
                                         .index = 1,
                                         .shownSurname = u"Б"_s,
                                         .selected = 0,
                                         .backEnabled = false});
    // The delete turns Б into the last record without any navigation. Forward has to notice that
    // and open the empty form; otherwise it would append Б again.
    add("delete 1 of 2, then forward adds no copy", WindowOperation{.book = five.mid(0, 2),
                                                                    .steps = QStringList{u"delete"_s, u"F"_s},
                                                                    .table = QStringList{u"Б"_s},
                                                                    .index = 1,
                                                                    .shownSurname = QString(),
                                                                    .selected = 0,
                                                                    .backEnabled = false});
    // Leaves a properly empty book: index 0, no selected line and empty fields.
    add("delete the only record", WindowOperation{.book = five.mid(0, 1),
                                                  .steps = QStringList{u"delete"_s},
                                                  .table = QStringList{},
                                                  .index = 0,
                                                  .shownSurname = QString(),
                                                  .selected = -1,
                                                  .backEnabled = false});
    // Nothing can be removed, and the step must end without the error window, which the test
    // checks for every row.
    add("delete in an empty book", WindowOperation{.book = QStringList{},
                                                   .steps = QStringList{u"delete"_s},
                                                   .table = QStringList{},
                                                   .index = 0,
                                                   .shownSurname = QString(),
                                                   .selected = -1,
                                                   .backEnabled = false});
    // After Forward the form is empty, but the index still names record 2, so the delete removes
    // Б. The form then shows А as the last record, and Forward opens an empty form once more.
    add("delete on the new-record form, then forward continues",
        WindowOperation{.book = five.mid(0, 2),
                        .steps = QStringList{u"click 1"_s, u"F"_s, u"delete"_s, u"F"_s},
                        .table = QStringList{u"А"_s},
                        .index = 1,
                        .shownSurname = QString(),
                        .selected = 0,
                        .backEnabled = false});
    // The form is empty when the sort runs, with the index at 2. The Forward that follows must not
    // write those blank fields into record 2, which holds Б after sorting.
    add("sort on the new-record form, then forward stores no form over the last",
        WindowOperation{.book = QStringList{u"Б"_s, u"А"_s},
                        .steps = QStringList{u"click 1"_s, u"F"_s, u"sortA"_s, u"F"_s},
                        .table = QStringList{u"А"_s, u"Б"_s},
                        .index = 2,
                        .shownSurname = QString(),
                        .selected = 1,
                        .backEnabled = true});
    // The search jumps from record 1 to record 3, the last one, and has to set the flag just as
    // navigation does.
    add("find the last record, then forward opens the empty form",
        WindowOperation{.book = five.mid(0, 3),
                        .steps = QStringList{u"find В"_s, u"F"_s},
                        .table = five.mid(0, 3),
                        .index = 3,
                        .shownSurname = QString(),
                        .selected = 2,
                        .backEnabled = true});
    // A search without a hit must leave the new-record state alone. Forward then adds Вера as
    // record 3; taken for an edit of the last record, it would replace Б.
    add("find nothing on the new-record form, then forward never overwrites the last",
        WindowOperation{.book = five.mid(0, 2),
                        .steps = QStringList{u"click 1"_s, u"F"_s, u"find нет"_s, u"set Text1=Вера"_s, u"F"_s},
                        .table = QStringList{u"А"_s, u"Б"_s, u"Вера"_s},
                        .index = 3,
                        .shownSurname = QString(),
                        .selected = 2,
                        .backEnabled = true});
}

void TestOperations::operationsOnTheWindow()
{
    QFETCH(WindowOperation, row);
    const auto& [book, steps, table, index, shownSurname, selected, backEnabled] = row;

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf(book));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    for (const QString& step : steps)
        runStep(form, step);

    QCOMPARE(surnamesOf(form.table()), table);
    QCOMPARE(form.table().CurrentIndex, index);
    QCOMPARE(form.controls().surnameEdit->text(), shownSurname);
    QCOMPARE(selectedLine(form), selected);
    QCOMPARE(form.controls().backButton->isEnabled(), backEnabled);
    QCOMPARE(form.controls().recordLabel->text(), u"Запись №  %1  из  %2"_s.arg(index).arg(table.size()));
    QCOMPARE(listLines(form), listLinesOf(form.table()));
    for (int i = form.table().RecordCount + 1; i <= form.table().RecordCount + 2 && i <= 1000; ++i)
        QCOMPARE(form.table()[i], Record{});
    QVERIFY(!fx.program().errorWindow());
    if (form.table().RecordCount == 0)
        QCOMPARE(form.forwardPicture(), MainWindow::ForwardPicture::NewRecord);
}

void TestOperations::fullBook()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf(thousand()));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    runStep(form, u"click 499"_s);
    for (const char16_t* insert : {u"above", u"below"}) {
        runStep(form, QString::fromUtf16(insert));
        QCOMPARE(form.table().RecordCount, 1000);
        QCOMPARE(form.table().CurrentIndex, 500);
        QCOMPARE(form.controls().recordList->count(), 1000);
    }
    const Record record501 = form.table()[501];
    runStep(form, u"delete"_s);
    QCOMPARE(form.table().RecordCount, 999);
    QCOMPARE(form.table().CurrentIndex, 499);
    QCOMPARE(form.table()[500], record501);
    QCOMPARE(form.table()[1000], Record{});
    QCOMPARE(form.controls().recordLabel->text(), u"Запись №  499  из  999"_s);
    runStep(form, u"above"_s);
    QCOMPARE(form.table().RecordCount, 1000);
    QVERIFY(fx.prompts.messages.isEmpty());
    QVERIFY(!fx.program().errorWindow());
}

void TestOperations::deleteAll()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"А"_s, u"Б"_s, u"В"_s}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    runStep(form, u"click 1"_s);

    fx.prompts.nextButtons << QMessageBox::No;
    form.action(u"Удалитьвсезаписи"_s)->trigger();
    QCOMPARE(fx.prompts.messages.size(), 1);
    const MessageRequest& question = fx.prompts.messages.first();
    QCOMPARE(question.text, u"Вы действительно хотите удалить все записи?"_s);
    QCOMPARE(question.title, u"Внимание"_s);
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::Yes);
    QCOMPARE(form.table().RecordCount, 3);
    QCOMPARE(form.controls().surnameEdit->text(), u"Б"_s);

    fx.prompts.nextButtons << QMessageBox::Yes;
    form.action(u"Удалитьвсезаписи"_s)->trigger();
    QCOMPARE(form.table().RecordCount, 0);
    QCOMPARE(form.table().CurrentIndex, 0);
    QCOMPARE(form.controls().recordList->count(), 0);
    QCOMPARE(shownFields(form), QStringList(5, QString()));
    QCOMPARE(form.controls().recordLabel->text(), u"Запись №  0  из  0"_s);
    QCOMPARE(form.forwardPicture(), MainWindow::ForwardPicture::NewRecord);
    QVERIFY(!form.controls().backButton->isEnabled());
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(form.table()[i], Record{});

    runStep(form, u"set Text1=Новиков"_s);
    runStep(form, u"F"_s);
    QCOMPARE(surnamesOf(form.table()), QStringList{u"Новиков"_s});
}

// The expected value is the record number counted from 1, and 0 means nothing was found. The rows
// refer to the four records filled in by find().
void TestOperations::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("found");

    // Records 2 and 3 both have the phone 555, and the search stops at the first.
    QTest::newRow("the lower index wins") << u"555"_s << 2;
    // With the next two rows this fixes the match as exact: a different case, a shorter text or a
    // trailing blank finds nothing, although Петров is in the table twice.
    QTest::newRow("case counts") << u"петров"_s << 0;
    QTest::newRow("a prefix does not match") << u"Петр"_s << 0;
    QTest::newRow("blanks count") << u"Петров "_s << 0;
    QTest::newRow("by address") << u"ул. Мира, 7"_s << 3;
    QTest::newRow("by first name") << u"Анна"_s << 3;
    // The line break is compared as the two characters \r\n, just as the record holds it.
    QTest::newRow("personal data with its line break") << u"две\r\nстроки"_s << 1;
    // An empty text equals an empty field. Record 1 has all its fields filled, and record 2 has no
    // address, so the answer is 2.
    QTest::newRow("empty text finds the first empty field") << QString() << 2;
}

void TestOperations::find()
{
    QFETCH(QString, text);
    QFETCH(int, found);

    RecordTable t;
    // The slots are filled directly, so the count has to be set by hand to match them.
    t.RecordCount = 4;
    t[1] = {u"Иванов"_s, u"Иван"_s, u"ул. Ленина"_s, u"111"_s, u"две\r\nстроки"_s};
    t[2] = {u"Петров"_s, u"Пётр"_s, QString(), u"555"_s, u"x"_s};
    t[3] = {u"Сидорова"_s, u"Анна"_s, u"ул. Мира, 7"_s, u"555"_s, u"y"_s};
    t[4] = {u"Петров"_s, u"Олег"_s, u"z"_s, u"9"_s, u"z"_s};
    QCOMPARE(TableOps::FindFirst(t, text), found);
}

void TestOperations::findPanel()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Аров"_s, u"Боров"_s, u"Ветров"_s}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    form.controls().findToolButton->click();
    QVERIFY(form.controls().findPanel->isVisible());
    QCOMPARE(form.controls().findPanel->controls().nameLabel->text(), u"Найти человека"_s);

    runStep(form, u"click 1"_s);
    runStep(form, u"set Text1=Правка"_s);
    form.controls().findPanel->controls().nameEdit->setText(u"нет такого"_s);
    form.controls().findPanel->controls().findButton->click();
    QVERIFY(form.controls().findPanel->isVisible());
    QCOMPARE(form.controls().surnameEdit->text(), u"Правка"_s);
    QCOMPARE(form.table().CurrentIndex, 2);
    QCOMPARE(selectedLine(form), 1);
    QVERIFY(fx.prompts.messages.isEmpty());

    form.controls().findPanel->controls().closeButton->click();
    QVERIFY(!form.controls().findPanel->isVisible());
    form.action(u"Найти"_s)->trigger();
    QCOMPARE(form.controls().findPanel->controls().nameEdit->text(), u"нет такого"_s);
    form.controls().findPanel->controls().nameEdit->setText(u"Адрес1"_s);
    form.controls().findPanel->controls().findButton->click();
    QVERIFY(!form.controls().findPanel->isVisible());
    QCOMPARE(form.table().CurrentIndex, 1);
    QCOMPARE(form.controls().surnameEdit->text(), u"Аров"_s);
    QCOMPARE(form.table()[2].Surname, u"Боров"_s);
    QVERIFY(!form.controls().backButton->isEnabled());
    QCOMPARE(form.controls().recordLabel->text(), u"Запись №  1  из  3"_s);
}

// Each row gives the book, the bytes of the second file and the state after merging. The shown
// fields matter because they reveal which record the form ends on and how the merged values were
// read.
void TestOperations::merge_data()
{
    QTest::addColumn<QStringList>("book");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QStringList>("shownFields");
    QTest::addColumn<QString>("label");

    // The markers sit in several fields on purpose: ^, & and the word nothing stay as text in the
    // first name and the address, while the personal data are decoded.
    const QByteArray two = databaseBytes({{u"Юрьев"_s, u"nothing"_s, u"ул.^Мира&^1"_s, u"77"_s, u"а,^б`~в"_s},
                                          {u"Яшин"_s, u"Яков"_s, u"nothing"_s, u"88"_s, u"nothing"_s}});
    // The test stands on record 2 before the merge, so seeing record 1 here means that merging
    // moves the cursor to the start.
    QTest::newRow("into a book") << QStringList{u"А"_s, u"Б"_s} << two
                                 << QStringList{u"А"_s, u"Б"_s, u"Юрьев"_s, u"Яшин"_s}
                                 << QStringList{u"А"_s, u"Имя1"_s, u"Адрес1"_s, u"10"_s, QString()}
                                 << u"Запись №  1  из  4"_s;
    // Record 1 is now a merged one, so its fields are visible. The personal data а,^б`~в appear as
    // "а, б", a line break and "в".
    QTest::newRow("into an empty book: nothing kept as text, personal data decoded")
        << QStringList{} << two << QStringList{u"Юрьев"_s, u"Яшин"_s}
        << QStringList{u"Юрьев"_s, u"nothing"_s, u"ул.^Мира&^1"_s, u"77"_s, u"а, б\nв"_s} << u"Запись №  1  из  2"_s;
    // 998 records plus the 2 from the file give exactly 1000, the largest merge that has to be
    // accepted.
    const QStringList nearlyFull = thousand().mid(0, RecordTable::Capacity - 2);
    QTest::newRow("a merge that exactly fills the book")
        << nearlyFull << two << nearlyFull + QStringList{u"Юрьев"_s, u"Яшин"_s}
        << QStringList{u"Ф1"_s, u"Имя1"_s, u"Адрес1"_s, u"10"_s, QString()} << u"Запись №  1  из  1000"_s;
    // With nothing to add, the cursor is not reset either, so record 2 stays on show.
    QTest::newRow("count 0 changes nothing")
        << QStringList{u"А"_s, u"Б"_s} << QByteArray(" 0 \r\n") << QStringList{u"А"_s, u"Б"_s}
        << QStringList{u"Б"_s, u"Имя2"_s, u"Адрес2"_s, u"20"_s, QString()} << u"Запись №  2  из  2"_s;
}

void TestOperations::merge()
{
    QFETCH(QStringList, book);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, table);
    QFETCH(QStringList, shownFields);
    QFETCH(QString, label);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf(book));
    fx.write(u"другая.Datebase", file);
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    if (!book.isEmpty())
        runStep(form, u"click 1"_s);

    form.controls().mergeDatabaseToolButton->click();
    QVERIFY(form.controls().mergePanel->isVisible());
    fx.prompts.nextFileNames << fx.path(u"другая.Datebase");
    form.controls().mergePanel->controls().chooseFileButton->click();
    QCOMPARE(fx.prompts.fileDialogTitles, QStringList{u"Выбрать базу данных"_s});
    QCOMPARE(fx.prompts.fileDialogFilters, QStringList{u"База данных(*.Datebase)|*.Datebase"_s});
    QCOMPARE(form.table().RecordCount, book.size());
    form.controls().mergePanel->controls().mergeButton->click();

    QCOMPARE(surnamesOf(form.table()), table);
    QCOMPARE(::shownFields(form), shownFields);
    QCOMPARE(form.controls().recordLabel->text(), label);
    QVERIFY(form.controls().mergePanel->isVisible());
    QVERIFY(!fx.program().errorWindow());
    if (table.size() != book.size()) {
        QCOMPARE(selectedLine(form), 0);
        QVERIFY(!form.controls().backButton->isEnabled());
        QCOMPARE(form.forwardPicture(), MainWindow::ForwardPicture::Arrow);
    }
}

void TestOperations::mergeAsksNothingBeforeAFileIsChosen()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"А"_s}));
    MainWindow& form = fx.mainWindow();
    form.showMergePanel();
    form.chooseMergeFile(); // cancelled
    form.mergeChosenFile();
    QCOMPARE(form.table().RecordCount, 1);
    QVERIFY(!fx.program().errorWindow());
    QVERIFY(fx.prompts.messages.isEmpty());
    form.controls().mergePanel->controls().closeButton->click();
    QVERIFY(!form.controls().mergePanel->isVisibleTo(&form));
}

void TestOperations::mergeTwiceAppendsTwice()
{
    ProgramFixture fx;
    fx.write(u"другая.Datebase", databaseBytes({{u"Юрьев"_s, {}, {}, u"77"_s, {}}}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    fx.prompts.nextFileNames << fx.path(u"другая.Datebase");
    form.chooseMergeFile();
    form.mergeChosenFile();
    QVERIFY(form.table().ShowingLastRecord);
    runStep(form, u"F"_s);
    QCOMPARE(form.table().RecordCount, 1);
    form.mergeChosenFile();
    QCOMPARE(surnamesOf(form.table()), (QStringList{u"Юрьев"_s, u"Юрьев"_s}));
}

// A row expects either a number in the error window or a message, and the other column stays
// empty. Whichever it is, the book has to remain as it was.
void TestOperations::mergeFailures_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("bookSize");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    // The file announces 2 records but ends after their surnames, so reading breaks off in the
    // middle of the data.
    QTest::newRow("short file") << QByteArray(" 2 \r\nА\r\nБ\r\n") << 3 << u"62"_s << QString();
    QTest::newRow("missing file") << QByteArray("<none>") << 3 << u"53"_s << QString();
    QTest::newRow("count not a number") << QByteArray("много\r\n") << 3 << u"13"_s << QString();
    // The count is one above the limit. The many lines after it make this row different from the
    // short file, and it expects a different number.
    QTest::newRow("count above 1000") << QByteArray(" 1001 \r\n") + QByteArray("x\r\n").repeated(1001) << 3 << u"9"_s
                                      << QString();
    // 998 records plus 3 would make 1001. The merge is refused as a whole: the two that would
    // still fit are not added either.
    QTest::newRow("past 1000 records is refused")
        << bookOf({u"Юрьев"_s, u"Яшин"_s, u"Ющенко"_s}) << 998 << QString()
        << u"В выбранной базе данных 3 записи, а в книгу поместится ещё только 2. Ничего не добавлено."_s;
}

void TestOperations::mergeFailures()
{
    QFETCH(QByteArray, file);
    QFETCH(int, bookSize);
    QFETCH(QString, code);
    QFETCH(QString, message);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf(thousand().mid(0, bookSize)));
    if (file != "<none>")
        fx.write(u"другая.Datebase", file);
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    runStep(form, u"click 1"_s);
    const QStringList before = listLines(form);

    fx.prompts.nextFileNames << fx.path(u"другая.Datebase");
    form.chooseMergeFile();
    form.mergeChosenFile();

    ErrorWindow* error = fx.program().errorWindow();
    QCOMPARE(error ? error->controls().codeLabel->text() : QString(), code);
    QCOMPARE(fx.prompts.messages.isEmpty() ? QString() : fx.prompts.messages.first().text, message);
    QCOMPARE(form.table().RecordCount, bookSize);
    QCOMPARE(form.table().CurrentIndex, 2);
    QCOMPARE(form.controls().surnameEdit->text(), u"Ф2"_s);
    QCOMPARE(listLines(form), before);
    QCOMPARE(form.table()[bookSize + 1], Record{});
}

void TestOperations::identitiesThroughTheWindow_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("uids");    // "new" for a new urn:uuid
    QTest::addColumn<QStringList>("revised"); // "now" for the clock's time, empty when unknown

    const QString r1 = u"2026-12-01T10:00:01Z"_s;
    const QString r3 = u"2026-12-01T10:00:03Z"_s;
    const QString now = u"now"_s;
    QTest::newRow("an edit stored by Forward") << QStringList{u"F"_s, u"set Text1=Правка"_s, u"F"_s}
                                               << QStringList{u"u1"_s, u"u2"_s, u"u3"_s} << QStringList{r1, now, r3};
    QTest::newRow("Back and Forward without an edit")
        << QStringList{u"F"_s, u"F"_s, u"B"_s, u"B"_s} << QStringList{u"u1"_s, u"u2"_s, u"u3"_s}
        << QStringList{r1, {}, r3};
    QTest::newRow("sort") << QStringList{u"sortD"_s} << QStringList{u"u3"_s, u"u2"_s, u"u1"_s}
                          << QStringList{r3, {}, r1};
    QTest::newRow("insert above") << QStringList{u"above"_s} << QStringList{u"new"_s, u"u1"_s, u"u2"_s, u"u3"_s}
                                  << QStringList{now, r1, {}, r3};
    QTest::newRow("insert below") << QStringList{u"below"_s} << QStringList{u"u1"_s, u"new"_s, u"u2"_s, u"u3"_s}
                                  << QStringList{r1, now, {}, r3};
    QTest::newRow("delete another") << QStringList{u"F"_s, u"delete"_s} << QStringList{u"u1"_s, u"u3"_s}
                                    << QStringList{r1, r3};
    QTest::newRow("a deletion taken back") << QStringList{u"F"_s, u"delete"_s, u"undo"_s}
                                           << QStringList{u"u1"_s, u"u2"_s, u"u3"_s} << QStringList{r1, {}, r3};
    QTest::newRow("a new entry typed") << QStringList{u"F"_s, u"F"_s, u"F"_s, u"set Text1=Гусев"_s, u"F"_s}
                                       << QStringList{u"u1"_s, u"u2"_s, u"u3"_s, u"new"_s}
                                       << QStringList{r1, {}, r3, now};
    // Given a new UID for one this book holds, a merged entry keeps the time its values last changed.
    QTest::newRow("a merge keeps its book's identities, not one of this book's")
        << QStringList{u"merge"_s} << QStringList{u"u1"_s, u"u2"_s, u"u3"_s, u"g"_s, u"new"_s}
        << QStringList{r1, {}, r3, u"2026-11-01T08:00:00Z"_s, u"2026-11-01T08:00:00Z"_s};
    QTest::newRow("a merge of a book without identities")
        << QStringList{u"merge bare"_s} << QStringList{u"u1"_s, u"u2"_s, u"u3"_s, u"new"_s, u"new"_s}
        << QStringList{r1, {}, r3, {}, {}};
    QTest::newRow("an import: the card's UID, a new one, the book's entry unchanged")
        << QStringList{u"import"_s} << QStringList{u"u1"_s, u"u2"_s, u"u3"_s, u"card-1"_s, u"new"_s}
        << QStringList{r1, {}, r3, u"2026-10-01T07:00:00Z"_s, now};
}

void TestOperations::identitiesThroughTheWindow()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, uids);
    QFETCH(QStringList, revised);

    const QDateTime now = QDateTime::fromString(u"2027-01-02T09:30:00.400Z"_s, Qt::ISODate);
    const auto writeBook = [](const QString& path, const QByteArray& bytes, const QList<EntryIdentity>& identities) {
        writeFile(path, bytes);
        RecordTable t;
        ReadDatabaseFile(path, t);
        for (int i = 1; i <= t.RecordCount; ++i)
            t[i].Identity = identities[i - 1];
        IdentityFile::Write(t, IdentityFile::PathBeside(path));
    };
    const auto at = [](const QString& time) { return QDateTime::fromString(time, Qt::ISODate); };
    ProgramFixture fx;
    fx.clock.moment = now;
    writeBook(fx.path(u"datebase/База.Datebase"), bookOf({u"Аров"_s, u"Боров"_s, u"Ветров"_s}),
              {{u"u1"_s, at(u"2026-12-01T10:00:01Z"_s)}, {u"u2"_s, {}}, {u"u3"_s, at(u"2026-12-01T10:00:03Z"_s)}});
    writeBook(fx.path(u"другая.Datebase"), bookOf({u"Гусев"_s, u"Дронов"_s}),
              {{u"g"_s, at(u"2026-11-01T08:00:00Z"_s)}, {u"u2"_s, at(u"2026-11-01T08:00:00Z"_s)}});
    fx.write(u"третья.Datebase", bookOf({u"Гусев"_s, u"Дронов"_s}));
    fx.write(u"контакты.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Гусев;;;;\r\nUID:card-1\r\nREV:20261001T070000Z\r\n"
                              "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nN:Дронов;;;;\r\nEND:VCARD\r\n"
                              "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Аров;Имя1;;;\r\nUID:u9\r\nADR:;;Адрес1;;;;\r\n"
                              "TEL:10\r\nEND:VCARD\r\n");
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    for (const QString& step : std::as_const(steps)) {
        if (step == u"undo") {
            form.action(u"Вернутьудалённое"_s)->trigger();
        } else if (step.startsWith(u"merge")) {
            fx.prompts.nextFileNames << fx.path(step == u"merge" ? u"другая.Datebase" : u"третья.Datebase");
            form.chooseMergeFile();
            form.mergeChosenFile();
        } else if (step == u"import") {
            fx.prompts.nextFileNames << fx.path(u"контакты.vcf");
            form.action(u"Импортконтактов"_s)->trigger();
        } else {
            runStep(form, step);
        }
    }
    QVERIFY(!fx.program().errorWindow());

    const RecordTable& table = form.table();
    QCOMPARE(table.RecordCount, uids.size());
    QSet<QString> seen;
    for (int i = 1; i <= table.RecordCount; ++i) {
        const EntryIdentity& identity = table[i].Identity;
        if (uids[i - 1] == u"new")
            QVERIFY2(identity.uid.startsWith(u"urn:uuid:"_s) && identity.uid.size() == 45, qPrintable(identity.uid));
        else
            QCOMPARE(identity.uid, uids[i - 1]);
        QVERIFY(!seen.contains(identity.uid));
        seen.insert(identity.uid);
        const QString expected = revised[i - 1] == u"now" ? u"2027-01-02T09:30:00Z"_s : revised[i - 1];
        QCOMPARE(identity.revised.toString(Qt::ISODate), expected);
    }

    // The exit saves them all, and the next start reads every one back.
    form.action(u"Выход"_s)->trigger();
    RecordTable restarted;
    DatabaseFile(fx.path(u"datebase/База.Datebase")).Load(restarted);
    QCOMPARE(restarted.RecordCount, table.RecordCount);
    for (int i = 1; i <= table.RecordCount; ++i)
        QCOMPARE(restarted[i].Identity, table[i].Identity);
}

// Supplies main() with a widget application, which the form needs; the moc include below belongs
// to the Q_OBJECT class above.
QTEST_MAIN(TestOperations)
#include "tst_operations.moc"
