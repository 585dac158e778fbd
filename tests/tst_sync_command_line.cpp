// `listoved --sync` run as a shell runs it, from a program folder of the test's own, against a real
// Radicale on 127.0.0.1 and a Secret Service on a private session bus (or none): what it prints, its
// exit status, the book's file, the account file and the server's cards; and runs killed midway.

#include "data/contacts_texts.h"
#include "data/database_file.h"
#include "errors/error_code.h"
#include "support/dav_servers.h"
#include "support/file_bytes.h"
#include "support/program_copy.h"
#include "support/scratch_mount.h"
#include "support/secret_service.h"
#include "sync/sync_account.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QCryptographicHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Result {
    int status = -1;
    QString out;
    QString err;
};

QProcessEnvironment ProgramEnvironment(const PrivateSessionBus& bus)
{
    QProcessEnvironment env = bus.environment();
    // No platform plugin exists by this name: a run that loaded one would fail.
    env.insert(u"QT_QPA_PLATFORM"_s, u"no-such-platform-plugin"_s);
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    return env;
}

QString CardFor(int i)
{
    return u"BEGIN:VCARD\r\nVERSION:3.0\r\nUID:other-%1\r\nFN:Сидоров%1 Пётр\r\nN:Сидоров%1;Пётр;;;\r\n"
           u"TEL:222-33-%1\r\nEND:VCARD\r\n"_s.arg(i);
}

// A program folder with a blank and Cyrillic letters in its name, on a private bus.
class Folder {
public:
    explicit Folder(const PrivateSessionBus& bus)
        : bus_(bus)
    {
        QVERIFY(root_.isValid());
        QVERIFY(MakeProgramFolder(path(u"")));
    }

    QString path(QStringView relative) const { return root_.path() + u"/мой листовед/" + relative; }
    QString database() const { return path(u"datebase/База.Datebase"); }
    QString account() const { return path(u"datebase/База.account"); }
    QString state() const { return path(u"datebase/База.sync"); }
    QByteArray book() const { return fileBytes(database()); }
    void setBook(const QByteArray& bytes) const { writeFile(database(), bytes); }
    RecordTable table() const
    {
        RecordTable table;
        ReadDatabaseFile(database(), table);
        return table;
    }
    // The surnames of the book, in its order.
    QStringList surnames() const
    {
        const RecordTable t = table();
        QStringList names;
        for (int i = 1; i <= t.RecordCount; ++i)
            names << t[i].Surname;
        return names;
    }

    void start(QProcess& p, const QStringList& arguments) const
    {
        p.setProcessEnvironment(ProgramEnvironment(bus_));
        p.setWorkingDirectory(root_.path());
        p.start(path(u"listoved"), arguments);
    }
    Result run(const QStringList& arguments, const QByteArray& input = {}) const
    {
        QProcess p;
        start(p, arguments);
        if (!p.waitForStarted(10000))
            return {};
        p.write(input);
        p.waitForBytesWritten(10000);
        p.closeWriteChannel();
        // Hang guard.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
            return {};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

private:
    const PrivateSessionBus& bus_;
    QTemporaryDir root_;
};

const QByteArray kBookOfTwo = databaseBytes({{u"Иванов"_s, u"Иван"_s, u"nothing"_s, u"123-45-67"_s, u"nothing"_s},
                                             {u"Петрова"_s, u"Мария"_s, u"ул. Ленина, 5"_s, u"8 (495) 765-43-21"_s,
                                              u"Друг семьи"_s}});

QStringList setUp(const DavServer& server)
{
    return {u"--sync"_s, server.root().toString(), u"--user"_s, server.user(), u"--password-stdin"_s};
}

QString serverName(const DavServer& server)
{
    return u"127.0.0.1:%1"_s.arg(server.root().port());
}

} // namespace

class TestSyncCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void setUpThenSynchroniseWithThePasswordOfTheKeyring();
    void withoutAKeyringThePasswordIsGivenEachTime();
    void withoutAnAccountNothingIsDone();
    void aWrongPasswordSetsUpNothing();
    void aServerThatIsGoneIsSaid();
    void aSaveOnAFullDiskIsSaidAndTheNextRunFinishes();
    void severalAddressBooksAreNamed();
    void anUncheckedCertificateIsSaidUntilTrustedByItsFingerprint();
    void wrongArguments_data();
    void wrongArguments();
    void refusedWhileTheProgramHasTheFolder();
    void aRunKilledMidwayConvergesOnTheNext_data();
    void aRunKilledMidwayConvergesOnTheNext();

