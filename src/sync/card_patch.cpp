#include "sync/card_patch.h"

#include "data/contacts_transfer.h"
#include "data/vcard_writer.h"

#include <QList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One property of a card: its physical lines as they are, and what they say unfolded.
struct Property {
    QByteArray raw;
    QByteArray group;
    // As written, and upper-cased for comparing.
    QByteArray writtenName;
    QByteArray name;
    QList<QByteArray> params;
    QByteArray value;
    bool dropped = false;
};

// The index of the first colon outside double quotes (a 4.0 parameter value may hold one); -1 for none.
qsizetype nameEnd(QByteArrayView line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == '"')
            quoted = !quoted;
        else if (line.at(i) == ':' && !quoted)
            return i;
    }
    return -1;
}

QList<QByteArray> splitOutsideQuotes(QByteArrayView text, char separator)
{
    QList<QByteArray> out{QByteArray()};
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        if (c == separator && !quoted)
            out << QByteArray();
        else
            out.back() += c;
    }
    return out;
}

void parse(Property& p, const QByteArray& logical)
{
    const qsizetype colon = nameEnd(logical);
    const QByteArrayView head = colon < 0 ? QByteArrayView(logical) : QByteArrayView(logical).first(colon);
    p.value = colon < 0 ? QByteArray() : logical.sliced(colon + 1);
    p.params = splitOutsideQuotes(head, ';');
    const QByteArray first = p.params.takeFirst();
    const qsizetype dot = first.indexOf('.');
    p.group = dot < 0 ? QByteArray() : first.first(dot);
    p.writtenName = dot < 0 ? first : first.sliced(dot + 1);
    p.name = p.writtenName.toUpper();
}

// A 2.1 value in quoted-printable ends a physical line with "=" where it goes on in the next.
bool softBreakPending(const QByteArray& logical)
{
    if (!logical.endsWith('='))
        return false;
    const qsizetype colon = nameEnd(logical);
    return colon >= 0 && logical.first(colon).toUpper().contains("QUOTED-PRINTABLE");
}

QList<Property> propertiesOf(const QByteArray& card)
{
    QList<Property> out;
    QByteArray logical;
    for (qsizetype pos = 0; pos < card.size();) {
        const qsizetype lf = card.indexOf('\n', pos);
        const qsizetype end = lf < 0 ? card.size() : lf + 1;
        const QByteArrayView line = QByteArrayView(card).sliced(pos, end - pos);
        QByteArrayView content = line;
        if (content.endsWith('\n'))
            content.chop(1);
        if (content.endsWith('\r'))
            content.chop(1);
        pos = end;
        if (!out.isEmpty() && (content.startsWith(' ') || content.startsWith('\t'))) {
            out.back().raw += line;
            logical += content.sliced(1);
        } else if (!out.isEmpty() && softBreakPending(logical)) {
            out.back().raw += line;
            logical.chop(1);
            logical += content;
        } else {
            if (!out.isEmpty())
                parse(out.back(), logical);
            out.append(Property{});
            out.back().raw = line.toByteArray();
            logical = content.toByteArray();
        }
    }
    if (!out.isEmpty())
        parse(out.back(), logical);
    return out;
}

// Properties that say which card it is and who wrote it, not what it holds.
bool comparable(const Property& p)
{
    static const QList<QByteArray> frame{"BEGIN", "END", "VERSION", "PRODID", "UID", "REV", "X-ABLABEL", ""};
    return !frame.contains(p.name);
}

QByteArray keyOf(const Property& p)
{
    QByteArray key = p.name;
    for (const QByteArray& param : p.params)
        key += ';' + param;
    return key + ':' + p.value;
}

QByteArray versionOf(const QList<Property>& card)
{
    for (const Property& p : card)
        if (p.name == "VERSION")
            return p.value.trimmed();
    return "3.0";
}

// What the reader makes of the property alone, in a card of its version.
std::optional<Record> meaningOf(const Property& p, const QByteArray& version)
{
    QByteArray card = "BEGIN:VCARD\r\nVERSION:" + version + "\r\n" + p.raw;
    if (!card.endsWith('\n'))
        card += "\r\n";
    return CardRecord(card + "END:VCARD\r\n");
}

