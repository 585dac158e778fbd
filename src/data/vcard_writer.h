#pragma once

// The book as vCards: one card an entry with N, FN, ADR, TEL and NOTE (the personal data), UTF-8,
// CR LF, lines folded at 75 octets between letters, text escaped as the RFCs say. A line break of the
// personal data is "\n"; a lone LF and a lone CR, which vCard has no escape for, are written as U+2028
// and U+2029, which the reader takes back (and which the book cannot hold itself: the code page has
// neither).

#include "data/record_table.h"

#include <QByteArray>

enum class VCardVersion {
    V3, // RFC 2426, what every program reads
    V4, // RFC 6350
};

QByteArray VCardBytes(const RecordTable& book, VCardVersion version);
