#include "data/vcard_writer.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kLineOctets = 75;

QString escaped(const QString& value)
{
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        switch (c.unicode()) {
        case u'\\':
            out += u"\\\\"_s;
            break;
        case u';':
            out += u"\\;"_s;
            break;
        case u',':
            out += u"\\,"_s;
            break;
        case u'\r':
            if (i + 1 < value.size() && value.at(i + 1) == u'\n') {
                out += u"\\n"_s;
                ++i;
            } else {
                out += u'\x2029';
            }
            break;
        case u'\n':
            out += u'\x2028';
            break;
        case 0x2028:
        case 0x2029:
            // What the book would store for them: the code page has neither.
            out += u'?';
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A line of at most 75 octets, then continuation lines of a blank and at most 74, never cut inside
// the bytes of one letter.
void putLine(QByteArray& out, const QString& text)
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

} // namespace

QByteArray VCardBytes(const RecordTable& book, VCardVersion version)
{
    QByteArray out;
    out.reserve(qsizetype(book.RecordCount) * 256);
    for (int i = 1; i <= book.RecordCount; ++i) {
        const Record& r = book[i];
        putLine(out, u"BEGIN:VCARD"_s);
        putLine(out, version == VCardVersion::V3 ? u"VERSION:3.0"_s : u"VERSION:4.0"_s);
        putLine(out, u"N:"_s + escaped(r.Surname) + u';' + escaped(r.FirstName) + u";;;"_s);
        // The reader takes the formatted name only for an entry without either name, and then it must
        // be empty too.
        QString formatted = r.FirstName;
        if (!r.FirstName.isEmpty() && !r.Surname.isEmpty())
            formatted += u' ';
        formatted += r.Surname;
        putLine(out, u"FN:"_s + escaped(formatted));
        if (!r.Address.isEmpty())
            putLine(out, u"ADR:;;"_s + escaped(r.Address) + u";;;;"_s);
        if (!r.Phone.isEmpty())
            putLine(out, u"TEL:"_s + escaped(r.Phone));
        if (!r.PersonalData.isEmpty())
            putLine(out, u"NOTE:"_s + escaped(r.PersonalData));
        putLine(out, u"END:VCARD"_s);
    }
    return out;
}
