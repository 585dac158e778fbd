/*
 * Picks the noun's form from the last two digits: 112 leaves 12 and takes many, while 122 leaves
 * 22 and takes few.
 */
#include "data/russian_count.h"

QString RussianCount(qint64 number, QStringView one, QStringView few, QStringView many)
{
    const qint64 tens = (number < 0 ? -number : number) % 100;
    const qint64 units = tens % 10;
    QStringView noun = many;
    if (tens < 11 || tens > 14) {
        if (units == 1)
            noun = one;
        else if (units >= 2 && units <= 4)
            noun = few;
    }
    return QString::number(number) + u' ' + noun;
}
