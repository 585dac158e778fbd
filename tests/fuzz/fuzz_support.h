#pragma once

// Shared parts of the libFuzzer harnesses. Each harness reads its input the way the program reads its
// file, writes what it read back the way the program saves it, and checks that the saved bytes are
// CR LF lines that read back to the same values. A property that does not hold ends the run as a
// crash, so libFuzzer keeps the input that broke it.
//
// A harness for another reader is a file of its own beside these:
//
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
//     {
//         const QString input = Fuzz::inputFile(data, size);
//         Value read;
//         try { read = ReadTheFile(input); } catch (const AppError&) { return 0; }
//         const QByteArray bytes = TheFileBytes(read);
//         Fuzz::requireLines(bytes, expectedLines);
//         Fuzz::require(Fuzz::readBack([&](const QString& p) { return ReadTheFile(p); }, bytes) == read,
//                       "the saved file reads back to other values");
//         return 0;
//     }
//
// and one line in CMakeLists.txt naming it and its seed corpus.

#include "data/record_table.h"
#include "errors/app_error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <utility>

namespace Fuzz {

// A scratch file holding the input (the readers take paths). Rewritten for every input.
QString inputFile(const uint8_t* data, size_t size);

// Ends the run as a crash when a property does not hold.
void require(bool holds, const char* property);

// bytes are exactly `lines` lines, each ended by CR LF: every LF follows a CR and ends a line, and
// nothing follows the last one.
void requireLines(const QByteArray& bytes, qsizetype lines);

// The same count and the same records in slots 1..count.
bool sameRecords(const RecordTable& a, const RecordTable& b);

// The other direction: values built from the input, as many as asked (empty ones past its end), each
// one a line can hold: the input's Windows-1251 characters split at LF, blanks trimmed from both ends.
// The program's writer must save them so that its reader gives back exactly these values.
QStringList lineValues(const uint8_t* data, size_t size, qsizetype count);
// A book of values from the input, each one the database can hold: no value "nothing", which the
// file keeps for an empty one (unless keepNothing, as a merge reads it), and no personal data with
// the characters the file writes for a line break, a blank and a comma (~ ` ^ &).
RecordTable tableOfValues(const uint8_t* data, size_t size, bool keepNothing);
// An int from the input's first bytes (0 when it has fewer than four).
int intValue(const uint8_t* data, size_t size);

// A second scratch file holding what a harness saved.
QString writtenFile(const QByteArray& bytes);
// Where a harness lets the program's own writer save, and the bytes it saved there.
QString savedFile();
QByteArray savedBytes();
[[noreturn]] void failedToReadBack(const AppError& error);

// Puts bytes into the second scratch file and reads it with read; a saved file that does not read
// without a failure ends the run.
template <typename Read> auto readBack(Read&& read, const QByteArray& bytes)
{
    const QString path = writtenFile(bytes);
    try {
        return std::forward<Read>(read)(path);
    } catch (const AppError& error) {
        failedToReadBack(error);
    }
}

} // namespace Fuzz
