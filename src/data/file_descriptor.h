#pragma once

// A file descriptor closed with its scope, for the places that need what QFile does not give: a
// folder's descriptor to flush or to open names in, a file opened without following a link.

#include <utility>

#include <unistd.h>

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1)
        : fd_(fd)
    {
    }
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept
        : fd_(std::exchange(other.fd_, -1))
    {
    }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        reset(std::exchange(other.fd_, -1));
        return *this;
    }

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Closes now; false when the close fails, which may be the first a write's failure shows.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

    int fd_;
};
