// The CSV reader on the tables that spreadsheets, contact services and mail programs export, one
// quirk a row, and the writer's bytes.

#include "data/contacts_transfer.h"
#include "support/file_bytes.h"
#include "support/record_text.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCsvContacts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reading_data();
    void reading();
    void writing();
    void labelledLinesGetColumnsOfTheirOwn();
    void formulaStartsAreWrittenAsText_data();
    void formulaStartsAreWrittenAsText();
};

void TestCsvContacts::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("unreadableLine");

    QTest::newRow("the book's own export: BOM, quoted line breaks and quotes")
        << QByteArray("\xEF\xBB\xBF"
                      "Фамилия;Имя;Адрес;Телефон;Личные данные\r\nИванов;Иван;\"ул. Садовая; 5\";123;"
                      "\"он сказал \"\"да\"\"\r\nвторая\"\r\n;;;;\r\n")
        << QStringList{rec(u"Иванов"_s, u"Иван"_s, u"ул. Садовая; 5"_s, u"123"_s, u"он сказал \"да\"\r\nвторая"_s),
                       rec({}, {}, {}, {}, {})}
        << 0;
    QTest::newRow("a CR that ends a quoted cell is its own, after LF and CR LF line ends alike")
        << QByteArray("Фамилия;Имя;Личные данные\nИванов;Иван;\"первая\r\"\nПетров;\"Пётр\r\"\r\n")
        << QStringList{rec(u"Иванов"_s, u"Иван"_s, {}, {}, u"первая\r"_s), rec(u"Петров"_s, u"Пётр\r"_s, {}, {}, {})}
        << 0;
    QTest::newRow("spreadsheet in Windows-1251 with the patronymic and a mobile column")
        << cp1251(u"Фамилия;Имя;Отчество;Адрес;Телефон;Мобильный;Примечание\r\n"
                  u"Сидоров;Пётр;Ильич;г. Тула, ул. Мира, 1;22-33-44;+7 910 000-00-00;сосед\r\n")
        << QStringList{rec(u"Сидоров"_s, u"Пётр Ильич"_s, u"г. Тула, ул. Мира, 1"_s, u"22-33-44"_s,
                           u"Мобильный телефон: +7 910 000-00-00\r\nсосед"_s)}
        << 0;
    QTest::newRow("contact service, commas, \" ::: \" between values, the starred one preferred")
        << QByteArray("Name,Given Name,Additional Name,Family Name,Birthday,Notes,E-mail 1 - Type,E-mail 1 - Value,"
                      "Phone 1 - Type,Phone 1 - Value,Phone 2 - Type,Phone 2 - Value,Address 1 - Type,"
                      "Address 1 - Formatted,Organization 1 - Name\n"
                      "Анна Смирнова,Анна,,Смирнова,1990-05-17,\"тёща\",* Home,a@example.ru ::: b@example.ru,"
                      "Work,+7 495 1 ::: +7 495 2,* Mobile,+7 916 3,Home,\"Москва\nул. Льва Толстого, 16\",Яндекс\n")
        << QStringList{rec(u"Смирнова"_s, u"Анна"_s, u"Москва, ул. Льва Толстого, 16"_s, u"+7 916 3"_s,
                           u"Рабочий телефон: +7 495 1\r\nРабочий телефон: +7 495 2\r\nОрганизация: Яндекс\r\n"
                           u"День рождения: 17.05.1990\r\nЭл. почта: a@example.ru\r\nЭл. почта: b@example.ru\r\n"
                           u"тёща"_s)}
        << 0;
    QTest::newRow("mail program: first name first, home address in parts, birthday in three columns")
        << QByteArray("First Name,Last Name,Display Name,Work Phone,Mobile Number,Home Address,Home City,"
                      "Home ZipCode,Birth Year,Birth Month,Birth Day\r\n"
                      "Олег,Белов,Олег Белов,+7 812 000,+7 921 000,Невский пр. 1,Санкт-Петербург,191186,1980,3,9\r\n")
        << QStringList{rec(u"Белов"_s, u"Олег"_s, u"Невский пр. 1, Санкт-Петербург, 191186"_s, u"+7 812 000"_s,
                           u"Мобильный телефон: +7 921 000\r\nДень рождения: 09.03.1980"_s)}
        << 0;
    QTest::newRow("desktop mail program: business and home addresses in parts, a second e-mail, other phone")
        << QByteArray("First Name,Middle Name,Last Name,Company,Job Title,Business Street,Business Street 2,"
                      "Business City,Business Postal Code,Business Country/Region,Home Street,Home City,"
                      "Business Phone,Other Phone,E-mail Address,E-mail 2 Address\r\n"
                      "Дмитрий,Олегович,Смирнов,Альфа,Директор,ул. Новая 3,оф. 5,Казань,420000,Россия,"
                      "ул. Старая 9,Казань,+7 843 200,+7 843 300,dima@alfa.ru,dima@mail.ru\r\n")
        << QStringList{rec(u"Смирнов"_s, u"Дмитрий Олегович"_s, u"ул. Новая 3, оф. 5, Казань, 420000, Россия"_s,
                           u"+7 843 200"_s,
                           u"Телефон: +7 843 300\r\nДомашний адрес: ул. Старая 9, Казань\r\nОрганизация: Альфа\r\n"
                           u"Должность: Директор\r\nЭл. почта: dima@alfa.ru\r\nЭл. почта: dima@mail.ru"_s)}
        << 0;
    QTest::newRow("tab separated UTF-8 without BOM, English headers in any case")
        << QByteArray("last name\tFIRST NAME\tphone\r\nKovalenko\tОлексій\t044 000\r\n")
        << QStringList{rec(u"Kovalenko"_s, u"Олексій"_s, {}, u"044 000"_s, {})} << 0;
    QTest::newRow("no name: the organisation, else the display name")
        << QByteArray("Last Name,First Name,Company,Display Name\r\n,,ООО Ромашка,\r\n,,,Такси\r\n")
        << QStringList{rec(u"ООО Ромашка"_s, {}, {}, {}, {}), rec(u"Такси"_s, {}, {}, {}, {})} << 0;
    QTest::newRow("blank lines are no entries, short rows are filled with empty cells")
        << QByteArray("Фамилия;Имя;Телефон\r\n\r\nОрлов\r\n\r\n") << QStringList{rec(u"Орлов"_s, {}, {}, {}, {})} << 0;
    QTest::newRow("a line break in a single-line cell")
        << QByteArray("Фамилия;Телефон\r\n\"Орлов\r\nмл.\";\"1\n2\"\r\n")
        << QStringList{rec(u"Орлов мл."_s, {}, {}, u"1 2"_s, {})} << 0;
    QTest::newRow("characters outside Windows-1251 and forbidden in personal data")
        << QByteArray("Фамилия;Примечание\r\nMüller;a&b~c\r\n")
        << QStringList{rec(u"M?ller"_s, {}, {}, {}, u"a,b\nc"_s)} << 0;
    QTest::newRow("a quote that never closes: the line of its cell")
        << QByteArray("Фамилия;Имя\r\nА;Б\r\nВ;\"Г\r\nД\r\n") << QStringList{} << 3;
    QTest::newRow("no column known: the header line") << QByteArray("\r\nfoo;bar\r\n1;2\r\n") << QStringList{} << 2;
    QTest::newRow("a file without LF ends its lines at CR")
        << QByteArray("Фамилия;Телефон\rОрлов;1\r\"Ким\";2\r")
        << QStringList{rec(u"Орлов"_s, {}, {}, u"1"_s, {}), rec(u"Ким"_s, {}, {}, u"2"_s, {})} << 0;
    QTest::newRow("groups: a contact service's without its system group, a spreadsheet's as written")
        << QByteArray("Given Name,Family Name,Group Membership\n"
                      "Анна,Смирнова,* myContacts ::: Друзья ::: * starred\nОлег,Белов,* myContacts\n")
        << QStringList{rec(u"Смирнова"_s, u"Анна"_s, {}, {}, u"Группы: Друзья, starred"_s),
                       rec(u"Белов"_s, u"Олег"_s, {}, {}, {})}
        << 0;
    QTest::newRow("a column of groups in Russian")
        << QByteArray("Фамилия;Группы;Примечание\r\nОрлов;Работа, Дача;сосед\r\n")
        << QStringList{rec(u"Орлов"_s, {}, {}, {}, u"Группы: Работа, Дача\r\nсосед"_s)} << 0;
    QTest::newRow("a contact service's PO box the formatted address lacks is kept")
        << QByteArray("Family Name,Address 1 - Type,Address 1 - Formatted,Address 1 - Street,Address 1 - City,"
                      "Address 1 - PO Box,Address 2 - Type,Address 2 - Formatted,Address 2 - PO Box\n"
                      "Орлов,Home,\"ул. Мира, 1\nТула\",\"ул. Мира, 1\",Тула,а/я 15,Work,\"а/я 7, Тула\",а/я 7\n")
        << QStringList{rec(u"Орлов"_s, {}, u"ул. Мира, 1, Тула, а/я 15"_s, {}, u"Рабочий адрес: а/я 7, Тула"_s)} << 0;
    QTest::newRow("a table's number is as written, a comma or p in it too (the book's own export)")
        << QByteArray("Фамилия;Телефон;Рабочий телефон\r\nОрлов;+74955550123p115;8 495 555-01-24,2\r\n")
        << QStringList{rec(u"Орлов"_s, {}, {}, u"+74955550123p115"_s, u"Рабочий телефон: 8 495 555-01-24,2"_s)} << 0;
    QTest::newRow("line breaks of cells in rows ended by LF are the book's CR LF")
        << QByteArray("Фамилия;Примечание\nОрлов;\"первая\nвторая\r\nтретья\"\n")
        << QStringList{rec(u"Орлов"_s, {}, {}, {}, u"первая\r\nвторая\r\nтретья"_s)} << 0;
    QTest::newRow("line breaks of cells in rows ended by CR are the book's CR LF")
        << QByteArray("Фамилия;Примечание\rКим;\"первая\rвторая\"\r")
        << QStringList{rec(u"Ким"_s, {}, {}, {}, u"первая\r\nвторая"_s)} << 0;
    QTest::newRow("a contact service's LF in a cell of rows ended by CR LF is the book's CR LF")
        << QByteArray("Given Name,Family Name,Notes\r\nОльга,Кузнецова,\"первая\nвторая\"\r\n")
        << QStringList{rec(u"Кузнецова"_s, u"Ольга"_s, {}, {}, u"первая\r\nвторая"_s)} << 0;
    QTest::newRow("U+2028, the book's own export of a lone LF, is one")
        << QByteArray("Фамилия;Личные данные\r\nКим;\"a\xE2\x80\xA8" "b\"\r\n")
        << QStringList{rec(u"Ким"_s, {}, {}, {}, u"a\nb"_s)} << 0;
    QTest::newRow("empty file") << QByteArray() << QStringList{} << 0;
}

