#pragma once

#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The dialer: sends the shown record's telephone number to a modem on serial port 3, and hangs up by
// closing the port. The number may be edited before dialling; the record is not changed. An entry
// with more numbers than its telephone (the telephone lines of its personal data) gets a drop-down
// of them all, labelled, the telephone first, above the number: the one chosen goes into the box.
class Dialer : public FormWindow<Dialer, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber{11};
    // The caption its reports write into the error window, trailing blanks included; the catalogue
    // translates it in the class's context.
    static constexpr const char* ReportCaption = QT_TRANSLATE_NOOP("Dialer", "Свойства звонка");
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;
    static constexpr WindowShowing Showing = WindowShowing::OverMain;

    static constexpr int kPort = 3;

    explicit Dialer(WindowContext& context);
    ~Dialer() override;

    void Form_Load();
    // Closes a call that is up, then sends the number.
    void dial();
    void hangUp();
    void leave();
    // The port goes with the window.
    bool Form_Unload() override;

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        BackgroundPanel* backgroundPanel = nullptr;
        QLabel* numberLabel = nullptr;
        QLineEdit* numberEdit = nullptr;
        // The entry's numbers, "Телефон: ..." first; shown only when it has more than one.
        QComboBox* numberCombo = nullptr;
        // What was left out of the number. Hidden while there is nothing to say.
        QLabel* statusLabel = nullptr;
        QPushButton* dialButton = nullptr;
        QPushButton* hangUpButton = nullptr;
        QPushButton* leaveButton = nullptr;
    };
    const Controls& controls() const { return ui_; }

private:
    Controls ui_;
    // The numbers of the drop-down, in its order.
    QStringList numbers_;
    QSize designSize_;
    void showStatus(const QString& text);
    // Moves everything under the label down by twips, to make room for the drop-down.
    void placeBelowLabel(int twips);
};
