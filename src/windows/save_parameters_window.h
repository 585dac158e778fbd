#pragma once

#include "platform/prompts.h"
#include "widgets/form_window.h"

#include "widgets/background_panel.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QWidget>

// The save-parameters window: save only on exit, or also every 5, 10 or 15 minutes. However it is
// closed, the selected option is stored; when that failed, the next close may leave without it.
class SaveParametersWindow : public FormWindow<SaveParametersWindow, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber{6};
    // The caption its reports write into the error window, trailing blanks included; the catalogue
    // translates it in the class's context.
    static constexpr const char* ReportCaption = QT_TRANSLATE_NOOP("SaveParametersWindow", "Параметры сохранения");
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;
    static constexpr WindowShowing Showing = WindowShowing::OverMain;

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        BackgroundPanel* backgroundPanel = nullptr;
        QPushButton* onExitOption = nullptr;
        QPushButton* every5MinutesOption = nullptr;
        QPushButton* every10MinutesOption = nullptr;
        QPushButton* every15MinutesOption = nullptr;
        QPushButton* applyButton = nullptr;
    };

    static constexpr BackgroundRow<Controls> BackgroundPanels[] = {
        {PanelAt<&Controls::backgroundPanel>, "Form6.Picture1", true, true, true},
    };

    explicit SaveParametersWindow(WindowContext& context);

    const Controls& controls() const { return ui_; }

    void Form_Load();
    // The OK button: stores the selected option and closes.
    void confirmChoice();
    // The close box. False when storing the choice failed and the window stays, unless the user
    // chose to close it without storing after an earlier failure.
    bool Form_Unload() override;

    // The question asked when the window is closed again after a failed save.
    static MessageRequest CloseUnsavedQuestion();

    // The minutes of the selected option.
    int chosenMinutes() const;

private:
    bool applyChoice();

    Controls ui_;
    QButtonGroup* options_;
    bool applied_ = false;
    bool saveFailed_ = false;
};
