// The dialer against a real pseudo-terminal: what reaches the other end of the line, byte for byte.

#include "main_window/main_window.h"
#include "platform/serial_line.h"
#include "support/main_window_driver.h"
#include "support/program_fixture.h"
#include "windows/dialer.h"
#include "windows/error_window.h"
#include "platform/twips.h"
#include "widgets/design.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Both ends of a pseudo-terminal: the dialer opens the device, the test reads what it sent from the
// other end. The device end stays open here too, so the line outlives each close of the port.
class Pty {
public:
    Pty()
    {
        char name[256] = {};
        // openpty opens both descriptors and writes the path of the device end into name; that
        // path is what the dialer is later told to open. Without a pair no test here can run, so a
        // failure aborts the whole run.
        if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
            qFatal("openpty failed");
        termios raw{};
        tcgetattr(slave_, &raw);
        // Raw mode switches off output processing such as newline translation, so the bytes read
        // at the master are the ones written to the device.
        cfmakeraw(&raw);
        tcsetattr(slave_, TCSANOW, &raw);
        // Non-blocking reads keep the test from hanging: a read with nothing waiting returns at
        // once, and received() does its waiting in poll() under a deadline.
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        device_ = QString::fromLocal8Bit(name);
    }
    ~Pty()
    {
        ::close(master_);
        ::close(slave_);
    }
    // A copy would close the same two descriptors a second time, perhaps after the numbers had
    // gone to other files.
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    const QString& device() const { return device_; }

    // What has reached this end, waiting up to waitMs for at least `atLeast` bytes.
    QByteArray received(qsizetype atLeast, int waitMs = 2000)
    {
        QByteArray got;
        QDeadlineTimer deadline(waitMs);
        // The loop gathers pieces until atLeast bytes are in, because one write can arrive in
        // several reads. A read may also bring more than asked for, and the surplus is returned,
        // so comparing the result with the exact command catches extra bytes too. On timeout or a
        // failed read it returns what it has, which may be nothing.
        while (got.size() < atLeast && !deadline.hasExpired()) {
            pollfd p{master_, POLLIN, 0};
            // poll() gets only the time left, so several short reads share one limit instead of
            // each starting a new one.
            if (::poll(&p, 1, int(deadline.remainingTime())) <= 0)
                break;
            char buffer[256];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            got.append(buffer, n);
        }
        return got;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    QString device_;
};

// A book of one record: the count line, then five lines for the record, with the name first and
// the telephone fourth. The phone goes in as raw bytes, so a test can store characters that would
// not belong in a number, and text in Cyrillic has to be passed through cp1251() by the caller.
QByteArray bookWithPhone(const QByteArray& phone)
{
    return " 1 \r\n" + cp1251(u"Аров") + "\r\n\r\n\r\n" + phone + "\r\n\r\n";
}

// The dialer over the fixture's program, as the menu opens it.
Dialer& openDialer(ProgramFixture& fx)
{
    fx.program().start();
    fx.mainWindow().action(u"Позвонитьпотелефону"_s)->trigger();
    Dialer* dialer = fx.program().existing<Dialer>();
    if (!dialer)
        qFatal("the dialer did not open");
    return *dialer;
}

// Sets the device path that stands for port 3. It can be changed between two dials on one
// QtSerialLine, as missingDeviceIsToldAndTheDialerStaysUsable() does, so the path is not fixed
// when the line is constructed.
void pointPort3At(const QString& device)
{
    qputenv("LISTOVED_COM3", device.toLocal8Bit());
}

const MessageRequest kNowhereToCall{u"Пометник"_s, u"Ошибка \r\nКуда звонить?"_s, QMessageBox::NoIcon, QMessageBox::Ok};

// Compares field by field, so a failure names the field that differs. A failed QCOMPARE returns
// from this helper only; the test is marked as failed, but the caller carries on.
void compareMessage(const MessageRequest& shown, const MessageRequest& expected)
{
    QCOMPARE(shown.title, expected.title);
    QCOMPARE(shown.text, expected.text);
    QCOMPARE(shown.icon, expected.icon);
    QCOMPARE(shown.buttons, expected.buttons);
}

} // namespace