private:
    std::unique_ptr<PrivateSessionBus> keyringBus_;
    std::unique_ptr<PrivateSessionBus> bareBus_;
};

void TestSyncCommandLine::initTestCase()
{
    keyringBus_ = std::make_unique<PrivateSessionBus>();
    QVERIFY(keyringBus_->started());
    QVERIFY(keyringBus_->startKeyring());
    bareBus_ = std::make_unique<PrivateSessionBus>();
    QVERIFY(bareBus_->started());
}

void TestSyncCommandLine::setUpThenSynchroniseWithThePasswordOfTheKeyring()
{
    QTemporaryDir data;
    DavServer server(DavServer::Kind::Radicale, data.path());
    QVERIFY(server.started());
    QCOMPARE(server.putCard(u"other-1.vcf"_s, CardFor(1).toUtf8()), 201);
    Folder f(*keyringBus_);
    f.setBook(kBookOfTwo);

    const QByteArray password = server.password().toUtf8();
    Result r = f.run(setUp(server), password + "\n");
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    const QString book = server.book().toDisplayString();
    QCOMPARE(r.out, book + u": получено: 1 запись, отправлено: 2 карточки, удалено в книге: 0 записей, удалено на "
                            u"сервере: 0 карточек, конфликтов: 0\n"_s);
    QCOMPARE(server.cardCount(), 3);
    QCOMPARE(f.surnames(), (QStringList{u"Иванов"_s, u"Петрова"_s, u"Сидоров1"_s}));
    // The account names the address book found from the server's root, and holds no password.
    const std::optional<SyncAccount> account = SyncAccountFile::Read(f.account());
    QVERIFY(account);
    QCOMPARE(account->addressBook, server.book());
    QCOMPARE(account->user, server.user());
    QCOMPARE(account->server, server.root().toString());
    QVERIFY(!fileBytes(f.account()).contains(password));
    QVERIFY(!fileBytes(f.state()).contains(password));
    // The password is in the keyring, under the user at the server.
    QCOMPARE(keyringBus_->lookup({u"server"_s, u"listoved"_s, u"user"_s, PasswordKey(*account)}), password);

    // Another client changes the address book; `--sync` alone takes the password from the keyring.
    QCOMPARE(server.putCard(u"other-2.vcf"_s, CardFor(2).toUtf8()), 201);
    r = f.run({u"--sync"_s});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, book + u": получено: 1 запись, отправлено: 0 карточек, удалено в книге: 0 записей, удалено на "
                            u"сервере: 0 карточек, конфликтов: 0\n"_s);
    QCOMPARE(f.surnames(), (QStringList{u"Иванов"_s, u"Петрова"_s, u"Сидоров1"_s, u"Сидоров2"_s}));
    QCOMPARE(server.cardCount(), 4);
    QVERIFY(!server.card(u"other-2.vcf"_s).isEmpty());
}

void TestSyncCommandLine::withoutAKeyringThePasswordIsGivenEachTime()
{
    QTemporaryDir data;
    DavServer server(DavServer::Kind::Radicale, data.path());
    QVERIFY(server.started());
    Folder f(*bareBus_);
    f.setBook(kBookOfTwo);
    const QByteArray password = server.password().toUtf8();

    Result r = f.run(setUp(server), password + "\r\n");
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    const QString book = server.book().toDisplayString();
    QCOMPARE(r.out, book + u": получено: 0 записей, отправлено: 2 карточки, удалено в книге: 0 записей, удалено на "
                            u"сервере: 0 карточек, конфликтов: 0; пароль не сохранён: связки ключей нет, и listoved "
                            u"--sync понадобится снова дать его с --password-stdin\n"_s);
    QVERIFY(SyncAccountFile::Read(f.account()));

    const QByteArray bookBefore = f.book();
    r = f.run({u"--sync"_s});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, u"Связка ключей недоступна, и пароль пользователя listoved для сервера 127.0.0.1 взять неоткуда. "
                    u"Дайте его одной строкой на стандартный ввод: listoved --sync --password-stdin. Ничего не "
                    u"сделано.\n"_s);
    QCOMPARE(f.book(), bookBefore);

    QCOMPARE(server.putCard(u"other-1.vcf"_s, CardFor(1).toUtf8()), 201);
    r = f.run({u"--sync"_s, u"--password-stdin"_s}, password + "\n");
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, book + u": получено: 1 запись, отправлено: 0 карточек, удалено в книге: 0 записей, удалено на "
                            u"сервере: 0 карточек, конфликтов: 0\n"_s);
    QCOMPARE(f.surnames(), (QStringList{u"Иванов"_s, u"Петрова"_s, u"Сидоров1"_s}));
    QVERIFY(!r.out.contains(server.password()));
}

