#pragma once

// What the help and About windows say about the program.

#include <QString>

namespace AboutTexts {
inline QString Description()
{
    return QStringLiteral("Листовед — записная книжка на тысячу адресов и телефонов");
}
inline QString Version()
{
    return QStringLiteral("Версия 1,0");
}
inline QString Credit()
{
    return QStringLiteral("Для тех, кто ничего не забывает");
}
} // namespace AboutTexts
