// Exporting a full book as vCards and as CSV, and importing 1000 contacts into an empty book.

#include "bench_book.h"

#include "data/contacts_transfer.h"

#include <benchmark/benchmark.h>

namespace {

ContactsFormat formatOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? ContactsFormat::VCard : ContactsFormat::Csv;
}

// The book is made before the timed loop, and the bytes outlive it so that the size of the last
// export can be reported.
void BM_ExportBook(benchmark::State& state)
{
    const ContactsFormat format = formatOf(state);
    const auto book = MakeFullBook();
    QByteArray bytes;
    for (auto _ : state) {
        bytes = ExportBook(*book, format);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetLabel(format == ContactsFormat::VCard ? "vCard 3.0" : "CSV");
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void BM_ImportContacts(benchmark::State& state)
{
    const ContactsFormat format = formatOf(state);
    const auto book = MakeFullBook();
    const QByteArray bytes = ExportBook(*book, format);
    auto imported = std::make_unique<RecordTable>();
    for (auto _ : state) {
        // Cleared on each pass, or the entries of the pass before would turn this into the
        // already-there case. The clearing counts in the measured time.
        imported->clear();
        const ImportSummary s = ImportContacts(bytes, format, *imported);
        benchmark::DoNotOptimize(s.added);
    }
    // Looks at the result of the last pass, by its count and final record. Record 1000 is a
    // multiple of neither 17 nor 23, so all its fields are filled, line breaks included.
    if (imported->RecordCount != RecordTable::Capacity ||
        (*imported)[RecordTable::Capacity] != (*book)[RecordTable::Capacity])
        state.SkipWithError("the imported book is not the book exported");
    state.SetLabel(format == ContactsFormat::VCard ? "vCard 3.0" : "CSV");
}

// Into a full book of the same entries: every one is found there already.
void BM_ImportContactsAlreadyThere(benchmark::State& state)
{
    const ContactsFormat format = formatOf(state);
    const auto book = MakeFullBook();
    const QByteArray bytes = ExportBook(*book, format);
    // Copied once and not reset, so each later pass starts from the table the one before it left.
    auto target = std::make_unique<RecordTable>(*book);
    for (auto _ : state) {
        const ImportSummary s = ImportContacts(bytes, format, *target);
        benchmark::DoNotOptimize(s.alreadyThere);
    }
    state.SetLabel(format == ContactsFormat::VCard ? "vCard 3.0" : "CSV");
}

} // namespace

// Arg 0 is vCard and 1 is CSV, as formatOf reads them; the nine repetitions are reported as
// statistics only.
BENCHMARK(BM_ExportBook)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportContacts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportContactsAlreadyThere)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
