#include "data/csv_reader.h"

#include "data/csv_writer.h"
#include "data/line_file.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <array>

using namespace Qt::StringLiterals;

namespace {

QString fileText(const QByteArray& bytes)
{
    // A byte order mark settles the encoding: malformed bytes after it become replacement
    // characters and do not switch to the other decoding.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.sliced(3));
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder converts only when its result is stored in a QString, so hasError() means
    // something only after this line.
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return LineFile::decode(bytes);
}

// One table row with the file line it starts on, counted from 1. Quoted line breaks and skipped
// blank rows make that line differ from the row's index.
struct Row {
    QStringList cells;
    int line = 0;
};

// Counts the candidates outside quotes in the header line and takes the most frequent. A doubled
// quote flips the state twice and so changes nothing. For a,b;c,d the counts are 1, 0 and 2, so
// the comma wins.
QChar separatorOf(const QString& text)
{
    std::array<qsizetype, 3> counts{};
    const std::array<QChar, 3> candidates{u';', u'\t', u','};
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u'\n')
            break;
        else if (!quoted)
            for (std::size_t i = 0; i < candidates.size(); ++i)
                if (c == candidates[i])
                    ++counts[i];
    }
    std::size_t best = 0;
    // The strict comparison lets the earlier candidate win a tie, and a header with no candidate
    // at all, such as a single column, gets the semicolon.
    for (std::size_t i = 1; i < candidates.size(); ++i)
        if (counts[i] > counts[best])
            best = i;
    return candidates[best];
}

// The rows of the text; false with the line of the cell whose quotes never close.
bool parseRows(const QString& text, QList<Row>& rows, int& badLine)
{
    const QChar sep = separatorOf(text);
    // A file without any LF ends its lines at CR.
    const QChar end = text.contains(u'\n') ? u'\n' : u'\r';
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        Row row;
        row.line = line;
        QString cell;
        bool rowDone = false;
        while (!rowDone) {
            qsizetype quotedPart = 0;
            if (i < n && text.at(i) == u'"') {
                const int cellLine = line;
                ++i;
                bool closed = false;
                while (i < n) {
                    // A run of plain characters at once.
                    const qsizetype run = i;
                    while (i < n && text.at(i) != u'"' && text.at(i) != end)
                        ++i;
                    cell += QStringView(text).sliced(run, i - run);
                    if (i == n)
                        break;
                    const QChar c = text.at(i++);
                    if (c == u'"') {
                        if (i < n && text.at(i) == u'"') {
                            cell += u'"';
                            ++i;
                        } else {
                            closed = true;
                            break;
                        }
                    } else if (c == end) {
                        ++line;
                        // Every line break of a cell is the book's CR LF, whatever ends the rows; the
                        // book's own export writes a lone LF as U+2028.
                        if (end == u'\r' || !cell.endsWith(u'\r'))
                            cell += u'\r';
                        cell += u'\n';
                    }
                }
                if (!closed) {
                    badLine = cellLine;
                    return false;
                }
                quotedPart = cell.size();
            }
            // Unquoted text, or what follows the closing quote, up to the separator or the line end.
            const qsizetype run = i;
            while (i < n && text.at(i) != sep && text.at(i) != end)
                ++i;
            cell += QStringView(text).sliced(run, i - run);
            if (i >= n || text.at(i) == end) {
                if (end == u'\n' && cell.size() > quotedPart && cell.endsWith(u'\r'))
                    cell.chop(1);
                rowDone = true;
                if (i < n)
                    ++line;
            }
            ++i;
            // A lone LF of the book's own, which no table holds as one (the code page has no U+2028).
            cell.replace(u'\x2028', u'\n');
            row.cells << cell;
            cell.clear();
        }
        if (!(row.cells.size() == 1 && row.cells.front().isEmpty()))
            rows << row;
    }
    return true;
}

