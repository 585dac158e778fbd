// The keyring module, loaded as the program loads it, against a real Secret Service (gnome-keyring)
// on a private session bus of the test's own, and against the same bus before any keyring is on it;
// and the window Синхронизация keeping its password there.

#include "main_window/main_window.h"
#include "support/dav_servers.h"
#include "support/program_fixture.h"
#include "support/secret_service.h"
#include "sync/keyring.h"
#include "sync/sync_account.h"
#include "sync/sync_run.h"
#include "windows/sync_window.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestKeyring : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void withoutASecretServiceTheKeyringIsUnavailable();
    void aKeyringThatDoesNotAnswerIsUnavailableWithinTheTimeLimit();
    void aPasswordIsKeptReadBackAndRemoved();
    void theWindowKeepsThePasswordInTheKeyringAndForgetsIt();

private:
    std::unique_ptr<PrivateSessionBus> bus_;
    std::unique_ptr<Keyring> keyring_;
};

void TestKeyring::initTestCase()
{
    bus_ = std::make_unique<PrivateSessionBus>();
    QVERIFY(bus_->started());
    // Before the module connects to any bus: it and its libsecret keep their first connection.
    bus_->useForThisProcess();
    keyring_ = LoadKeyring(QStringLiteral(LISTOVED_PROGRAM_DIR));
    QVERIFY(keyring_);
    SetSyncModulesFolder(QStringLiteral(LISTOVED_PROGRAM_DIR));
}

void TestKeyring::withoutASecretServiceTheKeyringIsUnavailable()
{
    // Nothing owns org.freedesktop.secrets on the bus, and the bus starts nothing.
    QElapsedTimer timer;
    timer.start();
    QString password = u"untouched"_s;
    QCOMPARE(keyring_->read(u"anna@https://dav.example.org:443"_s, password), Keyring::Outcome::Unavailable);
    QCOMPARE(password, u"untouched"_s);
    QCOMPARE(keyring_->write(u"anna@https://dav.example.org:443"_s, u"пароль"_s), Keyring::Outcome::Unavailable);
    QCOMPARE(keyring_->remove(u"anna@https://dav.example.org:443"_s), Keyring::Outcome::Unavailable);
    // Hang guard: three calls under the module's time limit of a few seconds each.
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
}

void TestKeyring::aKeyringThatDoesNotAnswerIsUnavailableWithinTheTimeLimit()
{
    QVERIFY(bus_->startSilentKeyring());
    QElapsedTimer timer;
    timer.start();
    QString password = u"untouched"_s;
    QCOMPARE(keyring_->read(u"anna@https://dav.example.org:443"_s, password), Keyring::Outcome::Unavailable);
    QCOMPARE(password, u"untouched"_s);
    // Hang guard, well under the 25 s D-Bus would wait by itself.
    QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
    // The call left under way ends when the silent keyring goes; nothing of it reaches the caller.
    bus_->stopSilentKeyring();
    QTest::qWait(200);
    QCOMPARE(password, u"untouched"_s);
}

void TestKeyring::aPasswordIsKeptReadBackAndRemoved()
{
    QVERIFY(bus_->startKeyring());
    const QString key = u"anna@http://127.0.0.1:5232"_s;
    const QString secret = u"пароль с пробелом и \"кавычками\""_s;
    QString password;
    QCOMPARE(keyring_->read(key, password), Keyring::Outcome::NotFound);
    QCOMPARE(keyring_->write(key, secret), Keyring::Outcome::Done);
    QCOMPARE(keyring_->read(key, password), Keyring::Outcome::Done);
    QCOMPARE(password, secret);
    // Another program's look into the keyring finds it under the program's service and the key.
    QCOMPARE(QString::fromUtf8(bus_->lookup({u"server"_s, u"listoved"_s, u"user"_s, key})), secret);
    QCOMPARE(bus_->lookup({u"server"_s, u"listoved"_s, u"user"_s, u"boris@http://127.0.0.1:5232"_s}), QByteArray());
    // A second write replaces the first.
    QCOMPARE(keyring_->write(key, u"другой"_s), Keyring::Outcome::Done);
    QCOMPARE(keyring_->read(key, password), Keyring::Outcome::Done);
    QCOMPARE(password, u"другой"_s);
    QCOMPARE(keyring_->remove(key), Keyring::Outcome::Done);
    QCOMPARE(bus_->lookup({u"server"_s, u"listoved"_s, u"user"_s, key}), QByteArray());
    password.clear();
    QCOMPARE(keyring_->read(key, password), Keyring::Outcome::NotFound);
    QCOMPARE(password, QString());
}

// The window's password goes into the keyring once typed, is read back from there, and goes with the
// account when the user forgets it.
void TestKeyring::theWindowKeepsThePasswordInTheKeyringAndForgetsIt()
{
    QTemporaryDir data;
    DavServer server(DavServer::Kind::Radicale, data.path());
    QVERIFY(server.started());
    QCOMPARE(server.putCard(u"a.vcf"_s, "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:a\r\nFN:Аров\r\nN:Аров;;;;\r\nEND:VCARD\r\n"), 201);
    ProgramFixture fx;
    fx.program().start();
    fx.trigger(u"Синхронизацияссервером");
    SyncWindow* w = fx.program().existing<SyncWindow>();
    QVERIFY(w);
    QTest::keyClicks(w->controls().serverEdit, u"127.0.0.1:%1"_s.arg(server.root().port()));
    QTest::keyClicks(w->controls().userEdit, server.user());
    QTest::keyClicks(w->controls().passwordEdit, server.password());
    QTest::mouseClick(w->controls().findButton, Qt::LeftButton);
    QTest::mouseClick(w->controls().syncButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!fx.mainWindow().synchronising(), 30000);
    QCOMPARE(fx.mainWindow().table().RecordCount, 1);

    const auto account = SyncAccountFile::Read(SyncAccountFile::PathBeside(fx.path(u"datebase/База.Datebase")));
    QVERIFY(account);
    const QString key = PasswordKey(*account);
    QCOMPARE(QString::fromUtf8(bus_->lookup({u"server"_s, u"listoved"_s, u"user"_s, key})), server.password());
    QCOMPARE(fx.mainWindow().syncPassword(*account), std::optional(server.password()));

    fx.prompts.nextButtons = {QMessageBox::Yes};
    QTest::mouseClick(w->controls().forgetButton, Qt::LeftButton);
    QCOMPARE(bus_->lookup({u"server"_s, u"listoved"_s, u"user"_s, key}), QByteArray());
    QCOMPARE(fx.mainWindow().syncPassword(*account), std::nullopt);
}

QTEST_MAIN(TestKeyring)
#include "tst_keyring.moc"
