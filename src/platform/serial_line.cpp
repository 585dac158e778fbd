#include "platform/serial_line.h"

#include "platform/program_module.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SerialLine)
};

// Stricter than toInt, which accepts a sign: "+9600" converts to 9600 but fails here, as does
// empty text.
bool allDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

std::optional<LineSettings> ParseLineSettings(QStringView text)
{
    const QList<QStringView> fields = text.split(u',');
    // Empty parts count as fields, so "9600,N,8,1," splits into five and is refused.
    if (fields.size() != 4)
        return std::nullopt;
    LineSettings settings;

    bool ok = false;
    settings.baudRate = fields[0].toInt(&ok);
    // Digits alone are not enough: "99999999999" passes allDigits but does not fit an int, which
    // ok reports, and "0" falls to the last test.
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
    // A variable that is set but empty counts as not set, and the default name is used.
    const QString named = qEnvironmentVariable(variable.constData());
    if (!named.isEmpty())
        return named;
#ifdef Q_OS_WIN
    return u"COM%1"_s.arg(port);
#else
    return u"/dev/ttyS%1"_s.arg(port - 1);
#endif
}

namespace {

bool isDialCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || QStringView(u" +()-*#,WP").contains(c);
}

} // namespace

QString DialableNumber(const QString& number)
{
    QString out = number;
    out.removeIf([](QChar c) { return !isDialCharacter(c); });
    return out;
}

QString UndialableCharacters(const QString& number)
{
    QString out = number;
    out.removeIf(isDialCharacter);
    return out;
}

QString DialCommand(const QString& number)
{
    // The carriage return is added after the filtering, which would remove it; "12;3" becomes
    // "ATDT123" and the return.
    return u"ATDT"_s + DialableNumber(number) + u'\r';
}

QtSerialLine::QtSerialLine()
    : QtSerialLine(QCoreApplication::applicationDirPath())
{
}

QtSerialLine::QtSerialLine(const QString& moduleFolder)
    : module_(std::make_unique<ProgramModule>(moduleFolder, u"listoved_serial"_s, Texts::tr("нельзя набрать номер")))
{
}

QtSerialLine::~QtSerialLine() = default;

bool QtSerialLine::isOpen() const
{
    return port_ && port_->isOpen();
}

void QtSerialLine::setPort(int number)
{
    if (number < 1)
        throw SerialLineError(Texts::tr("Неверный номер порта: %1.").arg(number), ErrorCode::InvalidPropertyValue);
    number_ = number;
    if (port_)
        port_->setPort(number);
}

void QtSerialLine::setSettings(const QString& settings)
{
    if (!ParseLineSettings(settings)) {
        throw SerialLineError(
            Texts::tr("Неверные параметры линии «%1»: нужны скорость, чётность, биты данных и стоповые "
                      "биты через запятую, например «9600,N,8,1».")
                .arg(settings),
            ErrorCode::InvalidPropertyValue);
    }
    settings_ = settings;
    if (port_)
        port_->setSettings(settings);
}

void QtSerialLine::open()
{
    if (!port_) {
        using NewLine = SerialLine* (*)();
        // The cast is unchecked: the type must match the module's extern "C" function exactly.
        const auto newLine = reinterpret_cast<NewLine>(module_->function("ListovedNewSerialLine"));
        port_.reset(newLine());
        port_->setPort(number_);
        // Empty means never set, as setSettings refuses empty text; the new port then keeps its
        // LineSettings defaults.
        if (!settings_.isEmpty())
            port_->setSettings(settings_);
    }
    port_->open();
}

void QtSerialLine::close()
{
    if (port_)
        port_->close();
}

void QtSerialLine::write(const QString& text)
{
    if (!isOpen())
        throw SerialLineError(Texts::tr("Порт %1 не открыт.").arg(SerialDeviceName(number_)));
    port_->write(text);
}
