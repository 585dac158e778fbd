// Reading and writing the database file of a full book.

#include "bench_book.h"

#include "data/daily_copies.h"
#include "data/database_file.h"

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
    const qsizetype copies = archive.entryList(QDir::Files).size();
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

} // namespace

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
