#include "platform/single_instance.h"
#include "support/fakes.h"
#include "support/file_bytes.h"
#include "support/program_copy.h"
#include "support/program_fixture.h"
#include "support/stale_lock.h"
#include "windows/save_parameters_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Real second starts of the real program on copies of the ready program folder.
class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondStartRaisesTheFirstAndEnds();
    void secondStartHandsOverTheFilesItWasAskedToOpen_data();
    void secondStartHandsOverTheFilesItWasAskedToOpen();
    void theWindowTheUserCanActInComesToTheFront();
    void realFirstRealSecondAndTheSessionEnd();
    void startsOnDifferentFoldersStayIndependent();
    void aLockOfARunThatDiedIsTakenOver();
    void aLockNoLiveRunHoldsIsTakenOver_data();
    void aLockNoLiveRunHoldsIsTakenOver();
    void theLockFileIsTheUsersAlone_data();
    void theLockFileIsTheUsersAlone();
    void aHolderThatDoesNotAnswerIsToldAbout();
    void theSocketIsTheUsersAloneAndGoesWithTheRun();
    void withoutARuntimeFolderTheSocketLiesInAFolderOfItsOwn_data();
    void withoutARuntimeFolderTheSocketLiesInAFolderOfItsOwn();
    void aSocketFolderSomeoneElseMadeIsNotUsed_data();
    void aSocketFolderSomeoneElseMadeIsNotUsed();
};

namespace {

QString CopyProgramFolder(const QTemporaryDir& dir, const QString& name)
{
    const QString copy = dir.filePath(name);
    return MakeProgramFolder(copy) ? copy : QString();
}

// Returns without waiting, so callers use waitForStarted() before they look at the state. The
// offscreen platform lets the program run without a display. The working folder is the program's
// own unless another is given.
void StartProgram(QProcess& process, const QString& folder, const QStringList& arguments = {},
                  const QString& workingFolder = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingFolder.isEmpty() ? folder : workingFolder);
    process.start(folder + u"/listoved"_s, arguments);
}

// True once a run of the program answers on the folder's socket.
bool Listening(const QString& folder)
{
    QLocalSocket socket;
    socket.connectToServer(SingleInstance::socketPath(folder));
    // Waits 100 ms at most, which suits the QTRY loops that poll this. The socket closes on return
    // without having sent a request, so polling raises no window.
    return socket.waitForConnected(100);
}

// Meant for QTRY loops, which keep events running so that a holder in this process can answer. A
// blocking waitForFinished() would stall that holder along with the test. It is also true for a
// process that was never started.
bool Ended(QProcess& process)
{
    return process.state() == QProcess::NotRunning;
}

// No runtime folder and a temporary folder of the test's own, for this process and the ones it starts.
class TemporaryFolderOnly {
public:
    explicit TemporaryFolderOnly(const QString& temporary)
        : runtime_(qgetenv("XDG_RUNTIME_DIR"))
        , temporary_(qgetenv("TMPDIR"))
    {
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(temporary));
    }
    ~TemporaryFolderOnly()
    {
        restore("XDG_RUNTIME_DIR", runtime_);
        restore("TMPDIR", temporary_);
    }
    TemporaryFolderOnly(const TemporaryFolderOnly&) = delete;
    TemporaryFolderOnly& operator=(const TemporaryFolderOnly&) = delete;

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArray runtime_;
    QByteArray temporary_;
};

QString OwnFolderName()
{
    return u"listoved-"_s + QString::number(::geteuid());
}

} // namespace

