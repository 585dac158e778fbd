#include "operations/quick_search.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool IsNumberCharacter(QChar c)
{
    return c.isDigit() || c == u'+' || c == u'(' || c == u')' || c == u'-';
}

QString DigitsOf(QStringView text)
{
    QString digits(text.size(), Qt::Uninitialized);
    QChar* out = digits.data();
    qsizetype n = 0;
    for (const QChar c : text)
        if (c.isDigit())
            out[n++] = c;
    digits.truncate(n);
    return digits;
}

// Every UTF-16 unit folded as records are compared: lower case, "ё" as "е"; a surrogate stays as it
// is. Made at the first search (128 KB): a lookup a character is what lets an opening over fields of
// thousands of characters fold them in a few instructions each.
const char16_t* FoldTable()
{
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> t(0x10000);
        for (char32_t u = 0; u < 0x10000; ++u) {
            char32_t lower = QChar::isSurrogate(u) ? u : QChar::toLower(u);
            if (lower > 0xFFFF) // no character of the first plane has one, but the table holds units
                lower = u;
            t[u] = lower == U'ё' ? u'е' : static_cast<char16_t>(lower);
        }
        return t;
    }();
    return table.data();
}

char16_t* FoldInto(QStringView text, char16_t* out)
{
    const char16_t* const table = FoldTable();
    for (const QChar c : text)
        *out++ = table[c.unicode()];
    return out;
}

// A word that names part of a telephone number: digits, maybe with its punctuation.
bool IsNumberWord(QStringView word)
{
    bool anyDigit = false;
    for (QChar c : word) {
        if (!IsNumberCharacter(c))
            return false;
        anyDigit = anyDigit || c.isDigit();
    }
    return anyDigit;
}

struct Query {
    QStringList words;  // folded
    QStringList digits; // of the number words
};

Query Parse(const QString& query)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    const QStringList words = query.split(blanks, Qt::SkipEmptyParts);
    Query q;
    // Blanks inside a number as people write it ("495 123 45 67") do not split it.
    if (!words.isEmpty() && std::all_of(words.begin(), words.end(), [](const QString& w) { return IsNumberWord(w); })) {
        q.digits << DigitsOf(words.join(QString()));
        return q;
    }
    for (const QString& word : words) {
        if (IsNumberWord(word))
            q.digits << DigitsOf(word);
        else
            q.words << QuickSearchIndex::Fold(word);
    }
    return q;
}

} // namespace

QString QuickSearchIndex::Fold(const QString& text)
{
    QString folded(text.size(), Qt::Uninitialized);
    FoldInto(text, reinterpret_cast<char16_t*>(folded.data()));
    return folded;
}

QuickSearchIndex::QuickSearchIndex(const RecordTable& table)
    : table_(table)
{
    entries_.reserve(static_cast<std::size_t>(table.RecordCount));
}

bool QuickSearchIndex::FoldSome(qsizetype characters)
{
    qsizetype done = 0;
    while (!folded() && done < characters) {
        const Record& r = table_[static_cast<int>(entries_.size()) + 1];
        const QString* const fields[] = {&r.Surname, &r.FirstName, &r.Address, &r.Phone, &r.PersonalData};
        qsizetype length = 0;
        for (const QString* field : fields)
            length += field->size() + 1;
        Entry e;
        e.fields = QString(length, Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(e.fields.data());
        for (const QString* field : fields) {
            out = FoldInto(*field, out);
            *out++ = u'\n';
        }
        e.phoneDigits = DigitsOf(r.Phone);
        entries_.push_back(std::move(e));
        done += length;
    }
    return folded();
}

QList<int> QuickSearchIndex::Matches(const QString& query)
{
    const Query q = Parse(query);
    QList<int> slots;
    if (q.words.isEmpty() && q.digits.isEmpty()) {
        for (int slot = 1; slot <= table_.RecordCount; ++slot)
            slots << slot;
        return slots;
    }
    FoldSome(std::numeric_limits<qsizetype>::max());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        auto inFields = [&e](const QString& w) { return e.fields.contains(w); };
        auto inPhone = [&e](const QString& d) { return e.phoneDigits.contains(d); };
        if (std::all_of(q.words.begin(), q.words.end(), inFields) &&
            std::all_of(q.digits.begin(), q.digits.end(), inPhone))
            slots << static_cast<int>(i) + 1;
    }
    return slots;
}
