#pragma once

// A real Secret Service for the tests, never the user's: a private D-Bus session bus of the test's
// own (a configuration that activates nothing, so that no keyring starts unless asked) with, when
// asked, gnome-keyring on it, its "login" collection made and unlocked with a password given on its
// standard input. Both are killed when the test ends, also when it crashes.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class PrivateSessionBus {
public:
    // Starts the bus alone; check started().
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool started() const { return !address_.isEmpty(); }
    QString address() const { return address_; }
    // The environment of a process on this bus: DBUS_SESSION_BUS_ADDRESS, and HOME and
    // XDG_RUNTIME_DIR in the bus's own folder, where the keyring keeps its files.
    QProcessEnvironment environment() const;
    // Sets the same for this process, before anything in it connects to a session bus.
    void useForThisProcess() const;

    // Starts gnome-keyring's Secret Service on the bus; true once it answers there.
    bool startKeyring();
    // Starts a Secret Service that takes the name on the bus and never answers, as a hung keyring
    // does; true once it owns the name. Gone again with stopSilentKeyring() or the bus.
    bool startSilentKeyring();
    void stopSilentKeyring();
    // What `secret-tool lookup ATTRIBUTE VALUE...` finds on the bus; empty for nothing.
    QByteArray lookup(const QStringList& attributes) const;

private:
    QTemporaryDir folder_;
    QProcess bus_;
    QProcess keyring_;
    QProcess silent_;
    QString address_;
};
