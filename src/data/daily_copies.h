#pragma once

// A copy of each day's book: before the first save of a day that changes the database file, the
// file as it is on disk is kept in the folder "Архив" beside it, as "База YYYY-MM-DD.Datebase" for
// "База.Datebase". A copy is a database file like any other, so the merge brings entries back from
// it. The book's identity file goes with it ("База YYYY-MM-DD.uid"), so that the merge keeps the
// entries' identities. The copies of the most recent days stay; only names of exactly that shape are
// ever removed.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringView>

namespace DailyCopies {

inline constexpr QStringView Folder = u"Архив";
inline constexpr int KeptDays = 14;

// The copy of the database at databasePath made on that day.
QString CopyPath(const QString& databasePath, QDate day);

// The day a file name stands for, or an invalid date when it is no copy's name.
QDate DayOfCopy(QStringView fileName, const QString& databasePath);

// Keeps the file at databasePath as today's copy, unless today has one already, there is no file,
// or the file holds newBytes already (the save would not change it). After a copy is made, the
// copies of all but the KeptDays most recent days go; a copy that cannot be removed stays until the
// next copy is made. Throws the code of a copy that could not be written; the database file itself
// is never touched. No link is ever followed: a folder "Архив" that is a link, or anything but a file
// under today's copy's name, is a copy that cannot be written. A copy is written whole under a
// temporary name in the folder, flushed, and renamed; only regular files of the folder itself with a
// copy's name, or a temporary name of one that an interrupted copy left, are removed.
void KeepBeforeSave(const QString& databasePath, const QByteArray& newBytes, QDate today);

} // namespace DailyCopies
