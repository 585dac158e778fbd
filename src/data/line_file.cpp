#include "data/line_file.h"

#include "data/cp1251_table.h"
#include "data/file_descriptor.h"

#include "errors/app_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LineFile)
};

} // namespace

namespace LineFile {

QString pathBeside(const QString& path, QStringView suffix)
{
    const QFileInfo info(path);
    const QString name = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    return info.dir().filePath(name + u'.' + suffix);
}

namespace {

// The byte a character is written as, or -1 when the code page has none.
int searchedByteOf(char16_t c)
{
    const auto* end = std::end(Cp1251::kFromUnicode);
    const auto* found = std::lower_bound(std::begin(Cp1251::kFromUnicode), end, c,
                                         [](const Cp1251::Pair& p, char16_t u) { return p.unicode < u; });
    return found != end && found->unicode == c ? found->byte : -1;
}

// Latin and Cyrillic, what a book is written in, looked up at once; the rest of the code page (dashes,
// quotes, "№") searched in the table.
constexpr char16_t kDirectEnd = 0x0460;

using DirectBytes = std::array<short, kDirectEnd>;

const DirectBytes& directBytes()
{
    static const DirectBytes direct = [] {
        DirectBytes bytes;
        bytes.fill(-1);
        for (const Cp1251::Pair& p : Cp1251::kFromUnicode)
            if (p.unicode < kDirectEnd)
                bytes[p.unicode] = static_cast<short>(p.byte);
        return bytes;
    }();
    return direct;
}

int byteOf(char16_t c, const DirectBytes& direct = directBytes())
{
    return c < kDirectEnd ? direct[c] : searchedByteOf(c);
}

// Through the tables Qt's converter wrote at build time, so that no converter is loaded at run time.
void appendEncoded(QByteArray& bytes, QStringView text)
{
    // A character takes one byte at most: the bytes are written in place and the rest cut off.
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    const DirectBytes& direct = directBytes();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // one character outside the code page, one question mark
        const int b = c.isSurrogate() ? -1 : byteOf(c.unicode(), direct);
        *out++ = b < 0 ? '?' : static_cast<char>(b);
    }
    bytes.truncate(out - bytes.constData());
}

// Maps the state of a failed file operation to the program's codes. errno is read right after the
// failing call, so it still describes it.
int failureCode(const QFileDevice& file, int savedErrno)
{
    if (const int code = failureCodeOf(savedErrno); code != ErrorCode::FileAccessError)
        return code;
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return ErrorCode::PermissionDenied;
    case QFileDevice::ResourceError:
        return ErrorCode::DiskFull;
    case QFileDevice::WriteError:
        return ErrorCode::DeviceIoError;
    default:
        return ErrorCode::FileAccessError;
    }
}

// QSaveFile writes into a file without a name and links it under a temporary name only to rename it
// over the old file; a save killed between the two leaves that copy behind. It holds a whole save that
// never took the file's place; once a later save has, it is only clutter. A copy that cannot be
// removed stays for the next save to try: it does not make this save fail.
void removeTemporaryCopies(const QFileInfo& saved)
{
    QDir dir = saved.absoluteDir();
    const QString fileName = saved.fileName();
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        if (isTemporaryCopyName(name, fileName))
            dir.remove(name);
}

// Where a failed open says the file is missing: 76 when its folder is gone, 53 otherwise.
int missingFileCode(const QString& path)
{
    return QFileInfo(path).absoluteDir().exists() ? ErrorCode::FileNotFound : ErrorCode::PathNotFound;
}

UserFile::Refusal refusalOf(const struct stat& status, qint64 limit)
{
    if (S_ISDIR(status.st_mode))
        return UserFile::Refusal::Folder;
    if (S_ISFIFO(status.st_mode))
        return UserFile::Refusal::Fifo;
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return UserFile::Refusal::Device;
    if (S_ISSOCK(status.st_mode))
        return UserFile::Refusal::Socket;
    if (!S_ISREG(status.st_mode))
        return UserFile::Refusal::NotRegular;
    if (status.st_size > limit)
        return UserFile::Refusal::TooLarge;
    return UserFile::Refusal::None;
}

} // namespace

