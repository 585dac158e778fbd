#include "support/file_bytes.h"

#include "data/contacts_transfer.h"
#include "errors/app_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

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

QByteArray numberedBook(int records)
{
    QList<FixtureRecord> all;
    for (int i = 1; i <= records; ++i)
        all << FixtureRecord{u"Фамилия%1"_s.arg(i), u"Имя"_s, u"nothing"_s, u"%1"_s.arg(i), u"nothing"_s};
    return databaseBytes(all);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

int modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 07777);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed check returns from this helper only; the calling test goes on, already marked as
    // failed.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

void makeFileStandIn(const QString& path, const QString& kind, const QByteArray& bytes)
{
    const QString target = QFileInfo(path).dir().filePath(QFileInfo(path).fileName() + u".target"_s);
    if (kind == u"FIFO") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"device") {
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == u"dangling link") {
        QVERIFY(QFile::link(target, path));
    } else if (kind == u"too large") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(ContactsFileLimit + 1));
    } else if (kind == u"link to a file") {
        writeFile(target, bytes);
        QVERIFY(QFile::link(target, path));
    } else {
        QFAIL(qPrintable(u"no stand-in of kind "_s + kind));
    }
}

void readingWithoutHanging(const QString& path, const std::function<void()>& body)
{
    std::atomic<bool> done = false;
    std::thread guard([&] {
        for (int i = 0; i < 1000 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        struct stat status {};
        if (!done && ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode)) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    });
    // Let go of the guard however body ends, a throw included.
    const struct Joiner {
        std::atomic<bool>& done;
        std::thread& guard;
        ~Joiner()
        {
            done = true;
            guard.join();
        }
    } joiner{done, guard};
    body();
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
