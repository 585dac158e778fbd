#include "sync/sync_plan.h"

#include "data/identity_file.h"
#include "data/vcard_writer.h"
#include "sync/card_patch.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The address of a new card: its UID where it makes a plain file name (the part after "urn:uuid:"),
// else a digest of it, so that a write repeated after an interrupted run lands on the same card.
QString newHref(const QUrl& addressBook, const QString& uid)
{
    static const QRegularExpression plain(u"^[A-Za-z0-9][A-Za-z0-9._-]{0,99}$"_s);
    QString name = uid.startsWith(u"urn:uuid:"_s) ? uid.sliced(9) : uid;
    if (!plain.match(name).hasMatch())
        name = QString::fromLatin1(QCryptographicHash::hash(uid.toUtf8(), QCryptographicHash::Sha1).toHex());
    QString folder = addressBook.path(QUrl::FullyEncoded);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + name + u".vcf"_s;
}

QByteArray exported(const Record& r, const QDateTime& now)
{
    QByteArray card;
    AppendVCard(card, r, VCardVersion::V3, now);
    return card;
}

class Planner {
public:
    Planner(const RecordTable& book, const SyncState& state, const QDateTime& now)
        : book_(book)
        , state_(state)
        , now_(now)
    {
        plan_.state = state;
        for (int i = 1; i <= book.RecordCount; ++i)
            slotOf_.insert(book[i].Identity.uid, i);
        for (auto it = state.entries.begin(); it != state.entries.end(); ++it)
            uidAt_.insert(it->href, it.key());
        taken_ = UidsOf(book);
    }

    void serverCard(const RemoteCard& card)
    {
        const std::optional<Record> read = CardRecord(card.bytes);
        QString uid = uidAt_.value(card.href);
        if (!read) {
            plan_.unreadable << card.href;
            // Its entry stays as it is until the card can be read.
            if (!uid.isEmpty())
                handled_.insert(uid);
            return;
        }
        const auto known = state_.entries.constFind(uid);
        if (known != state_.entries.cend() && !card.etag.isEmpty() && known->etag == card.etag)
            return; // the version last seen
        if (uid.isEmpty()) {
            uid = read->Identity.uid;
            // A UID known at another address, or none: another card, a new entry.
            if (!IsKeepableUid(uid) || state_.entries.contains(uid) || handled_.contains(uid))
                uid.clear();
        }
        Record theirs = *read;
        if (!theirs.Identity.revised.isValid())
            theirs.Identity.revised = RevisionTime(now_);
        if (uid.isEmpty()) {
            theirs.Identity.uid.clear();
            KeepUidUnique(theirs.Identity, taken_);
            uid = theirs.Identity.uid;
        }
        theirs.Identity.uid = uid;
        handled_.insert(uid);
        taken_.insert(uid);
        const QByteArray theirPrint = IdentityFile::Fingerprint(theirs);
        const SyncedEntry seen{card.href, card.etag, theirPrint, card.bytes};
        const int slot = slotOf_.value(uid);

        if (known == state_.entries.cend()) {
            plan_.state.entries.insert(uid, seen);
            if (slot == 0)
                plan_.additions << theirs;
            else if (IdentityFile::Fingerprint(book_[slot]) != theirPrint)
                bothChanged(slot, std::nullopt, theirs, card);
            return;
        }
        if (slot == 0) {
            // Deleted here: unless the server changed what the book held, it goes there too.
            if (theirPrint == known->fingerprint) {
                plan_.state.entries.insert(uid, SyncedEntry{card.href, card.etag, known->fingerprint, card.bytes});
                plan_.deletions << SyncPlan::Deletion{uid, card.href, card.etag};
            } else {
                plan_.state.entries.insert(uid, seen);
                plan_.additions << theirs;
                plan_.conflicts << SyncPlan::Conflict{uid, SyncPlan::ConflictKind::DeletedHereChangedThere};
            }
            return;
        }
        plan_.state.entries.insert(uid, seen);
        const QByteArray mine = IdentityFile::Fingerprint(book_[slot]);
        if (mine == theirPrint)
            return;
        if (mine == known->fingerprint) {
            Record replacement = theirs;
            plan_.replacements << replacement;
            return;
        }
        bothChanged(slot, CardRecord(known->card), theirs, card);
    }

