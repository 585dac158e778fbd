// Entries likely the same person, found by their name, telephone or e-mail, and folded into one that
// keeps every value; the groups the user declined, beside the book.

#include "data/contacts_transfer.h"
#include "data/line_file.h"
#include "operations/duplicates.h"
#include "support/file_bytes.h"
#include "support/record_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kNow = QDateTime(QDate(2027, 1, 2), QTime(10, 0), Qt::UTC);

QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(LISTOVED_DUPLICATES_DIR "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", name);
    return file.readAll();
}

// The 17 entries of the seven people, as the three imports leave them in an empty book.
RecordTable seventeen()
{
    RecordTable book;
    ImportContacts(fixture("phone.vcf"), ContactsFormat::VCard, book, kNow);
    ImportContacts(fixture("contacts.csv"), ContactsFormat::Csv, book, kNow);
    ImportContacts(fixture("mail.csv"), ContactsFormat::Csv, book, kNow);
    return book;
}

// Merges the first group with the default picks until none is left.
void mergeAll(RecordTable& book)
{
    for (auto groups = Duplicates::FindGroups(book); !groups.isEmpty(); groups = Duplicates::FindGroups(book)) {
        const QList<int>& group = groups.constFirst();
        Duplicates::ApplyMerge(book, group,
                               Duplicates::MergedRecord(book, group, Duplicates::DefaultPicks(book, group), kNow));
    }
}

// The last 10 digits of a number, as the rules compare it.
QString digitsOf(QStringView number)
{
    QString digits;
    for (const QChar c : number)
        if (c.isDigit())
            digits += c;
    return digits.right(10);
}

// Every number an entry holds: its field and the numbers of its lines.
QStringList numbersOf(const Record& r)
{
    QStringList numbers{digitsOf(r.Phone)};
    for (const QString& line : r.PersonalData.split(u"\r\n"_s))
        if (line.contains(u"елефон: "_s))
            numbers << digitsOf(line.sliced(line.indexOf(u": "_s) + 2));
    return numbers;
}

Record entry(const QString& surname, const QString& firstName, const QString& phone = {},
             const QString& personalData = {}, const QString& uid = {})
{
    Record r{surname, firstName, {}, phone, personalData};
    r.Identity.uid = uid;
    return r;
}

} // namespace

class TestDuplicates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void seventeenEntriesFoldToSevenWithNoValueLost();
    void oneMergedEntryHoldsWhatItsThreeEntriesHeld();
    void rules_data();
    void rules();
    void groupsAreConnectedSets();
    void declinedGroupIsNotOfferedAgain();
    void declinedGroupsFileBesideTheBook();
    void addedEntriesLikelyTheSame();
    void picksChooseEachField();
    void mergedEntryExportsEveryTelephone();
};

void TestDuplicates::seventeenEntriesFoldToSevenWithNoValueLost()
{
    RecordTable book = seventeen();
    QCOMPARE(book.RecordCount, 17);
    const RecordTable before = book;
    QCOMPARE(Duplicates::FindGroups(book).size(), 7);

    mergeAll(book);
    QCOMPARE(book.RecordCount, 7);
    QStringList surnames;
    for (int i = 1; i <= book.RecordCount; ++i)
        surnames << book[i].Surname;
    QCOMPARE(surnames, (QStringList{u"Иванов"_s, u"Петрова"_s, u"Сидоров"_s, u"Смирнова"_s, u"Кузнецов"_s,
                                    u"Попова"_s, u"Волков"_s}));

    QStringList numbers, texts, lines;
    for (int i = 1; i <= book.RecordCount; ++i) {
        numbers << numbersOf(book[i]);
        texts << book[i].Address << book[i].PersonalData.split(u"\r\n"_s);
        lines << book[i].PersonalData.split(u"\r\n"_s);
    }
    // Every telephone, address and line of personal data of the 17 is in the 7.
    for (int i = 1; i <= before.RecordCount; ++i) {
        const Record& r = before[i];
        for (const QString& number : numbersOf(r))
            QVERIFY2(number.isEmpty() || numbers.contains(number), qPrintable(number));
        if (!r.Address.isEmpty())
            QVERIFY2(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.endsWith(r.Address); }),
                     qPrintable(r.Address));
        for (const QString& line : r.PersonalData.split(u"\r\n"_s, Qt::SkipEmptyParts))
            QVERIFY2(lines.contains(line), qPrintable(line));
    }
}

