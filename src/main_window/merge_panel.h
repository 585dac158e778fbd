#pragma once

// The main window's merge panel: choosing the database to merge, merging it, and closing the panel.
// The main window places it, shows it and runs its buttons.

#include "widgets/background_panel.h"

class QPushButton;

class MergePanel final : public BackgroundPanel {
    Q_OBJECT
public:
    explicit MergePanel(QWidget* parent);

    // The panel's controls, for the main window and the tests.
    struct Controls {
        QPushButton* chooseFileButton = nullptr;
        QPushButton* mergeButton = nullptr;
        QPushButton* closeButton = nullptr;
    };
    const Controls& controls() const { return ui_; }

private:
    Controls ui_;
};
