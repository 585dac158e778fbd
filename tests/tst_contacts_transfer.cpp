// Import into the book and export of it: export then import into an empty book gives the same
// database file, the summary counts what the import did, and the counts and questions it says in Russian.

#include "data/contacts_texts.h"
#include "data/contacts_transfer.h"
#include "data/csv_reader.h"
#include "data/database_file.h"
#include "data/line_file.h"
#include "support/file_bytes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Registering the two enums lets them serve as QTest column types and be read back with QFETCH.
Q_DECLARE_METATYPE(ContactsFormat)
Q_DECLARE_METATYPE(VCardVersion)

namespace {

// A book as the program holds it after loading its database file.
RecordTable loaded(const QByteArray& databaseFile)
{
    // ReadDatabaseFile() takes a path, so the bytes go through a real file. The directory is
    // deleted when the function returns, leaving just the table.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"book"_s);
    writeFile(path, databaseFile);
    RecordTable table;
    ReadDatabaseFile(path, table);
    return table;
}

// Every character the database file can hold, in every field: each of the 256 bytes but LF, and CR
// only where it is no line end; "nothing" in personal data escaped so that it is no marker.
QByteArray everyCharacterFile()
{
    // Collects 254 of the 256 byte values. CR comes in through "a\rb", where no LF follows and it
    // therefore does not end the line.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (b != '\n' && b != '\r')
            all += static_cast<char>(b);
    const QByteArray values[] = {all, "a\rb", "nothing", "^leading^and^trailing^", "`~`~", "x~y`z&^"};
    const auto n = static_cast<qsizetype>(std::size(values));
    QByteArray file = " " + QByteArray::number(n) + " \r\n";
    // Writes one block of lines per field, shifting the values by one with each block. Record 0
    // gets values 0, 1, 2, 3, 4 in its five fields and record 5 gets 5, 0, 1, 2, 3, so each value
    // appears once in each field.
    for (int block = 0; block < 5; ++block)
        for (qsizetype i = 0; i < n; ++i)
            file += values[(i + block) % n] + "\r\n";
    return file;
}

QByteArray thousandRecordFile()
{
    // Fills the book to its limit of 1000 with gaps at different intervals: the name is empty in
    // multiples of 7 and the personal data is "nothing" in multiples of 5, so record 35 has both.
    QList<FixtureRecord> records;
    for (int i = 1; i <= 1000; ++i)
        records << FixtureRecord{u"Фамилия%1"_s.arg(i), i % 7 ? u"Имя"_s : QString(), u"ул. Садовая, %1"_s.arg(i),
                                 u"+7 495 %1-00"_s.arg(i), i % 5 ? u"строка^один`~строка&^два"_s : u"nothing"_s};
    return databaseBytes(records);
}

// Labelled lines as the import writes them and as a user types them: in the import's order, out of
// it, with empty lines, a trailing line break, a value the formats cannot carry, an organisation's
// card and a phone under a file's own label.
QByteArray labelledLinesFile()
{
    const auto entry = [](const QString& surname, const QString& name, const QString& address, const QString& phone,
                          const QString& personal) {
        return FixtureRecord{surname, name, address, phone, EscapePersonalData(personal)};
    };
    return databaseBytes({
        entry(u"Иванов"_s, u"Иван Иванович"_s, u"ул. Мира, 1"_s, u"+7-912-555-01-23"_s,
              u"Мобильный телефон: +7 912 555-01-24\r\nРабочий факс: +7 495 555-01-25\r\nДача: 8 (48439) 2-15-15\r\n"
              u"Рабочий адрес: Москва, Тверская, 7\r\nОрганизация: ООО «Ромашка»\r\nПолное имя: Ваня\r\n"
              u"Эл. почта: ivan@example.ru\r\nДолжность: директор; главный\r\nСайт: https://example.ru/ivan?a=1\r\n"
              u"День рождения: 12.04.1985\r\nГодовщина: 01.06\r\nПсевдоним: Ваня, Ванёк\r\n"
              u"Группы: Друзья, Работа\r\nРоль: отец\r\nМессенджер: xmpp:ivan@example.ru\r\nзаметка; вторая"_s),
        entry(u"Петров"_s, u"Пётр"_s, {}, u"123"_s, u"Эл. почта: a@b.ru\r\nМобильный телефон: 456\r\nзаметка"_s),
        entry(u"Сидоров"_s, {}, {}, {}, u"Мобильный телефон: 456\r\nЭл. почта: a@b.ru"_s),
        entry(u"Ким"_s, u"Анна"_s, u"Сеул"_s, u"1"_s, u"Эл. почта: a@b.ru\r\n\r\nДолжность: x\r\n\r\n"_s),
        entry(u"Ли"_s, u"Ан"_s, {}, u"1"_s, u"Эл. почта:  a@b.ru\r\nСайт: http://x/\\y\r\nДень рождения: 31.02.1985"_s),
        entry(u"Lotus Development Corporation"_s, {}, {}, u"+1-919-676-9515"_s,
              u"Полное имя: Frank Dawson\r\nЭл. почта: Frank_Dawson@Lotus.com"_s),
        entry(u"Ромашка"_s, {}, {}, {}, u"Организация: Ромашка\r\nПолное имя: Ромашка\r\nГруппы: a,b"_s),
        entry({}, {}, {}, {}, u"Организация: Ромашка\r\nПолное имя: Ромашка"_s),
        entry(u"Орлов"_s, u"Олег"_s, {}, u"1"_s,
              u"Полное имя: Олег Орлов\r\nДень рождения: весной\r\nЭл. почта: o@p.ru"_s),
        entry(u"Ёж"_s, {}, {}, {}, u"Эл. почта: a@b.ru\r\n"_s),
    });
}

} // namespace

