#include "widgets/picture_cache.h"

#include "errors/app_error.h"
#include "widgets/bmp24.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const int code =
            file.error() == QFileDevice::PermissionsError ? ErrorCode::PermissionDenied : ErrorCode::FileAccessError;
        throw FileError(code, path);
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(ErrorCode::FileAccessError, path);
    return bytes;
}

QPixmap decode(const QString& path)
{
    // The file's contents decide its format, not its name, as a file chosen by the user may be misnamed.
    QByteArray bytes = readWhole(path);
    // The stored backgrounds are 24-bit bitmaps; anything else goes through Qt's reader.
    if (QImage image = ReadBmp24(bytes); !image.isNull())
        return QPixmap::fromImage(std::move(image));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull())
        throw FileError(ErrorCode::InvalidPicture, path);
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QPixmap PictureCache::load(const QString& path)
{
    const QFileInfo info(path);
    // Wherever the file is missing, its folder included, it is file-not-found.
    if (!info.exists())
        throw FileError(ErrorCode::FileNotFound, path);
    if (info.isDir())
        throw FileError(ErrorCode::FileAccessError, path);

    // Two spellings of one file, through a link or with "..", share one decoded picture.
    const QString key = info.canonicalFilePath();
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        if (found->size == size && found->modified == modified)
            return found->picture;
        entries_.erase(found);
    }

    QPixmap picture = decode(path);
    entries_.insert(key, Entry{size, modified, picture});
    return picture;
}