void TestSyncCommandLine::withoutAnAccountNothingIsDone()
{
    Folder f(*keyringBus_);
    f.setBook(kBookOfTwo);
    const Result r = f.run({u"--sync"_s});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, u"Синхронизация книги %1 не настроена. Настройте её так: listoved --sync АДРЕС --user ИМЯ "
                    u"--password-stdin (пароль — одной строкой на стандартный ввод) или в окне программы. Ничего не "
                    u"сделано.\n"_s.arg(f.database()));
    QCOMPARE(f.book(), kBookOfTwo);
    QCOMPARE(fileBytes(f.state()), QByteArray("<missing>"));
}

void TestSyncCommandLine::aWrongPasswordSetsUpNothing()
{
    QTemporaryDir data;
    DavServer server(DavServer::Kind::Radicale, data.path());
    QVERIFY(server.started());
    Folder f(*keyringBus_);
    f.setBook(kBookOfTwo);
    const Result r = f.run(setUp(server), "wrong-пароль\n");
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, u"Синхронизация не настроена: сервер %1 отказал в доступе: неверное имя или пароль (401). Ничего "
                    u"не сделано.\n"_s.arg(serverName(server)));
    QVERIFY(!r.err.contains(u"wrong-пароль"_s));
    QCOMPARE(f.book(), kBookOfTwo);
    QCOMPARE(fileBytes(f.account()), QByteArray("<missing>"));
    QCOMPARE(fileBytes(f.state()), QByteArray("<missing>"));
    QCOMPARE(server.cardCount(), 0);
}

void TestSyncCommandLine::aServerThatIsGoneIsSaid()
{
    QTemporaryDir data;
    DavServer server(DavServer::Kind::Radicale, data.path());
    QVERIFY(server.started());
    Folder f(*keyringBus_);
    f.setBook(kBookOfTwo);
    QCOMPARE(f.run(setUp(server), server.password().toUtf8() + "\n").status, 0);
    const QByteArray account = fileBytes(f.account());
    f.setBook(numberedBook(3));
    server.kill();
    const Result r = f.run({u"--sync"_s});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, u"Синхронизация с %1 не выполнена: сервер %2 не отвечает. Книга не изменена.\n"_s.arg(
                        server.book().toDisplayString(), serverName(server)));
    QCOMPARE(f.book(), numberedBook(3));
    QCOMPARE(fileBytes(f.account()), account);
}

