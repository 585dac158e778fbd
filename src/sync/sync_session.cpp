#include "sync/sync_session.h"

#include "data/contacts_texts.h"
#include "data/identity_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SyncSession)
};

// A card the server changes again between each listing and our write of it is given up after this
// many listings, so that a server (or another client) that changes it all the time cannot keep the
// run going for ever. What was done is saved; the next run begins from there.
constexpr int kListings = 5;

bool stopped(const std::atomic_bool* stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

QString CardsCount(int n)
{
    return Texts::tr("%n карточка", nullptr, n);
}

} // namespace

SyncSummary Synchronise(CardDavClient& client, const QUrl& addressBook, SyncBook& book, const QDateTime& now,
                        const std::atomic_bool* stop)
{
    SyncSummary summary;
    for (int listing = 0;; ++listing) {
        if (listing == kListings)
            throw CardDavError(Texts::tr("Карточки на сервере %1 меняются снова и снова, пока их записывают; сделанное "
                                         "сохранено, повторите синхронизацию позже")
                                   .arg(addressBook.host()));
        if (stopped(stop)) {
            summary.stopped = true;
            return summary;
        }
        const SyncState state = book.state(addressBook);
        QHash<QString, QByteArray> known;
        known.reserve(state.entries.size());
        for (const SyncedEntry& e : state.entries)
            known.insert(e.href, e.etag);
        const CollectionChanges changes = client.changes(addressBook, state.syncToken, known);

        const SyncPlan plan = PlanSync(book.entries(), state, changes, now);
        if (plan.tooManyEntries) {
            summary.tooManyEntries = true;
            return summary;
        }
        summary.received += int(plan.additions.size() + plan.replacements.size());
        summary.removedHere += int(plan.removals.size());
        summary.conflicts += int(plan.conflicts.size());
        summary.unreadable = plan.unreadable;
        // A book that takes nothing is not written: a listing that brought only the server's new token
        // (our own writes of the last run) or ETags is the state's alone.
        const bool bookChanges = !plan.additions.isEmpty() || !plan.replacements.isEmpty() || !plan.removals.isEmpty();
        if (bookChanges)
            book.apply(plan);
        else if (plan.state != state)
            book.saveState(plan.state);
        // The book takes its additions in behind its last entry, in the plan's order.
        if (!plan.additions.isEmpty()) {
            const RecordTable after = book.entries();
            summary.likelySame += Duplicates::AddedLikelySame(after, after.RecordCount - int(plan.additions.size()) + 1,
                                                              book.declinedGroups());
        }

        // The writes; their results are saved together, also when one of them fails.
        SyncState written = plan.state;
        bool listAgain = false;
        const auto save = [&] {
            if (written != plan.state)
                book.saveState(written);
        };
        try {
            for (const SyncPlan::Upload& upload : plan.uploads) {
                if (stopped(stop))
                    break;
                // A new card goes with If-None-Match: *, which the client sends for a card without an
                // address: never over a card that another client (or a run of ours never saved) put there.
                const QString href = upload.ifMatch.isEmpty() ? QString() : upload.href;
                if (RecordUpload(written, upload, client.put(addressBook, href, upload.card, upload.ifMatch))) {
                    listAgain = true;
                } else {
                    ++summary.sent;
                    // A card made after the token's time need not be named by a listing from it when it
                    // is deleted (RFC 6578 3.5.2; Xandikos does not): the next listing is a complete one.
                    if (href.isEmpty())
                        written.syncToken.clear();
                }
            }
            for (const SyncPlan::Deletion& deletion : plan.deletions) {
                if (stopped(stop))
                    break;
                if (RecordDeletion(written, deletion, client.remove(addressBook, deletion.href, deletion.ifMatch)))
                    listAgain = true;
                else
                    ++summary.removedThere;
            }
        } catch (...) {
            save();
            throw;
        }
        save();
        if (stopped(stop)) {
            summary.stopped = true;
            return summary;
        }
        if (!listAgain)
            return summary;
    }
}

QString SyncSummaryText(const SyncSummary& summary)
{
    if (summary.tooManyEntries)
        return Texts::tr("ничего не получено и не отправлено: с карточками сервера в книге стало бы больше %1")
            .arg(RecordsCount(RecordTable::Capacity));
    QString text =
        Texts::tr("получено: %1, отправлено: %2, удалено в книге: %3, удалено на сервере: %4, конфликтов: %5")
            .arg(RecordsCount(summary.received), CardsCount(summary.sent), RecordsCount(summary.removedHere),
                 CardsCount(summary.removedThere), QString::number(summary.conflicts));
    text += Duplicates::AddedLikelySameText(summary.likelySame);
    if (!summary.unreadable.isEmpty())
        text += Texts::tr(", не читаются и пропущены: %1 (%2)")
                    .arg(CardsCount(int(summary.unreadable.size())), summary.unreadable.join(u", "_s));
    if (summary.stopped)
        text += Texts::tr("; остановлено до конца, остальное будет сделано в следующий раз");
    return text;
}

FileSyncBook::FileSyncBook(const QString& databasePath)
    : database_(databasePath)
    , statePath_(SyncStateFile::PathBeside(databasePath))
{
    database_.Load(table_);
    // A book never saved by this version, or changed by another program, has identities that live
    // only in this table until they are written.
    QFile identities(IdentityFile::PathBeside(databasePath));
    identitiesStored_ = identities.open(QIODevice::ReadOnly) && identities.readAll() == IdentityFile::Bytes(table_);
}

SyncState FileSyncBook::state(const QUrl& addressBook)
{
    return SyncStateFile::Read(statePath_, addressBook);
}

void FileSyncBook::apply(const SyncPlan& plan)
{
    RecordTable changed = table_;
    ApplyToBook(plan, changed);
    database_.Save(changed, SaveStyle::Marked);
    table_ = changed;
    identitiesStored_ = true;
    SyncStateFile::Write(plan.state, statePath_);
}

QList<Duplicates::DeclinedGroup> FileSyncBook::declinedGroups()
{
    return DeclinedGroupsFile::Read(DeclinedGroupsFile::PathBeside(database_.path()));
}

void FileSyncBook::saveState(const SyncState& state)
{
    // The state names the entries by their UIDs: they are on disk first, or the next load would give
    // the entries others and take the server's cards for entries deleted here. The book's file itself
    // is not written for it.
    if (!identitiesStored_) {
        IdentityFile::Write(table_, IdentityFile::PathBeside(database_.path()));
        identitiesStored_ = true;
    }
    SyncStateFile::Write(state, statePath_);
}