class TestDialer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The environment outlives a test, so the variable is cleared after each row; otherwise the
    // next one would inherit the path of a pseudo-terminal that is already closed.
    void cleanup() { qunsetenv("LISTOVED_COM3"); }

    void entryPointsOpenItAlike_data();
    void entryPointsOpenItAlike();
    void dialSendsTheCommand_data();
    void dialSendsTheCommand();
    void everyByteArrivesBeforeThePortCloses_data();
    void everyByteArrivesBeforeThePortCloses();
    void secondDialHangsUpFirst();
    void offersEveryNumberOfTheEntry();
    void oneNumberLooksAsBefore();
    void droppedCharactersAreTold_data();
    void droppedCharactersAreTold();
    void emptyNumberAsksWhereToCall_data();
    void emptyNumberAsksWhereToCall();
    void missingDeviceIsToldAndTheDialerStaysUsable();
    void missingSerialModuleGoesToTheErrorWindow();
    void lineFailuresAreTold_data();
    void lineFailuresAreTold();
};

void TestDialer::entryPointsOpenItAlike_data()
{
    // The values are matched as plain strings in the test, where anything but "menu" and "toolbar"
    // takes the double-click branch.
    QTest::addColumn<QString>("way");
    QTest::newRow("menu item") << u"menu"_s;
    QTest::newRow("toolbar button") << u"toolbar"_s;
    QTest::newRow("double-click in the list") << u"double-click"_s;
}

void TestDialer::entryPointsOpenItAlike()
{
    QFETCH(QString, way);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Аров"_s, u"Боров"_s, u"Ветров"_s}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    runStep(form, u"click 1"_s);
    if (way == u"menu") {
        form.action(u"Позвонитьпотелефону"_s)->trigger();
    } else if (way == u"toolbar") {
        form.controls().dialToolButton->click();
    } else {
        // The second half of a double-click whose first click has shown the record.
        const QPoint line = form.controls().recordList->visualItemRect(form.controls().recordList->item(1)).center();
        QMouseEvent second(QEvent::MouseButtonDblClick, line, form.controls().recordList->viewport()->mapToGlobal(line),
                           Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(form.controls().recordList->viewport(), &second);
    }

    Dialer* dialer = fx.program().existing<Dialer>();
    QVERIFY(dialer);
    QVERIFY(dialer->isVisible());
    QCOMPARE(dialer->windowTitle(), u"Свойства звонка"_s);
    QCOMPARE(dialer->controls().numberEdit->text(), u"20"_s);
    QVERIFY(!form.isEnabled());
    QCOMPARE(fx.serial.operations, QStringList());

    dialer->controls().leaveButton->click();
    QVERIFY(form.isEnabled());
    QVERIFY(!dialer->isVisible());
    QTRY_VERIFY(!fx.program().existing<Dialer>());
}

void TestDialer::dialSendsTheCommand_data()
{
    // A null typedInDialer means the stored number is dialled as it stands; any other value
    // replaces the dialer's text first.
    QTest::addColumn<QByteArray>("storedPhone");
    QTest::addColumn<QString>("typedInDialer");
    QTest::addColumn<QByteArray>("onTheLine");

    QTest::newRow("plain number") << QByteArray("5551234") << QString() << QByteArray("ATDT5551234\r");
    QTest::newRow("spaces, brackets and dashes")
        << QByteArray("8 (495) 123-45-67") << QString() << QByteArray("ATDT8 (495) 123-45-67\r");
    // The carriage return and the letters A, T and H are dropped while the digits stay: 555, CR,
    // ATH1 becomes 5551. The only CR on the line is the one that ends the command, so the modem
    // sees a single command.
    QTest::newRow("embedded CR cannot start a modem command")
        << QByteArray("555\rATH1") << QString() << QByteArray("ATDT5551\r");
    QTest::newRow("number edited in the dialer")
        << QByteArray("5551234") << u"8,5551234"_s << QByteArray("ATDT8,5551234\r");
}

void TestDialer::dialSendsTheCommand()
{
    QFETCH(QByteArray, storedPhone);
    QFETCH(QString, typedInDialer);
    QFETCH(QByteArray, onTheLine);

    Pty pty;
    pointPort3At(pty.device());
    QtSerialLine line;
    ProgramFixture fx;
    fx.serialLine = &line;
    fx.write(u"datebase/База.Datebase", bookWithPhone(storedPhone));
    Dialer& dialer = openDialer(fx);
    const QString shownInMain = fx.mainWindow().controls().telephoneEdit->text();
    if (!typedInDialer.isNull())
        dialer.controls().numberEdit->setText(typedInDialer);

    dialer.controls().dialButton->click();
    QCOMPARE(pty.received(onTheLine.size()), onTheLine);
    QVERIFY(line.isOpen());
    QCOMPARE(fx.prompts.messages.size(), 0);
    QCOMPARE(pty.received(1, 100), QByteArray()); // nothing after the carriage return
    QCOMPARE(fx.mainWindow().controls().telephoneEdit->text(), shownInMain);

    dialer.controls().hangUpButton->click();
    QVERIFY(!line.isOpen());
    dialer.controls().hangUpButton->click(); // hanging up again does nothing
    QVERIFY(!line.isOpen());
}

// Three ways of closing the port straight after dialling. Each must still let the whole command
// out.
void TestDialer::everyByteArrivesBeforeThePortCloses_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("hang up at once") << u"hang up"_s;
    QTest::newRow("leave at once") << u"leave"_s;
    QTest::newRow("close box at once") << u"close box"_s;
}

