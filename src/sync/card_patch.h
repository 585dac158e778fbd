#pragma once

// A server's card changed by exactly what the user changed in the book. The book holds five fields of
// what a card may say; a card written from them alone would drop the photo, the properties the book
// has no place for, the groups and parameters other programs set. So the card sent up for a changed
// entry is the server's card with the values that changed replaced, and nothing else touched.
//
// What changed is found on the cards the export writes for the entry as last synchronised and as it
// is now, property by property (the same name, parameters and value are the same property; a
// property's group and an item's X-ABLabel are not compared, so a label changed alone does not go up).
// A property of the server's card stands for one of the export's when the reader gives the same
// entry for each of them alone, whatever its parameters, group, escaping or folding.

#include "data/record_table.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>

// The entry the book makes of a card, as the import makes it (the book's rules on characters applied,
// the card's UID and REV as its identity); none when the reader refuses the bytes or they are not
// exactly one card.
std::optional<Record> CardRecord(const QByteArray& card);

// serverCard with the values in which now differs from synced replaced (a property whose value the
// book removed is removed, one it added is added before END:VCARD, in the export's form), and REV set
// to now's revision (revisedNow when now's is unknown). Lines not concerned keep their bytes and their
// order; a replaced property keeps its group and its parameters except the encoding, character set and
// value type, which follow its new value, written in the escaping of the card's own version (3.0 for
// 2.1). A replaced value no property of the card stands for any more (the server changed it too)
// replaces the first of the card's properties of its name whose value synced did not hold; else it is
// added. When now and synced write the same
// card, serverCard comes back as it is.
QByteArray PatchedCard(const QByteArray& serverCard, const Record& synced, const Record& now,
                       const QDateTime& revisedNow = QDateTime::currentDateTimeUtc());

// The names of the properties ("TEL", "EMAIL", "NOTE", ...) whose values differ between the cards the
// export writes for a and for b: what PatchedCard would change to turn a into b.
QSet<QString> ChangedProperties(const Record& a, const Record& b);
