#pragma once

// The desktop's keyring (the Secret Service, through QtKeychain), where an account's password is
// kept. It lives in a module of its own (listoved_keyring, keyring_module.cpp) that links QtKeychain
// and Qt D-Bus, loaded when a password is first needed, so that start-up maps neither. Each call is
// synchronous for the caller (a local event loop, under a time limit: a keyring that does not answer
// is no keyring).

#include <QString>

#include <memory>

class Keyring {
public:
    enum class Outcome {
        Done,
        NotFound,    // read, remove: no password kept under the key
        Unavailable, // no keyring on this desktop, or it refused (locked, the user said no)
    };

    virtual ~Keyring() = default;
    // The keys are PasswordKey(account) (sync_account.h), under the service "listoved".
    virtual Outcome read(const QString& key, QString& password) = 0;
    virtual Outcome write(const QString& key, const QString& password) = 0;
    virtual Outcome remove(const QString& key) = 0;
};

// The keyring of the module in the program folder (listoved_keyring). Throws AppError 53 when the
// module cannot be loaded, as the other modules do.
std::unique_ptr<Keyring> LoadKeyring(const QString& programFolder);
