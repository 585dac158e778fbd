/*
 * Keeps written bytes in memory up to a fixed limit, so a test can run a writer into a full device
 * and see what got through.
 */
#pragma once

#include <QIODevice>

// A device that takes the first `capacity` bytes and then refuses every write.
class FailDevice final : public QIODevice {
public:
    explicit FailDevice(qint64 capacity)
        : capacity_(capacity)
    {
        open(QIODevice::WriteOnly);
    }

    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 room = capacity_ - written.size();
        if (room <= 0) {
            setErrorString(QStringLiteral("device full"));
            return -1;
        }
        // A write across the limit is cut short: with capacity 10 and 8 bytes held, a write of 5
        // stores 2 and returns 2.
        const qint64 n = qMin(room, size);
        written.append(data, n);
        return n;
    }

private:
    qint64 capacity_;
};
