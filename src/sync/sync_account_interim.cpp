// Interim: the account file and the keyring's loader as sync_account.h and keyring.h state them, until
// their own implementation (sync_account.cpp, keyring_module.cpp) lands; this file goes then. The
// keyring is never there meanwhile, so the password is kept in memory for the run.

#include "errors/app_error.h"
#include "errors/error_code.h"
#include "data/line_file.h"
#include "sync/keyring.h"
#include "sync/sync_account.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

QString PasswordKey(const SyncAccount& account)
{
    const QUrl& url = account.addressBook;
    return u"%1@%2://%3:%4"_s.arg(account.user, url.scheme(), url.host())
        .arg(url.port(url.scheme() == u"https"_s ? 443 : 80));
}

namespace SyncAccountFile {

QString PathBeside(const QString& databasePath)
{
    return LineFile::pathBeside(databasePath, u"account");
}

QByteArray Bytes(const SyncAccount& account)
{
    return QJsonDocument(QJsonObject{{u"format"_s, 1},
                                     {u"server"_s, account.server},
                                     {u"addressBook"_s, account.addressBook.toString(QUrl::FullyEncoded)},
                                     {u"user"_s, account.user},
                                     {u"automatic"_s, account.automatic},
                                     {u"allowPlainHttp"_s, account.allowPlainHttp},
                                     {u"trustedCertificate"_s, QString::fromLatin1(account.trustedCertificate)}})
        .toJson(QJsonDocument::Indented);
}

std::optional<SyncAccount> Parse(const QByteArray& bytes)
{
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    if (o.value(u"format"_s).toInt() != 1)
        return std::nullopt;
    SyncAccount a;
    a.server = o.value(u"server"_s).toString();
    a.addressBook = QUrl(o.value(u"addressBook"_s).toString(), QUrl::StrictMode);
    a.user = o.value(u"user"_s).toString();
    a.automatic = o.value(u"automatic"_s).toBool();
    a.allowPlainHttp = o.value(u"allowPlainHttp"_s).toBool();
    a.trustedCertificate = o.value(u"trustedCertificate"_s).toString().toLatin1();
    return a;
}

std::optional<SyncAccount> Read(const QString& path)
{
    try {
        const LineFile::UserFile file = LineFile::readUserFile(path, 1024 * 1024);
        if (file.refusal != LineFile::UserFile::Refusal::None)
            return std::nullopt;
        return Parse(file.bytes);
    } catch (...) {
        return std::nullopt;
    }
}

void Write(const SyncAccount& account, const QString& path)
{
    LineFile::replaceFile(path, Bytes(account));
}

} // namespace SyncAccountFile

std::unique_ptr<Keyring> LoadKeyring(const QString&)
{
    throw AppError(ErrorCode::FileNotFound, u"listoved_keyring"_s);
}
