#pragma once

// The account the book synchronises with: the file "База.account" beside "База.Datebase", JSON,
// written atomically and private (0600) like the book's other files. It holds no password: that is
// kept in the desktop's keyring (keyring.h), or, without one, in memory for the run only.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

struct SyncAccount {
    // What the user gave: a server's name, its address or an address book's address.
    QString server;
    // The address book the book synchronises with, found from server (CardDavClient::discover).
    QUrl addressBook;
    QString user;
    // Synchronise after the book is shown at start-up and before the save at the exit.
    bool automatic = false;
    // Plain http:// to a host other than the loopback address, allowed after the user was warned.
    bool allowPlainHttp = false;
    // The SHA-256 fingerprint (hex) of the one certificate the user chose to trust for this server.
    QByteArray trustedCertificate;

    bool operator==(const SyncAccount&) const = default;
};

// The keyring's name for the account's password: the user at the address book's server
// ("anna@https://dav.example.org:443"), so that another address book of the same server shares it.
QString PasswordKey(const SyncAccount& account);

namespace SyncAccountFile {

// The account file of the database file at databasePath: the same name with the suffix "account".
QString PathBeside(const QString& databasePath);

QByteArray Bytes(const SyncAccount& account);
// None for anything Bytes did not write.
std::optional<SyncAccount> Parse(const QByteArray& bytes);

// None when the file is missing, cannot be read or is damaged (no account, as for a book never set up).
// Never throws.
std::optional<SyncAccount> Read(const QString& path);
// Writes Bytes(account) at path as the program writes its own files (atomically, 0600). Throws the
// program's error of the failed write.
void Write(const SyncAccount& account, const QString& path);

} // namespace SyncAccountFile
