// The copy of each day's book in the folder Архив beside it: made before the first save of a day that
// changes the file, byte for byte; the 14 most recent days kept; a copy that cannot be written never
// stops the save, and is told beside a save that fails; no link is ever followed.

#include "data/daily_copies.h"
#include "data/database_file.h"
#include "errors/app_error.h"
#include "support/file_bytes.h"
#include "support/scratch_mount.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The tests set the fixture's clock to this day or a number of days from it, so the archive names
// are known in advance. Thirty days earlier is 30 January 2026.
const QDate kFirstDay(2026, 3, 1);

const QByteArray kTwo = databaseBytes({{u"Аров"_s, u"Имя1"_s, u"Адрес1"_s, u"10"_s, u"nothing"_s},
                                       {u"Боров"_s, u"Имя2"_s, u"Адрес2"_s, u"20"_s, u"nothing"_s}});

QString copyOf(QDate day)
{
    return u"Архив/База %1.Datebase"_s.arg(day.toString(u"yyyy-MM-dd"_s));
}

// The copy of the book's identity file beside that day's copy of the book.
QString identityCopyOf(QDate day)
{
    return u"Архив/База %1.uid"_s.arg(day.toString(u"yyyy-MM-dd"_s));
}

// A folder holding База.Datebase, saved through its DatabaseFile on the day `today` says.
struct Book {
    QTemporaryDir dir;
    QDate today = kFirstDay;
    DatabaseFile file{dir.filePath(u"База.Datebase"_s), [this] { return today; }};
    int changes = 0;

    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray read(const QString& name) const { return fileBytes(path(name)); }
    void write(const QString& name, const QByteArray& bytes) const { writeFile(path(name), bytes); }

    // Saves a book unlike any saved before; the code of the save's error, 0 when it is done.
    int saveChange()
    {
        const RecordTable table = tableOf({{u"Запись%1"_s.arg(++changes), {}, {}, {}, {}}});
        return codeOf([&] { file.Save(table, SaveStyle::Marked); });
    }
};

QStringList archive(const Book& book)
{
    return QDir(book.path(u"Архив"_s)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Every entry of a folder (links as links) with what it holds: the bytes of a file, the target of a link.
QMap<QString, QByteArray> contents(const QString& folder)
{
    QMap<QString, QByteArray> found;
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
        found[entry.fileName()] =
            entry.isSymLink() ? "-> " + entry.symLinkTarget().toUtf8() : fileBytes(entry.filePath());
    return found;
}

// Saves the book of Аров and Боров without Аров: the save must be done in spite of whatever stops the copy.
void saveWithoutFirst(Book& book)
{
    book.write(u"База.Datebase"_s, kTwo);
    const RecordTable table = tableOf({{u"Боров"_s, u"Имя2"_s, u"Адрес2"_s, u"20"_s, {}}});
    QCOMPARE(codeOf([&] { book.file.Save(table, SaveStyle::Marked); }), 0);
    QCOMPARE(book.read(u"База.Datebase"_s),
             databaseBytes({{u"Боров"_s, u"Имя2"_s, u"Адрес2"_s, u"20"_s, u"nothing"_s}}));
}

} // namespace

class TestDailyCopies : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneCopyADayFourteenDaysKept();
    void failedCopyLetsTheSaveGoOn_data();
    void failedCopyLetsTheSaveGoOn();
    void failedCopyIsToldWithAFailedSave();
    void linksAreNeverFollowed_data();
    void linksAreNeverFollowed();
};

