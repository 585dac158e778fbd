#include "support/secret_service.h"

#include "support/dav_servers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// A session bus that takes any connection of this user and starts no service of its own.
constexpr QByteArrayView kBusConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

PrivateSessionBus::PrivateSessionBus()
{
    QDir(folder_.path()).mkpath(u"home"_s);
    QDir(folder_.path()).mkpath(u"run"_s);
    QFile::setPermissions(folder_.filePath(u"run"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile config(folder_.filePath(u"bus.conf"_s));
    if (!config.open(QIODevice::WriteOnly) || config.write(kBusConfig.data(), kBusConfig.size()) != kBusConfig.size())
        return;
    config.close();
    DiesWithTheTest(bus_);
    bus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bus_.start(u"dbus-daemon"_s, {u"--config-file=%1"_s.arg(config.fileName()), u"--print-address"_s, u"--nofork"_s});
    // Hang guard: the address is its first line.
    const QDeadlineTimer deadline(20000);
    QByteArray line;
    while (!line.contains('\n') && !deadline.hasExpired() && bus_.state() != QProcess::NotRunning) {
        bus_.waitForReadyRead(200);
        line += bus_.readAll();
    }
    if (line.contains('\n'))
        address_ = QString::fromUtf8(line.left(line.indexOf('\n')).trimmed());
}

PrivateSessionBus::~PrivateSessionBus()
{
    for (QProcess* p : {&silent_, &keyring_, &bus_}) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
}

QProcessEnvironment PrivateSessionBus::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, address_);
    env.insert(u"HOME"_s, folder_.filePath(u"home"_s));
    env.insert(u"XDG_RUNTIME_DIR"_s, folder_.filePath(u"run"_s));
    env.remove(u"XDG_DATA_HOME"_s);
    env.remove(u"XDG_CONFIG_HOME"_s);
    return env;
}

void PrivateSessionBus::useForThisProcess() const
{
    const QProcessEnvironment env = environment();
    for (const QString& name : {u"DBUS_SESSION_BUS_ADDRESS"_s, u"HOME"_s, u"XDG_RUNTIME_DIR"_s})
        qputenv(name.toLocal8Bit().constData(), env.value(name).toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

bool PrivateSessionBus::startSilentKeyring()
{
    DiesWithTheTest(silent_);
    silent_.setProcessEnvironment(environment());
    silent_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Owns the name, says so, then drops every message that comes (GDBus itself would answer some).
    // Debian's Python, where python3-gi is.
    silent_.start(u"/usr/bin/python3"_s, {u"-c"_s, uR"py(import sys, time
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
              GLib.Variant("(su)", ("org.freedesktop.secrets", 4)), None, Gio.DBusCallFlags.NONE, -1, None)
bus.add_filter(lambda connection, message, incoming: None if incoming else message)
print("owned", flush=True)
time.sleep(3600)
)py"_s});
    // Hang guard.
    return silent_.waitForReadyRead(20000) && silent_.readAll().startsWith("owned");
}

void PrivateSessionBus::stopSilentKeyring()
{
    silent_.kill();
    silent_.waitForFinished(5000);
}

bool PrivateSessionBus::startKeyring()
{
    DiesWithTheTest(keyring_);
    keyring_.setProcessEnvironment(environment());
    keyring_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // --unlock reads the login collection's password on standard input and makes the collection when
    // it is missing; no --start, which would look for a running daemon first.
    keyring_.start(u"gnome-keyring-daemon"_s, {u"--foreground"_s, u"--components=secrets"_s, u"--unlock"_s});
    if (!keyring_.waitForStarted(10000))
        return false;
    keyring_.write("test-login-password");
    // Written out here, where no event loop would: the daemon goes on at the end of its input.
    keyring_.waitForBytesWritten(10000);
    keyring_.closeWriteChannel();
    // Hang guard: the name is owned on the bus once the daemon answers there.
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && keyring_.state() == QProcess::Running) {
        QProcess ask;
        ask.setProcessEnvironment(environment());
        ask.start(u"dbus-send"_s, {u"--session"_s, u"--print-reply"_s, u"--dest=org.freedesktop.DBus"_s,
                                   u"/org/freedesktop/DBus"_s, u"org.freedesktop.DBus.NameHasOwner"_s,
                                   u"string:org.freedesktop.secrets"_s});
        if (ask.waitForFinished(5000) && ask.readAllStandardOutput().contains("boolean true"))
            return true;
        QThread::msleep(50);
    }
    return false;
}

QByteArray PrivateSessionBus::lookup(const QStringList& attributes) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(u"secret-tool"_s, QStringList{u"lookup"_s} + attributes);
    if (!tool.waitForFinished(10000))
        return {};
    return tool.readAllStandardOutput();
}
