#include "data/database_file.h"
#include "data/line_file.h"
#include "data/settings_files.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets a Record be a column of test data. It specialises a Qt template, so it has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Record)

namespace {

// The byte at each index equals the index, so a position in the decoded text is also the code of
// the byte it came from. The loop fills the array completely, which is why it may start
// uninitialized.
QByteArray allBytes()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = static_cast<char>(b);
    return all;
}

// The bytes of a database with one record: a line with the count, then five lines for the fields,
// each ended by CR LF. The word "nothing" stands for an empty field.
QByteArray oneRecord(const QByteArray& surname, const QByteArray& personalData)
{
    return " 1 \r\n" + surname + "\r\nnothing\r\nnothing\r\nnothing\r\n" + personalData + "\r\n";
}

} // namespace

class TestLineFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyByteReadsAndWritesBackAsItself();
    void databaseSurvivesLoadAndSave_data();
    void databaseSurvivesLoadAndSave();
    void viewSettingsSurviveReadAndWrite_data();
    void viewSettingsSurviveReadAndWrite();
    void saveRemovesItsOwnTemporaryCopies_data();
    void saveRemovesItsOwnTemporaryCopies();
    void saveRemovesCopiesNamedAsQtNamesThem();
};

void TestLineFiles::everyByteReadsAndWritesBackAsItself()
{
    const QString text = LineFile::decode(allBytes());
    QCOMPARE(text.size(), 256);
    QCOMPARE(LineFile::encode(text), allBytes());
    // Windows-1251 has no character for byte 0x98. It becomes the character with the same number,
    // so it is not lost and can be written back.
    QCOMPARE(text.at(0x98), QChar(0x98));
    QCOMPARE(text.sliced(0xC0, 3), u"АБВ"_s);

    // One question mark for a character beyond 16 bits, one for a surrogate without its pair.
    const QString outside = u"\u0098Ё\U0001F600"_s + QChar(0xD800) + u'x';
    // Traced: U+0098 gives 0x98, Ё gives 0xA8, the two halves of the pair give one question mark
    // together, the lone surrogate gives another, and x stays.
    QCOMPARE(LineFile::encode(outside), QByteArray("\x98\xA8??x"));
}

void TestLineFiles::databaseSurvivesLoadAndSave_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Record>("loaded");
    QTest::addColumn<QByteArray>("saved"); // by the exit (marked style)

    const Record lone{u"Iv\ranov"_s, {}, {}, {}, {}};
    QTest::newRow("lone CR inside a surname stays in it")
        << oneRecord("Iv\ranov", "nothing") << lone << oneRecord("Iv\ranov", "nothing");
    // The file has "Iv", CR, CR, LF here. One CR belongs to the line end and is dropped, the other
    // stays in the value.
    QTest::newRow("CR right before the CR LF stays in the value")
        << oneRecord("Iv\r", "nothing") << Record{u"Iv\r"_s, {}, {}, {}, {}} << oneRecord("Iv\r", "nothing");
    // The file changes but the record does not: the second load in the test expects the CR again,
    // so the accent in the file has to be read back as one.
    QTest::newRow("lone CR in personal data is saved as a grave accent")
        << oneRecord("a", "x\ry") << Record{u"a"_s, {}, {}, {}, u"x\ry"_s} << oneRecord("a", "x`y");
    // In personal data the caret is loaded as a space, and that space is saved as a caret again.
    QTest::newRow("byte 0x98 in a surname and in personal data")
        << oneRecord("\x98" + cp1251(u"Ив"), "\x98^") << Record{u"\u0098Ив"_s, {}, {}, {}, u"\u0098 "_s}
        << oneRecord("\x98" + cp1251(u"Ив"), "\x98^");
    // Both kinds of line end are accepted within one file, and the save writes CR LF throughout.
    QTest::newRow("lone LF is a line end")
        << QByteArray(" 1 \na\nb\r\nc\nd\ne\n") << Record{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}
        << QByteArray(" 1 \r\na\r\nb\r\nc\r\nd\r\ne\r\n");
}

// What a load gives, a save writes; and loading and saving that again changes nothing.
void TestLineFiles::databaseSurvivesLoadAndSave()
{
    QFETCH(QByteArray, file);
    QFETCH(Record, loaded);
    QFETCH(QByteArray, saved);

    QTemporaryDir dir;
    DatabaseFile database(dir.filePath(u"База.Datebase"_s));
    writeFile(database.path(), file);
    RecordTable table;
    database.Load(table);
    QCOMPARE(recordsOf(table), QList<Record>{loaded});

    database.Save(table, SaveStyle::Marked);
    QCOMPARE(fileBytes(database.path()), saved);
    // An empty table, so that what is compared next can only have come from the saved file.
    RecordTable again;
    database.Load(again);
    QCOMPARE(recordsOf(again), QList<Record>{loaded});
    database.Save(again, SaveStyle::Marked);
    QCOMPARE(fileBytes(database.path()), saved);
}

