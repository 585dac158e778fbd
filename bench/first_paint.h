#pragma once

// The end of the first paint of a window, for the first-frame measurements.

#include <QElapsedTimer>
#include <QEvent>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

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

// If no paint comes at all, say so instead of hanging.
inline void giveUpLater(const char* label)
{
    QTimer::singleShot(20000, [label] {
        std::fprintf(stderr, "%s: no paint within 20 s\n", label);
        std::fflush(nullptr);
        std::_Exit(3);
    });
}
