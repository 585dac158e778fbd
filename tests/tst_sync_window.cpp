// The window "Синхронизация" against a real Radicale (and Xandikos, which asks no password) on the
// loopback address: the account set up by typing and clicking, discovery from the bare server
// address, a run through the button and what the main window, the book file and the status line show
// after it, a removal by the server taken back, the commands that wait during a run, the automatic
// runs at start-up and at the exit, and the refusals a user must see. No keyring here: the password
// is kept in memory for the run.

#include "data/database_file.h"
#include "data/line_file.h"
#include "main_window/main_window.h"
#include "support/dav_servers.h"
#include "support/main_window_view.h"
#include "support/program_fixture.h"
#include "support/typing.h"
#include "sync/sync_account.h"
#include "sync/sync_run.h"
#include "sync/sync_session.h"
#include "sync/sync_state.h"
#include "windows/duplicates_window.h"
#include "windows/sync_window.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRunGuardMs = 30000;

QByteArray Card(const QByteArray& uid, const QByteArray& surname, const QByteArray& phone)
{
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid + "\r\nFN:" + surname + "\r\nN:" + surname +
           ";;;;\r\nTEL:" + phone + "\r\nEND:VCARD\r\n";
}

// A server that takes connections and never answers, as one that hangs does.
class SilentServer {
public:
    SilentServer()
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection())
                s->setParent(&server_);
        });
    }
    QUrl book() const { return QUrl(u"http://127.0.0.1:%1/listoved/book/"_s.arg(server_.serverPort())); }

private:
    QTcpServer server_;
};

QString BookPath(ProgramFixture& fx)
{
    return fx.path(u"datebase/База.Datebase");
}

void WriteAccount(ProgramFixture& fx, const QUrl& book, const QString& user, bool automatic)
{
    SyncAccount account;
    account.server = book.toString();
    account.addressBook = book;
    account.user = user;
    account.automatic = automatic;
    SyncAccountFile::Write(account, SyncAccountFile::PathBeside(BookPath(fx)));
}

QString BookOnDisk(ProgramFixture& fx)
{
    return LineFile::decode(fx.read(u"datebase/База.Datebase"));
}

SyncWindow* OpenSyncWindow(ProgramFixture& fx)
{
    fx.trigger(u"Синхронизацияссервером");
    return fx.program().existing<SyncWindow>();
}

// Types the account into the window, finds the address books from the bare "127.0.0.1:port".
void SetUpAccount(SyncWindow& w, const DavServer& server, const QString& password)
{
    QTest::keyClicks(w.controls().serverEdit, u"127.0.0.1:%1"_s.arg(server.root().port()));
    QTest::keyClicks(w.controls().userEdit, server.user());
    QTest::keyClicks(w.controls().passwordEdit, password);
    QTest::mouseClick(w.controls().findButton, Qt::LeftButton);
}

SyncSummary Received(int n)
{
    SyncSummary s;
    s.received = n;
    return s;
}

} // namespace

class TestSyncWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void controlsAndTheirNames_data();
    void controlsAndTheirNames();
    void setUpFromTheBareAddressAndSynchronise();
    void removalByTheServerTakenBack();
    void likelyDuplicatesThatCameInAreOffered_data();
    void likelyDuplicatesThatCameInAreOffered();
    void theStateNamesOnlyEntriesOnDisk();
    void commandsWaitDuringARun();
    void automaticRunAtStartUp();
    void exitDoesNotWaitForTheServer_data();
    void exitDoesNotWaitForTheServer();
    void wrongPasswordIsSaid();
    void untrustedCertificate_data();
    void untrustedCertificate();
    void plainHttpToAnotherHostAsksFirst();
    void escapeClosesTheWindow();
    void forgetRemovesTheAccount();

private:
    std::unique_ptr<DavServer> radicale(const QString& name);
    QTemporaryDir dir_;
};

void TestSyncWindow::initTestCase()
{
    // No keyring: a bus that is not there, so that no password of the test reaches the user's own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    SetSyncModulesFolder(QStringLiteral(LISTOVED_PROGRAM_DIR));
}

void TestSyncWindow::init()
{
    QVERIFY(dir_.isValid());
}

