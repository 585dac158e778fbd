// Who may read what the program writes: its own files are its owner's alone, a document saved into a
// folder of the user's gets the mode any editor's file gets. Real saves, modes read back with stat.

#include "data/background_file.h"
#include "data/database_file.h"
#include "data/line_file.h"
#include "data/owner_file.h"
#include "data/password_file.h"
#include "data/program_files.h"
#include "data/record_table.h"
#include "data/settings_files.h"
#include "errors/app_error.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <functional>

using namespace Qt::StringLiterals;

using Save = std::function<void(const QString& path)>;
// Registers the std::function type with Qt's meta-type system under its alias, so a writer can sit
// in a test data column and be fetched back by QFETCH.
Q_DECLARE_METATYPE(Save)

namespace {

// Sets the process's umask for one test and puts the old one back.
class Umask {
public:
    // ::umask sets the new mask and returns the one it replaced, so a single call does both jobs.
    // The mask belongs to the whole process: it applies to whatever creates a file while this
    // object lives.
    explicit Umask(mode_t mask)
        : old_(::umask(mask))
    {
    }
    ~Umask() { ::umask(old_); }
    // A copy would put the old mask back a second time, perhaps in the middle of the test.
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t old_;
};

// Records are numbered from 1, and writing to a slot here goes with setting RecordCount by hand,
// so the two must agree.
RecordTable oneRecord()
{
    RecordTable table;
    table.RecordCount = 1;
    table[1].Surname = u"Аров"_s;
    return table;
}

} // namespace

class TestFileModes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void programFilesAreTheOwnersAlone_data();
    void programFilesAreTheOwnersAlone();
    void copyOfADamagedDatabaseIsTheOwnersAlone();
    void dailyCopyIsTheOwnersAlone();
    void documentKeepsTheUsersMode_data();
    void documentKeepsTheUsersMode();
};

// Crosses the six writers with four starting states, which makes 24 rows. The lambdas give writers
// with different arguments one signature that takes just the path.
void TestFileModes::programFilesAreTheOwnersAlone_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Save>("save");
    QTest::addColumn<int>("before"); // the mode of the file it replaces; -1: no file yet

    const QList<std::pair<QStringView, Save>> writers{
        {ProgramFiles::Database, [](const QString& path) { DatabaseFile(path).Save(oneRecord(), SaveStyle::Marked); }},
        {ProgramFiles::AutosaveSetting, [](const QString& path) { WriteAutosaveSetting(path, 10); }},
        {ProgramFiles::ViewSettings,
         [](const QString& path) {
             WriteViewSettings(path, {true, false, true, u"Arial"_s, true});
         }},
        {ProgramFiles::Password,
         [](const QString& path) { WritePasswordFile(path, PasswordLineFor(u"секрет"_s, PasswordHash::kMinRounds)); }},
        {ProgramFiles::Owner,
         [](const QString& path) {
             WriteOwnerFile(path, {u"Иванова"_s, u"Мария"_s, {}, {}, {}, u"4500 123456"_s, {}});
         }},
        {ProgramFiles::Background, [](const QString& path) { WriteBackgroundFile(path, u"/a/b.bmp"_s); }},
    };
    for (const auto& [file, save] : writers) {
        QTest::addRow("%s, new", qPrintable(file.toString())) << file.toString() << save << -1;
        QTest::addRow("%s, over 0644", qPrintable(file.toString())) << file.toString() << save << 0644;
        QTest::addRow("%s, over 0666", qPrintable(file.toString())) << file.toString() << save << 0666;
        QTest::addRow("%s, over 0640", qPrintable(file.toString())) << file.toString() << save << 0640;
    }
}

