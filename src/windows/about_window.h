#pragma once

#include "widgets/form_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The About window: the program's name, version and a credit, and a button that starts the
// system's own information program. It has no number: its one failure is answered by a message.
class AboutWindow : public FormWindow<AboutWindow, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = std::nullopt;
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;
    static constexpr WindowShowing Showing = WindowShowing::OverMain;

    explicit AboutWindow(WindowContext& context);

    void Form_Load() {}
    void closeWindow();
    void showSystemInformation();

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        QPushButton* closeButton = nullptr;
        QPushButton* systemInfoButton = nullptr;
        QLabel* iconLabel = nullptr;
        QLabel* descriptionLabel = nullptr;
        QLabel* versionLabel = nullptr;
        QLabel* creditLabel = nullptr;
        QFrame* separatorLine = nullptr;
    };
    const Controls& controls() const { return ui_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Controls ui_;
    void StartSysInfo();
};
