#pragma once

// The CardDAV client: finds a user's address books on a server, lists what changed in one since a
// synchronisation token and writes cards with their preconditions. It lives in a module of its own
// (listoved_carddav, carddav_module.cpp) that links Qt Network, loaded on the first synchronisation, so
// that start-up never maps the network library; this header names none of it. Each call is
// synchronous for the caller: it runs the requests in a local event loop, each under a time limit.

#include "sync/carddav_types.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <exception>
#include <functional>
#include <memory>

// A failure of a request: the server gone, a time limit, a refusal (401, 403), a server error (5xx),
// an answer that is no CardDAV answer, a certificate that does not check, plain HTTP to another host.
// The sentence names the server and what happened, in Russian, and never the password.
class CardDavError : public std::exception {
public:
    explicit CardDavError(QString sentence, int httpStatus = 0, QByteArray untrustedCertificate = {})
        : sentence_(std::move(sentence))
        , httpStatus_(httpStatus)
        , untrustedCertificate_(std::move(untrustedCertificate))
        , utf8_(sentence_.toUtf8())
    {
    }
    const QString& sentence() const noexcept { return sentence_; }
    // The server's HTTP status when it answered one, else 0.
    int httpStatus() const noexcept { return httpStatus_; }
    // For a certificate that does not check: its SHA-256 fingerprint (hex), which the user may choose
    // to trust (Options::trustedCertificate); else empty.
    const QByteArray& untrustedCertificate() const noexcept { return untrustedCertificate_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString sentence_;
    int httpStatus_;
    QByteArray untrustedCertificate_;
    QByteArray utf8_;
};

class CardDavClient {
public:
    struct Options {
        // HTTP Basic credentials, sent only to the host (scheme, name and port) of the address a call
        // is given; kept in memory only.
        QString user;
        QString password;
        // Plain http:// is refused to any host but the loopback address unless this is set (after the
        // user was warned).
        bool allowPlainHttp = false;
        // The SHA-256 fingerprint (hex, colons and case ignored) of a certificate the user chose to
        // trust for this server although the system's authorities do not vouch for it.
        QByteArray trustedCertificate;
        // The time limit of each request.
        int timeoutMs = 30000;
        // Called with the method and the URL of every request sent (redirects included); for tests and
        // a future log. Never sees a header.
        std::function<void(const QByteArray& method, const QUrl& url)> onRequest;
    };

    virtual ~CardDavClient() = default;

    // The address books of the user on the server: a server name ("dav.example.org"), its address or
    // an address book's address, which is returned as it is. RFC 6764's well-known address, then the
    // user's principal and its address-book home (RFC 6352), then the home's address books.
    virtual QList<AddressBookInfo> discover(const QString& server) = 0;

    // What changed in the address book at collection since syncToken (RFC 6578), or, with no token, one
    // the server refuses or a server without tokens, the complete listing (with the new token when the
    // server offers one). knownEtags: the cards known from the last synchronisation, href → ETag; a card
    // listed with its known ETag is not fetched (nor listed in an incremental answer: our own write).
    // With nothing changed it costs one request.
    virtual CollectionChanges changes(const QUrl& collection, const QByteArray& syncToken,
                                      const QHash<QString, QByteArray>& knownEtags) = 0;

    // Writes a card. href empty: a new card, named after its UID in the collection, that must not exist
    // there yet (If-None-Match: *); else the card at href, which must still be the version ifMatch. A
    // card deleted on the server meanwhile mostly ends PreconditionFailed too (an If-Match matches no
    // missing card, RFC 7232); Gone is a server's 404. The ETag is empty when the server gave none or a
    // weak one.
    virtual WriteResult put(const QUrl& collection, const QString& href, const QByteArray& bytes,
                            const QByteArray& ifMatch) = 0;

    // Deletes the card at href of the collection's server if it is still the version ifMatch (the
    // collection names the server, whose host alone gets the credentials).
    virtual WriteResult remove(const QUrl& collection, const QString& href, const QByteArray& ifMatch) = 0;
};

// The client of the module in the program folder (listoved_carddav). Throws AppError 53 when the module
// cannot be loaded, as the other modules do.
std::unique_ptr<CardDavClient> LoadCardDavClient(const QString& programFolder, const CardDavClient::Options& options);
