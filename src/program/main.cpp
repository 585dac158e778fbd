#include "platform/prompts.h"
#include "platform/real_seams.h"
#include "platform/session_end.h"
#include "platform/single_instance.h"
#include "platform/translations.h"
#include "program/command_line.h"
#include "program/program.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Import and export need no display: no platform plugin is loaded for them.
    if (WantsCommandLine(arguments)) {
        const QCoreApplication app(argc, argv);
        return RunCommandLine(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath());
    }

#if defined(Q_OS_LINUX)
    // The windows are placed at screen coordinates, which Wayland does not let a program choose: where
    // an X display is there too (XWayland), run on it unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Листовед"));
    // Names the desktop entry, so that the desktop groups the window with it (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("listoved"));

    InstallRussianTranslations(app);

    const QString folder = QApplication::applicationDirPath();
    // Qt has taken its own options ("-style fusion") out of the arguments by now.
    const QStringList offered = FilesToOffer(QCoreApplication::arguments().mid(1));
    SingleInstance instance(folder);
    if (!instance.claim()) {
        if (instance.handOver(offered))
            return 0;
        DialogPrompts prompts;
        TellHolderUnreachable(prompts, folder);
        return 1;
    }
    if (!instance.takenSocketFolder().isEmpty()) {
        DialogPrompts prompts;
        TellSocketFolderTaken(prompts, instance.takenSocketFolder());
    }
    instance.raiseRequested = RaiseShownWindows;

    RealSeams seams;
    seams.process.beforeEnd = [&instance] { instance.release(); };
    Program program(folder, seams.seams());
    const SessionEnd sessionEnd([&program] { program.endSession(); });
    // "Открыть с помощью" on a contacts file: the window asks about it once it shows the book.
    program.offerImport(offered);
    instance.importRequested = [&program](const QStringList& files) { program.offerImport(files); };
    program.start();
    return QApplication::exec();
}
