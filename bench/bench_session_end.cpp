// The end of the desktop session on a full book: from a real SIGTERM to this process until the run
// asks to end, the book and the view settings saved on the way; offscreen. Aim: under 50 ms.

#include "bench_book.h"
#include "support/fakes.h"

#include "main_window/form1.h"
#include "platform/session_end.h"
#include "program/program.h"

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <csignal>
#include <optional>

namespace {

void BM_SessionEndSave(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const BenchProgramFolder folder;
        FakeSeams fakes;
        std::optional<Program> program;
        program.emplace(folder.path(), fakes.seams());
        program->start();
        std::optional<SessionEnd> sessionEnd;
        sessionEnd.emplace([&] { program->endSession(); });
        state.ResumeTiming();

        std::raise(SIGTERM);
        while (fakes.process.ended == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

        state.PauseTiming();
        if (!fakes.prompts.messages.isEmpty() || !fakes.sound.played.isEmpty())
            state.SkipWithError("the session end reported an error or played the sound");
        sessionEnd.reset();
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_SessionEndSave)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
