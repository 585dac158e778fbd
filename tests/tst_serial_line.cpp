/*
 * Checks the modem line from the text of its settings to the bytes sent. ParseLineSettings and
 * SerialDeviceName are tried with plain values; DialCommand and QtSerialLine are tried on a
 * pseudo-terminal, to which port 3 is pointed through an environment variable. The test reads the
 * bytes from the master end and the line settings through its own slave descriptor. The
 * PseudoTerminal is declared first, then Com3, then the line, so they are destroyed in reverse and
 * the port closes while its device still exists.
 */
#include "platform/serial_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <optional>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<LineSettings>)

namespace {

// A pseudo-terminal standing in for the modem's line: the program opens the slave by its name, the
// test reads what reached the line from the master. Both ends raw, so a CR arrives as a CR.
class PseudoTerminal {
public:
    PseudoTerminal()
    {
        // openpty() is not told the size of this buffer, so it has to be ample for a device path.
        char name[256] = {};
        termios raw{};
        cfmakeraw(&raw);
        if (openpty(&master_, &slave_, name, &raw, nullptr) != 0)
            return;
        tcsetattr(master_, TCSANOW, &raw);
        // A read of the master returns at once when nothing is there, so received() cannot hang in
        // read().
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        name_ = QString::fromLocal8Bit(name);
    }
    ~PseudoTerminal()
    {
        if (master_ >= 0)
            ::close(master_);
        if (slave_ >= 0)
            ::close(slave_);
    }
    // A copy would close the same descriptors a second time.
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const QString& slaveName() const { return name_; }
    int slave() const { return slave_; }

    // Everything on the line until it has been quiet for a while.
    QByteArray received() const
    {
        QByteArray out;
        pollfd fd{master_, POLLIN, 0};
        // poll() returns 0 after 300 ms without a byte, which ends the loop. It is also positive
        // on a hang-up or an error; read() then gives 0 or -1, and the break keeps the loop from
        // spinning.
        while (poll(&fd, 1, 300) > 0) {
            char buffer[256];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            out.append(buffer, n);
        }
        return out;
    }

private:
    int master_ = -1;
    // Kept open for the object's life, so the line does not hang up when the program closes its
    // own descriptor, and the terminal's settings can be read through it.
    int slave_ = -1;
    QString name_;
};

// Points port 3 at a device for the length of a test.
class Com3 {
public:
    // The destructor clears the variable and does not restore an older value; initTestCase() has
    // removed that already.
    explicit Com3(const QString& device) { qputenv("LISTOVED_COM3", device.toLocal8Bit()); }
    ~Com3() { qunsetenv("LISTOVED_COM3"); }
    Com3(const Com3&) = delete;
    Com3& operator=(const Com3&) = delete;
};

void openPort3(SerialLine& line, const QString& settings = u"9600,N,8,1"_s)
{
    line.setPort(3);
    line.setSettings(settings);
    line.open();
}

// Returns the message of the SerialLineError thrown by the body, or a null string if nothing is
// thrown, which then fails the comparison with the expected text. Other exceptions pass through.
QString failureOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const SerialLineError& e) {
        return e.message();
    }
    return {};
}

} // namespace

class TestSerialLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A modem named for this desktop must not stand in for the test's devices.
    void initTestCase() { qunsetenv("LISTOVED_COM3"); }
    void parseLineSettings_data();
    void parseLineSettings();
    void deviceOfPort_data();
    void deviceOfPort();
    void dialCommandBytesOnTheLine_data();
    void dialCommandBytesOnTheLine();
    void lineSettingsReachTheDevice_data();
    void lineSettingsReachTheDevice();
    void malformedSettingsAreRefusedAndTheOldOnesKept();
    void closeRightAfterWriteLosesNothing();
    void writeThatCannotFinishIsReportedAndClosesThePort();
    void secondOpenClosesAndReopens();
    void missingDeviceIsNamedAndLeavesThePortClosed();
    void whatIsNoSerialPortIsTold_data();
    void whatIsNoSerialPortIsTold();
    void writeOnAClosedPortIsRefused();
};

