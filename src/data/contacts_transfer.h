#pragma once

// Import of vCard and CSV files into the book and export of the book into them. Export then import
// into an empty book gives the same database file, byte for byte.

#include "data/contact.h"
#include "data/record_table.h"
#include "data/vcard_writer.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

enum class ContactsFormat { VCard, Csv };

// The largest file an import reads, in MiB: a phone's export with photos runs to tens of MB, a book of
// 1000 entries to a few. A larger one is refused before a byte of it is read.
inline constexpr int ContactsFileLimitMiB = 128;
inline constexpr qint64 ContactsFileLimit = qint64{ContactsFileLimitMiB} * 1024 * 1024;
// The largest book an import may leave, as the bytes of its database file: the same limit, so that the
// book stays a file the import itself would read and every start reads it in a moment.
inline constexpr int BookFileLimitMiB = ContactsFileLimitMiB;
inline constexpr qint64 BookFileLimit = qint64{BookFileLimitMiB} * 1024 * 1024;

// The format a file name's extension names: .vcf and .vcard, .csv (any case); none for others.
std::optional<ContactsFormat> ContactsFormatOf(const QString& fileName);

// The entries of a file as the book would hold them. The book's rules on characters applied: what
// Windows-1251 has no letter for is "?", and in personal data the four characters the database
// escapes with (` ~ ^ &) become what it reads them as (CR, LF, blank, comma). Nothing is cut.
struct ContactEntries {
    QList<Record> records;
    // Per record: whether those rules changed one of its values.
    QList<bool> changed;
    // Per record: whether a value was the database's empty marker ("nothing"), which the book stores,
    // and so holds, as empty.
    QList<bool> emptied;
    // Per record: what its entry held that the book has no place for.
    QList<DroppedSet> dropped;
    // The line (counted from 1) where a file that cannot be read stops making sense; 0 otherwise.
    int unreadableLine = 0;
    // A table whose header names no column the reader knows (unreadableLine is the header's line).
    bool noKnownColumn = false;
};
// The bytes are let go once parsed: handed over (moved), they are not held beside the entries.
ContactEntries ReadContacts(QByteArray bytes, ContactsFormat format);

struct ImportSummary {
    enum class Outcome {
        Imported,
        Unreadable,     // nothing added; see line
        NoKnownColumn,  // nothing added: no header of the table at line names a column the import knows
        TooManyRecords, // nothing added: the book would pass RecordTable::Capacity
        TooLarge        // nothing added: the book's database file would pass BookFileLimit
    };
    Outcome outcome = Outcome::Imported;
    // Entries in the file.
    int found = 0;
    int added = 0;
    // Not added: equal in all five values to a record the book held before the import.
    int alreadyThere = 0;
    // Of the added, those whose values the book's rules changed.
    int changed = 0;
    // Of the added, those with a value that was the empty marker, stored as empty.
    int emptied = 0;
    // Of the added, those that lost something of each kind (indexed by Dropped).
    std::array<int, DroppedKinds> dropped{};
    int line = 0;
};

// The summary of a file ReadContacts could not read (unreadableLine > 0), as AppendContacts gives it.
ImportSummary UnreadSummary(const ContactEntries& entries);

// Appends the entries behind the last record, except those equal to one the book held before, both as
// the book holds them after a save and a load: without blanks at the ends of the four single-line
// values, "nothing" empty (entries repeated in the file are all added). Adds none when the book would
// pass 1000 records or its database file BookFileLimit bytes. RecordCount grows; CurrentIndex and
// ShowingLastRecord are the caller's, as after the merge. An added entry keeps its card's UID unless
// the book holds it already (then, or without one, it gets a new one), and its REV, else now; an entry
// found in the book is not added and the book's entry keeps its identity.
ImportSummary AppendContacts(RecordTable& book, const ContactEntries& entries,
                             const QDateTime& now = QDateTime::currentDateTimeUtc());

// ReadContacts, then AppendContacts; a file that cannot be read changes nothing.
ImportSummary ImportContacts(QByteArray bytes, ContactsFormat format, RecordTable& book,
                             const QDateTime& now = QDateTime::currentDateTimeUtc());

// Records 1..RecordCount in the format; version only for vCard, whose cards take exportTime as the REV
// of an entry whose last change is unknown.
QByteArray ExportBook(const RecordTable& book, ContactsFormat format, VCardVersion version = VCardVersion::V3,
                      const QDateTime& exportTime = QDateTime::currentDateTimeUtc());
