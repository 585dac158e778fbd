// The CardDAV client over Qt Network, built as the module listoved_carddav and loaded on the first
// synchronisation (sync/carddav_client.cpp). Redirects are followed here, not by Qt, so that the
// credentials go only to the host the caller named; Qt's own authentication is never answered, so a
// 401 ends the request.

#include "sync/carddav_client.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>
#include <QXmlStreamReader>

#include <QSet>

#include <cctype>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CardDavClient)
};

constexpr auto davNs = "DAV:"_L1;
constexpr auto cardNs = "urn:ietf:params:xml:ns:carddav"_L1;
// Cards fetched by one addressbook-multiget.
constexpr qsizetype multigetBatch = 100;
constexpr int maxRedirects = 5;

struct HttpAnswer {
    int status = 0;
    QByteArray body;
    QByteArray etag;
    QUrl url; // the address that answered, after the redirects
};

// One <response> of a multistatus answer, with what the client reads of it.
struct DavResponse {
    QString href;
    int status = 0; // of the response itself (a sync-collection's deleted member), else 0
    bool propsOk = false;
    QByteArray etag;
    QString displayName;
    bool collection = false;
    bool addressBook = false;
    QString principal;
    QString home;
    QByteArray syncToken;
    QByteArray addressData;
};

struct Multistatus {
    QList<DavResponse> responses;
    QByteArray syncToken; // a sync-collection's new token
};

int statusOfLine(QStringView line)
{
    // "HTTP/1.1 404 Not Found"
    const auto parts = line.trimmed().split(u' ', Qt::SkipEmptyParts);
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

// The path of an href as the server wrote it, also when it wrote a whole URL.
QString hrefPath(const QString& href)
{
    if (href.startsWith("http://"_L1, Qt::CaseInsensitive) || href.startsWith("https://"_L1, Qt::CaseInsensitive))
        return QUrl(href).path(QUrl::FullyEncoded);
    return href;
}

std::optional<Multistatus> parseMultistatus(const QByteArray& body)
{
    QXmlStreamReader xml(body);
    Multistatus result;
    DavResponse response;
    bool inResponse = false;
    bool inPropstat = false;
    DavResponse props; // the props of the current propstat, kept when its status is 2xx
    int propstatStatus = 0;
    QStringList path; // local names of the open DAV/CardDAV elements
    bool sawMultistatus = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const auto ns = xml.namespaceUri();
            const QString name = ns == davNs || ns == cardNs ? xml.name().toString() : u"other"_s;
            path.append(name);
            if (path.size() == 1) {
                if (ns != davNs || name != "multistatus"_L1)
                    return std::nullopt;
                sawMultistatus = true;
            } else if (path.size() == 2 && name == "response"_L1) {
                inResponse = true;
                response = DavResponse{};
            } else if (inResponse && path.size() == 3 && name == "propstat"_L1) {
                inPropstat = true;
                props = DavResponse{};
                propstatStatus = 0;
            } else if (path.size() == 2 && name == "sync-token"_L1) {
                result.syncToken = xml.readElementText().trimmed().toUtf8();
                path.removeLast();
            } else if (inPropstat && path.size() == 6 && path[3] == "prop"_L1 && path[4] == "resourcetype"_L1) {
                if (name == "collection"_L1 && ns == davNs)
                    props.collection = true;
                if (name == "addressbook"_L1 && ns == cardNs)
                    props.addressBook = true;
            } else if (inPropstat && path.size() == 6 && path[3] == "prop"_L1 && name == "href"_L1) {
                const QString href = hrefPath(xml.readElementText().trimmed());
                if (path[4] == "current-user-principal"_L1)
                    props.principal = href;
                else if (path[4] == "addressbook-home-set"_L1 && props.home.isEmpty())
                    props.home = href;
                path.removeLast();
            } else if (inPropstat && path.size() == 5 && path[3] == "prop"_L1) {
                if (name == "getetag"_L1) {
                    props.etag = xml.readElementText().trimmed().toUtf8();
                    path.removeLast();
                } else if (name == "displayname"_L1) {
                    props.displayName = xml.readElementText().trimmed();
                    path.removeLast();
                } else if (name == "sync-token"_L1) {
                    props.syncToken = xml.readElementText().trimmed().toUtf8();
                    path.removeLast();
                } else if (name == "address-data"_L1) {
                    // XML reads every line end as LF; a vCard's lines end with CR LF, as a GET gives them.
                    props.addressData = xml.readElementText().toUtf8().replace("\r\n", "\n").replace("\n", "\r\n");
                    path.removeLast();
                }
            } else if (inPropstat && path.size() == 4 && name == "status"_L1) {
                propstatStatus = statusOfLine(xml.readElementText());
                path.removeLast();
            } else if (inResponse && path.size() == 3 && name == "href"_L1) {
                // A response names one href here (RFC 4918 allows more only with a status alone).
                if (response.href.isEmpty())
                    response.href = hrefPath(xml.readElementText().trimmed());
                else
                    xml.skipCurrentElement();
                path.removeLast();
            } else if (inResponse && path.size() == 3 && name == "status"_L1) {
                response.status = statusOfLine(xml.readElementText());
                path.removeLast();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (inPropstat && path.size() == 3) {
                inPropstat = false;
                if (propstatStatus >= 200 && propstatStatus < 300) {
                    response.propsOk = true;
                    if (!props.etag.isEmpty())
                        response.etag = props.etag;
                    if (!props.displayName.isEmpty())
                        response.displayName = props.displayName;
                    response.collection = response.collection || props.collection;
                    response.addressBook = response.addressBook || props.addressBook;
                    if (!props.principal.isEmpty())
                        response.principal = props.principal;
                    if (!props.home.isEmpty())
                        response.home = props.home;
                    if (!props.syncToken.isEmpty())
                        response.syncToken = props.syncToken;
                    if (!props.addressData.isEmpty())
                        response.addressData = props.addressData;
                }
            } else if (inResponse && path.size() == 2) {
                inResponse = false;
                if (!response.href.isEmpty())
                    result.responses.append(response);
            }
            if (!path.isEmpty())
                path.removeLast();
        }
    }
    if (xml.hasError() || !sawMultistatus)
        return std::nullopt;
    return result;
}

