/*
 * Reads and writes the two settings files through LineFile. The Bytes functions build a file's
 * content in memory and the Write functions pass it to LineFile::replaceFile. The view file
 * carries no keys, so an option is known by its place alone: ReadViewSettings and
 * ViewSettingsBytes must keep the same order and the same words.
 */
#include "data/settings_files.h"

#include "data/line_file.h"

QString ReadAutosaveSetting(const QString& path)
{
    LineFile::Reader file(path);
    return file.readLine();
}

QByteArray AutosaveSettingBytes(int minutes)
{
    LineFile::Writer out;
    out.writeNumber(minutes);
    return out.bytes();
}

void WriteAutosaveSetting(const QString& path, int minutes)
{
    LineFile::replaceFile(path, AutosaveSettingBytes(minutes));
}

StoredViewSettings ReadViewSettings(const QString& path)
{
    using namespace SettingsWords;
    LineFile::Reader file(path);
    StoredViewSettings stored;
    const auto next = [&]() -> std::optional<QString> {
        if (file.atEnd())
            return std::nullopt;
        return file.readLine();
    };
    // A word other than the expected one counts as off, so "yes" for Yes reads as false; unset is
    // kept for a line past the end.
    const auto is = [](const std::optional<QString>& line, QStringView word) -> std::optional<bool> {
        if (!line)
            return std::nullopt;
        return *line == word;
    };
    // Each next() consumes one line, so these statements cannot be reordered.
    stored.ExtraToolbar = is(next(), Yes);
    stored.Bold = is(next(), True);
    stored.Italic = is(next(), True);
    stored.FontFace = next();
    stored.RecordLabel = is(next(), Yes);
    return stored;
}

QByteArray ViewSettingsBytes(const ViewSettings& view)
{
    using namespace SettingsWords;
    auto word = [](bool on, QStringView yes, QStringView no) { return (on ? yes : no).toString(); };
    LineFile::Writer out;
    out.writeLine(word(view.ExtraToolbar, Yes, No));
    out.writeLine(word(view.Bold, True, False));
    out.writeLine(word(view.Italic, True, False));
    out.writeLine(view.FontFace);
    out.writeLine(word(view.RecordLabel, Yes, No));
    return out.bytes();
}

void WriteViewSettings(const QString& path, const ViewSettings& view)
{
    LineFile::replaceFile(path, ViewSettingsBytes(view));
}
