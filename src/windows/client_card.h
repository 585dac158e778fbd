#pragma once

#include "widgets/form_window.h"

#include <QComboBox>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QWidget>

// The client card: the record shown in the main window laid out as a short text that the user can
// touch up (size, bold, italic, underline), save and print. It is composed once when the window
// opens and lives until the window closes; the main window stays usable meanwhile.
class ClientCard : public FormWindow<ClientCard, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber{3};
    // The caption its reports write into the error window, trailing blanks included; the catalogue
    // translates it in the class's context.
    static constexpr const char* ReportCaption = QT_TRANSLATE_NOOP("ClientCard", "Карточка клиента");
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;
    static constexpr WindowShowing Showing = WindowShowing::Beside;
    // Placed on the screen where it was drawn, not centred.
    static constexpr QPoint ScreenPlaceTwips{2130, 1875};

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        QComboBox* fontSizeCombo = nullptr;
        QPushButton* boldButton = nullptr;
        QPushButton* italicButton = nullptr;
        QPushButton* underlineButton = nullptr;
        QPushButton* printButton = nullptr;
        QPushButton* saveButton = nullptr;
        QTextEdit* cardEdit = nullptr;
    };

    explicit ClientCard(WindowContext& context);

    const Controls& controls() const { return ui_; }

    // Composes the card from the main window's fields as they are shown and fills the size list.
    void Form_Load();
    // The size picked in the list, for the selection.
    void applyFontSize();
    void toggleBold();
    void toggleItalic();
    void toggleUnderline();
    // The print dialog; a confirmed print sends the card, formatted as it is, to the chosen printer.
    void printCard();
    // The card's plain text into a file the user names.
    void saveCard();

private:
    // Removes a style from the selection when all of it has the style, else gives it to all of it;
    // with no selection, the same at the insertion point.
    void toggleStyle(bool (*has)(const QTextCharFormat&), void (*set)(QTextCharFormat&, bool));

    Controls ui_;
};
