#pragma once

#include <QString>
#include <QTemporaryDir>

// A small tmpfs of its own, so that a test can fill a disk for real or make it read-only. Needs root;
// isMounted() tells whether it worked.
class ScratchMount {
public:
    explicit ScratchMount(int kilobytes);
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool isMounted() const { return mounted_; }
    QString path() const { return dir_.path(); }
    bool makeReadOnly();

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};