void TestDialer::everyByteArrivesBeforeThePortCloses()
{
    QFETCH(QString, then);

    Pty pty;
    pointPort3At(pty.device());
    QtSerialLine line;
    ProgramFixture fx;
    fx.serialLine = &line;
    fx.write(u"datebase/База.Datebase", bookWithPhone("84951234567"));
    Dialer& dialer = openDialer(fx);

    dialer.dial();
    if (then == u"hang up")
        dialer.hangUp();
    else if (then == u"leave")
        dialer.leave();
    else
        dialer.close();
    QVERIFY(!line.isOpen());
    QCOMPARE(pty.received(16), QByteArray("ATDT84951234567\r"));
    // Hanging up leaves the dialer open over the main window.
    QCOMPARE(fx.mainWindow().isEnabled(), then != u"hang up");
}

// The shown entry's telephone is 20; its personal data is typed into the main window's box.
Dialer& openDialerOver(ProgramFixture& fx, const QString& personal)
{
    fx.write(u"datebase/База.Datebase", bookOf({u"Аров"_s, u"Боров"_s}));
    fx.program().start();
    runStep(fx.mainWindow(), u"click 1"_s);
    runStep(fx.mainWindow(), u"set RichTextBox1="_s + personal);
    fx.mainWindow().action(u"Позвонитьпотелефону"_s)->trigger();
    Dialer* dialer = fx.program().existing<Dialer>();
    if (!dialer)
        qFatal("the dialer did not open");
    return *dialer;
}

