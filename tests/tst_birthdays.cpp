// Birthdays from the personal data: each date form a user types or the import writes, and which
// entries fall within the thirty days from today.

#include "data/personal_data_lines.h"
#include "operations/birthdays.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A book of entries named by their surname, each with a personal data of the given text.
RecordTable bookOf(const QList<std::pair<QString, QString>>& entries)
{
    RecordTable book;
    for (const auto& [surname, personal] : entries) {
        Record& r = book[++book.RecordCount];
        r.Surname = surname;
        r.PersonalData = personal;
    }
    return book;
}

// "Surname dd.MM.yyyy turns" of each upcoming birthday.
QStringList listed(const RecordTable& book, const QDate& today)
{
    QStringList out;
    for (const Birthdays::Upcoming& u : Birthdays::Within(book, today))
        out << u"%1 %2 %3"_s.arg(book[u.slot].Surname, u.date.toString(u"dd.MM.yyyy"_s)).arg(u.turns);
    return out;
}

} // namespace

class TestBirthdays : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsEachForm_data();
    void readsEachForm();
    void listsTheThirtyDays_data();
    void listsTheThirtyDays();
    void findsTheLineAmongOtherText();
};

void TestBirthdays::readsEachForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("date"); // yyyy-MM-dd, the year 0000 when none; empty when refused

    QTest::newRow("import's full date") << u"12.04.1985"_s << u"1985-04-12"_s;
    QTest::newRow("import's date without a year") << u"12.04"_s << u"0000-04-12"_s;
    QTest::newRow("two-digit year of the last century") << u"12.04.85"_s << u"1985-04-12"_s;
    QTest::newRow("two-digit year of this century") << u"12.04.19"_s << u"2019-04-12"_s;
    QTest::newRow("month as a word") << u"12 апреля 1985"_s << u"1985-04-12"_s;
    QTest::newRow("month as a word, capital") << u"3 Мая 1990 г."_s << u"1990-05-03"_s;
    QTest::newRow("month as a word, no year") << u"29 февраля"_s << u"0000-02-29"_s;
    QTest::newRow("ISO date") << u"1985-04-12"_s << u"1985-04-12"_s;
    QTest::newRow("refused: no such day") << u"31.04.1985"_s << QString();
    QTest::newRow("refused: not a month") << u"12 апрель 1985"_s << QString();
    QTest::newRow("refused: free text") << u"весной"_s << QString();
    QTest::newRow("refused: a year to come") << u"1.01.2090"_s << QString();
    QTest::newRow("refused: the import's form, a year to come") << u"01.01.2090"_s << QString();
    QTest::newRow("refused: ISO year to come") << u"2090-01-01"_s << QString();
}

void TestBirthdays::readsEachForm()
{
    QFETCH(QString, text);
    QFETCH(QString, date);
    const std::optional<DayOfYear> d = TypedDate(text, QDate(2027, 1, 2));
    QCOMPARE(d ? u"%1-%2-%3"_s.arg(d->year, 4, 10, QChar(u'0')).arg(d->month, 2, 10, QChar(u'0')).arg(d->day, 2, 10, QChar(u'0'))
               : QString(),
             date);
}

void TestBirthdays::listsTheThirtyDays_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("across the year's end")
        << QDate(2026, 12, 20)
        << QStringList{u"Рождественский 20.12.2026 0"_s, u"Новогодний 01.01.2027 42"_s,
                       u"Январский 18.01.2027 0"_s};
    QTest::newRow("a leap day in a common year is 28 February")
        << QDate(2027, 2, 10) << QStringList{u"Високосный 28.02.2027 39"_s, u"Мартовский 01.03.2027 0"_s};
    QTest::newRow("a leap day in a leap year is its own day")
        << QDate(2028, 2, 28) << QStringList{u"Високосный 29.02.2028 40"_s, u"Мартовский 01.03.2028 0"_s};
}

void TestBirthdays::listsTheThirtyDays()
{
    QFETCH(QDate, today);
    QFETCH(QStringList, expected);
    // In the book's order, not the dates'; 19 January is the 31st day from 20 December.
    const RecordTable book = bookOf({
        {u"Январский"_s, u"День рождения: 18.01"_s},
        {u"Поздний"_s, u"День рождения: 19.01"_s},
        {u"Новогодний"_s, u"День рождения: 01.01.1985"_s},
        {u"Мартовский"_s, u"День рождения: 1 марта"_s},
        {u"Високосный"_s, u"День рождения: 1988-02-29"_s},
        {u"Рождественский"_s, u"День рождения: 20.12"_s},
        {u"Без даты"_s, u"День рождения: весной"_s},
    });
    QCOMPARE(listed(book, today), expected);
}

void TestBirthdays::findsTheLineAmongOtherText()
{
    // A user types the line anywhere; other labels and text around it do not hide it.
    const RecordTable book =
        bookOf({{u"Сидоров"_s, u"познакомились в Твери\r\nЭл. почта: s@example.ru\r\nДень рождения: 05.01.70\r\n"_s}});
    QCOMPARE(listed(book, QDate(2027, 1, 2)), QStringList{u"Сидоров 05.01.2027 57"_s});
}

QTEST_GUILESS_MAIN(TestBirthdays)
#include "tst_birthdays.moc"
