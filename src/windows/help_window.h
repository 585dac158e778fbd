#pragma once

#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QWidget>

// The help window: the help file as it is on disk, read afresh at each opening. The text may be
// edited in the window but is never written back. The interface's language picks the file:
// "Справка.uk.txt" and "Справка.en.txt" where the program folder has them, "Справка.txt" otherwise.
class HelpWindow : public FormWindow<HelpWindow, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber::Help;
    // The caption its reports write into the error window, trailing blanks included; the catalogue
    // translates it in the class's context.
    static constexpr const char* ReportCaption = QT_TRANSLATE_NOOP("HelpWindow", "Справка ");
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;
    static constexpr WindowShowing Showing = WindowShowing::OverMain;

    explicit HelpWindow(WindowContext& context);

    void Form_Load();

    // The help file of the language, relative to the program folder; Russian's (and any other
    // language's) is "Справка.txt".
    static QString HelpFileOf(QLocale::Language language);

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        BackgroundPanel* backgroundPanel = nullptr;
        QLabel* iconLabel = nullptr;
        QLabel* descriptionLabel = nullptr;
        QLabel* versionLabel = nullptr;
        QLabel* creditLabel = nullptr;
        QPlainTextEdit* helpTextEdit = nullptr;
    };
    const Controls& controls() const { return ui_; }

private:
    Controls ui_;
};