void TestDailyCopies::oneCopyADayFourteenDaysKept()
{
    Book book;
    const QByteArray first = databaseBytes({{u"Аров"_s, u"Имя1"_s, u"Адрес1"_s, u"10"_s, u"nothing"_s},
                                            {u"Боров"_s, u"Имя2"_s, u"Адрес2"_s, u"20"_s, u"nothing"_s},
                                            {u"Ветров"_s, u"Имя3"_s, u"Адрес3"_s, u"30"_s, u"nothing"_s}});
    book.write(u"База.Datebase"_s, first);
    QVERIFY(QDir(book.dir.path()).mkdir(u"Архив"_s));
    // The user's own files in the folder, whatever their names look like, are never removed.
    const QStringList own{u"База 2026-2-01.Datebase"_s, u"База 2026-02-01.Datebase.txt"_s, u"Моя база.Datebase"_s,
                          u"база 2026-02-01.Datebase"_s, u"База 2026-02-01.Datebase.backup"_s};
    for (const QString& name : own)
        book.write(u"Архив/"_s + name, "свой");
    book.write(copyOf(kFirstDay.addDays(-30)), "старая");
    book.write(identityCopyOf(kFirstDay.addDays(-30)), "старая");
    // An identity copy whose book copy is gone belongs to no copy.
    book.write(identityCopyOf(kFirstDay.addDays(-5)), "ничья");
    // What a copy interrupted before it took its name left behind goes with the next copy.
    book.write(copyOf(kFirstDay.addDays(-9)) + u".xQzWkP"_s, "половина");
    book.write(identityCopyOf(kFirstDay.addDays(-9)) + u".xQzWkP"_s, "половина");

    // A save that changes nothing makes no copy.
    RecordTable loaded;
    book.file.Load(loaded);
    book.file.Save(loaded, SaveStyle::Marked);
    QCOMPARE(book.read(u"База.Datebase"_s), first);
    QVERIFY(!QFileInfo::exists(book.path(copyOf(kFirstDay))));
    const QByteArray firstIdentities = book.read(u"База.uid"_s);
    QCOMPARE(firstIdentities.count('\n'), 3);

    // The identities go with the book's copy, as they were beside it.
    QCOMPARE(book.saveChange(), 0);
    QCOMPARE(book.read(copyOf(kFirstDay)), first);
    QCOMPARE(book.read(identityCopyOf(kFirstDay)), firstIdentities);
    QCOMPARE(QFileInfo(book.path(identityCopyOf(kFirstDay))).permissions() &
                 ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
             QFile::Permissions());
    QVERIFY(book.read(u"База.Datebase"_s) != first);

    QCOMPARE(book.saveChange(), 0);
    QCOMPARE(book.read(copyOf(kFirstDay)), first);
    QStringList firstDay = own + QStringList{u"База 2026-01-30.Datebase"_s, u"База 2026-01-30.uid"_s,
                                             u"База 2026-03-01.Datebase"_s, u"База 2026-03-01.uid"_s};
    firstDay.sort();
    QCOMPARE(archive(book), firstDay);

    book.today = kFirstDay.addDays(1);
    const QByteArray beforeSecondDay = book.read(u"База.Datebase"_s);
    QCOMPARE(book.saveChange(), 0);
    QCOMPARE(book.read(copyOf(kFirstDay.addDays(1))), beforeSecondDay);
    QCOMPARE(book.read(copyOf(kFirstDay)), first);

    // Day 3 to day 14: fourteen days with the old copy of January; day 15 leaves the last fourteen.
    for (int day = 2; day < 14; ++day) {
        book.today = kFirstDay.addDays(day);
        QCOMPARE(book.saveChange(), 0);
    }
    QVERIFY(!QFileInfo::exists(book.path(copyOf(kFirstDay.addDays(-30)))));
    QCOMPARE(book.read(copyOf(kFirstDay)), first);
    book.today = kFirstDay.addDays(14);
    QCOMPARE(book.saveChange(), 0);

    QStringList expected = own;
    for (int day = 1; day <= 14; ++day)
        expected << QFileInfo(copyOf(kFirstDay.addDays(day))).fileName()
                 << QFileInfo(identityCopyOf(kFirstDay.addDays(day))).fileName();
    expected.sort();
    QCOMPARE(archive(book), expected);
    QCOMPARE(book.read(u"Архив/Моя база.Datebase"_s), QByteArray("свой"));
}

void TestDailyCopies::failedCopyLetsTheSaveGoOn_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("read-only folder") << u"read-only folder"_s;
    QTest::newRow("a file in place of the folder") << u"file in place"_s;
}