// Whatever the starting mode and the umask, the saved file must end at 0600.
void TestFileModes::programFilesAreTheOwnersAlone()
{
    QFETCH(QString, file);
    QFETCH(Save, save);
    QFETCH(int, before);

    // The umask a desktop session usually has, which alone would give 0644.
    const Umask mask(022);
    QTemporaryDir dir;
    // A program file's name may contain a folder, which has to exist before an older file can be
    // put there. mkpath also succeeds when the folder is already present, so plain names pass
    // through the same line.
    QVERIFY(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(file)).path()));
    const QString path = dir.filePath(file);
    if (before >= 0) {
        writeFile(path, "an older file\r\n");
        // chmod ignores the umask, so the row with 0666 really starts at 0666, although a file
        // created under 022 would have got 0644.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(before)) == 0);
        QCOMPARE(modeOf(path), before);
    }
    save(path);
    QCOMPARE(modeOf(path), 0600);
    // The mode alone could be right without anything having been written, so the old content must
    // be gone too.
    QVERIFY(fileBytes(path) != QByteArray("an older file\r\n"));
}

// Load has to refuse the file first, and the same DatabaseFile object must then do the saving,
// since it is asked afterwards for the path of the damaged copy.
void TestFileModes::copyOfADamagedDatabaseIsTheOwnersAlone()
{
    const Umask mask(022);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"База.Datebase"_s);
    // The first line says 3, but a single surname follows, so Load throws AppError.
    writeFile(path, " 3 \r\nИванов\r\n");
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
    DatabaseFile database(path);
    RecordTable table;
    QVERIFY_THROWS_EXCEPTION(AppError, database.Load(table));
    database.Save(oneRecord(), SaveStyle::Marked);

    QVERIFY(!database.damagedCopy().isEmpty());
    QCOMPARE(fileBytes(database.damagedCopy()), QByteArray(" 3 \r\nИванов\r\n"));
    // The damaged file was 0644, so this shows that the copy does not take over the wider mode of
    // its source.
    QCOMPARE(modeOf(database.damagedCopy()), 0600);
    QCOMPARE(modeOf(path), 0600);
}

void TestFileModes::dailyCopyIsTheOwnersAlone()
{
    const Umask mask(022);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"База.Datebase"_s);
    writeFile(path, " 0 \r\n");
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
    DatabaseFile(path, [] { return QDate(2026, 3, 1); }).Save(oneRecord(), SaveStyle::Marked);

    const QString copy = dir.filePath(u"Архив/База 2026-03-01.Datebase"_s);
    QCOMPARE(fileBytes(copy), QByteArray(" 0 \r\n"));
    QCOMPARE(modeOf(copy), 0600);
    QCOMPARE(modeOf(dir.filePath(u"Архив"_s)), 0700);
}

void TestFileModes::documentKeepsTheUsersMode_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("before"); // -1: no file yet
    QTest::addColumn<int>("after");

    // A new file gets 0666 less the bits of the umask: 0666 without 022 is 0644, without 077 it is
    // 0600, and without 002 it is 0664.
    QTest::newRow("new, umask 022") << 022 << -1 << 0644;
    QTest::newRow("new, umask 077") << 077 << -1 << 0600;
    QTest::newRow("new, umask 002") << 002 << -1 << 0664;
    QTest::newRow("over a 0640 file of the user's") << 022 << 0640 << 0640;
    // An existing file's mode wins over the umask: a new file under 077 would be 0600, yet this
    // one stays at 0644.
    QTest::newRow("over a 0644 file of the user's") << 077 << 0644 << 0644;
}

void TestFileModes::documentKeepsTheUsersMode()
{
    QFETCH(int, umask);
    QFETCH(int, before);
    QFETCH(int, after);

    // The fetched value named umask hides the system function in this scope. The Umask class calls
    // ::umask, so it is not affected.
    const Umask mask(static_cast<mode_t>(umask));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"карточка.rtf"_s);
    if (before >= 0) {
        writeFile(path, "an older card");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(before)) == 0);
    }
    LineFile::replaceFile(path, "the card\r\n", LineFile::FileAccess::Document);
    QCOMPARE(fileBytes(path), QByteArray("the card\r\n"));
    QCOMPARE(modeOf(path), after);
}

QTEST_GUILESS_MAIN(TestFileModes)
#include "tst_file_modes.moc"
