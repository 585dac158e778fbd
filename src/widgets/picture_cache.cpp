#include "widgets/picture_cache.h"

#include "errors/app_error.h"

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
        throw AppError(code, path);
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(ErrorCode::FileAccessError, path);
    return bytes;
}

QPixmap decode(const QString& path)
{
    // The file's contents decide its format, not its name, as a file chosen by the user may be misnamed.
    QByteArray bytes = readWhole(path);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull())
        throw AppError(ErrorCode::InvalidPicture, path);
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QPixmap PictureCache::load(const QString& path)
{
    const QFileInfo info(path);
    // Wherever the file is missing, its folder included, it is file-not-found.
    if (!info.exists())
        throw AppError(ErrorCode::FileNotFound, path);
    if (info.isDir())
        throw AppError(ErrorCode::FileAccessError, path);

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

QPixmap LoadPicture(const QString& path)
{
    // Pixmaps must not outlive the application object, so the cache goes with it.
    static PictureCache* shared = nullptr;
    if (!shared) {
        shared = new PictureCache;
        qAddPostRoutine([] {
            delete shared;
            shared = nullptr;
        });
    }
    return shared->load(path);
}
