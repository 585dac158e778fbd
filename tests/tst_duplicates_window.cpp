// The window "Повторы" over the main window, driven by the keyboard: what it shows of a group, a value
// marked and the group merged in the main window's book, the merge taken back, a group declined and
// kept beside the book, and the import's summary that offers the window.

#include "main_window/main_window.h"
#include "support/main_window_view.h"
#include "support/program_fixture.h"
#include "windows/duplicates_window.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Ivanov twice (his name in one field the second time, his number written otherwise) and two others.
const QList<FixtureRecord> kBook = {
    {u"Иванов"_s, u"Иван"_s, u"ул. Тверская, 1"_s, u"+7 916 123-45-67"_s, u"Эл. почта: ivanov@example.ru"_s},
    {u"Петрова"_s, u"Мария"_s, u"nothing"_s, u"8 903 5551234"_s, u"nothing"_s},
    {u"Иванов Иван"_s, u"nothing"_s, u"Москва, ул. Тверская, д. 1"_s, u"8 916 1234567"_s, u"Звонить вечером"_s},
    {u"Сидоров"_s, u"Пётр"_s, u"nothing"_s, u"22-33-44"_s, u"nothing"_s},
};

DuplicatesWindow* openOn(ProgramFixture& fx, const QList<FixtureRecord>& book)
{
    fx.write(u"datebase/База.Datebase", databaseBytes(book));
    fx.program().start();
    fx.mainWindow().action(u"Найтиповторы"_s)->trigger();
    return fx.program().existing<DuplicatesWindow>();
}

QStringList linesOf(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// The table as text: the header row, then each row's header and cells, a checked cell marked "[x]".
QStringList tableOf(const QTableWidget* table)
{
    QStringList rows;
    QStringList header;
    for (int c = 0; c < table->columnCount(); ++c)
        header << table->horizontalHeaderItem(c)->text();
    rows << header.join(u" | "_s);
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells{table->verticalHeaderItem(r)->text()};
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            const bool checkable = item->flags().testFlag(Qt::ItemIsUserCheckable);
            cells << (checkable && item->checkState() == Qt::Checked ? u"[x] "_s : QString()) + item->text();
        }
        rows << cells.join(u" | "_s);
    }
    return rows;
}

void press(QWidget* widget, Qt::Key key)
{
    QTest::keyClick(widget, key);
}

} // namespace

class TestDuplicatesWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOverTheMainWindowWithTheFirstGroup();
    void keyboardMarksAValueAndMerges();
    void mergeIsTakenBackWhole();
    void declinedGroupIsKeptBesideTheBook();
    void noGroupsToShow();
    void importOffersTheWindow_data();
    void importOffersTheWindow();
};

void TestDuplicatesWindow::opensOverTheMainWindowWithTheFirstGroup()
{
    ProgramFixture fx;
    DuplicatesWindow* form = openOn(fx, kBook);
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), u"Повторы"_s);
    QVERIFY(!fx.mainWindow().isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(QApplication::focusWidget(), form->controls().groupList);
    QCOMPARE(linesOf(form->controls().groupList), QStringList{u"Иванов  +7 916 123-45-67 — 2 записи"_s});
    QCOMPARE(tableOf(form->controls().entryTable),
             (QStringList{
                 u"Запись № 1 | Запись № 3 | После объединения"_s,
                 u"Фамилия — разные | [x] Иванов | Иванов Иван | Иванов"_s,
                 u"Имя | [x] Иван |  | Иван"_s,
                 u"Адрес — разные | ул. Тверская, 1 | [x] Москва, ул. Тверская, д. 1 | Москва, ул. Тверская, д. 1"_s,
                 u"Телефон | [x] +7 916 123-45-67 | 8 916 1234567 | +7 916 123-45-67"_s,
                 u"Личные данные | Эл. почта: ivanov@example.ru | Звонить вечером | "
                 u"Адрес: ул. Тверская, 1\nЭл. почта: ivanov@example.ru\nЗвонить вечером"_s,
             }));
    QVERIFY(form->controls().mergeButton->isEnabled());
    QVERIFY(form->controls().declineButton->isEnabled());
}

