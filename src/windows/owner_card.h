#pragma once

#include "platform/prompts.h"
#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <array>

// The owner's card: seven boxes read from "Manader.my" when the window opens and written back
// when it closes; it has no buttons.
//
// Two guards keep the stored card: the file is read even when the background could not be shown,
// and when the file exists but could not be read, the boxes stay read-only and nothing is written
// over it; and a failed save keeps the window open with what was typed
// until the user either saves it or chooses to close without saving.
class OwnerCard : public FormWindow<OwnerCard, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber{8};
    // The caption its reports write into the error window, trailing blanks included; the catalogue
    // translates it in the class's context.
    static constexpr const char* ReportCaption = QT_TRANSLATE_NOOP("OwnerCard", "О пользователе");
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;
    static constexpr WindowShowing Showing = WindowShowing::OverMain;

    explicit OwnerCard(WindowContext& context);

    void Form_Load();
    // Saves the boxes. False when the save failed and the window stays open.
    bool Form_Unload() override;

    // The question asked when the window is closed again after a failed save.
    static MessageRequest CloseUnsavedQuestion();

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        BackgroundPanel* backgroundPanel = nullptr;
        QLabel* surnameLabel = nullptr;
        QLineEdit* surnameEdit = nullptr;
        QLabel* firstNameLabel = nullptr;
        QLineEdit* firstNameEdit = nullptr;
        QLabel* addressLabel = nullptr;
        QLineEdit* addressEdit = nullptr;
        QLabel* homePhoneLabel = nullptr;
        QLineEdit* homePhoneEdit = nullptr;
        QLabel* workPhoneLabel = nullptr;
        QLineEdit* workPhoneEdit = nullptr;
        QLabel* passportDataLabel = nullptr;
        QLineEdit* passportDataEdit = nullptr;
        QLabel* insurancePolicyLabel = nullptr;
        QLineEdit* insurancePolicyEdit = nullptr;
    };
    const Controls& controls() const { return ui_; }

private:
    Controls ui_;
    // The seven boxes, in the order of the file's lines.
    std::array<QLineEdit*, 7> boxes() const;
    void ReadOwnerData();

    // The boxes started from what the file holds (or it did not exist yet).
    bool startedFromFile_ = false;
    bool saveFailed_ = false;
};
