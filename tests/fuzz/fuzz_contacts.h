#pragma once

// What the contact harnesses share: a book exported in a format and imported into an empty book gives
// the same database file, in both save styles.

#include "data/contacts_transfer.h"
#include "data/database_file.h"
#include "fuzz_support.h"

namespace Fuzz {

inline void requireExportImportIdentity(const RecordTable& book, ContactsFormat format,
                                        VCardVersion version = VCardVersion::V3)
{
    static RecordTable imported;
    imported.clear();
    const ImportSummary s = ImportContacts(ExportBook(book, format, version), format, imported);
    require(s.outcome == ImportSummary::Outcome::Imported && s.added == book.RecordCount,
            "the exported book does not import whole");
    for (const SaveStyle style : {SaveStyle::Marked, SaveStyle::Plain})
        require(DatabaseBytes(imported, style) == DatabaseBytes(book, style),
                "export then import changes the database file");
}

// The input as a file of the format: imported into an empty book without a crash, and that book
// exported and imported again keeps its database file; the input as a database file: the book loaded
// from it does too.
inline int fuzzContactsReader(const uint8_t* data, size_t size, ContactsFormat format)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static RecordTable book;
    book.clear();
    const ImportSummary s = ImportContacts(input, format, book);
    require(s.outcome != ImportSummary::Outcome::Imported || s.added + s.alreadyThere == s.found,
            "an entry is neither added nor already there");
    if (s.outcome == ImportSummary::Outcome::Imported) {
        requireExportImportIdentity(book, format, VCardVersion::V3);
        if (format == ContactsFormat::VCard)
            requireExportImportIdentity(book, format, VCardVersion::V4);
    }
    try {
        ReadDatabaseFile(inputFile(data, size), book);
    } catch (const AppError&) {
        return 0;
    }
    requireExportImportIdentity(book, format, VCardVersion::V3);
    if (format == ContactsFormat::VCard)
        requireExportImportIdentity(book, format, VCardVersion::V4);
    return 0;
}

} // namespace Fuzz