class TestContactsTransfer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exportThenImportKeepsTheDatabase_data();
    void exportThenImportKeepsTheDatabase();
    void importExportImportKeepsEveryValue_data();
    void importExportImportKeepsEveryValue();
    void typedValuesComeBackAsTheDatabaseStoresThem();
    void summary();
    void theEmptyMarkerIsJudgedAsTheBookHoldsIt();
    void theSummaryNamesWhatWasNotKept();
    void aTableOfNoKnownColumnSaysSo();
    void aCellsLineBreakIsStoredAsTheBooksOwn();
    void repeatedEntriesOfTheFileAreAllAdded();
    void tooManyRecordsAddNone();
    void aBookPastItsFileLimitAddsNone();
    void unreadableFileAddsNone();
    void formatFromTheExtension();
    void countsInRussian_data();
    void countsInRussian();
    void offerQuestionNamesTheFiles_data();
    void offerQuestionNamesTheFiles();
};

void TestContactsTransfer::exportThenImportKeepsTheDatabase_data()
{
    QTest::addColumn<QByteArray>("database");
    QTest::addColumn<ContactsFormat>("format");
    QTest::addColumn<VCardVersion>("version");
    const std::pair<const char*, QByteArray> books[] = {
        {"empty book", QByteArray(" 0 \r\n")},
        {"every character", everyCharacterFile()},
        {"1000 records", thousandRecordFile()},
        {"personal data of line breaks alone", QByteArray(" 3 \r\na\r\nb\r\nc\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                                          "`~\r\n~~``\r\n^`~^\r\n")},
        {"labelled lines in the import's order and out of it", labelledLinesFile()},
    };
    for (const auto& [name, bytes] : books) {
        QTest::addRow("%s, vCard 3.0", name) << bytes << ContactsFormat::VCard << VCardVersion::V3;
        QTest::addRow("%s, vCard 4.0", name) << bytes << ContactsFormat::VCard << VCardVersion::V4;
        QTest::addRow("%s, CSV", name) << bytes << ContactsFormat::Csv << VCardVersion::V3;
    }
}

void TestContactsTransfer::exportThenImportKeepsTheDatabase()
{
    QFETCH(QByteArray, database);
    QFETCH(ContactsFormat, format);
    QFETCH(VCardVersion, version);
    // The file as the program saves the book it loaded from it.
    const RecordTable book = loaded(database);
    // The yardstick is the file as saved after loading, not the input bytes, since hand-written
    // input may differ from what the program would save.
    const QByteArray saved = DatabaseBytes(book, SaveStyle::Marked);
    // Establishes first that loading and saving again changes nothing, so a difference further
    // down comes from the export or the import.
    QCOMPARE(DatabaseBytes(loaded(saved), SaveStyle::Marked), saved);
    RecordTable imported;
    const ImportSummary summary = ImportContacts(ExportBook(book, format, version), format, imported);
    QCOMPARE(summary.outcome, ImportSummary::Outcome::Imported);
    QCOMPARE(summary.added, book.RecordCount);
    // The values came out of a database file, so storing them again must not require any
    // replacement.
    QCOMPARE(summary.changed, 0);
    QCOMPARE(DatabaseBytes(imported, SaveStyle::Marked), saved);
    // Compared in the second save style too, so a difference that one style does not show can
    // still appear in the other.
    QCOMPARE(DatabaseBytes(imported, SaveStyle::Plain), DatabaseBytes(book, SaveStyle::Plain));
}

void TestContactsTransfer::importExportImportKeepsEveryValue_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ContactsFormat>("fileFormat");
    QTest::addColumn<ContactsFormat>("format");
    QTest::addColumn<VCardVersion>("version");
    const QByteArray phone =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Смирнова;Анна;Сергеевна;;\r\nFN:Аня\r\nORG:Яндекс;Поиск\r\n"
        "TITLE:Аналитик\r\nNICKNAME:Анечка\r\nTEL;TYPE=CELL,PREF:+7 916 000-00-01\r\nTEL;TYPE=WORK:+7 495 000-00-02\r\n"
        "TEL;TYPE=HOME:+7 495 000-00-03\r\nitem1.TEL:+7 484 000-00-04\r\nitem1.X-ABLabel:Дача\r\n"
        "EMAIL;TYPE=INTERNET,HOME:anna@example.ru\r\nEMAIL;TYPE=INTERNET,WORK:anna@yandex.ru\r\n"
        "ADR;TYPE=HOME,PREF:;;ул. Льва Толстого\\, 16;Москва;;119021;Россия\r\n"
        "ADR;TYPE=WORK:;;Садовническая\\, 82;Москва;;;\r\n"
        "BDAY:1990-05-17\r\nURL:https://example.ru/anna\r\nCATEGORIES:Друзья,Работа\r\nEND:VCARD\r\n";
    const QByteArray organisation =
        "BEGIN:VCARD\r\nVERSION:4.0\r\nKIND:org\r\nFN:Frank Dawson\r\nORG:Lotus Development Corporation\r\n"
        "TEL;VALUE=uri;TYPE=\"work,voice\";PREF=1:tel:+1-919-676-9515;ext=102\r\n"
        "TEL;VALUE=uri;TYPE=fax:tel:+1-919-676-9564\r\n"
        "EMAIL;PREF=1:Frank_Dawson@Lotus.com\r\nANNIVERSARY:20090808\r\nBDAY:--0203\r\nIMPP:xmpp:frank@lotus.com\r\n"
        "ROLE:Директор; продажи\r\nEND:VCARD\r\n";
    const QByteArray service =
        "Name,Given Name,Additional Name,Family Name,Birthday,Notes,E-mail 1 - Type,E-mail 1 - Value,"
        "Phone 1 - Type,Phone 1 - Value,Phone 2 - Type,Phone 2 - Value,Address 1 - Type,"
        "Address 1 - Formatted,Organization 1 - Name\n"
        "Анна Смирнова,Анна,,Смирнова,1990-05-17,\"тёща\",* Home,a@example.ru ::: b@example.ru,"
        "Work,+7 495 1 ::: +7 495 2,* Mobile,+7 916 3,Home,\"Москва\nул. Льва Толстого, 16\",Яндекс\n";
    const std::tuple<const char*, QByteArray, ContactsFormat> files[] = {
        {"a phone's card", phone, ContactsFormat::VCard},
        {"an organisation's 4.0 card", organisation, ContactsFormat::VCard},
        {"a contact service's table", service, ContactsFormat::Csv},
    };
    for (const auto& [name, bytes, fileFormat] : files) {
        QTest::addRow("%s, vCard 3.0", name) << bytes << fileFormat << ContactsFormat::VCard << VCardVersion::V3;
        QTest::addRow("%s, vCard 4.0", name) << bytes << fileFormat << ContactsFormat::VCard << VCardVersion::V4;
        QTest::addRow("%s, CSV", name) << bytes << fileFormat << ContactsFormat::Csv << VCardVersion::V3;
    }
}

// What the import made of another program's file goes out as the properties and columns it came in:
// imported again, the book is the same, and no labelled line went into the note.
void TestContactsTransfer::importExportImportKeepsEveryValue()
{
    QFETCH(QByteArray, file);
    QFETCH(ContactsFormat, fileFormat);
    QFETCH(ContactsFormat, format);
    QFETCH(VCardVersion, version);
    RecordTable book;
    QCOMPARE(ImportContacts(file, fileFormat, book).added, 1);
    const QByteArray exported = ExportBook(book, format, version);
    QVERIFY2(!exported.contains("NOTE") || exported.contains("тёща"), exported.constData());
    QVERIFY2(!exported.contains("Эл. почта: "), exported.constData());
    RecordTable again;
    QCOMPARE(ImportContacts(exported, format, again).added, 1);
    QCOMPARE(DatabaseBytes(again, SaveStyle::Marked), DatabaseBytes(book, SaveStyle::Marked));
}

// Typed entries may hold what the database file changes on saving: blanks at the ends, "nothing",
// characters outside the code page. The import stores them as the file would, "nothing" as the empty
// value it reads back as.
void TestContactsTransfer::typedValuesComeBackAsTheDatabaseStoresThem()
{
    const RecordTable book = tableOf({Record{u" Иванов "_s, u"nothing"_s, u"日本"_s, u"😀"_s, u" два\r\nстроки "_s},
                                      Record{u"ї є і ґ ў"_s, {}, {}, {}, u"nothing"_s}});
    RecordTable stored = book;
    stored[1].FirstName.clear();
    stored[2].PersonalData.clear();
    for (const ContactsFormat format : {ContactsFormat::VCard, ContactsFormat::Csv}) {
        RecordTable imported;
        ImportContacts(ExportBook(book, format), format, imported);
        QCOMPARE(DatabaseBytes(imported, SaveStyle::Marked), DatabaseBytes(book, SaveStyle::Marked));
        QCOMPARE(DatabaseBytes(imported, SaveStyle::Plain), DatabaseBytes(stored, SaveStyle::Plain));
        QCOMPARE(imported[1].Address, u"??"_s);
        QCOMPARE(imported[1].Phone, u"?"_s);
        QCOMPARE(imported[1].Surname, u" Иванов "_s);
        QCOMPARE(imported[2].Surname, u"ї є і ґ ў"_s);
    }
}

void TestContactsTransfer::summary()
{
    RecordTable book = tableOf({Record{u"Иванов"_s, u"Иван"_s, {}, u"123"_s, {}}});
    // The first card equals the book's record, the second differs in the phone alone, the third
    // has a letter outside the code page and the fourth an ampersand in its note.
    const QByteArray file = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Иванов;Иван;;;\r\nTEL:123\r\nEND:VCARD\r\n"
                            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Иванов;Иван;;;\r\nTEL:124\r\nEND:VCARD\r\n"
                            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller;;;;\r\nEND:VCARD\r\n"
                            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ким;;;;\r\nNOTE:a & b\r\nEND:VCARD\r\n";
    const ImportSummary s = ImportContacts(file, ContactsFormat::VCard, book);
    QCOMPARE(s.outcome, ImportSummary::Outcome::Imported);
    QCOMPARE(s.found, 4);
    QCOMPARE(s.added, 3);
    QCOMPARE(s.alreadyThere, 1);
    // The two changed entries are Müller, stored as M?ller, and "a & b", stored as "a , b". The
    // counts overlap: both are also among the three added.
    QCOMPARE(s.changed, 2);
    QCOMPARE(book.RecordCount, 4);
    QCOMPARE(book[2].Phone, u"124"_s);
    QCOMPARE(book[3].Surname, u"M?ller"_s);
    QCOMPARE(book[4].PersonalData, u"a , b"_s);
    // Importing the same file again finds every entry there.
    const ImportSummary again = ImportContacts(file, ContactsFormat::VCard, book);
    // The comparison must work on the values as stored. Müller in the file would not equal M?ller
    // in the book unless it was converted first, and would be added again.
    QCOMPARE(again.added, 0);
    QCOMPARE(again.alreadyThere, 4);
    QCOMPARE(book.RecordCount, 4);
}

// "nothing" is what the database file writes for an empty value, so the book holds such a value as
// empty: a file holding it is found there on its next import, also after a save and a load.
void TestContactsTransfer::theEmptyMarkerIsJudgedAsTheBookHoldsIt()
{
    QByteArray file;
    for (const char* card :
         {"N:nothing;Иван;;;\r\nTEL:1\r\n", "N:Петров;  nothing ;;;\r\n", "N:Ким;;;;\r\nNOTE:nothing\r\n",
          "N:Nothing;;;;\r\n", "N:Орлов;;;;\r\nNOTE:nothing else\r\n", "N: Зуев ;;;;\r\n",
          "N:Юдин;;;;\r\nADR:;;nothing;;;;\r\n"})
        file += "BEGIN:VCARD\r\nVERSION:3.0\r\n" + QByteArray(card) + "END:VCARD\r\n";
    RecordTable book;
    const ImportSummary first = ImportContacts(file, ContactsFormat::VCard, book);
    QCOMPARE(first.added, 7);
    QCOMPARE(first.emptied, 4);
    QCOMPARE(first.changed, 0);
    QCOMPARE(ImportSummaryText(first), u"добавлено: 7 записей, уже были в книге: 0 записей, изменено для кодировки "
                                       u"книги: 0 записей, пустым стало значение «nothing»: 4 записи"_s);
    QCOMPARE(book[1].Surname, QString());
    QCOMPARE(book[2].FirstName, QString());
    QCOMPARE(book[3].PersonalData, QString());
    QCOMPARE(book[4].Surname, u"Nothing"_s);
    QCOMPARE(book[5].PersonalData, u"nothing else"_s);
    QCOMPARE(book[6].Surname, u" Зуев "_s);
    for (int round = 2; round <= 3; ++round) {
        book = loaded(DatabaseBytes(book, SaveStyle::Marked));
        const ImportSummary again = ImportContacts(file, ContactsFormat::VCard, book);
        QCOMPARE(again.added, 0);
        QCOMPARE(again.alreadyThere, 7);
        QCOMPARE(book.RecordCount, 7);
    }
}

// What the book keeps nothing of is counted once an added entry, and said kind by kind.
void TestContactsTransfer::theSummaryNamesWhatWasNotKept()
{
    RecordTable book = tableOf({Record{u"Иванов"_s, {}, {}, {}, {}}});
    const QByteArray file =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Иванов;;;;\r\nPHOTO;VALUE=uri:http://x/1.jpg\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ким;;;;\r\nPHOTO;ENCODING=b:AAAA\r\nPHOTO;ENCODING=b:BBBB\r\n"
        "X-FOO:1\r\nX-BAR:2\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Зуев;;;;\r\nPHOTO;ENCODING=b:AAAA\r\nLOGO;ENCODING=b:AAAA\r\n"
        "SOUND;ENCODING=b:AAAA\r\nKEY;ENCODING=b:AAAA\r\nX-FOO:1\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Юдин;;;;\r\nEND:VCARD\r\n";
    const ImportSummary s = ImportContacts(file, ContactsFormat::VCard, book);
    QCOMPARE(s.added, 3);
    QCOMPARE(ImportSummaryText(s),
             u"добавлено: 3 записи, уже были в книге: 1 запись, изменено для кодировки книги: 0 записей, без "
             u"фотографий: 2 записи, без логотипов: 1 запись, без звуков: 1 запись, без ключей шифрования: 1 запись, "
             u"без неизвестных полей (X-…): 2 записи"_s);
}

// A table none of whose headers the reader knows is refused for that, naming some it knows.
void TestContactsTransfer::aTableOfNoKnownColumnSaysSo()
{
    RecordTable book;
    const ImportSummary s = ImportContacts("\r\nfoo;bar\r\n1;2\r\n", ContactsFormat::Csv, book);
    QCOMPARE(s.outcome, ImportSummary::Outcome::NoKnownColumn);
    QCOMPARE(book.RecordCount, 0);
    QCOMPARE(ImportRefusalText(s, ContactsFormat::Csv, 0),
             u"в строке 2 нет ни одного известного заголовка столбца; известны, например: «Фамилия», «Имя», "
             u"«Отчество», «Адрес», «Телефон», «Мобильный», «Эл. почта», «Личные данные», «Last Name», "
             u"«First Name», «E-mail», «Given Name», «Family Name», «Phone 1 - Value»"_s);
    // Each header named is one the reader knows.
    for (const QString& header : CsvHeaderExamples())
        QCOMPARE(ReadContacts((header + u"\r\nx\r\n"_s).toUtf8(), ContactsFormat::Csv).records.size(), 1);
}

// A line break of a cell lands in the database file as a vCard's does, not as a lone LF.
void TestContactsTransfer::aCellsLineBreakIsStoredAsTheBooksOwn()
{
    RecordTable fromCsv;
    RecordTable fromVCard;
    ImportContacts("Фамилия;Примечание\nОрлов;\"первая\nвторая\"\n", ContactsFormat::Csv, fromCsv);
    ImportContacts("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Орлов;;;;\r\nNOTE:первая\\nвторая\r\nEND:VCARD\r\n",
                   ContactsFormat::VCard, fromVCard);
    QCOMPARE(DatabaseBytes(fromCsv, SaveStyle::Marked),
             QByteArray(" 1 \r\n\xCE\xF0\xEB\xEE\xE2\r\nnothing\r\nnothing\r\nnothing\r\n"
                        "\xEF\xE5\xF0\xE2\xE0\xFF`~\xE2\xF2\xEE\xF0\xE0\xFF\r\n"));
    QCOMPARE(DatabaseBytes(fromCsv, SaveStyle::Marked), DatabaseBytes(fromVCard, SaveStyle::Marked));
}

void TestContactsTransfer::repeatedEntriesOfTheFileAreAllAdded()
{
    const RecordTable source = tableOf({Record{u"Иванов"_s, {}, {}, {}, {}}, Record{u"Иванов"_s, {}, {}, {}, {}}});
    RecordTable book;
    const ImportSummary s = ImportContacts(ExportBook(source, ContactsFormat::Csv), ContactsFormat::Csv, book);
    // Entries are matched against the book as it was before the import, not against each other, so
    // two equal entries in one file both go in.
    QCOMPARE(s.added, 2);
    QCOMPARE(s.alreadyThere, 0);
    QCOMPARE(book.RecordCount, 2);
}

void TestContactsTransfer::tooManyRecordsAddNone()
{
    RecordTable book;
    // Fills the 1-based table by raising RecordCount and writing to the new last index, which
    // leaves room for two more records.
    for (int i = 1; i <= 998; ++i)
        book[++book.RecordCount].Surname = u"Ф%1"_s.arg(i);
    const QByteArray before = DatabaseBytes(book, SaveStyle::Marked);
    const QByteArray three = "Фамилия\r\nА\r\nБ\r\nВ\r\n";
    const ImportSummary s = ImportContacts(three, ContactsFormat::Csv, book);
    QCOMPARE(s.outcome, ImportSummary::Outcome::TooManyRecords);
    // With 998 records, three new ones would make 1001. The import is all or nothing: the two that
    // would fit are not added either.
    QCOMPARE(s.added, 0);
    QCOMPARE(DatabaseBytes(book, SaveStyle::Marked), before);
    // Two fit, and so do three of which one is there already.
    QCOMPARE(ImportContacts("Фамилия\r\nФ1\r\nА\r\nБ\r\n", ContactsFormat::Csv, book).added, 2);
    // Ф1 is in the book already and takes no room, so 998 + 2 reaches exactly 1000, which is still
    // allowed.
    QCOMPARE(book.RecordCount, 1000);
}

void TestContactsTransfer::aBookPastItsFileLimitAddsNone()
{
    // A book whose database file, as the exit writes it, is 49 bytes short of the limit: " 1 " and one
    // record; a second with an 11-letter surname and its other values empty ("nothing") takes 49.
    RecordTable book;
    book[++book.RecordCount] = Record{u"А"_s, u"Б"_s, u"В"_s, u"Г"_s, {}};
    book[1].PersonalData = QString(BookFileLimit - 49 - 5 - 4 * 3 - 2, u'д');
    ContactEntries entries;
    entries.records = {Record{QString(12, u'ф'), {}, {}, {}, {}}};
    entries.changed = {false};
    const ImportSummary s = AppendContacts(book, entries);
    QCOMPARE(s.outcome, ImportSummary::Outcome::TooLarge);
    QCOMPARE(book.RecordCount, 1);
    QCOMPARE(ImportRefusalText(s, ContactsFormat::VCard, book.RecordCount),
             u"с ними файл книги стал бы больше 128 МБ, а книга бывает не больше 128 МБ"_s);
    // One character fewer fits exactly: the file the book then writes is the limit, byte for byte.
    entries.records[0].Surname.chop(1);
    QCOMPARE(AppendContacts(book, entries).added, 1);
    QCOMPARE(DatabaseBytes(book, SaveStyle::Marked).size(), BookFileLimit);
}

void TestContactsTransfer::unreadableFileAddsNone()
{
    RecordTable book = tableOf({Record{u"Иванов"_s, {}, {}, {}, {}}});
    const ImportSummary s =
        ImportContacts("BEGIN:VCARD\r\nN:A;;;;\r\nEND:VCARD\r\nнечто\r\n", ContactsFormat::VCard, book);
    QCOMPARE(s.outcome, ImportSummary::Outcome::Unreadable);
    // Lines are counted from 1, and the stray text after END:VCARD is the fourth. The complete
    // card before it is not added, because one unreadable line rejects the whole file.
    QCOMPARE(s.line, 4);
    QCOMPARE(s.added, 0);
    QCOMPARE(book.RecordCount, 1);
}

void TestContactsTransfer::formatFromTheExtension()
{
    // The extension is matched without regard to case.
    QCOMPARE(ContactsFormatOf(u"/home/я/контакты.VCF"_s), std::optional(ContactsFormat::VCard));
    QCOMPARE(ContactsFormatOf(u"a.vcard"_s), std::optional(ContactsFormat::VCard));
    QCOMPARE(ContactsFormatOf(u"книга.csv"_s), std::optional(ContactsFormat::Csv));
    QCOMPARE(ContactsFormatOf(u"книга.txt"_s), std::nullopt);
    // A name that merely equals an extension, with no dot before it, has no format.
    QCOMPARE(ContactsFormatOf(u"csv"_s), std::nullopt);
}

void TestContactsTransfer::countsInRussian_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("contacts");

    const struct {
        int n;
        const char16_t* records;
        const char16_t* contacts;
    } rows[] = {
        {0, u"0 записей", u"0 контактов"},
        {1, u"1 запись", u"1 контакт"},
        {2, u"2 записи", u"2 контакта"},
        {4, u"4 записи", u"4 контакта"},
        {5, u"5 записей", u"5 контактов"},
        {11, u"11 записей", u"11 контактов"},
        {12, u"12 записей", u"12 контактов"},
        {14, u"14 записей", u"14 контактов"},
        {21, u"21 запись", u"21 контакт"},
        {22, u"22 записи", u"22 контакта"},
        {25, u"25 записей", u"25 контактов"},
        {101, u"101 запись", u"101 контакт"},
        {111, u"111 записей", u"111 контактов"},
        {112, u"112 записей", u"112 контактов"},
        {1000, u"1000 записей", u"1000 контактов"},
    };
    for (const auto& r : rows)
        QTest::addRow("%d", r.n) << r.n << QString::fromUtf16(r.records) << QString::fromUtf16(r.contacts);
}

