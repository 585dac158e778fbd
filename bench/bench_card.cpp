// Opening the client card over a full book: F4 in the shown main window until the card has been
// painted for the first time, offscreen. The main window is made once; each iteration closes the card.

#include "bench_book.h"
#include "support/fakes.h"

#include "main_window/main_window.h"
#include "program/program.h"
#include "windows/client_card.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <benchmark/benchmark.h>

namespace {

void BM_ClientCardOpen(benchmark::State& state)
{
    const BenchProgramFolder folder;
    FakeSeams fakes;
    Program program(folder.path(), fakes.seams());
    program.start();
    MainWindow& main = program.mainWindow();
    QCoreApplication::processEvents();
    // A record from the middle of the book, with its personal data.
    main.SelectListLine(500);
    main.showPickedLine();
    if (!fakes.prompts.messages.isEmpty() || main.table().CurrentIndex != 501) {
        state.SkipWithError("the book did not load");
        return;
    }

    int forcedPaints = 0;
    for (auto _ : state) {
        main.controls().showCardAction->trigger();
        ClientCard* card = program.existing<ClientCard>();
        PaintWatch watch(card->controls().cardEdit->viewport());
        QElapsedTimer waited;
        waited.start();
        while (!watch.painted && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!watch.painted) {
            benchmark::DoNotOptimize(card->grab());
            ++forcedPaints;
        }

        state.PauseTiming();
        card->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["forced_paints"] = forcedPaints;
}

} // namespace

BENCHMARK(BM_ClientCardOpen)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
