#include "operations/quick_search.h"
#include "support/file_bytes.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Five people whose fields overlap just enough to tell the rules apart.
RecordTable smallBook()
{
    return tableOf({
        {u"Ёлкина"_s, u"Мария"_s, u"Дачный пос., ул. Лесная, 4"_s, u"+7 (495) 123-45-67"_s,
         u"Соседка по даче\r\nЛюбит пионы"_s},
        {u"Елкин"_s, u"Пётр"_s, u"Москва, Тверская 77"_s, u"8 916 000 11 22"_s, QString()},
        {u"Иванов"_s, u"Иван"_s, u"Санкт-Петербург"_s, u"123-45"_s, u"Работа: завод"_s},
        {u"Müller"_s, u"Hans"_s, u"Berlin"_s, u"+49 30 1234567"_s, u"коллега\r\nЇЖАК з ҐАНКУ"_s},
        {u"Сидоров"_s, QString(), u"Тверь"_s, QString(), u"Номер 495 в записной"_s},
    });
}

} // namespace

class TestQuickSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matches_data();
    void matches();
    void keepsUpWithALargeBook();
    void everyCharacterFoldsToItsLowerCase();
};

void TestQuickSearch::matches_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("slots");

    QTest::newRow("empty query lists the whole book") << QString() << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("blanks only list the whole book") << u"   "_s << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("part of a surname, any case") << u"ИВАН"_s << QList<int>{3};
    QTest::newRow("a whole surname in capitals") << u"ИВАНОВ"_s << QList<int>{3};
    QTest::newRow("ё typed finds е and ё") << u"ёлк"_s << QList<int>{1, 2};
    QTest::newRow("е typed finds ё too") << u"елкина"_s << QList<int>{1};
    QTest::newRow("capital Ё in the query") << u"ПЁТР"_s << QList<int>{2};
    QTest::newRow("ё in a first name") << u"петр"_s << QList<int>{2};
    QTest::newRow("part of a street") << u"тверск"_s << QList<int>{2};
    QTest::newRow("every word must be found") << u"тверь сидор"_s << QList<int>{5};
    QTest::newRow("words may sit in different fields") << u"мария пионы"_s << QList<int>{1};
    QTest::newRow("a word found nowhere rules the record out") << u"мария тюльпаны"_s << QList<int>{};
    QTest::newRow("words found in different records find none") << u"мария тверь"_s << QList<int>{};
    QTest::newRow("a word in personal data") << u"завод"_s << QList<int>{3};
    QTest::newRow("a word in the second line of personal data") << u"пионы"_s << QList<int>{1};
    QTest::newRow("digits without punctuation") << u"4951234"_s << QList<int>{1};
    QTest::newRow("digits as written in the book") << u"+7 (495) 123-45-67"_s << QList<int>{1};
    QTest::newRow("part of a number with punctuation") << u"(495) 123-45"_s << QList<int>{1};
    QTest::newRow("a number with blanks is one number") << u"916 000"_s << QList<int>{2};
    QTest::newRow("a number in three groups") << u"916 000 11"_s << QList<int>{2};
    QTest::newRow("digits are looked for in the telephone alone") << u"495"_s << QList<int>{1};
    QTest::newRow("digits that the address holds do not count") << u"77"_s << QList<int>{};
    QTest::newRow("digits shared by several telephones") << u"12345"_s << QList<int>{1, 3, 4};
    QTest::newRow("a name and a number") << u"иванов 123"_s << QList<int>{3};
    QTest::newRow("part of a name and a number") << u"иван 123"_s << QList<int>{3};
    QTest::newRow("a record without a telephone has no digits") << u"сидоров 1"_s << QList<int>{};
    QTest::newRow("letters outside Cyrillic, any case") << u"mÜLL"_s << QList<int>{4};
    QTest::newRow("Ukrainian letters, any case") << u"їжак ґанку"_s << QList<int>{4};
    QTest::newRow("no match") << u"Шерлок"_s << QList<int>{};
    QTest::newRow("a word does not run across two fields") << u"мариядачный"_s << QList<int>{};
}

void TestQuickSearch::matches()
{
    QFETCH(QString, query);
    QFETCH(QList<int>, slots);

    const RecordTable book = smallBook();
    QuickSearchIndex index(book);
    QCOMPARE(index.Matches(query), slots);
}

void TestQuickSearch::keepsUpWithALargeBook()
{
    QList<Record> records;
    // The number is padded to seven digits: record 999 gets a telephone that reads 79000000999
    // once the punctuation is gone.
    for (int i = 1; i <= RecordTable::Capacity; ++i)
        records.append(
            {u"Фамилия%1"_s.arg(i), u"Имя"_s, u"Адрес"_s, u"+7 900 %1"_s.arg(i, 7, 10, QChar(u'0')), QString()});
    const RecordTable book = tableOf(records);
    QuickSearchIndex index(book);
    QCOMPARE(index.size(), 1000);
    // A window opens with the index folded in parts; a search before the last part finds as well.
    QVERIFY(!index.FoldSome(100));
    QVERIFY(!index.folded());
    // The last record is asked for while folding is unfinished, so Matches has to complete it
    // before it answers.
    QCOMPARE(index.Matches(u"фамилия1000"_s), QList<int>{1000});
    QVERIFY(index.folded());
    QCOMPARE(index.Matches(u"9000000999"_s), QList<int>{999});
    // Found as part of a word: 99 itself and 990 to 999, but not 199, where 99 does not follow the
    // letters directly.
    QCOMPARE(index.Matches(u"фамилия99"_s), (QList<int>{99, 990, 991, 992, 993, 994, 995, 996, 997, 998, 999}));
}

// Case is folded by a table of every unit of the first plane: it must agree with Qt's lower case on
// each of them, "ё" and "Ё" going to "е", and leave the halves of a surrogate pair as they are.
void TestQuickSearch::everyCharacterFoldsToItsLowerCase()
{
    QString all(0x10000, Qt::Uninitialized);
    // The counter is wider than the unit it stands for: a char16_t would wrap to 0 after 0xFFFF
    // and the loop would not end.
    for (char32_t u = 0; u < 0x10000; ++u)
        all[qsizetype(u)] = QChar{static_cast<char16_t>(u)};
    const QString folded = QuickSearchIndex::Fold(all);
    QCOMPARE(folded.size(), all.size());
    for (char32_t u = 0; u < 0x10000; ++u) {
        const QChar c{static_cast<char16_t>(u)};
        const QChar lower = c.isSurrogate() ? c : c.toLower();
        // Ё becomes ё by the lower case and then е here.
        const QChar expected = lower == u'ё' ? QChar(u'е') : lower;
        if (folded[qsizetype(u)] != expected)
            QFAIL(qPrintable(u"U+%1 folds to U+%2, not U+%3"_s.arg(QString::number(quint32(u), 16),
                                                                   QString::number(folded[qsizetype(u)].unicode(), 16),
                                                                   QString::number(expected.unicode(), 16))));
    }
}

QTEST_GUILESS_MAIN(TestQuickSearch)
#include "tst_quick_search.moc"
