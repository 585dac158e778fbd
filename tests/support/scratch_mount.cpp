#include "support/scratch_mount.h"

#include <QByteArray>

#include <sys/mount.h>
#include <unistd.h>

ScratchMount::ScratchMount(int kilobytes)
    : ScratchMount(kilobytes, QString())
{
}

ScratchMount::ScratchMount(int kilobytes, const QString& at)
    : at_(at.isEmpty() ? dir_.path() : at)
{
    if (geteuid() != 0 || (at.isEmpty() && !dir_.isValid()))
        return;
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    mounted_ = ::mount("tmpfs", at_.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) == 0;
}

ScratchMount::~ScratchMount()
{
    if (mounted_)
        ::umount2(at_.toLocal8Bit().constData(), MNT_DETACH);
}

bool ScratchMount::makeReadOnly()
{
    return mounted_ && ::mount("tmpfs", at_.toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool ScratchMount::makeWritable()
{
    return mounted_ && ::mount("tmpfs", at_.toLocal8Bit().constData(), "tmpfs", MS_REMOUNT, nullptr) == 0;
}
