#include "data/contacts_transfer.h"

#include "data/contact.h"
#include "data/cp1251_table.h"
#include "data/csv_reader.h"
#include "data/csv_writer.h"
#include "data/database_file.h"
#include "data/line_file.h"
#include "data/vcard_reader.h"

#include <QFileInfo>
#include <QSet>

#include <bitset>

using namespace Qt::StringLiterals;

namespace {

// The characters that the database file keeps as themselves, from the tables the line files are written
// and read by (LineFile::encode and decode): those written as a byte that reads back as them. Every other
// character is saved as "?". Made once, from the code page's 256 characters.
const std::bitset<0x10000>& keptCharacters()
{
    static const std::bitset<0x10000> kept = [] {
        std::bitset<0x10000> set;
        for (const Cp1251::Pair& p : Cp1251::kFromUnicode)
            if (Cp1251::kToUnicode[p.byte] == p.unicode)
                set.set(p.unicode);
        return set;
    }();
    return kept;
}

// What the database file would keep of text: a character it has no byte for becomes "?", one "?" for
// a character written with two code units. Returns whether anything changed.
bool keepCodePage(QString& text)
{
    const auto& kept = keptCharacters();
    qsizetype i = 0;
    while (i < text.size() && !text.at(i).isSurrogate() && kept.test(text.at(i).unicode()))
        ++i;
    if (i == text.size())
        return false;
    QString out = text.first(i);
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        out += !c.isSurrogate() && kept.test(c.unicode()) ? c : u'?';
    }
    text = out;
    return true;
}

bool fitToBook(Record& r)
{
    bool changed = false;
    for (QString* v : {&r.Surname, &r.FirstName, &r.Address, &r.Phone, &r.PersonalData})
        changed = keepCodePage(*v) || changed;
    // The database reads these four as the line breaks, blanks and commas they stand for.
    QString personal = UnescapePersonalData(r.PersonalData);
    if (personal != r.PersonalData) {
        r.PersonalData = personal;
        changed = true;
    }
    return changed;
}

// A single-line value as the database reads it back: its line without the blanks at either end.
QStringView withoutEndBlanks(QStringView value)
{
    while (value.startsWith(u' '))
        value = value.sliced(1);
    while (value.endsWith(u' '))
        value.chop(1);
    return value;
}

// The database reads a value that is its empty marker as empty; personal data has no blanks in the file.
bool readAsEmpty(const QString& value, bool personal)
{
    return (personal ? QStringView(value) : withoutEndBlanks(value)) == EmptyMarker;
}

// Stores a value that is the empty marker as the empty value it will be. Returns whether any was.
bool emptyMarkers(Record& r)
{
    bool emptied = false;
    for (QString* v : {&r.Surname, &r.FirstName, &r.Address, &r.Phone, &r.PersonalData}) {
        if (readAsEmpty(*v, v == &r.PersonalData)) {
            v->clear();
            emptied = true;
        }
    }
    return emptied;
}

// Five values as the book holds them after saving and loading, each prefixed by its length, so that
// no two records share a key.
QString keyOf(const Record& r)
{
    QString key;
    for (const QString* v : {&r.Surname, &r.FirstName, &r.Address, &r.Phone, &r.PersonalData}) {
        const bool personal = v == &r.PersonalData;
        const QStringView stored = readAsEmpty(*v, personal) ? QStringView()
                                   : personal                ? QStringView(*v)
                                                             : withoutEndBlanks(*v);
        key += QString::number(stored.size()) + u':' + stored;
    }
    return key;
}

} // namespace

std::optional<ContactsFormat> ContactsFormatOf(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"vcf" || suffix == u"vcard")
        return ContactsFormat::VCard;
    if (suffix == u"csv")
        return ContactsFormat::Csv;
    return std::nullopt;
}

