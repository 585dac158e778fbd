// "Save": a line that is a whole number, written back as the program writes the interval, reads back
// as that number; and any int from the input, written as the interval, reads back as that int.

#include "data/line_file.h"
#include "data/settings_files.h"
#include "fuzz_support.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int written = Fuzz::intValue(data, size);
    const QString read =
        Fuzz::readBack([](const QString& path) { return ReadAutosaveSetting(path); }, AutosaveSettingBytes(written));
    qint64 number = 0;
    Fuzz::require(LineFile::parseNumber(read, number) && number == written, "a written interval reads back otherwise");

    QString line;
    try {
        line = ReadAutosaveSetting(Fuzz::inputFile(data, size));
    } catch (const AppError&) {
        return 0;
    }
    qint64 minutes = 0;
    if (!LineFile::parseNumber(line, minutes) || minutes < std::numeric_limits<int>::min() ||
        minutes > std::numeric_limits<int>::max())
        return 0; // never written back: the save-parameters window writes only its own four values
    const QByteArray bytes = AutosaveSettingBytes(static_cast<int>(minutes));
    Fuzz::requireLines(bytes, 1);
    const QString again = Fuzz::readBack([](const QString& path) { return ReadAutosaveSetting(path); }, bytes);
    qint64 back = 0;
    Fuzz::require(LineFile::parseNumber(again, back) && back == minutes, "the interval reads back otherwise");
    Fuzz::require(again == QString::number(minutes), "the interval is not written as its digits");
    return 0;
}
