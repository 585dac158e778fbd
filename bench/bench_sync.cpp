// The synchronisation's plan over a full book, without the network: the first one into an empty
// address book, 1000 cards coming down into an empty book, one with nothing changed, and a card
// patched with one change.

#include "bench_book.h"

#include "data/identity_file.h"
#include "sync/card_patch.h"
#include "sync/sync_plan.h"

#include <benchmark/benchmark.h>

// The values checked after the loop are kept out of DoNotOptimize, whose "+m,r" constraint GCC can
// leave them undefined after.

namespace {

const QUrl kAddressBook(QStringLiteral("https://dav.example.org/ab/"));

std::unique_ptr<RecordTable> bookWithUids()
{
    auto book = MakeFullBook();
    for (int i = 1; i <= book->RecordCount; ++i)
        if ((*book)[i].Identity.uid.isEmpty())
            (*book)[i].Identity.uid = NewEntryUid();
    return book;
}

// The full book synchronised once: the state and the server's listing that says nothing changed.
struct Synchronised {
    SyncState state{kAddressBook, {}, {}};
    CollectionChanges unchanged;
};

Synchronised synchronised(const RecordTable& book)
{
    Synchronised s;
    const SyncPlan plan = PlanSync(book, s.state, {});
    s.state = plan.state;
    int version = 0;
    for (const SyncPlan::Upload& u : plan.uploads) {
        RecordUpload(s.state, u, WriteResult{WriteResult::Outcome::Done, u.href, QByteArray::number(++version)});
        s.unchanged.unchanged << u.href;
    }
    s.unchanged.complete = true;
    return s;
}

void BM_PlanFirstSynchronisation(benchmark::State& state)
{
    const auto book = bookWithUids();
    const SyncState empty{kAddressBook, {}, {}};
    qsizetype uploads = 0;
    for (auto _ : state) {
        const SyncPlan plan = PlanSync(*book, empty, {});
        uploads = plan.uploads.size();
        benchmark::DoNotOptimize(plan.uploads.constData());
    }
    if (uploads != RecordTable::Capacity)
        state.SkipWithError("not every entry goes up");
}

void BM_PlanCardsComingDown(benchmark::State& state)
{
    const auto book = bookWithUids();
    const Synchronised s = synchronised(*book);
    CollectionChanges changes;
    changes.complete = true;
    for (const SyncedEntry& e : s.state.entries)
        changes.changed << RemoteCard{e.href, e.etag, e.card};
    auto empty = std::make_unique<RecordTable>();
    const SyncState never{kAddressBook, {}, {}};
    qsizetype additions = 0;
    for (auto _ : state) {
        const SyncPlan plan = PlanSync(*empty, never, changes);
        additions = plan.additions.size();
        benchmark::DoNotOptimize(plan.additions.constData());
    }
    if (additions != RecordTable::Capacity)
        state.SkipWithError("not every card comes down");
}

void BM_PlanNothingChanged(benchmark::State& state)
{
    const auto book = bookWithUids();
    const Synchronised s = synchronised(*book);
    bool nothing = false;
    for (auto _ : state) {
        const SyncPlan plan = PlanSync(*book, s.state, s.unchanged);
        nothing = plan.uploads.isEmpty() && plan.additions.isEmpty() && plan.deletions.isEmpty();
        benchmark::DoNotOptimize(plan.state.entries.size());
    }
    if (!nothing)
        state.SkipWithError("a plan for an unchanged book does something");
}

void BM_PatchedCard(benchmark::State& state)
{
    const auto book = bookWithUids();
    const Synchronised s = synchronised(*book);
    const Record& synced = (*book)[500];
    Record now = synced;
    now.Phone = QStringLiteral("+7 912 555-99-99");
    const QByteArray card = s.state.entries[synced.Identity.uid].card;
    for (auto _ : state) {
        const QByteArray patched = PatchedCard(card, synced, now);
        benchmark::DoNotOptimize(patched.data());
    }
}

} // namespace

BENCHMARK(BM_PlanFirstSynchronisation)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlanCardsComingDown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlanNothingChanged)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PatchedCard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
