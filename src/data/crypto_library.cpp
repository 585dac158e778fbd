#include "data/crypto_library.h"

#include "errors/app_error.h"

#include <QCoreApplication>
#include <QLibrary>

#include <openssl/evp.h>
#include <openssl/opensslv.h>
#include <openssl/rand.h>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CryptoLibrary)
};

// The types come from the headers the build has, so a changed signature does not compile.
struct Functions {
    decltype(&PKCS5_PBKDF2_HMAC) pbkdf2 = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&RAND_bytes) randomBytes = nullptr;
    QString failure;
};

// The cast is unchecked: F must be the type of the function that name stands for, which the
// decltype fields ensure.
template <typename F> bool resolve(QLibrary& library, const char* name, F& function)
{
    function = reinterpret_cast<F>(library.resolve(name));
    return function != nullptr;
}

Functions load()
{
    Functions f;
    // Kept loaded to the end of the run: the functions are called through these pointers.
    static QLibrary library(u"crypto"_s, OPENSSL_VERSION_MAJOR);
    if (!library.load()) {
        f.failure = Texts::tr("Не найдена библиотека шифрования %1 (пакет libssl3), без которой нельзя проверить или "
                              "записать защищённый пароль. Установите её и запустите программу снова.")
                        .arg(CryptoLibrary::FileName());
        return f;
    }
    if (!resolve(library, "PKCS5_PBKDF2_HMAC", f.pbkdf2) || !resolve(library, "EVP_sha256", f.sha256) ||
        !resolve(library, "RAND_bytes", f.randomBytes)) {
        f.failure = Texts::tr("В библиотеке шифрования %1 нет нужных программе функций: она другой версии. Установите "
                              "библиотеку OpenSSL %2 (пакет libssl3) и запустите программу снова.")
                        .arg(CryptoLibrary::FileName(), QString::number(OPENSSL_VERSION_MAJOR));
        f.pbkdf2 = nullptr;
    }
    return f;
}

const Functions& functions()
{
    // Initialised once, even with several threads calling; a library installed later is noticed
    // only after a restart, as the messages say.
    static const Functions f = load();
    if (!f.failure.isEmpty()) {
        AppError error(ErrorCode::FileNotFound, CryptoLibrary::FileName());
        error.setNote(f.failure);
        throw error;
    }
    return f;
}

} // namespace

QString CryptoLibrary::FileName()
{
    return u"libcrypto.so.%1"_s.arg(OPENSSL_VERSION_MAJOR);
}

// The caller sizes key beforehand: its size is the number of bytes derived, 32 for a 256-bit key.
// False means OpenSSL refused; a missing library throws instead.
bool CryptoLibrary::Pbkdf2HmacSha256(const QByteArray& password, const QByteArray& salt, int rounds, QByteArray& key)
{
    const Functions& f = functions();
    return f.pbkdf2(password.constData(), static_cast<int>(password.size()),
                    reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()), rounds,
                    f.sha256(), static_cast<int>(key.size()), reinterpret_cast<unsigned char*>(key.data())) == 1;
}

bool CryptoLibrary::RandomBytes(QByteArray& bytes)
{
    // Overwrites the whole array at its present size; only a return of 1 counts as success, as
    // RAND_bytes can also give 0 or -1.
    return functions().randomBytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size())) == 1;
}
