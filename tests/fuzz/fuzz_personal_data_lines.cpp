// What the windows read out of a personal data of any text: the labelled lines wherever they stand,
// their links and the birthdays. Each line read is a line of the text as it stands there, each link
// one of the four schemes the desktop is asked to open, and each birthday a real day within the
// thirty days from today, in their order.

#include "data/personal_data_lines.h"
#include "data/record_table.h"
#include "fuzz_support.h"
#include "operations/birthdays.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static RecordTable book;
    book = Fuzz::tableOfValues(data, size, false);
    // A day of some year between 1901 and 2100, 29 February included.
    const QDate today = QDate(1901, 1, 1).addDays(qint64(unsigned(Fuzz::intValue(data, size)) % 73'000));

    for (int slot = 1; slot <= book.RecordCount; ++slot) {
        const QString& personal = book[slot].PersonalData;
        const QStringList lines = personal.split(u'\n');
        for (const LineOfText& line : LabelledLinesOf(personal)) {
            Fuzz::require(line.line >= 0 && line.line < lines.size(), "a line read past the text");
            QString text = lines[line.line];
            if (text.endsWith(u'\r'))
                text.chop(1);
            Fuzz::require(text == line.labelled.label + QStringLiteral(": ") + line.labelled.value,
                          "a labelled line read otherwise than it stands");
            const QUrl url = LinkOf(line.labelled);
            if (!url.isEmpty()) {
                const QString scheme = url.scheme();
                Fuzz::require(scheme == u"mailto" || scheme == u"http" || scheme == u"https" || scheme == u"tel",
                              "a link of another scheme");
            }
            if (const std::optional<DayOfYear> d = TypedDate(line.labelled.value, today))
                Fuzz::require(d->year <= today.year() && QDate(d->year ? d->year : 2000, d->month, d->day).isValid(),
                              "a date that is no day or after today's year");
        }
    }

    QDate last = today;
    for (const Birthdays::Upcoming& b : Birthdays::Within(book, today)) {
        Fuzz::require(b.slot >= 1 && b.slot <= book.RecordCount, "a birthday of no entry");
        Fuzz::require(b.date.isValid() && b.date >= last && today.daysTo(b.date) < Birthdays::kDays,
                      "a birthday out of the thirty days or out of order");
        Fuzz::require(b.turns >= 0, "an age below nought");
        last = b.date;
    }
    return 0;
}