struct Change {
    const Property* from = nullptr;
    const Property* to = nullptr;
};

// The export's properties of was that will does not have and the reverse, paired in their order by
// name: a pair is a value replaced, a lone one a value removed or added.
QList<Change> changesBetween(const QList<Property>& was, const QList<Property>& will)
{
    QList<QByteArray> names;
    for (const QList<Property>* card : {&will, &was})
        for (const Property& p : *card)
            if (comparable(p) && !names.contains(p.name))
                names << p.name;
    QList<Change> out;
    for (const QByteArray& name : names) {
        QList<const Property*> from, to;
        for (const Property& p : was)
            if (p.name == name)
                from << &p;
        for (const Property& p : will)
            if (p.name == name)
                to << &p;
        for (qsizetype i = 0; i < from.size();) {
            const auto same =
                std::find_if(to.begin(), to.end(), [&](const Property* p) { return keyOf(*p) == keyOf(*from[i]); });
            if (same != to.end()) {
                to.erase(same);
                from.removeAt(i);
            } else {
                ++i;
            }
        }
        for (qsizetype i = 0; i < std::max(from.size(), to.size()); ++i)
            out << Change{from.value(i), to.value(i)};
    }
    return out;
}

QList<Property> exportOf(const Record& r, VCardVersion version, const QDateTime& revisedNow)
{
    QByteArray card;
    AppendVCard(card, r, version, revisedNow);
    return propertiesOf(card);
}

bool isValueType(const QByteArray& param)
{
    return param.toUpper().startsWith("VALUE=");
}

// A parameter that describes the old value's bytes rather than the property.
bool describesValue(const QByteArray& param)
{
    const QByteArray upper = param.toUpper();
    return isValueType(param) || upper.startsWith("ENCODING=") || upper.startsWith("CHARSET=") ||
           upper == "QUOTED-PRINTABLE" || upper == "BASE64" || upper == "8BIT";
}

// A card line ended as the card ends its others.
QByteArray lineOf(const QByteArray& text, const QByteArray& lineEnd)
{
    QByteArray out;
    AppendVCardLine(out, QString::fromUtf8(text));
    if (lineEnd != "\r\n")
        out.replace("\r\n", lineEnd);
    return out;
}

// p with its value replaced by that of the export's property to.
QByteArray replaced(const Property& p, const Property& to, const QByteArray& lineEnd)
{
    QByteArray text = p.group.isEmpty() ? p.writtenName : p.group + '.' + p.writtenName;
    for (const QByteArray& param : p.params)
        if (!describesValue(param))
            text += ';' + param;
    for (const QByteArray& param : to.params)
        if (isValueType(param))
            text += ';' + param;
    return lineOf(text + ':' + to.value, lineEnd);
}

} // namespace

std::optional<Record> CardRecord(const QByteArray& card)
{
    const ContactEntries entries = ReadContacts(card, ContactsFormat::VCard);
    if (entries.unreadableLine > 0 || entries.records.size() != 1)
        return std::nullopt;
    return entries.records.front();
}

QSet<QString> ChangedProperties(const Record& a, const Record& b)
{
    const QDateTime moment = QDateTime::currentDateTimeUtc();
    const QList<Property> was = exportOf(a, VCardVersion::V3, moment);
    const QList<Property> will = exportOf(b, VCardVersion::V3, moment);
    QSet<QString> out;
    for (const Change& c : changesBetween(was, will))
        out.insert(QString::fromLatin1((c.from ? c.from : c.to)->name));
    return out;
}

