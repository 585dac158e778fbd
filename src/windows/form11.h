#pragma once

#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The dialer: sends the shown record's telephone number to a modem on serial port 3, and hangs up by
// closing the port. The number may be edited before dialling; the record is not changed.
class Form11 : public FormWindow<Form11, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber::Dialer;
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;

    static constexpr int kPort = 3;

    explicit Form11(WindowContext& context);
    ~Form11() override;

    void Form_Load();
    // Dial: closes a call that is up, then sends the number.
    void Command1_Click();
    // Hang up.
    void Command2_Click();
    // Leave.
    void Command3_Click();
    // The port goes with the window.
    bool Form_Unload() override;

    BackgroundPanel* Picture1;
    QLabel* Label1;
    // The dialer's status: what was left out of the number. Hidden while there is nothing to say.
    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;

private:
    void showStatus(const QString& text);
};
