// Finding the groups of likely duplicates in a full book, as "Повторы" does at its opening and an
// import's summary after it (aim: well under a frame, 16 ms).
//
//   BM_FindDuplicates   /0 the full book as it is; /1 with every tenth entry another spelling of the
//                       entry before it (its name in one field, its number written otherwise)

#include "bench_book.h"

#include "operations/duplicates.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void BM_FindDuplicates(benchmark::State& state)
{
    const auto book = MakeFullBook();
    if (state.range(0) == 1)
        for (int slot = 10; slot <= book->RecordCount; slot += 10) {
            Record& r = (*book)[slot];
            const Record& before = (*book)[slot - 1];
            r.Surname = before.Surname + u' ' + before.FirstName;
            r.FirstName.clear();
            QString digits;
            for (const QChar c : before.Phone)
                if (c.isDigit())
                    digits += c;
            r.Phone = u"8 "_s + digits.right(10);
        }
    qsizetype groups = 0;
    for (auto _ : state) {
        groups = Duplicates::FindGroups(*book).size();
        benchmark::DoNotOptimize(groups);
    }
    state.counters["groups"] = static_cast<double>(groups);
}
BENCHMARK(BM_FindDuplicates)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace
