#include "platform/folder_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

bool WriteAll(int fd, const QByteArray& bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + written, size_t(bytes.size() - written), off_t(written));
        if (n > 0)
            written += n;
        else if (n == 0 || errno != EINTR)
            return false;
    }
    return true;
}

// Whether fd is the file that stands at path now.
bool StandsAt(int fd, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

QString CanonicalFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

QString FolderLock::fileIn(const QString& programFolder)
{
    return CanonicalFolder(programFolder) + u"/listoved.lock"_s;
}

FolderLock::FolderLock(QString path)
    : path_(std::move(path))
{
}

FolderLock::~FolderLock()
{
    unlock();
}

FolderLock::Outcome FolderLock::fail(int error)
{
    error_ = error;
    return Outcome::Failed;
}

FolderLock::Outcome FolderLock::tryLock()
{
    if (fd_ >= 0)
        return Outcome::Locked;
    const QByteArray path = QFile::encodeName(path_);
    // A holder letting go removes the file before it drops the lock: a file opened just before that
    // is locked once nobody can find it any more, and is tried again. Two rounds do unless starts
    // and ends race; a few more are cheap.
    for (int round = 0; round < 8; ++round) {
        // 0600 whatever the umask: the umask only takes permissions away.
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return fail(errno);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Outcome::Held : fail(error);
        }
        if (!StandsAt(fd, path)) {
            ::close(fd);
            continue;
        }
        // A file left by a run that made it with the umask becomes this user's alone as well; a
        // medium that keeps no modes ignores it.
        (void)::fchmod(fd, 0600);
        const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + "\nlistoved\n" +
                                  QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(fd, 0) != 0 || !WriteAll(fd, holder)) {
            // Most likely the disk is full: said here, before work whose writes would fail as well.
            const int error = errno;
            ::unlink(path.constData());
            ::close(fd);
            return fail(error);
        }
        fd_ = fd;
        return Outcome::Locked;
    }
    return fail(EAGAIN);
}

void FolderLock::unlock()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so that a start never finds the file of a run that has ended; only
    // the file this run locked, should it have been replaced meanwhile.
    const QByteArray path = QFile::encodeName(path_);
    if (StandsAt(fd_, path))
        ::unlink(path.constData());
    ::close(std::exchange(fd_, -1));
}
