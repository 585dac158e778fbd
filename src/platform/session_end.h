#pragma once

// The end of the desktop session reaches the program as a signal (SIGTERM at logout or shutdown,
// SIGHUP when its terminal goes, SIGINT from Ctrl+C), as the session manager's commitDataRequest or
// as its Die, which Qt hands to the application as a Quit event (the program itself never quits
// through Qt). Each is turned into one call of the handler from the event loop, so that it runs the
// close box's path like any other handler. The signal handler itself only writes a byte into a socket
// pair; a QSocketNotifier on the other end calls the handler.
//
// One instance at a time: it owns the process's handlers of the three signals while it lives and
// gives the previous ones back when it goes.

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

class SessionEnd final : public QObject {
    Q_OBJECT
public:
    explicit SessionEnd(std::function<void()> ending);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readSignals();

    std::function<void()> ending_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
