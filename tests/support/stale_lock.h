#pragma once

// Lock files that no live run holds, as a kill, a crash or another program leaves them: the rows of
// a table, and the file made for one row.

#include <QByteArray>
#include <QProcess>
#include <QString>

// Adds the columns "contents" (what the file holds after the process number) and "process" (whose
// number starts it: none, "ended", "running") and one row for each kind of stale lock.
void AddStaleLockRows();

// Writes the row's lock file at path; `other` runs the live process of a "running" row until the
// test ends it. False when the process could not be started.
bool WriteStaleLock(const QString& path, QByteArray contents, const QString& process, QProcess& other);
