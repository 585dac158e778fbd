#pragma once

#include <QDate>
#include <QDateTime>

// Today's date, by which the daily copies of the book count days, and the moment an entry's change is
// stored, which its identity keeps.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    QDate today() const override;
    QDateTime now() const override;
};