ContactEntries ReadContacts(QByteArray bytes, ContactsFormat format)
{
    ContactList list = format == ContactsFormat::VCard ? ReadVCards(bytes) : ReadCsvContacts(std::move(bytes));
    bytes = {};
    ContactEntries entries;
    entries.unreadableLine = list.unreadableLine;
    entries.noKnownColumn = list.noKnownColumn;
    if (list.unreadableLine > 0)
        return entries;
    entries.records.reserve(list.contacts.size());
    entries.changed.reserve(list.contacts.size());
    entries.emptied.reserve(list.contacts.size());
    entries.dropped.reserve(list.contacts.size());
    // Each contact goes as soon as its record is made, so that the two are never held whole at once.
    for (Contact& c : list.contacts) {
        Record r = ContactRecord(c);
        entries.dropped << c.dropped;
        c = {};
        entries.changed << fitToBook(r);
        entries.emptied << emptyMarkers(r);
        entries.records << std::move(r);
    }
    return entries;
}

namespace {

// The bytes a record takes in the database file as the exit writes it: each value a line ended by CR LF,
// one byte a character (a character Windows-1251 lacks is one "?"; a pair of surrogates counts twice),
// an empty value the marker.
qint64 fileBytesOf(const Record& r)
{
    qint64 bytes = 0;
    for (const QString* value : {&r.Surname, &r.FirstName, &r.Address, &r.Phone, &r.PersonalData})
        bytes += (value->isEmpty() ? EmptyMarker.size() : value->size()) + 2;
    return bytes;
}

} // namespace

ImportSummary UnreadSummary(const ContactEntries& entries)
{
    ImportSummary summary;
    summary.outcome =
        entries.noKnownColumn ? ImportSummary::Outcome::NoKnownColumn : ImportSummary::Outcome::Unreadable;
    summary.line = entries.unreadableLine;
    return summary;
}

ImportSummary AppendContacts(RecordTable& book, const ContactEntries& entries, const QDateTime& now)
{
    if (entries.unreadableLine > 0)
        return UnreadSummary(entries);
    ImportSummary summary;
    summary.found = static_cast<int>(entries.records.size());
    QSet<QString> before;
    before.reserve(book.RecordCount);
    for (int i = 1; i <= book.RecordCount; ++i)
        before.insert(keyOf(book[i]));
    QList<qsizetype> adding;
    for (qsizetype i = 0; i < entries.records.size(); ++i) {
        if (!before.isEmpty() && before.contains(keyOf(entries.records[i])))
            ++summary.alreadyThere;
        else
            adding << i;
    }
    if (book.RecordCount + adding.size() > RecordTable::Capacity) {
        summary.outcome = ImportSummary::Outcome::TooManyRecords;
        return summary;
    }
    // The count's line, " N " and CR LF, then the records'.
    qint64 bytes = QString::number(book.RecordCount + adding.size()).size() + 4;
    for (int i = 1; i <= book.RecordCount; ++i)
        bytes += fileBytesOf(book[i]);
    for (const qsizetype i : adding)
        bytes += fileBytesOf(entries.records[i]);
    if (bytes > BookFileLimit) {
        summary.outcome = ImportSummary::Outcome::TooLarge;
        return summary;
    }
    // An added entry keeps its card's UID, unless it has none or the book holds it for another entry
    // (or an entry added before it); a card without REV was last changed now, when it came in.
    QSet<QString> uids = UidsOf(book);
    for (const qsizetype i : adding) {
        Record& added = book[++book.RecordCount];
        added = entries.records[i];
        KeepUidUnique(added.Identity, uids);
        if (!added.Identity.revised.isValid())
            added.Identity.revised = RevisionTime(now);
        summary.changed += entries.changed[i] ? 1 : 0;
        summary.emptied += entries.emptied.value(i) ? 1 : 0;
        const DroppedSet dropped = entries.dropped.value(i);
        for (std::size_t kind = 0; kind < dropped.size(); ++kind)
            summary.dropped[kind] += dropped.test(kind) ? 1 : 0;
    }
    summary.added = static_cast<int>(adding.size());
    return summary;
}

ImportSummary ImportContacts(QByteArray bytes, ContactsFormat format, RecordTable& book, const QDateTime& now)
{
    return AppendContacts(book, ReadContacts(std::move(bytes), format), now);
}

QByteArray ExportBook(const RecordTable& book, ContactsFormat format, VCardVersion version, const QDateTime& exportTime)
{
    return format == ContactsFormat::VCard ? VCardBytes(book, version, exportTime) : CsvBytes(book);
}
