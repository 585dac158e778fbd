#pragma once

#include "program/program.h"
#include "widgets/form_window.h"

#include "widgets/background_panel.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QWidget>

// The save-parameters window: save only on exit, or also every 5, 10 or 15 minutes. However it is
// closed, the selected option is stored.
class Form6 : public FormWindow<QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber::SaveParameters;
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;

    explicit Form6(Program& program);

    void Form_Load();
    void Command1_Click();
    // The close box. False when storing the choice failed and the window stays.
    bool Form_Unload() override;

    // The minutes of the selected option.
    int SaveParameters() const;

    BackgroundPanel* Picture1;
    QPushButton* Option1;
    QPushButton* Option2;
    QPushButton* Option3;
    QPushButton* Option4;
    QPushButton* Command1;

private:
    bool applyChoice();

    QButtonGroup* options_;
    bool applied_ = false;
};