void TestLineFiles::viewSettingsSurviveReadAndWrite_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("face");

    // The two rows have opposite values in all four switches, so a setting written as a constant
    // would fail in one of them.
    QTest::newRow("lone CR inside the face")
        << QByteArray("Yes\r\nTrue\r\nFalse\r\nArial\rX\r\nNo\r\n") << u"Arial\rX"_s;
    QTest::newRow("byte 0x98 in the face")
        << QByteArray("No\r\nFalse\r\nTrue\r\n\x98 Sans\r\nYes\r\n") << u"\u0098 Sans"_s;
}

void TestLineFiles::viewSettingsSurviveReadAndWrite()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, face);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"susfile"_s);
    writeFile(path, file);
    const StoredViewSettings stored = ReadViewSettings(path);
    // The fields are dereferenced below, so they must all have been read first.
    QVERIFY(stored.complete());
    QCOMPARE(*stored.FontFace, face);

    WriteViewSettings(path,
                      {*stored.ExtraToolbar, *stored.Bold, *stored.Italic, *stored.FontFace, *stored.RecordLabel});
    QCOMPARE(fileBytes(path), file);
}

void TestLineFiles::saveRemovesItsOwnTemporaryCopies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("removed");

    QTest::newRow("the file's name, a dot and six letters") << u"База.Datebase.aBcDeF"_s << false << true;
    // A name goes only when its six Latin letters mix the cases in a way a word does not. All
    // small, all capital, or one capital followed by small letters could be an ending the user
    // chose, and such files stay.
    QTest::newRow("six letters in mixed case") << u"База.Datebase.kQzTrw"_s << false << true;
    QTest::newRow("six capitals: kept, it may be the user's") << u"База.Datebase.QWERTY"_s << false << false;
    QTest::newRow("the user's own backup") << u"База.Datebase.backup"_s << false << false;
    QTest::newRow("the user's own Backup") << u"База.Datebase.Backup"_s << false << false;
    QTest::newRow("digits among the six") << u"База.Datebase.abc12f"_s << false << false;
    QTest::newRow("five letters") << u"База.Datebase.abcde"_s << false << false;
    QTest::newRow("seven letters") << u"База.Datebase.abcdefg"_s << false << false;
    QTest::newRow("six Cyrillic letters") << u"База.Datebase.абвгде"_s << false << false;
    QTest::newRow("no dot before the six") << u"База.Datebase-abcdef"_s << false << false;
    QTest::newRow("the name in other case") << u"база.Datebase.abcdef"_s << false << false;
    QTest::newRow("another file's copy") << u"Другая.Datebase.abcdef"_s << false << false;
    QTest::newRow("a copy of a damaged file") << u"База (повреждена 2024-01-01 10-00-00).Datebase"_s << false << false;
    QTest::newRow("a folder of that name") << u"База.Datebase.abcdef"_s << true << false;
}

void TestLineFiles::saveRemovesItsOwnTemporaryCopies()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(bool, removed);

    QTemporaryDir dir;
    if (folder)
        QVERIFY(QDir(dir.path()).mkdir(name));
    else
        writeFile(dir.filePath(name), " 7 \r\n");
    DatabaseFile database(dir.filePath(u"База.Datebase"_s));
    database.Save(tableOf({{u"Иванов"_s, {}, {}, {}, {}}}), SaveStyle::Marked);

    // The book and its identity file.
    QStringList expected{u"База.Datebase"_s, u"База.uid"_s};
    if (!removed)
        expected << name;
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), expected);
    QCOMPARE(fileBytes(database.path()), oneRecord(cp1251(u"Иванов"), "nothing"));
}

// The names come from Qt's own generator, so a Qt that named its copies otherwise would show here.
void TestLineFiles::saveRemovesCopiesNamedAsQtNamesThem()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Save"_s);
    for (int i = 0; i < 20; ++i) {
        // A template without a run of X characters gets a dot and six random letters added by Qt.
        // Automatic removal is turned off next, since the file would otherwise vanish with this
        // object at the end of the turn.
        QTemporaryFile copy(path);
        copy.setAutoRemove(false);
        QVERIFY(copy.open());
        // Asking for the name makes Qt link the file under it, as QSaveFile does before its rename.
        QVERIFY(copy.fileName().startsWith(path + u'.'));
    }
    QStringList names = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(names.size(), 20);
    // A random name that happens to read as a word stays, as a file of the user's would.
    const auto wordShaped = [](const QString& name) {
        // "Save" and the dot are five characters, so "Save.aBcDeF" leaves "aBcDeF". That tail has
        // none of the three shapes below and is expected to be removed, while "abcdef", "ABCDEF"
        // and "Abcdef" stay.
        const QString tail = name.sliced(5);
        return tail == tail.toLower() || tail == tail.toUpper() || tail.sliced(1) == tail.sliced(1).toLower();
    };
    QStringList expected{u"Save"_s};
    for (const QString& name : names)
        if (wordShaped(name))
            expected << name;
    expected.sort();

    // A settings file is written here, not a database: the clearing of copies has to work for this
    // kind of save too.
    WriteAutosaveSetting(path, 5);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
    QCOMPARE(fileBytes(path), QByteArray(" 5 \r\n"));
}

// No widgets are used, so a main without a graphical application is enough and no display is
// needed.
QTEST_GUILESS_MAIN(TestLineFiles)
#include "tst_line_files.moc"