    // The server's card is gone: from a complete listing that does not name it, or named as removed.
    void serverDeleted(const QString& href)
    {
        const QString uid = uidAt_.value(href);
        if (uid.isEmpty() || handled_.contains(uid))
            return;
        handled_.insert(uid);
        const SyncedEntry& known = state_.entries[uid];
        plan_.state.entries.remove(uid);
        const int slot = slotOf_.value(uid);
        if (slot == 0)
            return;
        const Record& mine = book_[slot];
        const QByteArray print = IdentityFile::Fingerprint(mine);
        if (print == known.fingerprint) {
            plan_.removals << uid;
            return;
        }
        const std::optional<Record> synced = CardRecord(known.card);
        plan_.uploads << SyncPlan::Upload{uid,
                                          newHref(state_.addressBook, uid),
                                          {},
                                          synced ? PatchedCard(known.card, *synced, mine, now_) : exported(mine, now_),
                                          print};
        plan_.conflicts << SyncPlan::Conflict{uid, SyncPlan::ConflictKind::ChangedHereDeletedThere};
    }

    // The book's entries the server said nothing of, and the state's entries the book no longer holds.
    void bookEntries()
    {
        for (int i = 1; i <= book_.RecordCount; ++i) {
            const Record& mine = book_[i];
            const QString& uid = mine.Identity.uid;
            if (handled_.contains(uid))
                continue;
            handled_.insert(uid);
            const QByteArray print = IdentityFile::Fingerprint(mine);
            const auto known = state_.entries.constFind(uid);
            if (known == state_.entries.cend()) {
                plan_.uploads << SyncPlan::Upload{
                    uid, newHref(state_.addressBook, uid), {}, exported(mine, now_), print};
            } else if (known->fingerprint != print) {
                const std::optional<Record> synced = CardRecord(known->card);
                plan_.uploads << SyncPlan::Upload{
                    uid, known->href, known->etag,
                    synced ? PatchedCard(known->card, *synced, mine, now_) : exported(mine, now_), print};
            }
        }
        for (auto it = state_.entries.cbegin(); it != state_.entries.cend(); ++it)
            if (!handled_.contains(it.key()) && !slotOf_.contains(it.key()))
                plan_.deletions << SyncPlan::Deletion{it.key(), it->href, it->etag};
    }

    SyncPlan take() { return std::move(plan_); }

private:
    // Both sides changed the entry at slot since synced (none when nothing is known to be common).
    void bothChanged(int slot, const std::optional<Record>& synced, const Record& theirs, const RemoteCard& card)
    {
        const Record& mine = book_[slot];
        const Record base = synced ? *synced : theirs;
        const QByteArray patched = PatchedCard(card.bytes, base, mine, now_);
        Record merged = CardRecord(patched).value_or(mine);
        merged.Identity = mine.Identity;
        merged.Identity.revised = RevisionTime(now_);
        const QByteArray print = IdentityFile::Fingerprint(merged);
        if (print != IdentityFile::Fingerprint(mine))
            plan_.replacements << merged;
        plan_.uploads << SyncPlan::Upload{mine.Identity.uid, card.href, card.etag, patched, print};
        if (synced && !ChangedProperties(base, mine).intersects(ChangedProperties(base, theirs)))
            return;
        // The server's values that the book's replaced stay in an entry of their own.
        Record copy = theirs;
        copy.PersonalData =
            copy.PersonalData.isEmpty() ? ConflictMarker(now_) : ConflictMarker(now_) + u"\r\n"_s + copy.PersonalData;
        copy.Identity = EntryIdentity{NewEntryUid(), RevisionTime(now_), theirs.Identity.organisation};
        KeepUidUnique(copy.Identity, taken_);
        plan_.additions << copy;
        plan_.uploads << SyncPlan::Upload{copy.Identity.uid,
                                          newHref(state_.addressBook, copy.Identity.uid),
                                          {},
                                          exported(copy, now_),
                                          IdentityFile::Fingerprint(copy)};
        plan_.conflicts << SyncPlan::Conflict{mine.Identity.uid, SyncPlan::ConflictKind::BothChanged};
    }

