// Every entry's identity: the identity file a save writes beside the book (its lines, 0600, the book's
// own bytes untouched), what a load gives back when another program changed the book or the file, and
// what the table operations and the import do with the identities of the entries they move or add.

#include "data/contacts_transfer.h"
#include "data/database_file.h"
#include "data/identity_file.h"
#include "errors/app_error.h"
#include "operations/table_operations.h"
#include "operations/table_undo.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QDateTime utc(const QString& text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

const QDateTime kNow = utc(u"2027-01-02T09:30:00Z"_s);

// The book the load rows change: record 3 holds the same values as record 1.
const QList<Record> kBook{
    {u"Аров"_s,
     u"Иван"_s,
     u"ул. Мира, 1"_s,
     u"10"_s,
     u"Друг\r\nсемьи"_s,
     {u"urn:uuid:1"_s, utc(u"2026-12-01T10:00:01Z"_s)}},
    {u"Боров"_s, {}, {}, u"20"_s, {}, {u"urn:uuid:2"_s, {}}},
    {u"Аров"_s,
     u"Иван"_s,
     u"ул. Мира, 1"_s,
     u"10"_s,
     u"Друг\r\nсемьи"_s,
     {u"urn:uuid:3"_s, utc(u"2026-12-01T10:00:03Z"_s)}},
    {u"Гусев"_s, u"Гена"_s, {}, {}, u"nothing"_s, {u"card-4@example.org"_s, utc(u"2026-12-01T10:00:04Z"_s)}},
};

// "1" to "4" for the UID of that record of kBook, "new" for a new one.
QStringList uidTokens(const RecordTable& table)
{
    QStringList tokens;
    for (int i = 1; i <= table.RecordCount; ++i) {
        const EntryIdentity& identity = table[i].Identity;
        QString token = u"new"_s;
        for (qsizetype k = 0; k < kBook.size(); ++k)
            if (kBook[k].Identity.uid == identity.uid)
                token = QString::number(k + 1);
        tokens << token;
    }
    return tokens;
}

// Every UID of the table once; each new one a urn:uuid with an unknown time, each kept one with its time.
void verifyIdentities(const RecordTable& table)
{
    const QStringList tokens = uidTokens(table);
    QCOMPARE(UidsOf(table).size(), table.RecordCount);
    for (int i = 1; i <= table.RecordCount; ++i) {
        const EntryIdentity& identity = table[i].Identity;
        if (tokens[i - 1] == u"new") {
            QVERIFY2(identity.uid.startsWith(u"urn:uuid:"_s) && identity.uid.size() == 45, qPrintable(identity.uid));
            QVERIFY(!identity.revised.isValid());
        } else {
            QCOMPARE(identity.revised, kBook[tokens[i - 1].toInt() - 1].Identity.revised);
        }
    }
}

RecordTable bookOf(const QList<Record>& records)
{
    RecordTable table = tableOf(records);
    table.CurrentIndex = table.RecordCount;
    return table;
}

QString card(const QString& lines)
{
    return u"BEGIN:VCARD\r\nVERSION:3.0\r\n"_s + lines + u"END:VCARD\r\n"_s;
}

} // namespace

class TestEntryIdentity : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveWritesTheIdentityFile();
    void fingerprintsStayThoseOfWrittenFiles_data();
    void fingerprintsStayThoseOfWrittenFiles();
    void identityFileThatCannotBeWrittenFailsTheSave();
    void loadMatchesTheEntries_data();
    void loadMatchesTheEntries();
    void tableOperations_data();
    void tableOperations();
    void import_data();
    void import();
    void anOrganisationStaysOneThroughSaveAndLoad();
};