// Tab into the table, down to the address, Space on the first entry's, Tab to "Объединить", Enter.
void TestDuplicatesWindow::keyboardMarksAValueAndMerges()
{
    ProgramFixture fx;
    fx.clock.moment = QDateTime(QDate(2027, 1, 2), QTime(12, 30, 15), Qt::UTC);
    DuplicatesWindow* form = openOn(fx, kBook);
    QVERIFY(QTest::qWaitForWindowActive(form));
    const QString uid = fx.mainWindow().table()[1].Identity.uid;
    press(form->controls().groupList, Qt::Key_Tab);
    QTableWidget* table = form->controls().entryTable;
    QCOMPARE(QApplication::focusWidget(), table);
    press(table, Qt::Key_Down);
    press(table, Qt::Key_Down);
    press(table, Qt::Key_Space);
    QCOMPARE(tableOf(table)[3],
             u"Адрес — разные | [x] ул. Тверская, 1 | Москва, ул. Тверская, д. 1 | ул. Тверская, 1"_s);
    // Enter on a value marks it as Space does; the mark cannot be taken off the only one marked.
    press(table, Qt::Key_Right);
    press(table, Qt::Key_Up);
    press(table, Qt::Key_Return);
    QCOMPARE(tableOf(table)[2], u"Имя | Иван | [x]  | "_s);
    press(table, Qt::Key_Space);
    QCOMPARE(tableOf(table)[2], u"Имя | Иван | [x]  | "_s);
    press(table, Qt::Key_Left);
    press(table, Qt::Key_Space);
    QCOMPARE(tableOf(table)[2], u"Имя | [x] Иван |  | Иван"_s);

    press(table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->controls().mergeButton);
    press(form->controls().mergeButton, Qt::Key_Return);

    const MainWindow& main = fx.mainWindow();
    QCOMPARE(main.table().RecordCount, 3);
    QCOMPARE(listLines(main),
             (QStringList{u"Иванов  +7 916 123-45-67"_s, u"Петрова  8 903 5551234"_s, u"Сидоров  22-33-44"_s}));
    QCOMPARE(shownFields(main), (QStringList{u"Иванов"_s, u"Иван"_s, u"ул. Тверская, 1"_s, u"+7 916 123-45-67"_s,
                                             u"Адрес: Москва, ул. Тверская, д. 1\nЭл. почта: ivanov@example.ru\n"
                                             u"Звонить вечером"_s}));
    QCOMPARE(main.table()[1].Identity.uid, uid);
    QCOMPARE(main.table()[1].Identity.revised, fx.clock.moment);
    QCOMPARE(linesOf(form->controls().groupList), QStringList{DuplicatesWindow::NoGroups()});
    QVERIFY(!form->controls().mergeButton->isEnabled());
    QCOMPARE(form->controls().entryTable->columnCount(), 0);

    press(form->controls().groupList, Qt::Key_Escape);
    QVERIFY(!fx.program().existing<DuplicatesWindow>());
    QVERIFY(fx.mainWindow().isEnabled());
    // The book reaches the disk on exit, as every change does: here it is not saved yet.
    QCOMPARE(fx.read(u"datebase/База.Datebase"), databaseBytes(kBook));
}

void TestDuplicatesWindow::mergeIsTakenBackWhole()
{
    ProgramFixture fx;
    DuplicatesWindow* form = openOn(fx, kBook);
    const QList<Record> before = recordsOf(fx.mainWindow().table());
    const QStringList lines = listLines(fx.mainWindow());
    form->controls().mergeButton->click();
    QCOMPARE(fx.mainWindow().table().RecordCount, 3);
    form->close();
    fx.trigger(u"Вернутьудалённое");
    const QList<Record> after = recordsOf(fx.mainWindow().table());
    QCOMPARE(after, before);
    for (qsizetype i = 0; i < before.size(); ++i)
        QCOMPARE(after[i].Identity, before[i].Identity);
    QCOMPARE(listLines(fx.mainWindow()), lines);
    QCOMPARE(fx.mainWindow().table()[5], Record{});
}