enum class Role {
    Ignored,
    Family,
    Given,
    Additional,
    Formatted,
    Organisation,
    Title,
    Nickname,
    Note,
    Groups,
    Email,
    Website,
    Birthday,
    Item, // a line under label; a date for Годовщина
    BirthYear,
    BirthMonth,
    BirthDay,
    Phone,       // a fixed kind, in label
    Address,     // a whole address
    AddressPart, // part of the address group `group`
    GroupType,   // the kind of the numbered group `group`
    GroupValue,  // the value of the numbered group `group`
};

// Parts of an address in the order they are joined.
enum AddressPart { Street, Extended, PoBox, City, Region, PostalCode, Country, AddressParts };

// What a header says about the cells below it. The label serves Phone and Address, the group
// serves the three group roles, and the part is an index into Group::parts for AddressPart. A
// default Column is an ignored one.
struct Column {
    Role role = Role::Ignored;
    QString label;
    QString group;
    int part = 0;
};

Column column(Role role, QString label = {}, QString group = {}, int part = 0)
{
    return {role, std::move(label), std::move(group), part};
}

QString normalised(const QString& header)
{
    return header.trimmed().toLower();
}

const QHash<QString, Column>& fixedColumns()
{
    static const QHash<QString, Column> table = [] {
        QHash<QString, Column> t;
        auto add = [&](std::initializer_list<const char16_t*> names, Column c) {
            for (const char16_t* name : names)
                t.insert(normalised(QString::fromUtf16(name)), c);
        };
        add({u"Фамилия", u"Last Name", u"Family Name", u"Surname"}, column(Role::Family));
        add({u"Имя", u"First Name", u"Given Name"}, column(Role::Given));
        add({u"Отчество", u"Middle Name", u"Additional Name"}, column(Role::Additional));
        add({u"ФИО", u"Полное имя", u"Name", u"Display Name", u"Full Name"}, column(Role::Formatted));
        add({u"Организация", u"Компания", u"Organization", u"Organization Name", u"Company"},
            column(Role::Organisation));
        add({u"Должность", u"Job Title", u"Organization Title", u"Title"}, column(Role::Title));
        add({u"Псевдоним", u"Nickname"}, column(Role::Nickname));
        add({u"Примечание", u"Примечания", u"Заметки", u"Личные данные", u"Notes", u"Note"}, column(Role::Note));
        add({u"Группы", u"Group Membership", u"Labels", u"Categories"}, column(Role::Groups));
        add({u"Эл. почта", u"Электронная почта", u"Адрес эл. почты", u"E-mail", u"Email", u"E-mail Address",
             u"Primary Email", u"Secondary Email"},
            column(Role::Email));
        add({u"Сайт", u"Веб-страница", u"Web Page 1", u"Web Page 2", u"Web Page"}, column(Role::Website));
        add({u"День рождения", u"Birthday"}, column(Role::Birthday));
        add({u"Birth Year"}, column(Role::BirthYear));
        add({u"Birth Month"}, column(Role::BirthMonth));
        add({u"Birth Day"}, column(Role::BirthDay));
        add({u"Роль"}, column(Role::Item, u"Роль"_s));
        add({u"Мессенджер"}, column(Role::Item, u"Мессенджер"_s));
        add({u"Годовщина", u"Anniversary"}, column(Role::Item, u"Годовщина"_s));
        add({u"Группы"}, column(Role::Item, u"Группы"_s));
        add({u"Телефон", u"Phone", u"Primary Phone"}, column(Role::Phone, u"Телефон"_s));
        add({u"Мобильный", u"Мобильный телефон", u"Сотовый", u"Mobile Number", u"Mobile Phone", u"Mobile"},
            column(Role::Phone, u"Мобильный телефон"_s));
        add({u"Рабочий телефон", u"Work Phone", u"Business Phone"}, column(Role::Phone, u"Рабочий телефон"_s));
        add({u"Домашний телефон", u"Home Phone"}, column(Role::Phone, u"Домашний телефон"_s));
        add({u"Факс", u"Fax Number", u"Business Fax", u"Home Fax"}, column(Role::Phone, u"Факс"_s));
        add({u"Рабочий факс"}, column(Role::Phone, u"Рабочий факс"_s));
        add({u"Домашний факс"}, column(Role::Phone, u"Домашний факс"_s));
        add({u"Пейджер", u"Pager Number", u"Pager"}, column(Role::Phone, u"Пейджер"_s));
        add({u"Адрес", u"Address"}, column(Role::Address, u"Адрес"_s));
        add({u"Рабочий адрес"}, column(Role::Address, u"Рабочий адрес"_s));
        add({u"Домашний адрес"}, column(Role::Address, u"Домашний адрес"_s));
        add({u"E-mail 2 Address", u"E-mail 3 Address"}, column(Role::Email));
        add({u"Other Phone", u"Car Phone", u"Company Main Phone"}, column(Role::Phone, u"Телефон"_s));
        // A mail program's address columns, one group for home and one for work (a desktop mail
        // program's "Business", "Other" a third).
        for (const auto& [prefix, group] : {std::pair{u"Home", u"home"}, std::pair{u"Work", u"work"},
                                            std::pair{u"Business", u"work"}, std::pair{u"Other", u"other"}}) {
            const QString p = QString::fromUtf16(prefix);
            const QString g = QString::fromUtf16(group);
            const auto part = [&](const QString& suffix, int which) {
                t.insert(normalised(p + suffix), column(Role::AddressPart, {}, g, which));
            };
            part(u" Address"_s, Street);
            part(u" Street"_s, Street);
            part(u" Address 2"_s, Extended);
            part(u" Street 2"_s, Extended);
            part(u" PO Box"_s, PoBox);
            part(u" City"_s, City);
            part(u" State"_s, Region);
            part(u" ZipCode"_s, PostalCode);
            part(u" Postal Code"_s, PostalCode);
            part(u" Country"_s, Country);
            part(u" Country/Region"_s, Country);
        }
        return t;
    }();
    return table;
}

