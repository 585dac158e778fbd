#pragma once

#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The password prompt, the first window of the run. It reads the stored password once and either
// hands over to the main window at once (no password set) or waits for the password; after the
// hand-over it lives on hidden until the end of the run.
class PasswordPrompt : public FormWindow<PasswordPrompt, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber{5};
    // The caption its reports write into the error window, trailing blanks included; the catalogue
    // translates it in the class's context.
    static constexpr const char* ReportCaption = QT_TRANSLATE_NOOP("PasswordPrompt", "Пароль ");
    static constexpr WindowLifetime Lifetime = WindowLifetime::WholeRun;

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        BackgroundPanel* backgroundPanel = nullptr;
        QLabel* greetingLabel = nullptr;
        QLineEdit* passwordEdit = nullptr;
        QPushButton* checkButton = nullptr;
        QPushButton* exitButton = nullptr;
    };

    // It exists from the start of the run and is never made in the middle of an apply.
    static constexpr BackgroundRow<Controls> BackgroundPanels[] = {
        {PanelAt<&Controls::backgroundPanel>, "Form5.Picture1", true, true, false},
    };

    explicit PasswordPrompt(WindowContext& context);

    const Controls& controls() const { return ui_; }

    // The start-up steps in their order (background, password, owner's name); each reports its own
    // failure and start-up goes on.
    void Form_Load();
    void Form_Activate() override;
    // The typed password against the stored one: the hand-over on a match, else an empty box for the next try.
    void checkPassword();
    // Ends the program at once, as the close box does.
    void endProgram();
    // The close box ends the program.
    bool Form_Unload() override;

    bool handedOver() const { return handedOver_; }

    // What "code" held at start-up; empty when it could not be read. Never shown.
    QString StoredPassword;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The label's text, before the owner's name.
    static QString Greeting();
    void ApplyStoredBackground();
    // False when the password could not be read; the greeting is then left out.
    bool ReadStoredPassword();
    void ShowOwnerName();
    void HandOver();
    void ForgetTyped();

    Controls ui_;
    bool handedOver_ = false;
};