void TestEntryIdentity::saveWritesTheIdentityFile()
{
    QTemporaryDir dir;
    const mode_t umaskBefore = ::umask(022);
    DatabaseFile database(dir.filePath(u"База.Datebase"_s));
    database.Save(bookOf(kBook), SaveStyle::Marked);
    ::umask(umaskBefore);

    // The book's own bytes are what they were before entries had identities.
    QList<Record> plain = kBook;
    for (Record& r : plain)
        r.Identity = {};
    QCOMPARE(fileBytes(database.path()), DatabaseBytes(tableOf(plain), SaveStyle::Marked));
    // Equal values, equal fingerprints; "nothing" is read back as empty, so it is fingerprinted so.
    const QByteArray saved = fileBytes(dir.filePath(u"База.uid"_s));
    QCOMPARE(saved, QByteArray("urn:uuid:1\t2026-12-01T10:00:01Z\t" + IdentityFile::Fingerprint(kBook[0]) +
                               "\n"
                               "urn:uuid:2\t\t" +
                               IdentityFile::Fingerprint(kBook[1]) +
                               "\n"
                               "urn:uuid:3\t2026-12-01T10:00:03Z\t" +
                               IdentityFile::Fingerprint(kBook[0]) +
                               "\n"
                               "card-4@example.org\t2026-12-01T10:00:04Z\t" +
                               IdentityFile::Fingerprint({u"Гусев"_s, u"Гена"_s, {}, {}, {}}) + "\n"));
    QCOMPARE(IdentityFile::Fingerprint(kBook[0]).size(), 16);
    QVERIFY(IdentityFile::Fingerprint(kBook[0]) != IdentityFile::Fingerprint(kBook[1]));
    // A blank around a value is not read back, so it is no other value.
    QCOMPARE(IdentityFile::Fingerprint({u" Боров "_s, {}, {}, u"20"_s, {}}), IdentityFile::Fingerprint(kBook[1]));
    QVERIFY(IdentityFile::Fingerprint({u"Боров"_s, {}, {}, u"2"_s, u"0"_s}) != IdentityFile::Fingerprint(kBook[1]));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(dir.filePath(u"База.uid"_s)).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t{0600});

    // The autosave writes the same identities, and a load gives every entry its own back.
    database.Save(bookOf(kBook), SaveStyle::Plain);
    QCOMPARE(fileBytes(dir.filePath(u"База.uid"_s)), saved);
    RecordTable loaded;
    database.Load(loaded);
    QCOMPARE(uidTokens(loaded), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    verifyIdentities(loaded);
}

// The identity files users hold were written with these fingerprints: another one for the same values
// would give every entry a new UID at the next load.
void TestEntryIdentity::fingerprintsStayThoseOfWrittenFiles_data()
{
    QTest::addColumn<Record>("record");
    QTest::addColumn<QByteArray>("fingerprint");
    QTest::newRow("five values, two lines of personal data") << kBook[0] << QByteArray("0a71c729b10991bc");
    QTest::newRow("surname and telephone only") << kBook[1] << QByteArray("61d59ddbb8b33b30");
    QTest::newRow("a surname alone") << Record{u"Гусев"_s, {}, {}, {}, {}} << QByteArray("a47397eee6bba572");
}

void TestEntryIdentity::fingerprintsStayThoseOfWrittenFiles()
{
    QFETCH(Record, record);
    QFETCH(QByteArray, fingerprint);
    QCOMPARE(IdentityFile::Fingerprint(record), fingerprint);
}

void TestEntryIdentity::identityFileThatCannotBeWrittenFailsTheSave()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"База.uid"_s));
    DatabaseFile database(dir.filePath(u"База.Datebase"_s));
    QString failedFile;
    const int code = codeOf([&] {
        try {
            database.Save(bookOf(kBook), SaveStyle::Marked);
        } catch (const AppError& e) {
            failedFile = e.filePath();
            throw;
        }
    });
    // Told, not left for the next start to find every identity gone; the book itself is saved.
    QCOMPARE(code, int(ErrorCode::FolderInPlaceOfFile));
    QCOMPARE(failedFile, dir.filePath(u"База.uid"_s));
    QCOMPARE(fileBytes(database.path()), DatabaseBytes(bookOf(kBook), SaveStyle::Marked));
}

