#pragma once

#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The change-password window: stores a new password or none in "code". The running program keeps
// the password it read at start-up; the new one counts from the next start.
class PasswordChangeWindow : public FormWindow<PasswordChangeWindow, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber{4};
    // The caption its reports write into the error window, trailing blanks included; the catalogue
    // translates it in the class's context.
    static constexpr const char* ReportCaption = QT_TRANSLATE_NOOP("PasswordChangeWindow", "Пароль ");
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;
    static constexpr WindowShowing Showing = WindowShowing::OverMain;

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        BackgroundPanel* backgroundPanel = nullptr;
        QLabel* passwordLabel = nullptr;
        QLineEdit* newPasswordEdit = nullptr;
        QPushButton* saveButton = nullptr;
        QPushButton* removeButton = nullptr;
        QPushButton* cancelButton = nullptr;
    };

    static constexpr BackgroundRow<Controls> BackgroundPanels[] = {
        {PanelAt<&Controls::backgroundPanel>, "Form4.Picture1", true, true, true},
    };

    explicit PasswordChangeWindow(WindowContext& context);

    const Controls& controls() const { return ui_; }

    void Form_Load();
    void Form_Activate() override;
    // Save and close.
    void savePassword();
    // Remove the password; the window stays open.
    void removePassword();
    // Close without writing, as the close box does.
    void closeWithoutSaving();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Controls ui_;
};
