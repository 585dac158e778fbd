#pragma once

// The birthdays of a book's entries, from the line "День рождения: ..." of their personal data in any
// form TypedDate reads; an entry whose line cannot be read has no birthday.

#include "data/record_table.h"

#include <QDate>
#include <QList>

namespace Birthdays {

struct Upcoming {
    int slot = 0;
    // This year's (or next year's) day: 29 February falls on 28 February in other years.
    QDate date;
    // The age turned that day; 0 where the year is not known.
    int turns = 0;
};

// The window's span: today and the 29 days after it.
inline constexpr int kDays = 30;

// The entries of records 1..RecordCount whose birthday falls within days days from today (today
// first), by the date and then in the book's order.
QList<Upcoming> Within(const RecordTable& book, const QDate& today, int days = kDays);

} // namespace Birthdays
