#pragma once

#include <QDate>

// Today's date, by which the daily copies of the book count days.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

class SystemClock final : public Clock {
public:
    QDate today() const override;
};