void TestCsvContacts::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, records);
    QFETCH(int, unreadableLine);
    // The format is passed in, but encoding and separator are not, so each row also tests how they
    // are recognised.
    const ContactEntries entries = ReadContacts(file, ContactsFormat::Csv);
    QCOMPARE(entries.unreadableLine, unreadableLine);
    QCOMPARE(fieldsOf(entries.records), records);
}

void TestCsvContacts::writing()
{
    // The address needs quotes for its semicolon, the phone for its outer blanks, which must not
    // get lost, and the personal data for its quotes and line break. The empty record must still
    // produce a line, or it would vanish from the export.
    const RecordTable book = tableOf(
        {Record{u"Иванов"_s, u"Иван"_s, u"ул. Садовая, 5; кв. 2"_s, u" 123 "_s, u"он сказал \"да\"\r\nвторая"_s},
         Record{}});
    QCOMPARE(ExportBook(book, ContactsFormat::Csv),
             QByteArray("\xEF\xBB\xBF"
                        "Фамилия;Имя;Адрес;Телефон;Личные данные\r\n"
                        "Иванов;Иван;\"ул. Садовая, 5; кв. 2\";\" 123 \";\"он сказал \"\"да\"\"\r\nвторая\"\r\n"
                        ";;;;\r\n"));
}

