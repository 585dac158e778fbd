/*
 * Drives a QSerialPort behind the SerialLine interface and turns its failures into SerialLineError
 * with a Russian reason. An open closes the port, takes the device name from the current number,
 * hands over the settings and opens for writing only; a write then waits until Qt's buffer is
 * empty or the time limit has passed. When the device fails, failAndClose closes the port before
 * throwing, so the caller can simply open again. A bad number or bad settings text throws earlier
 * and changes nothing.
 */
#include "platform/serial_port_line.h"

#include "data/line_file.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSerialPort>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The system's own texts for these come in the desktop's language, or in none.
QString reason(const QSerialPort& port)
{
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return u"устройство не найдено"_s;
    case QSerialPort::PermissionError:
        return u"нет доступа к устройству, или его уже заняла другая программа"_s;
    case QSerialPort::OpenError:
        return u"порт уже открыт"_s;
    case QSerialPort::WriteError:
        return u"ошибка записи в устройство"_s;
    case QSerialPort::ResourceError:
        return u"устройство отключено или перестало отвечать"_s;
    case QSerialPort::UnsupportedOperationError:
        return u"устройство не поддерживает такие параметры линии"_s;
    case QSerialPort::TimeoutError:
        return u"истекло время ожидания"_s;
    case QSerialPort::NotOpenError:
        return u"порт не открыт"_s;
    default:
        return port.errorString();
    }
}

// Why a device that Qt could not open is no modem's line, when the device itself says so: Qt reports
// a folder, a missing device or a plain file in the system's words or as settings it rejects.
QString deviceProblem(const QString& device)
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(device);
    struct stat st {};
    // An empty result means no diagnosis, and open() then falls back on reason(). That is the case
    // here for errors other than a missing path, such as a folder that may not be searched.
    if (::stat(path.constData(), &st) != 0)
        return errno == ENOENT ? u"устройство не найдено"_s : QString();
    if (S_ISDIR(st.st_mode))
        return u"это папка, а не последовательный порт"_s;
    if (!S_ISCHR(st.st_mode))
        return u"это не последовательный порт"_s;
    // O_NONBLOCK keeps the probe from waiting for a carrier, and O_NOCTTY keeps the device from
    // becoming the program's controlling terminal.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO || errno == ENODEV)
            return u"устройства по этому адресу нет: оно отключено или не существует"_s;
        return QString();
    }
    // Being a character device is not enough: /dev/null is one too, but it is no terminal.
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    if (!terminal)
        return u"это не последовательный порт"_s;
#else
    Q_UNUSED(device);
#endif
    return QString();
}

QSerialPort::Parity qtParity(LineSettings::Parity parity)
{
    switch (parity) {
    case LineSettings::Parity::Even:
        return QSerialPort::EvenParity;
    case LineSettings::Parity::Odd:
        return QSerialPort::OddParity;
    case LineSettings::Parity::Mark:
        return QSerialPort::MarkParity;
    case LineSettings::Parity::Space:
        return QSerialPort::SpaceParity;
    case LineSettings::Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits qtStopBits(LineSettings::StopBits stopBits)
{
    switch (stopBits) {
    case LineSettings::StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case LineSettings::StopBits::Two:
        return QSerialPort::TwoStop;
    case LineSettings::StopBits::One:
        break;
    }
    return QSerialPort::OneStop;
}

// Stops at the first setting refused, so the later ones are then not tried. The cast of dataBits
// relies on Qt's enumerators having the values 5 to 8, the range ParseLineSettings lets through.
bool apply(QSerialPort& port, const LineSettings& settings)
{
    return port.setBaudRate(settings.baudRate) && port.setParity(qtParity(settings.parity)) &&
           port.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits)) &&
           port.setStopBits(qtStopBits(settings.stopBits));
}

} // namespace

// C linkage keeps the exported name exactly as QtSerialLine looks it up. The caller owns the
// returned object.
extern "C" Q_DECL_EXPORT SerialLine* ListovedNewSerialLine()
{
    return new SerialPortLine;
}

