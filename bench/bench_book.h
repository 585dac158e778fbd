#pragma once

// A full book of 1000 made-up Russian records, and program folders holding it.

#include "data/record_table.h"

#include <QEvent>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

class MainWindow;

// 1000 records with surnames, first names, street addresses, telephones and three lines of
// personal data (about 100 characters with commas and blanks), a few of them with an empty
// telephone or no personal data. The same book on every call.
std::unique_ptr<RecordTable> MakeFullBook();
// What every field of a book's records holds, beside the full book's own short values: 10,000
// characters of them repeated (words of a few letters), one unbroken 10,000-character word (a pasted
// link, a key, a base64 line: no blank nor any other place a line may break) or 10,000 characters of
// 25-character words. The words differ from record to record.
enum class ValueShape { Short, Long, UnbrokenWord, LongWords };
// The first `records` records of the full book, their fields of that shape.
std::unique_ptr<RecordTable> BookOf(int records, ValueShape shape);
inline std::unique_ptr<RecordTable> BookOf(int records, bool longValues = false)
{
    return BookOf(records, longValues ? ValueShape::Long : ValueShape::Short);
}

// A temporary folder laid out like the program's own, every first-run file in it: "datebase/База.Datebase"
// holding the full book in marked style, "Save" at 0, "susfile" in the design state, no password and an empty owner
// card.
class BenchProgramFolder {
public:
    BenchProgramFolder();

    QString path() const { return dir_.path(); }
    QString databasePath() const;

private:
    QTemporaryDir dir_;
};

// Notes the first paint of a widget.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Whatever the last command left for the event loop (delayed layout, paints), with the clock stopped
// by the caller.
void SettleEvents();

// The main window showing `book` with the cursor on `current`, as after a click on that line (empty
// fields for cursor 0), its events settled.
void ShowBook(MainWindow& form, const RecordTable& book, int current);

// Writes bytes to a file, ending the benchmark run on any failure.
void WriteBenchFile(const QString& path, const QByteArray& bytes);
