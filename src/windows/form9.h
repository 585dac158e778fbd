#pragma once

#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

// The help window: the help file as it is on disk, read afresh at each opening. The text may be
// edited in the window but is never written back.
class Form9 : public FormWindow<Form9, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber::Help;
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;

    explicit Form9(WindowContext& context);

    void Form_Load();

    BackgroundPanel* Picture1;
    QLabel* picIcon;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPlainTextEdit* Text1;
};