void TestEntryIdentity::loadMatchesTheEntries_data()
{
    QTest::addColumn<QList<int>>("records"); // of kBook, from 1; 0 is an entry another program added
    QTest::addColumn<QString>("identityFile");
    QTest::addColumn<QStringList>("uids");

    const QString same = u"as saved"_s;
    QTest::newRow("nothing changed") << QList<int>{1, 2, 3, 4} << same << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    QTest::newRow("a value changed by hand: only that entry is new")
        << QList<int>{1, -2, 3, 4} << same << QStringList{u"1"_s, u"new"_s, u"3"_s, u"4"_s};
    QTest::newRow("two entries swapped") << QList<int>{1, 4, 3, 2} << same
                                         << QStringList{u"1"_s, u"4"_s, u"3"_s, u"2"_s};
    QTest::newRow("the first removed: of equal values the first left takes the first line")
        << QList<int>{2, 3, 4} << same << QStringList{u"2"_s, u"1"_s, u"4"_s};
    QTest::newRow("one added in front by an older version")
        << QList<int>{0, 1, 2, 3, 4} << same << QStringList{u"new"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    QTest::newRow("equal values in their order when the first moved")
        << QList<int>{2, 1, 3} << same << QStringList{u"2"_s, u"1"_s, u"3"_s};
    QTest::newRow("equal values in their order when one between them went")
        << QList<int>{1, 3, 4} << same << QStringList{u"1"_s, u"3"_s, u"4"_s};
    QTest::newRow("the identity file deleted")
        << QList<int>{1, 2, 3, 4} << u"missing"_s << QStringList{u"new"_s, u"new"_s, u"new"_s, u"new"_s};
    QTest::newRow("garbage") << QList<int>{1, 2, 3, 4} << u"garbage"_s
                             << QStringList{u"new"_s, u"new"_s, u"new"_s, u"new"_s};
    QTest::newRow("cut short in its second line")
        << QList<int>{1, 2, 3, 4} << u"short"_s << QStringList{u"1"_s, u"new"_s, u"new"_s, u"new"_s};
    QTest::newRow("a line damaged") << QList<int>{1, 2, 3, 4} << u"damaged line"_s
                                    << QStringList{u"1"_s, u"new"_s, u"3"_s, u"4"_s};
    QTest::newRow("one UID on two lines: the first entry keeps it")
        << QList<int>{1, 2, 3, 4} << u"twice"_s << QStringList{u"1"_s, u"2"_s, u"new"_s, u"4"_s};
    QTest::newRow("written on Windows") << QList<int>{1, 2, 3, 4} << u"CR LF"_s
                                        << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    QTest::newRow("a folder in place of the file")
        << QList<int>{1, 2} << u"folder"_s << QStringList{u"new"_s, u"new"_s};
    QTest::newRow("an empty book") << QList<int>{} << same << QStringList{};
}

void TestEntryIdentity::loadMatchesTheEntries()
{
    QFETCH(QList<int>, records);
    QFETCH(QString, identityFile);
    QFETCH(QStringList, uids);

    QTemporaryDir dir;
    DatabaseFile database(dir.filePath(u"База.Datebase"_s));
    database.Save(bookOf(kBook), SaveStyle::Marked);
    const QString identityPath = dir.filePath(u"База.uid"_s);
    QByteArray identities = fileBytes(identityPath);

    // What another program leaves: the database file of these records, without their identities.
    QList<FixtureRecord> changed;
    for (const int k : records) {
        if (k == 0) {
            changed.append({u"Новая"_s, u"nothing"_s, u"nothing"_s, u"nothing"_s, u"nothing"_s});
            continue;
        }
        const Record& r = kBook[std::abs(k) - 1];
        const auto fileValue = [](const QString& v) { return v.isEmpty() ? u"nothing"_s : v; };
        changed.append({r.Surname, fileValue(r.FirstName), fileValue(r.Address), k < 0 ? u"21"_s : fileValue(r.Phone),
                        fileValue(EscapePersonalData(r.PersonalData))});
    }
    writeFile(database.path(), databaseBytes(changed));
    const QByteArray bookBytes = fileBytes(database.path());
    const QList<QByteArray> lines = identities.split('\n');
    if (identityFile == u"missing") {
        QVERIFY(QFile::remove(identityPath));
    } else if (identityFile == u"garbage") {
        writeFile(identityPath, QByteArray("\x89PNG\r\n\x1a\n\0\0\tIHDR\t\t\n", 18) + QByteArray(300, '\t'));
    } else if (identityFile == u"short") {
        writeFile(identityPath, identities.first(lines[0].size() + 1 + lines[1].size() / 2));
    } else if (identityFile == u"damaged line") {
        QByteArray line = lines[1];
        line[line.size() - 1] = line.at(line.size() - 1) == '0' ? '1' : '0';
        writeFile(identityPath, lines[0] + '\n' + line + '\n' + lines[2] + '\n' + lines[3] + '\n');
    } else if (identityFile == u"twice") {
        writeFile(identityPath, QByteArray(identities).replace("urn:uuid:3\t", "urn:uuid:1\t"));
    } else if (identityFile == u"CR LF") {
        writeFile(identityPath, QByteArray(identities).replace("\n", "\r\n"));
    } else if (identityFile == u"folder") {
        QVERIFY(QFile::remove(identityPath));
        QVERIFY(QDir(dir.path()).mkdir(u"База.uid"_s));
    }

    RecordTable loaded;
    QCOMPARE(codeOf([&] { database.Load(loaded); }), 0);
    QCOMPARE(loaded.RecordCount, records.size());
    QCOMPARE(uidTokens(loaded), uids);
    verifyIdentities(loaded);
    // Neither file is touched by the load.
    QCOMPARE(fileBytes(database.path()), bookBytes);
    if (identityFile == u"as saved")
        QCOMPARE(fileBytes(identityPath), identities);

    // The next save writes the identities the load gave, and the one after it loads them all back.
    if (identityFile == u"folder")
        return;
    database.Save(loaded, SaveStyle::Marked);
    QCOMPARE(fileBytes(database.path()), bookBytes);
    RecordTable again;
    database.Load(again);
    for (int i = 1; i <= loaded.RecordCount; ++i)
        QCOMPARE(again[i].Identity, loaded[i].Identity);
}

void TestEntryIdentity::tableOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QStringList>("uids");

    QTest::newRow("sort") << u"sort descending"_s << 1 << QStringList{u"4"_s, u"2"_s, u"1"_s, u"3"_s};
    QTest::newRow("insert above") << u"insert above"_s << 2
                                  << QStringList{u"1"_s, u"placeholder"_s, u"2"_s, u"3"_s, u"4"_s};
    QTest::newRow("insert below") << u"insert below"_s << 2
                                  << QStringList{u"1"_s, u"2"_s, u"placeholder"_s, u"3"_s, u"4"_s};
    QTest::newRow("delete another") << u"delete"_s << 2 << QStringList{u"1"_s, u"3"_s, u"4"_s};
    QTest::newRow("delete the last") << u"delete last"_s << 4 << QStringList{u"1"_s, u"2"_s, u"3"_s};
    QTest::newRow("a deletion taken back") << u"delete and undo"_s << 2 << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    QTest::newRow("a merge of other entries keeps theirs")
        << u"merge other"_s << 1 << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"merged"_s, u"new"_s};
    QTest::newRow("a merge of the book's own entries gives them new UIDs")
        << u"merge own"_s << 1 << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"new"_s, u"new"_s};
}

