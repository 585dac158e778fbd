// The help window opened over the shown main window until its text has been painted, offscreen:
// BM_HelpFirstOpening once per run, as a user first opens it, with the faces and the text's layout
// still to be made (run the benchmark binary several times for its spread); BM_HelpOpening again and
// again. Aim: 8 ms to the first paint, like the other windows.

#include "bench_book.h"
#include "support/fakes.h"

#include "errors/window_number.h"
#include "program/program.h"
#include "windows/help_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

using namespace Qt::StringLiterals;

namespace {

void openHelp(benchmark::State& state)
{
    const BenchProgramFolder folder;
    FakeSeams fakes;
    Program program(folder.path(), fakes.seams());
    program.start();
    QAction& openHelpCommand = *program.windowByNumber(int(WindowNumber::Main))->findChild<QAction*>(u"Справка"_s);
    // A moment after the start, as a user opens it: the faces made in the idle time after the first
    // frame, one a turn of the event loop, are made by then.
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    int forcedPaints = 0;
    for (auto _ : state) {
        openHelpCommand.trigger();
        HelpWindow* help = program.existing<HelpWindow>();
        PaintWatch watch(help->controls().helpTextEdit->viewport());
        QElapsedTimer waited;
        waited.start();
        while (!watch.painted && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!watch.painted) {
            benchmark::DoNotOptimize(help->grab());
            ++forcedPaints;
        }

        state.PauseTiming();
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["forced_paints"] = forcedPaints;
    if (!fakes.prompts.messages.isEmpty())
        state.SkipWithError("the help window showed a message");
}

void BM_HelpFirstOpening(benchmark::State& state)
{
    openHelp(state);
}

void BM_HelpOpening(benchmark::State& state)
{
    openHelp(state);
}

} // namespace

BENCHMARK(BM_HelpFirstOpening)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HelpOpening)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