void TestDuplicates::oneMergedEntryHoldsWhatItsThreeEntriesHeld()
{
    RecordTable book = seventeen();
    const QList<int> ivanov = Duplicates::FindGroups(book).constFirst();
    QCOMPARE(ivanov, (QList<int>{1, 8, 13}));
    const QString uid = book[1].Identity.uid;
    const Record merged = Duplicates::MergedRecord(book, ivanov, Duplicates::DefaultPicks(book, ivanov), kNow);
    QCOMPARE(fieldsOf({merged}),
             QStringList{rec(u"Иванов"_s, u"Иван"_s, u"ул. Тверская, д. 1, кв. 5, Москва, 125009, Россия"_s,
                             u"+7 916 123-45-67"_s,
                             u"Домашний телефон: +7 495 765-43-21\r\n"
                             u"Рабочий телефон: +7 495 123-45-67\r\n"
                             u"Адрес: ул. Тверская, д. 1, кв. 5, Москва\r\n"
                             u"Эл. почта: ivanov@example.ru\r\n"
                             u"Эл. почта: i.ivanov@work.example"_s)});
    QCOMPARE(merged.Identity.uid, uid);
    QCOMPARE(merged.Identity.revised, kNow);

    const QString after = book[2].Surname;
    Duplicates::ApplyMerge(book, ivanov, merged);
    QCOMPARE(book.RecordCount, 15);
    QCOMPARE(book[1], merged);
    QCOMPARE(book[1].Identity.uid, uid);
    QCOMPARE(book[2].Surname, after);
    QCOMPARE(book.CurrentIndex, 1);
    QCOMPARE(book[16], Record{});
    QCOMPARE(book[17], Record{});
}

void TestDuplicates::rules_data()
{
    QTest::addColumn<Record>("a");
    QTest::addColumn<Record>("b");
    QTest::addColumn<bool>("same");

    QTest::newRow("same name, case, ё and blanks folded")
        << entry(u"Сидоров"_s, u"Пётр"_s) << entry(u"СИДОРОВ "_s, u"петр"_s) << true;
    QTest::newRow("\"Фамилия Имя\" in one field against the two fields")
        << entry(u"Сидоров  Пётр"_s, {}) << entry(u"Сидоров"_s, u"Петр"_s) << true;
    QTest::newRow("\"Имя Фамилия\" in one field, as a mail program's display name")
        << entry(u"Анна Смирнова"_s, {}) << entry(u"Смирнова"_s, u"Анна"_s) << true;
    QTest::newRow("another first name is another person")
        << entry(u"Сидоров"_s, u"Пётр"_s) << entry(u"Сидоров"_s, u"Павел"_s) << false;
    QTest::newRow("the last 10 digits: +7 (495) 123-45-67 and 8 495 1234567")
        << entry(u"Кузнецов"_s, {}, u"+7 (495) 123-45-67"_s) << entry(u"Олежка"_s, {}, u"8 495 1234567"_s) << true;
    QTest::newRow("one of several numbers in the field")
        << entry(u"А"_s, {}, u"22-33-445, 8 916 000-11-22"_s) << entry(u"Б"_s, {}, u"+79160001122"_s) << true;
    QTest::newRow("a number and its extension")
        << entry(u"А"_s, {}, u"+7 495 555-01-23 доб. 115"_s) << entry(u"Б"_s, {}, u"84955550123"_s) << true;
    QTest::newRow("the field against a labelled telephone line")
        << entry(u"А"_s, {}, u"1"_s, u"заметка\r\nМобильный телефон: +7 916 000-11-22"_s)
        << entry(u"Б"_s, {}, u"8 (916) 000-11-22"_s) << true;
    QTest::newRow("a number under a label of the user's")
        << entry(u"А"_s, {}, {}, u"Дача: 8 4822 12-34-56"_s) << entry(u"Б"_s, {}, {}, u"Дача: +7 4822 123456"_s)
        << true;
    QTest::newRow("other last digits") << entry(u"А"_s, {}, u"+7 495 123-45-67"_s)
                                       << entry(u"Б"_s, {}, u"+7 495 123-45-68"_s) << false;
    QTest::newRow("short numbers are shared by many")
        << entry(u"А"_s, {}, u"01"_s) << entry(u"Б"_s, {}, u"01"_s) << false;
    QTest::newRow("a date is no number")
        << entry(u"А"_s, {}, {}, u"День рождения: 12.04.1985"_s) << entry(u"Б"_s, {}, u"12041985"_s) << false;
    QTest::newRow("an unlabelled number in the notes is no telephone line")
        << entry(u"А"_s, {}, {}, u"пропуск 123-45-67-89"_s) << entry(u"Б"_s, {}, u"1234567 89"_s) << false;
    QTest::newRow("the same e-mail, case folded")
        << entry(u"Волков"_s, {}, {}, u"Эл. почта: Volkov@Example.ru"_s)
        << entry(u"Дима"_s, {}, {}, u"Эл. почта: volkov@example.ru"_s) << true;
    QTest::newRow("another e-mail") << entry(u"А"_s, {}, {}, u"Эл. почта: a@example.ru"_s)
                                    << entry(u"Б"_s, {}, {}, u"Эл. почта: b@example.ru"_s) << false;
    QTest::newRow("empty entries are nobody") << entry({}, {}) << entry({}, {}) << false;
}