// Each labelled line goes into a column of its label after the five, in an order that keeps every
// entry's lines in theirs; a line whose column would stand before its predecessor's stays in the
// personal data with all after it, and so does a phone after an item.
void TestCsvContacts::labelledLinesGetColumnsOfTheirOwn()
{
    const RecordTable book = tableOf({
        Record{u"Иванов"_s, u"Иван"_s, u"ул. Мира, 1"_s, u"+7 912 555-01-23"_s,
               u"Мобильный телефон: +7 912 555-01-24\r\nТелефон: 8 800\r\nРабочий адрес: Москва\r\n"
               u"Организация: Ромашка\r\nПолное имя: Ваня\r\nЭл. почта: a@b.ru\r\nЭл. почта: c@d.ru\r\n"
               u"День рождения: 12.04.1985\r\nГруппы: Друзья, Работа\r\nзаметка"_s},
        Record{u"Петров"_s, u"Пётр"_s, {}, u"123"_s, u"Эл. почта: p@q.ru\r\nМобильный телефон: 456"_s},
        Record{u"Сидоров"_s, {}, {}, u"1"_s, u"Эл. почта: s@t.ru\r\nДолжность: инженер"_s},
        Record{u"Ким"_s, {}, {}, u"2"_s, u"Должность: бухгалтер\r\nЭл. почта: k@l.ru"_s},
    });
    const QByteArray bytes = ExportBook(book, ContactsFormat::Csv);
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF"
                               "Фамилия;Имя;Адрес;Телефон;Личные данные;Мобильный телефон;Телефон 2;Рабочий адрес;"
                               "Организация;Полное имя;Эл. почта;Должность;Эл. почта 2;День рождения;Группы\r\n"
                               "Иванов;Иван;ул. Мира, 1;+7 912 555-01-23;заметка;+7 912 555-01-24;8 800;Москва;Ромашка;"
                               "Ваня;a@b.ru;;c@d.ru;12.04.1985;Друзья, Работа\r\n"
                               "Петров;Пётр;;123;Мобильный телефон: 456;;;;;;p@q.ru;;;;\r\n"
                               "Сидоров;;;1;;;;;;;s@t.ru;инженер;;;\r\n"
                               "Ким;;;2;Эл. почта: k@l.ru;;;;;;;бухгалтер;;;\r\n"));
    QStringList fields;
    for (int i = 1; i <= book.RecordCount; ++i)
        fields << fieldsOf({book[i]});
    QCOMPARE(fieldsOf(ReadContacts(bytes, ContactsFormat::Csv).records), fields);
}

