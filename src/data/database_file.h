#pragma once

// The database file: a count line, then the five fields grouped by field (all surnames, all first
// names, addresses, telephones, personal data). "nothing" marks an empty value; personal data has its
// line breaks, blanks and commas replaced one for one so that it fits on one line.

#include "data/record_table.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringView>

#include <functional>

class AppError;

enum class SaveStyle {
    Marked, // every empty value written as "nothing" (exit)
    Plain,  // empty values as empty lines (autosave)
};

inline constexpr QStringView EmptyMarker = u"nothing";

QString EscapePersonalData(QString text);
QString UnescapePersonalData(QString text);

enum class EmptyMarkerRule {
    ReadAsEmpty, // the program's own database
    KeepAsText,  // a merged file: "nothing" stays the word until the next save and load
};

// Fills `into` (cleared first) from the file. On a failure the values read so far stay in the table:
// a short file throws 62 with RecordCount as its count line says; a count above 1000 keeps the 1000
// surnames read and throws 9; a count line that is no whole number 0..1000 throws 13 and leaves the
// table empty.
void ReadDatabaseFile(const QString& path, RecordTable& into,
                      EmptyMarkerRule emptyMarker = EmptyMarkerRule::ReadAsEmpty);

QByteArray DatabaseBytes(const RecordTable& table, SaveStyle style);

// The program's own database file. Remembers a load that failed half way, so that the first save of
// the run keeps the damaged file under another name instead of writing over what could not be read.
// Before the first save of a day that changes the file, the file is kept as that day's copy
// (daily_copies.h); a copy that fails never stops the save.
class DatabaseFile {
public:
    explicit DatabaseFile(QString path, std::function<QDate()> today = &QDate::currentDate)
        : path_(std::move(path))
        , today_(std::move(today))
    {
    }

    const QString& path() const { return path_; }

    // The entries get their identities from the identity file beside the book (identity_file.h), which
    // the save writes after the book.
    void Load(RecordTable& table);
    void Save(const RecordTable& table, SaveStyle style);

    // After a load that failed half way: keeps the file under another name at once, before anything
    // is saved over it, and adds to the load's error a sentence that names the copy, or says that it
    // could not be written (the first save then tries again, and writes nothing over the file without it).
    void KeepDamagedFile(AppError& loadError);

    // The copy made of a damaged file, empty when there was none.
    const QString& damagedCopy() const { return damagedCopy_; }

private:
    void keepDamagedFile();

    QString path_;
    std::function<QDate()> today_;
    bool damaged_ = false;
    QString damagedCopy_;
};
