#include "data/vcard_reader.h"

#include "data/line_file.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

// Compares the length first: a property's name is tested against a dozen literals, most of other lengths.
template <qsizetype N>
bool is(const QByteArray& value, const char (&literal)[N])
{
    return value.size() == N - 1 && std::equal(literal, literal + N - 1, value.constData());
}

// Where the name and parameters end: the first colon outside double quotes.
class NameEnd {
public:
    // Scans what was added to line since the last call; -1 while no colon was found.
    qsizetype find(const QByteArray& line)
    {
        // The scan resumes where it stopped, quote state included, so a long folded line is not
        // rescanned at every join. This requires that the part already scanned stays unchanged:
        // logicalLines cuts a trailing = only once the colon is found, when scanning is over.
        for (; colon_ < 0 && scanned_ < line.size(); ++scanned_) {
            const char c = line.at(scanned_);
            if (c == '"')
                quoted_ = !quoted_;
            else if (c == ':' && !quoted_)
                colon_ = scanned_;
        }
        return colon_;
    }

private:
    qsizetype colon_ = -1;
    qsizetype scanned_ = 0;
    bool quoted_ = false;
};

bool isCardEnd(QByteArrayView line)
{
    return line.trimmed().compare("END:VCARD", Qt::CaseInsensitive) == 0;
}

struct LogicalLine {
    QByteArray bytes;
    // Of its last physical line.
    int number = 0;
};

// The file's lines one at a time, folded lines joined, so that no copy of the whole file is made.
// Physical lines end at LF, one CR before it included; a file without any LF ends its lines at CR.
class LogicalLines {
public:
    explicit LogicalLines(QByteArrayView file)
        : file_(file.startsWith("\xEF\xBB\xBF") ? file.sliced(3) : file)
        , end_(file_.contains('\n') ? '\n' : '\r')
    {
    }

    // False past the last line.
    bool next(LogicalLine& out)
    {
        if (pos_ >= file_.size())
            return false;
        QByteArray line = take().toByteArray();
        NameEnd nameEnd;
        while (pos_ < file_.size()) {
            const QByteArrayView next = physicalLine(pos_).first;
            const qsizetype colon = nameEnd.find(line);
            const bool quotedPrintable =
                colon >= 0 && line.first(colon).toUpper().contains("QUOTED-PRINTABLE") && line.endsWith('=');
            if (quotedPrintable && !isCardEnd(next)) {
                line.chop(1);
                line += next;
            } else if (!next.isEmpty() && isSpace(next.front())) {
                line += next.sliced(1);
            } else {
                break;
            }
            take();
        }
        out = {std::move(line), number_};
        return true;
    }

private:
    // The line that starts at pos, without its end, and where the next one starts.
    std::pair<QByteArrayView, qsizetype> physicalLine(qsizetype pos) const
    {
        qsizetype stop = file_.indexOf(end_, pos);
        const qsizetype next = stop < 0 ? file_.size() : stop + 1;
        if (stop < 0)
            stop = file_.size();
        qsizetype length = stop - pos;
        if (end_ == '\n' && length > 0 && file_.at(stop - 1) == '\r')
            --length;
        return {file_.sliced(pos, length), next};
    }

    QByteArrayView take()
    {
        const auto [line, next] = physicalLine(pos_);
        pos_ = next;
        ++number_;
        return line;
    }