void TestCsvContacts::formulaStartsAreWrittenAsText_data()
{
    // cell holds the exact bytes expected between the last separator and the line end, including
    // any quotes.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("cell");
    // The apostrophe is put in front first and the cell quoted afterwards, so it stands inside the
    // quotes.
    QTest::newRow("a formula") << u"=HYPERLINK(\"http://x\")"_s << QByteArray("\"'=HYPERLINK(\"\"http://x\"\")\"");
    QTest::newRow("a command behind a plus") << u"+cmd|' /C calc'!A0"_s << QByteArray("'+cmd|' /C calc'!A0");
    QTest::newRow("a formula behind a minus") << u"-2+3+cmd|x"_s << QByteArray("'-2+3+cmd|x");
    QTest::newRow("an at sign") << u"@SUM(1)"_s << QByteArray("'@SUM(1)");
    QTest::newRow("a tab in front of a formula") << u"\t=1"_s << QByteArray("'\t=1");
    // A leading plus or minus alone does not make a formula: this number and the single dash pass
    // unchanged, while the two rows with cmd above get the apostrophe.
    QTest::newRow("a telephone number is no formula") << u"+7 (495) 123-45-67"_s << QByteArray("+7 (495) 123-45-67");
    QTest::newRow("nor is a dash") << u"-"_s << QByteArray("-");
    // Without the second apostrophe, =1 and '=1 would both be written as '=1 and could not be told
    // apart on reading.
    QTest::newRow("an apostrophe in front of a formula gets one more") << u"'=1"_s << QByteArray("''=1");
    QTest::newRow("an apostrophe in front of text stays alone") << u"'как есть"_s << QByteArray("'как есть");
}

// What a spreadsheet would run is written as text, and read back as the value it was.
void TestCsvContacts::formulaStartsAreWrittenAsText()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, cell);
    // The value sits in the personal data, the last column, so the expected file is a fixed
    // beginning plus the cell.
    const RecordTable book = tableOf({Record{u"Иванов"_s, {}, {}, {}, value}});
    const QByteArray bytes = ExportBook(book, ContactsFormat::Csv);
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF"
                               "Фамилия;Имя;Адрес;Телефон;Личные данные\r\n"
                               "Иванов;;;;" +
                               cell + "\r\n"));
    QCOMPARE(fieldsOf(ReadContacts(bytes, ContactsFormat::Csv).records),
             QStringList{rec(u"Иванов"_s, {}, {}, {}, value)});
}

QTEST_GUILESS_MAIN(TestCsvContacts)
#include "tst_csv_contacts.moc"
