// The first frame of the program's own main window on a program folder under a real window
// system, from the start of main() to the end of the first paint of its list, measured as
// bare_window_floor measures its bare window. Prints "listoved: 131.0 ms" and ends at once: the
// main window is never closed, so nothing is saved.
//
//   listoved_first_frame <program-folder>

#include "first_paint.h"
#include "main_window/form1.h"
#include "platform/printing.h"
#include "platform/process_control.h"
#include "platform/prompts.h"
#include "platform/registry.h"
#include "platform/serial_line.h"
#include "platform/sound.h"
#include "program/program.h"

#include <QApplication>

namespace {

int listoved(QApplication& app, const QString& folder, const QElapsedTimer& clock)
{
    DialogPrompts prompts;
    SoundEffectPlayer sound;
    RealProcessControl process;
    QtSerialLine serialLine;
    SystemRegistry registry;
    DetachedProgramStarter programStarter;
    DialogPrinting printing;
    Program program(folder, {prompts, sound, process, serialLine, registry, programStarter, printing});
    program.start();

    FirstPaint watch(program.form1().List1->viewport(), "listoved", clock);
    giveUpLater("listoved");
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: listoved_first_frame <program-folder>\n");
        return 2;
    }
    return listoved(app, QString::fromLocal8Bit(argv[1]), clock);
}
