// The quick search window over a full book, offscreen: one character typed into its box, the list
// refilled with the matching lines and the first selected. The aim is under 2 ms a keystroke.
//
//   BM_QuickSearchWindowKeystroke  /0 the first character, which nearly every entry matches
//                                  /1 the last character of a surname, which few entries match
//
// Its opening: Ctrl+F over the main window showing a book until the window's list has been painted
// (the time; aim 8 ms), then the event loop's turns until the book is folded for the search
// (counters: the longest turn, aim one 16 ms frame, and the time from Ctrl+F until folded).
//
//   BM_QuickSearchOpening/<records>/<0 short values, 1 10,000-character values, 2 one unbroken
//                                     10,000-character word, 3 10,000 characters of 25-character words>

#include "bench_book.h"
#include "support/fakes.h"

#include "main_window/main_window.h"
#include "program/program.h"
#include "windows/quick_search_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void sendKey(QWidget* widget, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

struct Keystroke {
    QString before; // in the box already
    QString typed;
};

const Keystroke kKeystrokes[] = {{QString(), u"е"_s}, {u"ивано"_s, u"в"_s}};

void BM_QuickSearchWindowKeystroke(benchmark::State& state)
{
    const BenchProgramFolder folder;
    FakeSeams fakes;
    Program program(folder.path(), fakes.seams());
    program.start();
    program.mainWindow().action(u"Быстрыйпоиск"_s)->trigger();
    QuickSearchWindow* form = program.existing<QuickSearchWindow>();
    if (!form) {
        state.SkipWithError("the quick search window did not open");
        return;
    }
    const Keystroke& k = kKeystrokes[state.range(0)];
    form->controls().queryEdit->setText(k.before);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        sendKey(form->controls().queryEdit, Qt::Key_unknown, k.typed);
        state.PauseTiming();
        if (form->controls().queryEdit->text() != k.before + k.typed || form->controls().matchList->currentRow() != 0) {
            state.SkipWithError("the keystroke did not reach the box or the list is empty");
            break;
        }
        sendKey(form->controls().queryEdit, Qt::Key_Backspace, QString());
        state.ResumeTiming();
    }
    sendKey(form->controls().queryEdit, Qt::Key_unknown, k.typed);
    state.counters["listed"] = form->controls().matchList->count();
}
BENCHMARK(BM_QuickSearchWindowKeystroke)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

double millisecondsOf(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void BM_QuickSearchOpening(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    const BenchProgramFolder folder;
    FakeSeams fakes;
    Program program(folder.path(), fakes.seams());
    MainWindow& form = program.mainWindow();
    form.show();
    SettleEvents();
    const auto book = BookOf(records, static_cast<ValueShape>(state.range(1)));
    ShowBook(form, *book, records / 2);
    double longestTurn = 0;
    double folded = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        form.action(u"Быстрыйпоиск"_s)->trigger();
        QuickSearchWindow* search = program.existing<QuickSearchWindow>();
        if (!search) {
            state.SkipWithError("the quick search window did not open");
            break;
        }
        PaintWatch watch(search->controls().matchList->viewport());
        while (!watch.painted && clock.elapsed() < 2000)
            QCoreApplication::processEvents();
        state.SetIterationTime(millisecondsOf(clock) / 1e3);
        while (!search->IndexFolded() && clock.elapsed() < 10000) {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents();
            longestTurn = std::max(longestTurn, millisecondsOf(turn));
        }
        folded = std::max(folded, millisecondsOf(clock));
        if (!watch.painted || !search->IndexFolded()) {
            state.SkipWithError("the window was not painted or the book not folded");
            break;
        }
        search->close();
        SettleEvents();
    }
    state.counters["longest_turn_ms"] = longestTurn;
    state.counters["folded_ms"] = folded;
}
BENCHMARK(BM_QuickSearchOpening)
    ->ArgsProduct({{100, 1000}, {0, 1, 2, 3}})
    ->Iterations(12)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
