#include "sync/carddav_client.h"
#include "support/dav_servers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

// The CardDAV client module, loaded as the program loads it, against real servers started here on
// 127.0.0.1: Radicale (with a plain htpasswd user) and Xandikos (no authentication, other habits), and
// small Python HTTP peers that record what reaches them.
class TestCardDavClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void discoveryFromTheBareServerFindsTheAddressBook_data();
    void discoveryFromTheBareServerFindsTheAddressBook();
    void discoveryFromThePrincipalFindsTheAddressBook_data();
    void discoveryFromThePrincipalFindsTheAddressBook();
    void newCardsAreCreatedAndListedWhole_data();
    void newCardsAreCreatedAndListedWhole();
    void anotherClientsChangesComeIncrementally_data();
    void anotherClientsChangesComeIncrementally();
    void staleWritesAreRefusedAndTheServersCardStays_data();
    void staleWritesAreRefusedAndTheServersCardStays();
    void aWrongPasswordIsSaidWithoutThePassword();
    void plainHttpToAnotherHostIsRefused();
    void aRedirectToAnotherHostGetsNoCredentials();
    void aServerThatDoesNotAnswerEndsWithinTheTimeLimit();
    void aServerKilledBetweenTwoRequestsIsSaid();
    void aFailingOrGarbledAnswerIsSaid_data();
    void aFailingOrGarbledAnswerIsSaid();
    void anUncheckedCertificateIsRefusedUntilTrustedByItsFingerprint();

private:
    struct Server {
        QString name;
        QUrl root;
        QUrl book;
        QString user;
        QString password;
    };
    const Server& server(const QString& name) const { return name == "radicale"_L1 ? radicale_ : xandikos_; }
    std::unique_ptr<CardDavClient> client(const Server& s, int* requests = nullptr, int timeoutMs = 10000);
    // A plain request of another client, with the server's credentials.
    QNetworkReply* raw(const Server& s, const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                       const QList<std::pair<QByteArray, QByteArray>>& headers = {});
    QProcess* startRecorder(quint16 port, const QString& log, const QString& redirectTo = {},
                            const QString& certificate = {});

    QTemporaryDir dir_;
    QList<QProcess*> processes_;
    std::unique_ptr<DavServer> radicaleServer_;
    std::unique_ptr<DavServer> xandikosServer_;
    Server radicale_;
    Server xandikos_;
    QNetworkAccessManager network_;
};

namespace {

QByteArray Card(const QByteArray& uid, const QByteArray& name)
{
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid + "\r\nFN:" + name + "\r\nN:" + name + ";;;;\r\nEND:VCARD\r\n";
}

const RemoteCard* Find(const QList<RemoteCard>& cards, const QString& href)
{
    for (const RemoteCard& c : cards)
        if (c.href == href)
            return &c;
    return nullptr;
}

// Answers every request with a redirect to the target, or with 404 without one (503 under /broken/,
// a 207 that is no XML under /malformed/), over TLS with the
// certificate and key of a PEM file when it is given, and appends each
// request's method, path and Authorization header (or "-") to the log.
constexpr auto recorderScript = R"PY(
import http.server, sys
import ssl
port, log = int(sys.argv[1]), sys.argv[2]
target = sys.argv[3] if len(sys.argv) > 3 else ""
certificate = sys.argv[4] if len(sys.argv) > 4 else ""
class Handler(http.server.BaseHTTPRequestHandler):
    def answer(self):
        length = int(self.headers.get("Content-Length") or 0)
        if length:
            self.rfile.read(length)
        with open(log, "a") as f:
            f.write(f"{self.command} {self.path} {self.headers.get('Authorization', '-')}\n")
        if "/broken/" in self.path:
            self.send_response(503)
        elif "/malformed/" in self.path:
            body = b"<html>Not a multistatus"
            self.send_response(207)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        elif target:
            self.send_response(307)
            self.send_header("Location", target + self.path)
        else:
            self.send_response(404)
        self.send_header("Content-Length", "0")
        self.end_headers()
    do_GET = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = answer
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", port), Handler)
if certificate:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate)
    server.socket = context.wrap_socket(server.socket, server_side=True)
server.serve_forever()
)PY"_L1;

} // namespace