void TestSingleInstance::secondStartRaisesTheFirstAndEnds()
{
    QTemporaryDir dir;
    const QString folder = CopyProgramFolder(dir, u"программа"_s);
    QVERIFY(!folder.isEmpty());
    SingleInstance first(folder);
    QVERIFY(first.claim());
    int raised = 0;
    // Set after claim() but before the second start, and no events run in between, so no request
    // can be missed.
    first.raiseRequested = [&] { ++raised; };

    QProcess second;
    StartProgram(second, folder);
    QVERIFY(second.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Ended(second), 5000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // One start gives exactly one raise request.
    QCOMPARE(raised, 1);
}

void TestSingleInstance::secondStartHandsOverTheFilesItWasAskedToOpen_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The files as the first run gets them, relative to the program folder.
    QTest::addColumn<QStringList>("offered");

    // Qt's own options are no files.
    QTest::newRow("two files") << QStringList{u"-style"_s, u"fusion"_s, u"контакты с дачи.vcf"_s, u"../таблица.csv"_s}
                               << QStringList{u"datebase/контакты с дачи.vcf"_s, u"таблица.csv"_s};
    // About 60 KB: the first run reads it in many parts and acts only once the whole of it is there.
    QStringList many;
    QStringList manyOffered;
    for (int i = 1; i <= 300; ++i) {
        const QString name = u"контакт %1 %2.vcf"_s.arg(i).arg(QString(100, u'ж'));
        many << name;
        manyOffered << u"datebase/"_s + name;
    }
    QTest::newRow("300 long names, more than one read holds") << many << manyOffered;
}

// "Открыть с помощью" on files while the program runs: the running program is asked to offer them,
// named as the second start found them from its own working folder.
void TestSingleInstance::secondStartHandsOverTheFilesItWasAskedToOpen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, offered);

    QTemporaryDir dir;
    const QString folder = CopyProgramFolder(dir, u"программа"_s);
    QVERIFY(!folder.isEmpty());
    SingleInstance first(folder);
    QVERIFY(first.claim());
    int raised = 0;
    QList<QStringList> handed;
    first.raiseRequested = [&] { ++raised; };
    first.importRequested = [&](const QStringList& files) { handed << files; };

    QProcess second;
    StartProgram(second, folder, arguments, dir.filePath(u"программа/datebase"_s));
    QVERIFY(second.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Ended(second), 5000);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(raised, 1);
    QStringList expected;
    for (const QString& file : std::as_const(offered))
        expected << folder + u'/' + file;
    QCOMPARE(handed.size(), 1);
    QCOMPARE(handed[0].size(), expected.size());
    QCOMPARE(handed[0], expected);
}

void TestSingleInstance::theWindowTheUserCanActInComesToTheFront()
{
    QTemporaryDir dir;
    const QString folder = CopyProgramFolder(dir, u"программа"_s);
    QVERIFY(!folder.isEmpty());
    ProgramFixture fx;
    fx.program().start();
    fx.trigger(u"Параметрысохранения");
    SaveParametersWindow* saving = fx.program().existing<SaveParametersWindow>();
    QVERIFY(saving && saving->isVisible() && !fx.mainWidget().isEnabled());
    // Another program's window has the focus meanwhile.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &elsewhere);

    SingleInstance first(folder);
    QVERIFY(first.claim());
    first.raiseRequested = RaiseShownWindows;
    elsewhere.hide();
    QProcess second;
    StartProgram(second, folder);
    QVERIFY(second.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Ended(second), 5000);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE(QApplication::activeWindow(), saving);
}

void TestSingleInstance::realFirstRealSecondAndTheSessionEnd()
{
    QTemporaryDir dir;
    const QString folder = CopyProgramFolder(dir, u"программа"_s);
    QVERIFY(!folder.isEmpty());
    const QString db = folder + u"/datebase/База.Datebase"_s;
    QFile::remove(db);
    {
        QFile f(db);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The surname is followed by four blank lines, one for each value the record leaves empty.
        f.write(" 1 \r\nZorin\r\n\r\n\r\n\r\n\r\n");
    }

    QProcess first;
    StartProgram(first, folder);
    QVERIFY(first.waitForStarted());
    // The first run must hold the folder before the second starts, or the two would race for the
    // lock.
    QTRY_VERIFY_WITH_TIMEOUT(Listening(folder), 10000);

    QProcess second;
    StartProgram(second, folder);
    // A blocking wait is fine here: the holder is a process of its own and answers without this
    // test's event loop.
    QVERIFY(second.waitForFinished(5000));
    QCOMPARE(second.exitCode(), 0);
    // The second start ended by itself and left the first one running.
    QCOMPARE(first.state(), QProcess::Running);

    // The end of the session saves the book (empty values written as "nothing") and frees the folder.
    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(5000));
    // A process killed by an unhandled SIGTERM would report CrashExit, so NormalExit shows that
    // the signal was caught and turned into an orderly end.
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    QFile f(db);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray(" 1 \r\nZorin\r\nnothing\r\nnothing\r\nnothing\r\nnothing\r\n"));
    // The lock file goes with an orderly end, unlike after the hard kill in
    // aLockOfARunThatDiedIsTakenOver().
    QVERIFY(!QFileInfo::exists(SingleInstance::lockFileName(folder)));
}