std::unique_ptr<DavServer> TestSyncWindow::radicale(const QString& name)
{
    auto server = std::make_unique<DavServer>(DavServer::Kind::Radicale, dir_.filePath(name));
    return server;
}

void TestSyncWindow::controlsAndTheirNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("server by its label") << u"Text1"_s << u"Сервер"_s;
    QTest::newRow("user by its label") << u"Text2"_s << u"Пользователь"_s;
    QTest::newRow("password by its label") << u"Text3"_s << u"Пароль"_s;
    QTest::newRow("find button") << u"Command1"_s << u"Найти адресные книги"_s;
    QTest::newRow("address book by its label") << u"Combo1"_s << u"Адресная книга"_s;
    QTest::newRow("automatic box") << u"Check1"_s << u"Синхронизировать при запуске и при выходе"_s;
    QTest::newRow("run button") << u"Command2"_s << u"Синхронизировать"_s;
    QTest::newRow("forget button") << u"Command3"_s << u"Забыть учётную запись"_s;
    QTest::newRow("status line") << u"Label5"_s << u"Состояние синхронизации"_s;
}

void TestSyncWindow::controlsAndTheirNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    ProgramFixture fx;
    fx.program().start();
    SyncWindow* w = OpenSyncWindow(fx);
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), u"Синхронизация"_s);
    QWidget* c = w->findChild<QWidget*>(control);
    QVERIFY(c);
    QString named = c->accessibleName();
    if (named.isEmpty())
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            named = b->text().remove(u'&');
    QCOMPARE(named, name);
    // The main window waits under it; a new account starts at the server's address.
    QVERIFY(!fx.mainWidget().isEnabled());
    QCOMPARE(w->focusWidget(), w->controls().serverEdit);
    QCOMPARE(w->controls().statusLabel->text(), u"Книжка ещё не синхронизирована"_s);
}

void TestSyncWindow::setUpFromTheBareAddressAndSynchronise()
{
    const auto server = radicale(u"setup"_s);
    QVERIFY(server->started());
    QCOMPARE(server->putCard(u"a.vcf"_s, Card("a", "Аров", "111")), 201);
    QCOMPARE(server->putCard(u"b.vcf"_s, Card("b", "Боров", "222")), 201);
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", databaseBytes({{u"Ветров"_s, {}, {}, u"333"_s, {}}}));
    fx.program().start();
    // An edit typed into the shown entry and not moved on from: the run reads the book as stored and
    // leaves the edit in its field.
    TypeInto(fx.mainWindow().controls().firstNameEdit, u"Пётр"_s);
    QCOMPARE(fx.mainWindow().controls().firstNameEdit->text(), u"Пётр"_s);
    SyncWindow* w = OpenSyncWindow(fx);
    SetUpAccount(*w, *server, server->password());
    QCOMPARE(w->controls().bookCombo->count(), 1);
    QCOMPARE(w->controls().bookCombo->currentData().toUrl(), server->book());

    QTest::mouseClick(w->controls().syncButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!fx.mainWindow().synchronising(), kRunGuardMs);
    QCOMPARE(fx.mainWindow().controls().firstNameEdit->text(), u"Пётр"_s);
    QCOMPARE(fx.mainWindow().table()[1].FirstName, QString());

    // The book's entry first, the server's behind it in the order the server listed them.
    QStringList lines = listLines(fx.mainWindow());
    QCOMPARE(lines.value(0), u"Ветров  333"_s);
    lines.sort();
    QCOMPARE(lines, (QStringList{u"Аров  111"_s, u"Боров  222"_s, u"Ветров  333"_s}));
    const QString onDisk = BookOnDisk(fx);
    QVERIFY2(onDisk.contains(u"Аров"_s) && onDisk.contains(u"Боров"_s) && onDisk.contains(u"Ветров"_s),
             qPrintable(onDisk));
    // The book's own entry went up.
    QCOMPARE(server->cardCount(), 3);
    SyncSummary summary = Received(2);
    summary.sent = 1;
    const QString status = w->controls().statusLabel->text();
    QVERIFY2(status.startsWith(u"Синхронизация "_s) && status.endsWith(u": "_s + SyncSummaryText(summary)),
             qPrintable(status));
    const auto account = SyncAccountFile::Read(SyncAccountFile::PathBeside(BookPath(fx)));
    QVERIFY(account);
    QCOMPARE(account->addressBook, server->book());
    QCOMPARE(account->user, server->user());
    QVERIFY(!fx.read(u"datebase/База.account").contains(server->password().toUtf8()));
    QVERIFY(QFile::exists(SyncStateFile::PathBeside(BookPath(fx))));
}