QByteArray xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

// A file name for a new card from its UID: the UID itself when it is made of letters, digits and
// "-_.", else a hash of it, so that no UID makes a path of its own.
QString cardFileName(const QByteArray& bytes)
{
    QByteArray uid;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray l = line.trimmed();
        if (l.size() > 4 && l.left(4).toUpper() == "UID:") {
            uid = l.mid(4);
            break;
        }
    }
    bool safe = !uid.isEmpty() && uid.size() <= 200 && uid[0] != '.';
    for (char c : uid)
        safe = safe && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_' || c == '.');
    if (!safe) {
        const QByteArray seed = uid.isEmpty() ? bytes : uid;
        uid = QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().left(32);
    }
    return QString::fromLatin1(uid) + u".vcf"_s;
}

QString fingerprintText(const QByteArray& digest)
{
    return QString::fromLatin1(digest.toHex(':').toUpper());
}

QByteArray normalisedFingerprint(const QByteArray& text)
{
    QByteArray hex;
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c)))
            hex.append(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return hex;
}

bool isLoopback(const QString& host)
{
    if (host.compare("localhost"_L1, Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == "https"_L1 ? 443 : 80) == b.port(b.scheme() == "https"_L1 ? 443 : 80);
}

// "dav.example.org", "127.0.0.1:5232": how the sentences name a server.
QString serverName(const QUrl& url)
{
    return url.port() > 0 ? u"%1:%2"_s.arg(url.host()).arg(url.port()) : url.host();
}

class QtCardDavClient final : public CardDavClient {
public:
    explicit QtCardDavClient(Options options)
        : options_(std::move(options))
    {
    }

    QList<AddressBookInfo> discover(const QString& server) override;
    CollectionChanges changes(const QUrl& collection, const QByteArray& syncToken,
                              const QHash<QString, QByteArray>& knownEtags) override;
    WriteResult put(const QUrl& collection, const QString& href, const QByteArray& bytes,
                    const QByteArray& ifMatch) override;
    WriteResult remove(const QUrl& collection, const QString& href, const QByteArray& ifMatch) override;

private:
    // One request with its redirects; the credentials go only to origin's host. Throws CardDavError when
    // no HTTP answer came, on 401 and 403 and on 5xx; other statuses are the caller's.
    // refusalIsAnswer: a 403 or 5xx is returned, for a request that has another way.
    HttpAnswer request(const QByteArray& method, const QUrl& url, const QUrl& origin, const QByteArray& body = {},
                       const QList<std::pair<QByteArray, QByteArray>>& headers = {}, bool refusalIsAnswer = false);
    HttpAnswer send(const QByteArray& method, const QUrl& url, bool withCredentials, const QByteArray& body,
                    const QList<std::pair<QByteArray, QByteArray>>& headers);
    Multistatus multistatus(const HttpAnswer& answer);
    HttpAnswer propfind(const QUrl& url, const QUrl& origin, const char* depth, const QByteArray& props);
    void checkAddress(const QUrl& url);
    QList<AddressBookInfo> addressBooksOf(const QUrl& home, const QUrl& origin);
    void fetch(const QUrl& collection, const QStringList& hrefs, CollectionChanges& into, bool incremental);

    Options options_;
    QNetworkAccessManager network_;
};

void QtCardDavClient::checkAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http"_L1 && url.scheme() != "https"_L1))
        throw CardDavError(Texts::tr("«%1» — не адрес сервера CardDAV").arg(url.toString(QUrl::RemoveUserInfo)));
    if (url.scheme() == "http"_L1 && !options_.allowPlainHttp && !isLoopback(url.host()))
        throw CardDavError(
            Texts::tr("сервер %1 указан без шифрования (http://): пароль и книжка шли бы по сети открыто; "
                      "укажите адрес https://")
                .arg(serverName(url)));
}

