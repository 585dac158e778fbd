#include "sync/sync_account.h"

#include "data/line_file.h"
#include "errors/app_error.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

QString PasswordKey(const SyncAccount& account)
{
    const QUrl& book = account.addressBook;
    const int defaultPort = book.scheme() == u"https" ? 443 : 80;
    return u"%1@%2://%3:%4"_s.arg(account.user, book.scheme(), book.host(QUrl::FullyEncoded),
                                  QString::number(book.port(defaultPort)));
}

namespace SyncAccountFile {
namespace {

constexpr QStringView kSuffix = u"account";
constexpr int kFormat = 1;
// A few addresses and a name; a larger file is no account of ours.
constexpr qint64 kFileLimit = 64 * 1024;

} // namespace

QString PathBeside(const QString& databasePath)
{
    return LineFile::pathBeside(databasePath, kSuffix);
}

QByteArray Bytes(const SyncAccount& account)
{
    return QJsonDocument(QJsonObject{{u"format"_s, kFormat},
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
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError || root.value(u"format"_s).toInt() != kFormat)
        return std::nullopt;
    const auto text = [&root](const QString& name) -> std::optional<QString> {
        const QJsonValue value = root.value(name);
        return value.isString() ? std::optional(value.toString()) : std::nullopt;
    };
    const auto flag = [&root](const QString& name) -> std::optional<bool> {
        const QJsonValue value = root.value(name);
        return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
    };
    const auto server = text(u"server"_s);
    const auto addressBook = text(u"addressBook"_s);
    const auto user = text(u"user"_s);
    const auto certificate = text(u"trustedCertificate"_s);
    const auto automatic = flag(u"automatic"_s);
    const auto allowPlainHttp = flag(u"allowPlainHttp"_s);
    if (!server || !addressBook || !user || !certificate || !automatic || !allowPlainHttp)
        return std::nullopt;
    SyncAccount account;
    account.server = *server;
    account.addressBook = QUrl(*addressBook, QUrl::StrictMode);
    account.user = *user;
    account.automatic = *automatic;
    account.allowPlainHttp = *allowPlainHttp;
    account.trustedCertificate = certificate->toLatin1();
    // An account names an address book on a server that takes requests.
    const QString scheme = account.addressBook.scheme();
    if (!account.addressBook.isValid() || account.addressBook.host().isEmpty() ||
        (scheme != u"https" && scheme != u"http"))
        return std::nullopt;
    return account;
}

std::optional<SyncAccount> Read(const QString& path)
{
    try {
        const LineFile::UserFile file = LineFile::readUserFile(path, kFileLimit);
        if (file.refusal != LineFile::UserFile::Refusal::None)
            return std::nullopt;
        return Parse(file.bytes);
    } catch (const AppError&) {
        // Missing or unreadable: no account.
        return std::nullopt;
    }
}

void Write(const SyncAccount& account, const QString& path)
{
    LineFile::replaceFile(path, Bytes(account));
}

} // namespace SyncAccountFile
