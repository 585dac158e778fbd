#include "data/database_file.h"
#include "data/line_file.h"
#include "errors/app_error.h"
#include "support/fail_device.h"
#include "support/file_bytes.h"
#include "support/scratch_mount.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// addColumn and QFETCH accept only types known to Qt's meta-type system. Declaring Record covers
// QList<Record> as well.
Q_DECLARE_METATYPE(Record)
Q_DECLARE_METATYPE(SaveStyle)

namespace {

// Fills the table to its last slot. The numbered values show up a record that lands in the wrong
// slot, and the personal data holds a blank, a comma, CR and LF, the four characters that are
// replaced on saving.
QList<Record> thousandRecords()
{
    QList<Record> records;
    for (int i = 1; i <= 1000; ++i)
        records << Record{u"Фамилия%1"_s.arg(i), u"Имя"_s, u"ул. Садовая, %1"_s.arg(i), u"%1-00"_s.arg(i),
                          u"строка один\r\nстрока, два"_s};
    return records;
}

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordTableSlots_data();
    void recordTableSlots();
    void saveAndLoad_data();
    void saveAndLoad();
    void linesAfterLastBlockAreIgnored();
    void loadFailures_data();
    void loadFailures();
    void unencodableCharactersStayValid();
    void writeAllStopsAtFailingDevice();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void damagedFileIsKeptOnFirstSave();
    void damagedFileKeptAtLoadIsNamed_data();
    void damagedFileKeptAtLoadIsNamed();
};

void TestDatabase::recordTableSlots_data()
{
    // Slots are counted from 1 to 1000. Code 9 stands for a slot outside that range and 0 for no
    // error.
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("code");
    QTest::newRow("slot 0 does not exist") << 0 << 9;
    QTest::newRow("slot 1") << 1 << 0;
    QTest::newRow("slot 1000") << 1000 << 0;
    QTest::newRow("slot 1001 is past the table") << 1001 << 9;
    QTest::newRow("negative slot") << -1 << 9;
}

void TestDatabase::recordTableSlots()
{
    QFETCH(int, slot);
    QFETCH(int, code);
    RecordTable t;
    // Access through the index has to raise the error itself, before anything is assigned.
    QCOMPARE(codeOf([&] { t[slot].Surname = u"Иванов"_s; }), code);
    QCOMPARE(codeOf([&] { t[slot].Phone = u"123-45-67"_s; }), code);
    if (code == 0)
        QCOMPARE(t.ListLine(slot), u"Иванов  123-45-67"_s);
    else
        QCOMPARE(codeOf([&] { t.ListLine(slot); }), code);
    // A slot that was not written lists as the two blanks between an empty surname and an empty
    // phone. For a bad slot this looks at slot 1, so a write that went astray into it would show.
    QCOMPARE(t.ListLine(slot == 1 ? 2 : 1), u"  "_s);
}