void TestSyncCommandLine::aSaveOnAFullDiskIsSaidAndTheNextRunFinishes()
{
    QTemporaryDir data;
    DavServer server(DavServer::Kind::Radicale, data.path());
    QVERIFY(server.started());
    Folder f(*keyringBus_);
    f.setBook(kBookOfTwo);
    QCOMPARE(f.run(setUp(server), server.password().toUtf8() + "\n").status, 0);
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(server.putCard(u"other-%1.vcf"_s.arg(i), CardFor(i).toUtf8()), 201);

    // The book's folder on a small disk of its own, full but for the files already there.
    const QList<std::pair<QString, QByteArray>> files{{f.database(), f.book()},
                                                      {f.account(), fileBytes(f.account())},
                                                      {f.state(), fileBytes(f.state())},
                                                      {f.path(u"datebase/База.uid"), fileBytes(f.path(u"datebase/База.uid"))}};
    ScratchMount disk(256, f.path(u"datebase"));
    if (!disk.isMounted())
        QSKIP("needs root to mount a small disk of its own");
    for (const auto& [path, bytes] : files)
        if (bytes != "<missing>")
            writeFile(path, bytes);
    QVERIFY(QDir().mkpath(f.path(u"datebase/Архив")));
    QFile filler(f.path(u"datebase/.filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();

    Result r = f.run({u"--sync"_s});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    const QString head = u"Синхронизация с %1 прервана: файл "_s.arg(server.book().toDisplayString());
    QVERIFY2(r.err.startsWith(head), qPrintable(r.err));
    QVERIFY2(r.err.contains(u" не записан: %1. "_s.arg(FileFailureText(ErrorCode::DiskFull))), qPrintable(r.err));
    QVERIFY2(r.err.endsWith(u"Сделанное до этого сохранено, остальное сделает следующий запуск listoved --sync.\n"_s),
             qPrintable(r.err));
    // The book's save is whole or not at all: the book as the set-up left it.
    QCOMPARE(f.book(), files[0].second);

    // Room again: the next run takes in all ten.
    QVERIFY(QFile::remove(f.path(u"datebase/.filler")));
    r = f.run({u"--sync"_s});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(f.table().RecordCount, 12);
    QCOMPARE(server.cardCount(), 12);
}

void TestSyncCommandLine::severalAddressBooksAreNamed()
{
    QTemporaryDir data;
    DavServer server(DavServer::Kind::Radicale, data.path());
    QVERIFY(server.started());
    const QUrl second = server.root().resolved(QUrl(u"listoved/work/"_s));
    QCOMPARE(server
                 .request("MKCOL", second,
                          R"(<?xml version="1.0" encoding="utf-8"?><mkcol xmlns="DAV:" )"
                          R"(xmlns:CR="urn:ietf:params:xml:ns:carddav"><set><prop><resourcetype><collection/>)"
                          R"(<CR:addressbook/></resourcetype><displayname>Работа</displayname></prop></set></mkcol>)",
                          {{"Content-Type", "application/xml"}})
                 .first,
             201);
    Folder f(*keyringBus_);
    f.setBook(kBookOfTwo);
    Result r = f.run(setUp(server), server.password().toUtf8() + "\n");
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.startsWith(u"На сервере %1 у пользователя listoved несколько адресных книг: "_s.arg(
                 server.root().toString())),
             qPrintable(r.err));
    QVERIFY2(r.err.contains(u"%1 («Книжка»)"_s.arg(server.book().toDisplayString())), qPrintable(r.err));
    QVERIFY2(r.err.contains(u"%1 («Работа»)"_s.arg(second.toDisplayString())), qPrintable(r.err));
    QVERIFY2(r.err.endsWith(u". Назовите после --sync полный адрес одной из них. Ничего не сделано.\n"_s),
             qPrintable(r.err));
    QCOMPARE(fileBytes(f.account()), QByteArray("<missing>"));
    QCOMPARE(f.book(), kBookOfTwo);

    // The full address of one sets up that one.
    QStringList arguments = setUp(server);
    arguments[1] = second.toString();
    r = f.run(arguments, server.password().toUtf8() + "\n");
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.startsWith(second.toDisplayString() + u": получено: 0 записей, отправлено: 2 карточки"_s),
             qPrintable(r.out));
    QCOMPARE(SyncAccountFile::Read(f.account())->addressBook, second);
}

void TestSyncCommandLine::anUncheckedCertificateIsSaidUntilTrustedByItsFingerprint()
{
    // A certificate of the test's own, which no authority of the system vouches for.
    QTemporaryDir data;
    DavServer server(DavServer::Kind::Radicale, data.filePath(u"server"_s), true);
    const QByteArray digest = QByteArray::fromHex(server.certificateFingerprint());
    QVERIFY(server.started());
    Folder f(*keyringBus_);
    f.setBook(kBookOfTwo);

    Result r = f.run(setUp(server), server.password().toUtf8() + "\n");
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    // The client's sentence, with the fingerprint to check with the server's owner.
    QVERIFY2(r.err.startsWith(u"Синхронизация не настроена: сертификат сервера %1 не подтверждён"_s.arg(
                 serverName(server))),
             qPrintable(r.err));
    QVERIFY2(r.err.contains(QString::fromLatin1(digest.toHex(':').toUpper())), qPrintable(r.err));
    QCOMPARE(fileBytes(f.account()), QByteArray("<missing>"));
    QCOMPARE(server.cardCount(), 0);

    // Trusted by its fingerprint at the set-up, the certificate stays trusted for `--sync` alone.
    r = f.run(setUp(server) << u"--trust-certificate"_s << QString::fromLatin1(digest.toHex()),
              server.password().toUtf8() + "\n");
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(server.cardCount(), 2);
    QCOMPARE(SyncAccountFile::Read(f.account())->trustedCertificate, digest.toHex());
    QCOMPARE(server.putCard(u"other-1.vcf"_s, CardFor(1).toUtf8()), 201);
    r = f.run({u"--sync"_s});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(f.surnames(), (QStringList{u"Иванов"_s, u"Петрова"_s, u"Сидоров1"_s}));
}

