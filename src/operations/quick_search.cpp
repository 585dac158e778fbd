#include "operations/quick_search.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool IsNumberCharacter(QChar c)
{
    return c.isDigit() || c == u'+' || c == u'(' || c == u')' || c == u'-';
}

QString DigitsOf(QStringView text)
{
    QString digits(text.size(), Qt::Uninitialized);
    qsizetype n = 0;
    for (const QChar c : text)
        if (c.isDigit())
            digits[n++] = c;
    digits.truncate(n);
    return digits;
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
    // One pass, with the letters a book holds most (Latin and Russian) mapped inline: the general
    // case mapping costs most of the opening when every field holds thousands of characters.
    QString folded(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    for (const QChar c : text) {
        char32_t u = c.unicode();
        if (u < 0x80)
            u = (u >= u'A' && u <= u'Z') ? u + 0x20 : u;
        else if (u >= 0x0410 && u <= 0x042F)
            u += 0x20;
        else if ((u < 0x0430 || u > 0x045F) && !c.isSurrogate()) // а..я, ѐ..џ are lower case already
            u = QChar::toLower(u);
        *out++ = u == U'ё' ? u'е' : static_cast<char16_t>(u);
    }
    return folded;
}

QuickSearchIndex::QuickSearchIndex(const RecordTable& table)
{
    entries_.reserve(static_cast<std::size_t>(table.RecordCount));
    for (int i = 1; i <= table.RecordCount; ++i) {
        const Record& r = table[i];
        Entry e;
        e.fields.reserve(r.Surname.size() + r.FirstName.size() + r.Address.size() + r.Phone.size() +
                         r.PersonalData.size() + 5);
        for (const QString* field : {&r.Surname, &r.FirstName, &r.Address, &r.Phone, &r.PersonalData}) {
            e.fields += Fold(*field);
            e.fields += u'\n';
        }
        e.phoneDigits = DigitsOf(r.Phone);
        entries_.push_back(std::move(e));
    }
}

QList<int> QuickSearchIndex::Matches(const QString& query) const
{
    const Query q = Parse(query);
    QList<int> slots;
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
