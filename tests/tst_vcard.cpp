// The vCard reader on the quirks of real files, one quirk a row, and the writer's bytes.

#include "data/contacts_transfer.h"
#include "support/file_bytes.h"
#include "support/record_text.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// Lets a Record travel in a QVariant, as a column of the writing table does. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Record)

namespace {

// The reader flags each entry whose text it could not keep as it was. The rows give only the
// number of flags, so which entry was flagged is not compared.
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
    void droppedPropertiesAreNamedPerEntry_data();
    void droppedPropertiesAreNamedPerEntry();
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
        << QStringList{rec(
               u"Lotus Development Corporation"_s, {}, u"6544 Battleford Drive, Raleigh, NC, 27613-3502, U.S.A."_s,
               u"+1-919-676-9515"_s,
               u"Рабочий факс: +1-919-676-9564\r\nПолное имя: Frank Dawson\r\nЭл. почта: Frank_Dawson@Lotus.com\r\n"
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
    QTest::newRow("no name: the organisation (the formatted name kept beside it), else the formatted name")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:Ромашка\r\nORG:ООО Ромашка;Бухгалтерия\r\n"
                      "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nFN:Такси\r\nTEL:+7 495 222-22-22\r\nEND:VCARD\r\n")
        << QStringList{rec(u"ООО Ромашка, Бухгалтерия"_s, {}, {}, {}, u"Полное имя: Ромашка"_s),
                       rec(u"Такси"_s, {}, {}, u"+7 495 222-22-22"_s, {})}
        << 0 << 0;
    QTest::newRow("a formatted name kept only where it says more than the names")
        << QByteArray(
               "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Иванов;Иван;Иванович;;\r\nFN:Иванов Иван Иванович\r\nEND:VCARD\r\n"
               "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Иванов;Иван;Иванович;;\r\nFN:Иван Иванов\r\nEND:VCARD\r\n"
               "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Иванов;Иван;;;\r\nFN:Ваня\r\nORG:Ромашка\r\n"
               "EMAIL:i@r.ru\r\nEND:VCARD\r\n")
        << QStringList{rec(u"Иванов"_s, u"Иван Иванович"_s, {}, {}, {}),
                       rec(u"Иванов"_s, u"Иван Иванович"_s, {}, {}, {}),
                       rec(u"Иванов"_s, u"Иван"_s, {}, {},
                           u"Организация: Ромашка\r\nПолное имя: Ваня\r\nЭл. почта: i@r.ru"_s)}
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
    QTest::newRow("CATEGORIES: one Группы line in the place of the first, escaped comma kept")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Зуев;;;;\r\nEMAIL:z@example.ru\r\n"
                      "CATEGORIES:Друзья,Дача\\, сосед\r\nTITLE:Инженер\r\nCATEGORIES:Работа\r\nEND:VCARD\r\n"
                      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Юдин;;;;\r\nCATEGORIES:Business;VIP\r\nEND:VCARD\r\n")
        << QStringList{rec(u"Зуев"_s, {}, {}, {},
                           u"Эл. почта: z@example.ru\r\nГруппы: Друзья, Дача, сосед, Работа\r\nДолжность: Инженер"_s),
                       rec(u"Юдин"_s, {}, {}, {}, u"Группы: Business, VIP"_s)}
        << 0 << 0;
    QTest::newRow("2.1 extension after a pause, as ;ext= in a URI; a 3.0 comma is text")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Орлов;;;;\r\nTEL;WORK;PREF:+74955550123p115\r\n"
                      "TEL;HOME:+7 (495) 555-01-24P2\r\nTEL;CELL:+79165550123,45\r\nTEL;FAX:84955550125w7\r\n"
                      "TEL:8-800-PAY-TAXI\r\nEND:VCARD\r\n"
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ким;;;;\r\nTEL:123,45\r\nEND:VCARD\r\n")
        << QStringList{rec(u"Орлов"_s, {}, {}, u"+74955550123 доб. 115"_s,
                           u"Домашний телефон: +7 (495) 555-01-24 доб. 2\r\nМобильный телефон: +79165550123 доб. 45\r\n"
                           u"Факс: 84955550125 доб. 7\r\nТелефон: 8-800-PAY-TAXI"_s),
                       rec(u"Ким"_s, {}, {}, u"123,45"_s, {})}
        << 0 << 0;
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
    // Compared first, so that a refused file shows the line at fault and not just a difference in
    // the records.
    QCOMPARE(entries.unreadableLine, unreadableLine);
    QCOMPARE(fieldsOf(entries.records), records);
    QCOMPARE(changedCount(entries), changed);
}

namespace {

const QDateTime kExportTime(QDate(2027, 1, 2), QTime(8, 41, 11), Qt::UTC);
const QString kUid = u"urn:uuid:0b7a5e1c-3f0d-4c8e-9a51-2d6f1e8c4b70"_s;

Record identified(Record r, const QDateTime& revised = {})
{
    r.Identity = {kUid, revised};
    return r;
}

// The lines every card starts with, up to its REV.
QByteArray head(int version, const char* rev = nullptr)
{
    const bool v3 = version == 3;
    return QByteArray(v3 ? "BEGIN:VCARD\r\nVERSION:3.0\r\n" : "BEGIN:VCARD\r\nVERSION:4.0\r\n") +
           "PRODID:-//Листовед//Листовед " LISTOVED_VERSION "//RU\r\nUID:" + kUid.toUtf8() + "\r\nREV:" +
           (rev  ? rev
            : v3 ? "2027-01-02T08:41:11Z"
                 : "20270102T084111Z") +
           "\r\n";
}

// An entry of every labelled line the import writes, a user's line among them, and a note after them.
const Record kRich{u"Иванов"_s, u"Иван Иванович"_s, u"ул. Мира, 1"_s, u"+7 912 555-01-23"_s,
                   u"Мобильный телефон: +7-912-555-01-24\r\nРабочий факс: +7 495 555-01-25\r\n"
                   u"Дача: 8 (48439) 2-15-15\r\nРабочий адрес: Москва, Тверская, 7\r\nОрганизация: ООО «Ромашка»\r\n"
                   u"Полное имя: Ваня Иванов\r\nЭл. почта: ivan@example.ru\r\nДолжность: директор; главный\r\n"
                   u"Сайт: https://example.ru/~ivan\r\nДень рождения: 12.04.1985\r\nГодовщина: 01.06\r\n"
                   u"Псевдоним: Ваня, Ванёк\r\nГруппы: Друзья, Работа\r\nЗаметка; точка\r\nЭл. почта: a@b.ru"_s};

} // namespace

// Per entry, the kinds it lost: P photo, L logo, S sound, K key, X an unknown X- property.
void TestVCard::droppedPropertiesAreNamedPerEntry_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("dropped");

