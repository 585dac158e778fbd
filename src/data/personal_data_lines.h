#pragma once

// The labelled lines at the head of an entry's personal data ("Мобильный телефон: +7 912 555-01-23",
// "Эл. почта: ...", "Организация: ..."), as the import writes them and as a user may type them, read
// back for the export, which writes each as the property or column it came from and the rest as the
// note. The import writes them in a fixed order (other phones, other addresses, "Организация",
// "Полное имя", the items in the file's order, then the notes), so the export takes only the lines
// that its import puts back in the same place: from the first line on, each line that fits its place
// in that order, up to the first that does not. Everything from there on stays the note, verbatim, so
// that export then import gives the same personal data.

#include "data/contact.h"
#include "data/record_table.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <functional>
#include <optional>

// Where a labelled line goes, in the order the import writes them.
enum class LinePlace { Phone, Address, Organisation, FormattedName, Item };

struct LabelledLine {
    LinePlace place = LinePlace::Item;
    QString label;
    QString value;
};

struct PersonalDataLines {
    // The lines taken, in their order.
    QList<LabelledLine> lines;
    // What follows them, verbatim; empty when every line was taken.
    QString note;
};

// A format's word on a line it is offered, with the lines taken before it: whether its import gives
// back exactly this line in this place.
using LineFits = std::function<bool(const LabelledLine& line, const QList<LabelledLine>& taken)>;

// The walk. Another phone is taken only beside the entry's own Phone and another address only beside
// its own Address (the import makes the first of them the field otherwise), the organisation only
// beside a name (else it becomes the surname); a value with blanks at its ends, a line break or
// another control character stops it, as does a place already passed.
PersonalDataLines SplitPersonalData(const Record& record, const LineFits& fits);

// The kinds of a phone label PhoneLabel writes; none for any other label.
std::optional<PhoneKinds> PhoneKindsOf(QStringView label);
// Work and home of an address label AddressLabel writes; none for any other label.
std::optional<std::pair<bool, bool>> AddressKindsOf(QStringView label);
// The labels of the items the import writes ("Эл. почта", "Должность", ..., "Группы").
bool IsItemLabel(QStringView label);
// Digits with blanks and "+-()./" between them: what a telephone number is written with.
bool TelephoneLike(QStringView value);

// "12.04.1985" and "12.04" as the dates they name: the year (0 for none), month, day; none for a text
// that is no such date.
struct DayOfYear {
    int year = 0, month = 0, day = 0;
};
std::optional<DayOfYear> BookDate(QStringView text);
// A date as the import writes it (BookDate) or as a user types it: "12.04.85", "12 апреля 1985",
// "12 апреля", "1985-04-12". A two-digit year is the latest of its century's years not after
// today's; a year after today's is no birth year, and none is read then.
std::optional<DayOfYear> TypedDate(QStringView text, const QDate& today);

// Each line of a personal data that reads as a labelled line, wherever it stands (a user types them
// in any order, among other text), with its place and the line's number from 0; what the windows
// read out of the personal data (numbers to dial, links, birthdays) is found by this one reading.
struct LineOfText {
    int line = 0;
    LabelledLine labelled;
};
QList<LineOfText> LabelledLinesOf(QStringView personalData);

// The labels of the items the windows act on.
inline const QString kBirthdayLabel = QStringLiteral("День рождения");
inline const QString kEmailLabel = QStringLiteral("Эл. почта");
inline const QString kSiteLabel = QStringLiteral("Сайт");

// What a labelled line links to: "Эл. почта" an address (mailto:), "Сайт" a site (http: or https:,
// http: for a site written without its scheme), a telephone line its number (tel:, digits and a
// leading "+"); an empty URL for any other line, and for a site of another scheme (file:, ftp: and
// the like are never opened from a book).
QUrl LinkOf(const LabelledLine& line);