void TestContactsTransfer::countsInRussian()
{
    QFETCH(int, n);
    QFETCH(QString, records);
    QFETCH(QString, contacts);
    QCOMPARE(RecordsCount(n), records);
    QCOMPARE(ContactsCount(n), contacts);
}

void TestContactsTransfer::offerQuestionNamesTheFiles_data()
{
    QTest::addColumn<int>("contacts");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("question");

    QTest::newRow("one file") << 1 << QStringList{u"a.vcf"_s} << u"Добавить в книгу 1 контакт из файла «a.vcf»?"_s;
    QTest::newRow("two files") << 12 << QStringList{u"a.vcf"_s, u"b.csv"_s}
                               << u"Добавить в книгу 12 контактов из файлов «a.vcf» и «b.csv»?"_s;
    QTest::newRow("three files") << 3 << QStringList{u"a.vcf"_s, u"b.csv"_s, u"c.vcf"_s}
                                 << u"Добавить в книгу 3 контакта из 3 файлов («a.vcf» и ещё 2)?"_s;
    QStringList many;
    for (int i = 1; i <= 21; ++i)
        many << u"%1.vcf"_s.arg(i);
    QTest::newRow("21 files") << 21 << many << u"Добавить в книгу 21 контакт из 21 файла («1.vcf» и ещё 20)?"_s;
}

void TestContactsTransfer::offerQuestionNamesTheFiles()
{
    QFETCH(int, contacts);
    QFETCH(QStringList, files);
    QFETCH(QString, question);
    QCOMPARE(OfferImportQuestion(contacts, files), question);
}

// The guiless main creates a QCoreApplication, which suffices because these tests work on bytes
// and tables and need no display.
QTEST_GUILESS_MAIN(TestContactsTransfer)
#include "tst_contacts_transfer.moc"
