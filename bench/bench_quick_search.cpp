// Find as you type over a full book: one keystroke's search, the index built once per opening.
//
//   BM_QuickSearchKeystroke   /0 a word of a surname, /1 digits of a telephone, /2 two words, one
//                             of them in personal data; each the whole query as typed so far
//   BM_QuickSearchIndex       folding the 1000 records, all in one go

#include "bench_book.h"

#include "operations/quick_search.h"

#include <benchmark/benchmark.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString kQueries[] = {u"ивано"_s, u"8 (912)"_s, u"пётр дача"_s};

void BM_QuickSearchKeystroke(benchmark::State& state)
{
    const auto book = MakeFullBook();
    QuickSearchIndex index(*book);
    index.FoldSome(std::numeric_limits<qsizetype>::max());
    const QString& query = kQueries[state.range(0)];
    qsizetype matched = 0;
    for (auto _ : state) {
        const QList<int> slots = index.Matches(query);
        matched = slots.size();
        benchmark::DoNotOptimize(matched);
    }
    state.counters["matched"] = static_cast<double>(matched);
}
BENCHMARK(BM_QuickSearchKeystroke)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_QuickSearchIndex(benchmark::State& state)
{
    const auto book = MakeFullBook();
    for (auto _ : state) {
        QuickSearchIndex index(*book);
        benchmark::DoNotOptimize(index.FoldSome(std::numeric_limits<qsizetype>::max()));
    }
}
BENCHMARK(BM_QuickSearchIndex)->Unit(benchmark::kMicrosecond);

} // namespace
