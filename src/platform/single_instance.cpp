#include "platform/single_instance.h"

#include "platform/prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SingleInstance)
};

const QByteArray kGreeting = "listoved 1";
const QByteArray kRaise = "raise";
const QByteArray kDone = "done";
const QByteArray kImport = "import\t";
// More than any hand-over of file names needs; a peer that sends more is cut off.
constexpr qsizetype kMaxRequest = 1 << 20;

// The user's own runtime folder when it is what it should be (a folder of this user that nobody
// else may enter).
bool UsableRuntimeFolder(const QByteArray& runtime)
{
    struct stat st {};
    return !runtime.isEmpty() && ::stat(runtime.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// The program's own folder in a shared temporary folder, where anyone may make any name first: it is
// used only as a real folder (no link) of this user that nobody else may enter.
bool IsOwnFolder(const QByteArray& folder)
{
    struct stat st {};
    return ::lstat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 0777) == 0700;
}

bool FitsAddress(const QString& path)
{
    return QFile::encodeName(path).size() < qsizetype(sizeof(sockaddr_un::sun_path));
}

struct SocketPlace {
    QString folder;
    // A folder of the program's own in the shared temporary folder, checked before use.
    bool shared = false;
};

// Where a socket of the given name lies: the user's runtime folder, else the program's own folder in
// the temporary folder, or in /tmp when the temporary folder's path is too long for a socket address.
SocketPlace SocketFolder(const QString& name)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (UsableRuntimeFolder(runtime) && FitsAddress(QFile::decodeName(runtime) + name))
        return {QFile::decodeName(runtime), false};
    const QString own = u"/listoved-"_s + QString::number(::geteuid());
    const QString temporary = QDir::tempPath() + own;
    return {FitsAddress(temporary + name) ? temporary : u"/tmp"_s + own, true};
}

QString SocketName(const QString& programFolder)
{
    const QByteArray hash =
        QCryptographicHash::hash(CanonicalFolder(programFolder).toUtf8(), QCryptographicHash::Sha256).toHex();
    return u"/listoved-"_s + QString::fromLatin1(hash.left(32));
}

