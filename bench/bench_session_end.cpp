// The end of the desktop session on a full book, offscreen. BM_SessionEndSave: from a real SIGTERM to
// this process until the run asks to end, the book and the view settings saved on the way.
// BM_SessionEndProcess: the real program on a copy of its folder, from the SIGTERM sent to it until
// the process is gone (the time a logout waits), with the time to the book's save as saved_ms.
// Aim for both: under 50 ms.

#include "bench_book.h"
#include "support/fakes.h"

#include "platform/session_end.h"
#include "platform/single_instance.h"
#include "program/program.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <optional>

#include <signal.h>

using namespace Qt::StringLiterals;

namespace {

void BM_SessionEndSave(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const BenchProgramFolder folder;
        FakeSeams fakes;
        std::optional<Program> program;
        program.emplace(folder.path(), fakes.seams());
        program->start();
        std::optional<SessionEnd> sessionEnd;
        sessionEnd.emplace([&] { program->endSession(); });
        state.ResumeTiming();

        std::raise(SIGTERM);
        while (fakes.process.ended == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

        state.PauseTiming();
        if (!fakes.prompts.messages.isEmpty() || !fakes.sound.played.isEmpty())
            state.SkipWithError("the session end reported an error or played the sound");
        sessionEnd.reset();
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_SessionEndProcess(benchmark::State& state)
{
    const BenchProgramFolder folder;
    const QString program = folder.path() + u"/listoved"_s;
    // The front and the window's module it loads.
    for (const QString& name : {u"listoved"_s, u"liblistoved_desktop.so"_s}) {
        if (!QFile::copy(QStringLiteral(LISTOVED_PROGRAM_DIR "/") + name, folder.path() + u'/' + name)) {
            state.SkipWithError("the program is not built");
            return;
        }
    }
    const QByteArray book = [&] {
        QFile f(folder.databasePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    double savedMs = 0;
    for (auto _ : state) {
        WriteBenchFile(folder.databasePath(), book);
        const QDateTime written = QFileInfo(folder.databasePath()).lastModified();
        QProcess run;
        run.setProgram(program);
        run.setWorkingDirectory(folder.path());
        // On the benchmark's own platform: offscreen unless it is run on a display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, QGuiApplication::platformName());
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start();
        // The run answers a second start from its event loop, once its main window is shown.
        SingleInstance second(folder.path());
        bool shown = false;
        for (int i = 0; i < 50 && !shown && run.state() != QProcess::NotRunning; ++i)
            shown = second.handOver({}, 200);
        if (!shown) {
            run.kill();
            run.waitForFinished();
            state.SkipWithError("the program did not come up");
            return;
        }

        const auto sent = std::chrono::steady_clock::now();
        const QDateTime signalled = QDateTime::currentDateTime();
        ::kill(static_cast<pid_t>(run.processId()), SIGTERM);
        const bool ended = run.waitForFinished(10000);
        const auto gone = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(gone - sent).count());

        const QDateTime saved = QFileInfo(folder.databasePath()).lastModified();
        if (!ended || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0 || saved == written) {
            run.kill();
            run.waitForFinished();
            state.SkipWithError("the program did not save and end with status 0 after SIGTERM");
            return;
        }
        savedMs += static_cast<double>(signalled.msecsTo(saved));
    }
    state.counters["saved_ms"] = benchmark::Counter(savedMs, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_SessionEndSave)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SessionEndProcess)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
