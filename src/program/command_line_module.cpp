// The command line of the program: the module listoved_command_line, which the front (main.cpp) loads
// when the arguments ask for command-line work. It maps QtCore and no GUI library: no display, no
// platform plugin.

#include "data/interface_language.h"
#include "program/command_line.h"

#include <QCoreApplication>
#include <QtGlobal>

// argc and argv are the front's own, which live as long as the run.
extern "C" Q_DECL_EXPORT int ListovedCommandLine(int* argc, char** argv)
{
    QCoreApplication app(*argc, argv);
    InstallInterfaceLanguage(app, DesktopLanguage(), false);
    return RunCommandLine(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath());
}
