/*
 * Copies the used slots, the cursor and the last-record flag out of a table and writes them back.
 */
#include "operations/table_undo.h"

namespace TableOps {

TableSnapshot TakeSnapshot(const RecordTable& table)
{
    TableSnapshot snapshot;
    snapshot.records.reserve(table.RecordCount);
    for (int i = 1; i <= table.RecordCount; ++i)
        snapshot.records << table[i];
    snapshot.CurrentIndex = table.CurrentIndex;
    snapshot.ShowingLastRecord = table.ShowingLastRecord;
    return snapshot;
}

void RestoreSnapshot(RecordTable& table, const TableSnapshot& snapshot)
{
    const int count = static_cast<int>(snapshot.records.size());
    // Runs while RecordCount is still the old one: going back from 5 records to 3 empties slots 4
    // and 5. When the table grows, nothing is emptied.
    for (int i = count + 1; i <= table.RecordCount; ++i)
        table[i] = Record{};
    for (int i = 1; i <= count; ++i)
        table[i] = snapshot.records[i - 1];
    table.RecordCount = count;
    table.CurrentIndex = snapshot.CurrentIndex;
    table.ShowingLastRecord = snapshot.ShowingLastRecord;
}

} // namespace TableOps
