// Opening the dialer over the main window on a full book, as a double-click in the list does: the
// window made, its Load, shown centred and painted once. Closing it is not timed. The budget is one
// frame, 16 ms.

#include "bench_book.h"
#include "support/fakes.h"

#include "main_window/main_window.h"
#include "program/program.h"
#include "windows/dialer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <benchmark/benchmark.h>

namespace {

// Notes the paints of any dialer window.
class DialerPaints final : public QObject {
public:
    DialerPaints() { qApp->installEventFilter(this); }
    ~DialerPaints() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto* w = qobject_cast<QWidget*>(watched); w && qobject_cast<Dialer*>(w->window()))
                ++paints;
        return false;
    }
};

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void BM_OpenDialer(benchmark::State& state)
{
    const BenchProgramFolder folder;
    FakeSeams fakes;
    Program program(folder.path(), fakes.seams());
    program.start();
    MainWindow& form = program.mainWindow();
    form.SelectListLine(499);
    form.showPickedLine();
    settle();

    DialerPaints watch;
    int forcedPaints = 0;
    for (auto _ : state) {
        const int before = watch.paints;
        form.dialFromList();
        Dialer* dialer = program.existing<Dialer>();
        if (!dialer) {
            state.SkipWithError("the dialer did not open");
            break;
        }
        QElapsedTimer waited;
        waited.start();
        while (watch.paints == before && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (watch.paints == before) {
            dialer->repaint();
            ++forcedPaints;
        }
        state.PauseTiming();
        if (dialer->controls().numberEdit->text() != form.controls().telephoneEdit->text()) {
            // A skipped benchmark must not time again.
            state.SkipWithError("the dialer does not show the record's number");
            break;
        }
        dialer->leave();
        settle();
        state.ResumeTiming();
    }
    state.counters["forced_paints"] = forcedPaints;
    if (!fakes.prompts.messages.isEmpty() || program.errorWindow() || !form.isEnabled())
        state.SkipWithError("opening the dialer showed a message or left the main window disabled");
}

} // namespace

BENCHMARK(BM_OpenDialer)->Unit(benchmark::kMillisecond);
