#pragma once

// The book as vCards of the version asked for, UTF-8, CR LF, lines folded at 75 octets between
// letters, text escaped as that version says. A card: VERSION, PRODID, the entry's UID (a new one for
// an entry without), REV, in 4.0 KIND, N, FN, ORG, the entry's Address and Phone as the preferred ADR
// and TEL (4.0: a tel: URI where the number is a global one), then the labelled lines at the head of
// the personal data as the properties they came from (personal_data_lines.h) and the rest as NOTE.
// A line break of the personal data is "\n"; a lone LF and a lone CR, which vCard has no escape for,
// are written as U+2028 and U+2029, which the reader takes back (and which the book cannot hold
// itself: the code page has neither).

#include "data/record_table.h"

#include <QByteArray>
#include <QDateTime>

enum class VCardVersion {
    V3, // RFC 2426, what every program reads
    V4, // RFC 6350
};

// A line of a card, ended by CR LF: at most 75 octets, then continuation lines of a blank and at most
// 74, never cut inside the bytes of one letter.
void AppendVCardLine(QByteArray& out, const QString& line);

// The card of one entry, appended to out: what VCardBytes writes for each record of the book. The
// synchronisation sends it for an entry new here and compares two of them to patch a server's card.
void AppendVCard(QByteArray& out, const Record& record, VCardVersion version, const QDateTime& exportTime);

// exportTime stands for the time of the last change of an entry whose identity does not know it.
QByteArray VCardBytes(const RecordTable& book, VCardVersion version, const QDateTime& exportTime);
