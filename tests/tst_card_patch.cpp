// A server's card patched with the book's change: only the changed values' lines differ, and the
// reader gives the book's new entry back from it.

#include "data/contacts_transfer.h"
#include "support/record_text.h"
#include "sync/card_patch.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A phone's card with what the book cannot hold: a photo, an X- property, a group, parameters of its own.
const QByteArray kPhoneCard =
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "PRODID:-//Apple Inc.//iPhone OS 17.2//EN\r\n"
    "N:Петров;Пётр;Петрович;;\r\n"
    "FN:Пётр Петров\r\n"
    "item1.TEL;type=pref:+7 912 555-01-23\r\n"
    "TEL;TYPE=CELL:+7 912 555-01-24\r\n"
    "EMAIL;TYPE=INTERNET;TYPE=HOME:petr@example.org\r\n"
    "EMAIL;TYPE=INTERNET;TYPE=WORK:p.petrov@example.com\r\n"
    "EMAIL;TYPE=INTERNET:third@example.net\r\n"
    "X-SOCIALPROFILE;type=telegram:x-apple:petrov\r\n"
    "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsL\r\n"
    " DBkSEw8UHRofHh0aHBwgJC4nICIsIxwcKDcpLDAxNDQ0Hyc5PTgyPC4zNDL/\r\n"
    "NOTE:Старый знакомый\\, с работы\r\n"
    "REV:2026-12-01T10:00:00Z\r\n"
    "UID:4B1A-PHONE\r\n"
    "X-PHONETIC-LAST-NAME:Petrov\r\n"
    "END:VCARD\r\n";

const QDateTime kNow(QDate(2027, 1, 2), QTime(10, 30), Qt::UTC);

Record readBack(const QByteArray& card)
{
    const std::optional<Record> r = CardRecord(card);
    Record unreadable;
    unreadable.Surname = u"(unreadable)"_s;
    return r.value_or(unreadable);
}

} // namespace

class TestCardPatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void phoneCardAsTheBookHoldsIt();
    void onlyTheChangedLinesDiffer_data();
    void onlyTheChangedLinesDiffer();
    void valueChangedOnBothSidesTakesTheBooks();
    void nothingChangedKeepsTheCard();
    void changedPropertiesNameWhatDiffers();
};

void TestCardPatch::phoneCardAsTheBookHoldsIt()
{
    // What the rows below change, as the import gave it to the book.
    QCOMPARE(fieldsOf({readBack(kPhoneCard)}),
             QStringList{rec(u"Петров"_s, u"Пётр Петрович"_s, {}, u"+7 912 555-01-23"_s,
                             u"Мобильный телефон: +7 912 555-01-24\r\nЭл. почта: petr@example.org\r\n"
                             u"Эл. почта: p.petrov@example.com\r\nЭл. почта: third@example.net\r\n"
                             u"Старый знакомый, с работы"_s)});
}

void TestCardPatch::onlyTheChangedLinesDiffer_data()
{
    QTest::addColumn<QByteArray>("card");
    // The book's change: in field ("Surname", "Phone", "PersonalData"), the text from becomes to.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // The card's change besides its REV: the bytes lineFrom become lineTo.
    QTest::addColumn<QByteArray>("lineFrom");
    QTest::addColumn<QByteArray>("lineTo");

    QTest::newRow("phone: the grouped preferred TEL keeps its group and parameters")
        << kPhoneCard << u"Phone"_s << u"+7 912 555-01-23"_s << u"+7 912 555-99-99"_s
        << QByteArray("item1.TEL;type=pref:+7 912 555-01-23\r\n")
        << QByteArray("item1.TEL;type=pref:+7 912 555-99-99\r\n");
    QTest::newRow("second e-mail line: the second EMAIL, not the first or third")
        << kPhoneCard << u"PersonalData"_s << u"p.petrov@example.com"_s << u"petrov@example.ru"_s
        << QByteArray("EMAIL;TYPE=INTERNET;TYPE=WORK:p.petrov@example.com\r\n")
        << QByteArray("EMAIL;TYPE=INTERNET;TYPE=WORK:petrov@example.ru\r\n");
    QTest::newRow("note, in 3.0's escaping")
        << kPhoneCard << u"PersonalData"_s << u"Старый знакомый, с работы"_s << u"Новый знакомый; с дачи"_s
        << QByteArray("NOTE:Старый знакомый\\, с работы\r\n") << QByteArray("NOTE:Новый знакомый\\; с дачи\r\n");
    QTest::newRow("an e-mail removed in the book leaves the card")
        << kPhoneCard << u"PersonalData"_s << u"\r\nЭл. почта: third@example.net"_s << QString()
        << QByteArray("EMAIL;TYPE=INTERNET:third@example.net\r\n") << QByteArray();
    QTest::newRow("a title added in the book is added before END")
        << kPhoneCard << u"PersonalData"_s << u"third@example.net"_s << u"third@example.net\r\nДолжность: инженер"_s
        << QByteArray("END:VCARD\r\n") << QByteArray("TITLE:инженер\r\nEND:VCARD\r\n");
    QTest::newRow("surname: N and FN replaced in place, the patronymic kept with the first name")
        << kPhoneCard << u"Surname"_s << u"Петров"_s << u"Сидоров"_s
        << QByteArray("N:Петров;Пётр;Петрович;;\r\nFN:Пётр Петров\r\n")
        << QByteArray("N:Сидоров;Пётр Петрович;;;\r\nFN:Пётр Петрович Сидоров\r\n");
    QByteArray lineFeeds = kPhoneCard;
    lineFeeds.replace("\r\n", "\n");
    QTest::newRow("a card of LF line ends keeps them")
        << lineFeeds << u"Phone"_s << u"+7 912 555-01-23"_s << u"+7 912 555-99-99"_s
        << QByteArray("item1.TEL;type=pref:+7 912 555-01-23\n") << QByteArray("item1.TEL;type=pref:+7 912 555-99-99\n");
    const QByteArray v4 =
        "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:urn:uuid:4f0c2a4e-1b7d-4c55-9d1e-0a6b3c2d1e0f\r\n"
        "REV:20261201T100000Z\r\nFN:Анна Смирнова\r\nN:Смирнова;Анна;;;\r\n"
        "TEL;VALUE=uri;PREF=1;TYPE=cell:tel:+7-912-555-0101\r\nNOTE:a;b\r\nX-CUSTOM:keep\r\nEND:VCARD\r\n";
    QTest::newRow("4.0: a number that is no global one becomes text")
        << v4 << u"Phone"_s << u"+7-912-555-0101"_s << u"8 (912) 555-01-02"_s
        << QByteArray("TEL;VALUE=uri;PREF=1;TYPE=cell:tel:+7-912-555-0101\r\n")
        << QByteArray("TEL;PREF=1;TYPE=cell;VALUE=text:8 (912) 555-01-02\r\n");
    QTest::newRow("4.0: the note in 4.0's escaping, its semicolon as it is")
        << v4 << u"PersonalData"_s << u"a;b"_s << u"x;y, z"_s << QByteArray("NOTE:a;b\r\n")
        << QByteArray("NOTE:x;y\\, z\r\n");
    const QByteArray v21 = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Орлов;Иван\r\nTEL;CELL:+79125550101\r\n"
                           "NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:=D0=9F=D1=80=D0=B8=\r\n=D0=B2=D0=B5=D1=82\r\n"
                           "REV:20261201T100000Z\r\nEND:VCARD\r\n";
    QTest::newRow("2.1: a quoted-printable note over two lines replaced whole, as plain text")
        << v21 << u"PersonalData"_s << u"Привет"_s << u"Пока"_s
        << QByteArray("NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:=D0=9F=D1=80=D0=B8=\r\n=D0=B2=D0=B5=D1=82\r\n")
        << QByteArray("NOTE:Пока\r\n");
}

