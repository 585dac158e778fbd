#pragma once

// Background pictures are decoded once per file and run and then handed out as shared pixmaps, so the
// panels of every window showing the same file hold one copy of it. A file that changed on disk since
// it was read (another size or modification time) is read again.

#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QString>

class PictureCache {
public:
    // The picture in the file. Throws 53 when the file is missing, 481 when it holds no picture Qt can
    // read, an access code when it cannot be read.
    QPixmap load(const QString& path);

private:
    struct Entry {
        qint64 size = -1;
        QDateTime modified;
        QPixmap picture;
    };
    QHash<QString, Entry> entries_;
};
