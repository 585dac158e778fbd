#pragma once

// The background chooser: four pictures that come with the program and any bitmap of the user's,
// a preview, and the green tick that puts the picture behind the windows' panels and stores it.

#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

class Form2 : public FormWindow<Form2, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber::Background;
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;
    // Placed on the screen where it was drawn, not centred.
    static constexpr QPoint ScreenPlaceTwips{2130, 1875};

    explicit Form2(WindowContext& context);

    void Form_Load();
    // A mouse button released over the list: the preview.
    void List1_MouseUp();
    // The green tick.
    void Command1_Click();
    // The red cross.
    void Command2_Click();

    BackgroundPanel* Picture1; // the preview
    QLabel* Label1;
    QListWidget* List1;
    QPushButton* Command1;
    QPushButton* Command2;

    // The file chosen with "Другой" while the chooser is open, empty when none.
    const QString& otherPicture() const { return otherPicture_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The full path of a built-in picture's bitmap, empty for "Другой" and no selection.
    QString builtInPicture() const;
    bool otherSelected() const;

    QString otherPicture_;
};
