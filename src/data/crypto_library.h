#pragma once

// libcrypto, loaded when a protected password is first made or checked rather than before main: a
// book without a password, or with a plain one, never maps it.

#include <QByteArray>
#include <QString>

namespace CryptoLibrary {
// The library's file as the loader looks it up.
QString FileName();

// PBKDF2-HMAC-SHA256, false when the library fails. Throws AppError 53 with a note naming the library
// when it cannot be loaded or lacks a function.
bool Pbkdf2HmacSha256(const QByteArray& password, const QByteArray& salt, int rounds, QByteArray& key);
// Random bytes from the library's generator, false when it has none to give. Throws as above.
bool RandomBytes(QByteArray& bytes);
} // namespace CryptoLibrary
