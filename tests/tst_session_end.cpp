#include "main_window/main_window.h"
#include "platform/session_end.h"
#include "support/main_window_driver.h"
#include "support/program_fixture.h"
#include "windows/error_window.h"
#include "windows/password_prompt.h"
#include "windows/save_parameters_window.h"

#include <QFile>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

// A real signal to this process, through the real notifier, against a run on fakes.
class TestSessionEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedEntryIsSavedWhateverWindowIsOpen_data();
    void storedEntryIsSavedWhateverWindowIsOpen();
    void nothingIsWrittenBeforeTheHandOver_data();
    void nothingIsWrittenBeforeTheHandOver();
    void aFailedSaveKeepsTheRunWithItsReport_data();
    void aFailedSaveKeepsTheRunWithItsReport();
    void aSignalDuringTheClosingSoundEndsAtOnce();
    void theExitHidesTheWindowsBeforeTheClosingSound();
};

namespace {
const QByteArray kEmptyBook = " 0 \r\n";
const QByteArray kZorinMarked = " 1 \r\n" + cp1251(u"Зорин\r\nnothing\r\nnothing\r\nnothing\r\nnothing\r\n"_s);

// Not signals: the session manager's commit request, and its last word to a client.
constexpr int kCommitRequest = 0;
constexpr int kDie = -1;

// Ends the session as a signal or as the session manager does: the platform's session manager
// delivers its save request as the application's commitDataRequest, with the application's own
// session manager, and its Die as a Quit event sent to the application.
void endSession(int signal)
{
    if (signal == kDie) {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        return;
    }
    if (signal != kCommitRequest) {
        QCOMPARE(std::raise(signal), 0);
        return;
    }
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QVERIFY(app);
    auto* manager = app->findChild<QSessionManager*>();
    QVERIFY2(manager, "the application has no session manager");
    Q_EMIT app->commitDataRequest(*manager);
}
} // namespace

void TestSessionEnd::storedEntryIsSavedWhateverWindowIsOpen_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("open");
    QTest::newRow("SIGTERM, main window") << SIGTERM << u"main"_s;
    QTest::newRow("SIGHUP, main window") << SIGHUP << u"main"_s;
    QTest::newRow("SIGINT, main window") << SIGINT << u"main"_s;
    QTest::newRow("commit request, main window") << kCommitRequest << u"main"_s;
    QTest::newRow("commit request, error window") << kCommitRequest << u"error"_s;
    QTest::newRow("session manager's die, main window") << kDie << u"main"_s;
    QTest::newRow("session manager's die, save parameters over the main window") << kDie << u"Form6"_s;
    QTest::newRow("SIGTERM, save parameters over the main window") << SIGTERM << u"Form6"_s;
    QTest::newRow("SIGTERM, error window") << SIGTERM << u"error"_s;
}

void TestSessionEnd::storedEntryIsSavedWhateverWindowIsOpen()
{
    QFETCH(int, signal);
    QFETCH(QString, open);

    ProgramFixture fx;
    fx.write(u"susfile", "untouched\r\n");
    fx.program().start();
    MainWindow& form = fx.mainWindow();
    QVERIFY(form.isVisible());
    runStep(form, u"set Text1=Зорин"_s);
    runStep(form, u"F"_s);
    QCOMPARE(fx.read(u"datebase/База.Datebase"), kEmptyBook);
    if (open == u"Form6") {
        form.action(u"Параметрысохранения"_s)->trigger();
        QVERIFY(fx.program().existing<SaveParametersWindow>()->isVisible());
    } else if (open == u"error") {
        form.controls().autosaveMinutesEdit->setText(u"abc"_s);
        form.countAutosaveMinute();
        QVERIFY(fx.program().errorWindow());
    }
    QVERIFY(open == u"main" || !form.isEnabled());

    const SessionEnd sessionEnd([&] { fx.program().endSession(); });
    endSession(signal);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(fx.process.ended, 1);
    QCOMPARE(fx.read(u"datebase/База.Datebase"), kZorinMarked);
    QCOMPARE(fx.read(u"susfile"), kDesignViewSettings);
    QVERIFY(fx.sound.played.isEmpty());
    QVERIFY(!form.isVisible());
}

