// The vCard reader on the quirks of real files, one quirk a row, and the writer's bytes.

#include "data/contacts_transfer.h"
#include "support/file_bytes.h"
#include "support/record_text.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Record)

namespace {

int changedCount(const ContactEntries& e)
{
    return static_cast<int>(std::count(e.changed.begin(), e.changed.end(), true));
}

} // namespace

class TestVCard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reading_data();
    void reading();
    void writing_data();
    void writing();
    void longLinesFoldBetweenLetters();
};

void TestVCard::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("changed");
    QTest::addColumn<int>("unreadableLine");

    QTest::newRow("RFC 2426 example: organisation as surname, folded address, work fax, tilde in a URL")
        << QByteArray("BEGIN:vCard\r\nVERSION:3.0\r\nFN:Frank Dawson\r\nORG:Lotus Development Corporation\r\n"
                      "ADR;TYPE=WORK,POSTAL,PARCEL:;;6544 Battleford Drive\r\n ;Raleigh;NC;27613-3502;U.S.A.\r\n"
                      "TEL;TYPE=VOICE,MSG,WORK:+1-919-676-9515\r\nTEL;TYPE=FAX,WORK:+1-919-676-9564\r\n"
                      "EMAIL;TYPE=INTERNET,PREF:Frank_Dawson@Lotus.com\r\nEMAIL;TYPE=INTERNET:fdawson@earthlink.net\r\n"
                      "URL:http://home.earthlink.net/~fdawson\r\nEND:vCard\r\n")
        << QStringList{rec(u"Lotus Development Corporation"_s, {},
                           u"6544 Battleford Drive, Raleigh, NC, 27613-3502, U.S.A."_s, u"+1-919-676-9515"_s,
                           u"Рабочий факс: +1-919-676-9564\r\nЭл. почта: Frank_Dawson@Lotus.com\r\n"
                           u"Эл. почта: fdawson@earthlink.net\r\nСайт: http://home.earthlink.net/\nfdawson"_s)}
        << 1 << 0;
    QTest::newRow("RFC 6350 example: PREF=1, VALUE=uri with ext, quoted TYPE list, date without year")
        << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Simon Perreault\r\nN:Perreault;Simon;;;ing. jr,M.Sc.\r\n"
                      "BDAY:--0203\r\nGENDER:M\r\nEMAIL;TYPE=work:simon.perreault@viagenie.ca\r\n"
                      "TEL;VALUE=uri;TYPE=\"work,cell,voice,video,text\":tel:+1-418-262-6501\r\n"
                      "TEL;VALUE=uri;TYPE=\"work,voice\";PREF=1:tel:+1-418-656-9254;ext=102\r\nEND:VCARD\r\n")
        << QStringList{rec(u"Perreault"_s, u"Simon"_s, {}, u"+1-418-656-9254 доб. 102"_s,
                           u"Мобильный телефон: +1-418-262-6501\r\nДень рождения: 03.02\r\n"
                           u"Эл. почта: simon.perreault@viagenie.ca"_s)}
        << 0 << 0;
    QTest::newRow("2.1 quoted-printable UTF-8, soft break between the two bytes of one letter, bare TEL;CELL;PREF")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:"
                      "=D0=9F=D0=B5=D1=82=D1=80=D0=BE=D0=B2;=D0=98=D0=B2=D0=B0=D0=\r\n=BD;;;\r\n"
                      "TEL;WORK:+74955550123\r\nTEL;CELL;PREF:+79125550123\r\nEND:VCARD\r\n")
        << QStringList{rec(u"Петров"_s, u"Иван"_s, {}, u"+79125550123"_s, u"Рабочий телефон: +74955550123"_s)} << 0
        << 0;
    QTest::newRow("2.1 quoted-printable note: =0D=0A is a line break, a soft break joins words")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Lee;Ann;;;\r\nNOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:"
                      "=D0=94=D0=B0=D1=87=D0=B0=0D=0Aone =\r\ntwo\r\nEND:VCARD\r\n")
        << QStringList{rec(u"Lee"_s, u"Ann"_s, {}, {}, u"Дача\r\none two"_s)} << 0 << 0;
    QTest::newRow("2.1 quoted-printable values that end in an escaped byte at the end of the line")
        << QByteArray(
               "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=D0=9B=D0=B8;=D0=90=D0=BD"
               "=D0=BD=D0=B0\r\nNOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:=D0=94=D0=B0=D1=87=D0=B0\r\n"
               "END:VCARD\r\n")
        << QStringList{rec(u"Ли"_s, u"Анна"_s, {}, {}, u"Дача"_s)} << 0 << 0;
    QTest::newRow("CHARSET=WINDOWS-1251 quoted-printable")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=WINDOWS-1251;ENCODING=QUOTED-PRINTABLE:"
                      "=D1=E8=E4=EE=F0=EE=E2;=CF=B8=F2=F0;;;\r\nEND:VCARD\r\n")
        << QStringList{rec(u"Сидоров"_s, u"Пётр"_s, {}, {}, {})} << 0 << 0;
    QTest::newRow("CHARSET=KOI8-R in eight bits, given name only")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=KOI8-R:;\xEF\xCC\xC5\xC7;;;\r\nEND:VCARD\r\n")
        << QStringList{rec({}, u"Олег"_s, {}, {}, {})} << 0 << 0;
    QTest::newRow("2.1 without CHARSET in UTF-8, Ukrainian letters")
        << QByteArray(
               "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Коваленко;Олексій;Ґрицько;;\r\nADR;HOME:;;вул. Їжакевича 5;Київ;;;"
               "Україна\r\nEND:VCARD\r\n")
        << QStringList{rec(u"Коваленко"_s, u"Олексій Ґрицько"_s, u"вул. Їжакевича 5, Київ, Україна"_s, {}, {})} << 0
        << 0;
    QTest::newRow("2.1 without CHARSET in Windows-1251 bytes")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN:\xC8\xE2\xE0\xED\xEE\xE2;\xC8\xE2\xE0\xED;;;\r\nEND:VCARD\r\n")
        << QStringList{rec(u"Иванов"_s, u"Иван"_s, {}, {}, {})} << 0 << 0;
    QTest::newRow("fold inside the bytes of one letter")
        << QByteArray(
               "BEGIN:VCARD\r\nVERSION:3.0\r\nN:\xD0\xA8\xD0\xB5\xD0\r\n \xB2\xD1\x87\xD0\xB5\xD0\xBD\xD0\xBA\xD0"
               "\xBE;\xD0\xA2\xD0\xB0\xD1\x80\xD0\xB0\xD1\r\n\t\x81;;;\r\nEND:VCARD\r\n")
        << QStringList{rec(u"Шевченко"_s, u"Тарас"_s, {}, {}, {})} << 0 << 0;
    QTest::newRow("lower-case names and parameters, LF line ends")
        << QByteArray("begin:vcard\nversion:3.0\nn:Иванова;Мария;;;\ntel;type=home:+7 495 000-00-01\n"
                      "tel;type=cell,pref:+7 900 000-00-02\nend:vcard\n")
        << QStringList{rec(u"Иванова"_s, u"Мария"_s, {}, u"+7 900 000-00-02"_s,
                           u"Домашний телефон: +7 495 000-00-01"_s)}
        << 0 << 0;
    QTest::newRow("UTF-8 byte order mark, two cards")
        << QByteArray("\xEF\xBB\xBF"
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Орлов;;;;\r\nEND:VCARD\r\n\r\n"
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Орлова;;;;\r\nEND:VCARD\r\n")
        << QStringList{rec(u"Орлов"_s, {}, {}, {}, {}), rec(u"Орлова"_s, {}, {}, {}, {})} << 0 << 0;
    QTest::newRow("group item1.TEL with its own label")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Белов;Олег;;;\r\nitem1.TEL:+7 495 111-22-33\r\n"
                      "item1.X-ABLabel:Дача\r\nitem2.TEL;type=CELL;type=pref:+7 916 111-22-33\r\n"
                      "item2.X-ABLabel:_$!<Mobile>!$_\r\nEND:VCARD\r\n")
        << QStringList{rec(u"Белов"_s, u"Олег"_s, {}, u"+7 916 111-22-33"_s, u"Дача: +7 495 111-22-33"_s)} << 0 << 0;
    QTest::newRow("escaped semicolon, comma, backslash and line break in a note")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ким;;;;\r\nNOTE:домофон\\; код 15\\, C:\\\\дача\\nвторая\r\n"
                      "END:VCARD\r\n")
        << QStringList{rec(u"Ким"_s, {}, {}, {}, u"домофон; код 15, C:\\дача\r\nвторая"_s)} << 0 << 0;
    QTest::newRow("base64 photos skipped, folded in 3.0 and unindented in 2.1")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Фото;;;;\r\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQ\r\n"
                      " EASABIAAD/2wBDAAMCAgMCAg\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:2.1\r\nN:Фото2;;;;\r\n"
                      "PHOTO;ENCODING=BASE64;JPEG:/9j/4AAQSkZJRgABAQ\r\nEASABIAAD/2wBDAAMCAgMCAg\r\n\r\n"
                      "TEL:12-34\r\nEND:VCARD\r\n")
        << QStringList{rec(u"Фото"_s, {}, {}, {}, {}), rec(u"Фото2"_s, {}, {}, u"12-34"_s, {})} << 0 << 0;
    QTest::newRow("characters outside Windows-1251 become question marks")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:王;Jürgen;;;\r\nNOTE:smile \xF0\x9F\x98\x80 ok\r\nEND:VCARD\r\n"
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ёлкин;;;;\r\nEND:VCARD\r\n")
        << QStringList{rec(u"?"_s, u"J?rgen"_s, {}, {}, u"smile ? ok"_s), rec(u"Ёлкин"_s, {}, {}, {}, {})} << 1 << 0;
    QTest::newRow("characters personal data may not hold are read as the database reads them")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Том & Джерри;;;;\r\nNOTE:Том & Джерри ^_^ `x`\r\nEND:VCARD\r\n")
        << QStringList{rec(u"Том & Джерри"_s, {}, {}, {}, u"Том , Джерри  _  \rx\r"_s)} << 1 << 0;
    QTest::newRow("no name: the organisation, else the formatted name")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:Ромашка\r\nORG:ООО Ромашка;Бухгалтерия\r\n"
                      "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nFN:Такси\r\nTEL:+7 495 222-22-22\r\nEND:VCARD\r\n")
        << QStringList{rec(u"ООО Ромашка, Бухгалтерия"_s, {}, {}, {}, {}),
                       rec(u"Такси"_s, {}, {}, u"+7 495 222-22-22"_s, {})}
        << 0 << 0;
    QTest::newRow("a card inside a 2.1 AGENT is no entry of its own")
        << QByteArray(
               "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Шеф;;;;\r\nAGENT:\r\nBEGIN:VCARD\r\nVERSION:2.1\r\nN:Секретарь;;;;\r\n"
               "END:VCARD\r\nEND:VCARD\r\n")
        << QStringList{rec(u"Шеф"_s, {}, {}, {}, {})} << 0 << 0;
    QTest::newRow("line separators stand for a lone LF and a lone CR")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:a\xE2\x80\xA9"
                      "b;;;;\r\nNOTE:x\xE2\x80\xA8y\xE2\x80\xA9z\\nw\r\nEND:VCARD\r\n")
        << QStringList{rec(u"a\rb"_s, {}, {}, {}, u"x\ny\rz\r\nw"_s)} << 0 << 0;
    QTest::newRow("a file without LF ends its lines at CR")
        << QByteArray("BEGIN:VCARD\rVERSION:3.0\rN:Орлов;;;;\rEND:VCARD\r")
        << QStringList{rec(u"Орлов"_s, {}, {}, {}, {})} << 0 << 0;
    QTest::newRow("empty file") << QByteArray() << QStringList{} << 0 << 0;
    QTest::newRow("not a vCard: the first line") << QByteArray("\r\nhello\r\n") << QStringList{} << 0 << 2;
    QTest::newRow("a card that never ends: its first line")
        << QByteArray("BEGIN:VCARD\r\nN:A;;;;\r\nEND:VCARD\r\nBEGIN:VCARD\r\nN:B;;;;\r\n") << QStringList{} << 0 << 4;
}