HttpAnswer QtCardDavClient::send(const QByteArray& method, const QUrl& url, bool withCredentials,
                                 const QByteArray& body, const QList<std::pair<QByteArray, QByteArray>>& headers)
{
    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Nothing of a server's answer is kept between synchronisations, nor are Qt's stored credentials used.
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    req.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    if (withCredentials && !options_.user.isEmpty()) {
        const QByteArray pair = options_.user.toUtf8() + ':' + options_.password.toUtf8();
        req.setRawHeader("Authorization", "Basic " + pair.toBase64());
    }
    for (const auto& [name, value] : headers)
        req.setRawHeader(name, value);
    if (!body.isEmpty() && !req.hasRawHeader("Content-Type"))
        req.setRawHeader("Content-Type", "application/xml; charset=utf-8");
    if (options_.onRequest)
        options_.onRequest(method, url);

    QNetworkReply* reply = network_.sendCustomRequest(req, method, body);
    QString certificateProblem;
    QByteArray untrusted;
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [&](const QList<QSslError>&) {
        const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
        const QByteArray digest = peer.digest(QCryptographicHash::Sha256);
        if (!options_.trustedCertificate.isEmpty() &&
            normalisedFingerprint(options_.trustedCertificate) == digest.toHex()) {
            reply->ignoreSslErrors();
            return;
        }
        untrusted = digest.toHex();
        certificateProblem =
            Texts::tr("сертификат сервера %1 не подтверждён центрами сертификации системы; его отпечаток "
                      "SHA-256: %2")
                .arg(serverName(url), fingerprintText(digest));
    });
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(options_.timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    HttpAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen())
        answer.body = reply->readAll();
    answer.etag = reply->rawHeader("ETag");
    answer.url = url;
    const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const auto error = reply->error();
    // Finished, and no signal of it is being handled: deleted now, not at some event loop's turn.
    delete reply;

    const QString name = serverName(url);
    if (timedOut)
        throw CardDavError(Texts::tr("сервер %1 не ответил за %2 с").arg(name).arg((options_.timeoutMs + 999) / 1000));
    if (!certificateProblem.isEmpty())
        throw CardDavError(certificateProblem, 0, untrusted);
    if (answer.status == 0) {
        switch (error) {
        case QNetworkReply::HostNotFoundError:
            throw CardDavError(Texts::tr("сервер %1 не найден").arg(name));
        case QNetworkReply::SslHandshakeFailedError:
            throw CardDavError(Texts::tr("с сервером %1 не удалось установить защищённое соединение").arg(name));
        default:
            // Refused, closed, reset: nothing listens there, or it went away.
            throw CardDavError(Texts::tr("сервер %1 не отвечает").arg(name));
        }
    }
    if (answer.status >= 300 && answer.status < 400 && location.isValid())
        answer.url = url.resolved(location);
    return answer;
}

