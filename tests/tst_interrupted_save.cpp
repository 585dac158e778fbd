#include "data/database_file.h"
#include "data/line_file.h"
#include "support/file_bytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kSaveLoop = "--save-loop";
constexpr int kMostKills = 300;
constexpr qint64 kTimeBudgetMs = 20000;
// Kills fall anywhere within this many saves after the child starts saving.
constexpr int kSavesToSpan = 4;

RecordTable book(const QString& surname)
{
    RecordTable table;
    for (int i = 1; i <= RecordTable::Capacity; ++i)
        table[++table.RecordCount] = Record{u"%1%2"_s.arg(surname).arg(i), u"Имя"_s, u"ул. Садовая, %1"_s.arg(i),
                                            u"%1-00"_s.arg(i), u"строка один\r\nстрока, два"_s};
    return table;
}

const RecordTable& firstBook()
{
    static const RecordTable t = book(u"Иванов"_s);
    return t;
}

const RecordTable& secondBook()
{
    static const RecordTable t = book(u"Петров"_s);
    return t;
}

// The child: saves the two books in turn, the way the exit saves, until it is killed.
[[noreturn]] void saveLoop(const QString& path)
{
    DatabaseFile file(path);
    firstBook();
    secondBook();
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (;;) {
        file.Save(secondBook(), SaveStyle::Marked);
        file.Save(firstBook(), SaveStyle::Marked);
    }
}

QStringList temporaryCopies(const QString& path)
{
    const QFileInfo info(path);
    QStringList copies;
    for (const QString& name : info.dir().entryList(QDir::Files | QDir::Hidden))
        if (LineFile::isTemporaryCopyName(name, info.fileName()))
            copies << info.dir().filePath(name);
    return copies;
}

} // namespace

class TestInterruptedSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedSaveLeavesOldOrNewFile();
};

// After every kill the file holds one of the two books whole, never a mix or a part; a temporary copy
// left by a kill holds a whole book too, and the next save removes it.
void TestInterruptedSave::killedSaveLeavesOldOrNewFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"База.Datebase"_s);
    const QByteArray first = DatabaseBytes(firstBook(), SaveStyle::Marked);
    const QByteArray second = DatabaseBytes(secondBook(), SaveStyle::Marked);
    writeFile(path, first);

    // How long one save takes in this build (a sanitizer build is several times slower).
    QElapsedTimer timing;
    timing.start();
    DatabaseFile(dir.filePath(u"timing.Datebase"_s)).Save(secondBook(), SaveStyle::Marked);
    const auto longestWaitUs =
        static_cast<quint32>(std::max<qint64>(1000, timing.nsecsElapsed() / 1000 * kSavesToSpan));
    QFile::remove(dir.filePath(u"timing.Datebase"_s));

    const quint32 seed = QRandomGenerator::system()->generate();
    QRandomGenerator random(seed);
    int kills = 0;
    int heldFirst = 0;
    int heldSecond = 0;
    int copiesLeft = 0;
    int mostCopiesAtOnce = 0;
    QElapsedTimer clock;
    clock.start();
    while (kills < kMostKills && clock.elapsed() < kTimeBudgetMs) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kSaveLoop), path});
        QVERIFY2(child.waitForReadyRead(30000), "the saving child did not start");
        QThread::usleep(random.bounded(longestWaitUs));
        QVERIFY2(child.state() == QProcess::Running, "the saving child stopped by itself");
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        ++kills;

        const QByteArray now = fileBytes(path);
        if (now == first)
            ++heldFirst;
        else if (now == second)
            ++heldSecond;
        else
            QFAIL(qPrintable(
                u"kill %1 (seed %2) left %3 bytes that are neither book"_s.arg(kills).arg(seed).arg(now.size())));
        const QStringList copies = temporaryCopies(path);
        for (const QString& copy : copies) {
            const QByteArray left = fileBytes(copy);
            QVERIFY2(left == first || left == second, "a temporary copy holds no whole book");
        }
        copiesLeft += copies.isEmpty() ? 0 : 1;
        mostCopiesAtOnce = std::max(mostCopiesAtOnce, int(copies.size()));
    }
    qInfo("%d kills in %lld ms, within %u us of the start of saving (seed %u): %d left the first book, %d "
          "the second; %d left a temporary copy, at most %d at once",
          kills, clock.elapsed(), longestWaitUs, seed, heldFirst, heldSecond, copiesLeft, mostCopiesAtOnce);

    // Both books were seen, so the kills did fall at different points of the saving.
    QVERIFY(heldFirst > 0);
    QVERIFY(heldSecond > 0);

    DatabaseFile(path).Save(firstBook(), SaveStyle::Marked);
    QCOMPARE(fileBytes(path), first);
    QCOMPARE(temporaryCopies(path), QStringList{});
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kSaveLoop) == 0)
        saveLoop(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestInterruptedSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interrupted_save.moc"
