#include "data/csv_writer.h"

#include "data/personal_data_lines.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A lone LF, which the reader would take for a line break of the cell (CR LF), as U+2028, which the
// book cannot hold itself and the reader takes back.
QString withLoneLineFeedsMarked(QString value)
{
    for (qsizetype i = value.indexOf(u'\n'); i >= 0; i = value.indexOf(u'\n', i + 1))
        if (i == 0 || value.at(i - 1) != u'\r')
            value[i] = u'\x2028';
    return value;
}

void putCell(QString& out, const QString& guardedOrNot)
{
    const QString value = withLoneLineFeedsMarked(GuardedCsvCell(guardedOrNot));
    const bool quoted = value.contains(u';') || value.contains(u'"') || value.contains(u'\r') ||
                        value.contains(u'\n') || value.startsWith(u' ') || value.endsWith(u' ') ||
                        value.startsWith(u'\t') || value.endsWith(u'\t');
    if (!quoted) {
        out += value;
        return;
    }
    out += u'"';
    QString inner = value;
    out += inner.replace(u"\""_s, u"\"\""_s);
    out += u'"';
}

} // namespace

bool CsvCellNeedsGuard(QStringView value)
{
    if (value.isEmpty())
        return false;
    switch (value.front().unicode()) {
    case u'=':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    case u'+':
    case u'-':
        return !TelephoneLike(value);
    // Looks past leading apostrophes: '=1 needs a guard, 'abc does not.
    case u'\'':
        return CsvCellNeedsGuard(value.mid(1));
    default:
        return false;
    }
}

QString GuardedCsvCell(const QString& value)
{
    return CsvCellNeedsGuard(value) ? u'\'' + value : value;
}

// Takes '=1 back to =1 and ''=1 to '=1, while 'abc keeps its apostrophe.
QString UnguardedCsvCell(const QString& cell)
{
    return cell.startsWith(u'\'') && CsvCellNeedsGuard(QStringView(cell).mid(1)) ? cell.mid(1) : cell;
}

namespace {

// The column a labelled line goes into, its n-th under its label ("Эл. почта", "Эл. почта 2", ...),
// under a header the reader maps back to the same label ("Телефон (Дача)" for a number under a file's
// own label); none for a line the reader would not give back the same.
QString headerOf(const LabelledLine& l, const Record& r, const QList<LabelledLine>& taken)
{
    int n = 1;
    for (const LabelledLine& t : taken)
        n += t.label == l.label ? 1 : 0;
    switch (l.place) {
    case LinePlace::Phone:
        // The entry's own phone and address are the first columns of their labels.
        if (!PhoneKindsOf(l.label)) {
            const QString own = u"Телефон ("_s + l.label + u')';
            return n == 1 ? own : own + u' ' + QString::number(n);
        }
        n += l.label == u"Телефон" ? 1 : 0;
        break;
    case LinePlace::Address:
        n += l.label == u"Адрес" ? 1 : 0;
        break;
    case LinePlace::Organisation:
        break;
    case LinePlace::FormattedName: {
        Contact c;
        c.family = r.Surname;
        c.given = r.FirstName;
        for (const LabelledLine& t : taken)
            if (t.place == LinePlace::Organisation)
                c.organisation = t.value;
        c.formattedName = l.value;
        if (!FormattedNameKept(c))
            return {};
        break;
    }
    case LinePlace::Item:
        // The reader takes a date column's ISO forms for dates.
        if ((l.label == u"День рождения" || l.label == u"Годовщина") && BirthdayText(l.value) != l.value)
            return {};
        break;
    }
    return n == 1 ? l.label : l.label + u' ' + QString::number(n);
}

} // namespace

QByteArray CsvBytes(const RecordTable& book)
{
    // The columns after the five, in an order that keeps each entry's lines in theirs: a new column
    // goes right after the one its entry's line before it went into, and a line whose column stands
    // before that one stays in the personal data with all after it.
    QStringList columns;
    QList<QHash<QString, QString>> cells(book.RecordCount);
    QList<QString> notes(book.RecordCount);
    for (int i = 1; i <= book.RecordCount; ++i) {
        const Record& r = book[i];
        qsizetype cursor = -1;
        QStringList placed;
        const PersonalDataLines data =
            SplitPersonalData(r, [&](const LabelledLine& l, const QList<LabelledLine>& taken) {
                const QString header = headerOf(l, r, taken);
                if (header.isEmpty())
                    return false;
                qsizetype at = columns.indexOf(header);
                if (at >= 0 && at <= cursor)
                    return false;
                if (at < 0) {
                    at = cursor + 1;
                    columns.insert(at, header);
                }
                cursor = at;
                placed << header;
                return true;
            });
        // The walk may give its last line back to the note; its column then stays, empty for this entry.
        for (qsizetype k = 0; k < data.lines.size(); ++k)
            cells[i - 1].insert(placed[k], data.lines[k].value);
        notes[i - 1] = data.note;
    }
    // A column whose one line went back to its note.
    columns.removeIf([&](const QString& header) {
        return std::none_of(cells.cbegin(), cells.cend(), [&](const auto& row) { return row.contains(header); });
    });

    QString text = u"\xFEFF"_s + u"Фамилия;Имя;Адрес;Телефон;Личные данные"_s;
    for (const QString& header : columns) {
        text += u';';
        putCell(text, header);
    }
    text += u"\r\n"_s;
    text.reserve(qsizetype(book.RecordCount) * 128);
    for (int i = 1; i <= book.RecordCount; ++i) {
        const Record& r = book[i];
        putCell(text, r.Surname);
        text += u';';
        putCell(text, r.FirstName);
        text += u';';
        putCell(text, r.Address);
        text += u';';
        putCell(text, r.Phone);
        text += u';';
        putCell(text, notes[i - 1]);
        for (const QString& header : columns) {
            text += u';';
            putCell(text, cells[i - 1].value(header));
        }
        text += u"\r\n"_s;
    }
    return text.toUtf8();
}
