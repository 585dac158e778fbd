#pragma once

// Typing text into a widget key by key, Cyrillic included (QTest::keyClicks knows only ASCII keys).

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

inline void TypeInto(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}
