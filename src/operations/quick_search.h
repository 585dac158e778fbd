#pragma once

// Find as you type: the records in which every word of a query occurs inside one of the five
// fields, ignoring case and the difference between "е" and "ё". A word of digits (with "+", "(",
// ")", "-") is looked for in the digits of the telephone alone, so "4951234" finds
// "+7 (495) 123-45-67"; a query made only of such characters and blanks is one such number.
//
// The index folds every record once, so that each keystroke only scans prepared text. It is folded
// a part at a time (FoldSome), so that a window can show itself and take keys before a book of long
// values is folded; a search folds what is left first.

#include "data/record_table.h"

#include <QList>
#include <QString>

#include <vector>

class QuickSearchIndex {
public:
    // Folds nothing yet. The table must stay as it is while the index lives.
    explicit QuickSearchIndex(const RecordTable& table);

    // Folds records until at least `characters` more have been folded or all are: true when all are.
    bool FoldSome(qsizetype characters);
    bool folded() const { return static_cast<int>(entries_.size()) == table_.RecordCount; }

    // The slots of the matching records in table order; every record for an empty query.
    QList<int> Matches(const QString& query);

    int size() const { return table_.RecordCount; }

    // Case and "ё" folded the way records are compared.
    static QString Fold(const QString& text);

private:
    struct Entry {
        QString fields; // the five folded fields, each followed by '\n', which no query word holds
        QString phoneDigits;
    };

    const RecordTable& table_;
    std::vector<Entry> entries_; // of the first slots
};