void TestSyncWindow::removalByTheServerTakenBack()
{
    const auto server = radicale(u"undo"_s);
    QVERIFY(server->started());
    QCOMPARE(server->putCard(u"a.vcf"_s, Card("a", "Аров", "111")), 201);
    QCOMPARE(server->putCard(u"b.vcf"_s, Card("b", "Боров", "222")), 201);
    ProgramFixture fx;
    fx.program().start();
    SyncWindow* w = OpenSyncWindow(fx);
    SetUpAccount(*w, *server, server->password());
    QTest::mouseClick(w->controls().syncButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!fx.mainWindow().synchronising(), kRunGuardMs);
    QStringList before = listLines(fx.mainWindow());
    before.sort();
    QCOMPARE(before, (QStringList{u"Аров  111"_s, u"Боров  222"_s}));

    // Another client removes one card and adds one.
    QVERIFY(server->deleteCard(u"a.vcf"_s) / 100 == 2);
    QCOMPARE(server->putCard(u"c.vcf"_s, Card("c", "Гусев", "333")), 201);
    QTest::mouseClick(w->controls().syncButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!fx.mainWindow().synchronising(), kRunGuardMs);
    QStringList after = listLines(fx.mainWindow());
    after.sort();
    QCOMPARE(after, (QStringList{u"Боров  222"_s, u"Гусев  333"_s}));
    SyncSummary summary = Received(1);
    summary.removedHere = 1;
    QVERIFY(w->controls().statusLabel->text().endsWith(SyncSummaryText(summary)));
    QVERIFY(!BookOnDisk(fx).contains(u"Аров"_s));

    w->close();
    fx.trigger(u"Вернутьудалённое");
    // The removed entry is back; what came in stays.
    QStringList back = listLines(fx.mainWindow());
    back.sort();
    QCOMPARE(back, (QStringList{u"Аров  111"_s, u"Боров  222"_s, u"Гусев  333"_s}));
}

void TestSyncWindow::likelyDuplicatesThatCameInAreOffered_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("opened") << QMessageBox::Yes;
    QTest::newRow("not now") << QMessageBox::No;
}