void TestDialer::offersEveryNumberOfTheEntry()
{
    ProgramFixture fx;
    Dialer& dialer = openDialerOver(fx, u"Мобильный телефон: +7 912 555-01-23\nРабочий телефон: 8 (495) 111-22-33\n"
                                        u"Эл. почта: borov@example.ru\nДача: 8 48234 5-67-89\nДень рождения: 12.04.1985"_s);
    QComboBox* combo = dialer.controls().numberCombo;
    QVERIFY(combo->isVisible());
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, (QStringList{u"Телефон: 20"_s, u"Мобильный телефон: +7 912 555-01-23"_s,
                                 u"Рабочий телефон: 8 (495) 111-22-33"_s, u"Дача: 8 48234 5-67-89"_s}));
    // The telephone first, in the box as before.
    QCOMPARE(dialer.controls().numberEdit->text(), u"20"_s);
    // The drop-down takes the box's row, and the rest moves down by one.
    QCOMPARE(combo->geometry(), TwipsRect(120, 600, 3735, 375));
    QCOMPARE(dialer.controls().numberEdit->geometry(), TwipsRect(120, 1080, 3735, 375));
    QCOMPARE(dialer.controls().leaveButton->geometry(), TwipsRect(1200, 2160, 1575, 375));
    QVERIFY(dialer.rect().contains(dialer.controls().leaveButton->mapTo(&dialer, QPoint(0, 0)) +
                                   QPoint(0, dialer.controls().leaveButton->height() - 1)));

    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(dialer.controls().numberEdit->text(), u"8 (495) 111-22-33"_s);
    dialer.controls().dialButton->click();
    QCOMPARE(fx.serial.written, QByteArray("ATDT8 (495) 111-22-33\r"));
    QCOMPARE(fx.prompts.messages.size(), 0);
}

void TestDialer::oneNumberLooksAsBefore()
{
    ProgramFixture fx;
    Dialer& dialer = openDialerOver(fx, u"Эл. почта: borov@example.ru\nзаметка"_s);
    QVERIFY(!dialer.controls().numberCombo->isVisible());
    QCOMPARE(dialer.controls().numberEdit->text(), u"20"_s);
    // The design's place of the box and the buttons.
    QCOMPARE(dialer.controls().numberEdit->geometry(), TwipsRect(120, 600, 3735, 375));
    QCOMPARE(dialer.controls().leaveButton->geometry(), TwipsRect(1200, 1680, 1575, 375));
}

void TestDialer::secondDialHangsUpFirst()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookWithPhone("123"));
    Dialer& dialer = openDialer(fx);
    dialer.controls().dialButton->click();
    dialer.controls().numberEdit->setText(u"456"_s);
    dialer.controls().dialButton->click();
    const QStringList dial123{u"port 3"_s, u"settings 9600,N,8,1"_s, u"open"_s, u"write ATDT123\r"_s};
    const QStringList dial456{u"port 3"_s, u"settings 9600,N,8,1"_s, u"open"_s, u"write ATDT456\r"_s};
    QCOMPARE(fx.serial.operations, dial123 + QStringList{u"close"_s} + dial456);
    QVERIFY(fx.serial.isOpen());

    // And on a real line both commands arrive whole, the second after the first.
    Pty pty;
    pointPort3At(pty.device());
    QtSerialLine line;
    ProgramFixture real;
    real.serialLine = &line;
    real.write(u"datebase/База.Datebase", bookWithPhone("123"));
    Dialer& realDialer = openDialer(real);
    realDialer.controls().dialButton->click();
    realDialer.controls().numberEdit->setText(u"456"_s);
    realDialer.controls().dialButton->click();
    QCOMPARE(pty.received(16), QByteArray("ATDT123\rATDT456\r"));
    QVERIFY(line.isOpen());
}

void TestDialer::droppedCharactersAreTold_data()
{
    QTest::addColumn<QByteArray>("storedPhone");
    QTest::addColumn<QByteArray>("onTheLine");
    QTest::addColumn<QString>("status"); // empty: hidden

    // Filtering 765;ATH0;&F&W keeps the digits and the W, giving 7650W. The status lists what was
    // left out in its original order: ;ATH;&F&.
    QTest::newRow("a merged book's modem commands") << QByteArray("765;ATH0;&F&W") << QByteArray("ATDT7650W\r")
                                                    << u"Набрано «7650W». Пропущены знаки, которые не набирают "
                                                       u"номер: «;ATH;&F&»."_s;
    // Only the word and its full stop are dropped. The spaces on both sides stay, so two of them
    // stand between 123 and 4.
    QTest::newRow("an extension in words")
        << cp1251(u"123 доб. 4") << QByteArray("ATDT123  4\r")
        << u"Набрано «123  4». Пропущены знаки, которые не набирают номер: «доб.»."_s;
    QTest::newRow("nothing dropped") << QByteArray("8 (495) 765-43-21") << QByteArray("ATDT8 (495) 765-43-21\r")
                                     << QString();
}