QProcess* TestCardDavClient::startRecorder(quint16 port, const QString& log, const QString& redirectTo,
                                           const QString& certificate)
{
    auto* p = new QProcess(this);
    DiesWithTheTest(*p);
    QStringList args{dir_.filePath(u"recorder.py"_s), QString::number(port), log};
    if (!redirectTo.isEmpty() || !certificate.isEmpty())
        args << redirectTo;
    if (!certificate.isEmpty())
        args << certificate;
    p->start(u"/usr/bin/python3"_s, args);
    processes_.append(p);
    return WaitForLoopbackPort(port) ? p : nullptr;
}

void TestCardDavClient::initTestCase()
{
    QVERIFY(dir_.isValid());
    QFile script(dir_.filePath(u"recorder.py"_s));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QString(recorderScript).toUtf8());
    script.close();

    radicaleServer_ = std::make_unique<DavServer>(DavServer::Kind::Radicale, dir_.filePath(u"radicale"_s));
    xandikosServer_ = std::make_unique<DavServer>(DavServer::Kind::Xandikos, dir_.filePath(u"xandikos"_s));
    QVERIFY2(radicaleServer_->started(), "Radicale did not start");
    QVERIFY2(xandikosServer_->started(), "Xandikos did not start");
    for (const DavServer* d : {radicaleServer_.get(), xandikosServer_.get()})
        (d == radicaleServer_.get() ? radicale_ : xandikos_) = {d->name(), d->root(), d->book(), d->user(), d->password()};
}

void TestCardDavClient::cleanupTestCase()
{
    for (QProcess* p : processes_) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
}

std::unique_ptr<CardDavClient> TestCardDavClient::client(const Server& s, int* requests, int timeoutMs)
{
    CardDavClient::Options options;
    options.user = s.user;
    options.password = s.password;
    options.timeoutMs = timeoutMs;
    if (requests)
        options.onRequest = [requests](const QByteArray&, const QUrl&) { ++*requests; };
    return LoadCardDavClient(QStringLiteral(LISTOVED_PROGRAM_DIR), options);
}

QNetworkReply* TestCardDavClient::raw(const Server& s, const QByteArray& method, const QUrl& url,
                                      const QByteArray& body, const QList<std::pair<QByteArray, QByteArray>>& headers)
{
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Basic " + (s.user + u':' + s.password).toUtf8().toBase64());
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = network_.sendCustomRequest(request, method, body);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    reply->setParent(this);
    return reply;
}

void TestCardDavClient::discoveryFromTheBareServerFindsTheAddressBook_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("radicale") << u"radicale"_s;
    QTest::newRow("xandikos") << u"xandikos"_s;
}

void TestCardDavClient::discoveryFromThePrincipalFindsTheAddressBook_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("principal");
    QTest::newRow("radicale") << u"radicale"_s << u"/listoved/"_s;
    QTest::newRow("xandikos") << u"xandikos"_s << u"/user/"_s;
}

void TestCardDavClient::discoveryFromThePrincipalFindsTheAddressBook()
{
    QFETCH(QString, server);
    QFETCH(QString, principal);
    const Server& s = this->server(server);
    QList<QUrl> urls;
    for (const AddressBookInfo& b : client(s)->discover(s.root.resolved(QUrl(principal)).toString()))
        urls.append(b.url);
    QVERIFY2(urls.contains(s.book), qPrintable(QDebug::toString(urls)));
}

void TestCardDavClient::discoveryFromTheBareServerFindsTheAddressBook()
{
    QFETCH(QString, server);
    const Server& s = this->server(server);
    auto dav = client(s);
    const QList<AddressBookInfo> found = dav->discover(s.root.toString());
    QList<QUrl> urls;
    for (const AddressBookInfo& b : found)
        urls.append(b.url);
    QVERIFY2(urls.contains(s.book), qPrintable(QDebug::toString(urls)));
    if (server == "radicale"_L1)
        QCOMPARE(found.value(urls.indexOf(s.book)).displayName, u"Книжка"_s);
    // The server's name and port alone: plain HTTP, as to the loopback address only.
    QCOMPARE(dav->discover(u"127.0.0.1:%1"_s.arg(s.root.port())).size(), found.size());
    // The address book's own address is taken as it is.
    const QList<AddressBookInfo> itself = dav->discover(s.book.toString());
    QCOMPARE(itself.size(), 1);
    QCOMPARE(itself[0].url, s.book);
}

