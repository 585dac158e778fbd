#pragma once

#include "operations/birthdays.h"
#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

// "Дни рождения": the entries whose birthday falls within the thirty days from today (today's first),
// by the date, each with its date, weekday, name and the age turned where the year is known.
// Enter, a double click or "Показать" shows the chosen entry in the main window as a click on its
// line there does; Esc and "Закрыть" leave the main window as it was.
class BirthdaysWindow : public FormWindow<BirthdaysWindow, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber{15};
    // The caption its reports write into the error window, trailing blanks included; the catalogue
    // translates it in the class's context.
    static constexpr const char* ReportCaption = QT_TRANSLATE_NOOP("BirthdaysWindow", "Дни рождения");
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;
    static constexpr WindowShowing Showing = WindowShowing::OverMain;

    explicit BirthdaysWindow(WindowContext& context);

    void Form_Load();
    // Closes the window and shows the selected entry in the main window.
    void showSelected();

    // The line the list shows when no birthday is near; it cannot be picked.
    static QString NoBirthdays();
    // The line of one birthday: "12.04, пятница — Иванов Иван, 42 года", today's and tomorrow's named so.
    static QString LineOf(const Birthdays::Upcoming& birthday, const Record& entry, const QDate& today);

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        BackgroundPanel* backgroundPanel = nullptr;
        QLabel* birthdaysLabel = nullptr;
        QListWidget* birthdayList = nullptr;
        QPushButton* showButton = nullptr;
        QPushButton* closeButton = nullptr;
    };
    const Controls& controls() const { return ui_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Controls ui_;
    QList<int> slots_; // the book's slot of each listed line
};