void TestSyncWindow::likelyDuplicatesThatCameInAreOffered()
{
    QFETCH(QMessageBox::StandardButton, answer);
    // The phone's card of a person the book holds under another UID: the same number.
    const auto server = radicale(u"likely-"_s + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(server->started());
    QCOMPARE(server->putCard(u"a.vcf"_s, Card("a", "Ветров", "+7 916 000-11-22")), 201);
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", databaseBytes({{u"Ветров"_s, u"Олег"_s, {}, u"8 916 0001122"_s, {}}}));
    fx.program().start();
    SyncWindow* w = OpenSyncWindow(fx);
    SetUpAccount(*w, *server, server->password());
    fx.prompts.nextButtons = {answer};
    QTest::mouseClick(w->controls().syncButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!fx.mainWindow().synchronising(), kRunGuardMs);
    SyncSummary summary = Received(1);
    summary.sent = 1;
    summary.likelySame = 1;
    QCOMPARE(fx.prompts.messages.size(), 1);
    QCOMPARE(fx.prompts.messages[0].text,
             u"Синхронизация: %1. Открыть «Повторы», чтобы объединить их?"_s.arg(SyncSummaryText(summary)));
    QVERIFY(SyncSummaryText(summary).endsWith(u", похожи на записи книги: 1 запись"_s));
    QWidget* sync = fx.program().existing<SyncWindow>();
    QCOMPARE(sync && sync->isVisible(), answer == QMessageBox::No);
    QWidget* duplicates = fx.program().existing<DuplicatesWindow>();
    QCOMPARE(duplicates && duplicates->isVisible(), answer == QMessageBox::Yes);
}

void TestSyncWindow::theStateNamesOnlyEntriesOnDisk()
{
    const auto server = radicale(u"stored"_s);
    QVERIFY(server->started());
    ProgramFixture fx;
    // A book without its identity file: the identities are made at the load.
    fx.write(u"datebase/База.Datebase", databaseBytes({{u"Ветров"_s, {}, {}, u"333"_s, {}}}));
    fx.program().start();
    SyncWindow* w = OpenSyncWindow(fx);
    SetUpAccount(*w, *server, server->password());
    // Nothing comes down, the entry goes up: the state that names it is written after the book.
    QTest::mouseClick(w->controls().syncButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!fx.mainWindow().synchronising(), kRunGuardMs);
    QCOMPARE(server->cardCount(), 1);
    RecordTable onDisk;
    DatabaseFile(BookPath(fx)).Load(onDisk);
    const SyncState state = SyncStateFile::Read(SyncStateFile::PathBeside(BookPath(fx)), server->book());
    QCOMPARE(state.entries.keys(), QStringList{onDisk[1].Identity.uid});
}

void TestSyncWindow::commandsWaitDuringARun()
{
    auto silent = std::make_unique<SilentServer>();
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", databaseBytes({{u"Аров"_s, {}, {}, u"1"_s, {}}, {u"Боров"_s, {}, {}, u"2"_s, {}}}));
    WriteAccount(fx, silent->book(), QString(), false);
    fx.program().start();
    SyncWindow* w = OpenSyncWindow(fx);
    QTest::mouseClick(w->controls().syncButton, Qt::LeftButton);
    QVERIFY(fx.mainWindow().synchronising());
    QVERIFY(w->controls().progress->isVisible());
    QVERIFY(!w->controls().syncButton->isEnabled());
    w->close();
    for (const QString& command : {u"Удалить"_s, u"Удалитьвсезаписи"_s, u"Вперед"_s, u"Назад"_s, u"Надкурсором"_s,
                                   u"ОтАдоЯ"_s, u"Добавитьновуюбазукстарой"_s, u"Импортконтактов"_s})
        QVERIFY2(!fx.mainWindow().action(command)->isEnabled(), qPrintable(command));
    QVERIFY(!fx.mainWindow().controls().forwardButton->isEnabled());
    QCOMPARE(fx.mainWindow().windowTitle(), u"Листовед — синхронизация…"_s);
    // The window takes input meanwhile: a click on a line shows that entry.
    QTest::qWait(300);
    fx.mainWindow().pickListLine(2);
    QCOMPARE(fx.mainWindow().controls().surnameEdit->text(), u"Боров"_s);
    QVERIFY(fx.mainWindow().synchronising());

    // The server goes: the run ends, the commands are back.
    silent.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!fx.mainWindow().synchronising(), kRunGuardMs);
    QVERIFY(fx.mainWindow().action(u"Удалить"_s)->isEnabled());
    QVERIFY(fx.mainWindow().controls().forwardButton->isEnabled());
    QCOMPARE(fx.mainWindow().windowTitle(), u"Листовед"_s);
    QVERIFY2(fx.mainWindow().syncStatus().contains(u"не удалась"_s), qPrintable(fx.mainWindow().syncStatus()));
}

void TestSyncWindow::automaticRunAtStartUp()
{
    DavServer xandikos(DavServer::Kind::Xandikos, dir_.filePath(u"startup"_s));
    QVERIFY(xandikos.started());
    QCOMPARE(xandikos.putCard(u"a.vcf"_s, Card("a", "Аров", "111")), 201);
    ProgramFixture fx;
    WriteAccount(fx, xandikos.book(), QString(), true);
    fx.program().start();
    QVERIFY(fx.mainWindow().synchronising());
    QTRY_VERIFY_WITH_TIMEOUT(!fx.mainWindow().synchronising(), kRunGuardMs);
    QCOMPARE(listLines(fx.mainWindow()), QStringList{u"Аров  111"_s});
    // The book was empty: its first entry is shown.
    QCOMPARE(fx.mainWindow().controls().surnameEdit->text(), u"Аров"_s);
    QCOMPARE(fx.mainWindow().controls().recordLabel->text(), u"Запись №  1  из  1"_s);
    QVERIFY(BookOnDisk(fx).contains(u"Аров"_s));
}

