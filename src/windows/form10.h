#pragma once

#include <QLineEdit>
#include <QWidget>

// A window that is never shown: its Text1 holds the number of the window that reported last.
class Form10 : public QWidget {
    Q_OBJECT
public:
    explicit Form10(QWidget* parent = nullptr);

    QLineEdit* Text1;
};
