#pragma once

// Find as you type: the records in which every word of a query occurs inside one of the five
// fields, ignoring case and the difference between "е" and "ё". A word of digits (with "+", "(",
// ")", "-") is looked for in the digits of the telephone alone, so "4951234" finds
// "+7 (495) 123-45-67"; a query made only of such characters and blanks is one such number.
//
// The index folds every record once, so that each keystroke only scans prepared text.

#include "data/record_table.h"

#include <QList>
#include <QString>

#include <vector>

class QuickSearchIndex {
public:
    explicit QuickSearchIndex(const RecordTable& table);

    // The slots of the matching records in table order; every record for an empty query.
    QList<int> Matches(const QString& query) const;

    int size() const { return static_cast<int>(entries_.size()); }

    // Case and "ё" folded the way records are compared.
    static QString Fold(const QString& text);

private:
    struct Entry {
        QString fields; // the five folded fields, each followed by '\n', which no query word holds
        QString phoneDigits;
    };

    std::vector<Entry> entries_;
};
