#pragma once

// Byte-exact files and tables for the tests of the data layer (links only listoved_data).

#include "data/record_table.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// Windows-1251 bytes of a text, through Qt's own converter.
QByteArray cp1251(QStringView text);

// A database file of the given records (five fields each, as the file groups them).
struct FixtureRecord {
    QString surname, firstName, address, phone, personalData;
};
QByteArray databaseBytes(const QList<FixtureRecord>& records);
// A database file of records "Фамилия1" … "ФамилияN", each with the first name "Имя" and its number as
// the telephone.
QByteArray numberedBook(int records);

// The bytes of a file, or "<missing>".
QByteArray fileBytes(const QString& path);
// The permission bits of the file at path, as stat reports them; -1 when there is no file.
int modeOf(const QString& path);
// Writes a file whole; fails the test when it cannot.
void writeFile(const QString& path, const QByteArray& bytes);

// What a user may name as an import's file besides a regular one, made at path (a name ending in .vcf,
// say): "FIFO", "device" (a link to /dev/zero), "folder", "dangling link", "too large" (a regular file one
// byte past the import's limit, holding no disk blocks), "link to a file" (a link to a regular file
// holding bytes). Fails the test when it cannot.
void makeFileStandIn(const QString& path, const QString& kind, const QByteArray& bytes = {});
// Runs body, which reads what stands at path. A hang guard: a reader still waiting on a FIFO there after
// 10 s is let go by a writer that writes nothing, so that the test fails instead of hanging.
void readingWithoutHanging(const QString& path, const std::function<void()>& body);

// A table of the given records from slot 1, and back.
RecordTable tableOf(const QList<Record>& records);
QList<Record> recordsOf(const RecordTable& table);

// The code of the AppError that body throws, 0 when it throws none.
int codeOf(const std::function<void()>& body);