void TestVCard::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, records);
    QFETCH(int, changed);
    QFETCH(int, unreadableLine);
    const ContactEntries entries = ReadContacts(file, ContactsFormat::VCard);
    QCOMPARE(entries.unreadableLine, unreadableLine);
    QCOMPARE(fieldsOf(entries.records), records);
    QCOMPARE(changedCount(entries), changed);
}

void TestVCard::writing_data()
{
    QTest::addColumn<Record>("record");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("3.0 with every field, escapes and a line break")
        << Record{u"Иванов"_s, u"Иван"_s, u"ул. Садовая, 5; кв. 2"_s, u"+7 (495) 123-45-67"_s, u"C:\\дача\r\nвторая"_s}
        << 3
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Иванов;Иван;;;\r\nFN:Иван Иванов\r\n"
                      "ADR:;;ул. Садовая\\, 5\\; кв. 2;;;;\r\nTEL:+7 (495) 123-45-67\r\nNOTE:C:\\\\дача\\nвторая\r\n"
                      "END:VCARD\r\n");
    QTest::newRow("4.0 with the surname alone")
        << Record{u"Петрова"_s, {}, {}, {}, {}} << 4
        << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nN:Петрова;;;;\r\nFN:Петрова\r\nEND:VCARD\r\n");
    QTest::newRow("empty entry: empty formatted name")
        << Record{} << 3 << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:\r\nEND:VCARD\r\n");
    QTest::newRow("lone CR and LF as the two separators, a separator in the book as a question mark")
        << Record{u"a\rb"_s, {}, {}, {}, u"x\ny\r\u2028"_s} << 3
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:a\xE2\x80\xA9"
                      "b;;;;\r\nFN:a\xE2\x80\xA9"
                      "b\r\nNOTE:x\xE2\x80\xA8y\xE2\x80\xA9?\r\nEND:VCARD\r\n");
}

void TestVCard::writing()
{
    QFETCH(Record, record);
    QFETCH(int, version);
    QFETCH(QByteArray, bytes);
    const RecordTable book = tableOf({record});
    QCOMPARE(ExportBook(book, ContactsFormat::VCard, version == 3 ? VCardVersion::V3 : VCardVersion::V4), bytes);
}

void TestVCard::longLinesFoldBetweenLetters()
{
    const QString note = QString(100, u'ж') + u"x"_s + QString(100, u'ж');
    const QByteArray bytes = ExportBook(tableOf({Record{u"Я"_s, {}, {}, {}, note}}), ContactsFormat::VCard);
    for (const QByteArray& line : bytes.split('\n')) {
        QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
        if (line.size() > 1) {
            const auto first = static_cast<unsigned char>(line.at(line.front() == ' ' ? 1 : 0));
            QVERIFY2((first & 0xC0) != 0x80, "a line starts inside a letter");
        }
    }
    QVERIFY(bytes.contains("\r\n "));
    QCOMPARE(ReadContacts(bytes, ContactsFormat::VCard).records.value(0).PersonalData, note);
}

QTEST_GUILESS_MAIN(TestVCard)
#include "tst_vcard.moc"