void TestDialer::droppedCharactersAreTold()
{
    QFETCH(QByteArray, storedPhone);
    QFETCH(QByteArray, onTheLine);
    QFETCH(QString, status);

    Pty pty;
    pointPort3At(pty.device());
    QtSerialLine line;
    ProgramFixture fx;
    fx.serialLine = &line;
    fx.write(u"datebase/База.Datebase", bookWithPhone(storedPhone));
    Dialer& dialer = openDialer(fx);
    const QSize designSize = dialer.size();
    dialer.controls().dialButton->click();
    QCOMPARE(pty.received(onTheLine.size()), onTheLine);
    QCOMPARE(pty.received(1, 100), QByteArray());
    QCOMPARE(dialer.controls().statusLabel->isVisible(), !status.isEmpty());
    if (!status.isEmpty()) {
        QCOMPARE(dialer.controls().statusLabel->text(), status);
        // The window has grown to show the status whole, every line of it.
        const QRect shown(dialer.controls().statusLabel->mapTo(&dialer, QPoint(0, 0)),
                          dialer.controls().statusLabel->size());
        QVERIFY2(dialer.rect().contains(shown), "the status line runs out of the window");
        QVERIFY(dialer.controls().statusLabel->heightForWidth(dialer.controls().statusLabel->width()) <=
                dialer.controls().statusLabel->height());
    }
    QCOMPARE(fx.prompts.messages.size(), 0);

    // A number with nothing to drop clears the status, and the window is its own size again.
    dialer.controls().numberEdit->setText(u"5551234"_s);
    dialer.controls().dialButton->click();
    QCOMPARE(pty.received(12), QByteArray("ATDT5551234\r"));
    QVERIFY(!dialer.controls().statusLabel->isVisible());
    QCOMPARE(dialer.size(), designSize);
}

void TestDialer::emptyNumberAsksWhereToCall_data()
{
    QTest::addColumn<QByteArray>("book");
    QTest::addColumn<QString>("typedInDialer");

    QTest::newRow("empty book") << QByteArray(" 0 \r\n") << QString();
    QTest::newRow("record without a telephone") << bookWithPhone("") << QString();
    QTest::newRow("number cleared in the dialer") << bookWithPhone("5551234") << u""_s;
    // Every character here is dropped, and a number with nothing left counts as empty: the
    // question is shown and nothing is sent.
    QTest::newRow("nothing but control characters") << bookWithPhone("5551234") << u"\r\n\t"_s;
}

void TestDialer::emptyNumberAsksWhereToCall()
{
    QFETCH(QByteArray, book);
    QFETCH(QString, typedInDialer);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", book);
    Dialer& dialer = openDialer(fx);
    if (!typedInDialer.isNull())
        dialer.controls().numberEdit->setText(typedInDialer);
    dialer.controls().dialButton->click();
    QCOMPARE(fx.prompts.messages.size(), 1);
    compareMessage(fx.prompts.messages.first(), kNowhereToCall);
    QCOMPARE(fx.serial.operations, QStringList());
    QVERIFY(!fx.serial.isOpen());
    QVERIFY(dialer.isEnabled());
}

