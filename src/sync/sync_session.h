#pragma once

// One synchronisation run, from the first listing to the last write, in the order sync_plan.h gives
// so that a run broken off at any point converges the next time. The book's side is a seam: the
// command line reads and writes the files itself (FileSyncBook), the window hands each step to its
// own thread, where the book and its saves live. QtCore only: the client is the caller's.

#include "data/database_file.h"
#include "data/record_table.h"
#include "operations/duplicates.h"
#include "sync/carddav_client.h"
#include "sync/sync_plan.h"
#include "sync/sync_state.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>

// The book as a synchronisation sees it. Each call may throw the program's AppError of a failed save,
// which ends the run with the book and the state as consistent as the last completed call left them.
class SyncBook {
public:
    virtual ~SyncBook() = default;
    // The book's entries as they are now.
    virtual RecordTable entries() = 0;
    // The state of the last synchronisation with addressBook (SyncStateFile::Read).
    virtual SyncState state(const QUrl& addressBook) = 0;
    // ApplyToBook(plan) on the book, the book saved, then plan.state saved: in this order.
    virtual void apply(const SyncPlan& plan) = 0;
    // The groups the user declined as no duplicates (duplicates.h), left out of the summary's count of
    // added entries likely the same as the book's.
    virtual QList<Duplicates::DeclinedGroup> declinedGroups() = 0;
    // The state saved after writes, or after a listing that changes nothing in the book; the
    // entries' UIDs it names are stored with the book first (a book whose identities were made at its
    // load has them written), the book's own file is not written for it.
    virtual void saveState(const SyncState& state) = 0;
};

struct SyncSummary {
    // Entries the book took in or changed from the server's cards.
    int received = 0;
    // Cards written on the server.
    int sent = 0;
    // Entries that left the book because their cards were deleted on the server.
    int removedHere = 0;
    // Cards deleted on the server because their entries were deleted here.
    int removedThere = 0;
    // Conflicts resolved by the rules of sync_plan.h.
    int conflicts = 0;
    // Of the entries the book took in, those likely the same as one already there (a conflict's
    // second entry among them), for "Повторы" to fold back.
    int likelySame = 0;
    // Addresses of cards the reader refused (they stay on the server, their entries as they were).
    QStringList unreadable;
    // Nothing was done: the server's cards would take the book past RecordTable::Capacity entries.
    bool tooManyEntries = false;
    // The run was stopped between two requests (stop set); what was done is saved.
    bool stopped = false;
};

// Synchronises book with the address book at addressBook through client. now is the run's time
// (REV of what goes up, the date of a conflict's marker). stop, when given and set by another thread,
// ends the run after the request under way, with what was done saved. Throws CardDavError when a
// request fails (what was done before is saved first) and AppError when a save does.
SyncSummary Synchronise(CardDavClient& client, const QUrl& addressBook, SyncBook& book,
                        const QDateTime& now = QDateTime::currentDateTimeUtc(), const std::atomic_bool* stop = nullptr);

// The summary in one Russian line: "получено 2, отправлено 1, удалено в книге 0, удалено на сервере 0,
// конфликтов 0" and what else the user must know (unreadable cards, too many entries, stopped).
QString SyncSummaryText(const SyncSummary& summary);

// The book of a program folder's files, for a run without the window: the database file, its identity
// file and the state file beside it.
class FileSyncBook : public SyncBook {
public:
    // Loads the book; throws the AppError of a book that cannot be read whole.
    explicit FileSyncBook(const QString& databasePath);

    RecordTable entries() override { return table_; }
    SyncState state(const QUrl& addressBook) override;
    void apply(const SyncPlan& plan) override;
    QList<Duplicates::DeclinedGroup> declinedGroups() override;
    void saveState(const SyncState& state) override;

    const RecordTable& table() const { return table_; }

private:
    DatabaseFile database_;
    QString statePath_;
    RecordTable table_;
    // Whether the identity file holds the table's identities as they are.
    bool identitiesStored_ = false;
};
