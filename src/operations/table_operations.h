#pragma once

// The record operations' work on the table alone: sort by first letter, insert a placeholder, remove
// records, find, append another table. Each leaves RecordCount and CurrentIndex as its command
// describes; bringing the main window in line is the caller's job (operations/form1_operations.cpp).

#include "data/record_table.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>

namespace TableOps {

inline constexpr int kLetterGroups = 33;

// The group of a surname's first character, 0 (А) to 32 (Я) in the program's order, where Ь, Ы, Ъ
// stand in that order and Ё, Й have groups of their own; -1 for any other character.
int LetterGroupOf(QChar first);

struct LetterGroups {
    std::array<QList<Record>, kLetterGroups> groups;
    // Records whose surname begins with no letter of the table, in table order.
    QList<Record> others;
};

enum class SortOrder { Ascending, Descending };

LetterGroups FillLetterGroups(const RecordTable& table);

// Rebuilds the table from slot 1: the groups in the given order, each keeping its own order, then
// the records of no group. RecordCount and CurrentIndex stay; freed slots are not touched.
void RebuildFromGroups(RecordTable& table, const LetterGroups& groups, SortOrder order);

// The placeholder record an insertion makes: a new entry, with a new UID, made at `made`.
Record Placeholder(const QDateTime& made);

// False, changing nothing, when the table is full. Above: at the cursor, the cursor stays on it (an
// empty table gets the placeholder as record 1). Below: behind the cursor, the cursor moves onto it.
bool InsertAbove(RecordTable& table, const QDateTime& made);
bool InsertBelow(RecordTable& table, const QDateTime& made);

// The last record goes; the cursor moves onto the new last record (0 when the table is empty).
void RemoveLast(RecordTable& table);
// The cursor's record goes and the records behind it move up; the cursor goes back one, or stays on
// record 1.
void RemoveAndCloseGap(RecordTable& table);
void RemoveAll(RecordTable& table);

// The lowest record with a field that equals text exactly, 0 when there is none.
int FindFirst(const RecordTable& table, const QString& text);

// Appends records 1..from.RecordCount of `from`, each with its identity, except that one whose UID the
// table holds already (or that has none) gets a new UID. The caller makes sure they fit.
void Append(RecordTable& table, const RecordTable& from);

} // namespace TableOps
