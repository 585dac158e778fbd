// The first frame under a real window system of a bare main window holding only a list of 1000
// lines, from the start of main() (before the application object exists) to the end of the first
// paint: the floor that the program's own first frame (listoved_first_frame) is measured against.
// It links Qt alone, so it pays none of the program's costs. Prints "bare: 118.2 ms" and ends.

#include "first_paint.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

int bare(QApplication& app, const QElapsedTimer& clock)
{
    QMainWindow window;
    auto* list = new QListWidget;
    list->setUniformItemSizes(true);
    QStringList lines;
    lines.reserve(1000);
    for (int i = 1; i <= 1000; ++i)
        lines << u"Фамилия %1  123-45-%2"_s.arg(i).arg(i % 100, 2, 10, QChar(u'0'));
    list->addItems(lines);
    list->setCurrentRow(0);
    window.setCentralWidget(list);
    window.resize(640, 420);
    window.show();

    FirstPaint watch(list->viewport(), "bare", clock);
    giveUpLater("bare");
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    return bare(app, clock);
}
