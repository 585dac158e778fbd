#include "operations/duplicates.h"

#include "data/contact.h"
#include "data/contacts_texts.h"
#include "data/line_file.h"
#include "data/personal_data_lines.h"
#include "errors/app_error.h"
#include "operations/quick_search.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Duplicates)
};

} // namespace

namespace Duplicates {
namespace {

constexpr QStringView kEmailLabel = u"Эл. почта";
constexpr QStringView kNicknameLabel = u"Псевдоним";
// Fewer digits are an extension or a short service number, which many people share.
constexpr int kFewestDigits = 7;
constexpr int kComparedDigits = 10;

// Lower case and ё as е as the quick search folds them, one blank between words and none at the ends.
QString folded(QStringView text)
{
    return QuickSearchIndex::Fold(text.toString()).simplified();
}

// The folded words of a name in one order, so that which field holds which word does not matter.
QString nameKeyOf(const QString& names)
{
    QStringList words = folded(names).split(u' ', Qt::SkipEmptyParts);
    std::sort(words.begin(), words.end());
    return words.join(u' ');
}

QString nameKey(const Record& r)
{
    return nameKeyOf(r.Surname + u' ' + r.FirstName);
}

// The digits a number is compared by: its last 10, up to the first letter (" доб. 115" is no part of
// it); none for a text of fewer than 7 digits.
QString numberKey(QStringView number)
{
    QString digits;
    for (const QChar c : number) {
        if (c.isLetter())
            break;
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    if (digits.size() < kFewestDigits)
        return {};
    return digits.right(kComparedDigits);
}

// The numbers the telephone field holds: one, or several separated by commas or semicolons.
QList<QStringView> fieldNumbers(const QString& phone)
{
    QList<QStringView> out;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= phone.size(); ++i)
        if (i == phone.size() || phone[i] == u',' || phone[i] == u';') {
            out << QStringView(phone).sliced(start, i - start).trimmed();
            start = i + 1;
        }
    return out;
}

struct Line {
    QStringView label;
    QStringView value;
};

// "Label: value", as the import writes a labelled line and a user types one.
std::optional<Line> labelledLine(QStringView line)
{
    const qsizetype colon = line.indexOf(u": ");
    if (colon <= 0)
        return std::nullopt;
    return Line{line.first(colon).trimmed(), line.sliced(colon + 2).trimmed()};
}

bool hasDigit(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// A telephone line: under a telephone's label, or a number under a label of the user's ("Дача"), not
// under one the import gives other values (a date is written with digits and dots too).
bool isTelephoneLine(const Line& l)
{
    if (PhoneKindsOf(l.label))
        return true;
    if (IsItemLabel(l.label) || AddressKindsOf(l.label) || l.label == u"Организация" || l.label == u"Полное имя")
        return false;
    return TelephoneLike(l.value) && hasDigit(l.value);
}

// Every value an entry is recognised by, each prefixed by its kind so that no two kinds meet.
QStringList keysOf(const Record& r)
{
    QStringList keys;
    if (const QString name = nameKey(r); !name.isEmpty())
        keys << u"n:"_s + name;
    for (const QStringView number : fieldNumbers(r.Phone))
        if (const QString key = numberKey(number); !key.isEmpty())
            keys << u"t:"_s + key;
    for (const QStringView text : QStringView(r.PersonalData).split(u'\n')) {
        const auto l = labelledLine(text.trimmed());
        if (!l || l->value.isEmpty())
            continue;
        if (l->label == kEmailLabel)
            keys << u"e:"_s + l->value.toString().toLower();
        else if (isTelephoneLine(*l))
            if (const QString key = numberKey(l->value); !key.isEmpty())
                keys << u"t:"_s + key;
    }
    return keys;
}

int root(QList<int>& parent, int i)
{
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

bool isDeclined(const QStringList& uids, const QHash<QString, QList<int>>& declinedOf,
                const QList<DeclinedGroup>& declined)
{
    if (uids.isEmpty())
        return false;
    const auto it = declinedOf.find(uids.constFirst());
    if (it == declinedOf.end())
        return false;
    for (const int d : *it)
        if (std::all_of(uids.begin(), uids.end(), [&](const QString& uid) { return declined[d].contains(uid); }))
            return true;
    return false;
}

} // namespace

QList<QList<int>> FindGroups(const RecordTable& book, const QList<DeclinedGroup>& declined)
{
    const int count = book.RecordCount;
    QList<int> parent(count + 1);
    std::iota(parent.begin(), parent.end(), 0);
    // Each value is linked to the first entry that has it: one pass, a hash look-up a value.
    QHash<QString, int> firstWith;
    firstWith.reserve(count * 3);
    for (int slot = 1; slot <= count; ++slot)
        for (const QString& key : keysOf(book[slot])) {
            const auto it = firstWith.constFind(key);
            if (it == firstWith.cend()) {
                firstWith.insert(key, slot);
            } else {
                const int a = root(parent, it.value()), b = root(parent, slot);
                // The lower slot stays the root, so that a group is found at its first entry.
                if (a != b)
                    parent[std::max(a, b)] = std::min(a, b);
            }
        }
    QHash<int, QList<int>> byRoot;
    QList<int> roots;
    for (int slot = 1; slot <= count; ++slot) {
        const int r = root(parent, slot);
        if (r == slot)
            roots << r;
        byRoot[r] << slot;
    }
    QHash<QString, QList<int>> declinedOf;
    for (qsizetype d = 0; d < declined.size(); ++d)
        for (const QString& uid : declined[d])
            declinedOf[uid] << static_cast<int>(d);
    QList<QList<int>> groups;
    for (const int r : std::as_const(roots)) {
        const QList<int>& group = byRoot[r];
        if (group.size() > 1 && !isDeclined(UidsOfGroup(book, group), declinedOf, declined))
            groups << group;
    }
    return groups;
}

int AddedLikelySame(const RecordTable& book, int firstAdded, const QList<DeclinedGroup>& declined)
{
    // Into an empty book: nothing was there to be like.
    if (firstAdded <= 1)
        return 0;
    int added = 0;
    for (const QList<int>& group : FindGroups(book, declined))
        if (group.constFirst() < firstAdded)
            added += static_cast<int>(std::count_if(group.begin(), group.end(), [&](int s) { return s >= firstAdded; }));
    return added;
}

QString AddedLikelySameText(int records)
{
    return records > 0 ? Texts::tr(", похожи на записи книги: %1").arg(RecordsCount(records)) : QString();
}

DeclinedGroup UidsOfGroup(const RecordTable& book, const QList<int>& group)
{
    DeclinedGroup uids;
    for (const int slot : group)
        if (!book[slot].Identity.uid.isEmpty())
            uids << book[slot].Identity.uid;
    return uids;
}

QString FieldValue(const Record& r, Field field)
{
    switch (field) {
    case Field::Surname:
        return r.Surname;
    case Field::FirstName:
        return r.FirstName;
    case Field::Address:
        return r.Address;
    case Field::Phone:
        return r.Phone;
    }
    return {};
}

Picks DefaultPicks(const RecordTable& book, const QList<int>& group)
{
    Picks picks{};
    for (const Field f : {Field::Address, Field::Phone})
        for (qsizetype i = 1; i < group.size(); ++i)
            if (FieldValue(book[group[i]], f).trimmed().size() >
                FieldValue(book[group[picks[int(f)]]], f).trimmed().size())
                picks[int(f)] = static_cast<int>(i);
    // The name from one entry: a surname taken from "Анна Смирнова" in one field and the first name
    // "Анна" from another would say it twice.
    const auto nameLength = [&](qsizetype i) {
        const Record& r = book[group[i]];
        const bool both = !r.Surname.trimmed().isEmpty() && !r.FirstName.trimmed().isEmpty();
        return std::pair{both, r.Surname.trimmed().size() + r.FirstName.trimmed().size()};
    };
    int name = 0;
    for (qsizetype i = 1; i < group.size(); ++i)
        if (nameLength(i) > nameLength(name))
            name = static_cast<int>(i);
    picks[int(Field::Surname)] = picks[int(Field::FirstName)] = name;
    return picks;
}

bool ValuesDiffer(const RecordTable& book, const QList<int>& group, Field field)
{
    QSet<QString> values;
    for (const int slot : group) {
        const QString value = FieldValue(book[slot], field);
        QString key = field == Field::Phone ? numberKey(value) : QString();
        if (key.isEmpty())
            key = folded(value);
        if (!key.isEmpty())
            values.insert(key);
    }
    return values.size() > 1;
}

Record MergedRecord(const RecordTable& book, const QList<int>& group, const Picks& picks, const QDateTime& now)
{
    Record merged;
    merged.Identity = book[group.constFirst()].Identity;
    merged.Identity.revised = RevisionTime(now);
    merged.Surname = book[group[picks[int(Field::Surname)]]].Surname.trimmed();
    merged.FirstName = book[group[picks[int(Field::FirstName)]]].FirstName.trimmed();
    merged.Address = book[group[picks[int(Field::Address)]]].Address.trimmed();
    merged.Phone = book[group[picks[int(Field::Phone)]]].Phone.trimmed();

    // The labelled lines at the head of each entry's personal data, and what follows them. The walk is
    // offered each line as if the entry had every field, so that a line is taken by its label alone.
    QList<LabelledLine> head;
    QStringList note;
    const auto noteLine = [&](const QString& line) {
        if (line.isEmpty() ? !note.isEmpty() && !note.constLast().isEmpty() : !note.contains(line))
            note << line;
    };
    bool organisation = false, formattedName = false;
    for (const int slot : group) {
        Record probe = book[slot];
        for (QString* field : {&probe.Surname, &probe.Address, &probe.Phone})
            if (field->isEmpty())
                *field = u"-"_s;
        const PersonalDataLines lines =
            SplitPersonalData(probe, [](const LabelledLine&, const QList<LabelledLine>&) { return true; });
        for (const LabelledLine& l : lines.lines) {
            const bool seen = std::any_of(head.begin(), head.end(), [&](const LabelledLine& h) {
                return h.label == l.label && h.value == l.value;
            });
            if (seen)
                continue;
            // The export takes one organisation and one formatted name; another goes into the note.
            bool& once = l.place == LinePlace::Organisation ? organisation : formattedName;
            if (l.place == LinePlace::Organisation || l.place == LinePlace::FormattedName) {
                if (once) {
                    noteLine(l.label + u": "_s + l.value);
                    continue;
                }
                once = true;
            }
            head << l;
        }
        if (!lines.note.isEmpty())
            for (const QString& line : lines.note.split(u"\r\n"_s))
                noteLine(line);
    }
    while (!note.isEmpty() && note.constLast().isEmpty())
        note.removeLast();

    // The values of the other entries' fields that the merged entry holds nowhere yet.
    QSet<QString> numbers, addresses, names;
    const auto numberOf = [](QStringView v) {
        const QString key = numberKey(v);
        return key.isEmpty() ? folded(v) : key;
    };
    for (const QStringView number : fieldNumbers(merged.Phone))
        numbers.insert(numberOf(number));
    addresses.insert(folded(merged.Address));
    names.insert(nameKey(merged));
    for (const LabelledLine& l : std::as_const(head)) {
        if (l.place == LinePlace::Phone)
            numbers.insert(numberOf(l.value));
        else if (l.place == LinePlace::Address)
            addresses.insert(folded(l.value));
        else if (l.label == kNicknameLabel)
            names.insert(nameKeyOf(l.value));
    }
    QList<LabelledLine> added;
    for (const int slot : group) {
        const Record& r = book[slot];
        for (const QStringView number : fieldNumbers(r.Phone))
            if (!number.isEmpty() && !numbers.contains(numberOf(number))) {
                numbers.insert(numberOf(number));
                added << LabelledLine{LinePlace::Phone, PhoneLabel({}), number.toString()};
            }
        if (const QString address = r.Address.trimmed(); !address.isEmpty() && !addresses.contains(folded(address))) {
            addresses.insert(folded(address));
            added << LabelledLine{LinePlace::Address, AddressLabel(false, false), address};
        }
        if (const QString name = nameKey(r); !name.isEmpty() && !names.contains(name)) {
            names.insert(name);
            const QString spelling = QString(r.Surname.trimmed() + u' ' + r.FirstName.trimmed()).trimmed();
            added << LabelledLine{LinePlace::Item, kNicknameLabel.toString(), spelling};
        }
    }
    head << added;
    // In the order the import writes them, each place keeping its own order.
    std::stable_sort(head.begin(), head.end(),
                     [](const LabelledLine& a, const LabelledLine& b) { return a.place < b.place; });

    QStringList lines;
    for (const LabelledLine& l : std::as_const(head))
        lines << l.label + u": "_s + l.value;
    lines << note;
    merged.PersonalData = lines.join(u"\r\n"_s);
    return merged;
}

void ApplyMerge(RecordTable& book, const QList<int>& group, const Record& merged)
{
    const int first = group.constFirst();
    const QSet<int> leaving(group.begin() + 1, group.end());
    int to = first + 1;
    for (int from = first + 1; from <= book.RecordCount; ++from)
        if (!leaving.contains(from)) {
            if (to != from)
                book[to] = book[from];
            ++to;
        }
    for (int slot = to; slot <= book.RecordCount; ++slot)
        book[slot] = Record{};
    book[first] = merged;
    book.RecordCount = to - 1;
    book.CurrentIndex = first;
    book.ShowingLastRecord = first == book.RecordCount;
}

} // namespace Duplicates

namespace DeclinedGroupsFile {
namespace {

constexpr QStringView kSuffix = u"notdup";
// Far above what the groups of 1000 entries hold.
constexpr qint64 kFileLimit = 16 * 1024 * 1024;

} // namespace

QString PathBeside(const QString& databasePath)
{
    return LineFile::pathBeside(databasePath, kSuffix);
}

QList<Duplicates::DeclinedGroup> Parse(const QByteArray& bytes)
{
    QList<Duplicates::DeclinedGroup> groups;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        Duplicates::DeclinedGroup group;
        bool keepable = true;
        for (const QByteArray& part : line.split('\t')) {
            const QString uid = QString::fromUtf8(part);
            keepable = keepable && IsKeepableUid(uid) && uid.toUtf8() == part;
            group << uid;
        }
        if (keepable && group.size() > 1)
            groups << group;
    }
    return groups;
}

QList<Duplicates::DeclinedGroup> Read(const QString& path)
{
    try {
        LineFile::UserFile file = LineFile::readUserFile(path, kFileLimit);
        if (file.refusal == LineFile::UserFile::Refusal::None)
            return Parse(file.bytes);
    } catch (const AppError&) {
        // Missing or unreadable: no group was declined.
    }
    return {};
}

QByteArray Bytes(const QList<Duplicates::DeclinedGroup>& groups)
{
    QByteArray out;
    for (const Duplicates::DeclinedGroup& group : groups)
        out += group.join(u'\t').toUtf8() + '\n';
    return out;
}

void Write(const QString& path, const QList<Duplicates::DeclinedGroup>& groups)
{
    LineFile::replaceFile(path, Bytes(groups));
}

} // namespace DeclinedGroupsFile
