// "Печать списка" of a full book: the list made from the book, laid out and written as a PDF file of
// its pages with their footers, through the path a confirmed print dialog takes; in the book's
// order and alphabetically.

#include "bench_book.h"

#include "operations/quick_search.h"
#include "platform/print_document.h"
#include "windows/print_list_window.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void BM_PrintListToPdf(benchmark::State& state)
{
    const bool alphabetical = state.range(0) != 0;
    const std::unique_ptr<RecordTable> book = MakeFullBook();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"список.pdf"_s);
    for (auto _ : state) {
        QuickSearchIndex index(*book);
        const QList<int> slots = PrintListWindow::ListedSlots(*book, index, {}, alphabetical);
        const std::unique_ptr<QTextDocument> document = PrintListWindow::Document(*book, slots);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        PrintDocument(printer, *document, PrintListWindow::Footer(QDate(2027, 1, 2)));
    }
    state.counters["pdf_bytes"] = double(QFileInfo(pdf).size());
}
BENCHMARK(BM_PrintListToPdf)->ArgName("alphabetical")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The list's document alone, before it is laid out for the printer.
void BM_PrintListDocument(benchmark::State& state)
{
    const std::unique_ptr<RecordTable> book = MakeFullBook();
    QuickSearchIndex index(*book);
    const QList<int> slots = PrintListWindow::ListedSlots(*book, index, {}, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(PrintListWindow::Document(*book, slots));
}
BENCHMARK(BM_PrintListDocument)->Unit(benchmark::kMillisecond);

} // namespace