    QByteArrayView file_;
    char end_;
    qsizetype pos_ = 0;
    int number_ = 0;
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// An = without two hex digits behind it is copied as it stands, so damaged text loses nothing:
// "=41=" gives "A=".
QByteArray quotedPrintable(const QByteArray& raw)
{
    QByteArray out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw.at(i);
        if (c == '=' && i + 2 < raw.size()) {
            const int high = hexDigit(raw.at(i + 1));
            const int low = hexDigit(raw.at(i + 2));
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString text(const QByteArray& raw, const QByteArray& charset)
{
    if (!charset.isEmpty()) {
        QStringDecoder named(charset.constData());
        if (named.isValid()) {
            QString decoded = named.decode(raw);
            if (!named.hasError())
                return decoded;
        }
    }
    // Numbers, dates and ids are plain ASCII, which UTF-8 reads as Latin-1 does, without its decoder.
    if (std::all_of(raw.begin(), raw.end(), [](char c) { return static_cast<uchar>(c) < 0x80; }))
        return QString::fromLatin1(raw);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8.decode(raw);
    if (!utf8.hasError())
        return decoded;
    return LineFile::decode(raw);
}

// A property before decoding. Group, name, types, encoding and value type are in upper case, so
// the comparisons below can be exact; value holds the raw bytes. A preference of 0 means that none
// was given.
struct Property {
    QByteArray group;
    QByteArray name;
    QByteArrayList types;
    QByteArray encoding;
    QByteArray charset;
    QByteArray valueType;
    int preference = 0;
    QByteArray value;

    bool hasType(const char* type) const { return types.contains(QByteArray(type)); }
};

// The size test keeps a lone quote from counting as both ends of a pair.
QByteArray unquoted(QByteArray v)
{
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
        return v.sliced(1, v.size() - 2);
    return v;
}

// Splits at sep outside double quotes; the pieces are views into s, so that a line's few parameters
// cost no allocation.
QVarLengthArray<QByteArrayView, 8> splitOutsideQuotes(QByteArrayView s, char sep)
{
    QVarLengthArray<QByteArrayView, 8> parts;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i) == '"')
            quoted = !quoted;
        else if (s.at(i) == sep && !quoted) {
            parts.append(s.sliced(start, i - start));
            start = i + 1;
        }
    }
    parts.append(s.sliced(start));
    return parts;
}

// Takes the line to keep its value without a copy.
Property property(QByteArray line, qsizetype colon)
{
    Property p;
    const auto head = splitOutsideQuotes(QByteArrayView(line).first(colon), ';');
    QByteArray name = head.front().trimmed().toByteArray().toUpper();
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0) {
        p.group = name.first(dot);
        name = name.sliced(dot + 1);
    }
    p.name = name;
    for (qsizetype i = 1; i < head.size(); ++i) {
        const QByteArrayView param = head[i];
        const qsizetype eq = param.indexOf('=');
        const QByteArray key = (eq < 0 ? QByteArrayView() : param.first(eq)).trimmed().toByteArray().toUpper();
        const QByteArray value = unquoted((eq < 0 ? param : param.sliced(eq + 1)).trimmed().toByteArray());
        const QByteArray upper = value.toUpper();
        if (key.isEmpty()) {
            // vCard 2.1 names a type or an encoding without the parameter's name.
            if (is(upper, "QUOTED-PRINTABLE") || is(upper, "BASE64") || is(upper, "8BIT") || is(upper, "7BIT"))
                p.encoding = upper;
            else
                p.types << upper;
        } else if (is(key, "TYPE")) {
            for (const QByteArrayView t : splitOutsideQuotes(upper, ','))
                p.types << unquoted(t.trimmed().toByteArray());
        } else if (is(key, "ENCODING")) {
            p.encoding = upper;
        } else if (is(key, "CHARSET")) {
            p.charset = value;
        } else if (is(key, "VALUE")) {
            p.valueType = upper;
        } else if (is(key, "PREF")) {
            bool ok = false;
            const int n = value.toInt(&ok);
            p.preference = ok && n > 0 ? n : 1;
        }
    }
    // Last: head views the line. Cutting off the front of a line held once moves no byte.
    line.remove(0, colon + 1);
    p.value = std::move(line);
    if (p.preference == 0 && p.hasType("PREF"))
        p.preference = 1;
    return p;
}

// Splits a decoded value at sep where no backslash escapes it; the pieces keep their escapes.
QStringList splitEscaped(const QString& s, QChar sep)
{
    QStringList parts;
    // One allocation instead of a list grown part by part (an escaped separator only adds room).
    parts.reserve(s.count(sep) + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i) == u'\\')
            ++i;
        else if (s.at(i) == sep) {
            parts << s.sliced(start, i - start);
            start = i + 1;
        }
    }
    parts << s.sliced(start);
    return parts;
}

