#pragma once

// The main window's find panel: a name to look for, and the buttons that look for it and close the
// panel. The main window places it, shows it and runs its buttons.

#include "widgets/background_panel.h"

class QLabel;
class QLineEdit;
class QPushButton;

class FindPanel final : public BackgroundPanel {
    Q_OBJECT
public:
    explicit FindPanel(QWidget* parent);

    QLabel* Label6;
    QLineEdit* Text5;
    QPushButton* Command3;
    QPushButton* Command4;
};
