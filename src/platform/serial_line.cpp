#include "platform/serial_line.h"

#include "data/line_file.h"

#include <QDeadlineTimer>
#include <QSerialPort>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool allDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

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

bool apply(QSerialPort& port, const LineSettings& settings)
{
    return port.setBaudRate(settings.baudRate) && port.setParity(qtParity(settings.parity)) &&
           port.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits)) &&
           port.setStopBits(qtStopBits(settings.stopBits));
}

} // namespace

std::optional<LineSettings> ParseLineSettings(QStringView text)
{
    const QList<QStringView> fields = text.split(u',');
    if (fields.size() != 4)
        return std::nullopt;
    LineSettings settings;

    bool ok = false;
    settings.baudRate = fields[0].toInt(&ok);
    if (!allDigits(fields[0]) || !ok || settings.baudRate <= 0)
        return std::nullopt;

    if (fields[1].size() != 1)
        return std::nullopt;
    switch (fields[1][0].toUpper().unicode()) {
    case u'N':
        settings.parity = LineSettings::Parity::None;
        break;
    case u'E':
        settings.parity = LineSettings::Parity::Even;
        break;
    case u'O':
        settings.parity = LineSettings::Parity::Odd;
        break;
    case u'M':
        settings.parity = LineSettings::Parity::Mark;
        break;
    case u'S':
        settings.parity = LineSettings::Parity::Space;
        break;
    default:
        return std::nullopt;
    }

    if (fields[2].size() != 1 || fields[2][0] < u'5' || fields[2][0] > u'8')
        return std::nullopt;
    settings.dataBits = fields[2][0].unicode() - u'0';

    if (fields[3] == u"1")
        settings.stopBits = LineSettings::StopBits::One;
    else if (fields[3] == u"1.5")
        settings.stopBits = LineSettings::StopBits::OneAndHalf;
    else if (fields[3] == u"2")
        settings.stopBits = LineSettings::StopBits::Two;
    else
        return std::nullopt;
    return settings;
}

QString SerialDeviceName(int port)
{
    const QByteArray variable = "LISTOVED_COM" + QByteArray::number(port);
    const QString named = qEnvironmentVariable(variable.constData());
    if (!named.isEmpty())
        return named;
#ifdef Q_OS_WIN
    return u"COM%1"_s.arg(port);
#else
    return u"/dev/ttyS%1"_s.arg(port - 1);
#endif
}

QString DialableNumber(const QString& number)
{
    QString out = number;
    out.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return out;
}

QString DialCommand(const QString& number)
{
    return u"ATDT"_s + DialableNumber(number) + u'\r';
}

QtSerialLine::QtSerialLine()
    : port_(std::make_unique<QSerialPort>())
{
}

QtSerialLine::~QtSerialLine() = default;

bool QtSerialLine::isOpen() const
{
    return port_->isOpen();
}

void QtSerialLine::setPort(int number)
{
    if (number < 1)
        throw SerialLineError(u"Неверный номер порта: %1."_s.arg(number), ErrorCode::InvalidPropertyValue);
    number_ = number;
}

void QtSerialLine::setSettings(const QString& settings)
{
    const std::optional<LineSettings> parsed = ParseLineSettings(settings);
    if (!parsed) {
        throw SerialLineError(u"Неверные параметры линии «%1»: нужны скорость, чётность, биты данных и стоповые "
                              u"биты через запятую, например «9600,N,8,1»."_s.arg(settings),
                              ErrorCode::InvalidPropertyValue);
    }
    settings_ = *parsed;
    if (isOpen() && !apply(*port_, settings_))
        failAndClose(u"Не удалось задать параметры линии порта %1: %2."_s.arg(device_, reason(*port_)));
}

void QtSerialLine::open()
{
    close();
    device_ = SerialDeviceName(number_);
    port_->setPortName(device_);
    port_->clearError();
    // Set before opening, the settings are applied by the open itself, which fails if the device
    // refuses one of them.
    apply(*port_, settings_);
    if (!port_->open(QIODevice::WriteOnly))
        failAndClose(u"Не удалось открыть порт %1: %2."_s.arg(device_, reason(*port_)));
}

void QtSerialLine::close()
{
    if (port_->isOpen())
        port_->close();
}

void QtSerialLine::write(const QString& text)
{
    if (!isOpen())
        throw SerialLineError(u"Порт %1 не открыт."_s.arg(SerialDeviceName(number_)));
    const QByteArray bytes = LineFile::encode(text);
    port_->clearError();
    if (port_->write(bytes) != bytes.size())
        failAndClose(u"Не удалось передать команду в порт %1: %2."_s.arg(device_, reason(*port_)));

    // Qt sends from its own buffer when the event loop comes round; a close before then would drop the
    // whole command.
    const QDeadlineTimer deadline(kWriteLimitMs);
    while (port_->bytesToWrite() > 0 && !deadline.hasExpired()) {
        const int wait = static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
        if (!port_->waitForBytesWritten(wait) && port_->error() != QSerialPort::NoError &&
            port_->error() != QSerialPort::TimeoutError)
            failAndClose(u"Не удалось передать команду в порт %1: %2."_s.arg(device_, reason(*port_)));
    }
    if (port_->bytesToWrite() > 0) {
        failAndClose(u"Не удалось передать команду в порт %1: за %2 с в линию ушли не все байты."_s.arg(
            device_, QString::number(kWriteLimitMs / 1000)));
    }
}

void QtSerialLine::failAndClose(const QString& what)
{
    close();
    throw SerialLineError(what);
}
