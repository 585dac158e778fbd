#pragma once

#include <QString>
#include <QTemporaryDir>

// A small tmpfs of its own, so that a test can fill a disk for real or make it read-only. Needs root;
// isMounted() tells whether it worked.
class ScratchMount {
public:
    explicit ScratchMount(int kilobytes);
    // Mounted on the folder at, which must exist, instead of a temporary folder of its own.
    ScratchMount(int kilobytes, const QString& at);
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool isMounted() const { return mounted_; }
    QString path() const { return at_; }
    bool makeReadOnly();
    // Back to writable after makeReadOnly().
    bool makeWritable();

private:
    QTemporaryDir dir_;
    QString at_;
    bool mounted_ = false;
};