void TestSyncWindow::exitDoesNotWaitForTheServer_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("sessionEnds");
    QTest::addColumn<bool>("sessionEndsDuringTheExit");
    QTest::addColumn<int>("limitMs");
    // The exit waits for the run at most its limit; the end of the session does not wait at all.
    const int exitLimit = MainWindow::ExitSyncLimitMs + 5000;
    const int noWait = MainWindow::ExitSyncLimitMs / 2;
    QTest::newRow("exit, server killed") << false << false << false << exitLimit;
    QTest::newRow("exit, server that never answers") << true << false << false << exitLimit;
    QTest::newRow("end of session, server that never answers") << true << true << false << noWait;
    QTest::newRow("end of session while the exit waits") << true << false << true << noWait;
}

void TestSyncWindow::exitDoesNotWaitForTheServer()
{
    QFETCH(bool, silent);
    QFETCH(bool, sessionEnds);
    QFETCH(bool, sessionEndsDuringTheExit);
    QFETCH(int, limitMs);
    const auto server = radicale(silent ? u"exit-silent"_s : u"exit-killed"_s);
    QVERIFY(server->started());
    auto hanging = std::make_unique<SilentServer>();
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", databaseBytes({{u"Аров"_s, {}, {}, u"1"_s, {}}}));
    WriteAccount(fx, silent ? hanging->book() : server->book(), QString(), true);
    server->kill();
    fx.program().start();
    // An edit stored before the exit; the save at the exit must keep it.
    fx.mainWindow().table()[1].Surname = u"Аров-Новый"_s;
    QElapsedTimer clock;
    clock.start();
    if (sessionEndsDuringTheExit)
        QTimer::singleShot(500, &fx.mainWindow(), [&fx] { fx.mainWindow().EndOfSession(); });
    if (sessionEnds)
        fx.mainWindow().EndOfSession();
    else
        fx.trigger(u"Выход");
    QVERIFY2(clock.elapsed() < limitMs, qPrintable(QString::number(clock.elapsed())));
    qInfo("the exit took %lld ms", clock.elapsed());
    QCOMPARE(fx.process.ended, 1);
    QVERIFY(BookOnDisk(fx).contains(u"Аров-Новый"_s));
    hanging.reset();
}

void TestSyncWindow::wrongPasswordIsSaid()
{
    const auto server = radicale(u"password"_s);
    QVERIFY(server->started());
    ProgramFixture fx;
    fx.program().start();
    SyncWindow* w = OpenSyncWindow(fx);
    SetUpAccount(*w, *server, u"wrong"_s);
    // The sentence stays for the user to read, while the window watches for runs.
    QTest::qWait(600);
    QVERIFY2(w->controls().statusLabel->text().contains(u"неверное имя или пароль (401)"_s),
             qPrintable(w->controls().statusLabel->text()));
    QCOMPARE(w->controls().bookCombo->count(), 0);
}

void TestSyncWindow::untrustedCertificate_data()
{
    QTest::addColumn<bool>("trust");
    QTest::newRow("trusted by its fingerprint") << true;
    QTest::newRow("refused") << false;
}

