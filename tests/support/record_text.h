#pragma once

// Records as one line of text each, so that a failing comparison prints every field.

#include "data/record_table.h"

#include <QList>
#include <QString>
#include <QStringList>

inline QString rec(const QString& s, const QString& f, const QString& a, const QString& p, const QString& d)
{
    return QStringList{s, f, a, p, d}.join(QStringLiteral(" | "));
}

inline QStringList fieldsOf(const QList<Record>& records)
{
    QStringList out;
    for (const Record& r : records)
        out << rec(r.Surname, r.FirstName, r.Address, r.Phone, r.PersonalData);
    return out;
}
