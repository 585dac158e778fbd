// The command map of the main window: every menu item with its caption, shortcut and handler, and
// every toolbar button with its panel, place, picture and tooltip, as two tables. A toolbar button
// triggers the action of its menu item, so a command behaves the same from every entry point.
// A new command is one row of kMenuCommands (its action member and handler named by member
// pointer, so a misspelt name does not build) and its handler; a command that only opens a window
// names the window (WindowOf) in its row and needs neither.

#include "main_window/main_window.h"

#include "widgets/design.h"

#include <QKeyEvent>
#include <QMenuBar>

#include <optional>

using namespace Qt::StringLiterals;

// The windows a command opens, named for WindowOf; the program's registry knows their classes.
class AboutWindow;
class BackgroundChooser;
class BirthdaysWindow;
class ClientCard;
class Dialer;
class DuplicatesWindow;
class HelpWindow;
class OwnerCard;
class PasswordChangeWindow;
class PrintListWindow;
class QuickSearchWindow;
class SaveParametersWindow;
class SyncWindow;

namespace {

// The menu bar's menus from left to right, and the submenus, in the order they are made. A menu is
// named by its Russian caption (its objectName), a submenu by its menu's name, a slash and its caption.
struct Menu {
    QStringView parent; // none for a menu of the menu bar
    const char* caption;
};
constexpr Menu kMenus[] = {
    {{}, QT_TRANSLATE_NOOP("MainWindow", "Файл")},
    {{}, QT_TRANSLATE_NOOP("MainWindow", "Люди")},
    {{}, QT_TRANSLATE_NOOP("MainWindow", "Позвонить")},
    {{}, QT_TRANSLATE_NOOP("MainWindow", "Ячейка")},
    {u"Ячейка", QT_TRANSLATE_NOOP("MainWindow", "Переход")},
    {u"Ячейка", QT_TRANSLATE_NOOP("MainWindow", "Вставить ячейку")},
    {u"Ячейка", QT_TRANSLATE_NOOP("MainWindow", "Сортировать")},
    {{}, QT_TRANSLATE_NOOP("MainWindow", "Сервис")},
    {{}, QT_TRANSLATE_NOOP("MainWindow", "Добавления")},
    {{}, QT_TRANSLATE_NOOP("MainWindow", "Помощь")},
};

enum class Check { None, Unchecked, Checked };

// What a command does when triggered: a handler of the main window, or no more than showing a window
// through the context, which then needs no handler of its own.
struct Runs {
    constexpr Runs(void (MainWindow::*method)())
        : handler(method)
    {
    }
    constexpr Runs(WindowKey window)
        : opens(window)
    {
    }
    void (MainWindow::*handler)() = nullptr;
    std::optional<WindowKey> opens;
};

struct MenuCommand {
    QStringView menu;
    // Its member in Controls, for the code that names it; none for a command that only opens a window
    // (its action is found by its objectName).
    QAction* MainWindow::Controls::*action;
    QStringView name;
    const char* caption; // translated where the menu is made
    QKeyCombination shortcut;
    Runs runs;
    Check check = Check::None;
};

constexpr QKeyCombination kNoShortcut{};

// In menu order from top to bottom.
constexpr MenuCommand kMenuCommands[] = {
    {u"Файл", nullptr, u"Параметрысохранения", QT_TRANSLATE_NOOP("MainWindow", "Параметры сохранения"), Qt::Key_F2,
     WindowOf<SaveParametersWindow>},
    {u"Файл", &MainWindow::Controls::exitAction, u"Выход", QT_TRANSLATE_NOOP("MainWindow", "Выход"),
     Qt::CTRL | Qt::Key_X, &MainWindow::exitByCommand},
    {u"Люди", &MainWindow::Controls::findAction, u"Найти", QT_TRANSLATE_NOOP("MainWindow", "Найти"), Qt::Key_F3,
     &MainWindow::showFindPanel},
    {u"Люди", nullptr, u"Показатькарточку", QT_TRANSLATE_NOOP("MainWindow", "Показать карточку"), Qt::Key_F4,
     WindowOf<ClientCard>},
    {u"Люди", &MainWindow::Controls::deleteAction, u"Удалить", QT_TRANSLATE_NOOP("MainWindow", "Удалить"),
     Qt::SHIFT | Qt::Key_Delete, &MainWindow::DeleteCurrentRecord},
    {u"Люди", &MainWindow::Controls::deleteAllAction, u"Удалитьвсезаписи",
     QT_TRANSLATE_NOOP("MainWindow", "Удалить все записи "), kNoShortcut, &MainWindow::DeleteAllRecords},
    {u"Люди", nullptr, u"Овладельце", QT_TRANSLATE_NOOP("MainWindow", "О владельце"), Qt::CTRL | Qt::Key_A,
     WindowOf<OwnerCard>},
    {u"Люди", &MainWindow::Controls::restoreDeletedAction, u"Вернутьудалённое",
     QT_TRANSLATE_NOOP("MainWindow", "Вернуть удалённое"), Qt::ALT | Qt::Key_Backspace, &MainWindow::restoreDeleted},
    {u"Люди", nullptr, u"Быстрыйпоиск", QT_TRANSLATE_NOOP("MainWindow", "Быстрый поиск"), Qt::CTRL | Qt::Key_F,
     WindowOf<QuickSearchWindow>},
    {u"Люди", nullptr, u"Найтиповторы", QT_TRANSLATE_NOOP("MainWindow", "Найти повторы..."), Qt::CTRL | Qt::Key_D,
     WindowOf<DuplicatesWindow>},
    {u"Люди", nullptr, u"Днирождения", QT_TRANSLATE_NOOP("MainWindow", "Дни рождения"), Qt::CTRL | Qt::Key_B,
     WindowOf<BirthdaysWindow>},
    {u"Люди", nullptr, u"Печатьсписка", QT_TRANSLATE_NOOP("MainWindow", "Печать списка..."), Qt::CTRL | Qt::Key_P,
     WindowOf<PrintListWindow>},
    {u"Позвонить", nullptr, u"Позвонитьпотелефону", QT_TRANSLATE_NOOP("MainWindow", "Позвонить по телефону"),
     kNoShortcut, WindowOf<Dialer>},
    {u"Ячейка/Переход", &MainWindow::Controls::forwardAction, u"Вперед", QT_TRANSLATE_NOOP("MainWindow", "Вперед"),
     Qt::Key_F5, &MainWindow::storeAndShowNext},
    {u"Ячейка/Переход", &MainWindow::Controls::backAction, u"Назад", QT_TRANSLATE_NOOP("MainWindow", "Назад"),
     Qt::Key_F6, &MainWindow::storeAndShowPrevious},
    {u"Ячейка/Вставить ячейку", &MainWindow::Controls::insertAboveAction, u"Надкурсором",
     QT_TRANSLATE_NOOP("MainWindow", "Над курсором"), kNoShortcut, &MainWindow::InsertRecordAbove},
    {u"Ячейка/Вставить ячейку", &MainWindow::Controls::insertBelowAction, u"Подкурсором",
     QT_TRANSLATE_NOOP("MainWindow", "Под курсором"), kNoShortcut, &MainWindow::InsertRecordBelow},
    {u"Ячейка/Сортировать", &MainWindow::Controls::sortAscendingAction, u"ОтАдоЯ",
     QT_TRANSLATE_NOOP("MainWindow", "От А до Я"), kNoShortcut, &MainWindow::SortAscending},
    {u"Ячейка/Сортировать", &MainWindow::Controls::sortDescendingAction, u"ОтЯдоА",
     QT_TRANSLATE_NOOP("MainWindow", "От Я до А"), kNoShortcut, &MainWindow::SortDescending},
    {u"Сервис", nullptr, u"Выбратьвидрабочегоокна", QT_TRANSLATE_NOOP("MainWindow", "Выбрать вид рабочего окна"),
     Qt::Key_F9, WindowOf<BackgroundChooser>},
    {u"Сервис", &MainWindow::Controls::fieldFontAction, u"Шрифттекстовыхполей",
     QT_TRANSLATE_NOOP("MainWindow", "Шрифт текстовых полей"), Qt::Key_F8, &MainWindow::chooseFieldFont},
    {u"Сервис", &MainWindow::Controls::showRecordLabelAction, u"Показыватьномерзаписи",
     QT_TRANSLATE_NOOP("MainWindow", "Показывать номер записи"), kNoShortcut, &MainWindow::toggleRecordLabel,
     Check::Checked},
    {u"Сервис", &MainWindow::Controls::showExtraToolbarAction, u"Показатьдополнительноеменю",
     QT_TRANSLATE_NOOP("MainWindow", "Показать дополнительное меню"), kNoShortcut, &MainWindow::toggleExtraToolbar,
     Check::Unchecked},
    {u"Сервис", nullptr, u"Синхронизацияссервером", QT_TRANSLATE_NOOP("MainWindow", "Синхронизация с сервером..."),
     Qt::Key_F7, WindowOf<SyncWindow>},
    {u"Добавления", &MainWindow::Controls::mergeDatabaseAction, u"Добавитьновуюбазукстарой",
     QT_TRANSLATE_NOOP("MainWindow", "Добавить новую базу к старой"), kNoShortcut, &MainWindow::showMergePanel},
    {u"Добавления", nullptr, u"Пароль", QT_TRANSLATE_NOOP("MainWindow", "Пароль"), kNoShortcut,
     WindowOf<PasswordChangeWindow>},
    {u"Добавления", &MainWindow::Controls::importContactsAction, u"Импортконтактов",
     QT_TRANSLATE_NOOP("MainWindow", "Импорт контактов..."), kNoShortcut, &MainWindow::importContacts},
    {u"Добавления", &MainWindow::Controls::exportBookAction, u"Экспорткниги",
     QT_TRANSLATE_NOOP("MainWindow", "Экспорт книги..."), kNoShortcut, &MainWindow::exportBook},
    {u"Помощь", nullptr, u"Опрограмме", QT_TRANSLATE_NOOP("MainWindow", "О программе"), kNoShortcut,
     WindowOf<AboutWindow>},
    {u"Помощь", nullptr, u"Справка", QT_TRANSLATE_NOOP("MainWindow", "Справка"), Qt::Key_F1, WindowOf<HelpWindow>},
};

enum class Panel { Top, Extra };

struct ToolbarButton {
    QToolButton* MainWindow::Controls::*button;
    QStringView name;
    Panel panel;
    int x; // twips from the panel's left edge
    int picture;
    const char* tooltip; // translated where the button is made; none for a button named after its command
    QStringView runs;    // the objectName of the menu command it runs
};

// Left to right on each panel.
constexpr ToolbarButton kToolbarButtons[] = {
    {&MainWindow::Controls::backToolButton, u"Toolbar1", Panel::Top, 360, 1, QT_TRANSLATE_NOOP("MainWindow", "Назад"),
     u"Назад"},
    {&MainWindow::Controls::forwardToolButton, u"Toolbar2", Panel::Top, 1200, 2,
     QT_TRANSLATE_NOOP("MainWindow", "Вперед"), u"Вперед"},
    {&MainWindow::Controls::dialToolButton, u"Toolbar17", Panel::Top, 2040, 22,
     QT_TRANSLATE_NOOP("MainWindow", "Позвонить"), u"Позвонитьпотелефону"},
    {&MainWindow::Controls::cardToolButton, u"Toolbar3", Panel::Top, 2880, 3,
     QT_TRANSLATE_NOOP("MainWindow", "Карточка"), u"Показатькарточку"},
    {&MainWindow::Controls::findToolButton, u"Toolbar4", Panel::Top, 3720, 4, QT_TRANSLATE_NOOP("MainWindow", "Найти"),
     u"Найти"},
    {&MainWindow::Controls::deleteToolButton, u"Toolbar5", Panel::Top, 4560, 5,
     QT_TRANSLATE_NOOP("MainWindow", "Удалить"), u"Удалить"},
    {&MainWindow::Controls::changePasswordToolButton, u"Toolbar6", Panel::Top, 5400, 6,
     QT_TRANSLATE_NOOP("MainWindow", "Изменить пароль"), u"Пароль"},
    {&MainWindow::Controls::mergeDatabaseToolButton, u"Toolbar7", Panel::Top, 6240, 7,
     QT_TRANSLATE_NOOP("MainWindow", "Добавить базу данных"), u"Добавитьновуюбазукстарой"},
    {&MainWindow::Controls::helpToolButton, u"Toolbar9", Panel::Top, 7080, 9,
     QT_TRANSLATE_NOOP("MainWindow", "Справка"), u"Справка"},
    {&MainWindow::Controls::exitToolButton, u"Toolbar10", Panel::Top, 7920, 10,
     QT_TRANSLATE_NOOP("MainWindow", "Выход"), u"Выход"},
    {&MainWindow::Controls::sortAscendingToolButton, u"Toolbar11", Panel::Extra, 360, 11,
     QT_TRANSLATE_NOOP("MainWindow", "Сортировать от А до Я"), u"ОтАдоЯ"},
    {&MainWindow::Controls::sortDescendingToolButton, u"Toolbar12", Panel::Extra, 1200, 12,
     QT_TRANSLATE_NOOP("MainWindow", "Сортировать от Я до А"), u"ОтЯдоА"},
    {&MainWindow::Controls::ownerToolButton, u"Toolbar13", Panel::Extra, 2040, 13,
     QT_TRANSLATE_NOOP("MainWindow", "О пользователе"), u"Овладельце"},
    {&MainWindow::Controls::insertBelowToolButton, u"Toolbar14", Panel::Extra, 2880, 14,
     QT_TRANSLATE_NOOP("MainWindow", "Вставить ячейку под курсором"), u"Подкурсором"},
    {&MainWindow::Controls::insertAboveToolButton, u"Toolbar16", Panel::Extra, 3720, 15,
     QT_TRANSLATE_NOOP("MainWindow", "Вставить ячейку над курсором"), u"Надкурсором"},
    {&MainWindow::Controls::saveParametersToolButton, u"Toolbar15", Panel::Extra, 4560, 16,
     QT_TRANSLATE_NOOP("MainWindow", "Параметры сохранения"), u"Параметрысохранения"},
    {&MainWindow::Controls::chooseBackgroundToolButton, u"Toolbar8", Panel::Extra, 5400, 8, nullptr,
     u"Выбратьвидрабочегоокна"},
    {&MainWindow::Controls::fieldFontToolButton, u"Toolbar18", Panel::Extra, 6240, 18,
     QT_TRANSLATE_NOOP("MainWindow", "Шрифт текстовых полей"), u"Шрифттекстовыхполей"},
    {&MainWindow::Controls::aboutToolButton, u"Toolbar19", Panel::Extra, 7080, 19,
     QT_TRANSLATE_NOOP("MainWindow", "О программе"), u"Опрограмме"},
    {&MainWindow::Controls::closeExtraToolbarToolButton, u"Toolbar20", Panel::Extra, 7920, 20,
     QT_TRANSLATE_NOOP("MainWindow", "Закрыть панель"), u"Показатьдополнительноеменю"},
};

constexpr bool SameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// A toolbar button names its menu command by objectName; a name no menu row has does not build.
constexpr bool EveryButtonRunsAMenuCommand()
{
    for (const ToolbarButton& t : kToolbarButtons) {
        bool found = false;
        for (const MenuCommand& c : kMenuCommands)
            found = found || SameName(t.runs, c.name);
        if (!found)
            return false;
    }
    return true;
}
static_assert(EveryButtonRunsAMenuCommand());

} // namespace