void TestDuplicates::rules()
{
    QFETCH(Record, a);
    QFETCH(Record, b);
    QFETCH(bool, same);
    const RecordTable book = tableOf({a, b});
    const QList<QList<int>> expected = same ? QList<QList<int>>{{1, 2}} : QList<QList<int>>{};
    QCOMPARE(Duplicates::FindGroups(book), expected);
}

// A shares a telephone with B, B a name with C: the three are one group, found at its first entry.
void TestDuplicates::groupsAreConnectedSets()
{
    const RecordTable book = tableOf({
        entry(u"Орлов"_s, {}, u"+7 900 000-00-01"_s),
        entry(u"Белов"_s, u"Иван"_s),
        entry(u"Иван Белов"_s, {}, u"8 900 0000001"_s),
        entry(u"Орлов"_s, u"Пётр"_s),
        entry(u"Белов"_s, u"Иван"_s, {}, u"Эл. почта: b@example.ru"_s),
        entry(u"Зимин"_s, {}, {}, u"Эл. почта: B@example.ru"_s),
    });
    QCOMPARE(Duplicates::FindGroups(book), (QList<QList<int>>{{1, 2, 3, 5, 6}}));
}

void TestDuplicates::declinedGroupIsNotOfferedAgain()
{
    RecordTable book = tableOf({entry(u"Белов"_s, u"Иван"_s, {}, {}, u"urn:uuid:a"_s),
                                entry(u"Белов"_s, u"Иван"_s, {}, {}, u"urn:uuid:b"_s),
                                entry(u"Орлов"_s, {}, u"1234567"_s, {}, u"urn:uuid:c"_s),
                                entry(u"Орлов"_s, {}, u"1234567"_s, {}, u"urn:uuid:d"_s)});
    const QList<Duplicates::DeclinedGroup> declined{Duplicates::UidsOfGroup(book, {1, 2})};
    QCOMPARE(declined.constFirst(), (QStringList{u"urn:uuid:a"_s, u"urn:uuid:b"_s}));
    QCOMPARE(Duplicates::FindGroups(book, declined), (QList<QList<int>>{{3, 4}}));
    QCOMPARE(Duplicates::FindGroups(book, {{u"urn:uuid:b"_s, u"urn:uuid:x"_s, u"urn:uuid:a"_s}}),
             (QList<QList<int>>{{3, 4}}));
    // A new entry that joins the group brings it back, with every entry of it.
    book[5] = entry(u"Белов"_s, u"Иван"_s, {}, {}, u"urn:uuid:e"_s);
    book.RecordCount = 5;
    QCOMPARE(Duplicates::FindGroups(book, declined), (QList<QList<int>>{{1, 2, 5}, {3, 4}}));
}