// An empty optional marks a text the parser must refuse as a whole: it fills in no missing field
// and skips no blank or sign. Data bits are tried at both edges: 5 to 8 pass, 4 and 9 do not.
void TestSerialLine::parseLineSettings_data()
{
    using P = LineSettings::Parity;
    using S = LineSettings::StopBits;
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<LineSettings>>("expected");

    QTest::newRow("the dialer's settings") << u"9600,N,8,1"_s << std::optional(LineSettings{9600, P::None, 8, S::One});
    QTest::newRow("lower-case parity, two stop bits")
        << u"2400,e,7,2"_s << std::optional(LineSettings{2400, P::Even, 7, S::Two});
    QTest::newRow("one and a half stop bits")
        << u"19200,O,5,1.5"_s << std::optional(LineSettings{19200, P::Odd, 5, S::OneAndHalf});
    QTest::newRow("mark and space parity") << u"300,M,6,1"_s << std::optional(LineSettings{300, P::Mark, 6, S::One});
    QTest::newRow("empty") << QString() << std::optional<LineSettings>();
    QTest::newRow("three fields") << u"9600,N,8"_s << std::optional<LineSettings>();
    QTest::newRow("trailing comma") << u"9600,N,8,1,"_s << std::optional<LineSettings>();
    QTest::newRow("blank before the baud rate") << u" 9600,N,8,1"_s << std::optional<LineSettings>();
    QTest::newRow("baud rate in words") << u"fast,N,8,1"_s << std::optional<LineSettings>();
    QTest::newRow("signed baud rate") << u"+9600,N,8,1"_s << std::optional<LineSettings>();
    QTest::newRow("zero baud rate") << u"0,N,8,1"_s << std::optional<LineSettings>();
    QTest::newRow("unknown parity letter") << u"9600,X,8,1"_s << std::optional<LineSettings>();
    QTest::newRow("parity as a word") << u"9600,None,8,1"_s << std::optional<LineSettings>();
    QTest::newRow("nine data bits") << u"9600,N,9,1"_s << std::optional<LineSettings>();
    QTest::newRow("four data bits") << u"9600,N,4,1"_s << std::optional<LineSettings>();
    QTest::newRow("three stop bits") << u"9600,N,8,3"_s << std::optional<LineSettings>();
}

void TestSerialLine::parseLineSettings()
{
    QFETCH(QString, text);
    QFETCH(std::optional<LineSettings>, expected);
    QCOMPARE(ParseLineSettings(text), expected);
}

// Port n is /dev/ttyS with the number n - 1, so port 3 is ttyS2. A device named in the environment
// replaces this for port 3 but not for port 2.
void TestSerialLine::deviceOfPort_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QByteArray>("com3");
    QTest::addColumn<QString>("device");

    QTest::newRow("port 1") << 1 << QByteArray() << u"/dev/ttyS0"_s;
    QTest::newRow("port 3") << 3 << QByteArray() << u"/dev/ttyS2"_s;
    QTest::newRow("port 3 named by the environment") << 3 << QByteArray("/dev/ttyACM0") << u"/dev/ttyACM0"_s;
    QTest::newRow("the environment names port 3 only") << 2 << QByteArray("/dev/ttyACM0") << u"/dev/ttyS1"_s;
}

void TestSerialLine::deviceOfPort()
{
    QFETCH(int, port);
    QFETCH(QByteArray, com3);
    QFETCH(QString, device);

    // Filled just for rows that name a device, so the others run with the variable unset and not
    // merely empty.
    std::optional<Com3> named;
    if (!com3.isEmpty())
        named.emplace(QString::fromLatin1(com3));
    QCOMPARE(SerialDeviceName(port), device);
}

// DialCommand puts ATDT in front and ends with a single CR. In these rows ASCII digits, blanks,
// brackets, dashes, +, *, #, commas and the capitals W and P survive; the rest is dropped, with
// nothing put in its place.
void TestSerialLine::dialCommandBytesOnTheLine_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("plain number") << u"5551234"_s << QByteArray("ATDT5551234\r");
    QTest::newRow("spaces, brackets and dashes") << u"8 (495) 123-45-67"_s << QByteArray("ATDT8 (495) 123-45-67\r");
    QTest::newRow("embedded CR cannot start a command") << u"123\rATH"_s << QByteArray("ATDT123\r");
    // 765 stays, the semicolons, A, T and H go, 0 stays, both & and the F go, W stays: 7650W,
    // still one command.
    QTest::newRow("semicolon cannot return to command mode") << u"765;ATH0;&F&W"_s << QByteArray("ATDT7650W\r");
    QTest::newRow("every dial character") << u"+7 (495) 1-2*3#4,,W5P6"_s << QByteArray("ATDT+7 (495) 1-2*3#4,,W5P6\r");
    QTest::newRow("other modem characters") << u"1!2@3$4^5wp;T"_s << QByteArray("ATDT12345\r");
    // The literal is split after \x1b because a hex escape takes in as many hex digits as follow;
    // written together, the 4 would become part of that character.
    QTest::newRow("LF, tab, escape and DEL") << u"1\n2\t3\x1b"
                                                u"4\x7f"_s
                                             << QByteArray("ATDT1234\r");
    QTest::newRow("C1 control character") << u"12\u008d34"_s << QByteArray("ATDT1234\r");
    // The three letters and the full stop go but both blanks stay, hence two blanks before the 4.
    QTest::newRow("Cyrillic letters") << u"123 доб. 4"_s << QByteArray("ATDT123  4\r");
    QTest::newRow("character outside the code page") << u"12☎3"_s << QByteArray("ATDT123\r");
    QTest::newRow("digits of another script") << u"1٢3"_s << QByteArray("ATDT13\r");
    QTest::newRow("empty number") << QString() << QByteArray("ATDT\r");
}

