#pragma once

#include "operations/quick_search.h"
#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QTimer>
#include <QWidget>

#include <memory>

// Find as you type: a box, and under it the entries in which every word typed occurs, each shown as
// its line in the main list, in the book's order. Enter or a double click shows the chosen entry in
// the main window as a click on its line there does; Esc and the close box leave the main window as
// it was. The book cannot change while the window is open (the main window takes no input), so it
// is folded for the search once: a part each turn of the event loop after the window has opened, the
// rest at the first search before that is done.
class QuickSearchWindow : public FormWindow<QuickSearchWindow, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber{12};
    // The caption its reports write into the error window, trailing blanks included; the catalogue
    // translates it in the class's context.
    static constexpr const char* ReportCaption = QT_TRANSLATE_NOOP("QuickSearchWindow", "Быстрый поиск");
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;
    static constexpr WindowShowing Showing = WindowShowing::OverMain;

    explicit QuickSearchWindow(WindowContext& context);

    void Form_Load();
    // Lists the entries that match what the box holds.
    void listMatches();
    void pickDoubleClicked();

    // Whether the whole book has been folded for the search.
    bool IndexFolded() const { return index_ && index_->folded(); }

    // The line the list shows when nothing matches; it cannot be picked.
    static QString NothingFound();

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        BackgroundPanel* backgroundPanel = nullptr;
        QLabel* queryLabel = nullptr;
        QLineEdit* queryEdit = nullptr;
        QListWidget* matchList = nullptr;
    };
    const Controls& controls() const { return ui_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Controls ui_;
    // A key typed into the box that is the list's or the window's: true when it was taken.
    bool takeQueryKey(QKeyEvent* key);
    // Closes the window and shows the selected entry in the main window.
    void pickSelected();

    std::unique_ptr<QuickSearchIndex> index_;
    QTimer folding_;
    QList<int> slots_; // the book's slot of each listed line
};
