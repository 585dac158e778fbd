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
class Form5 : public FormWindow<Form5, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber::PasswordPrompt;
    static constexpr WindowLifetime Lifetime = WindowLifetime::WholeRun;

    explicit Form5(WindowContext& context);

    // The start-up steps in their order (background, password, owner's name); each reports its own
    // failure and start-up goes on.
    void Form_Load();
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    // The close box ends the program.
    bool Form_Unload() override;

    bool handedOver() const { return handedOver_; }

    // What "code" held at start-up; empty when it could not be read. Never shown.
    QString StoredPassword;

    BackgroundPanel* Picture1;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyStoredBackground();
    // False when the password could not be read; the greeting is then left out.
    bool ReadStoredPassword();
    void ShowOwnerName();
    void HandOver();
    void ForgetTyped();

    bool handedOver_ = false;
};