QString unescaped(const QString& s, bool version21)
{
    // Most values hold nothing to undo: they are shared as they stand.
    if (std::none_of(s.begin(), s.end(), [](QChar c) { return c == u'\\' || c == u'\x2028' || c == u'\x2029'; }))
        return s;
    // No escape is longer undone than written: the characters go in place and the rest is cut off.
    QString out(s.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'\x2028') {
            *to++ = u'\n';
        } else if (c == u'\x2029') {
            *to++ = u'\r';
        } else if (c == u'\\' && i + 1 < s.size()) {
            const QChar e = s.at(i + 1);
            if (e == u';') {
                *to++ = e;
                ++i;
            } else if (version21) {
                *to++ = c;
            } else if (e == u'\\' || e == u',') {
                *to++ = e;
                ++i;
            } else if (e == u'n' || e == u'N') {
                *to++ = u'\r';
                *to++ = u'\n';
                ++i;
            } else {
                *to++ = c;
            }
        } else {
            *to++ = c;
        }
    }
    out.truncate(to - out.constData());
    return out;
}

// What the book keeps nothing of. The X- names that only hint at how another program shows a card (an
// address's country format, a program's own id, plain-text mail) lose the user nothing.
std::optional<Dropped> droppedKind(const QByteArray& name)
{
    if (is(name, "PHOTO"))
        return Dropped::Photo;
    if (is(name, "LOGO"))
        return Dropped::Logo;
    if (is(name, "SOUND"))
        return Dropped::Sound;
    if (is(name, "KEY"))
        return Dropped::Key;
    // Read as a value (X-ANNIVERSARY) or only telling another program how to show the card.
    static const QByteArrayList known{"X-ANNIVERSARY", "X-ABADR", "X-ABUID", "X-ABSHOWAS", "X-MOZILLA-HTML"};
    if (name.startsWith("X-") && !known.contains(name))
        return Dropped::UnknownExtension;
    return std::nullopt;
}

// A card's REV in the forms a file writes it ("2027-01-02T09:07:49Z", "20270102T090749Z", with an
// offset or a fraction of a second, a date alone); a time without a zone is taken as UTC. Invalid for
// anything else.
QDateTime revisionOf(const QString& text)
{
    // The form every writer of the last years uses ("2027-01-02T09:07:49Z") is read without the
    // expression, whose compilation and match cost more than the rest of a card.
    const QStringView trimmedText = QStringView(text).trimmed();
    constexpr QStringView usual = u"0000-00-00T00:00:00Z";
    if (trimmedText.size() == usual.size()) {
        bool usualForm = true;
        for (qsizetype i = 0; i < usual.size() && usualForm; ++i)
            usualForm = usual[i] == u'0' ? trimmedText[i] >= u'0' && trimmedText[i] <= u'9' : trimmedText[i] == usual[i];
        if (usualForm) {
            const auto number = [&](qsizetype from, qsizetype length) {
                return trimmedText.sliced(from, length).toInt();
            };
            const QDate date(number(0, 4), number(5, 2), number(8, 2));
            const QTime time(number(11, 2), number(14, 2), number(17, 2));
            if (!date.isValid() || !time.isValid())
                return {};
            return QDateTime(date, time, Qt::UTC);
        }
    }
    static const QRegularExpression form(u"^(\\d{4})-?(\\d{2})-?(\\d{2})(?:T(\\d{2}):?(\\d{2}):?(\\d{2})(?:[.,]\\d+)?"
                                         u"(Z|([+-])(\\d{2}):?(\\d{2})?)?)?$"_s);
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time =
        m.hasCaptured(4) ? QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()) : QTime(0, 0);
    if (!date.isValid() || !time.isValid())
        return {};
    QDateTime moment(date, time, Qt::UTC);
    if (m.hasCaptured(8)) {
        const int offset = m.captured(9).toInt() * 3600 + m.captured(10).toInt() * 60;
        moment = moment.addSecs(m.captured(8) == u"+" ? -offset : offset);
    }
    return moment;
}