void TestSerialLine::dialCommandBytesOnTheLine()
{
    QFETCH(QString, number);
    QFETCH(QByteArray, bytes);

    PseudoTerminal pty;
    QVERIFY(!pty.slaveName().isEmpty());
    const Com3 com3(pty.slaveName());
    QtSerialLine line;
    openPort3(line);
    line.write(DialCommand(number));
    QVERIFY(line.isOpen());
    line.close();
    QCOMPARE(pty.received(), bytes);
}

void TestSerialLine::lineSettingsReachTheDevice_data()
{
    // A pseudo-terminal keeps the speed, the stop bits and the odd-parity flag, but always carries
    // eight data bits without parity.
    QTest::addColumn<QString>("settings");
    // Constants such as B9600 are the system's codes for a speed and need not equal the baud rate,
    // so the rows use the constants.
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("twoStopBits");
    QTest::addColumn<bool>("oddParity");

    QTest::newRow("9600,N,8,1") << u"9600,N,8,1"_s << int(B9600) << false << false;
    QTest::newRow("2400,E,7,2") << u"2400,E,7,2"_s << int(B2400) << true << false;
    QTest::newRow("1200,O,8,1") << u"1200,O,8,1"_s << int(B1200) << false << true;
}

void TestSerialLine::lineSettingsReachTheDevice()
{
    QFETCH(QString, settings);
    QFETCH(int, speed);
    QFETCH(bool, twoStopBits);
    QFETCH(bool, oddParity);

    PseudoTerminal pty;
    const Com3 com3(pty.slaveName());
    QtSerialLine line;
    openPort3(line, settings);

    termios tio{};
    // The settings belong to the terminal and not to one descriptor, so the test's slave
    // descriptor shows what the line set through its own.
    QCOMPARE(tcgetattr(pty.slave(), &tio), 0);
    QCOMPARE(int(cfgetospeed(&tio)), speed);
    QCOMPARE((tio.c_cflag & CSTOPB) != 0, twoStopBits);
    QCOMPARE((tio.c_cflag & PARODD) != 0, oddParity);
    // Output untouched by the line discipline, so the CR that ends the command is sent as it is.
    QCOMPARE(int(tio.c_oflag & OPOST), 0);
}

// Bad settings are refused when they are set, before the port is opened. The speeds differ, 2400
// kept and 9600 refused, so the speed read at the end tells which text was used.
void TestSerialLine::malformedSettingsAreRefusedAndTheOldOnesKept()
{
    PseudoTerminal pty;
    const Com3 com3(pty.slaveName());
    QtSerialLine line;
    line.setPort(3);
    line.setSettings(u"2400,N,8,1"_s);

    int code = 0;
    QString message;
    try {
        line.setSettings(u"9600;N;8;1"_s);
    } catch (const SerialLineError& e) {
        code = e.code();
        message = e.message();
    }
    QCOMPARE(code, ErrorCode::InvalidPropertyValue);
    QCOMPARE(message, u"Неверные параметры линии «9600;N;8;1»: нужны скорость, чётность, биты данных и стоповые "
                      u"биты через запятую, например «9600,N,8,1»."_s);

    line.open();
    termios tio{};
    QCOMPARE(tcgetattr(pty.slave(), &tio), 0);
    QCOMPARE(int(cfgetospeed(&tio)), int(B2400));
}

// The bytes are collected after close() has returned, so a close that dropped unsent output would
// leave the command short.
void TestSerialLine::closeRightAfterWriteLosesNothing()
{
    PseudoTerminal pty;
    const Com3 com3(pty.slaveName());
    QtSerialLine line;
    openPort3(line);
    line.write(DialCommand(u"5551234"_s));
    line.close();
    QVERIFY(!line.isOpen());
    QCOMPARE(pty.received(), QByteArray("ATDT5551234\r"));
}