bool Address(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

// True when the process at the other end of a connected socket runs as this user.
bool PeerIsThisUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// Waits until fd is ready for events or the deadline has passed.
bool Wait(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd watched{fd, events, 0};
        const int ready = ::poll(&watched, 1, int(std::max<qint64>(deadline.remainingTime(), 0)));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// After a call on a non-blocking socket that moved nothing: whether to call again, because it was
// interrupted or the socket became ready for events before the deadline.
bool TryAgain(ssize_t moved, int fd, short events, const QDeadlineTimer& deadline)
{
    return moved < 0 && (errno == EINTR || ((errno == EAGAIN || errno == EWOULDBLOCK) && Wait(fd, events, deadline)));
}

class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

SingleInstance::SingleInstance(const QString& programFolder)
    : folder_(CanonicalFolder(programFolder))
    , lock_(lockFileName(programFolder))
{
}

SingleInstance::~SingleInstance()
{
    release();
}

QString SingleInstance::socketPath(const QString& programFolder)
{
    const QString name = SocketName(programFolder);
    return SocketFolder(name).folder + name;
}

QString SingleInstance::lockFileName(const QString& programFolder)
{
    return FolderLock::fileIn(programFolder);
}

bool SingleInstance::claim()
{
    switch (lock_.tryLock()) {
    case FolderLock::Outcome::Held:
        return false;
    case FolderLock::Outcome::Failed:
        return true;
    case FolderLock::Outcome::Locked:
        break;
    }
    // Without a socket the run still owns the folder; a second start then says it gets no answer.
    const QString name = SocketName(folder_);
    const SocketPlace place = SocketFolder(name);
    if (place.shared) {
        // Made for this user alone from the start; one that was there already must be this user's.
        (void)::mkdir(QFile::encodeName(place.folder).constData(), 0700);
        if (!IsOwnFolder(QFile::encodeName(place.folder))) {
            takenSocketFolder_ = place.folder;
            return true;
        }
    }
    const QByteArray path = QFile::encodeName(place.folder + name);
    sockaddr_un address;
    if (!Address(path, address))
        return true;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return true;
    // The lock is ours, so a socket of that name is what a run that died left behind.
    ::unlink(path.constData());
    // Created for this user alone from the start, not made private after others could connect.
    const mode_t umask = ::umask(077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(umask);
    if (!bound || ::listen(fd, 16) != 0) {
        ::close(fd);
        if (bound)
            ::unlink(path.constData());
        return true;
    }
    listening_ = fd;
    boundPath_ = path;
    notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    for (;;) {
        const int peer = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0)
            return;
        if (PeerIsThisUser(peer))
            serve(peer);
        else
            ::close(peer);
    }
}

void SingleInstance::serve(int peer)
{
    auto* notifier = new QSocketNotifier(peer, QSocketNotifier::Read, this);
    auto request = std::make_shared<QByteArray>();
    const auto finish = [notifier, peer] {
        notifier->setEnabled(false);
        notifier->deleteLater();
        ::close(peer);
    };
    connect(notifier, &QSocketNotifier::activated, this, [this, peer, request, finish] {
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(peer, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (got <= 0 || request->size() + got > kMaxRequest)
                return finish();
            request->append(buffer, got);
            // The request is complete once its empty line has arrived.
            if (request->contains("\n\n")) {
                answer(peer, *request);
                return finish();
            }
        }
    });
}

void SingleInstance::answer(int peer, const QByteArray& request)
{
    const QList<QByteArray> lines = request.split('\n');
    if (lines.value(0) != kGreeting)
        return;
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
    // A few bytes into a fresh socket's buffer: this never waits, and a peer gone meanwhile is no signal.
    const QByteArray done = kDone + '\n';
    (void)::send(peer, done.constData(), size_t(done.size()), MSG_NOSIGNAL);
}

bool SingleInstance::handOver(const QStringList& filesToImport, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const QString name = SocketName(folder_);
    const SocketPlace place = SocketFolder(name);
    // A socket in a folder someone else could have made is not the first run's.
    if (place.shared && !IsOwnFolder(QFile::encodeName(place.folder)))
        return false;
    sockaddr_un address;
    if (!Address(QFile::encodeName(place.folder + name), address))
        return false;
    // The first run may be between taking the lock and listening.
    std::unique_ptr<Descriptor> socket;
    for (;;) {
        socket = std::make_unique<Descriptor>(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (socket->get() < 0)
            return false;
        if (::connect(socket->get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    // Names of the files to open go only to a run of this user.
    if (!PeerIsThisUser(socket->get()))
        return false;

    QByteArray request = kGreeting + '\n' + kRaise + '\n';
    for (const QString& file : filesToImport)
        // A line break inside a file name would end its line early: such a name is not passed on.
        if (!file.contains(u'\n'))
            request += kImport + file.toUtf8() + '\n';
    request += '\n';
    for (qsizetype sent = 0; sent < request.size();) {
        const ssize_t n = ::send(socket->get(), request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (!TryAgain(n, socket->get(), POLLOUT, deadline))
            return false;
    }
    QByteArray answer;
    while (!answer.contains('\n')) {
        char buffer[64];
        const ssize_t n = ::read(socket->get(), buffer, sizeof buffer);
        if (n > 0)
            answer.append(buffer, n);
        else if (!TryAgain(n, socket->get(), POLLIN, deadline))
            return false;
    }
    return answer.startsWith(QByteArray(kDone + '\n'));
}

void SingleInstance::release()
{
    notifier_.reset();
    if (listening_ >= 0) {
        ::close(listening_);
        listening_ = -1;
        ::unlink(boundPath_.constData());
    }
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
                                 .title = Texts::tr("Листовед"),
                                 .text = Texts::tr("Листовед уже запущен из папки «%1», но не отвечает. Закройте его "
                                                   "или дождитесь, пока он освободится, и запустите программу снова.")
                                             .arg(QDir::toNativeSeparators(CanonicalFolder(programFolder))),
                                 .icon = QMessageBox::Warning,
                             });
}

void TellSocketFolderTaken(Prompts& prompts, const QString& socketFolder)
{
    prompts.message(nullptr,
                    {
                        .title = Texts::tr("Листовед"),
                        .text = Texts::tr("Листовед работает, но следующий запуск не сможет передать ему файлы и "
                                          "вывести его окно вперёд: папку «%1», через которую запуски связываются, "
                                          "занял другой пользователь или она открыта для других. Задайте программе "
                                          "свою временную папку (переменная окружения TMPDIR).")
                                    .arg(QDir::toNativeSeparators(socketFolder)),
                        .icon = QMessageBox::Warning,
                    });
}
