#pragma once

// The dialer's serial port: set the port and its line settings, open, write the dial command, close
// to hang up. Nothing is ever read from the line.

#include "errors/app_error.h"

#include <QString>

#include <memory>
#include <optional>

class ProgramModule;

// A port that cannot be opened or a write that does not reach the line. message() is a Russian
// sentence for the user that names the device and the reason; the port is closed.
class SerialLineError : public AppError {
public:
    explicit SerialLineError(QString message, int code = ErrorCode::DeviceIoError)
        : AppError(code, std::move(message))
    {
    }
    const QString& message() const noexcept { return detail(); }
};

class SerialLine {
public:
    virtual ~SerialLine() = default;

    virtual bool isOpen() const = 0;
    // Takes effect at the next open. Throws SerialLineError for a number below 1.
    virtual void setPort(int number) = 0;
    // "baud,parity,data bits,stop bits", as "9600,N,8,1", applied at once to an open port. Throws
    // SerialLineError for any other text and keeps the settings it had.
    virtual void setSettings(const QString& settings) = 0;
    // Opens the port with the number and settings set last; an open port is closed first. Throws
    // SerialLineError, leaving the port closed.
    virtual void open() = 0;
    // Closes the port if it is open, never throws.
    virtual void close() = 0;
    // One Windows-1251 byte per character ("?" for a character the code page lacks). Returns once every
    // byte has reached the line, so a close right after it loses nothing. Throws SerialLineError when
    // the port is not open or the bytes do not all go out; the port is then closed.
    virtual void write(const QString& text) = 0;
};

struct LineSettings {
    enum class Parity { None, Even, Odd, Mark, Space };
    enum class StopBits { One, OneAndHalf, Two };

    int baudRate = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;

    friend bool operator==(const LineSettings&, const LineSettings&) = default;
};

// Nothing for text that is not four comma-separated fields: a positive baud rate, one of the parity
// letters N, E, O, M, S (either case), 5 to 8 data bits and 1, 1.5 or 2 stop bits.
std::optional<LineSettings> ParseLineSettings(QStringView text);

// The device of port n: "COMn" on Windows, "/dev/ttyS(n-1)" elsewhere, unless the environment variable
// LISTOVED_COMn names another one (a USB modem is usually /dev/ttyACM0).
QString SerialDeviceName(int port);

// The number as it may go to the modem: only the characters of a dial string (the digits 0-9, blank,
// + ( ) - * # , and W P). Anything else could end the dial command and reach the modem as a command of
// its own: ";" returns a Hayes modem to command mode, so "765;ATH0;&F&W" would reconfigure it.
QString DialableNumber(const QString& number);
// What DialableNumber leaves out of number, in order.
QString UndialableCharacters(const QString& number);

// "ATDT", the dialable number and a carriage return.
QString DialCommand(const QString& number);

// The real port, over Qt SerialPort in the serial-port module from moduleFolder (the executable's
// unless told), loaded at the first open. open() throws AppError 53 (not a SerialLineError) when the
// module cannot be loaded.
class QtSerialLine final : public SerialLine {
public:
    QtSerialLine();
    explicit QtSerialLine(const QString& moduleFolder);
    ~QtSerialLine() override;

    bool isOpen() const override;
    void setPort(int number) override;
    void setSettings(const QString& settings) override;
    void open() override;
    void close() override;
    void write(const QString& text) override;

    // How long a write may take to reach the line before it counts as failed.
    static constexpr int kWriteLimitMs = 2000;

private:
    std::unique_ptr<ProgramModule> module_;
    // Made by the module; destroyed before it, and the module is never unloaded.
    std::unique_ptr<SerialLine> port_;
    int number_ = 1;
    // The settings set last, for a port made after they were set.
    QString settings_;
};
