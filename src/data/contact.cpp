#include "data/contact.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// A line break has no place in a single-line field; a lone CR is kept, as the database keeps it.
QString oneLine(QString text, const QString& separator)
{
    if (!text.contains(u'\n'))
        return text;
    // CR LF goes first: replacing the LF alone would leave its CR in front of the separator.
    text.replace(u"\r\n"_s, u"\n"_s);
    return text.replace(u'\n', separator);
}

// Index of the value with the lowest non-zero preference, or -1 for an empty list. Preferences 0,
// 2, 1 move best from 0 to 1 to 2; on a tie, or when all are 0, the earlier value stays.
qsizetype preferred(const QList<ContactValue>& values)
{
    qsizetype best = values.isEmpty() ? -1 : 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const int p = values[i].preference;
        if (p > 0 && (values[best].preference == 0 || p < values[best].preference))
            best = i;
    }
    return best;
}

QString joined(const QStringList& parts, const QString& separator)
{
    QStringList present;
    for (const QString& p : parts)
        if (!p.isEmpty())
            present << p;
    return present.join(separator);
}

// The words of the texts between runs of blanks: space, tab, line breaks, vertical tab and form feed
// (what "\s" matches without Unicode properties), split by hand, as this runs for every card.
QStringList words(const QStringList& texts)
{
    const auto blank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
    };
    QStringList out;
    for (const QString& t : texts) {
        for (qsizetype i = 0; i < t.size();) {
            while (i < t.size() && blank(t[i]))
                ++i;
            const qsizetype start = i;
            while (i < t.size() && !blank(t[i]))
                ++i;
            if (i > start)
                out << t.sliced(start, i - start);
        }
    }
    return out;
}

} // namespace

bool FormattedNameKept(const Contact& c)
{
    if (c.formattedName.isEmpty())
        return false;
    if (c.family.isEmpty() && c.given.isEmpty())
        return !c.organisation.isEmpty() && c.formattedName != c.organisation;
    QStringList names = words({c.family, c.given, c.additional});
    for (const QString& word : words({c.formattedName}))
        if (!names.removeOne(word))
            return true;
    return false;
}

Record ContactRecord(const Contact& c)
{
    Record r;
    bool organisationIsSurname = false;
    if (!c.family.isEmpty() || !c.given.isEmpty()) {
        r.Surname = c.family;
    } else if (!c.organisation.isEmpty()) {
        r.Surname = c.organisation;
        organisationIsSurname = true;
    } else {
        r.Surname = c.formattedName;
    }
    r.FirstName = joined({c.given, c.additional}, u" "_s);

    QStringList lines;
    const qsizetype address = preferred(c.addresses);
    const qsizetype phone = preferred(c.phones);
    if (phone >= 0)
        r.Phone = c.phones[phone].value;
    if (address >= 0)
        r.Address = c.addresses[address].value;
    for (qsizetype i = 0; i < c.phones.size(); ++i)
        if (i != phone)
            lines << c.phones[i].label + u": "_s + c.phones[i].value;
    for (qsizetype i = 0; i < c.addresses.size(); ++i)
        if (i != address)
            lines << c.addresses[i].label + u": "_s + c.addresses[i].value;
    if (!organisationIsSurname && !c.organisation.isEmpty())
        lines << u"Организация: "_s + c.organisation;
    if (FormattedNameKept(c))
        lines << u"Полное имя: "_s + c.formattedName;
    for (const ContactItem& item : c.items)
        lines << item.label + u": "_s + item.value;
    lines << c.notes;
    r.PersonalData = lines.join(u"\r\n"_s);

    r.Surname = oneLine(r.Surname, u" "_s);
    r.FirstName = oneLine(r.FirstName, u" "_s);
    r.Address = oneLine(r.Address, u", "_s);
    r.Phone = oneLine(r.Phone, u" "_s);
    // The import gives a card without a UID, or with one the book holds, a new one (AppendContacts).
    r.Identity = {c.uid, RevisionTime(c.revised), organisationIsSurname};
    return r;
}

QString PhoneLabel(PhoneKinds k)
{
    // The order decides when several kinds are set: work and fax give the work fax, work and cell
    // the mobile phone.
    if (k.fax)
        return k.work ? u"Рабочий факс"_s : k.home ? u"Домашний факс"_s : u"Факс"_s;
    if (k.pager)
        return u"Пейджер"_s;
    if (k.cell)
        return u"Мобильный телефон"_s;
    if (k.work)
        return u"Рабочий телефон"_s;
    if (k.home)
        return u"Домашний телефон"_s;
    return u"Телефон"_s;
}

QString AddressLabel(bool work, bool home)
{
    return work ? u"Рабочий адрес"_s : home ? u"Домашний адрес"_s : u"Адрес"_s;
}

QString PhoneWithExtension(const QString& number)
{
    // p and comma are a pause, w and semicolon a wait: what follows is dialled once the call is answered.
    static const QRegularExpression paused(u"^([+(]?\\d[\\d ()./-]*?)[ ]*[pPwW,;]+[ ]*(\\d+)$"_s);
    const auto m = paused.match(number);
    return m.hasMatch() ? m.captured(1) + u" доб. "_s + m.captured(2) : number;
}

QString BirthdayText(const QString& date)
{
    static const QRegularExpression full(u"^(\\d{4})-?(\\d{2})-?(\\d{2})(T.*)?$"_s);
    static const QRegularExpression noYear(u"^--(\\d{2})-?(\\d{2})$"_s);
    // The captures are year, month, day and are put out reversed; a time is matched but dropped,
    // so "1985-04-12T10:00" gives "12.04.1985".
    if (const auto m = full.match(date); m.hasMatch())
        return m.captured(3) + u'.' + m.captured(2) + u'.' + m.captured(1);
    if (const auto m = noYear.match(date); m.hasMatch())
        return m.captured(2) + u'.' + m.captured(1);
    return date;
}
