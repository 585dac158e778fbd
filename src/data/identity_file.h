#pragma once

// The identity file beside a book's database file: "База.uid" beside "База.Datebase", UTF-8, one line
// per entry in book order: the UID, a TAB, the time of the last stored change (ISO 8601 UTC, empty when
// unknown), a TAB and the fingerprint of the five values as the database file holds them, then, for an
// organisation's entry, a TAB and "org". Only this
// program writes it, with the book; the database file's bytes do not change for it.
//
// A book changed by another program (an older version, a text editor, a merge into it from elsewhere)
// keeps what can be known: at a load an entry takes the identity of the line in its own place when
// their fingerprints match, else that of the first line not taken with its fingerprint (the entries
// moved); the rest get new UIDs and an unknown time. A missing or damaged file only means new UIDs.

#include "data/record_table.h"

#include <QByteArray>
#include <QString>

namespace IdentityFile {

// The identity file of the database file at databasePath: the same name with the suffix "uid".
QString PathBeside(const QString& databasePath);

// 16 hexadecimal digits of the SHA-1 of the five values as a load of the database file reads them
// back (an empty value and the empty marker alike, a blank around a single-line value dropped), so
// that what the save fingerprints is what the next load finds.
QByteArray Fingerprint(const Record& record);

// The file's text for records 1..RecordCount.
QByteArray Bytes(const RecordTable& table);

// Gives records 1..RecordCount the identities the file's text holds for them, as above; a UID that
// two lines hold goes to the first entry only. Whatever the bytes are, nothing is thrown.
void Apply(RecordTable& table, const QByteArray& bytes);
// The same for the file at path; a file that is missing or cannot be read holds nothing.
void Apply(RecordTable& table, const QString& path);

// Writes Bytes(table) at path, as the program writes its own files (atomically, 0600).
void Write(const RecordTable& table, const QString& path);

} // namespace IdentityFile