Column columnOf(const QString& header)
{
    const QString name = normalised(header);
    if (const auto fixed = fixedColumns().constFind(name); fixed != fixedColumns().constEnd())
        return *fixed;
    // A contact service's numbered groups: "Phone 1 - Type", "Phone 1 - Value", "Address 2 - City", ...
    static const QRegularExpression numbered(u"^(phone|e-mail|address|organization|website) (\\d+) - (.+)$"_s);
    const auto m = numbered.match(name);
    if (!m.hasMatch()) {
        // A repeat of a column: "Эл. почта 2", "Мобильный телефон 3", "Телефон (Дача) 2".
        static const QRegularExpression repeat(u"^(.*\\S) ([2-9]|[1-9]\\d+)$"_s);
        const QString trimmed = header.trimmed();
        const auto r = repeat.match(trimmed);
        const QString base = r.hasMatch() ? r.captured(1) : trimmed;
        if (const auto fixed = fixedColumns().constFind(normalised(base));
            r.hasMatch() && fixed != fixedColumns().constEnd())
            return *fixed;
        // A number under a label of its own, as the export writes it: "Телефон (Дача)".
        static const QRegularExpression ownLabel(u"^Телефон \\((.+)\\)$"_s, QRegularExpression::CaseInsensitiveOption);
        if (const auto own = ownLabel.match(base); own.hasMatch())
            return column(Role::Phone, own.captured(1));
        return {};
    }
    const QString kind = m.captured(1);
    const QString field = m.captured(3);
    const QString group = kind + u' ' + m.captured(2);
    if (field == u"type" || field == u"label")
        return column(Role::GroupType, {}, group);
    if (kind == u"organization") {
        if (field == u"name")
            return column(Role::Organisation);
        if (field == u"title")
            return column(Role::Title);
        return {};
    }
    if (kind == u"address") {
        static const QHash<QString, int> parts{
            {u"street"_s, Street}, {u"extended address"_s, Extended}, {u"po box"_s, PoBox},    {u"city"_s, City},
            {u"region"_s, Region}, {u"postal code"_s, PostalCode},    {u"country"_s, Country},
        };
        if (field == u"formatted")
            return column(Role::GroupValue, {}, group);
        if (parts.contains(field))
            return column(Role::AddressPart, {}, group, parts.value(field));
        return {};
    }
    if (field == u"value")
        return column(Role::GroupValue, {}, group);
    return {};
}

