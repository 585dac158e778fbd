// "susfile": five lines read as the main window applies them, written back as the exit writes them,
// read back to the same options and the same face, byte for byte on a second write; and settings from
// the input, written, read back as exactly those settings.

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
    // Settings from the input: the options from the bits of its first byte, the face from its lines.
    const int bits = size > 0 ? data[0] : 0;
    const ViewSettings chosen{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0,
                              Fuzz::lineValues(data, size, 1).front(), (bits & 8) != 0};
    const StoredViewSettings read =
        Fuzz::readBack([](const QString& path) { return ReadViewSettings(path); }, ViewSettingsBytes(chosen));
    Fuzz::require(read.complete() && *read.ExtraToolbar == chosen.ExtraToolbar && *read.Bold == chosen.Bold &&
                      *read.Italic == chosen.Italic && *read.FontFace == chosen.FontFace &&
                      *read.RecordLabel == chosen.RecordLabel,
                  "written view settings read back otherwise");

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