void TestDuplicates::declinedGroupsFileBesideTheBook()
{
    QCOMPARE(DeclinedGroupsFile::PathBeside(u"/x/datebase/База.Datebase"_s), u"/x/datebase/База.notdup"_s);
    const QList<Duplicates::DeclinedGroup> groups{{u"urn:uuid:a"_s, u"urn:uuid:b"_s},
                                                  {u"card-1@phone"_s, u"Ю"_s, u"urn:uuid:c"_s}};
    QCOMPARE(DeclinedGroupsFile::Bytes(groups), QByteArray("urn:uuid:a\turn:uuid:b\ncard-1@phone\t\xD0\xAE\turn:uuid:c\n"));
    QCOMPARE(DeclinedGroupsFile::Parse(DeclinedGroupsFile::Bytes(groups)), groups);
    // A damaged line is left out, the others kept.
    QCOMPARE(DeclinedGroupsFile::Parse("urn:uuid:a\turn:uuid:b\r\nalone\n\t\nx\t\x01y\n\xff\tz\n"),
             (QList<Duplicates::DeclinedGroup>{{u"urn:uuid:a"_s, u"urn:uuid:b"_s}}));

    QTemporaryDir dir;
    const QString path = dir.filePath(u"База.notdup"_s);
    QCOMPARE(DeclinedGroupsFile::Read(path), QList<Duplicates::DeclinedGroup>{});
    DeclinedGroupsFile::Write(path, groups);
    QCOMPARE(fileBytes(path), DeclinedGroupsFile::Bytes(groups));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, 0600u);
    QCOMPARE(DeclinedGroupsFile::Read(path), groups);
}

// What an import's summary says: the added entries likely the same as one the book held before.
void TestDuplicates::addedEntriesLikelyTheSame()
{
    RecordTable book;
    ImportContacts(fixture("phone.vcf"), ContactsFormat::VCard, book, kNow);
    QCOMPARE(Duplicates::AddedLikelySame(book, 1), 0);
    const int first = book.RecordCount + 1;
    ImportContacts(fixture("contacts.csv"), ContactsFormat::Csv, book, kNow);
    QCOMPARE(Duplicates::AddedLikelySame(book, first), 5);
    // Two added entries alike but like none before are not counted.
    book[book.RecordCount + 1] = entry(u"Новиков"_s, u"Юрий"_s);
    book[book.RecordCount + 2] = entry(u"Новиков"_s, u"Юрий"_s);
    book.RecordCount += 2;
    QCOMPARE(Duplicates::AddedLikelySame(book, first), 5);
    QCOMPARE(Duplicates::AddedLikelySame(book, first, {Duplicates::UidsOfGroup(book, {2, 9})}), 4);
}

void TestDuplicates::picksChooseEachField()
{
    const RecordTable book = tableOf({
        Record{u"Петрова"_s, u"Мария"_s, {}, u"+7 903 555-12-34"_s, u"подруга"_s},
        Record{u"Петрова"_s, u"Мария Сергеевна"_s, u"ул. Мира 3, Казань"_s, u"8 (903) 555-12-34"_s, u"подруга"_s},
    });
    const QList<int> group{1, 2};
    QCOMPARE(Duplicates::DefaultPicks(book, group), (Duplicates::Picks{1, 1, 1, 1}));
    QVERIFY(!Duplicates::ValuesDiffer(book, group, Duplicates::Field::Surname));
    QVERIFY(Duplicates::ValuesDiffer(book, group, Duplicates::Field::FirstName));
    QVERIFY(Duplicates::ValuesDiffer(book, group, Duplicates::Field::Address) == false);
    QVERIFY(!Duplicates::ValuesDiffer(book, group, Duplicates::Field::Phone));
    // The first one's telephone is the same number: no line for it; the other spelling of the name is one.
    QCOMPARE(fieldsOf({Duplicates::MergedRecord(book, group, {0, 0, 1, 0}, kNow)}),
             QStringList{rec(u"Петрова"_s, u"Мария"_s, u"ул. Мира 3, Казань"_s, u"+7 903 555-12-34"_s,
                             u"Псевдоним: Петрова Мария Сергеевна\r\nподруга"_s)});
}

void TestDuplicates::mergedEntryExportsEveryTelephone()
{
    RecordTable book = seventeen();
    mergeAll(book);
    const QString card = QString::fromUtf8(ExportBook(book, ContactsFormat::VCard, VCardVersion::V3, kNow));
    const qsizetype begin = card.indexOf(u"N:Иванов;Иван"_s);
    const QString ivanov = card.sliced(begin, card.indexOf(u"END:VCARD"_s, begin) - begin);
    QStringList tels;
    for (const QString& line : ivanov.split(u"\r\n"_s))
        if (line.startsWith(u"TEL"_s))
            tels << line;
    QCOMPARE(tels, (QStringList{u"TEL;TYPE=pref:+7 916 123-45-67"_s, u"TEL;TYPE=home,voice:+7 495 765-43-21"_s,
                                u"TEL;TYPE=work,voice:+7 495 123-45-67"_s}));
    QVERIFY(!ivanov.contains(u"NOTE"_s));
}

QTEST_GUILESS_MAIN(TestDuplicates)
#include "tst_duplicates.moc"