QByteArray PatchedCard(const QByteArray& serverCard, const Record& synced, const Record& now,
                       const QDateTime& revisedNow)
{
    QList<Property> card = propertiesOf(serverCard);
    const QByteArray version = versionOf(card);
    const VCardVersion exportVersion = version == "4.0" ? VCardVersion::V4 : VCardVersion::V3;
    const QByteArray exportVersionText = exportVersion == VCardVersion::V4 ? "4.0" : "3.0";
    const QList<Property> was = exportOf(synced, exportVersion, revisedNow);
    const QList<Property> will = exportOf(now, exportVersion, revisedNow);
    const QList<Change> changes = changesBetween(was, will);
    if (changes.isEmpty())
        return serverCard;
    const QByteArray lineEnd = serverCard.contains("\r\n") ? "\r\n" : "\n";

    QList<std::optional<std::optional<Record>>> meanings(card.size());
    const auto meaning = [&](qsizetype i) -> const std::optional<Record>& {
        if (!meanings[i])
            meanings[i] = meaningOf(card[i], version);
        return *meanings[i];
    };
    QList<bool> used(card.size(), false);
    QList<QByteArray> added;
    int lastGroup = 0;
    for (const Property& p : card)
        if (p.group.toLower().startsWith("item"))
            lastGroup = std::max(lastGroup, p.group.sliced(4).toInt());
    const auto add = [&](const Property& to) {
        if (to.group.isEmpty()) {
            added << lineOf(keyOf(to).sliced(to.name.size()).prepend(to.writtenName), lineEnd);
            return;
        }
        // A phone under a label of its own: a group the card does not use yet, and its label.
        const QByteArray group = "item" + QByteArray::number(++lastGroup);
        added << replaced(Property{{}, group, to.writtenName, to.name, to.params, {}, false}, to, lineEnd);
        for (const Property& label : will)
            if (label.group == to.group && label.name == "X-ABLABEL")
                added << lineOf(group + '.' + label.writtenName + ':' + label.value, lineEnd);
    };
    for (const Change& change : changes) {
        qsizetype at = -1;
        if (change.from) {
            const std::optional<Record> wanted = meaningOf(*change.from, exportVersionText);
            for (qsizetype i = 0; i < card.size() && at < 0; ++i)
                if (!used[i] && card[i].name == change.from->name && meaning(i) && meaning(i) == wanted)
                    at = i;
            // A value replaced that the card no longer holds as it was (the server changed it too):
            // the first of the card's values of that name that the book did not hold before.
            if (at < 0 && change.to) {
                QList<std::optional<Record>> held;
                for (const Property& p : was)
                    if (p.name == change.from->name)
                        held << meaningOf(p, exportVersionText);
                for (qsizetype i = 0; i < card.size() && at < 0; ++i)
                    if (!used[i] && card[i].name == change.from->name && !held.contains(meaning(i)))
                        at = i;
            }
            // The book's note joins every NOTE of the card: it stands for all of them together.
            if (at < 0 && change.from->name == "NOTE")
                for (qsizetype i = 0; i < card.size(); ++i)
                    if (card[i].name == "NOTE")
                        used[i] = card[i].dropped = true;
        }
        if (at >= 0) {
            used[at] = true;
            if (change.to)
                card[at].raw = replaced(card[at], *change.to, lineEnd);
            else
                card[at].dropped = true;
        } else if (change.to) {
            add(*change.to);
        }
    }
    // The card says when it changed last.
    const auto revision = std::find_if(will.begin(), will.end(), [](const Property& p) { return p.name == "REV"; });
    const auto rev = std::find_if(card.begin(), card.end(), [](const Property& p) { return p.name == "REV"; });
    if (rev != card.end())
        rev->raw = replaced(*rev, *revision, lineEnd);
    else
        added.prepend(lineOf(keyOf(*revision), lineEnd));

    qsizetype end = card.size();
    for (qsizetype i = card.size() - 1; i >= 0; --i)
        if (card[i].name == "END") {
            end = i;
            break;
        }
    QByteArray out;
    out.reserve(serverCard.size() + 256);
    for (qsizetype i = 0; i < card.size(); ++i) {
        if (i == end)
            for (const QByteArray& line : added)
                out += line;
        if (!card[i].dropped)
            out += card[i].raw;
    }
    if (end == card.size())
        for (const QByteArray& line : added)
            out += line;
    return out;
}