HttpAnswer QtCardDavClient::request(const QByteArray& method, const QUrl& url, const QUrl& origin,
                                    const QByteArray& body, const QList<std::pair<QByteArray, QByteArray>>& headers,
                                    bool refusalIsAnswer)
{
    QUrl target = url;
    // Credentials written into an address go nowhere: only the caller's are sent, and only to origin.
    target.setUserInfo(QString());
    for (int hop = 0;; ++hop) {
        checkAddress(target);
        HttpAnswer answer = send(method, target, sameOrigin(target, origin), body, headers);
        const bool redirect = answer.status == 301 || answer.status == 302 || answer.status == 303 ||
                              answer.status == 307 || answer.status == 308;
        if (redirect && answer.url != target) {
            if (hop == maxRedirects)
                throw CardDavError(Texts::tr("сервер %1 перенаправляет запрос по кругу").arg(serverName(url)),
                                   answer.status);
            // An https address is never followed to plain http.
            if (target.scheme() == "https"_L1 && answer.url.scheme() != "https"_L1)
                throw CardDavError(Texts::tr("сервер %1 перенаправляет защищённый запрос на незащищённый адрес")
                                       .arg(serverName(target)),
                                   answer.status);
            target = answer.url;
            target.setUserInfo(QString());
            continue;
        }
        const QString name = serverName(target);
        if (answer.status == 401)
            throw CardDavError(Texts::tr("сервер %1 отказал в доступе: неверное имя или пароль (401)").arg(name), 401);
        if (refusalIsAnswer)
            return answer;
        if (answer.status == 403)
            throw CardDavError(Texts::tr("сервер %1 запретил это действие (403)").arg(name), 403);
        if (answer.status >= 500)
            throw CardDavError(Texts::tr("на сервере %1 произошла ошибка (%2)").arg(name).arg(answer.status),
                               answer.status);
        return answer;
    }
}

Multistatus QtCardDavClient::multistatus(const HttpAnswer& answer)
{
    if (answer.status != 207)
        throw CardDavError(
            Texts::tr("сервер %1 ответил на запрос CardDAV кодом %2").arg(serverName(answer.url)).arg(answer.status),
            answer.status);
    std::optional<Multistatus> parsed = parseMultistatus(answer.body);
    if (!parsed)
        throw CardDavError(Texts::tr("сервер %1 прислал неразборчивый ответ").arg(serverName(answer.url)));
    return *parsed;
}

HttpAnswer QtCardDavClient::propfind(const QUrl& url, const QUrl& origin, const char* depth, const QByteArray& props)
{
    const QByteArray body = R"(<?xml version="1.0" encoding="utf-8"?>)"
                            R"(<d:propfind xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav"><d:prop>)" +
                            props + "</d:prop></d:propfind>";
    return request("PROPFIND", url, origin, body, {{"Depth", depth}});
}

QList<AddressBookInfo> QtCardDavClient::addressBooksOf(const QUrl& home, const QUrl& origin)
{
    const Multistatus listing = multistatus(propfind(home, origin, "1", "<d:resourcetype/><d:displayname/>"));
    QList<AddressBookInfo> books;
    for (const DavResponse& r : listing.responses) {
        if (!r.addressBook)
            continue;
        const QUrl url = home.resolved(QUrl(r.href));
        books.append({url, r.displayName.isEmpty() ? url.path().section(u'/', -2, -2) : r.displayName});
    }
    return books;
}

