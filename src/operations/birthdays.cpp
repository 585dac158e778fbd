#include "operations/birthdays.h"

#include "data/personal_data_lines.h"

#include <algorithm>

namespace Birthdays {

namespace {

// The day of the birthday in year.
QDate DayIn(const DayOfYear& birthday, int year)
{
    if (birthday.month == 2 && birthday.day == 29 && !QDate::isLeapYear(year))
        return QDate(year, 2, 28);
    return QDate(year, birthday.month, birthday.day);
}

} // namespace

QList<Upcoming> Within(const RecordTable& book, const QDate& today, int days)
{
    QList<Upcoming> out;
    for (int slot = 1; slot <= book.RecordCount; ++slot) {
        const QString& personal = book[slot].PersonalData;
        if (!personal.contains(kBirthdayLabel))
            continue;
        for (const LineOfText& line : LabelledLinesOf(personal)) {
            if (line.labelled.label != kBirthdayLabel)
                continue;
            const std::optional<DayOfYear> birthday = TypedDate(line.labelled.value, today);
            if (!birthday)
                continue;
            QDate next = DayIn(*birthday, today.year());
            if (next < today)
                next = DayIn(*birthday, today.year() + 1);
            if (today.daysTo(next) >= days)
                break;
            out << Upcoming{slot, next, birthday->year ? next.year() - birthday->year : 0};
            break; // one birthday an entry
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Upcoming& a, const Upcoming& b) { return a.date < b.date; });
    return out;
}

} // namespace Birthdays