void TestSingleInstance::startsOnDifferentFoldersStayIndependent()
{
    QTemporaryDir dir;
    const QString a = CopyProgramFolder(dir, u"a"_s);
    const QString b = CopyProgramFolder(dir, u"b"_s);
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    SingleInstance first(a);
    QVERIFY(first.claim());
    int raised = 0;
    first.raiseRequested = [&] { ++raised; };

    QProcess other;
    StartProgram(other, b);
    QVERIFY(other.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Listening(b), 10000);
    QCOMPARE(other.state(), QProcess::Running);
    // The claim on folder a saw nothing of the start on b, because lock and socket belong to the
    // folder and not to the program or the user.
    QCOMPARE(raised, 0);
    other.kill();
    other.waitForFinished();
}

void TestSingleInstance::aLockOfARunThatDiedIsTakenOver()
{
    QTemporaryDir dir;
    const QString folder = CopyProgramFolder(dir, u"программа"_s);
    QVERIFY(!folder.isEmpty());
    QProcess dead;
    StartProgram(dead, folder);
    QVERIFY(dead.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Listening(folder), 10000);
    dead.kill();
    // This also reaps the child. An unreaped process still owns its pid, and the lock could then
    // look as if its holder were alive.
    QVERIFY(dead.waitForFinished());
    // kill() sends SIGKILL, which leaves the program no chance to tidy up, so the stale lock file
    // is the starting point of the takeover.
    QVERIFY(QFileInfo::exists(SingleInstance::lockFileName(folder)));

    QProcess next;
    StartProgram(next, folder);
    QVERIFY(next.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Listening(folder), 10000);
    QCOMPARE(next.state(), QProcess::Running);
    QFile lock(SingleInstance::lockFileName(folder));
    QVERIFY(lock.open(QIODevice::ReadOnly));
    // QLockFile writes the holder's pid on the first line, so this proves that the lock changed
    // hands and was not merely ignored.
    QCOMPARE(lock.readLine().trimmed(), QByteArray::number(next.processId()));
    next.kill();
    next.waitForFinished();
}

void TestSingleInstance::aLockNoLiveRunHoldsIsTakenOver_data()
{
    AddStaleLockRows();
}

// Whatever the file holds, only a live run keeps the folder: a start takes any other lock over.
void TestSingleInstance::aLockNoLiveRunHoldsIsTakenOver()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, process);

    QTemporaryDir dir;
    const QString folder = CopyProgramFolder(dir, u"программа"_s);
    QVERIFY(!folder.isEmpty());
    QProcess other;
    QVERIFY(WriteStaleLock(SingleInstance::lockFileName(folder), contents, process, other));

    QProcess next;
    StartProgram(next, folder);
    QVERIFY(next.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Listening(folder), 10000);
    QCOMPARE(next.state(), QProcess::Running);
    const QByteArray lock = fileBytes(SingleInstance::lockFileName(folder));
    QCOMPARE(lock.left(lock.indexOf('\n')), QByteArray::number(next.processId()));
    // The run that holds the folder now keeps it from the next start.
    QProcess third;
    StartProgram(third, folder);
    QVERIFY(third.waitForFinished(5000));
    QCOMPARE(third.exitCode(), 0);
    QCOMPARE(next.state(), QProcess::Running);
    next.kill();
    next.waitForFinished();
    other.kill();
    other.waitForFinished();
}

void TestSingleInstance::theLockFileIsTheUsersAlone_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("leftBefore");

    QTest::newRow("umask 022") << 022 << 0;
    QTest::newRow("umask 000") << 0 << 0;
    QTest::newRow("left 0666 by an earlier run") << 0 << 0666;
}

