// Navigation and record operations of the main window on a full book, each with the window's own
// display refresh (the handler does it), offscreen, the window shown. The book is put back between
// iterations with the clock stopped.
//
//   BM_Forward, BM_Back      one step from inside the book; /0 the handler alone, /1 the handler
//                            and then the event loop until the list has been painted again;
//                            Forward's second argument /1: every value 10,000 characters long
//   BM_SortAscending         1000 records in no order
//   BM_Find                  a text that matches no field, so every record is compared
//   BM_DeleteFromMiddle      999 records, record 500 goes
//   BM_InsertAtTop           999 records, a placeholder above record 1
//   BM_MergeIntoEmptyBook    a 1000-record file appended to an empty book
//   BM_UndoDeleteAll         "Вернуть удалённое" after every record of the full book was deleted;
//                            /0 the handler alone, /1 until the list has been painted again (aim:
//                            one frame)
//
// Forward runs on 999 records: on a book of 1000 it does nothing.

#include "bench_book.h"
#include "support/fakes.h"

#include "main_window/main_window.h"
#include "program/program.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPixmap>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Counts the paints of a widget.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget* widget)
        : widget_(widget)
    {
        widget->installEventFilter(this);
    }
    ~PaintCount() override { widget_->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QWidget* widget_;
};

// The main window on a program folder holding the full book, shown and painted once.
class ShownWindow {
public:
    ShownWindow()
        : program_(folder_.path(), fakes.seams())
        , form(program_.mainWindow())
        , listPaints(form.controls().recordList->viewport())
    {
        form.show();
        waitForListPaint();
        SettleEvents();
    }