void TestEntryIdentity::tableOperations()
{
    QFETCH(QString, operation);
    QFETCH(int, cursor);
    QFETCH(QStringList, uids);

    RecordTable table = bookOf(kBook);
    table.CurrentIndex = cursor;
    if (operation == u"sort descending") {
        TableOps::RebuildFromGroups(table, TableOps::FillLetterGroups(table), TableOps::SortOrder::Descending);
    } else if (operation == u"insert above") {
        QVERIFY(TableOps::InsertAbove(table, kNow.addMSecs(400)));
    } else if (operation == u"insert below") {
        QVERIFY(TableOps::InsertBelow(table, kNow.addMSecs(400)));
    } else if (operation == u"delete") {
        TableOps::RemoveAndCloseGap(table);
    } else if (operation == u"delete last") {
        TableOps::RemoveLast(table);
    } else if (operation == u"delete and undo") {
        const TableOps::TableSnapshot snapshot = TableOps::TakeSnapshot(table);
        TableOps::RemoveAndCloseGap(table);
        TableOps::RestoreSnapshot(table, snapshot);
    } else {
        const EntryIdentity merged{u"urn:uuid:merged"_s, utc(u"2026-06-01T00:00:00Z"_s)};
        const QList<Record> from = operation == u"merge own" ? QList<Record>{kBook[1], kBook[3]}
                                                             : QList<Record>{{u"Дронов"_s, {}, {}, {}, {}, merged},
                                                                             {u"Егоров"_s, {}, {}, {}, {}, {}}};
        TableOps::Append(table, tableOf(from));
        if (operation == u"merge other") {
            QCOMPARE(table[5].Identity, merged);
            uids[4] = u"new"_s; // no UID of kBook
        }
    }

    QStringList expected = uids;
    const qsizetype placeholder = expected.indexOf(u"placeholder"_s);
    if (placeholder >= 0) {
        expected[placeholder] = u"new"_s;
        const EntryIdentity& made = table[static_cast<int>(placeholder) + 1].Identity;
        QCOMPARE(table[static_cast<int>(placeholder) + 1].Surname, u"Новая строка"_s);
        QVERIFY(made.uid.startsWith(u"urn:uuid:"_s));
        QCOMPARE(made.revised, kNow);
    }
    QCOMPARE(uidTokens(table), expected);
    QCOMPARE(UidsOf(table).size(), table.RecordCount);
    QVERIFY(!UidsOf(table).contains(QString()));
    for (int i = 1; i <= table.RecordCount; ++i)
        if (expected[i - 1] != u"new")
            QCOMPARE(table[i].Identity, kBook[expected[i - 1].toInt() - 1].Identity);
    // A slot past the last record holds no identity.
    QCOMPARE(table[table.RecordCount + 1].Identity, EntryIdentity{});
}

