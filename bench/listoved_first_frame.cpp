// The first frame of the program's own main window on a program folder under a real window
// system, from the exec to the end of the first paint of its list, measured as bare_window_floor
// measures its bare window. Prints a line as FirstPaint reports it and ends at once: the
// main window is never closed, so nothing is saved.
//
//   listoved_first_frame <program-folder>

#include "first_paint.h"
#include "main_window/main_window.h"
#include "platform/real_seams.h"
#include "program/program.h"

#include <QApplication>

namespace {

int listoved(QApplication& app, const QString& folder, const StartTimes& times)
{
    RealSeams seams;
    Program program(folder, seams.seams());
    program.start();

    FirstPaint watch(program.mainWindow().controls().recordList->viewport(), "listoved", times);
    giveUpLater("listoved");
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    const StartTimes times;
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: listoved_first_frame <program-folder>\n");
        return 2;
    }
    return listoved(app, QString::fromLocal8Bit(argv[1]), times);
}