    // The event loop until the list has been painted once more. When the platform paints nothing
    // within two seconds, the window is painted directly instead, and that is counted.
    void waitForListPaint()
    {
        const int before = listPaints.paints;
        QElapsedTimer waited;
        waited.start();
        while (listPaints.paints == before && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (listPaints.paints == before) {
            form.repaint();
            ++forcedPaints;
        }
    }

    // The window showing `book` with the cursor on `current`, as after a click on that line.
    void showBook(const RecordTable& book, int current) { ShowBook(form, book, current); }

    // The cursor moved onto `current` without touching the records.
    void moveCursor(int current)
    {
        RecordTable& table = form.table();
        table.CurrentIndex = current;
        table.ShowingLastRecord = current == table.RecordCount;
        form.ShowRecord();
        form.SelectListLine(current - 1);
        form.UpdateBackButton();
        form.UpdateForwardPicture();
        form.UpdateRecordLabel();
        SettleEvents();
    }

    // Ends the run with an error when the window asked, reported or ended anything.
    void check(benchmark::State& state) const
    {
        if (!fakes.prompts.messages.isEmpty() || fakes.process.ended > 0)
            state.SkipWithError("the main window showed a message or ended the process");
        state.counters["forced_paints"] = forcedPaints;
    }

    FakeSeams fakes;

private:
    BenchProgramFolder folder_;
    Program program_;

public:
    MainWindow& form;
    PaintCount listPaints;
    int forcedPaints = 0;
};

// One step per iteration from record `from` towards record `to`; on reaching `to` the cursor goes
// back to `from` with the clock stopped.
template <typename Step>
void stepThroughBook(benchmark::State& state, int records, int from, int to, Step step, bool longValues = false)
{
    const bool repaint = state.range(0) != 0;
    ShownWindow window;
    window.showBook(*BookOf(records, longValues), from);
    const int direction = to > from ? 1 : -1;
    int paintsInLoop = 0;
    int latePaints = 0;
    for (auto _ : state) {
        const int before = window.form.table().CurrentIndex;
        step(window.form);
        if (window.form.table().CurrentIndex != before + direction) {
            state.SkipWithError("the step did not move the cursor");
            break;
        }
        if (repaint) {
            const int paints = window.listPaints.paints;
            window.waitForListPaint();
            paintsInLoop += window.listPaints.paints - paints;
        }
        state.PauseTiming();
        const int paints = window.listPaints.paints;
        SettleEvents();
        latePaints += window.listPaints.paints - paints;
        if (window.form.table().CurrentIndex == to)
            window.moveCursor(from);
        state.ResumeTiming();
    }
    state.SetLabel(repaint ? "with repaint" : "handler only");
    const auto iterations = static_cast<double>(state.iterations());
    if (repaint && iterations > 0) {
        state.counters["list_paints"] = paintsInLoop / iterations;
        // Paints that came after the first one, left for the next event loop round.
        state.counters["late_paints"] = latePaints / iterations;
    }
    window.check(state);
}

void BM_Forward(benchmark::State& state)
{
    stepThroughBook(
        state, RecordTable::Capacity - 1, 100, 900, [](MainWindow& form) { form.storeAndShowNext(); },
        state.range(1) != 0);
}

void BM_Back(benchmark::State& state)
{
    stepThroughBook(state, RecordTable::Capacity, 900, 100, [](MainWindow& form) { form.storeAndShowPrevious(); });
}

void BM_SortAscending(benchmark::State& state)
{
    ShownWindow window;
    const auto unsorted = MakeFullBook();
    for (auto _ : state) {
        state.PauseTiming();
        window.showBook(*unsorted, 1);
        state.ResumeTiming();
        window.form.SortAscending();
    }
    const RecordTable& table = window.form.table();
    if (table.RecordCount != RecordTable::Capacity || !table[1].Surname.startsWith(u'А') ||
        !table[RecordTable::Capacity].Surname.startsWith(u'Я'))
        state.SkipWithError("the book is not sorted from А to Я");
    window.check(state);
}

void BM_Find(benchmark::State& state)
{
    ShownWindow window;
    window.showBook(*MakeFullBook(), 500);
    window.form.controls().findPanel->controls().nameEdit->setText(u"Нет такого человека"_s);
    for (auto _ : state) {
        window.form.findTypedName();
        state.PauseTiming();
        SettleEvents();
        state.ResumeTiming();
    }
    if (window.form.table().CurrentIndex != 500)
        state.SkipWithError("the find moved the cursor");
    state.SetLabel("no match");
    window.check(state);
}

void BM_DeleteFromMiddle(benchmark::State& state)
{
    ShownWindow window;
    const auto book = BookOf(RecordTable::Capacity - 1);
    for (auto _ : state) {
        state.PauseTiming();
        window.showBook(*book, 500);
        state.ResumeTiming();
        window.form.DeleteCurrentRecord();
    }
    const RecordTable& table = window.form.table();
    if (table.RecordCount != RecordTable::Capacity - 2 || table[500] != (*book)[501])
        state.SkipWithError("record 500 was not deleted");
    window.check(state);
}

void BM_InsertAtTop(benchmark::State& state)
{
    ShownWindow window;
    const auto book = BookOf(RecordTable::Capacity - 1);
    for (auto _ : state) {
        state.PauseTiming();
        window.showBook(*book, 1);
        state.ResumeTiming();
        window.form.InsertRecordAbove();
    }
    const RecordTable& table = window.form.table();
    if (table.RecordCount != RecordTable::Capacity || table[2] != (*book)[1])
        state.SkipWithError("no record was inserted above record 1");
    window.check(state);
}

void BM_MergeIntoEmptyBook(benchmark::State& state)
{
    const BenchProgramFolder other;
    ShownWindow window;
    window.fakes.prompts.defaultFileName = other.databasePath();
    window.form.chooseMergeFile();
    const RecordTable empty;
    for (auto _ : state) {
        state.PauseTiming();
        window.showBook(empty, 0);
        state.ResumeTiming();
        window.form.mergeChosenFile();
    }
    if (window.form.table().RecordCount != RecordTable::Capacity)
        state.SkipWithError("the file was not merged");
    window.check(state);
}

void BM_UndoDeleteAll(benchmark::State& state)
{
    const bool repaint = state.range(0) != 0;
    ShownWindow window;
    const auto book = MakeFullBook();
    for (auto _ : state) {
        state.PauseTiming();
        window.showBook(*book, 500);
        window.form.DeleteAllRecords(); // the fake's default answer is "Да"
        window.fakes.prompts.messages.clear();
        SettleEvents();
        state.ResumeTiming();
        window.form.restoreDeleted();
        if (repaint)
            window.waitForListPaint();
    }
    const RecordTable& table = window.form.table();
    if (table.RecordCount != RecordTable::Capacity || table.CurrentIndex != 500 || table[1000] != (*book)[1000] ||
        window.form.controls().recordList->count() != RecordTable::Capacity)
        state.SkipWithError("the book did not come back");
    state.SetLabel(repaint ? "with repaint" : "handler only");
    window.check(state);
}

} // namespace

BENCHMARK(BM_Forward)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Back)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SortAscending)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Find)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DeleteFromMiddle)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_InsertAtTop)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_MergeIntoEmptyBook)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_UndoDeleteAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
