// "code": the line read at start-up, stored again by the password file's writer, reads back as the
// same line; a protected form that parses gives the same salt, key and rounds when formatted and
// parsed again. And the other way: a line from the input that the change window could store (a plain
// line of an earlier version, "*", or a protected form) reads back as exactly that line.

#include "data/password_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString stored = Fuzz::lineValues(data, size, 1).front();
    if (!IsProtectedForm(stored)) {
        WritePasswordFile(Fuzz::savedFile(), stored);
        Fuzz::require(Fuzz::readBack([](const QString& path) { return ReadPasswordFile(path); }, Fuzz::savedBytes()) ==
                          stored,
                      "a written password line reads back otherwise");
    }

    QString line;
    try {
        line = ReadPasswordFile(Fuzz::inputFile(data, size));
    } catch (const AppError&) {
        return 0;
    }
    WritePasswordFile(Fuzz::savedFile(), line);
    const QByteArray bytes = Fuzz::savedBytes();
    Fuzz::requireLines(bytes, 1);
    Fuzz::require(Fuzz::readBack([](const QString& path) { return ReadPasswordFile(path); }, bytes) == line,
                  "the password line reads back otherwise");

    if (!IsProtectedForm(line))
        return 0;
    // The reader parsed it already, or it would have refused the file.
    const ProtectedPassword parsed = ParseProtectedPassword(line);
    ProtectedPassword again;
    try {
        again = ParseProtectedPassword(FormatProtectedPassword(parsed));
    } catch (const AppError&) {
        Fuzz::require(false, "a formatted protected form does not parse");
    }
    Fuzz::require(again.Rounds == parsed.Rounds && again.Salt == parsed.Salt && again.Key == parsed.Key,
                  "the protected form formats to another password");
    return 0;
}
