#pragma once

#include "widgets/form_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The About window: the program's name, version and a credit, and a button that starts the
// system's own information program. It has no number: its one failure is answered by a message.
class frmAbout : public FormWindow<frmAbout, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = std::nullopt;
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;

    explicit frmAbout(WindowContext& context);

    void Form_Load() {}
    void cmdOK_Click();
    void cmdSysInfo_Click();

    QLabel* picIcon;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QFrame* Line1;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void StartSysInfo();
};
