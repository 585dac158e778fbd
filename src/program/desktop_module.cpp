// The window of the program: the module listoved_desktop, which the front (main.cpp) loads when the
// arguments ask for no command-line work, so that the command line never maps Qt Widgets, Qt Gui or a
// platform plugin. One run per folder, the session's end, the hand-over of files.

#include "data/interface_language.h"
#include "platform/prompts.h"
#include "platform/real_seams.h"
#include "platform/session_end.h"
#include "platform/single_instance.h"
#include "platform/translations.h"
#include "program/command_line.h"
#include "program/program.h"
#include "program/program_folder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace {

// Qt ends the program with a core dump (qFatal) when no platform plugin can open a display, after a
// few lines of its own. While the application object is made Qt's messages are held back: a fatal one
// is said in one sentence and the run ends with status 1; otherwise they go out once it is made.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage>* g_held = nullptr;
// The platform's threads may say something while the main thread makes the application object.
std::mutex g_heldMutex;
QtMessageHandler g_qtHandler = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(g_heldMutex);
    if (!g_held)
        return g_qtHandler(type, context, text);
    if (type != QtFatalMsg) {
        g_held->append({type, QByteArray(context.category), text});
        return;
    }
    // Whoever looks into the plugins' loading still sees what Qt said.
    if (!qEnvironmentVariableIsEmpty("QT_DEBUG_PLUGINS"))
        for (const HeldMessage& m : std::as_const(*g_held))
            std::fprintf(stderr, "%s\n", qUtf8Printable(m.text));
    // No translator is installed yet: the sentence is read from the desktop language's catalogue here.
    const QString sentence = TranslatedText(
        DesktopLanguage(), "DesktopModule",
        QT_TRANSLATE_NOOP("DesktopModule", "listoved: окно не открыть — нет дисплея, к которому можно подключиться "
                                           "(проверьте DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM); без окна работают "
                                           "--import и --export, см. listoved --help.\n"));
    std::fputs(sentence.toUtf8().constData(), stderr);
    std::_Exit(1);
}

class HoldingMessages {
public:
    HoldingMessages()
    {
        g_held = &held_;
        g_qtHandler = qInstallMessageHandler(holdMessage);
    }
    ~HoldingMessages()
    {
        qInstallMessageHandler(g_qtHandler);
        {
            const std::lock_guard lock(g_heldMutex);
            g_held = nullptr;
        }
        for (const HeldMessage& m : std::as_const(held_))
            qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
    }
    HoldingMessages(const HoldingMessages&) = delete;
    HoldingMessages& operator=(const HoldingMessages&) = delete;

private:
    QList<HeldMessage> held_;
};

} // namespace

// The window's run, which the front calls when the arguments ask for no command-line work. argc and argv
// are the front's own, which live as long as the run.
extern "C" Q_DECL_EXPORT int ListovedDesktop(int* argc, char** argv)
{
#if defined(Q_OS_LINUX)
    // The windows are placed at screen coordinates, which Wayland does not let a program choose: where
    // an X display is there too (XWayland), run on it unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif

    auto holding = std::make_unique<HoldingMessages>();
    QApplication app(*argc, argv);
    holding.reset();
    QApplication::setApplicationName(QStringLiteral("Листовед"));
    // Names the desktop entry, so that the desktop groups the window with it (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("listoved"));

    InstallDesktopTranslations(app);

    const ProgramFolder place = OpenProgramFolder(QApplication::applicationDirPath());
    if (!place.problem.isEmpty()) {
        DialogPrompts prompts;
        prompts.message(nullptr, {.title = QCoreApplication::translate("DesktopModule", "Листовед"),
                                  .text = place.problem,
                                  .icon = QMessageBox::Critical});
        return 1;
    }
    const QString folder = place.path;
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
    Program program(folder, seams.seams(), place.shippedFiles);
    const SessionEnd sessionEnd([&program] { program.endSession(); });
    // "Открыть с помощью" on a contacts file: the window asks about it once it shows the book.
    program.offerImport(offered);
    instance.importRequested = [&program](const QStringList& files) { program.offerImport(files); };
    program.start();
    return QApplication::exec();
}
