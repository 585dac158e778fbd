#include "platform/single_instance.h"

#include "platform/prompts.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kGreeting = "listoved 1";
const QByteArray kRaise = "raise";
const QByteArray kDone = "done";
const QByteArray kImport = "import\t";

QString CanonicalFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

} // namespace

SingleInstance::SingleInstance(const QString& programFolder)
    : folder_(CanonicalFolder(programFolder))
    , lock_(lockFileName(programFolder))
{
    // A run may last for days; only a run that died leaves a lock that may be taken.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    release();
}

QString SingleInstance::serverName(const QString& programFolder)
{
    const QByteArray hash =
        QCryptographicHash::hash(CanonicalFolder(programFolder).toUtf8(), QCryptographicHash::Sha256).toHex();
    return u"listoved-"_s + QString::fromLatin1(hash.left(32));
}

QString SingleInstance::lockFileName(const QString& programFolder)
{
    return CanonicalFolder(programFolder) + u"/listoved.lock"_s;
}

bool SingleInstance::claim()
{
    if (!lock_.tryLock(0)) {
        if (lock_.error() == QLockFile::LockFailedError)
            return false;
        return true;
    }
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(folder_);
    // The lock is ours, so a socket of that name is what a run that died left behind.
    QLocalServer::removeServer(name);
    if (!server_->listen(name)) {
        server_.reset();
        return true;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection())
            serve(socket);
    });
    return true;
}

void SingleInstance::serve(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        // The request is complete once its empty line has arrived.
        const QByteArray pending = socket->peek(socket->bytesAvailable());
        if (!pending.contains("\n\n"))
            return;
        const QList<QByteArray> lines = socket->readAll().split('\n');
        if (lines.value(0) != kGreeting) {
            socket->disconnectFromServer();
            return;
        }
        QStringList files;
        for (const QByteArray& line : lines.mid(1)) {
            if (line.isEmpty())
                break;
            if (line == kRaise && raiseRequested)
                raiseRequested();
            else if (line.startsWith(kImport))
                files << QString::fromUtf8(line.mid(kImport.size()));
        }
        if (!files.isEmpty() && importRequested)
            importRequested(files);
        socket->write(kDone + '\n');
        socket->flush();
        socket->disconnectFromServer();
    });
}

bool SingleInstance::handOver(const QStringList& filesToImport, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const QString name = serverName(folder_);
    QLocalSocket socket;
    // The first run may be between taking the lock and listening.
    for (;;) {
        socket.connectToServer(name);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    QByteArray request = kGreeting + '\n' + kRaise + '\n';
    for (const QString& file : filesToImport)
        // A line break inside a file name would end its line early: such a name is not passed on.
        if (!file.contains(u'\n'))
            request += kImport + file.toUtf8() + '\n';
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
        answer += socket.readAll();
    }
    return answer.startsWith(QByteArray(kDone + '\n'));
}

void SingleInstance::release()
{
    server_.reset();
    if (lock_.isLocked())
        lock_.unlock();
}

void RaiseShownWindows()
{
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() || w->isMinimized())
            shown << w;
    std::stable_partition(shown.begin(), shown.end(), [](QWidget* w) { return !w->isEnabled(); });
    for (QWidget* w : std::as_const(shown)) {
        if (w->isMinimized())
            w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        w->raise();
    }
    if (!shown.isEmpty())
        shown.constLast()->activateWindow();
}

void TellHolderUnreachable(Prompts& prompts, const QString& programFolder)
{
    prompts.message(nullptr, {
                                 .title = u"Листовед"_s,
                                 .text = u"Листовед уже запущен из папки «%1», но не отвечает. Закройте его "
                                         u"или дождитесь, пока он освободится, и запустите программу снова."_s.arg(
                                             QDir::toNativeSeparators(CanonicalFolder(programFolder))),
                                 .icon = QMessageBox::Warning,
                             });
}
