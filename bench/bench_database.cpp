// Reading and writing the database file of a full book.

#include "bench_book.h"

#include "data/database_file.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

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
