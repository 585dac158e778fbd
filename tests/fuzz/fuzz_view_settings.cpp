// "susfile": five lines read as the main window applies them, written back as the exit writes them,
// read back to the same options and the same face, byte for byte on a second write.

#include "data/settings_files.h"
#include "fuzz_support.h"

namespace {

ViewSettings toWrite(const StoredViewSettings& s)
{
    return {*s.ExtraToolbar, *s.Bold, *s.Italic, *s.FontFace, *s.RecordLabel};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StoredViewSettings stored;
    try {
        stored = ReadViewSettings(Fuzz::inputFile(data, size));
    } catch (const AppError&) {
        return 0;
    }
    if (!stored.complete())
        return 0; // a short file: the window reports it (62)
    const QByteArray bytes = ViewSettingsBytes(toWrite(stored));
    Fuzz::requireLines(bytes, 5);
    const StoredViewSettings again = Fuzz::readBack([](const QString& path) { return ReadViewSettings(path); }, bytes);
    Fuzz::require(again == stored, "the view settings read back otherwise");
    Fuzz::require(ViewSettingsBytes(toWrite(again)) == bytes, "writing them again gives other bytes");
    return 0;
}