QList<AddressBookInfo> QtCardDavClient::discover(const QString& server)
{
    QString text = server.trimmed();
    if (!text.contains("://"_L1))
        text = (isLoopback(text.section(u':', 0, 0)) ? u"http://"_s : u"https://"_s) + text;
    QUrl given(text, QUrl::StrictMode);
    if (given.path().isEmpty())
        given.setPath(u"/"_s);
    checkAddress(given);
    const QUrl origin = given;
    const QByteArray startProps =
        "<d:resourcetype/><d:displayname/><d:current-user-principal/><c:addressbook-home-set/>";

    // An address given with a path may be the address book itself, or the principal or the home.
    QString principal;
    QString home;
    if (given.path() != "/"_L1) {
        const HttpAnswer answer = propfind(given, origin, "0", startProps);
        if (answer.status == 207) {
            for (const DavResponse& r : multistatus(answer).responses) {
                if (r.addressBook)
                    return {{answer.url.resolved(QUrl(r.href)),
                             r.displayName.isEmpty() ? given.path().section(u'/', -2, -2) : r.displayName}};
                if (!r.home.isEmpty())
                    home = r.home;
                if (!r.principal.isEmpty())
                    principal = r.principal;
            }
        }
    }
    // RFC 6764: the well-known address leads to the service's context path (redirects followed).
    QUrl context = given;
    if (home.isEmpty() && principal.isEmpty()) {
        QUrl wellKnown = given;
        wellKnown.setPath(u"/.well-known/carddav"_s);
        wellKnown.setQuery(QString());
        const HttpAnswer answer = propfind(wellKnown, origin, "0", "<d:current-user-principal/>");
        if (answer.status == 207) {
            context = answer.url;
            for (const DavResponse& r : multistatus(answer).responses)
                if (!r.principal.isEmpty())
                    principal = r.principal;
        }
    }
    if (home.isEmpty() && principal.isEmpty()) {
        const HttpAnswer answer = propfind(context, origin, "0", "<d:current-user-principal/>");
        if (answer.status == 207)
            for (const DavResponse& r : multistatus(answer).responses)
                if (!r.principal.isEmpty())
                    principal = r.principal;
    }
    if (home.isEmpty() && !principal.isEmpty()) {
        const QUrl principalUrl = context.resolved(QUrl(principal));
        for (const DavResponse& r :
             multistatus(propfind(principalUrl, origin, "0", "<c:addressbook-home-set/>")).responses)
            if (!r.home.isEmpty())
                home = r.home;
    }
    const QUrl homeUrl = home.isEmpty() ? context : context.resolved(QUrl(home));
    return addressBooksOf(homeUrl, origin);
}

void QtCardDavClient::fetch(const QUrl& collection, const QStringList& hrefs, CollectionChanges& into, bool incremental)
{
    QSet<QString> pending(hrefs.cbegin(), hrefs.cend());
    bool multigetWorks = true;
    for (qsizetype from = 0; multigetWorks && from < hrefs.size(); from += multigetBatch) {
        QByteArray body = R"(<?xml version="1.0" encoding="utf-8"?>)"
                          R"(<c:addressbook-multiget xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav">)"
                          "<d:prop><d:getetag/><c:address-data/></d:prop>";
        for (const QString& href : hrefs.mid(from, multigetBatch))
            body += "<d:href>" + xmlEscaped(href) + "</d:href>";
        body += "</c:addressbook-multiget>";
        const HttpAnswer answer = request("REPORT", collection, collection, body, {{"Depth", "1"}});
        if (answer.status != 207) {
            multigetWorks = false;
            break;
        }
        for (const DavResponse& r : multistatus(answer).responses) {
            if (!pending.contains(r.href))
                continue;
            if (r.propsOk && !r.addressData.isEmpty()) {
                into.changed.append({r.href, r.etag, r.addressData});
                pending.remove(r.href);
            } else if (r.status == 404 || (!r.propsOk && r.status == 0)) {
                // Deleted between the listing and the fetch.
                pending.remove(r.href);
                if (incremental)
                    into.removed.append(r.href);
            }
        }
    }
    // A server without multiget, or one that left cards out: one GET each.
    for (const QString& href : hrefs) {
        if (!pending.contains(href))
            continue;
        const HttpAnswer answer = request("GET", collection.resolved(QUrl(href)), collection);
        if (answer.status == 404 || answer.status == 410) {
            if (incremental)
                into.removed.append(href);
            continue;
        }
        if (answer.status != 200)
            throw CardDavError(
                Texts::tr("сервер %1 не отдал карточку %2 (%3)").arg(serverName(collection), href).arg(answer.status),
                answer.status);
        into.changed.append({href, answer.etag, answer.body});
    }
}