void TestSessionEnd::nothingIsWrittenBeforeTheHandOver_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("commit request") << kCommitRequest;
    QTest::newRow("session manager's die") << kDie;
}

void TestSessionEnd::nothingIsWrittenBeforeTheHandOver()
{
    QFETCH(int, signal);

    ProgramFixture fx;
    fx.write(u"code", "secret\r\n");
    fx.write(u"susfile", "untouched\r\n");
    fx.program().start();
    PasswordPrompt* prompt = fx.program().existing<PasswordPrompt>();
    QVERIFY(prompt && prompt->isVisible());

    const SessionEnd sessionEnd([&] { fx.program().endSession(); });
    endSession(signal);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(fx.process.ended, 1);
    QCOMPARE(fx.read(u"datebase/База.Datebase"), kEmptyBook);
    QCOMPARE(fx.read(u"susfile"), QByteArray("untouched\r\n"));
    QVERIFY(fx.sound.played.isEmpty());
}

void TestSessionEnd::aFailedSaveKeepsTheRunWithItsReport_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("commit request") << kCommitRequest;
    QTest::newRow("session manager's die") << kDie;
}

// The user sees why the book was not saved, and can still save it elsewhere or end.
void TestSessionEnd::aFailedSaveKeepsTheRunWithItsReport()
{
    QFETCH(int, signal);

    ProgramFixture fx;
    fx.program().start();
    MainWindow& form = fx.mainWindow();
    QVERIFY(!fx.program().errorWindow());
    fx.write(u"susfile", "untouched\r\n");
    QVERIFY(QFile::setPermissions(fx.path(u"datebase/База.Datebase"), QFileDevice::ReadOwner));

    const SessionEnd sessionEnd([&] { fx.program().endSession(); });
    endSession(signal);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(fx.program().errorWindow());
    QVERIFY(fx.program().errorWindow()->isVisible());
    QCOMPARE(fx.program().errorWindow()->controls().codeLabel->text(), u"70"_s);
    QCOMPARE(fx.read(u"datebase/База.Datebase"), kEmptyBook);
    QCOMPARE(fx.read(u"susfile"), QByteArray("untouched\r\n"));
    QCOMPARE(fx.process.ended, 0);
    QVERIFY(fx.sound.played.isEmpty());
    QVERIFY(form.isVisible());

    fx.program().errorWindow()->controls().endProgramButton->click();
    QCOMPARE(fx.process.ended, 1);
}

void TestSessionEnd::aSignalDuringTheClosingSoundEndsAtOnce()
{
    ProgramFixture fx;
    fx.program().start();
    MainWindow& form = fx.mainWindow();
    const SessionEnd sessionEnd([&] { fx.program().endSession(); });
    int endedDuringSound = -1;
    fx.sound.duringPlay = [&] {
        QCOMPARE(std::raise(SIGTERM), 0);
        QTRY_COMPARE(fx.process.ended, 1);
        endedDuringSound = fx.process.ended;
    };
    form.action(u"Выход"_s)->trigger();
    QCOMPARE(endedDuringSound, 1);
    QCOMPARE(fx.read(u"datebase/База.Datebase"), kEmptyBook);
}

void TestSessionEnd::theExitHidesTheWindowsBeforeTheClosingSound()
{
    ProgramFixture fx;
    fx.program().start();
    MainWindow& form = fx.mainWindow();
    form.controls().autosaveMinutesEdit->setText(u"abc"_s);
    form.countAutosaveMinute();
    fx.program().errorWindow()->controls().skipButton->click();
    QVERIFY(form.isVisible());
    bool shownDuringSound = true;
    fx.sound.duringPlay = [&] { shownDuringSound = form.isVisible() || fx.program().errorWindow(); };
    form.action(u"Выход"_s)->trigger();
    QCOMPARE(fx.sound.played.size(), 1);
    QVERIFY(!shownDuringSound);
    QCOMPARE(fx.process.ended, 1);
}

QTEST_MAIN(TestSessionEnd)
#include "tst_session_end.moc"
