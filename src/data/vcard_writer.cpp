#include "data/vcard_writer.h"

#include "data/personal_data_lines.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kLineOctets = 75;

// Text as the RFCs escape it. Semicolons separate the parts of N, ADR and ORG, and in 3.0 are escaped
// in every text; 4.0 escapes them only in those (RFC 6350 3.4).
QString escaped(const QString& value, bool semicolon = true)
{
    // Most values hold nothing to escape: they are shared as they stand.
    if (std::none_of(value.begin(), value.end(), [](QChar c) {
            return c == u'\\' || c == u';' || c == u',' || c == u'\r' || c == u'\n' || c == u'\x2028' ||
                   c == u'\x2029';
        }))
        return value;
    // An escape takes two characters at most for one: the characters go in place and the rest is cut off.
    QString out(value.size() * 2, Qt::Uninitialized);
    QChar* to = out.data();
    const auto put = [&to](char16_t a, char16_t b) {
        *to++ = QChar(a);
        *to++ = QChar(b);
    };
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        switch (c.unicode()) {
        case u'\\':
            put(u'\\', u'\\');
            break;
        case u';':
            if (semicolon)
                put(u'\\', u';');
            else
                *to++ = c;
            break;
        case u',':
            put(u'\\', u',');
            break;
        case u'\r':
            if (i + 1 < value.size() && value.at(i + 1) == u'\n') {
                put(u'\\', u'n');
                ++i;
            } else {
                *to++ = QChar(u'\x2029');
            }
            break;
        case u'\n':
            *to++ = QChar(u'\x2028');
            break;
        case 0x2028:
        case 0x2029:
            // What the book would store for them: the code page has neither.
            *to++ = QChar(u'?');
            break;
        default:
            *to++ = c;
        }
    }
    out.truncate(to - out.constData());
    return out;
}

// The time as REV writes it, in UTC to the second. A year of four digits is written by hand, as this runs
// for every card: the same digits as QDateTime's format.
QString revisionText(const QDateTime& time, bool v3)
{
    const QDateTime utc = time.toUTC();
    const QDate d = utc.date();
    const QTime t = utc.time();
    if (d.year() < 1000 || d.year() > 9999)
        return utc.toString(v3 ? u"yyyy-MM-ddTHH:mm:ssZ"_s : u"yyyyMMddTHHmmssZ"_s);
    char text[24];
    std::snprintf(text, sizeof text, v3 ? "%04d-%02d-%02dT%02d:%02d:%02dZ" : "%04d%02d%02dT%02d%02d%02dZ", d.year(),
                  d.month(), d.day(), t.hour(), t.minute(), t.second());
    return QString::fromLatin1(text);
}

} // namespace

void AppendVCardLine(QByteArray& out, const QString& text)
{
    const QByteArray line = text.toUtf8();
    qsizetype pos = 0;
    qsizetype room = kLineOctets;
    while (line.size() - pos > room) {
        qsizetype cut = pos + room;
        while (cut > pos && (static_cast<unsigned char>(line.at(cut)) & 0xC0) == 0x80)
            --cut;
        out.append(line.constData() + pos, cut - pos);
        out.append("\r\n ");
        pos = cut;
        room = kLineOctets - 1;
    }
    out.append(line.constData() + pos, line.size() - pos);
    out.append("\r\n");
}