void TestSyncCommandLine::wrongArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");
    const QString url = u"http://127.0.0.1:9/"_s;
    const QString noPassword = u"пароль не передаётся аргументом: его видели бы другие программы; дайте его одной "
                               u"строкой на стандартный ввод с ключом --password-stdin"_s;
    QTest::newRow("--password with a value") << QStringList{u"--sync"_s, url, u"--user"_s, u"anna"_s, u"--password"_s,
                                                            u"тайна"_s}
                                             << noPassword;
    QTest::newRow("--password=") << QStringList{u"--sync"_s, url, u"--user"_s, u"anna"_s, u"--password=тайна"_s}
                                 << noPassword;
    QTest::newRow("--user missing") << QStringList{u"--sync"_s, url, u"--password-stdin"_s}
                                    << u"назовите пользователя сервера: listoved --sync АДРЕС --user ИМЯ "
                                       u"--password-stdin"_s;
    QTest::newRow("no name after --user") << QStringList{u"--sync"_s, url, u"--password-stdin"_s, u"--user"_s}
                                          << u"после --user назовите имя пользователя"_s;
    QTest::newRow("the address missing") << QStringList{u"--sync"_s, u"--user"_s, u"anna"_s, u"--password-stdin"_s}
                                         << u"--user относится к настройке синхронизации: listoved --sync АДРЕС "
                                            u"--user ИМЯ --password-stdin"_s;
    QTest::newRow("--password-stdin missing") << QStringList{u"--sync"_s, url, u"--user"_s, u"anna"_s}
                                              << u"пароль читается со стандартного ввода: listoved --sync АДРЕС "
                                                 u"--user ИМЯ --password-stdin"_s;
    QTest::newRow("two addresses") << QStringList{u"--sync"_s, url, u"--user"_s, u"anna"_s, u"--password-stdin"_s,
                                                  u"другой"_s}
                                   << u"лишний аргумент другой: после --sync назовите не больше одного адреса"_s;
    QTest::newRow("--sync with --import") << QStringList{u"--sync"_s, u"--import"_s, u"a.vcf"_s}
                                          << u"--sync и --import нельзя выполнить за один раз"_s;
    QTest::newRow("--sync with --export") << QStringList{u"--export"_s, u"a.vcf"_s, u"--sync"_s}
                                          << u"--sync и --export нельзя выполнить за один раз"_s;
    QTest::newRow("--user without --sync") << QStringList{u"--user"_s, u"anna"_s} << u"--user относится к --sync"_s;
    QTest::newRow("--password-stdin without --sync") << QStringList{u"--password-stdin"_s, u"a.vcf"_s}
                                                     << u"--password-stdin относится к --sync"_s;
    QTest::newRow("a window option") << QStringList{u"--sync"_s, u"-style"_s, u"fusion"_s}
                                     << u"ключ -style — для окна, а --sync работает без окна"_s;
    QTest::newRow("--vcard-4") << QStringList{u"--sync"_s, u"--vcard-4"_s} << u"--vcard-4 относится к --export"_s;
    QTest::newRow("--trust-certificate without the set-up")
        << QStringList{u"--sync"_s, u"--trust-certificate"_s, u"ab:cd"_s}
        << u"--trust-certificate относится к настройке синхронизации: listoved --sync АДРЕС --user ИМЯ "
           u"--password-stdin"_s;
    QTest::newRow("no fingerprint after --trust-certificate")
        << QStringList{u"--sync"_s, url, u"--user"_s, u"anna"_s, u"--password-stdin"_s, u"--trust-certificate"_s}
        << u"после --trust-certificate назовите отпечаток SHA-256 сертификата сервера"_s;
}

void TestSyncCommandLine::wrongArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    Folder f(*keyringBus_);
    f.setBook(kBookOfTwo);
    const Result r = f.run(arguments, "тайна\n");
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, u"listoved: %1. Справка: listoved --help\n"_s.arg(problem));
    QCOMPARE(f.book(), kBookOfTwo);
    QCOMPARE(fileBytes(f.account()), QByteArray("<missing>"));
}

