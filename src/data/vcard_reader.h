#pragma once

// vCard 2.1, 3.0 and 4.0 as phones, mail programs and contact services write them. Lines are unfolded
// and quoted-printable soft breaks joined on the bytes, before any decoding, since either may fall
// between the bytes of one letter. A value without a CHARSET is UTF-8 when its bytes are valid UTF-8,
// Windows-1251 otherwise. Pictures, logos, sounds, keys and unknown X- properties are skipped, and
// the entry says which kinds it lost (Contact::dropped); CATEGORIES become one "Группы" item.
//
// Two characters carry what the escapes of vCard cannot say, so that the book's own export comes back
// whole: U+2028 (line separator) reads as a lone LF, U+2029 (paragraph separator) as a lone CR.

#include "data/contact.h"

#include <QByteArray>

ContactList ReadVCards(const QByteArray& bytes);
