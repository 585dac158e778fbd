#include "data/record_table.h"

#include "errors/app_error.h"

using namespace Qt::StringLiterals;

void RecordTable::checkSlot(int slot)
{
    if (slot < 1 || slot > Capacity)
        throw AppError(ErrorCode::SubscriptOutOfRange, u"record slot %1"_s.arg(slot));
}

Record& RecordTable::operator[](int slot)
{
    checkSlot(slot);
    // Slot 1 is element 0.
    return slots_[static_cast<std::size_t>(slot - 1)];
}

const Record& RecordTable::operator[](int slot) const
{
    checkSlot(slot);
    return slots_[static_cast<std::size_t>(slot - 1)];
}

QString RecordTable::ListLine(int slot) const
{
    const Record& r = (*this)[slot];
    return r.Surname + u"  "_s + r.Phone;
}

// Builds no string: surname of 6 and phone of 7 need a line of 15. The size test goes first, as
// the slices need that length.
bool RecordTable::IsListLine(int slot, QStringView line) const
{
    const Record& r = (*this)[slot];
    // Equality, not startsWith: it compares as memory, which for long values is several times faster.
    return line.size() == r.Surname.size() + 2 + r.Phone.size() && line.first(r.Surname.size()) == r.Surname &&
           line.sliced(r.Surname.size(), 2) == u"  " && line.last(r.Phone.size()) == r.Phone;
}

QSet<QString> UidsOf(const RecordTable& table)
{
    QSet<QString> uids;
    uids.reserve(table.RecordCount);
    for (int i = 1; i <= table.RecordCount; ++i)
        uids.insert(table[i].Identity.uid);
    return uids;
}

void RecordTable::clear()
{
    slots_.fill(Record{});
    RecordCount = 0;
    // 0 is no valid slot, so it selects no record.
    CurrentIndex = 0;
    ShowingLastRecord = false;
}
