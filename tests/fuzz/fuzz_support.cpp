/*
 * Turns a fuzzer's raw bytes into scratch files and values, and ends the run when a property
 * fails. The files share one scratch folder under three fixed names: the input, the bytes to read
 * back, and what the program's writer saves. A harness typically builds a file or values from its
 * input, lets the writer save to savedFile, and hands savedBytes to readBack, which goes through
 * writtenFile. Because the names are reused, a path holds its content only until the next write
 * under that name.
 */
#include "fuzz_support.h"

#include <algorithm>

#include "data/line_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace Fuzz {
namespace {

// Every input is written to a file and every save read back from one, thousands of times a second: in
// memory when the system has a memory file system, as Linux has at /dev/shm.
QString scratchParent()
{
    const QFileInfo shm(u"/dev/shm"_s);
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

// The folder is made on the first call and shared by later ones. Its destructor removes it at a
// normal exit; abort skips destructors, so a failed run leaves the folder behind.
const QTemporaryDir& scratch()
{
    static const QTemporaryDir dir(scratchParent() + u"/listoved-fuzz-XXXXXX"_s);
    if (!dir.isValid()) {
        std::fprintf(stderr, "fuzz: no scratch folder: %s\n", qPrintable(dir.errorString()));
        std::abort();
    }
    return dir;
}

QString put(const QString& name, const char* data, qsizetype size)
{
    const QString path = scratch().filePath(name);
    // A new file each time: ext4 flushes a file that is truncated and written again.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data, size) != size) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::abort();
    }
    // The QFile closes as it goes out of scope, so buffered bytes reach the file before the caller
    // opens the path.
    return path;
}

} // namespace

QString inputFile(const uint8_t* data, size_t size)
{
    const auto* bytes = reinterpret_cast<const char*>(data);
    const auto length = static_cast<qsizetype>(size);
    // Every byte has its character and comes back as itself, so nothing read is lost on saving.
    const QByteArray input = QByteArray::fromRawData(bytes, length);
    require(LineFile::encode(LineFile::decode(input)) == input, "a byte does not come back as itself");
    return put(u"input"_s, bytes, length);
}

QStringList lineValues(const uint8_t* data, size_t size, qsizetype count)
{
    const QString text =
        LineFile::decode(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    QStringList values;
    // The views point into text, which must outlive the loop. For a count of 3, " a b \nc" gives
    // "a b", "c" and an empty value: inner blanks stay.
    for (QStringView value : QStringView(text).split(u'\n')) {
        if (values.size() == count)
            break;
        while (value.startsWith(u' '))
            value = value.sliced(1);
        while (value.endsWith(u' '))
            value.chop(1);
        values << value.toString();
    }
    while (values.size() < count)
        values << QString();
    return values;
}

RecordTable tableOfValues(const uint8_t* data, size_t size, bool keepNothing)
{
    const auto lines = std::count(data, data + size, uint8_t('\n'));
    // 12 LFs give 12 / 5 + 1 = 3 records, so 15 values: 13 from the lines and two empty. Empty
    // input still gives one record.
    const int records = static_cast<int>(std::min<qsizetype>(RecordTable::Capacity, lines / 5 + 1));
    const QStringList values = lineValues(data, size, 5 * qsizetype(records));
    RecordTable table;
    table.RecordCount = records;
    for (int i = 1; i <= records; ++i) {
        Record& r = table[i];
        QString* fields[] = {&r.Surname, &r.FirstName, &r.Address, &r.Phone, &r.PersonalData};
        for (int f = 0; f < 5; ++f) {
            // Values lie field by field: with 3 records, 0 to 2 are surnames and record 2's phone
            // is 3 * 3 + 2 - 1 = 10.
            QString value = values.at(qsizetype(f) * records + i - 1);
            if (f == 4)
                value.removeIf([](QChar c) { return QStringView(u"~`^&").contains(c); });
            // Checked after the marks are removed, since "noth~ing" only becomes "nothing" then.
            if (value == u"nothing"_s && !keepNothing)
                value.clear();
            *fields[f] = value;
        }
    }
    return table;
}

int intValue(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    // Unsigned, so that shifting into the top bit is well defined. The first byte is the highest:
    // 0, 0, 1, 2 gives 258.
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | data[i];
    return static_cast<int>(value);
}

QString writtenFile(const QByteArray& bytes)
{
    return put(u"written"_s, bytes.constData(), bytes.size());
}

QString savedFile()
{
    return scratch().filePath(u"saved"_s);
}

QByteArray savedBytes()
{
    QFile file(savedFile());
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fuzz: the writer left no file\n");
        std::abort();
    }
    return file.readAll();
}

void require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz: property failed: %s\n", property);
    std::abort();
}

void requireLines(const QByteArray& bytes, qsizetype lines)
{
    qsizetype found = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n')
            continue;
        require(i > 0 && bytes[i - 1] == '\r', "a line of the saved file ends in LF without CR");
        ++found;
    }
    require(found == lines, "the saved file has another number of lines");
    // Catches "a\r\nb", which passes the count for one line.
    require(bytes.isEmpty() || bytes.endsWith("\r\n"), "something follows the last line end");
}

bool sameRecords(const RecordTable& a, const RecordTable& b)
{
    if (a.RecordCount != b.RecordCount)
        return false;
    // Slots past the count are ignored, so leftovers there make no difference.
    for (int i = 1; i <= a.RecordCount; ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

void failedToReadBack(const AppError& error)
{
    std::fprintf(stderr, "fuzz: the saved file does not read back: code %d (%s)\n", error.code(),
                 qPrintable(error.detail()));
    // Must not return: readBack has no value to give after this call.
    std::abort();
}

} // namespace Fuzz
