#pragma once

#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The change-password window: stores a new password or none in "code". The running program keeps
// the password it read at start-up; the new one counts from the next start.
class Form4 : public FormWindow<Form4, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber::ChangePassword;
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;

    explicit Form4(WindowContext& context);

    void Form_Load();
    void Form_Activate() override;
    // Save and close.
    void Command1_Click();
    // Remove the password; the window stays open.
    void Command2_Click();
    // Close without writing, as the close box does.
    void Command3_Click();

    BackgroundPanel* Picture1;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;

protected:
    void showEvent(QShowEvent* event) override;
};
