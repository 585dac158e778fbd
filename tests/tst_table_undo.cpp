// The snapshot that takes back the last change of the table: every record back in its slot, the cursor
// where it was, and nothing of the change left in the slots past the book.

#include "operations/table_operations.h"
#include "operations/table_undo.h"
#include "support/file_bytes.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTableUndo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void snapshotPutsEverySlotBack();
};

// A merge's records leave no trace in the slots past the book, and the deleted records are back in
// their slots with the cursor.
void TestTableUndo::snapshotPutsEverySlotBack()
{
    RecordTable t = tableOf({{u"Аров"_s, u"Иван"_s, {}, u"1"_s, {}}, {u"Боров"_s, {}, u"ул. Садовая, 5"_s, {}, {}}});
    t.CurrentIndex = 2;
    t.ShowingLastRecord = true;
    const RecordTable before = t;
    const TableOps::TableSnapshot snapshot = TableOps::TakeSnapshot(t);

    TableOps::Append(t, tableOf({{u"Гусев"_s, {}, {}, {}, {}}, {u"Дронов"_s, {}, {}, {}, {}}}));
    t.CurrentIndex = 1;
    t.ShowingLastRecord = false;
    TableOps::RestoreSnapshot(t, snapshot);
    QCOMPARE(recordsOf(t), recordsOf(before));
    QCOMPARE(t.CurrentIndex, 2);
    QVERIFY(t.ShowingLastRecord);
    QCOMPARE(t[3], Record{});
    QCOMPARE(t[4], Record{});

    TableOps::RemoveAll(t);
    TableOps::RestoreSnapshot(t, snapshot);
    QCOMPARE(recordsOf(t), recordsOf(before));
    QCOMPARE(t.CurrentIndex, 2);
}

QTEST_MAIN(TestTableUndo)
#include "tst_table_undo.moc"