SerialPortLine::SerialPortLine()
    : port_(std::make_unique<QSerialPort>())
{
}

SerialPortLine::~SerialPortLine() = default;

bool SerialPortLine::isOpen() const
{
    return port_->isOpen();
}

void SerialPortLine::setPort(int number)
{
    if (number < 1)
        throw SerialLineError(u"Неверный номер порта: %1."_s.arg(number), ErrorCode::InvalidPropertyValue);
    number_ = number;
}

void SerialPortLine::setSettings(const QString& settings)
{
    const std::optional<LineSettings> parsed = ParseLineSettings(settings);
    if (!parsed) {
        throw SerialLineError(u"Неверные параметры линии «%1»: нужны скорость, чётность, биты данных и стоповые "
                              u"биты через запятую, например «9600,N,8,1»."_s.arg(settings),
                              ErrorCode::InvalidPropertyValue);
    }
    // Stored before it is applied: if an open port refuses the settings, it is closed but keeps
    // them for the next open.
    settings_ = *parsed;
    if (isOpen() && !apply(*port_, settings_))
        failAndClose(u"Не удалось задать параметры линии порта %1: %2."_s.arg(device_, reason(*port_)));
}

void SerialPortLine::open()
{
    close();
    // Fixed until the next open, so error messages name the device really in use even if setPort
    // has changed number_ since.
    device_ = SerialDeviceName(number_);
    port_->setPortName(device_);
    port_->clearError();
    // Set before opening, the settings are applied by the open itself, which fails if the device
    // refuses one of them.
    apply(*port_, settings_);
    if (!port_->open(QIODevice::WriteOnly)) {
        const QString problem = deviceProblem(device_);
        failAndClose(u"Не удалось открыть порт %1: %2."_s.arg(device_, problem.isEmpty() ? reason(*port_) : problem));
    }
}

void SerialPortLine::close()
{
    if (port_->isOpen())
        port_->close();
}

void SerialPortLine::write(const QString& text)
{
    // Thrown directly, as there is nothing to close. The name comes from number_ because device_
    // is empty before the first open.
    if (!isOpen())
        throw SerialLineError(u"Порт %1 не открыт."_s.arg(SerialDeviceName(number_)));
    const QByteArray bytes = LineFile::encode(text);
    // An error left from an earlier call would otherwise be taken for a failure of this write in
    // the loop below.
    port_->clearError();
    // The count is of bytes accepted into Qt's buffer, not of bytes sent; the loop below sees to
    // those.
    if (port_->write(bytes) != bytes.size())
        failAndClose(u"Не удалось передать команду в порт %1: %2."_s.arg(device_, reason(*port_)));

    // Qt sends from its own buffer when the event loop comes round; a close before then would drop the
    // whole command.
    const QDeadlineTimer deadline(QtSerialLine::kWriteLimitMs);
    // The deadline covers the whole write, not each wait: if the first wait takes 1500 ms of the
    // 2000, the next gets at most 500.
    while (port_->bytesToWrite() > 0 && !deadline.hasExpired()) {
        // At least 1 ms, since the time may run out between the loop's test and this line.
        const int wait = static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
        // A timeout or a false result without an error does not end the write here; the loop's own
        // conditions decide whether to go on.
        if (!port_->waitForBytesWritten(wait) && port_->error() != QSerialPort::NoError &&
            port_->error() != QSerialPort::TimeoutError)
            failAndClose(u"Не удалось передать команду в порт %1: %2."_s.arg(device_, reason(*port_)));
    }
    if (port_->bytesToWrite() > 0) {
        failAndClose(u"Не удалось передать команду в порт %1: за %2 с в линию ушли не все байты."_s.arg(
            device_, QString::number(QtSerialLine::kWriteLimitMs / 1000)));
    }
}

// The callers build the text, including reason(), before close() runs, so it describes the error
// that caused the failure.
void SerialPortLine::failAndClose(const QString& what)
{
    close();
    throw SerialLineError(what);
}
