#pragma once

// The end of the first paint of a window, for the first-frame measurements.

#include "process_readings.h"

#include <QEvent>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>


// The times a first-frame run reports: the exec (from exec_stamp; the start of main when the
// program was started otherwise) and the start of main. main() takes it first thing.
struct StartTimes {
    StartTimes()
        : main(MonotonicNs())
    {
        const char* stamp = std::getenv("LISTOVED_EXEC_NS");
        exec = stamp ? std::atoll(stamp) : main;
    }
    long long exec;
    long long main;
};


// Ends the process once the first paint of the watched widget has reached the window (the paint and
// the flush of the window's backing store that follows it) and prints, on one line, the time from
// the exec to main, from the exec to the end of the first paint, and the peak resident set:
// "bare: exec-main 2.1 ms, first-paint 48.3 ms, VmHWM 35412 kB".
class FirstPaint final : public QObject {
public:
    FirstPaint(QWidget* widget, const char* label, const StartTimes& times)
        : label_(label)
        , times_(times)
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
        const long long now = MonotonicNs();
        std::printf("%s: exec-main %.2f ms, first-paint %.2f ms, VmHWM %ld kB\n", label_,
                    static_cast<double>(times_.main - times_.exec) / 1e6, static_cast<double>(now - times_.exec) / 1e6,
                    PeakResidentKb());
        std::fflush(nullptr);
        // No window closes, no destructor runs: the program folder stays as it was.
        std::_Exit(EXIT_SUCCESS);
    }

    const char* label_;
    const StartTimes& times_;
};

// If no paint comes at all, say so instead of hanging.
inline void giveUpLater(const char* label)
{
    QTimer::singleShot(20000, [label] {
        std::fprintf(stderr, "%s: no paint within 20 s\n", label);
        std::fflush(nullptr);
        std::_Exit(3);
    });
}
