#pragma once

// What the help and About windows say about the program.

#include <QCoreApplication>
#include <QString>

namespace AboutTexts {
inline QString Description()
{
    return QCoreApplication::translate("AboutTexts", "Листовед — записная книжка на тысячу адресов и телефонов");
}
inline QString Version()
{
    return QCoreApplication::translate("AboutTexts", "Версия 1,0");
}
inline QString Credit()
{
    return QCoreApplication::translate("AboutTexts", "Для тех, кто ничего не забывает");
}
} // namespace AboutTexts