void TestDatabase::saveAndLoad_data()
{
    // loaded is a column of its own because saving cannot always be undone: outer blanks and the
    // word nothing do not come back.
    QTest::addColumn<QList<Record>>("records");
    QTest::addColumn<SaveStyle>("style");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<Record>>("loaded");

    const QByteArray ivanov = cp1251(u"Иванов");
    for (SaveStyle style : {SaveStyle::Marked, SaveStyle::Plain}) {
        const bool marked = style == SaveStyle::Marked;
        // The two styles differ only in how an empty value is written, as the word nothing or as
        // an empty line. Both must load as empty.
        const QByteArray empty = marked ? "nothing" : "";
        const char* styleName = marked ? "marked" : "plain";

        QTest::addRow("%s: empty table", styleName)
            << QList<Record>{} << style << QByteArray(" 0 \r\n") << QList<Record>{};

        // In personal data a comma becomes &, a blank ^, CR ` and LF ~. The value therefore fits
        // on one line, and "a, b" is written as a&^b.
        const Record escaped{u"Иванов"_s, {}, {}, {}, u"a, b\r\nc d"_s};
        QTest::addRow("%s: personal data escaped one for one", styleName)
            << QList<Record>{escaped} << style
            << " 1 \r\n" + ivanov + "\r\n" + empty + "\r\n" + empty + "\r\n" + empty + "\r\na&^b`~c^d\r\n"
            << QList<Record>{escaped};

        // Two records show the order of the blocks: both surnames, then both first names, and so
        // on. The comma in the address stays as it is, because a value ends at the line end and
        // not at a comma.
        const Record comma{u"Иванов"_s, u"Иван"_s, u"ул. Ленина, 5"_s, u"123-45-67"_s, {}};
        const Record next{u"Петров"_s, u"Пётр"_s, u"пр. Мира 1"_s, u"765"_s, u"x"_s};
        QTest::addRow("%s: comma inside address", styleName)
            << QList<Record>{comma, next} << style
            << " 2 \r\n" + ivanov + "\r\n" + cp1251(u"Петров\r\nИван\r\nПётр\r\nул. Ленина, 5\r\nпр. Мира 1\r\n") +
                   "123-45-67\r\n765\r\n" + empty + "\r\nx\r\n"
            << QList<Record>{comma, next};

        // The four marks have a meaning in personal data only. Decoding them in other fields would
        // turn this surname into another one.
        const Record marks{u"Ив&ан^ов"_s, u"~`"_s, {}, {}, {}};
        QTest::addRow("%s: & and ^ in a surname stay themselves", styleName)
            << QList<Record>{marks} << style
            << " 1 \r\n" + cp1251(u"Ив&ан^ов") + "\r\n~`\r\n" + empty + "\r\n" + empty + "\r\n" + empty + "\r\n"
            << QList<Record>{marks};

        // The blanks are still in the saved bytes; it is loading that trims them.
        QTest::addRow("%s: blanks around values are dropped on loading", styleName)
            << QList<Record>{{u"  Петров "_s, u" Пётр"_s, {}, {}, {}}} << style
            << " 1 \r\n" + cp1251(u"  Петров \r\n Пётр\r\n") + empty + "\r\n" + empty + "\r\n" + empty + "\r\n"
            << QList<Record>{{u"Петров"_s, u"Пётр"_s, {}, {}, {}}};

        // The file cannot tell this value from the mark for an empty one, whichever style wrote
        // it. The inner braces are one empty record, so the count stays 1.
        QTest::addRow("%s: a value that is exactly nothing comes back empty", styleName)
            << QList<Record>{{u"nothing"_s, u"nothing"_s, {}, {}, {}}} << style
            << " 1 \r\nnothing\r\nnothing\r\n" + empty + "\r\n" + empty + "\r\n" + empty + "\r\n"
            << QList<Record>{{}};
    }

    // The escaped text is spelled out here and not computed, so the expected bytes do not depend
    // on the code under test.
    QList<FixtureRecord> expected;
    for (const Record& r : thousandRecords())
        expected << FixtureRecord{r.Surname, r.FirstName, r.Address, r.Phone, u"строка^один`~строка&^два"_s};
    QTest::newRow("full table of 1000 records")
        << thousandRecords() << SaveStyle::Marked << databaseBytes(expected) << thousandRecords();
}

void TestDatabase::saveAndLoad()
{
    QFETCH(QList<Record>, records);
    QFETCH(SaveStyle, style);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<Record>, loaded);

    QTemporaryDir dir;
    DatabaseFile file(dir.filePath(u"База.Datebase"_s));
    file.Save(tableOf(records), style);
    QCOMPARE(fileBytes(file.path()), bytes);

    RecordTable back;
    // A value left in the table from before must give way even where the file has an empty one, as
    // in the row with the word nothing.
    back[1].Surname = u"stale"_s;
    file.Load(back);
    QCOMPARE(back.RecordCount, loaded.size());
    QCOMPARE(recordsOf(back), loaded);
}

void TestDatabase::linesAfterLastBlockAreIgnored()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"x.Datebase"_s);
    // One record takes six lines, the count and five fields. The two lines after them must neither
    // raise an error nor reach slot 2.
    writeFile(path, " 1 \r\n" + cp1251(u"Сидоров\r\nИван\r\nадрес\r\n12\r\nnothing\r\n") + "5\r\nextra\r\n");
    RecordTable t;
    ReadDatabaseFile(path, t);
    QCOMPARE(t.RecordCount, 1);
    // The outer parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    QCOMPARE(t[1], (Record{u"Сидоров"_s, u"Иван"_s, u"адрес"_s, u"12"_s, {}}));
    QCOMPARE(t[2], Record{});
}

