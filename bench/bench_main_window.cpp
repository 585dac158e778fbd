// Start-up of the main window on a full book: a fresh run over a program folder each iteration,
// offscreen.

#include "bench_book.h"
#include "support/fakes.h"

#include "main_window/main_window.h"
#include "program/program.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

struct Run {
    FakeSeams fakes;
    std::optional<Program> program;

    explicit Run(const BenchProgramFolder& folder) { program.emplace(folder.path(), fakes.seams()); }
};

// False when the run reported an error: the benchmark is skipped then and must end without timing
// again.
[[nodiscard]] bool finish(benchmark::State& state, std::unique_ptr<Run>& run)
{
    state.PauseTiming();
    const bool failed = !run->fakes.prompts.messages.isEmpty() || run->fakes.process.ended > 0;
    run.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (failed) {
        state.SkipWithError("the main window reported an error while starting");
        return false;
    }
    state.ResumeTiming();
    return true;
}

// Creating the window and its Load: reading the book, filling the list, showing record 1.
void BM_MainWindowLoad(benchmark::State& state)
{
    const BenchProgramFolder folder;
    for (auto _ : state) {
        auto run = std::make_unique<Run>(folder);
        MainWindow& form = run->program->mainWindow();
        benchmark::DoNotOptimize(&form);
        if (!finish(state, run))
            break;
    }
}

// Runs the events until the list of the shown main window has been painted for the first time.
void waitForFirstPaint(MainWindow& form, const PaintWatch& watch, int& forcedPaints)
{
    QElapsedTimer waited;
    waited.start();
    while (!watch.painted && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!watch.painted) {
        // The platform never exposed the window: paint it into a picture instead.
        benchmark::DoNotOptimize(form.grab());
        ++forcedPaints;
    }
}

// The same, then showing the window until the list has been painted for the first time.
void BM_MainWindowLoadAndFirstDisplay(benchmark::State& state)
{
    const BenchProgramFolder folder;
    int forcedPaints = 0;
    for (auto _ : state) {
        auto run = std::make_unique<Run>(folder);
        MainWindow& form = run->program->mainWindow();
        PaintWatch watch(form.controls().recordList->viewport());
        form.show();
        waitForFirstPaint(form, watch, forcedPaints);
        if (!finish(state, run))
            break;
    }
    state.counters["forced_paints"] = forcedPaints;
}

// The run's own start with no password set: the prompt reads "code" and the owner's name, hands
// over at once, and the main window is shown until its list has been painted. Against
// BM_MainWindowLoadAndFirstDisplay it is what the prompt adds to the start.
void BM_StartWithoutPassword(benchmark::State& state)
{
    const BenchProgramFolder folder;
    int forcedPaints = 0;
    for (auto _ : state) {
        auto run = std::make_unique<Run>(folder);
        run->program->start();
        MainWindow& form = run->program->mainWindow();
        if (!form.isVisible()) {
            state.SkipWithError("the prompt did not hand over at once");
            break;
        }
        PaintWatch watch(form.controls().recordList->viewport());
        waitForFirstPaint(form, watch, forcedPaints);
        if (!finish(state, run))
            break;
    }
    state.counters["forced_paints"] = forcedPaints;
}

} // namespace

BENCHMARK(BM_MainWindowLoad)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_MainWindowLoadAndFirstDisplay)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartWithoutPassword)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