void TestSingleInstance::theLockFileIsTheUsersAlone()
{
    QFETCH(int, umask);
    QFETCH(int, leftBefore);

    QTemporaryDir dir;
    const QByteArray lock = QFile::encodeName(SingleInstance::lockFileName(dir.path()));
    if (leftBefore) {
        writeFile(QFile::decodeName(lock), "1\n");
        QCOMPARE(::chmod(lock.constData(), mode_t(leftBefore)), 0);
    }
    const mode_t before = ::umask(mode_t(umask));
    SingleInstance run(dir.path());
    const bool claimed = run.claim();
    ::umask(before);
    QVERIFY(claimed);
    struct stat st {};
    QCOMPARE(::stat(lock.constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
}

void TestSingleInstance::aHolderThatDoesNotAnswerIsToldAbout()
{
    QTemporaryDir dir;
    QLockFile holder(SingleInstance::lockFileName(dir.path()));
    // Takes the lock but opens no socket, which looks to others like a run that hangs.
    QVERIFY(holder.tryLock(0));

    SingleInstance second(dir.path());
    QVERIFY(!second.claim());
    // The claim fails because the lock is taken, and the hand-over fails because nobody listens;
    // both together lead to the message.
    QVERIFY(!second.handOver({}, 300));
    FakePrompts prompts;
    TellHolderUnreachable(prompts, dir.path());
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages[0].title, u"Листовед"_s);
    QCOMPARE(prompts.messages[0].icon, QMessageBox::Warning);
    // The message names the folder by its canonical path, so the expected text resolves symbolic
    // links in the temporary path as well.
    QCOMPARE(prompts.messages[0].text,
             u"Листовед уже запущен из папки «%1», но не отвечает. Закройте его или дождитесь, пока он "
             u"освободится, и запустите программу снова."_s.arg(QFileInfo(dir.path()).canonicalFilePath()));
}

// Whoever may connect is told which files to open: the socket lets in this user alone from the
// moment it exists, and it is gone once the run lets the folder go.
void TestSingleInstance::theSocketIsTheUsersAloneAndGoesWithTheRun()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(SingleInstance::socketPath(dir.path()));
    {
        // The inner block ends the life of the instance, so the check after it sees what its
        // destructor leaves behind.
        SingleInstance first(dir.path());
        QVERIFY(first.claim());
        struct stat st {};
        QCOMPARE(::stat(path.constData(), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        // The mask 077 covers the rights of group and others. Mode 0700 gives 0 and passes, while
        // 0755 gives 055 and fails.
        QCOMPARE(st.st_mode & 077, mode_t(0));
    }
    QVERIFY(!QFileInfo::exists(QFile::decodeName(path)));
}

void TestSingleInstance::withoutARuntimeFolderTheSocketLiesInAFolderOfItsOwn_data()
{
    QTest::addColumn<int>("temporaryLength");
    QTest::addColumn<bool>("inTheTemporaryFolder");

    QTest::newRow("in the temporary folder") << 0 << true;
    QTest::newRow("in /tmp when the temporary folder's path is too long for a socket") << 100 << false;
}

void TestSingleInstance::withoutARuntimeFolderTheSocketLiesInAFolderOfItsOwn()
{
    QFETCH(int, temporaryLength);
    QFETCH(bool, inTheTemporaryFolder);

    QTemporaryDir dir;
    const QString folder = CopyProgramFolder(dir, u"программа"_s);
    QVERIFY(!folder.isEmpty());
    const QString temporary = dir.filePath(u"t"_s + QString(temporaryLength, u't'));
    QVERIFY(QDir().mkpath(temporary));
    const TemporaryFolderOnly environment(temporary);
    const QString own = (inTheTemporaryFolder ? temporary : u"/tmp"_s) + u'/' + OwnFolderName();
    const QString socket = SingleInstance::socketPath(folder);
    QCOMPARE(QFileInfo(socket).absolutePath(), own);

    SingleInstance first(folder);
    QVERIFY(first.claim());
    QCOMPARE(first.takenSocketFolder(), QString());
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(own).constData(), &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));
    QCOMPARE(st.st_mode & 07777, mode_t(0700));
    QCOMPARE(::lstat(QFile::encodeName(socket).constData(), &st), 0);
    QVERIFY(S_ISSOCK(st.st_mode));
    int raised = 0;
    first.raiseRequested = [&] { ++raised; };
    QProcess second;
    StartProgram(second, folder);
    QVERIFY(second.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Ended(second), 5000);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(raised, 1);
}