int failureCodeOf(int savedErrno)
{
    switch (savedErrno) {
    case ENOSPC:
    case EDQUOT:
        return ErrorCode::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return ErrorCode::PermissionDenied;
    case ENOENT:
    case ENOTDIR:
        return ErrorCode::PathNotFound;
    case EIO:
        return ErrorCode::DeviceIoError;
    default:
        return ErrorCode::FileAccessError;
    }
}

void syncFolder(int folderDescriptor, const QString& file)
{
    if (::fsync(folderDescriptor) == 0)
        return;
    // EINVAL and the like: the file system keeps no folder to flush, the rename is as safe as it gets.
    const int savedErrno = errno;
    if (savedErrno != EIO && savedErrno != ENOSPC && savedErrno != EDQUOT)
        return;
    // The explanation of the code says the old file stays; here the new one stands in its place already.
    AppError e = FileError(failureCodeOf(savedErrno), file);
    e.setNote(Texts::tr("Новый файл уже стоит на месте прежнего, но диск не подтвердил запись его папки: после "
                        "отключения питания может вернуться прежний файл."));
    throw e;
}

void syncFolder(const QString& folder, const QString& file)
{
    // A folder the program may write but not list (write and search only) cannot be opened to be flushed.
    const FileDescriptor descriptor(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.isOpen())
        syncFolder(descriptor.get(), file);
}

QString readText(const QString& path)
{
    return decode(readBytes(path));
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int savedErrno = errno;
        const QFileInfo info(path);
        if (!info.exists())
            throw FileError(missingFileCode(path), path);
        if (info.isDir())
            throw FileError(ErrorCode::FolderInPlaceOfFile, path);
        throw FileError(failureCode(file, savedErrno), path);
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(failureCode(file, errno), path);
    return bytes;
}

UserFile readUserFile(const QString& path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    UserFile file;
    // Anything but a regular file is refused before it is opened: opening a device may act on it.
    if (struct stat named{}; ::stat(name.constData(), &named) == 0) {
        file.refusal = refusalOf(named, limit);
        if (file.refusal != UserFile::Refusal::None)
            return file;
    }
    // The type is taken again from the open descriptor, so that what is read is what was checked.
    // O_NONBLOCK keeps the open of a FIFO that took the file's place meanwhile from waiting for a writer.
    const FileDescriptor opened(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    const int fd = opened.get();
    if (!opened.isOpen()) {
        const int savedErrno = errno;
        if (savedErrno == ENOENT)
            throw FileError(missingFileCode(path), path);
        QFile unopened(path);
        throw FileError(failureCode(unopened, savedErrno), path);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        QFile unread(path);
        throw FileError(failureCode(unread, errno), path);
    }
    file.refusal = refusalOf(status, limit);
    if (file.refusal != UserFile::Refusal::None)
        return file;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    // One byte past the limit tells a file that grew while it was read.
    file.bytes.resize(status.st_size + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == file.bytes.size()) {
            if (filled > limit)
                break;
            file.bytes.resize(std::min<qint64>(limit + 1, 2 * filled));
        }
        const ssize_t got = ::read(fd, file.bytes.data() + filled, static_cast<size_t>(file.bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            QFile unread(path);
            throw FileError(failureCode(unread, errno), path);
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > limit)
        return {UserFile::Refusal::TooLarge, {}};
    file.bytes.truncate(filled);
    return file;
}

Reader::Reader(const QString& path)
    : path_(path)
    , text_(readText(path))
{
}

QString Reader::readLine()
{
    if (atEnd())
        throw FileError(ErrorCode::InputPastEnd, path_);
    qsizetype end = text_.indexOf(u'\n', pos_);
    const qsizetype next = end < 0 ? text_.size() : end + 1;
    if (end < 0)
        end = text_.size();
    if (end > pos_ && text_.at(end - 1) == u'\r')
        --end;
    QStringView line = QStringView(text_).sliced(pos_, end - pos_);
    pos_ = next;

    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && line.at(first) == u' ')
        ++first;
    while (last > first && line.at(last - 1) == u' ')
        --last;
    return line.sliced(first, last - first).toString();
}

bool parseNumber(const QString& value, qint64& out)
{
    const QString digits = value.trimmed();
    if (digits.isEmpty())
        return false;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const QChar c = digits.at(i);
        const bool sign = i == 0 && (c == u'-' || c == u'+') && digits.size() > 1;
        if (!sign && (c < u'0' || c > u'9'))
            return false;
    }
    bool ok = false;
    out = digits.toLongLong(&ok);
    return ok;
}

