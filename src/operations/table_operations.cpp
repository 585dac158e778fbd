#include "operations/table_operations.h"

#include "errors/app_error.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TableOperations)
};

} // namespace

namespace TableOps {
namespace {

// Capital and small letter of each group, in group order.
constexpr std::array<std::pair<char16_t, char16_t>, kLetterGroups> kLetters{{
    {u'А', u'а'}, {u'Б', u'б'}, {u'В', u'в'}, {u'Г', u'г'}, {u'Д', u'д'}, {u'Е', u'е'}, {u'Ё', u'ё'},
    {u'Ж', u'ж'}, {u'З', u'з'}, {u'И', u'и'}, {u'Й', u'й'}, {u'К', u'к'}, {u'Л', u'л'}, {u'М', u'м'},
    {u'Н', u'н'}, {u'О', u'о'}, {u'П', u'п'}, {u'Р', u'р'}, {u'С', u'с'}, {u'Т', u'т'}, {u'У', u'у'},
    {u'Ф', u'ф'}, {u'Х', u'х'}, {u'Ц', u'ц'}, {u'Ч', u'ч'}, {u'Ш', u'ш'}, {u'Щ', u'щ'}, {u'Ь', u'ь'},
    {u'Ы', u'ы'}, {u'Ъ', u'ъ'}, {u'Э', u'э'}, {u'Ю', u'ю'}, {u'Я', u'я'},
}};

// The number in the error is the slot that was asked for, one past the last record.
void requireRoom(const RecordTable& table)
{
    if (table.RecordCount >= RecordTable::Capacity)
        throw AppError(ErrorCode::SubscriptOutOfRange, u"record slot %1"_s.arg(table.RecordCount + 1));
}

// Moves records from..RecordCount one slot down, the last one first, and counts the new record.
void openSlot(RecordTable& table, int from)
{
    // With 4 records and from = 2, slots 4, 3, 2 go to 5, 4, 3. Slot 2 still holds its old record,
    // which the caller overwrites. When from is RecordCount + 1 nothing moves.
    requireRoom(table);
    for (int k = table.RecordCount; k >= from; --k)
        table[k + 1] = table[k];
    ++table.RecordCount;
}

} // namespace

// The index in kLetters is the group: both 'Ё' and 'ё' give 6, a Latin letter gives -1.
int LetterGroupOf(QChar first)
{
    for (int g = 0; g < kLetterGroups; ++g)
        if (first == QChar(kLetters[g].first) || first == QChar(kLetters[g].second))
            return g;
    return -1;
}

LetterGroups FillLetterGroups(const RecordTable& table)
{
    LetterGroups out;
    for (int i = 1; i <= table.RecordCount; ++i) {
        const Record& r = table[i];
        // front() must not be called on an empty text, so a record without a surname goes to the
        // others first.
        const int group = r.Surname.isEmpty() ? -1 : LetterGroupOf(r.Surname.front());
        (group < 0 ? out.others : out.groups[static_cast<std::size_t>(group)]) << r;
    }
    return out;
}

// The groups must come from this same table: their records then fill exactly slots 1..RecordCount.
void RebuildFromGroups(RecordTable& table, const LetterGroups& groups, SortOrder order)
{
    int slot = 0;
    auto put = [&](const QList<Record>& records) {
        for (const Record& r : records)
            table[++slot] = r;
    };
    // Descending reads the groups from 32 (Я) down to 0 (А); the others come last in both orders.
    for (int g = 0; g < kLetterGroups; ++g)
        put(groups.groups[static_cast<std::size_t>(order == SortOrder::Ascending ? g : kLetterGroups - 1 - g)]);
    put(groups.others);
}

Record Placeholder(const QDateTime& made)
{
    return {Texts::tr("Новая строка"), {}, {}, {}, {}, {NewEntryUid(), RevisionTime(made)}};
}

bool InsertAbove(RecordTable& table, const QDateTime& made)
{
    if (table.RecordCount == RecordTable::Capacity)
        return false;
    if (table.CurrentIndex == 0) // empty table: the placeholder becomes record 1
        table.CurrentIndex = 1;
    openSlot(table, table.CurrentIndex);
    table[table.CurrentIndex] = Placeholder(made);
    return true;
}

bool InsertBelow(RecordTable& table, const QDateTime& made)
{
    if (table.RecordCount == RecordTable::Capacity)
        return false;
    openSlot(table, table.CurrentIndex + 1);
    ++table.CurrentIndex;
    table[table.CurrentIndex] = Placeholder(made);
    return true;
}

// Needs at least one record.
void RemoveLast(RecordTable& table)
{
    table[table.RecordCount] = Record{};
    --table.RecordCount;
    table.CurrentIndex = table.RecordCount;
}

void RemoveAndCloseGap(RecordTable& table)
{
    // With 5 records and the cursor on 3, records 4 and 5 move to 3 and 4, slot 5 is emptied and
    // the cursor goes to 2.
    for (int i = table.CurrentIndex; i < table.RecordCount; ++i)
        table[i] = table[i + 1];
    table[table.RecordCount] = Record{};
    --table.RecordCount;
    if (table.CurrentIndex > 1)
        --table.CurrentIndex;
}

void RemoveAll(RecordTable& table)
{
    // Emptied before RecordCount is reset, as it bounds the loop.
    for (int i = 1; i <= table.RecordCount; ++i)
        table[i] = Record{};
    table.RecordCount = 0;
    table.CurrentIndex = 0;
    table.ShowingLastRecord = false;
}

// The comparison respects case, and an empty text finds the first record with an empty field.
int FindFirst(const RecordTable& table, const QString& text)
{
    for (int i = 1; i <= table.RecordCount; ++i) {
        const Record& r = table[i];
        if (r.Surname == text || r.Phone == text || r.FirstName == text || r.Address == text || r.PersonalData == text)
            return i;
    }
    return 0;
}

void Append(RecordTable& table, const RecordTable& from)
{
    QSet<QString> uids = UidsOf(table);
    for (int i = 1; i <= from.RecordCount; ++i) {
        requireRoom(table);
        Record& added = table[++table.RecordCount];
        added = from[i];
        KeepUidUnique(added.Identity, uids);
    }
}

} // namespace TableOps
