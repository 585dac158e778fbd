// The copy of each day's book in datebase/Архив: made before the first save of a day that changes
// the file, byte for byte; the 14 most recent days kept; a copy that cannot be written never stops
// the save.

#include "errors/error_explanation.h"
#include "main_window/main_window.h"
#include "support/main_window_driver.h"
#include "support/program_fixture.h"
#include "support/scratch_mount.h"
#include "windows/error_window.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QDate kFirstDay(2026, 3, 1);

QString copyOf(QDate day)
{
    return u"datebase/Архив/База %1.Datebase"_s.arg(day.toString(u"yyyy-MM-dd"_s));
}

QStringList archive(const ProgramFixture& fx)
{
    return QDir(fx.path(u"datebase/Архив")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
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

// Starts the program on a book of Аров and Боров, deletes Аров and exits: the save must be done in
// spite of whatever stops the copy, with no error window.
void deleteFirstAndExit(ProgramFixture& fx)
{
    fx.write(u"datebase/База.Datebase", bookOf({u"Аров"_s, u"Боров"_s}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    form.action(u"Удалить"_s)->trigger();
    form.action(u"Выход"_s)->trigger();
    QCOMPARE(fx.read(u"datebase/База.Datebase"),
             databaseBytes({{u"Боров"_s, u"Имя2"_s, u"Адрес2"_s, u"20"_s, u"nothing"_s}}));
    QCOMPARE(fx.process.ended, 1);
    QVERIFY(!fx.program().errorWindow());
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
    ProgramFixture fx;
    const QByteArray first = bookOf({u"Аров"_s, u"Боров"_s, u"Ветров"_s});
    fx.write(u"datebase/База.Datebase", first);
    QVERIFY(QDir(fx.path(u"datebase")).mkdir(u"Архив"_s));
    // The user's own files in the folder, whatever their names look like, are never removed.
    const QStringList own{u"База 2026-2-01.Datebase"_s, u"База 2026-02-01.Datebase.txt"_s, u"Моя база.Datebase"_s,
                          u"база 2026-02-01.Datebase"_s, u"База 2026-02-01.Datebase.backup"_s};
    for (const QString& name : own)
        fx.write(QString(u"datebase/Архив/"_s + name), "свой");
    fx.write(copyOf(kFirstDay.addDays(-30)), "старая");
    // What a copy interrupted before it took its name left behind goes with the next copy.
    fx.write(QString(copyOf(kFirstDay.addDays(-9)) + u".xQzWkP"_s), "половина");
    fx.clock.date = kFirstDay;
    MainWindow& form = fx.mainWindow();
    fx.program().start();

    // A save that changes nothing makes no copy.
    form.action(u"Выход"_s)->trigger();
    QVERIFY(!QFileInfo::exists(fx.path(copyOf(kFirstDay))));

    form.action(u"Удалить"_s)->trigger();
    form.action(u"Выход"_s)->trigger();
    QCOMPARE(fx.read(copyOf(kFirstDay)), first);
    const QByteArray afterFirstSave = fx.read(u"datebase/База.Datebase");
    QVERIFY(afterFirstSave != first);

    form.action(u"Удалить"_s)->trigger();
    form.action(u"Выход"_s)->trigger();
    QCOMPARE(fx.read(copyOf(kFirstDay)), first);
    QStringList firstDay = own + QStringList{u"База 2026-01-30.Datebase"_s, u"База 2026-03-01.Datebase"_s};
    firstDay.sort();
    QCOMPARE(archive(fx), firstDay);

    fx.clock.date = kFirstDay.addDays(1);
    const QByteArray beforeSecondDay = fx.read(u"datebase/База.Datebase");
    form.action(u"Надкурсором"_s)->trigger();
    form.action(u"Выход"_s)->trigger();
    QCOMPARE(fx.read(copyOf(kFirstDay.addDays(1))), beforeSecondDay);
    QCOMPARE(fx.read(copyOf(kFirstDay)), first);

    // Day 3 to day 14: fourteen days with the old copy of January; day 15 leaves the last fourteen.
    for (int day = 2; day < 14; ++day) {
        fx.clock.date = kFirstDay.addDays(day);
        form.action(u"Надкурсором"_s)->trigger();
        form.action(u"Выход"_s)->trigger();
    }
    QVERIFY(!QFileInfo::exists(fx.path(copyOf(kFirstDay.addDays(-30)))));
    QCOMPARE(fx.read(copyOf(kFirstDay)), first);
    fx.clock.date = kFirstDay.addDays(14);
    form.action(u"Надкурсором"_s)->trigger();
    form.action(u"Выход"_s)->trigger();

    QStringList expected = own;
    for (int day = 1; day <= 14; ++day)
        expected << QFileInfo(copyOf(kFirstDay.addDays(day))).fileName();
    expected.sort();
    QCOMPARE(archive(fx), expected);
    QCOMPARE(fx.read(u"datebase/Архив/Моя база.Datebase"), QByteArray("свой"));
    QCOMPARE(fx.process.ended, 17);
    QVERIFY(!fx.program().errorWindow());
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

    ProgramFixture fx;
    std::optional<ScratchMount> disk;
    if (failure == u"read-only folder") {
        QVERIFY(QDir(fx.path(u"datebase")).mkdir(u"Архив"_s));
        disk.emplace(64, fx.path(u"datebase/Архив"));
        if (!disk->isMounted())
            QSKIP("needs root to mount a small disk of its own");
        QVERIFY(disk->makeReadOnly());
    } else {
        fx.write(u"datebase/Архив", "файл");
    }
    deleteFirstAndExit(fx);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!QFileInfo::exists(fx.path(copyOf(fx.clock.date))));
}

void TestDailyCopies::failedCopyIsToldWithAFailedSave()
{
    ProgramFixture fx;
    const QByteArray book = bookOf({u"Аров"_s, u"Боров"_s});
    fx.write(u"datebase/База.Datebase", book);
    fx.write(u"datebase/Архив", "файл");
    QVERIFY(QFile::setPermissions(fx.path(u"datebase/База.Datebase"), QFileDevice::ReadOwner));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    form.action(u"Удалить"_s)->trigger();
    form.action(u"Выход"_s)->trigger();

    QCOMPARE(fx.process.ended, 0);
    QCOMPARE(fx.read(u"datebase/База.Datebase"), book);
    ErrorWindow* error = fx.program().errorWindow();
    QVERIFY(error);
    QCOMPARE(error->controls().codeLabel->text(), u"70"_s);
    error->Form_Activate();
    QCOMPARE(error->controls().detailsEdit->toPlainText(),
             ErrorExplanation(70) + u"\nФайл: "_s + QDir::toNativeSeparators(fx.path(u"datebase/База.Datebase")) +
                 u"\nКопию базы за этот день тоже не удалось записать в папку «Архив»."_s);
}

void TestDailyCopies::linksAreNeverFollowed_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    // The copies of the 14 days before today, real files in the real folder, so that the oldest goes.
    QTest::addColumn<bool>("oldCopies");

    QTest::newRow("Архив a link to a folder of dated files") << u"datebase/Архив"_s << QString() << false;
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

    ProgramFixture fx;
    fx.clock.date = kFirstDay;
    if (link != u"datebase/Архив")
        QVERIFY(QDir(fx.path(u"datebase")).mkdir(u"Архив"_s));
    if (oldCopies)
        for (int day = 1; day <= 14; ++day)
            fx.write(copyOf(kFirstDay.addDays(-day)), "копия");
    const QString pointsTo = target.isEmpty() ? elsewhere.path() : elsewhere.filePath(target);
    QVERIFY(QFile::link(pointsTo, fx.path(link)));

    // The save is done; nothing was written to, or removed from, the other folder; the link stays.
    deleteFirstAndExit(fx);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(contents(elsewhere.path()), before);
    QCOMPARE(QFileInfo(fx.path(link)).symLinkTarget(), pointsTo);
    if (oldCopies) {
        // The rule of 14 days went on among the real copies: the oldest went, today's was made.
        QVERIFY(!QFileInfo::exists(fx.path(copyOf(kFirstDay.addDays(-14)))));
        QCOMPARE(fx.read(copyOf(kFirstDay.addDays(-13))), QByteArray("копия"));
        QCOMPARE(fx.read(copyOf(kFirstDay)), bookOf({u"Аров"_s, u"Боров"_s}));
    }
}

QTEST_MAIN(TestDailyCopies)
#include "tst_daily_copies.moc"
