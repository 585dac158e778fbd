#pragma once

// Real CardDAV servers for the tests, started on 127.0.0.1 by the test itself and killed with it:
// Radicale (Debian "radicale", a plain htpasswd user, its own address book made by MKCOL as a client
// makes one) and Xandikos (Debian "xandikos", no authentication, its default address book).

#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <utility>

// A free TCP port of the loopback address.
quint16 FreeLoopbackPort();
// Hang guard: whether something answers a connection on the port within 20 s.
bool WaitForLoopbackPort(quint16 port);
// The process is killed when the test ends, also when it crashes.
void DiesWithTheTest(QProcess& process);

class DavServer {
public:
    enum class Kind { Radicale, Xandikos };
    // Starts the server with its data in folder (made when missing); check started(). tls (Radicale
    // only): HTTPS with a certificate of its own for 127.0.0.1 that no authority vouches for.
    DavServer(Kind kind, const QString& folder, bool tls = false);
    ~DavServer();
    DavServer(const DavServer&) = delete;
    DavServer& operator=(const DavServer&) = delete;

    bool started() const { return started_; }
    Kind kind() const { return kind_; }
    QString name() const { return kind_ == Kind::Radicale ? QStringLiteral("radicale") : QStringLiteral("xandikos"); }
    // "http://127.0.0.1:PORT/" ("https:" with TLS)
    QUrl root() const { return root_; }
    // The address book's collection, ending in "/".
    QUrl book() const { return book_; }
    QString user() const { return QStringLiteral("listoved"); }
    QString password() const { return QStringLiteral("secret"); }
    // The SHA-256 fingerprint (hex) of the TLS certificate; empty without TLS.
    QByteArray certificateFingerprint() const { return fingerprint_; }

    // Kills the server (it stays stopped until restart()), as a server that goes away does.
    void kill();
    // Starts it again on the same port and data.
    bool restart();

    // A plain request of another client, with the server's credentials; the status, 0 for none, and
    // the body. Hang guard: 10 s.
    std::pair<int, QByteArray> request(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                                       const QList<std::pair<QByteArray, QByteArray>>& headers = {});
    // Another client's card PUT at book()/name (no precondition); the HTTP status.
    int putCard(const QString& name, const QByteArray& card);
    int deleteCard(const QString& name);
    // The card's bytes at book()/name, empty when there is none.
    QByteArray card(const QString& name);
    // How many cards the address book holds; -1 when it cannot be listed.
    int cardCount();
    // The names of the address book's cards (as card() takes them), sorted; one "<no listing: status>"
    // when it cannot be listed.
    QStringList cardNames();
    // Deletes every card of the address book, for a test that begins with an empty one.
    bool clear();
    // How many cards Radicale has stored in the address book's folder so far, read from its storage
    // without a request: for a test that stops a client after so many writes.
    int storedCards() const;

private:
    bool start();

    Kind kind_;
    QString folder_;
    quint16 port_ = 0;
    QUrl root_;
    QUrl book_;
    QProcess process_;
    bool started_ = false;
    bool tls_ = false;
    QByteArray fingerprint_;
    QNetworkAccessManager network_;
};