void TestEntryIdentity::import_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<QStringList>("uids");    // of the added entries; "new" for a new urn:uuid
    QTest::addColumn<QStringList>("revised"); // "now" for the time of the import

    QTest::newRow("the card's UID and REV")
        << card(u"UID:urn:uuid:5d1e2a\r\nREV:2026-05-04T03:02:01Z\r\nN:Дронов;;;;\r\n"_s).toUtf8() << false
        << QStringList{u"urn:uuid:5d1e2a"_s} << QStringList{u"2026-05-04T03:02:01Z"_s};
    QTest::newRow("REV in the basic form with an offset, any UID text")
        << card(u"N:Дронов;;;;\r\nuid:dronov@example.org\r\nREV:20260504T060201+0300\r\n"_s).toUtf8() << false
        << QStringList{u"dronov@example.org"_s} << QStringList{u"2026-05-04T03:02:01Z"_s};
    QTest::newRow("a date alone as REV") << card(u"N:Дронов;;;;\r\nUID:d\r\nREV:2026-05-04\r\n"_s).toUtf8() << false
                                         << QStringList{u"d"_s} << QStringList{u"2026-05-04T00:00:00Z"_s};
    QTest::newRow("REV in the extended form at the 24th hour")
        << card(u"N:Дронов;;;;\r\nUID:d\r\nREV:2026-05-04T24:00:00Z\r\n"_s).toUtf8() << false << QStringList{u"d"_s}
        << QStringList{u"now"_s};
    QTest::newRow("REV of the extended form's length with a letter for a digit")
        << card(u"N:Дронов;;;;\r\nUID:d\r\nREV:2026-05-04T03:02:0xZ\r\n"_s).toUtf8() << false << QStringList{u"d"_s}
        << QStringList{u"now"_s};
    QTest::newRow("no UID, REV not a time")
        << card(u"N:Дронов;;;;\r\nREV:вчера\r\n"_s).toUtf8() << false << QStringList{u"new"_s} << QStringList{u"now"_s};
    QTest::newRow("a UID the book holds for another entry") << card(u"N:Дронов;;;;\r\nUID:urn:uuid:2\r\n"_s).toUtf8()
                                                            << false << QStringList{u"new"_s} << QStringList{u"now"_s};
    QTest::newRow("one UID on two cards: the first keeps it")
        << (card(u"N:Дронов;;;;\r\nUID:x\r\n"_s) + card(u"N:Егоров;;;;\r\nUID:x\r\n"_s)).toUtf8() << false
        << QStringList{u"x"_s, u"new"_s} << QStringList{u"now"_s, u"now"_s};
    QTest::newRow("the longest UID kept")
        << card(u"N:Дронов;;;;\r\nUID:"_s + QString(MaxUidLength, u'я') + u"\r\n"_s).toUtf8() << false
        << QStringList{QString(MaxUidLength, u'я')} << QStringList{u"now"_s};
    QTest::newRow("a UID too long to be one")
        << card(u"N:Дронов;;;;\r\nUID:"_s + QString(MaxUidLength + 1, u'я') + u"\r\n"_s).toUtf8() << false
        << QStringList{u"new"_s} << QStringList{u"now"_s};
    QTest::newRow("a UID with a control character")
        << card(u"N:Дронов;;;;\r\nUID:a\tb\r\n"_s).toUtf8() << false << QStringList{u"new"_s} << QStringList{u"now"_s};
    QTest::newRow("an entry the book has keeps the book's identity")
        << card(u"N:Боров;;;;\r\nTEL:20\r\nUID:urn:uuid:other\r\n"_s).toUtf8() << false << QStringList{}
        << QStringList{};
    QTest::newRow("a CSV row") << QByteArray("Фамилия,Телефон\r\nДронов,30\r\n") << true << QStringList{u"new"_s}
                               << QStringList{u"now"_s};
}

