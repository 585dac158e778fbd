// "bkground/bkground.file": the picture's path read at start-up, stored again by the chooser, reads
// back as the same path; and a path from the input, saved, reads back as exactly that path.

#include "data/background_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString chosen = Fuzz::lineValues(data, size, 1).front();
    WriteBackgroundFile(Fuzz::savedFile(), chosen);
    Fuzz::require(Fuzz::readBack([](const QString& path) { return ReadBackgroundFile(path); }, Fuzz::savedBytes()) ==
                      chosen,
                  "a saved picture's path reads back as another path");

    QString picture;
    try {
        picture = ReadBackgroundFile(Fuzz::inputFile(data, size));
    } catch (const AppError&) {
        return 0;
    }
    WriteBackgroundFile(Fuzz::savedFile(), picture);
    const QByteArray bytes = Fuzz::savedBytes();
    Fuzz::requireLines(bytes, 1);
    Fuzz::require(Fuzz::readBack([](const QString& path) { return ReadBackgroundFile(path); }, bytes) == picture,
                  "the picture's path reads back otherwise");
    return 0;
}