void TestDatabase::loadFailures_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "<none>": no file; "<no folder>": folder removed
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("recordCount");
    // The lists cover the slots from 1 on, as far as they go; an empty list checks nothing.
    QTest::addColumn<QStringList>("surnames");
    QTest::addColumn<QStringList>("firstNames");

    QTest::newRow("missing file") << QByteArray("<none>") << 53 << 0 << QStringList{} << QStringList{};
    QTest::newRow("missing folder") << QByteArray("<no folder>") << 76 << 0 << QStringList{} << QStringList{};
    QTest::newRow("empty file") << QByteArray() << 62 << 0 << QStringList{} << QStringList{};
    // The file announces two records but ends after the first of two first names. The error is
    // raised, yet the count and the values read so far stay in the table.
    QTest::newRow("short file keeps what was read")
        << " 2 \r\n" + cp1251(u"Аров\r\nБоров\r\nИван\r\n") << 62 << 2 << QStringList{u"Аров"_s, u"Боров"_s}
        << QStringList{u"Иван"_s, QString()};
    // The last line counts although no line end follows it, so this is no error.
    QTest::newRow("file without a final line end")
        << QByteArray(" 1 \r\na\r\nb\r\nc\r\nd\r\ne") << 0 << 1 << QStringList{u"a"_s} << QStringList{u"b"_s};
    // The count must be a whole number that is not negative, with blanks around it allowed.
    // Anything else gives 13 and leaves the table's count at 0.
    QTest::newRow("count not a number") << QByteArray("abc\r\nx\r\n") << 13 << 0 << QStringList{} << QStringList{};
    QTest::newRow("negative count") << QByteArray(" -3 \r\nx\r\n") << 13 << 0 << QStringList{} << QStringList{};
    QTest::newRow("fractional count") << QByteArray(" 1.5 \r\nx\r\n") << 13 << 0 << QStringList{} << QStringList{};
    QTest::newRow("empty count line") << QByteArray("\r\nx\r\n") << 13 << 0 << QStringList{} << QStringList{};

    // 1001 surnames are announced and present. The first 1000 fill the table and the next one
    // fails with 9.
    QByteArray overfull = " 1001 \r\n";
    QStringList surnames;
    for (int i = 1; i <= 1001; ++i) {
        overfull += "s" + QByteArray::number(i) + "\r\n";
        if (i <= 1000)
            surnames << u"s%1"_s.arg(i);
    }
    overfull += "first\r\n";
    // The first names stay empty because reading stops inside the block of surnames, before the
    // line "first" is reached.
    QTest::newRow("count above 1000 stops at slot 1001")
        << overfull << 9 << 1000 << surnames << QStringList(1000, QString());
    // The number does not fit into 64 bits, yet it is accepted as a count and not refused with 13.
    // The table's count is held at 1000, and the file ends after one surname, so the error is 62
    // and not 9.
    QTest::newRow("huge count") << QByteArray(" 99999999999999999999 \r\na\r\n") << 62 << 1000 << QStringList{u"a"_s}
                                << QStringList{};
}

void TestDatabase::loadFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(int, recordCount);
    QFETCH(QStringList, surnames);
    QFETCH(QStringList, firstNames);

    QTemporaryDir dir;
    // The folder is made for each row, so that a missing file (53) can be told from a missing
    // folder (76), which is removed again below.
    QDir(dir.path()).mkdir(u"datebase"_s);
    const QString path = dir.filePath(u"datebase/База.Datebase"_s);
    if (bytes == "<no folder>")
        QDir(dir.filePath(u"datebase"_s)).removeRecursively();
    else if (bytes != "<none>")
        writeFile(path, bytes);

    RecordTable t;
    QCOMPARE(codeOf([&] { ReadDatabaseFile(path, t); }), code);
    // The table is examined after the error on purpose: what it holds then is part of the expected
    // result.
    QCOMPARE(t.RecordCount, recordCount);
    for (int i = 0; i < surnames.size(); ++i)
        QCOMPARE(t[i + 1].Surname, surnames[i]);
    for (int i = 0; i < firstNames.size(); ++i)
        QCOMPARE(t[i + 1].FirstName, firstNames[i]);
}

