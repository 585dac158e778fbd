#pragma once

// The program folder's lock: the file listoved.lock, held by an OS lock (flock) on it for as long as
// the run that took it lives. The kernel drops that lock with the process, however it ends, so a lock
// is never left stale: a file nobody holds is free whatever it holds (nothing, garbage, the number of
// a process long gone or of another program). The file names its holder ("PID\nlistoved\nhost\n"),
// for people only; it is made for this user alone (0600) and goes when the lock is let go.

#include <QString>

// A folder's path the same for every spelling of it: resolved through links where it exists.
QString CanonicalFolder(const QString& folder);

class FolderLock {
public:
    explicit FolderLock(QString path);
    // The lock file of a program folder, the same for every spelling of the folder's path.
    static QString fileIn(const QString& programFolder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    enum class Outcome {
        Locked, // this run holds it
        Held,   // a live process holds it
        Failed, // the lock file cannot be made or written: error() says why
    };
    Outcome tryLock();
    // The errno of the last Failed.
    int error() const { return error_; }
    bool isLocked() const { return fd_ >= 0; }
    // Removes the file and lets the lock go; nothing when it is not held.
    void unlock();

private:
    Outcome fail(int error);

    QString path_;
    int fd_ = -1;
    int error_ = 0;
};
