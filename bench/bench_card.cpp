// Opening the client card over a full book: F4 in the shown main window until the card has been
// painted for the first time, offscreen. The main window is made once; each iteration closes the card.

#include "bench_book.h"
#include "support/fakes.h"

#include "errors/window_number.h"
#include "program/program.h"
#include "windows/client_card.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void BM_ClientCardOpen(benchmark::State& state)
{
    const BenchProgramFolder folder;
    FakeSeams fakes;
    Program program(folder.path(), fakes.seams());
    program.start();
    MainWindowView& main = program.mainView();
    QCoreApplication::processEvents();
    // A record from the middle of the book, with its personal data, picked by a click on its line.
    main.pickListLine(501);
    if (!fakes.prompts.messages.isEmpty() || main.book().CurrentIndex != 501) {
        state.SkipWithError("the book did not load");
        return;
    }

    QAction& showCard = *program.windowByNumber(int(WindowNumber::Main))->findChild<QAction*>(u"Показатькарточку"_s);
    int forcedPaints = 0;
    for (auto _ : state) {
        showCard.trigger();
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
