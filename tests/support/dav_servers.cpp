#include "support/dav_servers.h"

#include <QCryptographicHash>
#include <QSslCertificate>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>

#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

quint16 FreeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool WaitForLoopbackPort(quint16 port)
{
    for (int i = 0; i < 200; ++i) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(100))
            return true;
        QThread::msleep(100);
    }
    return false;
}

void DiesWithTheTest(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

DavServer::DavServer(Kind kind, const QString& folder, bool tls)
    : kind_(kind)
    , folder_(folder)
    , port_(FreeLoopbackPort())
    , tls_(tls && kind == Kind::Radicale)
{
    QDir().mkpath(folder_);
    if (tls_) {
        QProcess openssl;
        openssl.start(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-days"_s, u"2"_s,
                                     u"-subj"_s, u"/CN=127.0.0.1"_s, u"-addext"_s, u"subjectAltName=IP:127.0.0.1"_s,
                                     u"-keyout"_s, folder_ + u"/key.pem"_s, u"-out"_s, folder_ + u"/cert.pem"_s});
        if (!openssl.waitForFinished(20000) || openssl.exitCode() != 0)
            return;
        const auto certificates = QSslCertificate::fromPath(folder_ + u"/cert.pem"_s);
        if (certificates.isEmpty())
            return;
        fingerprint_ = certificates.first().digest(QCryptographicHash::Sha256).toHex();
    }
    root_ = QUrl(u"%1://127.0.0.1:%2/"_s.arg(tls_ ? u"https"_s : u"http"_s).arg(port_));
    book_ = root_.resolved(QUrl(kind_ == Kind::Radicale ? u"listoved/book/"_s : u"user/contacts/addressbook/"_s));
    DiesWithTheTest(process_);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!start())
        return;
    if (kind_ == Kind::Radicale) {
        // Radicale makes the user's home on the first request; the address book is made as a client makes it.
        const auto [status, body] = request(
            "MKCOL", book_,
            R"(<?xml version="1.0" encoding="utf-8"?><mkcol xmlns="DAV:" )"
            R"(xmlns:CR="urn:ietf:params:xml:ns:carddav"><set><prop><resourcetype><collection/>)"
            R"(<CR:addressbook/></resourcetype><displayname>Книжка</displayname></prop></set></mkcol>)",
            {{"Content-Type", "application/xml"}});
        if (status != 201 && status != 405) // 405: made before, by an earlier start on the same data
            return;
    }
    started_ = true;
}

DavServer::~DavServer()
{
    kill();
}

bool DavServer::start()
{
    if (kind_ == Kind::Radicale) {
        const QString users = folder_ + u"/users"_s;
        const QString config = folder_ + u"/radicale.conf"_s;
        QFile u(users);
        if (!u.open(QIODevice::WriteOnly))
            return false;
        u.write("listoved:secret\n");
        u.close();
        QFile c(config);
        if (!c.open(QIODevice::WriteOnly))
            return false;
        c.close();
        process_.start(u"radicale"_s,
                       QStringList{u"--config"_s, config, u"--server-hosts"_s, u"127.0.0.1:%1"_s.arg(port_), u"--auth-type"_s,
                        u"htpasswd"_s, u"--auth-htpasswd-filename"_s, users, u"--auth-htpasswd-encryption"_s,
                        u"plain"_s, u"--rights-type"_s, u"owner_only"_s, u"--storage-filesystem-folder"_s,
                        folder_ + u"/data"_s, u"--logging-level"_s, u"warning"_s}
                           << (tls_ ? QStringList{u"--server-ssl"_s, u"True"_s, u"--server-certificate"_s,
                                                  folder_ + u"/cert.pem"_s, u"--server-key"_s, folder_ + u"/key.pem"_s}
                                    : QStringList{}));
    } else {
        process_.start(u"xandikos"_s, {u"--defaults"_s, u"-d"_s, folder_ + u"/data"_s, u"-l"_s, u"127.0.0.1"_s,
                                       u"-p"_s, QString::number(port_)});
    }
    return WaitForLoopbackPort(port_);
}

void DavServer::kill()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool DavServer::restart()
{
    kill();
    return start();
}

std::pair<int, QByteArray> DavServer::request(const QByteArray& method, const QUrl& url, const QByteArray& body,
                                              const QList<std::pair<QByteArray, QByteArray>>& headers)
{
    QNetworkRequest r(url);
    r.setRawHeader("Authorization", "Basic " + (user() + u':' + password()).toUtf8().toBase64());
    for (const auto& [name, value] : headers)
        r.setRawHeader(name, value);
    QNetworkReply* reply = network_.sendCustomRequest(r, method, body);
    // Another client that knows the server's own certificate.
    if (tls_)
        QObject::connect(reply, &QNetworkReply::sslErrors, reply, [reply] { reply->ignoreSslErrors(); });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    return {status, answer};
}

int DavServer::putCard(const QString& name, const QByteArray& card)
{
    return request("PUT", book_.resolved(QUrl(name)), card, {{"Content-Type", "text/vcard; charset=utf-8"}}).first;
}

int DavServer::deleteCard(const QString& name)
{
    return request("DELETE", book_.resolved(QUrl(name))).first;
}

QByteArray DavServer::card(const QString& name)
{
    const auto [status, body] = request("GET", book_.resolved(QUrl(name)));
    return status == 200 ? body : QByteArray();
}

int DavServer::storedCards() const
{
    // Radicale keeps each card as a file of the collection's folder; its own files begin with a dot.
    return int(QDir(folder_ + u"/data/collection-root"_s + book_.path())
                   .entryList(QDir::Files | QDir::NoDotAndDotDot)
                   .size());
}

int DavServer::cardCount()
{
    const QStringList names = cardNames();
    return names.value(0).startsWith(u'<') ? -1 : int(names.size());
}

QStringList DavServer::cardNames()
{
    const auto [status, body] =
        request("PROPFIND", book_,
                R"(<?xml version="1.0" encoding="utf-8"?><propfind xmlns="DAV:"><prop><getetag/></prop></propfind>)",
                {{"Depth", "1"}, {"Content-Type", "application/xml"}});
    if (status != 207)
        return {u"<no listing: %1>"_s.arg(status)};
    QStringList names;
    QXmlStreamReader xml(body);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"href") {
            const QString path = QUrl(xml.readElementText()).path();
            if (path != book_.path())
                names << path.section(u'/', -1);
        }
    }
    names.sort();
    return names;
}

bool DavServer::clear()
{
    bool cleared = true;
    for (const QString& name : cardNames())
        cleared = deleteCard(name) / 100 == 2 && cleared;
    return cleared && cardCount() == 0;
}