void TestCardPatch::onlyTheChangedLinesDiffer()
{
    QFETCH(QByteArray, card);
    QFETCH(QString, field);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QByteArray, lineFrom);
    QFETCH(QByteArray, lineTo);

    const Record synced = readBack(card);
    Record now = synced;
    QString& value = field == u"Surname" ? now.Surname : field == u"Phone" ? now.Phone : now.PersonalData;
    QVERIFY(value.contains(from));
    value.replace(from, to);
    now.Identity.revised = kNow;

    QByteArray expected = card;
    QVERIFY(expected.contains(lineFrom));
    expected.replace(lineFrom, lineTo);
    static const QRegularExpression rev(u"^REV:[0-9TZ:-]*(?=\\r?$)"_s, QRegularExpression::MultilineOption);
    const bool v4 = card.contains("VERSION:4.0");
    const QString revised = v4 ? u"REV:20270102T103000Z"_s : u"REV:2027-01-02T10:30:00Z"_s;
    expected = QString::fromUtf8(expected).replace(rev, revised).toUtf8();

    const QByteArray patched = PatchedCard(card, synced, now, kNow);
    // Line by line, so that a failure names the line.
    QCOMPARE(QString::fromUtf8(patched).split(u'\n'), QString::fromUtf8(expected).split(u'\n'));
    QCOMPARE(fieldsOf({readBack(patched)}), fieldsOf({now}));
}

void TestCardPatch::valueChangedOnBothSidesTakesTheBooks()
{
    // The server's card changed the phone and an e-mail since the book's entry was synchronised; the
    // book changed the phone too. The book's number replaces the server's, the server's e-mail stays.
    const Record synced = readBack(kPhoneCard);
    QByteArray server = kPhoneCard;
    server.replace("item1.TEL;type=pref:+7 912 555-01-23", "item1.TEL;type=pref:+7 912 555-00-00")
        .replace("third@example.net", "third@example.com");
    Record now = synced;
    now.Phone = u"+7 912 555-99-99"_s;
    now.Identity.revised = kNow;
    QByteArray expected = server;
    expected.replace("item1.TEL;type=pref:+7 912 555-00-00", "item1.TEL;type=pref:+7 912 555-99-99")
        .replace("REV:2026-12-01T10:00:00Z", "REV:2027-01-02T10:30:00Z");
    QCOMPARE(QString::fromUtf8(PatchedCard(server, synced, now, kNow)).split(u'\n'),
             QString::fromUtf8(expected).split(u'\n'));
}

void TestCardPatch::nothingChangedKeepsTheCard()
{
    const Record synced = readBack(kPhoneCard);
    Record now = synced;
    // A new time of change alone is no change of what the card says.
    now.Identity.revised = kNow;
    QCOMPARE(PatchedCard(kPhoneCard, synced, now, kNow), kPhoneCard);
}

void TestCardPatch::changedPropertiesNameWhatDiffers()
{
    const Record synced = readBack(kPhoneCard);
    Record now = synced;
    now.Phone = u"+7 912 555-99-99"_s;
    QCOMPARE(ChangedProperties(synced, now), QSet<QString>{u"TEL"_s});
    now.PersonalData.replace(u"petr@example.org"_s, u"p@example.org"_s).replace(u"Старый"_s, u"Новый"_s);
    QCOMPARE(ChangedProperties(synced, now), (QSet<QString>{u"TEL"_s, u"EMAIL"_s, u"NOTE"_s}));
    QCOMPARE(ChangedProperties(synced, synced), QSet<QString>{});
}

QTEST_GUILESS_MAIN(TestCardPatch)
#include "tst_card_patch.moc"
