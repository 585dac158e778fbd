#include "data/password_hash.h"

#include "errors/app_error.h"

#include <QStringList>

#include <algorithm>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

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

} // namespace

QByteArray Pbkdf2HmacSha256(const QByteArray& password, const QByteArray& salt, int rounds, qsizetype keyBytes)
{
    QByteArray key(keyBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                          rounds, EVP_sha256(), static_cast<int>(keyBytes),
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw AppError(ErrorCode::InternalError, u"PKCS5_PBKDF2_HMAC"_s);
    return key;
}

bool IsProtectedForm(const QString& line)
{
    return line.startsWith(PasswordHash::Marker);
}

ProtectedPassword ParseProtectedPassword(const QString& line)
{
    using namespace PasswordHash;
    if (!IsProtectedForm(line))
        refuse(u"no marker"_s);
    const QStringList fields = QStringView(line).sliced(Marker.size()).toString().split(u'$');
    if (fields.size() != 3)
        refuse(u"%1 fields behind the marker instead of 3"_s.arg(fields.size()));

    const QString& rounds = fields.at(0);
    const bool digits =
        !rounds.isEmpty() && std::all_of(rounds.begin(), rounds.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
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
    if (RAND_bytes(reinterpret_cast<unsigned char*>(value.Salt.data()), static_cast<int>(kSaltBytes)) != 1)
        throw AppError(ErrorCode::InternalError, u"RAND_bytes"_s);
    value.Key = Pbkdf2HmacSha256(password.toUtf8(), value.Salt, rounds, kKeyBytes);
    return FormatProtectedPassword(value);
}

bool PasswordMatches(const QString& typed, const QString& storedLine)
{
    if (!IsProtectedForm(storedLine))
        return typed == storedLine;
    const ProtectedPassword stored = ParseProtectedPassword(storedLine);
    const QByteArray key = Pbkdf2HmacSha256(typed.toUtf8(), stored.Salt, stored.Rounds, stored.Key.size());
    return CRYPTO_memcmp(key.constData(), stored.Key.constData(), static_cast<size_t>(key.size())) == 0;
}