void TestSyncCommandLine::refusedWhileTheProgramHasTheFolder()
{
    QTemporaryDir data;
    DavServer server(DavServer::Kind::Radicale, data.path());
    QVERIFY(server.started());
    Folder f(*keyringBus_);
    f.setBook(kBookOfTwo);
    // The lock the program holds while it has the folder open, in the folder's canonical path.
    QLockFile program(QFileInfo(f.path(u"")).canonicalFilePath() + u"/listoved.lock"_s);
    program.setStaleLockTime(0);
    QVERIFY(program.tryLock(0));
    for (const QStringList& arguments : {setUp(server), QStringList{u"--sync"_s}}) {
        const Result r = f.run(arguments, server.password().toUtf8() + "\n");
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.startsWith(u"Листовед сейчас открыт на папке "_s), qPrintable(r.err));
        QVERIFY2(r.err.contains(u"Ничего не сделано."_s), qPrintable(r.err));
        QCOMPARE(f.book(), kBookOfTwo);
        QCOMPARE(fileBytes(f.account()), QByteArray("<missing>"));
        QCOMPARE(server.cardCount(), 0);
    }
    program.unlock();
    QCOMPARE(f.run(setUp(server), server.password().toUtf8() + "\n").status, 0);
    QCOMPARE(server.cardCount(), 2);
}

void TestSyncCommandLine::aRunKilledMidwayConvergesOnTheNext_data()
{
    QTest::addColumn<int>("cardsStored");
    // -1: killed once the account is written, after the first listing's answer, before any write.
    QTest::newRow("after the first listing") << -1;
    QTest::newRow("after the first card") << 1;
    QTest::newRow("halfway") << 100;
    QTest::newRow("near the end") << 190;
}

void TestSyncCommandLine::aRunKilledMidwayConvergesOnTheNext()
{
    QFETCH(int, cardsStored);
    QTemporaryDir data;
    DavServer server(DavServer::Kind::Radicale, data.path());
    QVERIFY(server.started());
    // Ten cards of another client come down as the book's go up.
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(server.putCard(u"other-%1.vcf"_s.arg(i), CardFor(i).toUtf8()), 201);
    Folder f(*keyringBus_);
    f.setBook(numberedBook(200));

    QProcess run;
    f.start(run, setUp(server));
    QVERIFY(run.waitForStarted(10000));
    run.write(server.password().toUtf8() + "\n");
    run.waitForBytesWritten(10000);
    run.closeWriteChannel();
    // Hang guard: the point comes within 60 s, or the run ended before it.
    const QDeadlineTimer deadline(60000);
    const auto reached = [&] {
        return cardsStored < 0 ? QFileInfo::exists(f.account()) : server.storedCards() >= cardsStored + 10;
    };
    while (!reached() && run.state() == QProcess::Running && !deadline.hasExpired())
        QThread::msleep(1);
    QVERIFY2(run.state() == QProcess::Running, "the run ended before the point to kill it at");
    run.kill();
    QVERIFY(run.waitForFinished(10000));
    QCOMPARE(run.exitStatus(), QProcess::CrashExit);

    // Set up by then: `--sync` alone, with the password from the keyring, finishes the work.
    const Result r = f.run({u"--sync"_s});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    // Once more: nothing left to do.
    const Result again = f.run({u"--sync"_s});
    QCOMPARE(again.status, 0);
    QCOMPARE(again.out, server.book().toDisplayString() +
                            u": получено: 0 записей, отправлено: 0 карточек, удалено в книге: 0 записей, удалено на "
                            u"сервере: 0 карточек, конфликтов: 0\n"_s);

    // Every entry once in the book, every card once on the server.
    const QStringList names = f.surnames();
    QCOMPARE(names.size(), 210);
    const QSet<QString> distinct(names.cbegin(), names.cend());
    QCOMPARE(distinct.size(), 210);
    for (int i = 1; i <= 200; ++i)
        QVERIFY2(distinct.contains(u"Фамилия%1"_s.arg(i)), qPrintable(QString::number(i)));
    for (int i = 1; i <= 10; ++i)
        QVERIFY2(distinct.contains(u"Сидоров%1"_s.arg(i)), qPrintable(QString::number(i)));
    QCOMPARE(server.cardCount(), 210);
    QCOMPARE(server.storedCards(), 210);
}

QTEST_GUILESS_MAIN(TestSyncCommandLine)
#include "tst_sync_command_line.moc"
