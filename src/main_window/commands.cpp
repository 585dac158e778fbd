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

// The menu bar's menus from left to right, and the submenus, in the order they are made. A submenu
// is named by its menu, a slash and its caption.
const QStringView kMenus[] = {
    u"Файл",
    u"Люди",
    u"Позвонить",
    u"Ячейка",
    u"Ячейка/Переход",
    u"Ячейка/Вставить ячейку",
    u"Ячейка/Сортировать",
    u"Сервис",
    u"Добавления",
    u"Помощь",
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
    QStringView caption;
    QKeyCombination shortcut;
    Runs runs;
    Check check = Check::None;
};

constexpr QKeyCombination kNoShortcut{};

// In menu order from top to bottom.
constexpr MenuCommand kMenuCommands[] = {
    {u"Файл", nullptr, u"Параметрысохранения", u"Параметры сохранения", Qt::Key_F2, WindowOf<SaveParametersWindow>},
    {u"Файл", &MainWindow::Controls::exitAction, u"Выход", u"Выход", Qt::CTRL | Qt::Key_X, &MainWindow::exitByCommand},
    {u"Люди", &MainWindow::Controls::findAction, u"Найти", u"Найти", Qt::Key_F3, &MainWindow::showFindPanel},
    {u"Люди", nullptr, u"Показатькарточку", u"Показать карточку", Qt::Key_F4, WindowOf<ClientCard>},
    {u"Люди", &MainWindow::Controls::deleteAction, u"Удалить", u"Удалить", Qt::SHIFT | Qt::Key_Delete,
     &MainWindow::DeleteCurrentRecord},
    {u"Люди", &MainWindow::Controls::deleteAllAction, u"Удалитьвсезаписи", u"Удалить все записи ", kNoShortcut,
     &MainWindow::DeleteAllRecords},
    {u"Люди", nullptr, u"Овладельце", u"О владельце", Qt::CTRL | Qt::Key_A, WindowOf<OwnerCard>},
    {u"Люди", &MainWindow::Controls::restoreDeletedAction, u"Вернутьудалённое", u"Вернуть удалённое",
     Qt::ALT | Qt::Key_Backspace, &MainWindow::restoreDeleted},
    {u"Люди", nullptr, u"Быстрыйпоиск", u"Быстрый поиск", Qt::CTRL | Qt::Key_F, WindowOf<QuickSearchWindow>},
    {u"Люди", nullptr, u"Найтиповторы", u"Найти повторы...", Qt::CTRL | Qt::Key_D, WindowOf<DuplicatesWindow>},
    {u"Люди", nullptr, u"Днирождения", u"Дни рождения", Qt::CTRL | Qt::Key_B, WindowOf<BirthdaysWindow>},
    {u"Люди", nullptr, u"Печатьсписка", u"Печать списка...", Qt::CTRL | Qt::Key_P, WindowOf<PrintListWindow>},
    {u"Позвонить", nullptr, u"Позвонитьпотелефону", u"Позвонить по телефону", kNoShortcut, WindowOf<Dialer>},
    {u"Ячейка/Переход", &MainWindow::Controls::forwardAction, u"Вперед", u"Вперед", Qt::Key_F5,
     &MainWindow::storeAndShowNext},
    {u"Ячейка/Переход", &MainWindow::Controls::backAction, u"Назад", u"Назад", Qt::Key_F6,
     &MainWindow::storeAndShowPrevious},
    {u"Ячейка/Вставить ячейку", &MainWindow::Controls::insertAboveAction, u"Надкурсором", u"Над курсором", kNoShortcut,
     &MainWindow::InsertRecordAbove},
    {u"Ячейка/Вставить ячейку", &MainWindow::Controls::insertBelowAction, u"Подкурсором", u"Под курсором", kNoShortcut,
     &MainWindow::InsertRecordBelow},
    {u"Ячейка/Сортировать", &MainWindow::Controls::sortAscendingAction, u"ОтАдоЯ", u"От А до Я", kNoShortcut,
     &MainWindow::SortAscending},
    {u"Ячейка/Сортировать", &MainWindow::Controls::sortDescendingAction, u"ОтЯдоА", u"От Я до А", kNoShortcut,
     &MainWindow::SortDescending},
    {u"Сервис", nullptr, u"Выбратьвидрабочегоокна", u"Выбрать вид рабочего окна", Qt::Key_F9,
     WindowOf<BackgroundChooser>},
    {u"Сервис", &MainWindow::Controls::fieldFontAction, u"Шрифттекстовыхполей", u"Шрифт текстовых полей", Qt::Key_F8,
     &MainWindow::chooseFieldFont},
    {u"Сервис", &MainWindow::Controls::showRecordLabelAction, u"Показыватьномерзаписи", u"Показывать номер записи",
     kNoShortcut, &MainWindow::toggleRecordLabel, Check::Checked},
    {u"Сервис", &MainWindow::Controls::showExtraToolbarAction, u"Показатьдополнительноеменю",
     u"Показать дополнительное меню", kNoShortcut, &MainWindow::toggleExtraToolbar, Check::Unchecked},
    {u"Сервис", nullptr, u"Синхронизацияссервером", u"Синхронизация с сервером...", Qt::Key_F7,
     WindowOf<SyncWindow>},
    {u"Добавления", &MainWindow::Controls::mergeDatabaseAction, u"Добавитьновуюбазукстарой",
     u"Добавить новую базу к старой", kNoShortcut, &MainWindow::showMergePanel},
    {u"Добавления", nullptr, u"Пароль", u"Пароль", kNoShortcut, WindowOf<PasswordChangeWindow>},
    {u"Добавления", &MainWindow::Controls::importContactsAction, u"Импортконтактов", u"Импорт контактов...",
     kNoShortcut, &MainWindow::importContacts},
    {u"Добавления", &MainWindow::Controls::exportBookAction, u"Экспорткниги", u"Экспорт книги...", kNoShortcut,
     &MainWindow::exportBook},
    {u"Помощь", nullptr, u"Опрограмме", u"О программе", kNoShortcut, WindowOf<AboutWindow>},
    {u"Помощь", nullptr, u"Справка", u"Справка", Qt::Key_F1, WindowOf<HelpWindow>},
};

