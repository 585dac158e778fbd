#pragma once

#include <QString>
#include <QStringView>

// A count with its noun in the form Russian puts after it: "1 запись", "2 записи", "5 записей",
// "11 записей", "21 запись".
QString RussianCount(qint64 number, QStringView one, QStringView few, QStringView many);
