#pragma once

#include "platform/prompts.h"
#include "widgets/form_window.h"

#include "widgets/background_panel.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QWidget>

// The save-parameters window: save only on exit, or also every 5, 10 or 15 minutes. However it is
// closed, the selected option is stored; when that failed, the next close may leave without it.
class Form6 : public FormWindow<Form6, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber::SaveParameters;
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;

    explicit Form6(WindowContext& context);

    void Form_Load();
    void Command1_Click();
    // The close box. False when storing the choice failed and the window stays, unless the user
    // chose to close it without storing after an earlier failure.
    bool Form_Unload() override;

    // The question asked when the window is closed again after a failed save.
    static MessageRequest CloseUnsavedQuestion();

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
    bool saveFailed_ = false;
};
