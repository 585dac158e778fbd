#pragma once

// Two exports of one book made at different times, or of a book read once with and once without its
// entries' identities, differ in the cards' UID and REV values only: the cards with those values
// left out, to compare everything else.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

inline QByteArray WithoutIdentityValues(const QByteArray& cards)
{
    static const QRegularExpression identity(QStringLiteral("^(UID|REV)(;[^:\\r\\n]*)?:[^\\r\\n]*\\r\\n"),
                                             QRegularExpression::MultilineOption);
    return QString::fromUtf8(cards).replace(identity, QStringLiteral("\\1:\r\n")).toUtf8();
}
