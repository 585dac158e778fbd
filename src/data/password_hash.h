#pragma once

// The protected form of a password: PBKDF2-HMAC-SHA256 of its UTF-8 bytes with a random salt, kept as
// one ASCII line "$pbkdf2-sha256$<rounds>$<salt>$<key>", salt and key in unpadded standard base64.
// The marker keeps the line apart from "*" and from a plain password of an earlier version. A line
// that begins with "$pbkdf2" in any case claims the protected form: it is that exact form or it is
// refused, never taken for a plain password, so a damaged or foreign hash cannot be typed in as text.

#include <QByteArray>
#include <QString>

namespace PasswordHash {
inline constexpr QStringView Marker = u"$pbkdf2-sha256$";
inline constexpr QStringView Claim = u"$pbkdf2";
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

// PBKDF2-HMAC-SHA256. Throws 51 when the crypto library fails, 53 when it cannot be loaded.
QByteArray Pbkdf2HmacSha256(const QByteArray& password, const QByteArray& salt, int rounds, qsizetype keyBytes);

// Whether the line claims the protected form (see Claim).
bool IsProtectedForm(const QString& line);
// The fields of a line in protected form. Throws 63 for a line that claims the form but is not exactly
// the layout above: the marker as written, rounds in canonical decimal (no sign, no leading zero)
// within bounds, a salt and key of their lengths.
ProtectedPassword ParseProtectedPassword(const QString& line);
QString FormatProtectedPassword(const ProtectedPassword& value);

// The protected form of password with a fresh salt. Throws 51 when no random salt can be had, 53 when
// the crypto library cannot be loaded.
QString ProtectPassword(const QString& password, int rounds = PasswordHash::kWriteRounds);

// Whether typed is the password stored in storedLine: by its hash for the protected form, as exact
// text otherwise, in constant time either way. Throws 63 for a protected line that does not parse, 53
// when the crypto library a protected line needs cannot be loaded (a plain line needs none).
bool PasswordMatches(const QString& typed, const QString& storedLine);

// Overwrites a secret with zeros in place, so that its bytes are gone before the buffer goes back to
// the allocator. A shared buffer is left as it is (writing would detach it and wipe only a fresh
// copy): wipe it through its last holder.
void WipeSecret(QByteArray& bytes);
void WipeSecret(QString& text);
