// Every menu command of the main window, as its menu item triggers it, on books of 100, 500, 999 and
// 1000 records (Forward and the inserts do their work on 999; a full book refuses them at once) with
// short values (the full book's) or 10,000-character values in every field: words of a few letters,
// one unbroken word (a pasted link, a key, a base64 line) or 25-character words; offscreen, the window
// shown. Timed: the handler and the events it leaves (the list and any opened window
// painted). Then, with the clock stopped, any window it opened is closed and the book put back with
// the cursor in the middle of it, twelve times a benchmark. The budget of a command is one frame, 16 ms.
//
//   BM_Command/<name>/<records>/<0 short, 1 long, 2 one unbroken word, 3 25-character words>
//
// "Выход" is left out: it ends the run.

#include "bench_commands.h"

#include "bench_book.h"
#include "support/fakes.h"

#include "main_window/main_window.h"
#include "program/program.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Under `valgrind --tool=callgrind --collect-atstart=no` only what is timed is counted: the toggle
// switches counting on before the command and off after its events.
void toggleCounting()
{
#ifdef CALLGRIND_TOGGLE_COLLECT
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

// Closes every window but the main one, as its user would.
void closeOthers(const MainWindow& form)
{
    for (int round = 0; round < 3; ++round) {
        bool closed = false;
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows)
            if (w != &form && w->isVisible()) {
                w->close();
                closed = true;
            }
        SettleEvents();
        if (!closed)
            break;
    }
}

void BM_Command(benchmark::State& state, const QString& name)
{
    const int records = static_cast<int>(state.range(0));
    const auto shape = static_cast<ValueShape>(state.range(1));
    const BenchProgramFolder folder;
    FakeSeams fakes;
    Program program(folder.path(), fakes.seams());
    MainWindow& form = program.mainWindow();
    form.show();
    SettleEvents();
    QAction* command = form.action(name);
    if (!command) {
        state.SkipWithError("no such command");
        return;
    }
    const auto book = BookOf(records, shape);
    const int middle = records / 2;
    ShowBook(form, *book, middle);
    for (auto _ : state) {
        toggleCounting();
        command->trigger();
        SettleEvents();
        toggleCounting();
        state.PauseTiming();
        closeOthers(form);
        if (!form.isEnabled()) {
            state.SkipWithError("the main window stayed disabled");
            break;
        }
        ShowBook(form, *book, middle);
        state.ResumeTiming();
    }
    constexpr const char* kLabels[] = {"short values", "10000-character values", "10000-character unbroken words",
                                       "10000 characters of 25-character words"};
    state.SetLabel(kLabels[state.range(1)]);
    state.counters["messages"] = static_cast<double>(fakes.prompts.messages.size());
    if (fakes.process.ended > 0)
        state.SkipWithError("the command ended the run");
}

} // namespace

void RegisterCommandBenchmarks()
{
    QStringList names;
    {
        const BenchProgramFolder folder;
        FakeSeams fakes;
        Program program(folder.path(), fakes.seams());
        const auto actions = program.mainWindow().findChildren<QAction*>();
        for (const QAction* a : actions)
            if (!a->objectName().isEmpty() && a->objectName() != u"Выход"_s && !names.contains(a->objectName()))
                names << a->objectName();
    }
    SettleEvents();
    for (const QString& name : std::as_const(names))
        benchmark::RegisterBenchmark(("BM_Command/" + name.toStdString()).c_str(),
                                     [name](benchmark::State& state) { BM_Command(state, name); })
            ->ArgsProduct({{100, 500, 999, 1000}, {0, 1, 2, 3}})
            // A fixed count: putting a book of long values back costs far more than a quick command,
            // and a run timed to a minimum would repeat it thousands of times.
            ->Iterations(12)
            ->Unit(benchmark::kMillisecond);
}
