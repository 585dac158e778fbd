// Reading and writing the database file of a full book.

#include "bench_book.h"

#include "data/daily_copies.h"
#include "data/database_file.h"
#include "data/identity_file.h"

#include <QDir>

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

void BM_LoadDatabase(benchmark::State& state)
{
    const BenchProgramFolder folder;
    DatabaseFile file(folder.databasePath());
    auto table = std::make_unique<RecordTable>();
    for (auto _ : state) {
        file.Load(*table);
        benchmark::DoNotOptimize(table->RecordCount);
    }
    const auto book = MakeFullBook();
    if (table->RecordCount != RecordTable::Capacity ||
        (*table)[RecordTable::Capacity] != (*book)[RecordTable::Capacity])
        state.SkipWithError("the book read back is not the book written");
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(folder.databasePath()).size());
}

void BM_SaveDatabase(benchmark::State& state)
{
    const auto style = static_cast<SaveStyle>(state.range(0));
    const BenchProgramFolder folder;
    const auto book = MakeFullBook();
    DatabaseFile file(folder.databasePath());
    for (auto _ : state)
        file.Save(*book, style);
    state.SetLabel(style == SaveStyle::Marked ? "marked" : "plain");
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(folder.databasePath()).size());
}

// Plain saves of a full book that changes every time: /0 all on one day, whose copy is there already;
// /1 each on a day of its own, so each first keeps the file on disk as that day's copy (and, past
// 14 days, removes the oldest one). Aim: the difference under 10 ms.
void BM_FirstSaveOfADay(benchmark::State& state)
{
    const bool newDay = state.range(0) != 0;
    const BenchProgramFolder folder;
    const auto book = MakeFullBook();
    auto changed = MakeFullBook();
    (*changed)[500].Surname = u"Изменённая"_s;
    QDate day(2026, 1, 1);
    DatabaseFile file(folder.databasePath(), [&day] { return day; });
    file.Save(*book, SaveStyle::Plain); // the day's copy, for /0
    bool odd = false;
    for (auto _ : state) {
        if (newDay)
            day = day.addDays(1);
        odd = !odd;
        file.Save(odd ? *changed : *book, SaveStyle::Plain);
    }
    const QDir archive(QFileInfo(folder.databasePath()).dir().filePath(DailyCopies::Folder.toString()));
    const qsizetype copies = archive.entryList({u"*.Datebase"_s}, QDir::Files).size();
    if (copies != (newDay ? std::min<qint64>(state.iterations() + 1, DailyCopies::KeptDays) : 1))
        state.SkipWithError("not one copy a day");
    state.SetLabel(newDay ? "a new day each save" : "one day");
}

// The bytes of the file alone, without the disk.
void BM_DatabaseBytes(benchmark::State& state)
{
    const auto style = static_cast<SaveStyle>(state.range(0));
    const auto book = MakeFullBook();
    for (auto _ : state)
        benchmark::DoNotOptimize(DatabaseBytes(*book, style));
    state.SetLabel(style == SaveStyle::Marked ? "marked" : "plain");
}

// What the identities add to a save and a load of a full book: the identity file's text, and matching
// it back to the entries (/0 in place, /1 every entry moved one slot down by an entry in front).
void BM_IdentityFile(benchmark::State& state)
{
    const bool moved = state.range(0) != 0;
    const auto book = MakeFullBook();
    for (int i = 1; i <= book->RecordCount; ++i)
        (*book)[i].Identity = {NewEntryUid(), {}};
    const QByteArray bytes = IdentityFile::Bytes(*book);
    auto loaded = std::make_unique<RecordTable>(*book);
    if (moved) {
        for (int i = loaded->RecordCount; i > 1; --i)
            (*loaded)[i] = (*loaded)[i - 1];
        (*loaded)[1] = Record{u"Новая"_s, {}, {}, {}, {}};
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(IdentityFile::Bytes(*book));
        IdentityFile::Apply(*loaded, bytes);
    }
    if ((*loaded)[RecordTable::Capacity].Identity.uid != (*book)[RecordTable::Capacity - (moved ? 1 : 0)].Identity.uid)
        state.SkipWithError("an entry lost its identity");
    state.SetLabel(moved ? "every entry moved" : "in place");
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

} // namespace

BENCHMARK(BM_IdentityFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveDatabase)
    ->Arg(static_cast<int>(SaveStyle::Marked))
    ->Arg(static_cast<int>(SaveStyle::Plain))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DatabaseBytes)
    ->Arg(static_cast<int>(SaveStyle::Marked))
    ->Arg(static_cast<int>(SaveStyle::Plain))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstSaveOfADay)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
