#pragma once

// The main window's merge panel: choosing the database to merge, merging it, and closing the panel.
// The main window places it, shows it and runs its buttons.

#include "widgets/background_panel.h"

class QPushButton;

class MergePanel final : public BackgroundPanel {
    Q_OBJECT
public:
    explicit MergePanel(QWidget* parent);

    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command7;
};
