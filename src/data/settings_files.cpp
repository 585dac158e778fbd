#include "data/settings_files.h"

#include "data/line_file.h"

QString ReadAutosaveSetting(const QString& path)
{
    LineFile::Reader file(path);
    return file.readLine();
}

void WriteAutosaveSetting(const QString& path, int minutes)
{
    LineFile::Writer out;
    out.writeNumber(minutes);
    LineFile::replaceFile(path, out.bytes());
}

void WriteViewSettings(const QString& path, const ViewSettings& view)
{
    using namespace SettingsWords;
    auto word = [](bool on, QStringView yes, QStringView no) { return (on ? yes : no).toString(); };
    LineFile::Writer out;
    out.writeLine(word(view.ExtraToolbar, Yes, No));
    out.writeLine(word(view.Bold, True, False));
    out.writeLine(word(view.Italic, True, False));
    out.writeLine(view.FontFace);
    out.writeLine(word(view.RecordLabel, Yes, No));
    LineFile::replaceFile(path, out.bytes());
}