void TestSyncWindow::untrustedCertificate()
{
    QFETCH(bool, trust);
    DavServer server(DavServer::Kind::Radicale, dir_.filePath(trust ? u"tls-trusted"_s : u"tls-refused"_s), true);
    QVERIFY(server.started());
    QVERIFY(!server.certificateFingerprint().isEmpty());
    QCOMPARE(server.putCard(u"a.vcf"_s, Card("a", "Аров", "111")), 201);
    ProgramFixture fx;
    fx.program().start();
    SyncWindow* w = OpenSyncWindow(fx);
    QTest::keyClicks(w->controls().serverEdit, server.root().toString());
    QTest::keyClicks(w->controls().userEdit, server.user());
    QTest::keyClicks(w->controls().passwordEdit, server.password());
    fx.prompts.nextButtons = {trust ? QMessageBox::Yes : QMessageBox::No};
    QTest::mouseClick(w->controls().findButton, Qt::LeftButton);

    // The question names the server and the certificate's fingerprint.
    const QString fingerprint = QString::fromLatin1(server.certificateFingerprint().toUpper());
    QString spaced;
    for (qsizetype i = 0; i < fingerprint.size(); i += 2)
        spaced += (i ? u":"_s : QString()) + fingerprint.mid(i, 2);
    const QString sentence = u"сертификат сервера 127.0.0.1:%1 не подтверждён центрами сертификации системы; его "
                             u"отпечаток SHA-256: %2"_s.arg(server.root().port()).arg(spaced);
    QCOMPARE(fx.prompts.messages.size(), 1);
    QCOMPARE(fx.prompts.messages[0].text, SyncWindow::TrustQuestion(sentence).text);
    if (!trust) {
        QCOMPARE(w->controls().bookCombo->count(), 0);
        QCOMPARE(w->controls().statusLabel->text(), u"Адресные книги не найдены: "_s + sentence);
        return;
    }
    QCOMPARE(w->controls().bookCombo->currentData().toUrl(), server.book());
    QTest::mouseClick(w->controls().syncButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!fx.mainWindow().synchronising(), kRunGuardMs);
    QCOMPARE(listLines(fx.mainWindow()), QStringList{u"Аров  111"_s});
    // Kept with the account: that certificate for that server, and no further question.
    QCOMPARE(SyncAccountFile::Read(SyncAccountFile::PathBeside(BookPath(fx)))->trustedCertificate,
             server.certificateFingerprint());
    QCOMPARE(fx.prompts.messages.size(), 1);
}

void TestSyncWindow::plainHttpToAnotherHostAsksFirst()
{
    ProgramFixture fx;
    fx.program().start();
    SyncWindow* w = OpenSyncWindow(fx);
    QTest::keyClicks(w->controls().serverEdit, u"http://dav.example.org/"_s);
    fx.prompts.nextButtons = {QMessageBox::No};
    QTest::mouseClick(w->controls().findButton, Qt::LeftButton);
    QCOMPARE(fx.prompts.messages.size(), 1);
    QCOMPARE(fx.prompts.messages[0].text, SyncWindow::PlainHttpQuestion(u"dav.example.org"_s).text);
    // Refused: nothing was looked for.
    QCOMPARE(w->controls().statusLabel->text(), u"Книжка ещё не синхронизирована"_s);
}

void TestSyncWindow::escapeClosesTheWindow()
{
    ProgramFixture fx;
    fx.program().start();
    SyncWindow* w = OpenSyncWindow(fx);
    QVERIFY(w && w->isVisible());
    // From a field, as from anywhere in the window.
    QTest::keyClick(w->controls().userEdit, Qt::Key_Escape);
    QWidget* after = fx.program().existing<SyncWindow>();
    QVERIFY(!after || !after->isVisible());
    QVERIFY(fx.mainWindow().isEnabled());
}

void TestSyncWindow::forgetRemovesTheAccount()
{
    ProgramFixture fx;
    WriteAccount(fx, QUrl(u"http://127.0.0.1:1/book/"_s), u"anna"_s, true);
    SyncStateFile::Write(SyncState{QUrl(u"http://127.0.0.1:1/book/"_s), {}, {}}, SyncStateFile::PathBeside(BookPath(fx)));
    fx.program().start();
    // With the box ticked and no password known, the window opened to ask for it.
    SyncWindow* w = fx.program().existing<SyncWindow>();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->focusWidget(), w->controls().passwordEdit);
    QCOMPARE(w->controls().serverEdit->text(), u"http://127.0.0.1:1/book/"_s);
    fx.prompts.nextButtons = {QMessageBox::Yes};
    QTest::mouseClick(w->controls().forgetButton, Qt::LeftButton);
    QCOMPARE(fx.prompts.messages.last().text, SyncWindow::ForgetQuestion().text);
    QVERIFY(!QFile::exists(SyncAccountFile::PathBeside(BookPath(fx))));
    QVERIFY(!QFile::exists(SyncStateFile::PathBeside(BookPath(fx))));
    QVERIFY(w->controls().serverEdit->text().isEmpty());
}

QTEST_MAIN(TestSyncWindow)
#include "tst_sync_window.moc"
