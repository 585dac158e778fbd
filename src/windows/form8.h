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
class Form8 : public FormWindow<Form8, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber::Owner;
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;

    explicit Form8(WindowContext& context);

    void Form_Load();
    // Saves the boxes. False when the save failed and the window stays open.
    bool Form_Unload() override;

    // The question asked when the window is closed again after a failed save.
    static MessageRequest CloseUnsavedQuestion();

    BackgroundPanel* Picture1;
    QLabel* Label1;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label7;
    QLabel* Label8;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLineEdit* Text7;

private:
    // Text1 to Text7, in the order of the file's lines.
    std::array<QLineEdit*, 7> boxes() const;
    void ReadOwnerData();

    // The boxes started from what the file holds (or it did not exist yet).
    bool startedFromFile_ = false;
    bool saveFailed_ = false;
};