void TestDailyCopies::failedCopyLetsTheSaveGoOn()
{
    QFETCH(QString, failure);

    Book book;
    std::optional<ScratchMount> disk;
    if (failure == u"read-only folder") {
        QVERIFY(QDir(book.dir.path()).mkdir(u"Архив"_s));
        disk.emplace(64, book.path(u"Архив"_s));
        if (!disk->isMounted())
            QSKIP("needs root to mount a small disk of its own");
        QVERIFY(disk->makeReadOnly());
    } else {
        book.write(u"Архив"_s, "файл");
    }
    saveWithoutFirst(book);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!QFileInfo::exists(book.path(copyOf(book.today))));
}

void TestDailyCopies::failedCopyIsToldWithAFailedSave()
{
    Book book;
    book.write(u"База.Datebase"_s, kTwo);
    book.write(u"Архив"_s, "файл");
    QVERIFY(QFile::setPermissions(book.path(u"База.Datebase"_s), QFileDevice::ReadOwner));

    try {
        book.file.Save(tableOf({}), SaveStyle::Marked);
        QFAIL("the save over a read-only file succeeded");
    } catch (const AppError& e) {
        QCOMPARE(e.code(), 70);
        QCOMPARE(e.note(), u"Копию базы за этот день тоже не удалось записать в папку «Архив»."_s);
    }
    QCOMPARE(book.read(u"База.Datebase"_s), kTwo);
}

void TestDailyCopies::linksAreNeverFollowed_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    // The copies of the 14 days before today, real files in the real folder, so that the oldest goes.
    QTest::addColumn<bool>("oldCopies");

    QTest::newRow("Архив a link to a folder of dated files") << u"Архив"_s << QString() << false;
    QTest::newRow("today's copy a dangling link") << copyOf(kFirstDay) << u"Новый.Datebase"_s << false;
    QTest::newRow("today's copy a link to a file") << copyOf(kFirstDay) << u"чужой.Datebase"_s << false;
    QTest::newRow("an old copy a link to a file") << copyOf(kFirstDay.addDays(-20)) << u"чужой.Datebase"_s << true;
}

void TestDailyCopies::linksAreNeverFollowed()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(bool, oldCopies);

    // Another folder of the user's, with files named like copies of the last 20 days and one other file.
    QTemporaryDir elsewhere;
    for (int day = 1; day <= 20; ++day)
        writeFile(elsewhere.filePath(QFileInfo(copyOf(kFirstDay.addDays(-day))).fileName()), "чужая копия");
    writeFile(elsewhere.filePath(u"чужой.Datebase"_s), "чужой файл");
    const QMap<QString, QByteArray> before = contents(elsewhere.path());

    Book book;
    if (link != u"Архив")
        QVERIFY(QDir(book.dir.path()).mkdir(u"Архив"_s));
    if (oldCopies)
        for (int day = 1; day <= 14; ++day)
            book.write(copyOf(kFirstDay.addDays(-day)), "копия");
    const QString pointsTo = target.isEmpty() ? elsewhere.path() : elsewhere.filePath(target);
    QVERIFY(QFile::link(pointsTo, book.path(link)));

    // The save is done; nothing was written to, or removed from, the other folder; the link stays.
    saveWithoutFirst(book);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(contents(elsewhere.path()), before);
    QCOMPARE(QFileInfo(book.path(link)).symLinkTarget(), pointsTo);
    if (oldCopies) {
        // The rule of 14 days went on among the real copies: the oldest went, today's was made.
        QVERIFY(!QFileInfo::exists(book.path(copyOf(kFirstDay.addDays(-14)))));
        QCOMPARE(book.read(copyOf(kFirstDay.addDays(-13))), QByteArray("копия"));
        QCOMPARE(book.read(copyOf(kFirstDay)), kTwo);
    }
}

// The forms are widgets and need a QApplication, which the guiless variant would not create.
QTEST_MAIN(TestDailyCopies)
#include "tst_daily_copies.moc"