class CardBuilder {
public:
    void add(const Property& p)
    {
        if (is(p.name, "VERSION")) {
            version21_ = p.value.trimmed() == "2.1";
            return;
        }
        if (is(p.name, "X-ABLABEL")) {
            labels_.append({p.group, decoded(p)});
            return;
        }
        if (const auto kind = droppedKind(p.name)) {
            contact_.dropped.set(static_cast<std::size_t>(*kind));
            return;
        }
        if (is(p.encoding, "B") || is(p.encoding, "BASE64"))
            return;
        if (is(p.name, "N")) {
            if (named_)
                return;
            named_ = true;
            const QStringList parts = components(p);
            contact_.family = listed(parts.value(0), u" "_s);
            contact_.given = listed(parts.value(1), u" "_s);
            contact_.additional = listed(parts.value(2), u" "_s);
        } else if (is(p.name, "FN")) {
            if (contact_.formattedName.isEmpty())
                contact_.formattedName = unescaped(decoded(p), version21_);
        } else if (is(p.name, "ORG")) {
            if (contact_.organisation.isEmpty())
                contact_.organisation = joinedParts(components(p), u", "_s);
        } else if (is(p.name, "TEL")) {
            addPhone(p);
        } else if (is(p.name, "ADR")) {
            const QStringList parts = components(p);
            // Street first, as an address is read aloud; then the town, the region, the code, the country.
            const QString line = joinedParts({parts.value(2), parts.value(1), parts.value(0), parts.value(3),
                                              parts.value(4), parts.value(5), parts.value(6)},
                                             u", "_s);
            if (!line.isEmpty()) {
                addressGroups_ << p.group;
                contact_.addresses.append({line, AddressLabel(p.hasType("WORK"), p.hasType("HOME")), p.preference});
            }
        } else if (is(p.name, "EMAIL")) {
            item(u"Эл. почта"_s, p);
        } else if (is(p.name, "TITLE")) {
            item(u"Должность"_s, p);
        } else if (is(p.name, "ROLE")) {
            item(u"Роль"_s, p);
        } else if (is(p.name, "NICKNAME")) {
            item(u"Псевдоним"_s, p);
        } else if (is(p.name, "URL")) {
            item(u"Сайт"_s, p);
        } else if (is(p.name, "IMPP")) {
            item(u"Мессенджер"_s, p);
        } else if (is(p.name, "BDAY")) {
            item(u"День рождения"_s, p, true);
        } else if (is(p.name, "ANNIVERSARY") || is(p.name, "X-ANNIVERSARY")) {
            item(u"Годовщина"_s, p, true);
        } else if (is(p.name, "CATEGORIES")) {
            addGroups(p);
        } else if (is(p.name, "UID")) {
            if (contact_.uid.isEmpty())
                contact_.uid = unescaped(decoded(p), version21_).trimmed();
        } else if (is(p.name, "REV")) {
            if (!contact_.revised.isValid())
                contact_.revised = revisionOf(decoded(p));
        } else if (is(p.name, "NOTE")) {
            const QString note = unescaped(decoded(p), version21_);
            if (!note.isEmpty())
                contact_.notes << note;
        }
    }

    Contact finish()
    {
        // A label of the file's own ("Дача") stands for the kind of number or address in its group.
        for (const auto& [group, label] : labels_) {
            // An empty group would match every number and address that has no group. A label
            // skipped here leaves the one derived from the types in place.
            if (group.isEmpty() || label.isEmpty() || label.startsWith(u"_$!<"_s))
                continue;
            for (qsizetype i = 0; i < contact_.phones.size(); ++i)
                if (phoneGroups_[i] == group)
                    contact_.phones[i].label = label;
            for (qsizetype i = 0; i < contact_.addresses.size(); ++i)
                if (addressGroups_[i] == group)
                    contact_.addresses[i].label = label;
        }
        return std::move(contact_);
    }

private:
    QString decoded(const Property& p) const
    {
        const bool qp = is(p.encoding, "QUOTED-PRINTABLE");
        return text(qp ? quotedPrintable(p.value) : p.value, p.charset);
    }

    // The parts of a structured value, their escapes still in.
    QStringList components(const Property& p) const { return splitEscaped(decoded(p), u';'); }

    // A part that lists several values (3.0 and 4.0 separate them by commas) as one text.
    QString listed(const QString& part, const QString& separator) const
    {
        // In 2.1 a comma is ordinary text, so the part stays whole; otherwise "Anna,Maria" becomes
        // "Anna Maria" with a blank as separator.
        if (version21_)
            return unescaped(part, true);
        return joinedParts(splitEscaped(part, u','), separator);
    }

    QString joinedParts(const QStringList& parts, const QString& separator) const
    {
        QString joined;
        for (const QString& part : parts) {
            const QString v = unescaped(part, version21_);
            if (v.isEmpty())
                continue;
            if (!joined.isEmpty())
                joined += separator;
            joined += v;
        }
        return joined;
    }

