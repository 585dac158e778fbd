#pragma once

// "Save" holds the autosave interval; "susfile" the five view options of the main window. Both are
// line files; their words compare exactly and case-sensitively.

#include <QString>

namespace SettingsWords {
inline constexpr QStringView Yes = u"Yes";
inline constexpr QStringView No = u"No";
inline constexpr QStringView True = u"True";
inline constexpr QStringView False = u"False";
} // namespace SettingsWords

// Line 1 of "Save" as it stands (blanks trimmed). Throws 53/76 when missing, 62 when empty.
QString ReadAutosaveSetting(const QString& path);
void WriteAutosaveSetting(const QString& path, int minutes);

struct ViewSettings {
    bool ExtraToolbar = false;
    bool Bold = false;
    bool Italic = false;
    QString FontFace;
    bool RecordLabel = true;
};

void WriteViewSettings(const QString& path, const ViewSettings& view);