namespace {

// "+7-495-555-01-23" and "+7-495-555-01-23 доб. 115", a global number of RFC 3966, as its tel: URI;
// empty for any other text, which 4.0 then writes as text.
QString telephoneUri(const QString& number)
{
    static const QRegularExpression global(
        u"^(\\+[0-9().-]*[0-9][0-9().-]*)(?: доб\\. ([0-9().-]*[0-9][0-9().-]*))?$"_s);
    const QRegularExpressionMatch m = global.match(number);
    if (!m.hasMatch())
        return {};
    QString uri = u"tel:"_s + m.captured(1);
    if (m.hasCaptured(2))
        uri += u";ext="_s + m.captured(2);
    return uri;
}

QString phoneTypes(const PhoneKinds& k)
{
    QStringList types;
    if (k.work)
        types << u"work"_s;
    if (k.home)
        types << u"home"_s;
    if (k.cell)
        types << u"cell"_s;
    if (k.fax)
        types << u"fax"_s;
    if (k.pager)
        types << u"pager"_s;
    if (types.isEmpty() || (!k.fax && !k.pager && !k.cell))
        types << u"voice"_s;
    return types.join(u',');
}

QString dateValue(const DayOfYear& d, VCardVersion version)
{
    const QString month = u"%1"_s.arg(d.month, 2, 10, QChar(u'0'));
    const QString day = u"%1"_s.arg(d.day, 2, 10, QChar(u'0'));
    const QString dash = version == VCardVersion::V3 ? u"-"_s : QString();
    if (d.year == 0)
        return u"--"_s + month + dash + day;
    return u"%1"_s.arg(d.year, 4, 10, QChar(u'0')) + dash + month + dash + day;
}

// A date line's value as the reader turns it back into the same text: the date, or in 4.0 a text the
// reader leaves as it is.
QString dateProperty(const QString& name, const QString& value, VCardVersion version)
{
    if (const std::optional<DayOfYear> d = BookDate(value))
        return name + u':' + dateValue(*d, version);
    if (BirthdayText(value) != value || (version == VCardVersion::V3 && name == u"BDAY"))
        return {};
    return name + (version == VCardVersion::V4 ? u";VALUE=text:"_s : u":"_s) +
           escaped(value, version == VCardVersion::V3);
}

// The property an item line goes out as; empty when none gives it back the same.
QString itemProperty(const LabelledLine& l, VCardVersion version)
{
    const bool v3 = version == VCardVersion::V3;
    const QString text = escaped(l.value, v3);
    if (l.label == u"Эл. почта")
        return (v3 ? u"EMAIL;TYPE=internet:"_s : u"EMAIL:"_s) + text;
    if (l.label == u"Должность")
        return u"TITLE:"_s + text;
    if (l.label == u"Роль")
        return u"ROLE:"_s + text;
    if (l.label == u"Псевдоним")
        return u"NICKNAME:"_s + text;
    // A URI is written as it is, which the reader takes back unless it holds a backslash.
    if (l.label == u"Сайт" || l.label == u"Мессенджер")
        return l.value.contains(u'\\') ? QString() : (l.label == u"Сайт" ? u"URL:"_s : u"IMPP:"_s) + l.value;
    if (l.label == u"День рождения")
        return dateProperty(u"BDAY"_s, l.value, version);
    if (l.label == u"Годовщина")
        return dateProperty(v3 ? u"X-ANNIVERSARY"_s : u"ANNIVERSARY"_s, l.value, version);
    if (l.label == u"Группы") {
        // The reader joins the categories with ", ".
        QStringList groups;
        for (const QString& g : l.value.split(u", "_s)) {
            if (g.isEmpty() || g.contains(u',') || g.front().isSpace() || g.back().isSpace())
                return {};
            groups << escaped(g, v3);
        }
        return u"CATEGORIES:"_s + groups.join(u',');
    }
    return {};
}

// An entry of no first name that came from an organisation's card, or kept its card's own formatted
// name, goes out as the organisation's card it came from: no names, the surname as ORG, the formatted
// name as FN.
bool takesOrganisationForm(const Record& r)
{
    return r.FirstName.isEmpty() && !r.Surname.isEmpty();
}

QString organisationOf(const QList<LabelledLine>& lines)
{
    for (const LabelledLine& l : lines)
        if (l.place == LinePlace::Organisation)
            return l.value;
    return {};
}

// The names the import will read from the card written for r, with its formatted name.
Contact namesOf(const Record& r, const QString& organisation, const QString& formatted)
{
    Contact c;
    if (organisation.isEmpty() && takesOrganisationForm(r)) {
        c.organisation = r.Surname;
    } else {
        c.family = r.Surname;
        c.given = r.FirstName;
        c.organisation = organisation;
    }
    c.formattedName = formatted;
    return c;
}

// A label the reader takes as it is written: it does not unescape X-ABLabel.
bool plainLabel(const QString& label)
{
    return !label.contains(u'\\') && !label.contains(u',') && !label.contains(u';');
}

} // namespace