// The pieces of one numbered or home/work group, collected from its columns in whatever order they
// come.
struct Group {
    QString type;
    QString value;
    std::array<QString, AddressParts> parts;
};

// Follows the order of the AddressPart enum, not that of the columns, and skips missing parts so
// that no stray commas appear.
QString joinedParts(const std::array<QString, AddressParts>& parts)
{
    QStringList present;
    for (const QString& p : parts)
        if (!p.isEmpty())
            present << p;
    return present.join(u", "_s);
}

// The formatted address, and after it each part it lacks (a PO box it leaves out).
QString withMissingParts(const QString& formatted, const std::array<QString, AddressParts>& parts)
{
    QStringList lines{formatted};
    for (const QString& p : parts)
        if (!p.isEmpty() && !formatted.contains(p, Qt::CaseInsensitive))
            lines << p;
    return lines.join(u", "_s);
}

// A contact service's groups are " ::: "-separated; "* myContacts", which every contact is in, says
// nothing, and the asterisk of its other system groups ("* starred") is no part of the name.
QString groupNames(const QString& cell)
{
    QStringList names;
    for (QString name : cell.split(u" ::: "_s)) {
        name = name.trimmed();
        if (name.startsWith(u'*')) {
            name = name.sliced(1).trimmed();
            if (name.compare(u"myContacts"_s, Qt::CaseInsensitive) == 0 ||
                name.compare(u"My Contacts"_s, Qt::CaseInsensitive) == 0)
                continue;
        }
        if (!name.isEmpty())
            names << name;
    }
    return names.join(u", "_s);
}

// Looks for words anywhere in the type, so several kinds can hold at once: "Work Fax" sets both
// work and fax. Address groups use the work and home flags too.
PhoneKinds phoneKinds(const QString& type)
{
    const QString t = type.toLower();
    PhoneKinds k;
    k.work = t.contains(u"work"_s) || t.contains(u"business"_s);
    k.home = t.contains(u"home"_s);
    k.cell = t.contains(u"mobile"_s) || t.contains(u"cell"_s);
    k.fax = t.contains(u"fax"_s);
    k.pager = t.contains(u"pager"_s);
    return k;
}