void TestCardDavClient::newCardsAreCreatedAndListedWhole_data()
{
    discoveryFromTheBareServerFindsTheAddressBook_data();
}

void TestCardDavClient::newCardsAreCreatedAndListedWhole()
{
    QFETCH(QString, server);
    const Server& s = this->server(server);
    int requests = 0;
    auto dav = client(s, &requests);
    QHash<QString, QByteArray> known;
    QHash<QString, QByteArray> sent;
    for (const QByteArray& uid : {"new-1"_ba, "new-2"_ba}) {
        const QByteArray bytes = Card(uid, "Иванов " + uid);
        const WriteResult w = dav->put(s.book, {}, bytes, {});
        QCOMPARE(w.outcome, WriteResult::Outcome::Done);
        QCOMPARE(w.href, s.book.path() + QString::fromLatin1(uid) + u".vcf"_s);
        QVERIFY(!w.etag.isEmpty());
        QNetworkReply* back = raw(s, "GET", s.book.resolved(QUrl(w.href)));
        QCOMPARE(back->readAll(), bytes);
        QCOMPARE(back->rawHeader("ETag"), w.etag);
        known.insert(w.href, w.etag);
        sent.insert(w.href, bytes);
    }
    // A UID that is no file name gets a name of its own.
    const WriteResult odd = dav->put(s.book, {}, Card("../x y", "Петров"), {});
    QCOMPARE(odd.outcome, WriteResult::Outcome::Done);
    QVERIFY2(!odd.href.contains(u' ') && !odd.href.contains(u"..") && odd.href.startsWith(s.book.path()),
             qPrintable(odd.href));
    known.insert(odd.href, odd.etag);

    const CollectionChanges all = dav->changes(s.book, {}, {});
    QVERIFY(all.complete);
    QVERIFY(!all.syncToken.isEmpty());
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        const RemoteCard* card = Find(all.changed, it.key());
        QVERIFY2(card, qPrintable(it.key()));
        QCOMPARE(card->etag, it.value());
        if (sent.contains(it.key()))
            QCOMPARE(card->bytes, sent.value(it.key()));
    }

    // Known ETags are not fetched again, and a listing with nothing new is one request.
    requests = 0;
    QHash<QString, QByteArray> allKnown;
    for (const RemoteCard& c : all.changed)
        allKnown.insert(c.href, c.etag);
    const CollectionChanges same = dav->changes(s.book, {}, allKnown);
    QCOMPARE(requests, 1);
    QVERIFY(same.complete);
    QVERIFY(same.changed.isEmpty());
    QCOMPARE(QSet<QString>(same.unchanged.cbegin(), same.unchanged.cend()),
             QSet<QString>(allKnown.keyBegin(), allKnown.keyEnd()));
}

void TestCardDavClient::anotherClientsChangesComeIncrementally_data()
{
    discoveryFromTheBareServerFindsTheAddressBook_data();
}

