#pragma once

#include "data/record_table.h"
#include "operations/quick_search.h"
#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <memory>

class QTextDocument;

// "Печать списка": the whole book, or the entries the quick search finds for what the box holds, as
// a telephone list (surname, first name, telephone, and the other telephones and e-mail of the
// personal data) in the book's order or alphabetically, printed or saved as PDF through the print
// dialog as the client card is, the date and the page number in every page's footer.
class PrintListWindow : public FormWindow<PrintListWindow, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber{16};
    // The caption its reports write into the error window, trailing blanks included; the catalogue
    // translates it in the class's context.
    static constexpr const char* ReportCaption = QT_TRANSLATE_NOOP("PrintListWindow", "Печать списка");
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;
    static constexpr WindowShowing Showing = WindowShowing::OverMain;

    explicit PrintListWindow(WindowContext& context);

    void Form_Load();
    // The count of the entries the list holds, anew for what the box holds.
    void countEntries();
    void printList();

    // The slots of book's entries the list holds, in its order: the query's matches (every entry
    // for none), alphabetically by surname and then first name or in the book's order.
    static QList<int> ListedSlots(const RecordTable& book, QuickSearchIndex& index, const QString& query,
                                  bool alphabetical);
    // The list as printed: a table of the entries in the fields' design face.
    static std::unique_ptr<QTextDocument> Document(const RecordTable& book, const QList<int>& slots);
    // Each page's footer: the day printed.
    static QString Footer(const QDate& today);

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        BackgroundPanel* backgroundPanel = nullptr;
        QLabel* queryLabel = nullptr;
        QLineEdit* queryEdit = nullptr;
        QRadioButton* bookOrderOption = nullptr;
        QRadioButton* alphabeticalOption = nullptr;
        QLabel* countLabel = nullptr;
        QPushButton* printButton = nullptr;
        QPushButton* closeButton = nullptr;
    };
    const Controls& controls() const { return ui_; }

protected:
    // Esc leaves, as in the other windows over the main window that list entries.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Controls ui_;
    std::unique_ptr<QuickSearchIndex> index_;
};
