#include "data/daily_copies.h"

#include "data/file_descriptor.h"
#include "data/identity_file.h"
#include "data/line_file.h"
#include "errors/app_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace DailyCopies {
namespace {

constexpr QStringView kDayFormat = u"yyyy-MM-dd";

QDir folderOf(const QString& databasePath)
{
    return QDir(QFileInfo(databasePath).absoluteDir().filePath(Folder.toString()));
}

AppError failure(const QString& path)
{
    return FileError(LineFile::failureCodeOf(errno), path);
}

// The copies' folder itself, never a link's target: another folder reached through a link is the
// user's, and no copy goes there nor is any file removed from it. Not open when there is no folder.
FileDescriptor openFolder(const QString& path)
{
    FileDescriptor folder(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.isOpen() && errno != ENOENT)
        throw failure(path);
    return folder;
}

// What stands under name in the folder, a link not followed; false when nothing does.
bool statIn(const FileDescriptor& folder, const QByteArray& name, struct stat& st)
{
    return ::fstatat(folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Where a copy is written first: its name, a dot and six letters in mixed case, the shape of a
// temporary copy's name that LineFile::isTemporaryCopyName knows.
QByteArray temporaryName(const QString& name)
{
    for (;;) {
        QString candidate = name + u'.';
        for (int i = 0; i < 6; ++i) {
            const int letter = QRandomGenerator::global()->bounded(52);
            candidate += QChar(letter < 26 ? u'a' + letter : u'A' + letter - 26);
        }
        if (LineFile::isTemporaryCopyName(candidate, name))
            return QFile::encodeName(candidate);
    }
}

// A copy is never half a file: it is written under a temporary name in the same folder, flushed, and
// only then given its own name, which nothing may hold yet.
void writeCopy(const FileDescriptor& folder, const QString& copy, const QByteArray& bytes)
{
    const QString name = QFileInfo(copy).fileName();
    QByteArray temporary;
    FileDescriptor file;
    while (!file.isOpen()) {
        temporary = temporaryName(name);
        file = FileDescriptor(
            ::openat(folder.get(), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file.isOpen() && errno != EEXIST)
            throw failure(copy);
    }
    try {
        // The book's copies are the user's data: 0600 whatever the umask.
        if (::fchmod(file.get(), 0600) != 0)
            throw failure(copy);
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::write(file.get(), bytes.constData() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throw failure(copy);
            done += n;
        }
        if (::fsync(file.get()) != 0 || !file.close())
            throw failure(copy);
        struct stat st;
        if (statIn(folder, QFile::encodeName(name), st)) {
            errno = EEXIST;
            throw failure(copy);
        }
        if (::renameat(folder.get(), temporary.constData(), folder.get(), QFile::encodeName(name).constData()) != 0)
            throw failure(copy);
    } catch (const AppError&) {
        ::unlinkat(folder.get(), temporary.constData(), 0);
        throw;
    }
    LineFile::syncFolder(folder.get(), copy);
}

// Removes the copies of all but the KeptDays most recent days, and what interrupted copies left
// behind; today's just made stays whatever dates a clock set back has left in the folder. A copy of
// the identity file goes with its day's copy of the book, and with none. Only regular files of the
// folder itself go, never a link nor what it points to.
void removeOldCopies(const FileDescriptor& folder, const QString& databasePath, QDate today)
{
    const QString identityPath = IdentityFile::PathBeside(databasePath);
    QList<QByteArray> names;
    if (DIR* list = ::fdopendir(::dup(folder.get()))) {
        while (const dirent* entry = ::readdir(list))
            names.append(QByteArray(entry->d_name));
        ::closedir(list);
    }
    QList<std::pair<QDate, QByteArray>> copies;
    QList<std::pair<QDate, QByteArray>> identityCopies;
    QList<QByteArray> leftovers;
    for (const QByteArray& raw : names) {
        struct stat st;
        if (!statIn(folder, raw, st) || !S_ISREG(st.st_mode))
            continue;
        const QString name = QFile::decodeName(raw);
        const QString copyName = name.chopped(std::min<qsizetype>(name.size(), 7));
        if (const QDate day = DayOfCopy(name, databasePath); day.isValid() && day != today)
            copies.append({day, raw});
        else if (const QDate identityDay = DayOfCopy(name, identityPath); identityDay.isValid() && identityDay != today)
            identityCopies.append({identityDay, raw});
        else if ((DayOfCopy(copyName, databasePath).isValid() || DayOfCopy(copyName, identityPath).isValid()) &&
                 LineFile::isTemporaryCopyName(name, copyName))
            leftovers.append(raw);
    }
    std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QSet<QDate> keptDays;
    for (qsizetype i = 0; i < copies.size(); ++i) {
        if (i < KeptDays - 1)
            keptDays.insert(copies[i].first);
        else
            leftovers.append(copies[i].second);
    }
    for (const auto& [day, raw] : identityCopies)
        if (!keptDays.contains(day))
            leftovers.append(raw);
    for (const QByteArray& raw : leftovers)
        ::unlinkat(folder.get(), raw.constData(), 0);
}

} // namespace

QString CopyPath(const QString& databasePath, QDate day)
{
    const QFileInfo info(databasePath);
    return folderOf(databasePath)
        .filePath(u"%1 %2.%3"_s.arg(info.completeBaseName(), day.toString(kDayFormat), info.suffix()));
}

QDate DayOfCopy(QStringView fileName, const QString& databasePath)
{
    const QFileInfo info(databasePath);
    const QString prefix = info.completeBaseName() + u' ';
    const QString suffix = u'.' + info.suffix();
    const qsizetype dayLength = kDayFormat.size();
    if (fileName.size() != prefix.size() + dayLength + suffix.size() || !fileName.startsWith(prefix) ||
        !fileName.endsWith(suffix))
        return {};
    const QStringView day = fileName.sliced(prefix.size(), dayLength);
    // Read back and written again, the day must give the same text: no sign, no blank, no lone digit.
    const QDate parsed = QDate::fromString(day.toString(), kDayFormat.toString());
    return parsed.isValid() && parsed.toString(kDayFormat) == day ? parsed : QDate();
}

void KeepBeforeSave(const QString& databasePath, const QByteArray& newBytes, QDate today)
{
    if (!QFileInfo(databasePath).isFile())
        return;
    const QString copy = CopyPath(databasePath, today);
    const QString folderPath = folderOf(databasePath).path();
    FileDescriptor folder = openFolder(folderPath);
    // Today's copy is made; anything else of its name (a link, a folder) is not ours to write through.
    if (struct stat st; folder.isOpen() && statIn(folder, QFile::encodeName(QFileInfo(copy).fileName()), st)) {
        if (S_ISREG(st.st_mode))
            return;
        throw FileError(S_ISDIR(st.st_mode) ? ErrorCode::FolderInPlaceOfFile : ErrorCode::FileAccessError, copy);
    }
    const QByteArray onDisk = LineFile::readBytes(databasePath);
    if (onDisk == newBytes)
        return;
    if (!folder.isOpen()) {
        // The book's copies are the user's data: the folder is for the user alone.
        if (::mkdir(QFile::encodeName(folderPath).constData(), 0700) != 0)
            throw failure(folderPath);
        LineFile::syncFolder(QFileInfo(databasePath).absolutePath(), folderPath);
        folder = openFolder(folderPath);
        if (!folder.isOpen())
            throw failure(folderPath);
    }
    writeCopy(folder, copy, onDisk);
    removeOldCopies(folder, databasePath, today);
    // The identities of that book go beside its copy, so that a merge of the copy keeps them; a book
    // that has no identity file has none to copy.
    const QString identity = IdentityFile::PathBeside(databasePath);
    if (QFileInfo(identity).isFile()) {
        const QString identityCopy = IdentityFile::PathBeside(copy);
        const QByteArray identityName = QFile::encodeName(QFileInfo(identityCopy).fileName());
        // One left by a day whose copy of the book is gone belongs to no copy.
        if (struct stat st; statIn(folder, identityName, st) && S_ISREG(st.st_mode))
            ::unlinkat(folder.get(), identityName.constData(), 0);
        writeCopy(folder, identityCopy, LineFile::readBytes(identity));
    }
}

} // namespace DailyCopies
