#pragma once

// One synchronisation of the book with an address book on a server, without the network: from the
// book's entries, the state of the last synchronisation and the server's changes since, what comes
// down into the book, what goes up and what is deleted where. An entry changed here is one whose
// fingerprint differs from the state's; a card the server sends that the book holds as it is, is no
// change.
//
// The rules, so that nothing is lost:
// - Changed here only: the server's card as last seen, patched with the change (card_patch.h), goes
//   up with If-Match. New here: the export's card of the entry (3.0) goes up with If-None-Match: *.
// - Changed there only: the entry takes the card's values. New there: a new entry. Deleted there and
//   unchanged here: the entry leaves the book (the window offers it back as any deletion).
// - Deleted here: the card is deleted with If-Match, unless it changed there: then it comes back.
// - Changed here and deleted there: the book's version goes up again as a new card, patched onto the
//   card last seen, so that what the book never held stays too.
// - Changed on both sides: the book's changes are patched onto the server's new card, so changes of
//   different properties (a phone here, an e-mail there) both stay and the entry takes the merged
//   values. Where both changed the same property, the book's value wins on the server and in the
//   entry, and the server's version stays as a second entry whose personal data starts with
//   "Конфликт синхронизации <date>: версия с сервера", which goes up as well. A card with the UID of
//   an entry the state does not know (a write of ours whose state was never saved, or a book never
//   synchronised) is the same entry: equal values need nothing, other ones are changes on both sides
//   with nothing known to have been in common.
// - A card the reader refuses is skipped and named; its entry stays as it is, and the token stays
//   the old one, so that the next listing brings the card again.
// - A plan that would take the book past RecordTable::Capacity entries brings nothing and sends
//   nothing.
//
// A run, so that one interrupted at any point converges the next time, with nothing doubled:
//   1. PlanSync, then ApplyToBook; save the book, then plan.state (the server's cards seen are the
//      new common ground, and a conflict's second entry is safe in the book before any write).
//   2. The writes, each result given to RecordUpload or RecordDeletion, then the state saved again.
//      A write whose result never came leaves the entry as changed here, and it goes again; a card
//      written whose ETag was not saved comes back in the next listing, equal to the entry, and is
//      matched to it by its address or UID.
//   3. A 412 or 404 (RecordUpload or RecordDeletion says so): list the changes again from the saved
//      token and plan again.

#include "data/record_table.h"
#include "sync/carddav_types.h"
#include "sync/sync_state.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct SyncPlan {
    // A card to PUT.
    struct Upload {
        QString uid;
        QString href;
        // The ETag for If-Match; empty for a new card, sent with If-None-Match: *.
        QByteArray ifMatch;
        QByteArray card;
        // The fingerprint of the entry as the card carries it.
        QByteArray fingerprint;
    };
    // A card to DELETE.
    struct Deletion {
        QString uid;
        QString href;
        QByteArray ifMatch;
    };
    enum class ConflictKind {
        BothChanged,             // the same property changed on both sides: a second entry holds the server's
        ChangedHereDeletedThere, // the book's version goes up again
        DeletedHereChangedThere, // the server's version comes back into the book
    };
    struct Conflict {
        QString uid;
        ConflictKind kind = ConflictKind::BothChanged;
    };

    // Entries the book takes in behind its own, with their identities.
    QList<Record> additions;
    // Entries (by their UID) whose values become these.
    QList<Record> replacements;
    // UIDs of entries that leave the book.
    QStringList removals;
    QList<Upload> uploads;
    QList<Deletion> deletions;
    QList<Conflict> conflicts;
    // Addresses of the cards the reader refused.
    QStringList unreadable;
    // Nothing is done: the book would pass RecordTable::Capacity entries.
    bool tooManyEntries = false;
    // The state to save with the book once the plan is applied to it, before any write.
    SyncState state;
};

// The marker line that starts the personal data of a conflict's second entry.
QString ConflictMarker(const QDateTime& now);

// state must be that of changes' address book (SyncStateFile::Read sees to it); now is the time of
// the run (the REV of what goes up, the date of a conflict's marker).
SyncPlan PlanSync(const RecordTable& book, const SyncState& state, const CollectionChanges& changes,
                  const QDateTime& now = QDateTime::currentDateTimeUtc());

// The plan's changes to the book: replacements in place, removals closing their gaps, additions behind
// the last entry. The cursor stays on its entry (on the next one when its own left).
void ApplyToBook(const SyncPlan& plan, RecordTable& book);

// What a write's result makes of the state. Returns true when the server's card changed or went
// meanwhile (412, 404 on a PUT): the changes are to be listed again and the entry planned again.
bool RecordUpload(SyncState& state, const SyncPlan::Upload& upload, const WriteResult& result);
bool RecordDeletion(SyncState& state, const SyncPlan::Deletion& deletion, const WriteResult& result);