    void addPhone(const Property& p)
    {
        const QString value = decoded(p);
        QString number = is(p.valueType, "URI") ? telephoneUri(value) : unescaped(value, version21_);
        // Only 2.1 writers (phones) write an extension so; a later card's "123,45" is the book's own text.
        if (version21_)
            number = PhoneWithExtension(number);
        if (number.isEmpty())
            return;
        PhoneKinds kinds;
        kinds.work = p.hasType("WORK");
        kinds.home = p.hasType("HOME");
        kinds.cell = p.hasType("CELL");
        kinds.fax = p.hasType("FAX");
        kinds.pager = p.hasType("PAGER");
        phoneGroups_ << p.group;
        contact_.phones.append({number, PhoneLabel(kinds), p.preference});
    }

    // "tel:+7-495-555-01-23;ext=115" as "+7-495-555-01-23 доб. 115".
    static QString telephoneUri(const QString& uri)
    {
        // Parameters other than ext are dropped, and only the number itself is percent-decoded.
        QString rest = uri.trimmed();
        if (rest.startsWith(u"tel:"_s, Qt::CaseInsensitive))
            rest = rest.sliced(4);
        const QStringList parts = rest.split(u';');
        QString number = QString::fromUtf8(QByteArray::fromPercentEncoding(parts.front().toUtf8()));
        for (qsizetype i = 1; i < parts.size(); ++i)
            if (parts[i].startsWith(u"ext="_s, Qt::CaseInsensitive))
                number += u" доб. "_s + parts[i].sliced(4);
        return number;
    }

    // All the card's groups on one line, where its first CATEGORIES stands.
    void addGroups(const Property& p)
    {
        QStringList names;
        for (const QString& part : splitEscaped(decoded(p), u','))
            // 2.1 has no list values; some of its writers separate groups as N separates names.
            for (const QString& name : version21_ ? part.split(u';') : QStringList{part})
                if (const QString n = unescaped(name, version21_).trimmed(); !n.isEmpty())
                    names << n;
        if (names.isEmpty())
            return;
        if (groupsItem_ < 0) {
            groupsItem_ = contact_.items.size();
            contact_.items.append({GroupsLabel.toString(), names.join(u", "_s)});
        } else {
            contact_.items[groupsItem_].value += u", "_s + names.join(u", "_s);
        }
    }

    void item(const QString& label, const Property& p, bool date = false)
    {
        QString value = unescaped(decoded(p), version21_);
        if (date)
            value = BirthdayText(value.trimmed());
        if (!value.isEmpty())
            contact_.items.append({label, value});
    }

    Contact contact_;
    qsizetype groupsItem_ = -1;
    bool named_ = false;
    bool version21_ = false;
    QList<std::pair<QByteArray, QString>> labels_;
    // Runs parallel to contact_.phones, as addressGroups_ does to contact_.addresses: finish uses
    // one index for both, so an entry must be added to the two lists together.
    QByteArrayList phoneGroups_;
    QByteArrayList addressGroups_;
};

} // namespace

ContactList ReadVCards(const QByteArray& bytes)
{
    ContactList result;
    LogicalLines lines(bytes);
    int depth = 0;
    int cardLine = 0;
    CardBuilder card;
    LogicalLine line;
    while (lines.next(line)) {
        const QByteArrayView trimmed = QByteArrayView(line.bytes).trimmed();
        const bool begin = trimmed.compare("BEGIN:VCARD", Qt::CaseInsensitive) == 0;
        if (depth == 0) {
            if (trimmed.isEmpty())
                continue;
            if (!begin) {
                result.unreadableLine = line.number;
                result.contacts.clear();
                return result;
            }
            depth = 1;
            cardLine = line.number;
            card = CardBuilder();
            continue;
        }
        if (begin) {
            ++depth; // a card inside a card (a 2.1 AGENT) is not an entry of its own
            continue;
        }
        if (isCardEnd(line.bytes)) {
            if (--depth == 0)
                result.contacts.append(card.finish());
            continue;
        }
        if (depth > 1)
            continue;
        // A line without a colon is the rest of a picture that a 2.1 writer did not indent.
        NameEnd nameEnd;
        const qsizetype colon = nameEnd.find(line.bytes);
        if (colon > 0)
            card.add(property(std::move(line.bytes), colon));
    }
    if (depth > 0) {
        result.unreadableLine = cardLine;
        result.contacts.clear();
    }
    return result;
}
