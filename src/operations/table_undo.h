#pragma once

// Taking back the last change of the table that can be taken back (a deletion, a merge, an import):
// the table as it stood just before the change is kept whole, and restoring it puts every record
// back in its slot and the cursor where it was. The records share their text with the table, so a
// snapshot of a full book costs a few pointers a record, not a second copy of its text.

#include "data/record_table.h"

#include <QList>

namespace TableOps {

struct TableSnapshot {
    QList<Record> records; // slots 1..RecordCount
    int CurrentIndex = 0;
    bool ShowingLastRecord = false;
};

TableSnapshot TakeSnapshot(const RecordTable& table);

// The table becomes what the snapshot holds; the slots past its records are emptied, as every
// operation leaves them.
void RestoreSnapshot(RecordTable& table, const TableSnapshot& snapshot);

} // namespace TableOps
