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
class Form3 : public FormWindow<Form3, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber::ClientCard;
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;
    // Placed on the screen where it was drawn, not centred.
    static constexpr QPoint ScreenPlaceTwips{2130, 1875};

    explicit Form3(WindowContext& context);

    // Composes the card from the main window's fields as they are shown and fills the size list.
    void Form_Load();
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // The print dialog; a confirmed print sends the card, formatted as it is, to the chosen printer.
    void Command7_Click();
    void Command8_Click();

    QComboBox* Combo1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command7;
    QPushButton* Command8;
    QTextEdit* RichTextBox1;

private:
    // Removes a style from the selection when all of it has the style, else gives it to all of it;
    // with no selection, the same at the insertion point.
    void toggleStyle(bool (*has)(const QTextCharFormat&), void (*set)(QTextCharFormat&, bool));
};