void Writer::writeLine(const QString& value)
{
    const qsizetype start = bytes_.size();
    appendEncoded(bytes_, value);
    if (value.contains(u'\n'))
        std::replace(bytes_.begin() + start, bytes_.end(), '\n', ' ');
    bytes_ += "\r\n";
}

void Writer::writeNumber(qint64 value)
{
    bytes_ += ' ' + QByteArray::number(value) + " \r\n";
}

QByteArray Writer::bytes() const
{
    return bytes_;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    appendEncoded(bytes, text);
    return bytes;
}

QStringList unencodableCharacters(QStringView text)
{
    QStringList found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate() && byteOf(c.unicode()) >= 0)
            continue;
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1).toString();
        if (pair)
            ++i;
        if (!found.contains(character))
            found << character;
    }
    return found;
}

QString decode(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes)
        *out++ = QChar(Cp1251::kToUnicode[static_cast<unsigned char>(b)]);
    return text;
}

void writeAll(QIODevice& device, const QByteArray& bytes)
{
    auto* file = qobject_cast<QFileDevice*>(&device);
    auto fail = [&](int savedErrno) -> int {
        if (file)
            return failureCode(*file, savedErrno);
        return savedErrno == ENOSPC ? ErrorCode::DiskFull : ErrorCode::DeviceIoError;
    };
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = device.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            throw AppError(fail(errno), device.errorString());
        done += n;
    }
    if (file) {
        errno = 0;
        if (!file->flush() || file->error() != QFileDevice::NoError)
            throw AppError(fail(errno), file->errorString());
    }
}

void replaceFile(const QString& path, const QByteArray& bytes, FileAccess access)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        throw FileError(ErrorCode::PathNotFound, path);
    if (info.isDir())
        throw FileError(ErrorCode::FolderInPlaceOfFile, path);
    // A file that nobody may write is read-only for this program too, even when it runs as root.
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & anyWrite)))
        throw FileError(ErrorCode::PermissionDenied, path);

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(failureCode(file, errno), path);
    try {
        // QSaveFile gives the new file the old one's mode; set before the first byte, so that no
        // byte is ever readable by others.
        errno = 0;
        if (access == FileAccess::Private && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw FileError(failureCode(file, errno), path);
        writeAll(file, bytes);
    } catch (AppError& e) {
        // QSaveFile in Qt 6.4 can commit after a failed buffered write; never let it.
        file.cancelWriting();
        file.commit();
        e.setFilePath(path);
        throw;
    }
    // QSaveFile flushes the new file to the disk before it renames it; the rename is the folder's, that
    // of the link's target when the path is a link (QSaveFile replaces the target).
    errno = 0;
    if (!file.commit())
        throw FileError(failureCode(file, errno), path);
    const QString written = QFileInfo(path).canonicalFilePath();
    syncFolder(written.isEmpty() ? info.absolutePath() : QFileInfo(written).path(), path);
    removeTemporaryCopies(info);
}

bool isTemporaryCopyName(QStringView name, QStringView fileName)
{
    constexpr qsizetype kRandomPart = 6;
    if (name.size() != fileName.size() + 1 + kRandomPart || !name.startsWith(fileName) || name[fileName.size()] != u'.')
        return false;
    const auto lower = [](QChar c) { return c >= u'a' && c <= u'z'; };
    const auto upper = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    const QStringView random = name.last(kRandomPart);
    if (!std::all_of(random.begin(), random.end(), [&](QChar c) { return lower(c) || upper(c); }))
        return false;
    // A word ("backup", "BACKUP", "Backup") may be the user's own copy, and nothing it holds may be
    // lost to keep the folder tidy: only the mixed case of a random name is taken for a leftover.
    const QStringView rest = random.sliced(1);
    const bool word = std::all_of(random.begin(), random.end(), lower) ||
                      std::all_of(random.begin(), random.end(), upper) || std::all_of(rest.begin(), rest.end(), lower);
    return !word;
}

} // namespace LineFile
