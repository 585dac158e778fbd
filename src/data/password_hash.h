#pragma once

// The protected form of a password: PBKDF2-HMAC-SHA256 of its UTF-8 bytes with a random salt, kept as
// one ASCII line "$pbkdf2-sha256$<rounds>$<salt>$<key>", salt and key in unpadded standard base64.
// The marker keeps the line apart from "*" and from a plain password of an earlier version.

#include <QByteArray>
#include <QString>

namespace PasswordHash {
inline constexpr QStringView Marker = u"$pbkdf2-sha256$";
inline constexpr int kWriteRounds = 600000;
// Bounds of a stored round count: below them a line protects little, above them one check takes seconds.
inline constexpr int kMinRounds = 1000;
inline constexpr int kMaxRounds = 10000000;
inline constexpr qsizetype kSaltBytes = 16;
inline constexpr qsizetype kKeyBytes = 32;
} // namespace PasswordHash

struct ProtectedPassword {
    int Rounds = 0;
    QByteArray Salt;
    QByteArray Key;
};

// PBKDF2-HMAC-SHA256. Throws 51 when the crypto library fails.
QByteArray Pbkdf2HmacSha256(const QByteArray& password, const QByteArray& salt, int rounds, qsizetype keyBytes);

bool IsProtectedForm(const QString& line);
// The fields of a line in protected form. Throws 63 for a line that carries the marker but is not
// exactly the layout above with a salt and key of their lengths and rounds within bounds.
ProtectedPassword ParseProtectedPassword(const QString& line);
QString FormatProtectedPassword(const ProtectedPassword& value);

// The protected form of password with a fresh salt. Throws 51 when no random salt can be had.
QString ProtectPassword(const QString& password, int rounds = PasswordHash::kWriteRounds);

// Whether typed is the password stored in storedLine: by its hash for the protected form, as exact
// text otherwise. Throws 63 for a protected line that does not parse.
bool PasswordMatches(const QString& typed, const QString& storedLine);
