#pragma once

// Entries of a book that are likely the same person, and folding such a group into one entry.
//
// Two entries are likely the same when they share one of these (each entry's own values only):
// - the name: the words of the surname and the first name together, with case, ё/е and the blanks
//   between them folded, in any order ("Иванов" + "Иван", "Иванов Иван" in the surname alone and
//   "ИВАН  ИВАНОВ" are one name);
// - a telephone number: its last 10 digits (all of them when it has fewer, but at least 7), in the
//   telephone field or in a labelled telephone line of the personal data ("Мобильный телефон: ..."),
//   so that "+7 (495) 123-45-67" and "8 495 1234567" are one number;
// - an e-mail address in a line "Эл. почта: ..." of the personal data, case folded.
// A group is every entry linked to another by such a value, and so on (A shares a telephone with B,
// B a name with C: all three).
//
// A merge keeps everything: one entry remains at the first one's place with the values picked per
// field; every other value that differs from what it keeps (another number, another address, another
// spelling of the name) becomes a labelled line of its personal data, the labels the import writes,
// in the order the export reads them back, and the personal data lines of all are joined without
// repeating a line. The entry keeps the first one's identity; the others leave the book, and so a
// synchronisation deletes their cards on the server as it does for any deleted entry.

#include "data/record_table.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace Duplicates {

// A group the user said is no duplicate: the UIDs of its entries.
using DeclinedGroup = QStringList;

// The groups of records 1..RecordCount, each the slots of its entries in ascending order, the groups
// in the order of their first slot. A group whose UIDs one declined group all holds is left out; one
// that a new entry has joined since is offered again.
QList<QList<int>> FindGroups(const RecordTable& book, const QList<DeclinedGroup>& declined = {});

// Of records firstAdded..RecordCount (those an import or a synchronisation has just added), how many
// are likely the same as one of the records before them. Declined groups are left out as above.
int AddedLikelySame(const RecordTable& book, int firstAdded, const QList<DeclinedGroup>& declined = {});

// What an import's or a synchronisation's summary adds for them: ", похожи на записи книги: 3 записи";
// nothing for none.
QString AddedLikelySameText(int records);

// The UIDs of a group's entries.
DeclinedGroup UidsOfGroup(const RecordTable& book, const QList<int>& group);

// The four single-line fields, in the order the main window shows them.
enum class Field { Surname, FirstName, Address, Phone };
inline constexpr int FieldCount = 4;
// Per field, the index in the group of the entry whose value the merged entry keeps.
using Picks = std::array<int, FieldCount>;

QString FieldValue(const Record& record, Field field);
// Per field the longest value of the group (the first of the longest on a tie), so none is empty
// that one of the entries has; the surname and the first name from one entry, the first of those
// whose two names together are longest, one that fills both fields before one that does not.
Picks DefaultPicks(const RecordTable& book, const QList<int>& group);
// Whether the group's entries hold more than one value of the field, folded as the rules fold it for
// the name, the telephone and the address, as the window marks it.
bool ValuesDiffer(const RecordTable& book, const QList<int>& group, Field field);

// The entry the group folds into, as described above; its identity is the first entry's, stored now.
Record MergedRecord(const RecordTable& book, const QList<int>& group, const Picks& picks, const QDateTime& now);

// The first entry of the group becomes merged and the others leave the book, the entries behind them
// moving up; the cursor is on the merged entry.
void ApplyMerge(RecordTable& book, const QList<int>& group, const Record& merged);

} // namespace Duplicates

// The groups the user declined, beside the book's database file: "База.notdup" beside
// "База.Datebase", UTF-8, one group a line, its UIDs separated by a TAB. Only this program writes it.
namespace DeclinedGroupsFile {

QString PathBeside(const QString& databasePath);

// The groups of the file's text; a line that holds fewer than two UIDs or a UID no entry could keep
// is left out, whatever the bytes are.
QList<Duplicates::DeclinedGroup> Parse(const QByteArray& bytes);
// The groups of the file at path: none when it is missing, cannot be read or is no such file.
QList<Duplicates::DeclinedGroup> Read(const QString& path);
QByteArray Bytes(const QList<Duplicates::DeclinedGroup>& groups);
// Writes the groups as the program writes its own files (atomically, 0600).
void Write(const QString& path, const QList<Duplicates::DeclinedGroup>& groups);

} // namespace DeclinedGroupsFile