void TestCardDavClient::anotherClientsChangesComeIncrementally()
{
    QFETCH(QString, server);
    const Server& s = this->server(server);
    int requests = 0;
    auto dav = client(s, &requests);
    const WriteResult kept = dav->put(s.book, {}, Card("inc-kept", "Сидоров"), {});
    const WriteResult edited = dav->put(s.book, {}, Card("inc-edited", "Кузнецов"), {});
    const WriteResult deleted = dav->put(s.book, {}, Card("inc-deleted", "Смирнов"), {});
    const CollectionChanges before = dav->changes(s.book, {}, {});
    QVERIFY(!before.syncToken.isEmpty());
    QHash<QString, QByteArray> known;
    for (const RemoteCard& c : before.changed)
        known.insert(c.href, c.etag);

    // Another client changes one card and deletes one.
    const QByteArray newer = Card("inc-edited", "Кузнецова");
    QVERIFY(raw(s, "PUT", s.book.resolved(QUrl(edited.href)), newer, {{"Content-Type", "text/vcard"}})
                    ->attribute(QNetworkRequest::HttpStatusCodeAttribute)
                    .toInt() /
                100 ==
            2);
    QVERIFY(raw(s, "DELETE", s.book.resolved(QUrl(deleted.href)))
                    ->attribute(QNetworkRequest::HttpStatusCodeAttribute)
                    .toInt() /
                100 ==
            2);

    const CollectionChanges delta = dav->changes(s.book, before.syncToken, known);
    QVERIFY(!delta.complete);
    QCOMPARE(delta.changed.size(), 1);
    QCOMPARE(delta.changed[0].href, edited.href);
    QCOMPARE(delta.changed[0].bytes, newer);
    QVERIFY(delta.changed[0].etag != known.value(edited.href));
    QCOMPARE(delta.removed, QStringList{deleted.href});
    QVERIFY(!delta.syncToken.isEmpty() && delta.syncToken != before.syncToken);
    QVERIFY(!Find(delta.changed, kept.href));

    // Nothing changed since: one request, nothing listed.
    requests = 0;
    const CollectionChanges none = dav->changes(s.book, delta.syncToken, known);
    QCOMPARE(requests, 1);
    QVERIFY(!none.complete);
    QVERIFY(none.changed.isEmpty() && none.removed.isEmpty());

    // A token the server never gave brings the complete listing.
    const CollectionChanges refused = dav->changes(s.book, "http://127.0.0.1/sync/none", known);
    QVERIFY(refused.complete);
    QVERIFY(Find(refused.changed, edited.href));
    QVERIFY(refused.unchanged.contains(kept.href));
    QVERIFY(!Find(refused.changed, deleted.href) && !refused.unchanged.contains(deleted.href));
}

void TestCardDavClient::staleWritesAreRefusedAndTheServersCardStays_data()
{
    discoveryFromTheBareServerFindsTheAddressBook_data();
}

