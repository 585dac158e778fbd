#pragma once

// The dialer's port over Qt SerialPort, in the serial-port module (loaded on first use by QtSerialLine,
// so that start-up loads neither Qt SerialPort nor libudev).

#include "platform/serial_line.h"

class QSerialPort;

class SerialPortLine final : public SerialLine {
public:
    SerialPortLine();
    ~SerialPortLine() override;

    bool isOpen() const override;
    void setPort(int number) override;
    void setSettings(const QString& settings) override;
    void open() override;
    void close() override;
    void write(const QString& text) override;

private:
    [[noreturn]] void failAndClose(const QString& what);

    std::unique_ptr<QSerialPort> port_;
    int number_ = 1;
    // As the user would name it; Qt's port name drops the "/dev/".
    QString device_;
    LineSettings settings_;
};
