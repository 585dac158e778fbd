// The first frame of the shipped program itself, whatever it links and however it loads its windows:
// first_frame.sh puts this library into `listoved` with LD_PRELOAD. It links QtCore alone. When the
// program makes its QApplication, a start-up routine installs a filter on the application that waits
// for the first paint of the main window's list (the viewport of the widget drawn as "List1") and,
// once the event loop is back from that paint and the flush of the window, prints a line as FirstPaint
// reports it and ends the process without unwinding: no window closes, so nothing is saved. A run of
// the command line (a QCoreApplication) is left alone.
//
// "exec-main" here is the time from the exec to this library's constructor: the libraries the
// executable links are loaded and relocated by then (a module it loads later is not), the program's
// own main has not run.

#include "process_readings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

const long long g_loaded = MonotonicNs();

long long ExecNs()
{
    const char* stamp = std::getenv("LISTOVED_EXEC_NS");
    return stamp ? std::atoll(stamp) : g_loaded;
}

class ListPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the type is compared for every other event the application delivers.
        if (event->type() != QEvent::Paint || watched->objectName() != "qt_scrollarea_viewport"_L1 ||
            !watched->parent() || watched->parent()->objectName() != "List1"_L1)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &ListPaint::report, Qt::QueuedConnection);
        return false;
    }

private:
    void report()
    {
        const long long now = MonotonicNs();
        const long long exec = ExecNs();
        std::printf("listoved: exec-main %.2f ms, first-paint %.2f ms, VmHWM %ld kB\n",
                    static_cast<double>(g_loaded - exec) / 1e6, static_cast<double>(now - exec) / 1e6,
                    PeakResidentKb());
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    }
};

void WatchListPaint()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app->inherits("QApplication"))
        return;
    app->installEventFilter(new ListPaint(app));
    QTimer::singleShot(20000, app, [] {
        std::fprintf(stderr, "listoved: no paint of List1 within 20 s\n");
        std::fflush(nullptr);
        std::_Exit(3);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchListPaint)
