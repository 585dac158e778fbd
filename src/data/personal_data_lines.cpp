#include "data/personal_data_lines.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

const QString kOrganisation = u"Организация"_s;
const QString kFormattedName = u"Полное имя"_s;

// What any format can carry and its import give back: not empty, no blanks at the ends (readers trim
// them), no line break or other control character (a line of its own in the personal data).
bool carriable(QStringView text)
{
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return false;
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c == u'\x2028' || c == u'\x2029')
            return false;
    return true;
}

bool hasDigit(QStringView text)
{
    for (const QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

std::optional<LabelledLine> labelled(QStringView line)
{
    const qsizetype colon = line.indexOf(u": "_s);
    if (colon <= 0)
        return std::nullopt;
    LabelledLine l;
    l.label = line.first(colon).toString();
    l.value = line.sliced(colon + 2).toString();
    if (!carriable(l.label) || !carriable(l.value))
        return std::nullopt;
    if (PhoneKindsOf(l.label))
        l.place = LinePlace::Phone;
    else if (AddressKindsOf(l.label))
        l.place = LinePlace::Address;
    else if (l.label == kOrganisation)
        l.place = LinePlace::Organisation;
    else if (l.label == kFormattedName)
        l.place = LinePlace::FormattedName;
    else if (IsItemLabel(l.label))
        l.place = LinePlace::Item;
    else if (TelephoneLike(l.value) && hasDigit(l.value) && !l.label.startsWith(u"_$!<"_s))
        l.place = LinePlace::Phone; // a number under a file's own label ("Дача")
    else
        return std::nullopt;
    return l;
}

} // namespace

PersonalDataLines SplitPersonalData(const Record& record, const LineFits& fits)
{
    PersonalDataLines out;
    if (record.PersonalData.isEmpty())
        return out;
    const QList<QStringView> lines = QStringView(record.PersonalData).split(u"\r\n"_s);
    qsizetype next = 0;
    for (; next < lines.size(); ++next) {
        const std::optional<LabelledLine> l = labelled(lines[next]);
        if (!l)
            break;
        if (!out.lines.isEmpty()) {
            const LinePlace last = out.lines.back().place;
            // Organisation and formatted name come once; the others may repeat.
            if (l->place < last ||
                (l->place == last && (last == LinePlace::Organisation || last == LinePlace::FormattedName)))
                break;
        }
        // Without either name the import makes the organisation the surname.
        if ((l->place == LinePlace::Phone && record.Phone.isEmpty()) ||
            (l->place == LinePlace::Address && record.Address.isEmpty()) ||
            (l->place == LinePlace::Organisation && record.Surname.isEmpty() && record.FirstName.isEmpty()))
            break;
        if (!fits(*l, out.lines))
            break;
        out.lines << *l;
    }
    if (next < lines.size()) {
        // An empty note is no note: the import would drop the line break before it, so the last line
        // taken stays in the note then.
        if (next + 1 == lines.size() && lines[next].isEmpty() && !out.lines.isEmpty()) {
            out.lines.removeLast();
            --next;
        }
        QStringList rest;
        for (qsizetype i = next; i < lines.size(); ++i)
            rest << lines[i].toString();
        out.note = rest.join(u"\r\n"_s);
    }
    return out;
}

std::optional<PhoneKinds> PhoneKindsOf(QStringView label)
{
    PhoneKinds k;
    if (label == u"Телефон") {
    } else if (label == u"Мобильный телефон") {
        k.cell = true;
    } else if (label == u"Рабочий телефон") {
        k.work = true;
    } else if (label == u"Домашний телефон") {
        k.home = true;
    } else if (label == u"Факс") {
        k.fax = true;
    } else if (label == u"Рабочий факс") {
        k.fax = k.work = true;
    } else if (label == u"Домашний факс") {
        k.fax = k.home = true;
    } else if (label == u"Пейджер") {
        k.pager = true;
    } else {
        return std::nullopt;
    }
    return k;
}

std::optional<std::pair<bool, bool>> AddressKindsOf(QStringView label)
{
    if (label == u"Адрес")
        return std::pair{false, false};
    if (label == u"Рабочий адрес")
        return std::pair{true, false};
    if (label == u"Домашний адрес")
        return std::pair{false, true};
    return std::nullopt;
}

bool IsItemLabel(QStringView label)
{
    static const QStringList labels{u"Эл. почта"_s,  u"Должность"_s,     u"Роль"_s,      u"Псевдоним"_s, u"Сайт"_s,
                                    u"Мессенджер"_s, u"День рождения"_s, u"Годовщина"_s, u"Группы"_s};
    return labels.contains(label);
}

bool TelephoneLike(QStringView value)
{
    for (const QChar c : value)
        if (!c.isDigit() && !QStringView(u" +-()./").contains(c))
            return false;
    return true;
}

std::optional<DayOfYear> BookDate(QStringView text)
{
    const auto number = [&](qsizetype from, qsizetype length) {
        int n = 0;
        for (const QChar c : text.sliced(from, length)) {
            if (c < u'0' || c > u'9')
                return -1;
            n = n * 10 + (c.unicode() - u'0');
        }
        return n;
    };
    if ((text.size() != 5 && text.size() != 10) || text.at(2) != u'.' || (text.size() == 10 && text.at(5) != u'.'))
        return std::nullopt;
    DayOfYear d;
    d.day = number(0, 2);
    d.month = number(3, 2);
    d.year = text.size() == 10 ? number(6, 4) : 0;
    // A date without its year may be 29 February.
    if (d.day < 0 || d.month < 0 || d.year < 0 || (text.size() == 10 && d.year == 0) ||
        !QDate(d.year ? d.year : 2000, d.month, d.day).isValid())
        return std::nullopt;
    return d;
}

std::optional<DayOfYear> TypedDate(QStringView text, const QDate& today)
{
    if (const std::optional<DayOfYear> d = BookDate(text))
        return d->year <= today.year() ? d : std::nullopt;
    static const QStringList months{u"января"_s, u"февраля"_s, u"марта"_s,    u"апреля"_s,  u"мая"_s,    u"июня"_s,
                                    u"июля"_s,   u"августа"_s, u"сентября"_s, u"октября"_s, u"ноября"_s, u"декабря"_s};
    const auto number = [](QStringView digits) {
        int n = 0;
        for (const QChar c : digits) {
            if (c < u'0' || c > u'9')
                return -1;
            n = n * 10 + (c.unicode() - u'0');
        }
        return digits.isEmpty() ? -1 : n;
    };
    DayOfYear d;
    const QList<QStringView> dots = text.split(u'.');
    const QList<QStringView> dashes = text.split(u'-');
    QList<QStringView> words = text.split(u' ', Qt::SkipEmptyParts);
    // "1985 г." and "1985г" are typed as often as the bare year.
    if (words.size() == 4 && (words[3] == u"г." || words[3] == u"г"))
        words.removeLast();
    int shortYear = -1;
    if (dots.size() == 3 && dots[0].size() == 2 && dots[1].size() == 2 && dots[2].size() == 2) {
        d.day = number(dots[0]);
        d.month = number(dots[1]);
        shortYear = number(dots[2]);
        if (shortYear < 0)
            return std::nullopt;
    } else if (dashes.size() == 3 && dashes[0].size() == 4 && dashes[1].size() == 2 && dashes[2].size() == 2) {
        d.year = number(dashes[0]);
        d.month = number(dashes[1]);
        d.day = number(dashes[2]);
    } else if ((words.size() == 2 || words.size() == 3) && words[0].size() <= 2) {
        d.day = number(words[0]);
        d.month = int(months.indexOf(words[1].toString().toLower())) + 1;
        if (words.size() == 3) {
            QStringView year = words[2];
            if (year.endsWith(u"г.") || year.endsWith(u"г"))
                year.chop(year.endsWith(u'.') ? 2 : 1);
            if (year.size() != 4)
                return std::nullopt;
            d.year = number(year);
        }
    } else {
        return std::nullopt;
    }
    if (shortYear >= 0) {
        const int century = today.year() / 100 * 100;
        d.year = century + shortYear <= today.year() ? century + shortYear : century - 100 + shortYear;
    }
    // Only "12 апреля" goes without its year; a year 0000 is none.
    if (d.day <= 0 || d.month <= 0 || d.year < 0 || (d.year == 0 && words.size() != 2) ||
        d.year > today.year() || !QDate(d.year ? d.year : 2000, d.month, d.day).isValid())
        return std::nullopt;
    return d;
}

QList<LineOfText> LabelledLinesOf(QStringView personalData)
{
    QList<LineOfText> out;
    int number = 0;
    for (QStringView line : personalData.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (std::optional<LabelledLine> l = labelled(line))
            out << LineOfText{number, std::move(*l)};
        ++number;
    }
    return out;
}

QUrl LinkOf(const LabelledLine& line)
{
    const QString& value = line.value;
    if (line.place == LinePlace::Phone) {
        QString number;
        for (const QChar c : value)
            if (c.isDigit() || (c == u'+' && number.isEmpty()))
                number += c;
        if (!hasDigit(number))
            return {};
        QUrl url;
        url.setScheme(u"tel"_s);
        url.setPath(number);
        return url;
    }
    if (value.contains(u' '))
        return {};
    if (line.label == kEmailLabel) {
        const qsizetype at = value.indexOf(u'@');
        if (at <= 0 || at == value.size() - 1 || value.indexOf(u'@', at + 1) >= 0 || value.contains(u'?'))
            return {};
        QUrl url;
        url.setScheme(u"mailto"_s);
        url.setPath(value);
        return url.isValid() ? url : QUrl();
    }
    if (line.label == kSiteLabel) {
        const bool hasScheme = value.contains(u"://"_s);
        const QUrl url(hasScheme ? value : u"http://"_s + value, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https"))
            return {};
        return url;
    }
    return {};
}
