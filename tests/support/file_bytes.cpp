/*
 * Builds the exact bytes and tables that tests compare with, and reads results back in the same
 * forms. Text passes through one encoder for Windows-1251, which the database builder also uses.
 * Tables count their records from slot 1, while the lists here count from 0, and the two table
 * helpers convert between them.
 */
#include "support/file_bytes.h"

#include "errors/app_error.h"

#include <QFile>
#include <QStringEncoder>
#include <QTest>

QByteArray cp1251(QStringView text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

QByteArray databaseBytes(const QList<FixtureRecord>& records)
{
    QByteArray out = " " + QByteArray::number(records.size()) + " \r\n";
    // The file is grouped by field, not by record: two records give " 2 \r\n", then both surnames,
    // then both first names, and so on.
    for (auto field : {&FixtureRecord::surname, &FixtureRecord::firstName, &FixtureRecord::address,
                       &FixtureRecord::phone, &FixtureRecord::personalData})
        for (const FixtureRecord& r : records)
            out += cp1251(r.*field) + "\r\n";
    return out;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed check returns from this helper only; the calling test goes on, already marked as
    // failed.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

RecordTable tableOf(const QList<Record>& records)
{
    RecordTable t;
    for (const Record& r : records)
        t[++t.RecordCount] = r;
    return t;
}

QList<Record> recordsOf(const RecordTable& table)
{
    QList<Record> out;
    for (int i = 1; i <= table.RecordCount; ++i)
        out << table[i];
    return out;
}

int codeOf(const std::function<void()>& body)
{
    try {
        // An exception of another type passes through to the caller.
        body();
    } catch (const AppError& e) {
        return e.code();
    }
    return 0;
}