enum class Panel { Top, Extra };

struct ToolbarButton {
    QToolButton* MainWindow::Controls::*button;
    QStringView name;
    Panel panel;
    int x; // twips from the panel's left edge
    int picture;
    QStringView tooltip;
    QStringView runs; // the objectName of the menu command it runs
};

// Left to right on each panel.
constexpr ToolbarButton kToolbarButtons[] = {
    {&MainWindow::Controls::backToolButton, u"Toolbar1", Panel::Top, 360, 1, u"Назад", u"Назад"},
    {&MainWindow::Controls::forwardToolButton, u"Toolbar2", Panel::Top, 1200, 2, u"Вперед", u"Вперед"},
    {&MainWindow::Controls::dialToolButton, u"Toolbar17", Panel::Top, 2040, 22, u"Позвонить", u"Позвонитьпотелефону"},
    {&MainWindow::Controls::cardToolButton, u"Toolbar3", Panel::Top, 2880, 3, u"Карточка", u"Показатькарточку"},
    {&MainWindow::Controls::findToolButton, u"Toolbar4", Panel::Top, 3720, 4, u"Найти", u"Найти"},
    {&MainWindow::Controls::deleteToolButton, u"Toolbar5", Panel::Top, 4560, 5, u"Удалить", u"Удалить"},
    {&MainWindow::Controls::changePasswordToolButton, u"Toolbar6", Panel::Top, 5400, 6, u"Изменить пароль", u"Пароль"},
    {&MainWindow::Controls::mergeDatabaseToolButton, u"Toolbar7", Panel::Top, 6240, 7, u"Добавить базу данных",
     u"Добавитьновуюбазукстарой"},
    {&MainWindow::Controls::helpToolButton, u"Toolbar9", Panel::Top, 7080, 9, u"Справка", u"Справка"},
    {&MainWindow::Controls::exitToolButton, u"Toolbar10", Panel::Top, 7920, 10, u"Выход", u"Выход"},
    {&MainWindow::Controls::sortAscendingToolButton, u"Toolbar11", Panel::Extra, 360, 11, u"Сортировать от А до Я",
     u"ОтАдоЯ"},
    {&MainWindow::Controls::sortDescendingToolButton, u"Toolbar12", Panel::Extra, 1200, 12, u"Сортировать от Я до А",
     u"ОтЯдоА"},
    {&MainWindow::Controls::ownerToolButton, u"Toolbar13", Panel::Extra, 2040, 13, u"О пользователе", u"Овладельце"},
    {&MainWindow::Controls::insertBelowToolButton, u"Toolbar14", Panel::Extra, 2880, 14,
     u"Вставить ячейку под курсором", u"Подкурсором"},
    {&MainWindow::Controls::insertAboveToolButton, u"Toolbar16", Panel::Extra, 3720, 15,
     u"Вставить ячейку над курсором", u"Надкурсором"},
    {&MainWindow::Controls::saveParametersToolButton, u"Toolbar15", Panel::Extra, 4560, 16, u"Параметры сохранения",
     u"Параметрысохранения"},
    {&MainWindow::Controls::chooseBackgroundToolButton,
     u"Toolbar8",
     Panel::Extra,
     5400,
     8,
     {},
     u"Выбратьвидрабочегоокна"},
    {&MainWindow::Controls::fieldFontToolButton, u"Toolbar18", Panel::Extra, 6240, 18, u"Шрифт текстовых полей",
     u"Шрифттекстовыхполей"},
    {&MainWindow::Controls::aboutToolButton, u"Toolbar19", Panel::Extra, 7080, 19, u"О программе", u"Опрограмме"},
    {&MainWindow::Controls::closeExtraToolbarToolButton, u"Toolbar20", Panel::Extra, 7920, 20, u"Закрыть панель",
     u"Показатьдополнительноеменю"},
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
    QHash<QStringView, QMenu*> menus;
    for (QStringView path : kMenus) {
        const qsizetype slash = path.lastIndexOf(u'/');
        const QString title = path.sliced(slash + 1).toString();
        QMenu* m = slash < 0 ? menuBar()->addMenu(title) : menus.value(path.first(slash))->addMenu(title);
        m->setObjectName(title);
        menus.insert(path, m);
    }

    QHash<QStringView, QAction*> actions;
    for (const MenuCommand& c : kMenuCommands) {
        QAction* a = menus.value(c.menu)->addAction(c.caption.toString());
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
        button->setToolTip(t.tooltip.toString());
        // A button without a tooltip is named after its command.
        QAction* runs = actions.value(t.runs);
        button->setAccessibleName(t.tooltip.isEmpty() ? runs->text() : t.tooltip.toString());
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
