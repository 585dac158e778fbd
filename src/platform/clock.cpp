/*
 * Asks the system for the local date on each call.
 */
#include "platform/clock.h"

QDate SystemClock::today() const
{
    return QDate::currentDate();
}
