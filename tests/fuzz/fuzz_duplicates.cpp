// The likely duplicates of a book of any values, and the declined groups' file as any bytes: every
// group is merged without a fault and the book that is left holds every telephone of the group's
// entries; the file's groups are written back as the same bytes they are read from again.

#include "data/record_table.h"
#include "fuzz_support.h"
#include "operations/duplicates.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

// The digits of a text, in one string.
QString digitsOf(QStringView text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits += c;
    return digits;
}

// The numbers of a telephone field as the rules compare them: each one's last 10 digits up to its
// first letter, for those of at least 7.
QStringList numbersOf(const QString& phone)
{
    QStringList numbers;
    for (const QString& part : phone.split(QRegularExpression(QStringLiteral("[,;]")))) {
        qsizetype end = 0;
        while (end < part.size() && !part[end].isLetter())
            ++end;
        const QString digits = digitsOf(QStringView(part).first(end));
        if (digits.size() >= 7)
            numbers << digits.right(10);
    }
    return numbers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<Duplicates::DeclinedGroup> declined = DeclinedGroupsFile::Parse(bytes);
    for (const Duplicates::DeclinedGroup& group : declined) {
        Fuzz::require(group.size() > 1, "a declined group of fewer than two entries");
        for (const QString& uid : group)
            Fuzz::require(IsKeepableUid(uid), "a declined group holds no UID an entry keeps");
    }
    Fuzz::require(DeclinedGroupsFile::Parse(DeclinedGroupsFile::Bytes(declined)) == declined,
                  "the declined groups read back otherwise");

    static RecordTable book;
    book = Fuzz::tableOfValues(data, size, false);
    for (int i = 1; i <= book.RecordCount; ++i)
        book[i].Identity.uid = QString::number(i);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    for (auto groups = Duplicates::FindGroups(book); !groups.isEmpty(); groups = Duplicates::FindGroups(book)) {
        const QList<int> group = groups.constFirst();
        Fuzz::require(group.size() > 1, "a group of one entry");
        const int count = book.RecordCount;
        const Record merged = Duplicates::MergedRecord(book, group, Duplicates::DefaultPicks(book, group), now);
        // Every number of the group's telephone fields is in the merged entry, in its field or a line.
        const QString kept = digitsOf(QString(merged.Phone + merged.PersonalData));
        for (const int slot : group)
            for (const QString& number : numbersOf(book[slot].Phone))
                Fuzz::require(kept.contains(number), "a merge lost a telephone");
        Fuzz::require(merged.Identity.uid == book[group.constFirst()].Identity.uid, "the merge took another UID");
        Duplicates::ApplyMerge(book, group, merged);
        Fuzz::require(book.RecordCount == count - group.size() + 1, "the merge left another number of entries");
        Fuzz::require(book[group.constFirst()] == merged, "the merged entry is not at the first one's place");
    }
    return 0;
}
