// The first frame under a real window system, from the start of main() (before the application
// object exists) to the end of the first paint of a list with 1000 lines:
//
//   bare_window_floor                           a bare main window holding only the list
//   bare_window_floor --listoved <program-folder>  the program's own main window on that folder
//
// Prints one line, "bare: 118.2 ms" or "listoved: 131.0 ms", and ends at once. The main window is
// never closed, so nothing is saved.

#include "main_window/form1.h"
#include "platform/process_control.h"
#include "platform/prompts.h"
#include "platform/sound.h"
#include "program/program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QMetaObject>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Ends the process once the first paint of the watched widget has reached the window (the paint and
// the flush of the window's backing store that follows it) and prints the time since the clock was
// started.
class FirstPaint final : public QObject {
public:
    FirstPaint(QWidget* widget, const char* label, const QElapsedTimer& clock)
        : label_(label)
        , clock_(clock)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        // Runs when the event loop is back, after the paint and the flush of the whole window.
        QMetaObject::invokeMethod(this, &FirstPaint::report, Qt::QueuedConnection);
        return false;
    }

private:
    void report()
    {
        const double ms = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        std::printf("%s: %.1f ms\n", label_, ms);
        std::fflush(nullptr);
        // No window closes, no destructor runs: the program folder stays as it was.
        std::_Exit(EXIT_SUCCESS);
    }

    const char* label_;
    const QElapsedTimer& clock_;
};

int usage()
{
    std::fprintf(stderr, "usage: bare_window_floor [--listoved <program-folder>]\n");
    return 2;
}

// If no paint comes at all, say so instead of hanging.
void giveUpLater(const char* label)
{
    QTimer::singleShot(20000, [label] {
        std::fprintf(stderr, "%s: no paint within 20 s\n", label);
        std::fflush(nullptr);
        std::_Exit(3);
    });
}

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

int listoved(QApplication& app, const QString& folder, const QElapsedTimer& clock)
{
    DialogPrompts prompts;
    SoundEffectPlayer sound;
    RealProcessControl process;
    Program program(folder, {prompts, sound, process});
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
    if (argc == 1)
        return bare(app, clock);
    if (argc == 3 && std::strcmp(argv[1], "--listoved") == 0)
        return listoved(app, QString::fromLocal8Bit(argv[2]), clock);
    return usage();
}
