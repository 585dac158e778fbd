#include "main_window/form1.h"
#include "platform/single_instance.h"
#include "support/fakes.h"
#include "support/program_copy.h"
#include "support/program_fixture.h"
#include "windows/form6.h"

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
    void secondStartHandsOverTheFilesItWasAskedToOpen();
    void theWindowTheUserCanActInComesToTheFront();
    void realFirstRealSecondAndTheSessionEnd();
    void startsOnDifferentFoldersStayIndependent();
    void aLockOfARunThatDiedIsTakenOver();
    void aHolderThatDoesNotAnswerIsToldAbout();
    void theSocketIsTheUsersAloneAndGoesWithTheRun();
};

namespace {

QString CopyProgramFolder(const QTemporaryDir& dir, const QString& name)
{
    const QString copy = dir.filePath(name);
    return MakeProgramFolder(copy) ? copy : QString();
}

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
    return socket.waitForConnected(100);
}

bool Ended(QProcess& process)
{
    return process.state() == QProcess::NotRunning;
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
    first.raiseRequested = [&] { ++raised; };

    QProcess second;
    StartProgram(second, folder);
    QVERIFY(second.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Ended(second), 5000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(raised, 1);
}

// "Открыть с помощью" on files while the program runs: the running program is asked to offer them,
// named as the second start found them from its own working folder.
void TestSingleInstance::secondStartHandsOverTheFilesItWasAskedToOpen()
{
    QTemporaryDir dir;
    const QString folder = CopyProgramFolder(dir, u"программа"_s);
    QVERIFY(!folder.isEmpty());
    SingleInstance first(folder);
    QVERIFY(first.claim());
    int raised = 0;
    QList<QStringList> offered;
    first.raiseRequested = [&] { ++raised; };
    first.importRequested = [&](const QStringList& files) { offered << files; };

    QProcess second;
    // Qt's own options are no files.
    StartProgram(second, folder, {u"-style"_s, u"fusion"_s, u"контакты с дачи.vcf"_s, u"../таблица.csv"_s},
                 dir.filePath(u"программа/datebase"_s));
    QVERIFY(second.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Ended(second), 5000);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(raised, 1);
    QCOMPARE(offered, (QList<QStringList>{{folder + u"/datebase/контакты с дачи.vcf"_s, folder + u"/таблица.csv"_s}}));
}

void TestSingleInstance::theWindowTheUserCanActInComesToTheFront()
{
    QTemporaryDir dir;
    const QString folder = CopyProgramFolder(dir, u"программа"_s);
    QVERIFY(!folder.isEmpty());
    ProgramFixture fx;
    fx.program().start();
    fx.form1().action(u"Параметрысохранения"_s)->trigger();
    Form6* saving = fx.program().existing<Form6>();
    QVERIFY(saving && saving->isVisible() && !fx.form1().isEnabled());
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
        f.write(" 1 \r\nZorin\r\n\r\n\r\n\r\n\r\n");
    }

    QProcess first;
    StartProgram(first, folder);
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Listening(folder), 10000);

    QProcess second;
    StartProgram(second, folder);
    QVERIFY(second.waitForFinished(5000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    // The end of the session saves the book (empty values written as "nothing") and frees the folder.
    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(5000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    QFile f(db);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray(" 1 \r\nZorin\r\nnothing\r\nnothing\r\nnothing\r\nnothing\r\n"));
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
    QVERIFY(dead.waitForFinished());
    QVERIFY(QFileInfo::exists(SingleInstance::lockFileName(folder)));

    QProcess next;
    StartProgram(next, folder);
    QVERIFY(next.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Listening(folder), 10000);
    QCOMPARE(next.state(), QProcess::Running);
    QFile lock(SingleInstance::lockFileName(folder));
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readLine().trimmed(), QByteArray::number(next.processId()));
    next.kill();
    next.waitForFinished();
}

void TestSingleInstance::aHolderThatDoesNotAnswerIsToldAbout()
{
    QTemporaryDir dir;
    QLockFile holder(SingleInstance::lockFileName(dir.path()));
    QVERIFY(holder.tryLock(0));

    SingleInstance second(dir.path());
    QVERIFY(!second.claim());
    QVERIFY(!second.handOver({}, 300));
    FakePrompts prompts;
    TellHolderUnreachable(prompts, dir.path());
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages[0].title, u"Листовед"_s);
    QCOMPARE(prompts.messages[0].icon, QMessageBox::Warning);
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
        SingleInstance first(dir.path());
        QVERIFY(first.claim());
        struct stat st {};
        QCOMPARE(::stat(path.constData(), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        QCOMPARE(st.st_mode & 077, mode_t(0));
    }
    QVERIFY(!QFileInfo::exists(QFile::decodeName(path)));
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
