#pragma once

// Who an entry is, apart from what it holds: a UID that stays for the life of the entry (through edits,
// sorts, inserts, deletes of others, undo, saves and restarts), the time its values last changed, and
// whether it stands for an organisation.
// Other programs and servers know the entry by the UID; the book's database file does not hold it: the
// identity file beside it does (identity_file.h).

#include <QDateTime>
#include <QSet>
#include <QString>

struct EntryIdentity {
    // "urn:uuid:…" for an entry made here; an imported card's own UID as the card had it.
    QString uid;
    // When the entry's values were last stored; invalid when unknown (a book written by another program).
    QDateTime revised;
    // The entry is an organisation's: its surname is the name of a card that named no person (vCard 4.0's
    // KIND:org), which the export writes back as the organisation it was.
    bool organisation = false;

    bool operator==(const EntryIdentity&) const = default;
};

// A new random UID in the urn:uuid: form.
QString NewEntryUid();

// A moment as the identity file and a card's REV hold it: UTC, whole seconds. Invalid stays invalid.
QDateTime RevisionTime(const QDateTime& moment);

// The longest UID an entry keeps: other programs' run to a few dozen characters, and a card's value
// of kilobytes is no identifier (1000 of them would make the identity file too large to read).
inline constexpr qsizetype MaxUidLength = 1024;

// Whether uid can be kept as an entry's UID: not empty, at most MaxUidLength characters, and no
// control character, which would split the identity file's line.
bool IsKeepableUid(const QString& uid);

// Two entries of a book never share a UID: identity keeps its UID unless it is not keepable or taken
// holds it already, and then gets a new one (its revised stays). The UID it ends with joins taken.
void KeepUidUnique(EntryIdentity& identity, QSet<QString>& taken);