void TestDatabase::unencodableCharactersStayValid()
{
    QTemporaryDir dir;
    DatabaseFile file(dir.filePath(u"x.Datebase"_s));
    // ë, the emoji and the Chinese character have no place in Windows-1251 and become one question
    // mark each, although the emoji takes two UTF-16 units. The euro sign does have one and is
    // kept.
    file.Save(tableOf({{u"Zoë😀中ёЁ№"_s, {}, {}, {}, u"€ 1"_s}}), SaveStyle::Plain);
    QCOMPARE(fileBytes(file.path()), " 1 \r\nZo???" + cp1251(u"ёЁ№") + "\r\n\r\n\r\n\r\n" + cp1251(u"€^1") + "\r\n");
}

void TestDatabase::writeAllStopsAtFailingDevice()
{
    // Each capacity is below the 10000 bytes offered, so the device gives out at once, after one
    // byte or in the middle. The error must be raised every time, with exactly the bytes that
    // fitted written.
    for (qint64 capacity : {0, 1, 4096}) {
        FailDevice device(capacity);
        const QByteArray bytes(10000, 'x');
        QCOMPARE(codeOf([&] { LineFile::writeAll(device, bytes); }), ErrorCode::DeviceIoError);
        QCOMPARE(device.written.size(), capacity);
    }
}

void TestDatabase::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("code");
    QTest::newRow("disk full") << u"full"_s << int(ErrorCode::DiskFull);
    QTest::newRow("disk full within the write buffer") << u"full, small file"_s << int(ErrorCode::DiskFull);
    QTest::newRow("read-only disk") << u"read-only"_s << int(ErrorCode::PermissionDenied);
    QTest::newRow("read-only file") << u"read-only file"_s << int(ErrorCode::PermissionDenied);
    QTest::newRow("folder missing") << u"no folder"_s << int(ErrorCode::PathNotFound);
}

void TestDatabase::failedSaveKeepsOldFile()
{
    QFETCH(QString, failure);
    QFETCH(int, code);

    // The rows for a full and a read-only disk need this mount and are skipped without it; the
    // other two can run in an ordinary temporary folder.
    ScratchMount disk(64);
    QTemporaryDir plainDir;
    const QString folder = disk.isMounted() ? disk.path() : plainDir.path();
    const bool small = failure == u"full, small file";
    if ((failure.startsWith(u"full") || failure == u"read-only") && !disk.isMounted())
        QSKIP("needs root to mount a small disk of its own");

    const QString path = folder + u"/База.Datebase"_s;
    // The old book is written while the disk still has room and can be written to. Its bytes are
    // the measure at the end.
    const QByteArray old = databaseBytes({{u"Старый"_s, u"Иван"_s, {}, {}, {}}});
    writeFile(path, old);

    // A record takes 131 characters and five line ends, 141 bytes. With the count line, 20 records
    // make 2826 bytes and 1000 make 141008.
    QList<Record> big;
    for (int i = 0; i < (small ? 20 : 1000); ++i)
        big << Record{u"Новый"_s, u"Имя"_s, QString(60, u'а'), u"123"_s, QString(60, u'б')};
    // The disk filled up to its last few bytes, so that even a save that the write buffer holds
    // whole fails only when it is flushed.
    if (small) {
        QFile filler(folder + u"/заполнитель"_s);
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(512, 'z');
        // Each block is flushed, because write alone may only fill the buffer and report success
        // on a full disk. The loop ends at the first block that is refused.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
    }
    // This must come after the old book is in place, since nothing can be written to the disk
    // afterwards.
    if (failure == u"read-only")
        QVERIFY(disk.makeReadOnly());
    if (failure == u"read-only file")
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    // In the row without a folder the save goes to a subfolder that does not exist, while path
    // still names the old book, which must stay untouched.
    DatabaseFile file(failure == u"no folder" ? folder + u"/нет/База.Datebase"_s : path);
    QCOMPARE(codeOf([&] { file.Save(tableOf(big), SaveStyle::Marked); }), code);
    QCOMPARE(fileBytes(path), old);
    // Hidden files are included so that a temporary file left behind by the failed save would be
    // found.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(u"заполнитель"_s);
    QCOMPARE(left, QStringList{u"База.Datebase"_s});
}

