#pragma once

// Who an entry is, apart from what it holds: a UID that stays for the life of the entry (through edits,
// sorts, inserts, deletes of others, undo, saves and restarts) and the time its values last changed.
// Other programs and servers know the entry by the UID; the book's database file does not hold it.

#include <QDateTime>
#include <QString>

struct EntryIdentity {
    // "urn:uuid:…" for an entry made here; an imported card's own UID as the card had it.
    QString uid;
    // When the entry's values were last stored; invalid when unknown (a book written by another program).
    QDateTime revised;

    bool operator==(const EntryIdentity&) const = default;
};

// A new random UID in the urn:uuid: form.
QString NewEntryUid();