    const RecordTable& book_;
    const SyncState& state_;
    const QDateTime now_;
    SyncPlan plan_;
    QHash<QString, int> slotOf_;
    QHash<QString, QString> uidAt_;
    QSet<QString> handled_;
    QSet<QString> taken_;
};

} // namespace

QString ConflictMarker(const QDateTime& now)
{
    return u"Конфликт синхронизации %1: версия с сервера"_s.arg(now.toLocalTime().toString(u"dd.MM.yyyy"_s));
}

SyncPlan PlanSync(const RecordTable& book, const SyncState& state, const CollectionChanges& changes,
                  const QDateTime& now)
{
    Planner planner(book, state, now);
    QSet<QString> listed;
    for (const RemoteCard& card : changes.changed) {
        planner.serverCard(card);
        listed.insert(card.href);
    }
    if (changes.complete) {
        for (const QString& href : changes.unchanged)
            listed.insert(href);
        for (const SyncedEntry& e : state.entries)
            if (!listed.contains(e.href))
                planner.serverDeleted(e.href);
    } else {
        for (const QString& href : changes.removed)
            planner.serverDeleted(href);
    }
    planner.bookEntries();
    SyncPlan plan = planner.take();
    plan.state.addressBook = state.addressBook;
    plan.state.syncToken = plan.unreadable.isEmpty() ? changes.syncToken : state.syncToken;
    if (book.RecordCount - plan.removals.size() + plan.additions.size() > RecordTable::Capacity) {
        SyncPlan nothing;
        nothing.tooManyEntries = true;
        nothing.state = state;
        return nothing;
    }
    return plan;
}

void ApplyToBook(const SyncPlan& plan, RecordTable& book)
{
    QHash<QString, int> slotOf;
    for (int i = 1; i <= book.RecordCount; ++i)
        slotOf.insert(book[i].Identity.uid, i);
    for (const Record& r : plan.replacements)
        if (const int slot = slotOf.value(r.Identity.uid))
            book[slot] = r;
    const QSet<QString> leaving(plan.removals.cbegin(), plan.removals.cend());
    const int cursor = book.CurrentIndex;
    int kept = 0;
    int cursorNow = 0;
    for (int i = 1; i <= book.RecordCount; ++i) {
        if (leaving.contains(book[i].Identity.uid))
            continue;
        ++kept;
        if (i >= cursor && cursorNow == 0)
            cursorNow = kept;
        if (kept != i)
            book[kept] = book[i];
    }
    for (int i = kept + 1; i <= book.RecordCount; ++i)
        book[i] = Record{};
    book.RecordCount = kept;
    QSet<QString> taken = UidsOf(book);
    for (const Record& r : plan.additions) {
        Record& added = book[++book.RecordCount];
        added = r;
        KeepUidUnique(added.Identity, taken);
    }
    if (cursorNow == 0)
        cursorNow = kept;
    book.CurrentIndex = book.RecordCount == 0 ? 0 : std::max(1, cursor == 0 ? 0 : cursorNow);
}

bool RecordUpload(SyncState& state, const SyncPlan::Upload& upload, const WriteResult& result)
{
    if (result.outcome != WriteResult::Outcome::Done)
        return true;
    state.entries.insert(upload.uid, SyncedEntry{result.href.isEmpty() ? upload.href : result.href, result.etag,
                                                 upload.fingerprint, upload.card});
    return false;
}

bool RecordDeletion(SyncState& state, const SyncPlan::Deletion& deletion, const WriteResult& result)
{
    if (result.outcome == WriteResult::Outcome::PreconditionFailed)
        return true;
    state.entries.remove(deletion.uid);
    return false;
}