    const auto card = [](const char* lines) -> QByteArray {
        return "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ким;;;;\r\n" + QByteArray(lines) + "END:VCARD\r\n";
    };
    QTest::newRow("two photos, inline and by URI, count once")
        << card("PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ\r\n AAAA\r\nPHOTO;VALUE=uri:http://example.ru/a.jpg\r\n")
        << QStringList{u"P"_s};
    QTest::newRow("logo, sound and key")
        << card("LOGO;VALUE=uri:http://example.ru/l.png\r\nSOUND;ENCODING=b:AAAA\r\nKEY;ENCODING=b:MIIB\r\n")
        << QStringList{u"LSK"_s};
    QTest::newRow("unknown X- properties; X-ABLabel and the format hints are no loss")
        << card("X-FOO:1\r\nitem1.X-ANDROID-CUSTOM:vnd.android.cursor.item/nickname;Кимчик\r\n") +
               card("item1.TEL:1\r\nitem1.X-ABLabel:Дача\r\nitem2.ADR:;;ул. Мира 1;;;;\r\nitem2.X-ABADR:ru\r\n"
                    "X-ABUID:5A1B\r\nX-ABShowAs:COMPANY\r\nX-MOZILLA-HTML:FALSE\r\n")
        << QStringList{u"X"_s, QString()};
    QTest::newRow("2.1 photo whose lines are not indented")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Фото;;;;\r\nPHOTO;ENCODING=BASE64;JPEG:/9j/4AAQ\r\n"
                      "EASABIAAD\r\n\r\nTEL:12-34\r\nEND:VCARD\r\n")
        << QStringList{u"P"_s};
    QTest::newRow("nothing lost") << card("TEL:1\r\n") << QStringList{QString()};
}

