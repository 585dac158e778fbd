// Writes the benchmarks' full book of 1000 records as the program exports it, as vCard 3.0 and as CSV,
// for the whole-process benchmarks (bench/cli_vs_abook.sh).
//
//   bench_cards <cards.vcf> <cards.csv>

#include "bench_book.h"

#include "data/contacts_transfer.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_cards <cards.vcf> <cards.csv>\n");
        return 2;
    }
    const auto book = MakeFullBook();
    const ContactsFormat formats[] = {ContactsFormat::VCard, ContactsFormat::Csv};
    for (int i = 0; i < 2; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i + 1]));
        const QByteArray bytes = ExportBook(*book, formats[i], VCardVersion::V3);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
            std::fprintf(stderr, "bench_cards: cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