void TestEntryIdentity::import()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, csv);
    QFETCH(QStringList, uids);
    QFETCH(QStringList, revised);

    RecordTable book = bookOf(kBook);
    const ImportSummary summary =
        AppendContacts(book, ReadContacts(file, csv ? ContactsFormat::Csv : ContactsFormat::VCard), kNow.addMSecs(400));
    QCOMPARE(summary.added, uids.size());
    QCOMPARE(book.RecordCount, kBook.size() + uids.size());
    for (qsizetype k = 0; k < kBook.size(); ++k)
        QCOMPARE(book[static_cast<int>(k) + 1].Identity, kBook[k].Identity);
    for (qsizetype k = 0; k < uids.size(); ++k) {
        const EntryIdentity& identity = book[static_cast<int>(kBook.size() + k) + 1].Identity;
        if (uids[k] == u"new")
            QVERIFY2(identity.uid.startsWith(u"urn:uuid:"_s) && identity.uid.size() == 45, qPrintable(identity.uid));
        else
            QCOMPARE(identity.uid, uids[k]);
        QCOMPARE(identity.revised, revised[k] == u"now" ? kNow : utc(revised[k]));
    }
    QCOMPARE(UidsOf(book).size(), book.RecordCount);
}

// A card that names no person is an organisation's: the identity file says so, and the export after the
// next start writes it as the organisation's card it was, not as a person of that surname.
void TestEntryIdentity::anOrganisationStaysOneThroughSaveAndLoad()
{
    QTemporaryDir dir;
    RecordTable book;
    ImportContacts("BEGIN:VCARD\r\nVERSION:4.0\r\nUID:org-1\r\nKIND:org\r\nFN:ООО «Ромашка»\r\n"
                   "ORG:ООО «Ромашка»\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:4.0\r\nUID:person-2\r\n"
                   "N:Ромашкин;;;;\r\nFN:Ромашкин\r\nEND:VCARD\r\n",
                   ContactsFormat::VCard, book, QDateTime(QDate(2027, 1, 2), QTime(9, 0), Qt::UTC));
    DatabaseFile database(dir.filePath(u"База.Datebase"_s));
    database.Save(book, SaveStyle::Marked);
    QCOMPARE(fileBytes(dir.filePath(u"База.uid"_s)),
             QByteArray("org-1\t2027-01-02T09:00:00Z\t" + IdentityFile::Fingerprint(book[1]) +
                        "\torg\nperson-2\t2027-01-02T09:00:00Z\t" + IdentityFile::Fingerprint(book[2]) + "\n"));

    RecordTable loaded;
    database.Load(loaded);
    const QByteArray cards = ExportBook(loaded, ContactsFormat::VCard, VCardVersion::V4);
    QVERIFY2(cards.contains("UID:org-1\r\nREV:20270102T090000Z\r\nKIND:org\r\nN:;;;;\r\nFN:ООО «Ромашка»\r\n"
                            "ORG:ООО «Ромашка»\r\n"),
             cards.constData());
    QVERIFY2(cards.contains("UID:person-2\r\nREV:20270102T090000Z\r\nKIND:individual\r\nN:Ромашкин;;;;\r\n"),
             cards.constData());

    // A mark the program does not write makes the line no line of its own.
    QFile file(dir.filePath(u"База.uid"_s));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("org-1\t\t" + IdentityFile::Fingerprint(book[1]) + "\tperson\n");
    file.close();
    database.Load(loaded);
    QVERIFY(loaded[1].Identity.uid != u"org-1"_s);
    QVERIFY(!loaded[1].Identity.organisation);
}

QTEST_MAIN(TestEntryIdentity)
#include "tst_entry_identity.moc"
