#include "data/password_hash.h"

#include "data/crypto_library.h"
#include "errors/app_error.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>
#include <string.h>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kBase64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

[[noreturn]] void refuse(const QString& why)
{
    throw AppError(ErrorCode::BadPasswordFile, why);
}

// Only the one spelling that encoding gives back: no padding, no blanks, no stray low bits.
QByteArray decodeField(QStringView field, qsizetype bytes, const char* name)
{
    const QByteArray text = field.toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(text, kBase64 | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != bytes || decoded.decoded.toBase64(kBase64) != text)
        refuse(QString::fromLatin1(name) + u" is not %1 bytes of unpadded base64"_s.arg(bytes));
    return decoded.decoded;
}

// SHA-256 of the text's UTF-16 units.
QByteArray sha256(const QString& text)
{
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t))),
        QCryptographicHash::Sha256);
}

// Equal lengths assumed; every byte is looked at, whatever the first difference.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    Q_ASSERT(a.size() == b.size());
    volatile unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference = difference | static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// The C library's wipe, which the compiler may not leave out as it may a store to a buffer about to
// be freed; it needs no libcrypto, which a run with no password set never loads.
void zero(void* bytes, size_t size)
{
    explicit_bzero(bytes, size);
}

} // namespace

QByteArray Pbkdf2HmacSha256(const QByteArray& password, const QByteArray& salt, int rounds, qsizetype keyBytes)
{
    QByteArray key(keyBytes, Qt::Uninitialized);
    if (!CryptoLibrary::Pbkdf2HmacSha256(password, salt, rounds, key))
        throw AppError(ErrorCode::InternalError, u"PKCS5_PBKDF2_HMAC"_s);
    return key;
}

bool IsProtectedForm(const QString& line)
{
    return line.startsWith(PasswordHash::Claim, Qt::CaseInsensitive);
}

ProtectedPassword ParseProtectedPassword(const QString& line)
{
    using namespace PasswordHash;
    if (!line.startsWith(Marker))
        refuse(u"not the marker %1"_s.arg(Marker));
    const QStringList fields = QStringView(line).sliced(Marker.size()).toString().split(u'$');
    if (fields.size() != 3)
        refuse(u"%1 fields behind the marker instead of 3"_s.arg(fields.size()));

    const QString& rounds = fields.at(0);
    // One spelling per count, the one FormatProtectedPassword writes: digits only, no leading zero.
    const bool digits = !rounds.isEmpty() && rounds.front() != u'0' &&
                        std::all_of(rounds.begin(), rounds.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool ok = false;
    const qint64 count = digits ? rounds.toLongLong(&ok) : 0;
    if (!ok || count < kMinRounds || count > kMaxRounds)
        refuse(u"rounds"_s);

    ProtectedPassword value;
    value.Rounds = static_cast<int>(count);
    value.Salt = decodeField(fields.at(1), kSaltBytes, "salt");
    value.Key = decodeField(fields.at(2), kKeyBytes, "key");
    return value;
}

QString FormatProtectedPassword(const ProtectedPassword& value)
{
    return PasswordHash::Marker + QString::number(value.Rounds) + u'$' +
           QString::fromLatin1(value.Salt.toBase64(kBase64)) + u'$' + QString::fromLatin1(value.Key.toBase64(kBase64));
}

QString ProtectPassword(const QString& password, int rounds)
{
    using namespace PasswordHash;
    Q_ASSERT(rounds >= kMinRounds && rounds <= kMaxRounds);
    ProtectedPassword value;
    value.Rounds = rounds;
    value.Salt = QByteArray(kSaltBytes, Qt::Uninitialized);
    if (!CryptoLibrary::RandomBytes(value.Salt))
        throw AppError(ErrorCode::InternalError, u"RAND_bytes"_s);
    QByteArray utf8 = password.toUtf8();
    try {
        value.Key = Pbkdf2HmacSha256(utf8, value.Salt, rounds, kKeyBytes);
    } catch (const AppError&) {
        WipeSecret(utf8);
        throw;
    }
    WipeSecret(utf8);
    return FormatProtectedPassword(value);
}

bool PasswordMatches(const QString& typed, const QString& storedLine)
{
    if (!IsProtectedForm(storedLine)) {
        // Digests of equal length, so neither the time nor an early exit tells how much of the text
        // matched. The UTF-16 units are hashed as they are: a lone surrogate stays itself.
        QByteArray a = sha256(typed);
        QByteArray b = sha256(storedLine);
        const bool same = sameBytes(a, b);
        WipeSecret(a);
        WipeSecret(b);
        return same;
    }
    const ProtectedPassword stored = ParseProtectedPassword(storedLine);
    QByteArray utf8 = typed.toUtf8();
    QByteArray key;
    try {
        key = Pbkdf2HmacSha256(utf8, stored.Salt, stored.Rounds, stored.Key.size());
    } catch (const AppError&) {
        WipeSecret(utf8);
        throw;
    }
    WipeSecret(utf8);
    const bool same = sameBytes(key, stored.Key);
    WipeSecret(key);
    return same;
}

void WipeSecret(QByteArray& bytes)
{
    if (!bytes.isEmpty() && bytes.isDetached())
        zero(bytes.data(), static_cast<size_t>(bytes.size()));
}

void WipeSecret(QString& text)
{
    if (!text.isEmpty() && text.isDetached())
        zero(text.data(), static_cast<size_t>(text.size()) * sizeof(QChar));
}