CollectionChanges QtCardDavClient::changes(const QUrl& collection, const QByteArray& syncToken,
                                           const QHash<QString, QByteArray>& knownEtags)
{
    checkAddress(collection);
    const QString self = collection.path(QUrl::FullyEncoded);
    CollectionChanges result;
    // Nothing known yet (a first synchronisation): an initial sync-collection (RFC 6578 3.8, an empty
    // token) lists every card with its ETag and gives the token, where a server answers it several
    // times faster than a PROPFIND of the whole collection (Radicale: 0.16 s against 0.65 s for 1000
    // cards). Known cards without a token list by PROPFIND, which every server answers, in one request.
    if (!syncToken.isEmpty() || knownEtags.isEmpty()) {
        const QByteArray body = R"(<?xml version="1.0" encoding="utf-8"?>)"
                                R"(<d:sync-collection xmlns:d="DAV:"><d:sync-token>)" +
                                xmlEscaped(QString::fromUtf8(syncToken)) +
                                "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop>"
                                "</d:sync-collection>";
        // 403 or 409 with valid-sync-token: the token expired; 400, 405, 501: no sync-collection here; a
        // server may also fail (5xx) on a token it does not know. The complete listing is right in every case.
        const HttpAnswer answer = request("REPORT", collection, collection, body, {}, true);
        if (answer.status == 207) {
            const Multistatus changed = multistatus(answer);
            const bool initial = syncToken.isEmpty();
            result.syncToken = changed.syncToken;
            result.complete = initial;
            QStringList fetchList;
            for (const DavResponse& r : changed.responses) {
                if (r.href == self || r.collection)
                    continue;
                if (r.status == 404 || (!r.propsOk && r.status != 0)) {
                    if (!initial)
                        result.removed.append(r.href);
                } else if (!r.etag.isEmpty() && knownEtags.value(r.href) == r.etag) {
                    if (initial)
                        result.unchanged.append(r.href);
                    // else our own write, already known
                } else {
                    fetchList.append(r.href);
                }
            }
            fetch(collection, fetchList, result, !initial);
            return result;
        }
    }
    const HttpAnswer answer = propfind(collection, collection, "1", "<d:resourcetype/><d:getetag/><d:sync-token/>");
    const Multistatus listing = multistatus(answer);
    result.complete = true;
    QStringList fetchList;
    for (const DavResponse& r : listing.responses) {
        if (r.href == self || r.collection) {
            if (r.href == self)
                result.syncToken = r.syncToken;
            continue;
        }
        if (r.etag.isEmpty())
            continue;
        if (knownEtags.value(r.href) == r.etag)
            result.unchanged.append(r.href);
        else
            fetchList.append(r.href);
    }
    fetch(collection, fetchList, result, false);
    return result;
}

WriteResult QtCardDavClient::put(const QUrl& collection, const QString& href, const QByteArray& bytes,
                                 const QByteArray& ifMatch)
{
    checkAddress(collection);
    QUrl target;
    QList<std::pair<QByteArray, QByteArray>> headers{{"Content-Type", "text/vcard; charset=utf-8"}};
    if (href.isEmpty()) {
        QUrl folder = collection;
        if (!folder.path().endsWith(u'/'))
            folder.setPath(folder.path() + u'/');
        target = folder.resolved(QUrl(cardFileName(bytes)));
        headers.append(std::pair<QByteArray, QByteArray>("If-None-Match", "*"));
    } else {
        target = collection.resolved(QUrl(href));
        headers.append(std::pair<QByteArray, QByteArray>("If-Match", ifMatch));
    }
    const HttpAnswer answer = request("PUT", target, collection, bytes, headers);
    WriteResult result;
    result.href = target.path(QUrl::FullyEncoded);
    if (answer.status == 412) {
        result.outcome = WriteResult::Outcome::PreconditionFailed;
    } else if (answer.status == 404 && !href.isEmpty()) {
        result.outcome = WriteResult::Outcome::Gone;
    } else if (answer.status >= 200 && answer.status < 300) {
        // A weak tag does not name these bytes: the next listing tells.
        if (!answer.etag.startsWith("W/"))
            result.etag = answer.etag;
    } else {
        throw CardDavError(Texts::tr("сервер %1 не принял карточку (%2)").arg(serverName(target)).arg(answer.status),
                           answer.status);
    }
    return result;
}

WriteResult QtCardDavClient::remove(const QUrl& collection, const QString& href, const QByteArray& ifMatch)
{
    checkAddress(collection);
    const QUrl target = collection.resolved(QUrl(href));
    const HttpAnswer answer = request("DELETE", target, collection, {}, {{"If-Match", ifMatch}});
    WriteResult result;
    result.href = target.path(QUrl::FullyEncoded);
    if (answer.status == 412)
        result.outcome = WriteResult::Outcome::PreconditionFailed;
    else if (answer.status == 404 || answer.status == 410)
        result.outcome = WriteResult::Outcome::Gone;
    else if (answer.status < 200 || answer.status >= 300)
        throw CardDavError(Texts::tr("сервер %1 не удалил карточку (%2)").arg(serverName(target)).arg(answer.status),
                           answer.status);
    return result;
}

} // namespace

// The module and the program are built together, so they share the class; the caller owns the client.
extern "C" Q_DECL_EXPORT CardDavClient* ListovedCreateCardDavClient(const CardDavClient::Options& options)
{
    return new QtCardDavClient(options);
}
