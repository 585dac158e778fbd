// The account file beside the book: what a write puts on disk, read back, private, without the
// password, and that a damaged or foreign file means no account.

#include "support/file_bytes.h"
#include "sync/sync_account.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

SyncAccount sample()
{
    SyncAccount account;
    account.server = u"dav.example.org"_s;
    account.addressBook = QUrl(u"https://dav.example.org/addressbooks/анна/contacts/"_s);
    account.user = u"анна \"a\" <b>"_s;
    account.automatic = true;
    account.allowPlainHttp = false;
    account.trustedCertificate = "ab:cd:ef:01";
    return account;
}

} // namespace

class TestSyncAccount : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileBesideTheBook();
    void passwordKeyNamesUserAndServer_data();
    void passwordKeyNamesUserAndServer();
    void writtenAccountReadsBack();
    void damagedAccountIsNone_data();
    void damagedAccountIsNone();
};

void TestSyncAccount::fileBesideTheBook()
{
    QCOMPARE(SyncAccountFile::PathBeside(u"/p/datebase/База.Datebase"_s), u"/p/datebase/База.account"_s);
}

void TestSyncAccount::passwordKeyNamesUserAndServer_data()
{
    QTest::addColumn<QString>("addressBook");
    QTest::addColumn<QString>("key");
    QTest::newRow("https, its port implied") << u"https://dav.example.org/a/b/"_s
                                             << u"anna@https://dav.example.org:443"_s;
    QTest::newRow("http with a port") << u"http://127.0.0.1:5232/anna/book/"_s << u"anna@http://127.0.0.1:5232"_s;
    QTest::newRow("another book of the server") << u"https://dav.example.org/c/"_s
                                                << u"anna@https://dav.example.org:443"_s;
}

void TestSyncAccount::passwordKeyNamesUserAndServer()
{
    QFETCH(QString, addressBook);
    QFETCH(QString, key);
    SyncAccount account;
    account.user = u"anna"_s;
    account.addressBook = QUrl(addressBook);
    QCOMPARE(PasswordKey(account), key);
}

void TestSyncAccount::writtenAccountReadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"База.account"_s);
    const SyncAccount account = sample();
    SyncAccountFile::Write(account, path);
    QCOMPARE(fileBytes(path), SyncAccountFile::Bytes(account));
    QCOMPARE(SyncAccountFile::Read(path), account);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t{0600});
    // What the file holds, and nothing else: no field where a password could go.
    const QJsonObject root = QJsonDocument::fromJson(fileBytes(path)).object();
    QCOMPARE(root.keys(), (QStringList{u"addressBook"_s, u"allowPlainHttp"_s, u"automatic"_s, u"format"_s,
                                       u"server"_s, u"trustedCertificate"_s, u"user"_s}));
    // Written again over the old one, the other flags read back too.
    SyncAccount other = account;
    other.automatic = false;
    other.allowPlainHttp = true;
    other.trustedCertificate.clear();
    SyncAccountFile::Write(other, path);
    QCOMPARE(SyncAccountFile::Read(path), other);
}

void TestSyncAccount::damagedAccountIsNone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = SyncAccountFile::Bytes(sample());
    QTest::newRow("missing") << QByteArray("<missing>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut off") << good.first(good.size() / 2);
    QTest::newRow("not JSON") << QByteArray("\x00\x01garbage", 9);
    QTest::newRow("an array") << QByteArray("[1,2,3]");
    QTest::newRow("another format") << QByteArray(good).replace("\"format\": 1", "\"format\": 2");
    QTest::newRow("a state file's bytes")
        << QByteArray(R"({"format": 1, "addressBook": "https://dav.example.org/a/", "syncToken": "", "entries": []})");
    QTest::newRow("no user") << QByteArray(good).replace("\"user\"", "\"owner\"");
    QTest::newRow("a flag that is no flag") << QByteArray(good).replace("\"automatic\": true", "\"automatic\": 1");
    QTest::newRow("an address book without a host")
        << QByteArray(good).replace("https://dav.example.org/", "https:///");
    QTest::newRow("an address book of another scheme")
        << QByteArray(good).replace("https://dav.example.org/", "file:///etc/");
}

void TestSyncAccount::damagedAccountIsNone()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"База.account"_s);
    if (bytes != "<missing>")
        writeFile(path, bytes);
    QCOMPARE(SyncAccountFile::Read(path), std::nullopt);
}

QTEST_GUILESS_MAIN(TestSyncAccount)
#include "tst_sync_account.moc"
