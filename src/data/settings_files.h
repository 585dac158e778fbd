#pragma once

// "Save" holds the autosave interval; "susfile" the five view options of the main window. Both are
// line files; their words compare exactly and case-sensitively.

#include <QByteArray>
#include <QString>

#include <optional>

namespace SettingsWords {
inline constexpr QStringView Yes = u"Yes";
inline constexpr QStringView No = u"No";
inline constexpr QStringView True = u"True";
inline constexpr QStringView False = u"False";
} // namespace SettingsWords

// Line 1 of "Save" as it stands (blanks trimmed). Throws 53/76 when missing, 62 when empty.
QString ReadAutosaveSetting(const QString& path);
QByteArray AutosaveSettingBytes(int minutes);
void WriteAutosaveSetting(const QString& path, int minutes);

struct ViewSettings {
    bool ExtraToolbar = false;
    bool Bold = false;
    bool Italic = false;
    QString FontFace;
    bool RecordLabel = true;
};

// "susfile" as far as it goes: an option whose line lies past the end of a short file is unset, and
// the window keeps its design state for it. FontFace is the line as read; empty keeps the design face.
struct StoredViewSettings {
    std::optional<bool> ExtraToolbar;
    std::optional<bool> Bold;
    std::optional<bool> Italic;
    std::optional<QString> FontFace;
    std::optional<bool> RecordLabel;

    bool complete() const { return RecordLabel.has_value(); }
    bool operator==(const StoredViewSettings&) const = default;
};

// Throws 53/76 when the file is missing; a short file is no failure here (see complete()).
StoredViewSettings ReadViewSettings(const QString& path);
QByteArray ViewSettingsBytes(const ViewSettings& view);
void WriteViewSettings(const QString& path, const ViewSettings& view);