void TestSerialLine::writeThatCannotFinishIsReportedAndClosesThePort()
{
    // Nobody reads the other end, so the line takes a few kilobytes and then no more.
    PseudoTerminal pty;
    const Com3 com3(pty.slaveName());
    QtSerialLine line;
    openPort3(line);
    // The write gives up after the 2 s named in the message, so this test takes about that long.
    // It also closes the port itself, without a call to close().
    QCOMPARE(failureOf([&] { line.write(QString(100000, u'7')); }),
             u"Не удалось передать команду в порт %1: за 2 с в линию ушли не все байты."_s.arg(pty.slaveName()));
    QVERIFY(!line.isOpen());
}

// The first command is still unread when the port is reopened, and it must arrive complete and
// ahead of the second.
void TestSerialLine::secondOpenClosesAndReopens()
{
    PseudoTerminal pty;
    const Com3 com3(pty.slaveName());
    QtSerialLine line;
    openPort3(line);
    line.write(DialCommand(u"111"_s));
    line.open();
    QVERIFY(line.isOpen());
    line.write(DialCommand(u"222"_s));
    line.close();
    QCOMPARE(pty.received(), QByteArray("ATDT111\rATDT222\r"));
}

void TestSerialLine::whatIsNoSerialPortIsTold_data()
{
    QTest::addColumn<QString>("device"); // "<folder>", "<file>" or a path
    QTest::addColumn<QString>("reason");

    QTest::newRow("a folder") << u"<folder>"_s << u"это папка, а не последовательный порт"_s;
    QTest::newRow("a plain file") << u"<file>"_s << u"это не последовательный порт"_s;
    QTest::newRow("/dev/null") << u"/dev/null"_s << u"это не последовательный порт"_s;
    // The terminal of a process that has none: a device without an address, as a port whose hardware
    // is gone.
    QTest::newRow("no such device or address")
        << u"/dev/tty"_s << u"устройства по этому адресу нет: оно отключено или не существует"_s;
}

// A placeholder in the row is replaced by a real path in a temporary folder, which is removed when
// the test ends. The message must give both the path and the reason.
void TestSerialLine::whatIsNoSerialPortIsTold()
{
    QFETCH(QString, device);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    if (device == u"<folder>") {
        device = dir.filePath(u"ttyПапка"_s);
        QVERIFY(QDir().mkdir(device));
    } else if (device == u"<file>") {
        device = dir.filePath(u"ttyФайл"_s);
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // This row needs a process without a controlling terminal, where opening /dev/tty fails with
    // ENXIO. If it opens, the row is skipped, since there would be no such failure to report.
    // errno is compared at once, before another call can change it.
    if (device == u"/dev/tty") {
        const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
            QSKIP("this test runs with a controlling terminal, so /dev/tty opens");
        }
        QCOMPARE(errno, ENXIO);
    }
    const Com3 com3(device);
    QtSerialLine line;
    QCOMPARE(failureOf([&] { openPort3(line); }), u"Не удалось открыть порт %1: %2."_s.arg(device, reason));
    QVERIFY(!line.isOpen());
    // The attempt must leave things as they were: the folder still a folder, the file still empty.
    // The paths under /dev lie outside the temporary folder and are not checked.
    if (device.startsWith(dir.path()))
        QVERIFY(QFileInfo(device).isDir() || QFileInfo(device).size() == 0);
}

// The device name outlives the failed open, so the later write can still say which port is not
// open.
void TestSerialLine::missingDeviceIsNamedAndLeavesThePortClosed()
{
    QTemporaryDir dir;
    const QString device = dir.filePath(u"ttyНет"_s);
    const Com3 com3(device);
    QtSerialLine line;
    QCOMPARE(failureOf([&] { openPort3(line); }), u"Не удалось открыть порт %1: устройство не найдено."_s.arg(device));
    QVERIFY(!line.isOpen());
    QCOMPARE(failureOf([&] { line.write(DialCommand(u"1"_s)); }), u"Порт %1 не открыт."_s.arg(device));
}

// A write after close() does not reopen the port, and the empty read at the end shows that no byte
// went out.
void TestSerialLine::writeOnAClosedPortIsRefused()
{
    PseudoTerminal pty;
    const Com3 com3(pty.slaveName());
    QtSerialLine line;
    openPort3(line);
    line.close();
    QCOMPARE(failureOf([&] { line.write(DialCommand(u"1"_s)); }), u"Порт %1 не открыт."_s.arg(pty.slaveName()));
    QCOMPARE(pty.received(), QByteArray());
}

// No windows are used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestSerialLine)
#include "tst_serial_line.moc"
