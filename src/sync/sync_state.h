#pragma once

// What the book knows of its address book on a server since the last synchronisation: the file
// "База.sync" beside "База.Datebase", JSON, written atomically and private (0600) like the book's
// other files. Only this program writes it, after the book itself. A missing or damaged file, or one
// for another address book, means "never synchronised": the next synchronisation compares the book
// with every card of the server by UID, which adds nothing twice.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>

struct SyncedEntry {
    // The card's address on the server and the ETag of its version last seen; an empty ETag when the
    // server did not say after our write (the next listing tells).
    QString href;
    QByteArray etag;
    // IdentityFile::Fingerprint of the entry's five values as last synchronised: another one now means
    // the entry was changed in the book since.
    QByteArray fingerprint;
    // The server's card as last seen (or as last sent), which a change made here is patched onto.
    QByteArray card;

    bool operator==(const SyncedEntry&) const = default;
};

struct SyncState {
    QUrl addressBook;
    // The token of the last listing (RFC 6578); empty for none.
    QByteArray syncToken;
    // By the entry's UID.
    QHash<QString, SyncedEntry> entries;

    bool operator==(const SyncState&) const = default;
};

namespace SyncStateFile {

// The state file of the database file at databasePath: the same name with the suffix "sync".
QString PathBeside(const QString& databasePath);

QByteArray Bytes(const SyncState& state);
// The state the bytes hold; an empty one for anything Bytes did not write.
SyncState Parse(const QByteArray& bytes);

// The state of the file at path for the address book at addressBook: that of a book never synchronised
// with it when the file is missing, cannot be read, is damaged or belongs to another address book.
// Never throws.
SyncState Read(const QString& path, const QUrl& addressBook);
// Writes Bytes(state) at path as the program writes its own files (atomically, 0600). Throws the
// program's error of the failed write.
void Write(const SyncState& state, const QString& path);

} // namespace SyncStateFile