void TestVCard::droppedPropertiesAreNamedPerEntry()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, dropped);
    const ContactEntries entries = ReadContacts(file, ContactsFormat::VCard);
    QStringList kinds;
    for (const DroppedSet& set : entries.dropped) {
        QString k;
        for (const auto& [kind, letter] :
             {std::pair{Dropped::Photo, u'P'}, std::pair{Dropped::Logo, u'L'}, std::pair{Dropped::Sound, u'S'},
              std::pair{Dropped::Key, u'K'}, std::pair{Dropped::UnknownExtension, u'X'}})
            if (set.test(static_cast<std::size_t>(kind)))
                k += letter;
        kinds << k;
    }
    QCOMPARE(kinds, dropped);
}

void TestVCard::writing_data()
{
    QTest::addColumn<Record>("record");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("3.0 with every field, escapes and a line break, the export's time as REV")
        << identified(Record{u"Иванов"_s, u"Иван"_s, u"ул. Садовая, 5; кв. 2"_s, u"+7 (495) 123-45-67"_s,
                             u"C:\\дача\r\nвторая"_s})
        << 3
        << head(3) + "N:Иванов;Иван;;;\r\nFN:Иван Иванов\r\nADR;TYPE=pref:;;ул. Садовая\\, 5\\; кв. 2;;;;\r\n"
                     "TEL;TYPE=pref:+7 (495) 123-45-67\r\nNOTE:C:\\\\дача\\nвторая\r\nEND:VCARD\r\n";
    QTest::newRow("4.0: the entry's REV, a global number as a tel: URI with its extension, no \\; in a text")
        << identified(Record{u"Петров"_s, u"Пётр"_s, {}, u"+7-495-555-01-23 доб. 115"_s, u"Встреча; в 10, у входа"_s},
                      QDateTime(QDate(2026, 5, 1), QTime(10, 0), Qt::OffsetFromUTC, 3 * 3600))
        << 4
        << head(4, "20260501T070000Z") +
               "KIND:individual\r\nN:Петров;Пётр;;;\r\nFN:Пётр Петров\r\n"
               "TEL;VALUE=uri;PREF=1:tel:+7-495-555-01-23;ext=115\r\nNOTE:Встреча; в 10\\, у входа\r\nEND:VCARD\r\n";
    QTest::newRow("4.0 with the surname alone, a number that is no global one as text")
        << identified(Record{u"Петрова"_s, {}, {}, u"8 (495) 765-43-21"_s, {}}) << 4
        << head(4) + "KIND:individual\r\nN:Петрова;;;;\r\nFN:Петрова\r\nTEL;VALUE=text;PREF=1:8 (495) 765-43-21\r\n"
                     "END:VCARD\r\n";
    QTest::newRow("empty entry: empty formatted name")
        << identified(Record{}) << 3 << head(3) + "N:;;;;\r\nFN:\r\nEND:VCARD\r\n";
    QTest::newRow("lone CR and LF as the two separators, a separator in the book as a question mark")
        << identified(Record{u"a\rb"_s, {}, {}, {}, u"x\ny\r\u2028"_s}) << 3
        << head(3) + "N:a\xE2\x80\xA9"
                     "b;;;;\r\nFN:a\xE2\x80\xA9"
                     "b\r\nNOTE:x\xE2\x80\xA8y\xE2\x80\xA9?\r\nEND:VCARD\r\n";
    QTest::newRow("3.0: every labelled line as its property, a file's own label as a group, the rest as NOTE")
        << identified(kRich) << 3
        << head(3) + "N:Иванов;Иван Иванович;;;\r\nFN:Ваня Иванов\r\nORG:ООО «Ромашка»\r\n"
                     "ADR;TYPE=pref:;;ул. Мира\\, 1;;;;\r\nADR;TYPE=work:;;Москва\\, Тверская\\, 7;;;;\r\n"
                     "TEL;TYPE=pref:+7 912 555-01-23\r\nTEL;TYPE=cell:+7-912-555-01-24\r\n"
                     "TEL;TYPE=work,fax:+7 495 555-01-25\r\nitem1.TEL:8 (48439) 2-15-15\r\nitem1.X-ABLabel:Дача\r\n"
                     "EMAIL;TYPE=internet:ivan@example.ru\r\nTITLE:директор\\; главный\r\n"
                     "URL:https://example.ru/~ivan\r\nBDAY:1985-04-12\r\nX-ANNIVERSARY:--06-01\r\n"
                     "NICKNAME:Ваня\\, Ванёк\r\nCATEGORIES:Друзья,Работа\r\n"
                     "NOTE:Заметка\\; точка\\nЭл. почта: a@b.ru\r\nEND:VCARD\r\n";
    QTest::newRow("4.0: every labelled line as its property, basic dates, URIs where the numbers are global")
        << identified(kRich) << 4
        << head(4) + "KIND:individual\r\nN:Иванов;Иван Иванович;;;\r\nFN:Ваня Иванов\r\nORG:ООО «Ромашка»\r\n"
                     "ADR;PREF=1:;;ул. Мира\\, 1;;;;\r\nADR;TYPE=work:;;Москва\\, Тверская\\, 7;;;;\r\n"
                     "TEL;VALUE=text;PREF=1:+7 912 555-01-23\r\nTEL;VALUE=uri;TYPE=cell:tel:+7-912-555-01-24\r\n"
                     "TEL;VALUE=text;TYPE=work,fax:+7 495 555-01-25\r\nitem1.TEL;VALUE=text:8 (48439) 2-15-15\r\n"
                     "item1.X-ABLabel:Дача\r\nEMAIL:ivan@example.ru\r\nTITLE:директор; главный\r\n"
                     "URL:https://example.ru/~ivan\r\nBDAY:19850412\r\nANNIVERSARY:--0601\r\n"
                     "NICKNAME:Ваня\\, Ванёк\r\nCATEGORIES:Друзья,Работа\r\n"
                     "NOTE:Заметка; точка\\nЭл. почта: a@b.ru\r\nEND:VCARD\r\n";
    QTest::newRow("4.0: an organisation's card, its own formatted name kept, as it came")
        << identified(Record{u"Lotus Development Corporation"_s,
                             {},
                             {},
                             u"+1-919-676-9515"_s,
                             u"Полное имя: Frank Dawson\r\nЭл. почта: Frank_Dawson@Lotus.com"_s})
        << 4
        << head(4) + "KIND:org\r\nN:;;;;\r\nFN:Frank Dawson\r\nORG:Lotus Development Corporation\r\n"
                     "TEL;VALUE=uri;PREF=1:tel:+1-919-676-9515\r\nEMAIL:Frank_Dawson@Lotus.com\r\nEND:VCARD\r\n";
    QTest::newRow("4.0: a surname that is its organisation is one")
        << identified(Record{u"Ромашка"_s, {}, {}, {}, u"Организация: Ромашка"_s}) << 4
        << head(4) + "KIND:org\r\nN:Ромашка;;;;\r\nFN:Ромашка\r\nORG:Ромашка\r\nEND:VCARD\r\n";
    const auto organisation = [](Record r) {
        r = identified(std::move(r));
        r.Identity.organisation = true;
        return r;
    };
    QTest::newRow("4.0: an entry that came from an organisation's card goes back as one")
        << organisation(Record{u"ООО «Ромашка»"_s, {}, {}, u"+7 495 000-00-01"_s, {}}) << 4
        << head(4) + "KIND:org\r\nN:;;;;\r\nFN:ООО «Ромашка»\r\nORG:ООО «Ромашка»\r\n"
                     "TEL;VALUE=text;PREF=1:+7 495 000-00-01\r\nEND:VCARD\r\n";
    QTest::newRow("3.0: an organisation's entry as its card, the organisation no name")
        << organisation(Record{u"Ромашка; Ко"_s, {}, {}, {}, {}}) << 3
        << head(3) + "N:;;;;\r\nFN:Ромашка\\; Ко\r\nORG:Ромашка\\; Ко\r\nEND:VCARD\r\n";
    QTest::newRow("4.0: an organisation's entry given a first name is a person's")
        << organisation(Record{u"Ромашка"_s, u"Анна"_s, {}, {}, {}}) << 4
        << head(4) + "KIND:individual\r\nN:Ромашка;Анна;;;\r\nFN:Анна Ромашка\r\nEND:VCARD\r\n";
    QTest::newRow("3.0: a phone after an item, a line break at the end and a date of no day stay in the note")
        << identified(Record{
               u"Ким"_s, u"Анна"_s, {}, u"123"_s, u"Эл. почта: a@b.ru\r\nДень рождения: весной\r\nПейджер: 456\r\n"_s})
        << 3
        << head(3) + "N:Ким;Анна;;;\r\nFN:Анна Ким\r\nTEL;TYPE=pref:123\r\nEMAIL;TYPE=internet:a@b.ru\r\n"
                     "NOTE:День рождения: весной\\nПейджер: 456\\n\r\nEND:VCARD\r\n";
    QTest::newRow("4.0: a birthday the reader keeps as text; a phone after it stays in the note")
        << identified(Record{u"Ким"_s, u"Анна"_s, {}, {}, u"День рождения: весной\r\nМобильный телефон: 456"_s}) << 4
        << head(4) + "KIND:individual\r\nN:Ким;Анна;;;\r\nFN:Анна Ким\r\nBDAY;VALUE=text:весной\r\n"
                     "NOTE:Мобильный телефон: 456\r\nEND:VCARD\r\n";
}

