#pragma once

#include "operations/duplicates.h"
#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

// The groups of entries that are likely the same person (operations/duplicates.h says by what), one
// at a time: its entries side by side, a column each, the rows of the fields with their differing
// values marked, a mark on the value each field keeps (the longest at first; a click or Space on
// another takes that one), and a last column with the entry the group folds into. "Объединить" folds
// the group in the main window's book as one change "Вернуть удалённое" takes back; "Не повторы"
// keeps the group's UIDs in the file beside the book, so that it is not offered again.
class DuplicatesWindow : public FormWindow<DuplicatesWindow, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber{13};
    // The caption its reports write into the error window, trailing blanks included; the catalogue
    // translates it in the class's context.
    static constexpr const char* ReportCaption = QT_TRANSLATE_NOOP("DuplicatesWindow", "Повторы");
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;
    static constexpr WindowShowing Showing = WindowShowing::OverMain;

    explicit DuplicatesWindow(WindowContext& context);

    void Form_Load();
    // Shows the entries of the group selected in the list.
    void showSelectedGroup();
    // Folds the shown group with the values marked.
    void mergeGroup();
    // Keeps the shown group as no duplicate.
    void declineGroup();

    // The line the group list shows when there is no group.
    static QString NoGroups();
    // The rows of the table: the four fields that keep one value, then the personal data.
    static QStringList RowNames();

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        BackgroundPanel* backgroundPanel = nullptr;
        QLabel* groupsLabel = nullptr;
        QListWidget* groupList = nullptr;
        QLabel* entriesLabel = nullptr;
        QTableWidget* entryTable = nullptr;
        QPushButton* mergeButton = nullptr;
        QPushButton* declineButton = nullptr;
        QPushButton* closeButton = nullptr;
    };
    const Controls& controls() const { return ui_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Controls ui_;
    // The groups anew from the book, the list row kept where it was.
    void findGroups(int row);
    // A mark set or cleared in the table: one value a field.
    void takePick(QTableWidgetItem* item);
    // The last column anew from the marks.
    void showMerged();
    const QList<int>* shownGroup() const;

    QString declinedPath_;
    QList<Duplicates::DeclinedGroup> declined_;
    QList<QList<int>> groups_;
    Duplicates::Picks picks_{};
    bool filling_ = false;
};
