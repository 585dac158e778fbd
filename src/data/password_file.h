#pragma once

// "code" holds the start-up password on its one line: "*" for none, the protected form of the
// password, or a plain password as earlier versions wrote it.

#include "data/password_hash.h"

#include <QString>

namespace PasswordFile {
inline constexpr QStringView NoPassword = u"*";
} // namespace PasswordFile

// The first line, blanks trimmed. Throws 53/76 when the file is missing, 62 when it is empty, 63 when it
// holds a protected form that does not parse.
QString ReadPasswordFile(const QString& path);

// What a save of the change window stores for the text of its box: "*" for an empty box, one or two
// blanks and "*" itself, the protected form of any other text.
QString PasswordLineFor(const QString& boxText, int rounds = PasswordHash::kWriteRounds);

// Replaces the file with line as its one line.
void WritePasswordFile(const QString& path, const QString& line);