void AppendVCard(QByteArray& out, const Record& r, VCardVersion version, const QDateTime& exportTime)
{
    const bool v3 = version == VCardVersion::V3;
    const QString productLine = u"PRODID:-//Листовед//Листовед " LISTOVED_VERSION u"//RU"_s;
    const PersonalDataLines data = SplitPersonalData(r, [&](const LabelledLine& l, const QList<LabelledLine>& taken) {
        switch (l.place) {
        case LinePlace::Phone:
            return PhoneKindsOf(l.label) || plainLabel(l.label);
        case LinePlace::Address:
        case LinePlace::Organisation:
            return true;
        case LinePlace::FormattedName:
            return FormattedNameKept(namesOf(r, organisationOf(taken), l.value));
        case LinePlace::Item:
            return !itemProperty(l, version).isEmpty();
        }
        return false;
    });
    QString organisation = organisationOf(data.lines);
    QString formatted = r.FirstName;
    if (!r.FirstName.isEmpty() && !r.Surname.isEmpty())
        formatted += u' ';
    formatted += r.Surname;
    bool kept = false;
    for (const LabelledLine& l : data.lines)
        if (l.place == LinePlace::FormattedName) {
            formatted = l.value;
            kept = true;
        }
    const bool organisationForm =
        (kept || r.Identity.organisation) && organisation.isEmpty() && takesOrganisationForm(r);

    AppendVCardLine(out, u"BEGIN:VCARD"_s);
    AppendVCardLine(out, v3 ? u"VERSION:3.0"_s : u"VERSION:4.0"_s);
    AppendVCardLine(out, productLine);
    const QString uid = r.Identity.uid.isEmpty() ? NewEntryUid() : r.Identity.uid;
    const bool uidIsText = uid.contains(u'\\') || uid.contains(u',') || uid.contains(u';');
    AppendVCardLine(out,
                    (!v3 && uidIsText ? u"UID;VALUE=text:"_s : u"UID:"_s) + (v3 || uidIsText ? escaped(uid, v3) : uid));
    // The entry's last stored change; the export's own time when that is unknown.
    const QDateTime revised = r.Identity.revised.isValid() ? r.Identity.revised : exportTime;
    AppendVCardLine(out, u"REV:"_s + revisionText(revised, v3));
    if (!v3) {
        const bool isOrganisation =
            organisationForm || (r.FirstName.isEmpty() && !r.Surname.isEmpty() && organisation == r.Surname);
        AppendVCardLine(out, isOrganisation ? u"KIND:org"_s : u"KIND:individual"_s);
    }
    if (organisationForm) {
        AppendVCardLine(out, u"N:;;;;"_s);
        organisation = r.Surname;
    } else {
        AppendVCardLine(out, u"N:"_s + escaped(r.Surname) + u';' + escaped(r.FirstName) + u";;;"_s);
    }
    // The reader takes the formatted name for the surname only for an entry without either name,
    // and then it is empty too.
    AppendVCardLine(out, u"FN:"_s + escaped(formatted, v3));
    if (!organisation.isEmpty())
        AppendVCardLine(out, u"ORG:"_s + escaped(organisation));
    // The entry's own address and phone are the preferred ones, the others follow in their order.
    const QString preferred = v3 ? u";TYPE=pref"_s : u";PREF=1"_s;
    if (!r.Address.isEmpty())
        AppendVCardLine(out, u"ADR"_s + preferred + u":;;"_s + escaped(r.Address) + u";;;;"_s);
    for (const LabelledLine& l : data.lines) {
        if (l.place != LinePlace::Address)
            continue;
        const auto [work, home] = *AddressKindsOf(l.label);
        const QString type = work ? u";TYPE=work"_s : home ? u";TYPE=home"_s : QString();
        AppendVCardLine(out, u"ADR"_s + type + u":;;"_s + escaped(l.value) + u";;;;"_s);
    }
    const auto telephone = [&](const QString& group, const QString& parameters, const QString& number) {
        if (v3) {
            AppendVCardLine(out, group + u"TEL"_s + parameters + u':' + escaped(number));
        } else if (const QString uri = telephoneUri(number); !uri.isEmpty()) {
            AppendVCardLine(out, group + u"TEL;VALUE=uri"_s + parameters + u':' + uri);
        } else {
            AppendVCardLine(out, group + u"TEL;VALUE=text"_s + parameters + u':' + escaped(number, false));
        }
    };
    if (!r.Phone.isEmpty())
        telephone({}, preferred, r.Phone);
    int group = 0;
    for (const LabelledLine& l : data.lines) {
        if (l.place != LinePlace::Phone)
            continue;
        if (const std::optional<PhoneKinds> kinds = PhoneKindsOf(l.label)) {
            telephone({}, u";TYPE="_s + phoneTypes(*kinds), l.value);
        } else {
            // A file's own label, as phones write it.
            const QString name = u"item%1."_s.arg(++group);
            telephone(name, {}, l.value);
            AppendVCardLine(out, name + u"X-ABLabel:"_s + l.label);
        }
    }
    for (const LabelledLine& l : data.lines)
        if (l.place == LinePlace::Item)
            AppendVCardLine(out, itemProperty(l, version));
    if (!data.note.isEmpty())
        AppendVCardLine(out, u"NOTE:"_s + escaped(data.note, v3));
    AppendVCardLine(out, u"END:VCARD"_s);
}

QByteArray VCardBytes(const RecordTable& book, VCardVersion version, const QDateTime& exportTime)
{
    QByteArray out;
    out.reserve(qsizetype(book.RecordCount) * 512);
    for (int i = 1; i <= book.RecordCount; ++i)
        AppendVCard(out, book[i], version, exportTime);
    return out;
}