void TestDatabase::damagedFileIsKeptOnFirstSave()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"База.Datebase"_s);
    // Three records are announced but only two surnames follow, so loading fails and leaves a
    // partly filled table.
    const QByteArray damaged = " 3 \r\n" + cp1251(u"Первый\r\nВторой\r\n");
    writeFile(path, damaged);

    DatabaseFile file(path);
    RecordTable t;
    QCOMPARE(codeOf([&] { file.Load(t); }), ErrorCode::InputPastEnd);
    // This save replaces the damaged file and must first keep its bytes under another name. The
    // second save finds a sound file and must not make another copy.
    file.Save(t, SaveStyle::Marked);
    file.Save(t, SaveStyle::Marked);

    // The asterisk stands for the part of the name that the test does not fix.
    const QStringList copies = QDir(dir.path()).entryList({u"База (повреждена *).Datebase"_s}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(file.damagedCopy(), dir.filePath(copies.first()));
    QCOMPARE(fileBytes(file.damagedCopy()), damaged);
    // Three records take 15 lines; two surnames are known, so the remaining 13 are written as
    // nothing.
    QCOMPARE(fileBytes(path), " 3 \r\n" + cp1251(u"Первый\r\nВторой\r\n") + QByteArray("nothing\r\n").repeated(13));
}

void TestDatabase::damagedFileKeptAtLoadIsNamed_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("kept") << false;
    QTest::newRow("read-only folder") << true;
}

void TestDatabase::damagedFileKeptAtLoadIsNamed()
{
    QFETCH(bool, readOnly);

    ScratchMount disk(64);
    QTemporaryDir plainDir;
    if (readOnly && !disk.isMounted())
        QSKIP("needs root to mount a small disk of its own");
    const QString folder = disk.isMounted() ? disk.path() : plainDir.path();
    const QString path = folder + u"/База.Datebase"_s;
    const QByteArray damaged = " 3 \r\n" + cp1251(u"Первый\r\n");
    writeFile(path, damaged);
    if (readOnly)
        QVERIFY(disk.makeReadOnly());

    DatabaseFile file(path);
    RecordTable t;
    AppError loadError(0);
    try {
        file.Load(t);
        QFAIL("the load of a short file succeeded");
    } catch (const AppError& e) {
        loadError = e;
    }
    file.KeepDamagedFile(loadError);

    const QStringList copies = QDir(folder).entryList({u"База (повреждена *).Datebase"_s}, QDir::Files);
    if (readOnly) {
        QCOMPARE(copies, QStringList());
        QCOMPARE(loadError.note(), u"Копию этого файла под другим именем сохранить не удалось; пока её нет, "
                                   u"программа не запишет базу поверх него."_s);
        // Nor does the save write over the file.
        QCOMPARE(codeOf([&] { file.Save(t, SaveStyle::Marked); }), ErrorCode::PermissionDenied);
        QCOMPARE(fileBytes(path), damaged);
    } else {
        QCOMPARE(copies.size(), 1);
        QCOMPARE(file.damagedCopy(), QDir(folder).filePath(copies.first()));
        QCOMPARE(fileBytes(file.damagedCopy()), damaged);
        QCOMPARE(loadError.note(), u"Файл базы, который не удалось прочитать целиком, сохранён без изменений как: "_s +
                                       QDir::toNativeSeparators(file.damagedCopy()));
        // The first save keeps no second copy.
        file.Save(t, SaveStyle::Marked);
        QCOMPARE(QDir(folder).entryList({u"База (повреждена *).Datebase"_s}, QDir::Files), copies);
    }
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
