#include "platform/session_end.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array kSessionSignals{SIGTERM, SIGHUP, SIGINT};

// [0] is written by the signal handler, [1] read by the notifier.
int signalPipe[2] = {-1, -1};
std::array<struct sigaction, kSessionSignals.size()> previousActions;

extern "C" void NoteSignal(int signal)
{
    // write may change errno under the code the signal interrupted, so it is put back afterwards.
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    // A full pipe already holds a pending end; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    errno = saved;
}

} // namespace

SessionEnd::SessionEnd(std::function<void()> ending)
    : ending_(std::move(ending))
{
    if (signalPipe[0] != -1)
        throw std::logic_error("one SessionEnd at a time");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) != 0)
        throw std::runtime_error("socketpair failed");
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &SessionEnd::readSignals);

    struct sigaction action = {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSessionSignals.size(); ++i)
        ::sigaction(kSessionSignals[i], &action, &previousActions[i]);

#ifndef QT_NO_SESSIONMANAGER
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { ending_(); });
#endif
    // Left to Qt, a Die would close every window: the main window's close box path, closing sound
    // and all, which a logout waits for. The program ends only through its own exit, so Qt's own
    // reasons to quit (the last window hidden, as during the closing sound) are turned off, and a
    // Quit that still arrives is the session's.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QCoreApplication::setQuitLockEnabled(false);
        app->installEventFilter(this);
    }
}

SessionEnd::~SessionEnd()
{
    // Handlers go back first: a signal arriving after the closes would write to a closed or reused
    // descriptor.
    for (std::size_t i = 0; i < kSessionSignals.size(); ++i)
        ::sigaction(kSessionSignals[i], &previousActions[i], nullptr);
    notifier_.reset();
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

bool SessionEnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance())
        return false;
    // Whatever the handler leaves open (an error window after a failed save) stays open.
    ending_();
    return true;
}

void SessionEnd::readSignals()
{
    // Several signals in a row are one end of the session.
    char bytes[16];
    bool any = false;
    // Reads until the non-blocking socket is empty: SIGHUP and SIGTERM both waiting give two bytes
    // but one call.
    while (::read(signalPipe[1], bytes, sizeof bytes) > 0)
        any = true;
    if (any)
        ending_();
}
