#include "platform/serial_port_line.h"

#include "data/line_file.h"

#include <QCoreApplication>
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

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SerialLine)
};

// The system's own texts for these come in the desktop's language, or in none.
QString reason(const QSerialPort& port)
{
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return Texts::tr("устройство не найдено");
    case QSerialPort::PermissionError:
        return Texts::tr("нет доступа к устройству, или его уже заняла другая программа");
    case QSerialPort::OpenError:
        return Texts::tr("порт уже открыт");
    case QSerialPort::WriteError:
        return Texts::tr("ошибка записи в устройство");
    case QSerialPort::ResourceError:
        return Texts::tr("устройство отключено или перестало отвечать");
    case QSerialPort::UnsupportedOperationError:
        return Texts::tr("устройство не поддерживает такие параметры линии");
    case QSerialPort::TimeoutError:
        return Texts::tr("истекло время ожидания");
    case QSerialPort::NotOpenError:
        return Texts::tr("порт не открыт");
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
    if (::stat(path.constData(), &st) != 0)
        return errno == ENOENT ? Texts::tr("устройство не найдено") : QString();
    if (S_ISDIR(st.st_mode))
        return Texts::tr("это папка, а не последовательный порт");
    if (!S_ISCHR(st.st_mode))
        return Texts::tr("это не последовательный порт");
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO || errno == ENODEV)
            return Texts::tr("устройства по этому адресу нет: оно отключено или не существует");
        return QString();
    }
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    if (!terminal)
        return Texts::tr("это не последовательный порт");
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
        throw SerialLineError(Texts::tr("Неверный номер порта: %1.").arg(number), ErrorCode::InvalidPropertyValue);
    number_ = number;
}

void SerialPortLine::setSettings(const QString& settings)
{
    const std::optional<LineSettings> parsed = ParseLineSettings(settings);
    if (!parsed) {
        throw SerialLineError(
            Texts::tr("Неверные параметры линии «%1»: нужны скорость, чётность, биты данных и стоповые "
                      "биты через запятую, например «9600,N,8,1».")
                .arg(settings),
            ErrorCode::InvalidPropertyValue);
    }
    settings_ = *parsed;
    if (isOpen() && !apply(*port_, settings_))
        failAndClose(Texts::tr("Не удалось задать параметры линии порта %1: %2.").arg(device_, reason(*port_)));
}

void SerialPortLine::open()
{
    close();
    device_ = SerialDeviceName(number_);
    port_->setPortName(device_);
    port_->clearError();
    // Set before opening, the settings are applied by the open itself, which fails if the device
    // refuses one of them.
    apply(*port_, settings_);
    if (!port_->open(QIODevice::WriteOnly)) {
        const QString problem = deviceProblem(device_);
        failAndClose(
            Texts::tr("Не удалось открыть порт %1: %2.").arg(device_, problem.isEmpty() ? reason(*port_) : problem));
    }
}

void SerialPortLine::close()
{
    if (port_->isOpen())
        port_->close();
}

void SerialPortLine::write(const QString& text)
{
    if (!isOpen())
        throw SerialLineError(Texts::tr("Порт %1 не открыт.").arg(SerialDeviceName(number_)));
    const QByteArray bytes = LineFile::encode(text);
    port_->clearError();
    if (port_->write(bytes) != bytes.size())
        failAndClose(Texts::tr("Не удалось передать команду в порт %1: %2.").arg(device_, reason(*port_)));

    // Qt sends from its own buffer when the event loop comes round; a close before then would drop the
    // whole command.
    const QDeadlineTimer deadline(QtSerialLine::kWriteLimitMs);
    while (port_->bytesToWrite() > 0 && !deadline.hasExpired()) {
        const int wait = static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
        if (!port_->waitForBytesWritten(wait) && port_->error() != QSerialPort::NoError &&
            port_->error() != QSerialPort::TimeoutError)
            failAndClose(Texts::tr("Не удалось передать команду в порт %1: %2.").arg(device_, reason(*port_)));
    }
    if (port_->bytesToWrite() > 0) {
        failAndClose(Texts::tr("Не удалось передать команду в порт %1: за %2 с в линию ушли не все байты.")
                         .arg(device_, QString::number(QtSerialLine::kWriteLimitMs / 1000)));
    }
}

// The callers build the text, including reason(), before close() runs, so it describes the error
// that caused the failure.
void SerialPortLine::failAndClose(const QString& what)
{
    close();
    throw SerialLineError(what);
}
