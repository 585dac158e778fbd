#include "data/daily_copies.h"

#include "data/line_file.h"
#include "errors/app_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DailyCopies {
namespace {

constexpr QStringView kDayFormat = u"yyyy-MM-dd";

QDir folderOf(const QString& databasePath)
{
    return QDir(QFileInfo(databasePath).absoluteDir().filePath(Folder.toString()));
}

// Removes the copies of all but the KeptDays most recent days; today's just made stays whatever
// dates a clock set back has left in the folder.
void removeOldCopies(const QString& databasePath, QDate today)
{
    const QDir folder = folderOf(databasePath);
    QList<std::pair<QDate, QString>> copies;
    for (const QString& name : folder.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden))
        if (const QDate day = DayOfCopy(name, databasePath); day.isValid() && day != today)
            copies.append({day, name});
    std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (qsizetype i = KeptDays - 1; i < copies.size(); ++i)
        QFile::remove(folder.filePath(copies[i].second));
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
    const QString copy = CopyPath(databasePath, today);
    if (QFileInfo::exists(copy) || !QFileInfo(databasePath).isFile())
        return;
    const QByteArray onDisk = LineFile::readBytes(databasePath);
    if (onDisk == newBytes)
        return;
    // The book's copies are the user's data: the folder is for the user alone.
    const QDir folder = folderOf(databasePath);
    if (!folder.exists())
        QDir().mkdir(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    LineFile::replaceFile(copy, onDisk);
    removeOldCopies(databasePath, today);
}

} // namespace DailyCopies