void TestSingleInstance::aSocketFolderSomeoneElseMadeIsNotUsed_data()
{
    QTest::addColumn<QString>("made");

    QTest::newRow("open to others") << u"open"_s;
    QTest::newRow("a link to a folder") << u"link"_s;
    QTest::newRow("a file") << u"file"_s;
    QTest::newRow("another user's") << u"other user"_s;
}

// With no runtime folder, anyone may make the program's folder in the shared temporary folder first.
// Such a folder is left alone: the run owns its program folder all the same and says that second
// starts cannot reach it, and a second start passes nothing into it.
void TestSingleInstance::aSocketFolderSomeoneElseMadeIsNotUsed()
{
    QFETCH(QString, made);

    QTemporaryDir dir;
    const QString folder = CopyProgramFolder(dir, u"программа"_s);
    QVERIFY(!folder.isEmpty());
    const QString temporary = dir.filePath(u"tmp"_s);
    const QString elsewhere = dir.filePath(u"elsewhere"_s);
    QVERIFY(QDir().mkpath(temporary) && QDir().mkpath(elsewhere));
    QCOMPARE(::chmod(QFile::encodeName(elsewhere).constData(), 0700), 0);
    const QString own = temporary + u'/' + OwnFolderName();
    const QByteArray ownPath = QFile::encodeName(own);
    if (made == u"open") {
        QVERIFY(QDir().mkdir(own));
        QCOMPARE(::chmod(ownPath.constData(), 0777), 0);
    } else if (made == u"link") {
        QVERIFY(QFile::link(elsewhere, own));
    } else if (made == u"file") {
        writeFile(own, "");
    } else {
        if (::geteuid() != 0)
            QSKIP("needs root to give a folder to another user");
        QVERIFY(QDir().mkdir(own));
        QCOMPARE(::chmod(ownPath.constData(), 0700), 0);
        QCOMPARE(::chown(ownPath.constData(), 65534, 65534), 0);
    }
    struct stat before {};
    QCOMPARE(::lstat(ownPath.constData(), &before), 0);
    const TemporaryFolderOnly environment(temporary);

    {
        SingleInstance first(folder);
        QVERIFY(first.claim());
        QCOMPARE(first.takenSocketFolder(), own);
        const QByteArray lock = fileBytes(SingleInstance::lockFileName(folder));
        QCOMPARE(lock.left(lock.indexOf('\n')), QByteArray::number(QCoreApplication::applicationPid()));
        SingleInstance second(folder);
        QVERIFY(!second.claim());
        QVERIFY(!second.handOver({folder + u"/контакты.vcf"_s}, 300));
    }
    struct stat after {};
    QCOMPARE(::lstat(ownPath.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    const auto entries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden;
    QCOMPARE(QDir(elsewhere).entryList(entries), QStringList());
    if (made != u"file")
        QCOMPARE(QDir(own).entryList(entries), QStringList());

    FakePrompts prompts;
    TellSocketFolderTaken(prompts, own);
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages[0].title, u"Листовед"_s);
    QCOMPARE(prompts.messages[0].icon, QMessageBox::Warning);
    QCOMPARE(prompts.messages[0].text,
             u"Листовед работает, но следующий запуск не сможет передать ему файлы и вывести его окно вперёд: "
             u"папку «%1», через которую запуски связываются, занял другой пользователь или она открыта для "
             u"других. Задайте программе свою временную папку (переменная окружения TMPDIR)."_s.arg(own));

    // The real program still starts and holds its folder.
    QProcess run;
    StartProgram(run, folder);
    QVERIFY(run.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(fileBytes(SingleInstance::lockFileName(folder))
                                 .startsWith(QByteArray(QByteArray::number(run.processId()) + '\n')),
                             10000);
    QCOMPARE(run.state(), QProcess::Running);
    run.kill();
    run.waitForFinished();
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