// The serial-port module is loaded at the first dial; without it the error window says which file
// is missing from which folder, and nothing is dialled.
void TestDialer::missingSerialModuleGoesToTheErrorWindow()
{
    QTemporaryDir noModules;
    QtSerialLine line(noModules.path());
    ProgramFixture fx;
    fx.serialLine = &line;
    fx.write(u"datebase/База.Datebase", bookWithPhone("5551234"));
    Dialer& dialer = openDialer(fx);

    dialer.controls().dialButton->click();
    QCOMPARE(fx.prompts.messages.size(), 0);
    QVERIFY(!line.isOpen());
    ErrorWindow* error = fx.program().errorWindow();
    QVERIFY(error);
    QCOMPARE(error->controls().codeLabel->text(), u"53"_s);
    error->Form_Activate();
    const QString details = error->controls().detailsEdit->toPlainText();
    QVERIFY2(details.contains(u"нет её модуля liblistoved_serial.so"_s), qPrintable(details));
    QVERIFY2(details.contains(QDir::toNativeSeparators(noModules.path())), qPrintable(details));
    QVERIFY2(details.contains(u"нельзя набрать номер"_s), qPrintable(details));
    error->controls().skipButton->click();
    QVERIFY(dialer.isEnabled());
}

void TestDialer::missingDeviceIsToldAndTheDialerStaysUsable()
{
    pointPort3At(u"/dev/listoved-no-such-modem"_s);
    QtSerialLine line;
    ProgramFixture fx;
    fx.serialLine = &line;
    fx.write(u"datebase/База.Datebase", bookWithPhone("5551234"));
    Dialer& dialer = openDialer(fx);

    dialer.controls().dialButton->click();
    QCOMPARE(fx.prompts.messages.size(), 1);
    const MessageRequest& told = fx.prompts.messages.first();
    QCOMPARE(told.title, u"Свойства звонка"_s);
    QCOMPARE(told.icon, QMessageBox::Warning);
    QCOMPARE(told.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY2(told.text.contains(u"listoved-no-such-modem"_s), qPrintable(told.text));
    QVERIFY(!line.isOpen());
    QVERIFY(dialer.isVisible());
    QVERIFY(dialer.isEnabled());
    QVERIFY(!fx.program().errorWindow());
    QCOMPARE(fx.process.ended, 0);

    Pty pty;
    pointPort3At(pty.device());
    dialer.controls().dialButton->click();
    QCOMPARE(pty.received(12), QByteArray("ATDT5551234\r"));

    dialer.controls().leaveButton->click();
    QVERIFY(!line.isOpen());
    QVERIFY(fx.mainWindow().isEnabled());
}

void TestDialer::lineFailuresAreTold_data()
{
    QTest::addColumn<QString>("openFailure");
    QTest::addColumn<QString>("writeFailure");
    QTest::addColumn<QStringList>("operations");

    const QStringList opening{u"port 3"_s, u"settings 9600,N,8,1"_s, u"open"_s};
    // A failed open ends the sequence at "open": nothing is written, and there is no close because
    // the port never opened.
    QTest::newRow("port in use") << u"Порт /dev/ttyS2 занят другой программой."_s << QString() << opening;
    // Here the port did open, so after the failed write it has to be closed again before the user
    // is told.
    QTest::newRow("write does not reach the line")
        << QString() << u"Не удалось передать номер в порт /dev/ttyS2: время ожидания истекло."_s
        << opening + QStringList{u"write ATDT5551234\r"_s, u"close"_s};
}

void TestDialer::lineFailuresAreTold()
{
    QFETCH(QString, openFailure);
    QFETCH(QString, writeFailure);
    QFETCH(QStringList, operations);

    ProgramFixture fx;
    fx.serial.openFailure = openFailure;
    fx.serial.writeFailure = writeFailure;
    fx.write(u"datebase/База.Datebase", bookWithPhone("5551234"));
    Dialer& dialer = openDialer(fx);
    dialer.controls().dialButton->click();
    QCOMPARE(fx.prompts.messages.size(), 1);
    compareMessage(fx.prompts.messages.first(),
                   {u"Свойства звонка"_s, openFailure + writeFailure, QMessageBox::Warning, QMessageBox::Ok});
    QCOMPARE(fx.serial.operations, operations);
    QVERIFY(!fx.serial.isOpen());

    dialer.close();
    QVERIFY(fx.mainWindow().isEnabled());
}

// Supplies a main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestDialer)
#include "tst_dialer.moc"
