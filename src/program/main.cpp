#include "platform/printing.h"
#include "platform/process_control.h"
#include "platform/prompts.h"
#include "platform/registry.h"
#include "platform/serial_line.h"
#include "platform/sound.h"
#include "platform/translations.h"
#include "program/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Листовед"));
    // Names the desktop entry, so that the desktop groups the window with it (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("listoved"));

    InstallRussianTranslations(app);

    DialogPrompts prompts;
    SoundEffectPlayer sound;
    RealProcessControl process;
    QtSerialLine serialLine;
    SystemRegistry registry;
    DetachedProgramStarter programStarter;
    DialogPrinting printing;
    Program program(QApplication::applicationDirPath(),
                    {prompts, sound, process, serialLine, registry, programStarter, printing});
    program.start();
    return QApplication::exec();
}