Contact contactOf(const QList<Column>& columns, const QStringList& cells)
{
    Contact c;
    QList<std::pair<QString, Group>> groups; // in column order
    auto groupOf = [&](const QString& name) -> Group& {
        for (auto& [n, g] : groups)
            if (n == name)
                return g;
        groups.append({name, Group{}});
        return groups.back().second;
    };
    QString year, month, day;
    for (qsizetype i = 0; i < columns.size() && i < cells.size(); ++i) {
        const Column& col = columns[i];
        const QString v = UnguardedCsvCell(cells[i]);
        if (v.isEmpty() && col.role != Role::GroupType)
            continue;
        switch (col.role) {
        case Role::Ignored:
            break;
        case Role::Family:
            c.family = v;
            break;
        case Role::Given:
            c.given = v;
            break;
        case Role::Additional:
            c.additional = v;
            break;
        case Role::Formatted:
            c.formattedName = v;
            break;
        case Role::Organisation:
            if (c.organisation.isEmpty())
                c.organisation = v;
            break;
        case Role::Title:
            c.items.append({u"Должность"_s, v});
            break;
        case Role::Nickname:
            c.items.append({u"Псевдоним"_s, v});
            break;
        case Role::Note:
            c.notes << v;
            break;
        case Role::Groups:
            if (const QString names = groupNames(v); !names.isEmpty())
                c.items.append({GroupsLabel.toString(), names});
            break;
        case Role::Email:
            c.items.append({u"Эл. почта"_s, v});
            break;
        case Role::Website:
            c.items.append({u"Сайт"_s, v});
            break;
        case Role::Birthday:
            c.items.append({u"День рождения"_s, BirthdayText(v.trimmed())});
            break;
        case Role::Item:
            c.items.append({col.label, col.label == u"Годовщина" ? BirthdayText(v.trimmed()) : v});
            break;
        case Role::BirthYear:
            year = v;
            break;
        case Role::BirthMonth:
            month = v;
            break;
        case Role::BirthDay:
            day = v;
            break;
        case Role::Phone:
            c.phones.append({v, col.label, 0});
            break;
        case Role::Address:
            c.addresses.append({v, col.label, 0});
            break;
        case Role::AddressPart:
            groupOf(col.group).parts[static_cast<std::size_t>(col.part)] = v;
            break;
        case Role::GroupType:
            groupOf(col.group).type = v;
            break;
        case Role::GroupValue:
            groupOf(col.group).value = v;
            break;
        }
    }
    if (!day.isEmpty() || !month.isEmpty()) {
        const auto two = [](const QString& s) { return s.size() == 1 ? u'0' + s : s; };
        QString date = two(day) + u'.' + two(month);
        if (!year.isEmpty())
            date += u'.' + year;
        c.items.append({u"День рождения"_s, date});
    }
    for (const auto& [name, g] : groups) {
        // "* Mobile": the asterisk marks the primary value.
        QString type = g.type;
        const int preference = type.startsWith(u'*') ? 1 : 0;
        if (preference)
            type = type.sliced(1).trimmed();
        const QStringList values = g.value.isEmpty() ? QStringList() : g.value.split(u" ::: "_s);
        const PhoneKinds kinds = phoneKinds(type);
        if (name.startsWith(u"phone"_s)) {
            for (const QString& v : values)
                c.phones.append({v, PhoneLabel(kinds), preference});
        } else if (name.startsWith(u"e-mail"_s)) {
            for (const QString& v : values)
                c.items.append({u"Эл. почта"_s, v});
        } else if (name.startsWith(u"website"_s)) {
            for (const QString& v : values)
                c.items.append({u"Сайт"_s, v});
        } else {
            const QString line = values.isEmpty() ? joinedParts(g.parts) : withMissingParts(values.front(), g.parts);
            if (!line.isEmpty())
                c.addresses.append(
                    {line, AddressLabel(kinds.work || name == u"work", kinds.home || name == u"home"), preference});
        }
    }
    return c;
}

} // namespace

ContactList ReadCsvContacts(QByteArray bytes)
{
    ContactList result;
    QList<Row> rows;
    // Each whole form of the file goes once the next is made: bytes, text, rows, contacts.
    QString text = fileText(bytes);
    bytes = {};
    const bool parsed = parseRows(text, rows, result.unreadableLine);
    text = QString();
    if (!parsed)
        return result;
    if (rows.isEmpty())
        return result;
    QList<Column> columns;
    bool known = false;
    for (const QString& header : rows.front().cells) {
        columns << columnOf(header);
        known = known || columns.back().role != Role::Ignored;
    }
    if (!known) {
        result.unreadableLine = rows.front().line;
        result.noKnownColumn = true;
        return result;
    }
    result.contacts.reserve(rows.size() - 1);
    for (qsizetype r = 1; r < rows.size(); ++r) {
        result.contacts << contactOf(columns, rows[r].cells);
        rows[r].cells = {};
    }
    return result;
}

QStringList CsvHeaderExamples()
{
    return {u"Фамилия"_s,   u"Имя"_s,        u"Отчество"_s,      u"Адрес"_s,          u"Телефон"_s,
            u"Мобильный"_s, u"Эл. почта"_s,  u"Личные данные"_s, u"Last Name"_s,      u"First Name"_s,
            u"E-mail"_s,    u"Given Name"_s, u"Family Name"_s,   u"Phone 1 - Value"_s};
}