void TestDuplicatesWindow::declinedGroupIsKeptBesideTheBook()
{
    ProgramFixture fx;
    DuplicatesWindow* form = openOn(fx, kBook);
    const RecordTable& book = fx.mainWindow().table();
    const QByteArray declined = (book[1].Identity.uid + u'\t' + book[3].Identity.uid + u'\n').toUtf8();
    form->controls().declineButton->setFocus();
    press(form->controls().declineButton, Qt::Key_Space);
    QCOMPARE(fx.read(u"datebase/База.notdup"), declined);
    QCOMPARE(linesOf(form->controls().groupList), QStringList{DuplicatesWindow::NoGroups()});
    QCOMPARE(book.RecordCount, 4);

    form->close();
    fx.mainWindow().action(u"Найтиповторы"_s)->trigger();
    form = fx.program().existing<DuplicatesWindow>();
    QCOMPARE(linesOf(form->controls().groupList), QStringList{DuplicatesWindow::NoGroups()});
    QVERIFY(!form->controls().declineButton->isEnabled());
    QCOMPARE(fx.read(u"datebase/База.notdup"), declined);
}

void TestDuplicatesWindow::noGroupsToShow()
{
    ProgramFixture fx;
    DuplicatesWindow* form = openOn(fx, {kBook[1], kBook[3]});
    QCOMPARE(linesOf(form->controls().groupList), QStringList{DuplicatesWindow::NoGroups()});
    QVERIFY(!form->controls().groupList->item(0)->flags().testFlag(Qt::ItemIsEnabled));
    QVERIFY(!form->controls().mergeButton->isEnabled());
    QVERIFY(!form->controls().declineButton->isEnabled());
    form->controls().mergeButton->click();
    QCOMPARE(fx.mainWindow().table().RecordCount, 2);
    QCOMPARE(fx.read(u"datebase/База.notdup"), QByteArray("<missing>"));
}

void TestDuplicatesWindow::importOffersTheWindow_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Да opens it") << QMessageBox::Yes;
    QTest::newRow("Нет leaves it") << QMessageBox::No;
}

void TestDuplicatesWindow::importOffersTheWindow()
{
    QFETCH(QMessageBox::StandardButton, answer);
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", databaseBytes({kBook[0], kBook[1]}));
    fx.write(u"телефон.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Иванов;Иван;;;\r\nTEL:8 916 1234567\r\nEND:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Орлов;Олег;;;\r\nEND:VCARD\r\n");
    fx.program().start();
    fx.prompts.nextFileNames << fx.path(u"телефон.vcf");
    fx.prompts.nextButtons << answer;
    fx.mainWindow().controls().importContactsAction->trigger();
    QCOMPARE(fx.prompts.messages.size(), 1);
    QCOMPARE(fx.prompts.messages[0].text,
             u"Из файла «телефон.vcf» добавлено: 2 записи, уже были в книге: 0 записей, изменено для кодировки "
             u"книги: 0 записей, похожи на записи книги: 1 запись. Открыть «Повторы», чтобы объединить их?"_s);
    QCOMPARE(fx.prompts.messages[0].icon, QMessageBox::Question);
    QCOMPARE(fx.mainWindow().table().RecordCount, 4);
    DuplicatesWindow* form = fx.program().existing<DuplicatesWindow>();
    QCOMPARE(form != nullptr, answer == QMessageBox::Yes);
    if (form)
        QCOMPARE(linesOf(form->controls().groupList), QStringList{u"Иванов  +7 916 123-45-67 — 2 записи"_s});
}

QTEST_MAIN(TestDuplicatesWindow)
#include "tst_duplicates_window.moc"
