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

    // The panel's controls, for the main window and the tests.
    struct Controls {
        QLabel* nameLabel = nullptr;
        QLineEdit* nameEdit = nullptr;
        QPushButton* findButton = nullptr;
        QPushButton* closeButton = nullptr;
    };
    const Controls& controls() const { return ui_; }

private:
    Controls ui_;
};
