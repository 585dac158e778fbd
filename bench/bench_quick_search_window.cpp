// The quick search window over a full book, offscreen: one character typed into its box, the list
// refilled with the matching lines and the first selected. The aim is under 2 ms a keystroke.
//
//   BM_QuickSearchWindowKeystroke  /0 the first character, which nearly every entry matches
//                                  /1 the last character of a surname, which few entries match

#include "bench_book.h"
#include "support/fakes.h"

#include "main_window/form1.h"
#include "program/program.h"
#include "windows/form12.h"

#include <QCoreApplication>
#include <QKeyEvent>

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
    program.form1().action(u"Быстрыйпоиск"_s)->trigger();
    Form12* form = program.existing<Form12>();
    if (!form) {
        state.SkipWithError("the quick search window did not open");
        return;
    }
    const Keystroke& k = kKeystrokes[state.range(0)];
    form->Text1->setText(k.before);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        sendKey(form->Text1, Qt::Key_unknown, k.typed);
        state.PauseTiming();
        if (form->Text1->text() != k.before + k.typed || form->List1->currentRow() != 0) {
            state.SkipWithError("the keystroke did not reach the box or the list is empty");
            break;
        }
        sendKey(form->Text1, Qt::Key_Backspace, QString());
        state.ResumeTiming();
    }
    sendKey(form->Text1, Qt::Key_unknown, k.typed);
    state.counters["listed"] = form->List1->count();
}
BENCHMARK(BM_QuickSearchWindowKeystroke)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace
