#include "data/csv_writer.h"

#include "data/personal_data_lines.h"

using namespace Qt::StringLiterals;

namespace {

void putCell(QString& out, const QString& guardedOrNot)
{
    const QString value = GuardedCsvCell(guardedOrNot);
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

QString UnguardedCsvCell(const QString& cell)
{
    return cell.startsWith(u'\'') && CsvCellNeedsGuard(QStringView(cell).mid(1)) ? cell.mid(1) : cell;
}

QByteArray CsvBytes(const RecordTable& book)
{
    QString text = u"\xFEFF"_s + u"Фамилия;Имя;Адрес;Телефон;Личные данные\r\n"_s;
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
        putCell(text, r.PersonalData);
        text += u"\r\n"_s;
    }
    return text.toUtf8();
}