void TestCardDavClient::staleWritesAreRefusedAndTheServersCardStays()
{
    QFETCH(QString, server);
    const Server& s = this->server(server);
    auto dav = client(s);
    const QByteArray first = Card("pre-1", "Орлов");
    const WriteResult made = dav->put(s.book, {}, first, {});
    QCOMPARE(made.outcome, WriteResult::Outcome::Done);
    const QUrl url = s.book.resolved(QUrl(made.href));

    // A new card whose name is taken.
    QCOMPARE(dav->put(s.book, {}, Card("pre-1", "Другой"), {}).outcome, WriteResult::Outcome::PreconditionFailed);
    // A write over a version that is no longer there.
    QCOMPARE(dav->put(s.book, made.href, Card("pre-1", "Соколов"), "\"stale\"").outcome,
             WriteResult::Outcome::PreconditionFailed);
    QCOMPARE(dav->remove(s.book, made.href, "\"stale\"").outcome, WriteResult::Outcome::PreconditionFailed);
    QCOMPARE(raw(s, "GET", url)->readAll(), first);

    // With the right ETag the write is done and names the new version.
    const QByteArray second = Card("pre-1", "Соколов");
    const WriteResult updated = dav->put(s.book, made.href, second, made.etag);
    QCOMPARE(updated.outcome, WriteResult::Outcome::Done);
    QCOMPARE(raw(s, "GET", url)->readAll(), second);
    const QByteArray current = raw(s, "GET", url)->rawHeader("ETag");
    if (!updated.etag.isEmpty())
        QCOMPARE(updated.etag, current);
    QCOMPARE(dav->remove(s.book, made.href, current).outcome, WriteResult::Outcome::Done);
    QCOMPARE(raw(s, "GET", url)->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    QCOMPARE(dav->remove(s.book, made.href, current).outcome, WriteResult::Outcome::Gone);
    // An If-Match on a card that is gone fails its precondition (RFC 7232): the next listing tells why.
    QCOMPARE(dav->put(s.book, made.href, second, current).outcome, WriteResult::Outcome::PreconditionFailed);
}

void TestCardDavClient::aWrongPasswordIsSaidWithoutThePassword()
{
    Server wrong = radicale_;
    wrong.password = u"horse-battery-77"_s;
    auto dav = client(wrong);
    for (int call = 0; call < 2; ++call) {
        try {
            if (call == 0)
                dav->discover(wrong.root.toString());
            else
                dav->changes(wrong.book, {}, {});
            QFAIL("no failure");
        } catch (const CardDavError& e) {
            QCOMPARE(e.sentence(),
                     u"сервер 127.0.0.1:%1 отказал в доступе: неверное имя или пароль (401)"_s.arg(wrong.root.port()));
            QCOMPARE(e.httpStatus(), 401);
            QVERIFY(!e.sentence().contains(wrong.password));
        }
    }
}

void TestCardDavClient::plainHttpToAnotherHostIsRefused()
{
    int requests = 0;
    auto dav = client(radicale_, &requests);
    try {
        dav->changes(QUrl(u"http://dav.example.org/listoved/book/"_s), {}, {});
        QFAIL("no failure");
    } catch (const CardDavError& e) {
        QCOMPARE(e.sentence(), u"сервер dav.example.org указан без шифрования (http://): пароль и книжка шли бы "
                               u"по сети открыто; укажите адрес https://"_s);
    }
    QCOMPARE(requests, 0);
}

void TestCardDavClient::aRedirectToAnotherHostGetsNoCredentials()
{
    const quint16 otherPort = FreeLoopbackPort();
    const QString otherLog = dir_.filePath(u"other.log"_s);
    QVERIFY(startRecorder(otherPort, otherLog));
    const quint16 givenPort = FreeLoopbackPort();
    const QString givenLog = dir_.filePath(u"given.log"_s);
    QVERIFY(startRecorder(givenPort, givenLog, u"http://127.0.0.1:%1"_s.arg(otherPort)));

    auto dav = client(radicale_);
    const QUrl book(u"http://127.0.0.1:%1/listoved/book/"_s.arg(givenPort));
    QVERIFY_THROWS_EXCEPTION(CardDavError, dav->changes(book, {}, {}));
    QCOMPARE(dav->remove(book, u"/listoved/book/a.vcf"_s, "\"1\"").outcome, WriteResult::Outcome::Gone);

    const QByteArray basic = "Basic " + "listoved:secret"_ba.toBase64();
    auto lines = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QByteArrayList{};
    };
    const QByteArrayList given = lines(givenLog);
    // A first listing asks for an initial sync-collection, then, refused, for a PROPFIND.
    QVERIFY(given.contains("REPORT /listoved/book/ " + basic));
    QVERIFY(given.contains("PROPFIND /listoved/book/ " + basic));
    QVERIFY(given.contains("DELETE /listoved/book/a.vcf " + basic));
    QCOMPARE(lines(otherLog), (QByteArrayList{"REPORT /listoved/book/ -", "PROPFIND /listoved/book/ -",
                                              "DELETE /listoved/book/a.vcf -", ""}));
}

void TestCardDavClient::aServerThatDoesNotAnswerEndsWithinTheTimeLimit()
{
    // It takes the connection and never says a word.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    auto dav = client(radicale_, nullptr, 1000);
    QElapsedTimer clock;
    clock.start();
    try {
        dav->changes(QUrl(u"http://127.0.0.1:%1/listoved/book/"_s.arg(silent.serverPort())), {}, {});
        QFAIL("no failure");
    } catch (const CardDavError& e) {
        QCOMPARE(e.sentence(), u"сервер 127.0.0.1:%1 не ответил за 1 с"_s.arg(silent.serverPort()));
    }
    // A hang guard, not a speed aim: the limit of 1 s ends it long before this.
    QVERIFY(clock.elapsed() < 10000);
}

void TestCardDavClient::aServerKilledBetweenTwoRequestsIsSaid()
{
    const quint16 port = FreeLoopbackPort();
    QProcess* peer = startRecorder(port, dir_.filePath(u"killed.log"_s));
    QVERIFY(peer);
    auto dav = client(radicale_);
    const QUrl book(u"http://127.0.0.1:%1/listoved/book/"_s.arg(port));
    QCOMPARE(dav->remove(book, u"/listoved/book/a.vcf"_s, "\"1\"").outcome, WriteResult::Outcome::Gone);
    peer->kill();
    QVERIFY(peer->waitForFinished(5000));
    try {
        dav->remove(book, u"/listoved/book/a.vcf"_s, "\"1\"");
        QFAIL("no failure");
    } catch (const CardDavError& e) {
        QCOMPARE(e.sentence(), u"сервер 127.0.0.1:%1 не отвечает"_s.arg(port));
        QVERIFY(!e.sentence().contains(radicale_.password));
    }
}