void TestVCard::writing()
{
    QFETCH(Record, record);
    QFETCH(int, version);
    QFETCH(QByteArray, bytes);
    const RecordTable book = tableOf({record});
    QCOMPARE(ExportBook(book, ContactsFormat::VCard, version == 3 ? VCardVersion::V3 : VCardVersion::V4, kExportTime),
             bytes);
}

// Each ж takes two bytes. Cut at 75 bytes, the first line holds "NOTE:" and 35 letters, the next a
// space and 37. The third would hold 28 letters, the x and 17 bytes, which is eight letters and a
// half. The x is there to force that case; with an even count throughout, a writer that ignores
// letters would pass.
void TestVCard::longLinesFoldBetweenLetters()
{
    const QString note = QString(100, u'ж') + u"x"_s + QString(100, u'ж');
    const QByteArray bytes = ExportBook(tableOf({Record{u"Я"_s, {}, {}, {}, note}}), ContactsFormat::VCard);
    for (const QByteArray& line : bytes.split('\n')) {
        QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
        // The bytes end with a line feed, so the last piece of the split is empty, and front()
        // needs at least one byte.
        if (line.size() > 1) {
            // On a continuation line the first byte is the space of the fold, so the letter begins
            // one byte later.
            const auto first = static_cast<unsigned char>(line.at(line.front() == ' ' ? 1 : 0));
            // UTF-8 continuation bytes have the form 10xxxxxx. Of ж, D0 B6, the first byte masks
            // to C0 and passes; B6 masks to 80 and would mean a split letter.
            QVERIFY2((first & 0xC0) != 0x80, "a line starts inside a letter");
        }
    }
    QVERIFY(bytes.contains("\r\n "));
    // Reading back must remove the folds without a trace. value(0) gives an empty Record if
    // nothing was read, so the comparison fails instead of the access.
    QCOMPARE(ReadContacts(bytes, ContactsFormat::VCard).records.value(0).PersonalData, note);
}

QTEST_GUILESS_MAIN(TestVCard)
#include "tst_vcard.moc"