void MainWindow::createCommands()
{
    QHash<QString, QMenu*> menus;
    for (const Menu& menu : kMenus) {
        const QString name = QString::fromUtf8(menu.caption);
        QMenu* m = menu.parent.isEmpty() ? menuBar()->addMenu(tr(menu.caption))
                                         : menus.value(menu.parent.toString())->addMenu(tr(menu.caption));
        m->setObjectName(name);
        menus.insert(menu.parent.isEmpty() ? name : menu.parent + u'/' + name, m);
    }

    QHash<QStringView, QAction*> actions;
    for (const MenuCommand& c : kMenuCommands) {
        QAction* a = menus.value(c.menu.toString())->addAction(tr(c.caption));
        actions.insert(c.name, a);
        a->setObjectName(c.name.toString());
        if (c.shortcut != kNoShortcut) {
            a->setShortcut(c.shortcut);
            a->setShortcutContext(Qt::WindowShortcut);
            windowShortcuts_ << QKeySequence(c.shortcut);
        }
        if (c.check != Check::None) {
            a->setCheckable(true);
            a->setChecked(c.check == Check::Checked);
        }
        // While the exit waits for its sound, no command runs inside it.
        connect(a, &QAction::triggered, this, [this, runs = c.runs] {
            if (exiting_)
                return;
            if (runs.opens)
                context_.show(*runs.opens);
            else
                (this->*runs.handler)();
        });
        if (c.action)
            ui_.*c.action = a;
    }

    for (const ToolbarButton& t : kToolbarButtons) {
        auto* button = Place(new QToolButton(t.panel == Panel::Top ? ui_.toolbarPanel : ui_.extraToolbarPanel), t.name,
                             TwipsRect(t.x, 120, 615, 660));
        button->setIcon(Picture(u"toolbar/%1"_s.arg(t.picture, 2, 10, QChar(u'0'))));
        button->setIconSize(QSize(TwipsToPixels(480), TwipsToPixels(480)));
        // A button without a tooltip is named after its command.
        QAction* runs = actions.value(t.runs);
        if (t.tooltip)
            button->setToolTip(tr(t.tooltip));
        button->setAccessibleName(t.tooltip ? tr(t.tooltip) : runs->text());
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, runs, &QAction::trigger);
        ui_.*t.button = button;
    }

    // Menus whose commands are not there yet stay out of sight rather than open empty.
    for (QMenu* m : std::as_const(menus))
        m->menuAction()->setVisible(!m->isEmpty());

    connect(ui_.backButton, &QPushButton::clicked, this, &MainWindow::storeAndShowPrevious);
    connect(ui_.forwardButton, &QPushButton::clicked, this, &MainWindow::storeAndShowNext);
    ui_.recordList->installEventFilter(this);
    ui_.recordList->viewport()->installEventFilter(this);
    connect(ui_.autosaveTimer, &QTimer::timeout, this, &MainWindow::countAutosaveMinute);
}

void MainWindow::makeShortcutsWindowWide()
{
    const auto controls = findChildren<QWidget*>();
    for (QWidget* w : controls)
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
}

QAction* MainWindow::action(const QString& name) const
{
    return findChild<QAction*>(name);
}

QAction* MainWindow::actionOpening(WindowKey window) const
{
    for (const MenuCommand& c : kMenuCommands)
        if (c.runs.opens == window)
            return action(c.name.toString());
    return nullptr;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The window's shortcuts win over the editing keys of the controls (Ctrl+X, Shift+Del, Ctrl+A,
    // Alt+Backspace).
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (windowShortcuts_.contains(QKeySequence(key->keyCombination()))) {
            event->ignore();
            return true;
        }
    }
    if (watched == ui_.recordList && event->type() == QEvent::KeyPress)
        showSelectedLineAtKey(static_cast<QKeyEvent*>(event)->key());
    if (watched == ui_.recordList->viewport() && event->type() == QEvent::MouseButtonRelease)
        showPickedLine();
    if (watched == ui_.recordList->viewport() && event->type() == QEvent::MouseButtonDblClick)
        dialFromList();
    return FormWindow::eventFilter(watched, event);
}