void TestCardDavClient::aFailingOrGarbledAnswerIsSaid_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("what");
    QTest::newRow("server error") << u"/broken/"_s << u"на сервере %1 произошла ошибка (503)"_s;
    QTest::newRow("no multistatus") << u"/malformed/"_s << u"сервер %1 прислал неразборчивый ответ"_s;
}

void TestCardDavClient::aFailingOrGarbledAnswerIsSaid()
{
    QFETCH(QString, path);
    QFETCH(QString, what);
    const quint16 port = FreeLoopbackPort();
    QVERIFY(startRecorder(port, dir_.filePath(u"garbled.log"_s)));
    auto dav = client(radicale_);
    const QString name = u"127.0.0.1:%1"_s.arg(port);
    for (const bool withToken : {false, true}) {
        try {
            dav->changes(QUrl(u"http://"_s + name + path), withToken ? "token" : "", {});
            QFAIL("no failure");
        } catch (const CardDavError& e) {
            QCOMPARE(e.sentence(), what.arg(name));
        }
    }
}

void TestCardDavClient::anUncheckedCertificateIsRefusedUntilTrustedByItsFingerprint()
{
    // A certificate of the test's own, which no authority of the system vouches for.
    const QString pem = dir_.filePath(u"server.pem"_s);
    QProcess openssl;
    openssl.start(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-days"_s, u"2"_s,
                                 u"-subj"_s, u"/CN=127.0.0.1"_s, u"-keyout"_s, pem, u"-out"_s, pem + u".crt"_s});
    QVERIFY(openssl.waitForFinished(30000) && openssl.exitCode() == 0);
    QFile key(pem), crt(pem + u".crt"_s);
    QVERIFY(key.open(QIODevice::Append) && crt.open(QIODevice::ReadOnly));
    const QByteArray certificate = crt.readAll();
    key.write(certificate);
    key.close();
    const QList<QSslCertificate> parsed = QSslCertificate::fromData(certificate);
    QCOMPARE(parsed.size(), 1);
    const QByteArray digest = parsed[0].digest(QCryptographicHash::Sha256);
    const QString fingerprint = QString::fromLatin1(digest.toHex(':').toUpper());

    const quint16 port = FreeLoopbackPort();
    const QString log = dir_.filePath(u"tls.log"_s);
    QVERIFY(startRecorder(port, log, {}, pem));
    const QUrl book(u"https://127.0.0.1:%1/listoved/book/"_s.arg(port));
    {
        auto dav = client(radicale_);
        try {
            dav->remove(book, u"/listoved/book/a.vcf"_s, "\"1\"");
            QFAIL("no failure");
        } catch (const CardDavError& e) {
            QCOMPARE(e.sentence(), u"сертификат сервера 127.0.0.1:%1 не подтверждён центрами сертификации системы; "
                                   u"его отпечаток SHA-256: %2"_s.arg(port)
                                       .arg(fingerprint));
        }
        QVERIFY(!QFile::exists(log)); // nothing, the password least, went over the refused connection
    }
    // Another certificate's fingerprint trusts nothing; this one's, as the user may copy it, does.
    for (const bool right : {false, true}) {
        const QByteArray trusted = right ? fingerprint.toLower().toLatin1() : QByteArray(32, '\x11').toHex();
        CardDavClient::Options options;
        options.user = radicale_.user;
        options.password = radicale_.password;
        options.trustedCertificate = trusted;
        auto dav = LoadCardDavClient(QStringLiteral(LISTOVED_PROGRAM_DIR), options);
        if (right) {
            QCOMPARE(dav->remove(book, u"/listoved/book/a.vcf"_s, "\"1\"").outcome, WriteResult::Outcome::Gone);
        } else {
            QVERIFY_THROWS_EXCEPTION(CardDavError, dav->remove(book, u"/listoved/book/a.vcf"_s, "\"1\""));
        }
    }
    QFile recorded(log);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    QCOMPARE(recorded.readAll(), "DELETE /listoved/book/a.vcf Basic " + "listoved:secret"_ba.toBase64() + "\n");
}

QTEST_GUILESS_MAIN(TestCardDavClient)
#include "tst_carddav_client.moc"
