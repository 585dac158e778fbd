// One check of a typed password against the protected form as it is written.

#include "data/password_hash.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void BM_PasswordCheck(benchmark::State& state)
{
    const QString stored = ProtectPassword(u"Мой пароль"_s);
    bool matched = false;
    for (auto _ : state) {
        matched = PasswordMatches(u"Мой пароль"_s, stored);
        benchmark::DoNotOptimize(matched);
    }
    if (!matched || ParseProtectedPassword(stored).Rounds != PasswordHash::kWriteRounds)
        state.SkipWithError("the check did not hash at the written round count");
}

} // namespace

BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
