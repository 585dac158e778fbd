// The command map of the main window: every menu item with its caption, shortcut and handler, and
// every toolbar button with its panel, place, picture and tooltip, as two tables. A toolbar button
// triggers the action of its menu item, so a command behaves the same from every entry point.
// A new command is one row of kMenuCommands (its action member and handler named by member
// pointer, so a misspelt name does not build) and its handler.

#include "main_window/main_window.h"

#include "widgets/design.h"

#include <QKeyEvent>
#include <QMenuBar>

using namespace Qt::StringLiterals;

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

struct MenuCommand {
    QStringView menu;
    QAction* MainWindow::Controls::*action;
    QStringView name;
    QStringView caption;
    QKeyCombination shortcut;
    void (MainWindow::*handler)();
    Check check = Check::None;
};

constexpr QKeyCombination kNoShortcut{};

// In menu order from top to bottom.
const MenuCommand kMenuCommands[] = {
    {u"Файл", &MainWindow::Controls::saveParametersAction, u"Параметрысохранения", u"Параметры сохранения", Qt::Key_F2,
     &MainWindow::showSaveParameters},
    {u"Файл", &MainWindow::Controls::exitAction, u"Выход", u"Выход", Qt::CTRL | Qt::Key_X, &MainWindow::exitByCommand},
    {u"Люди", &MainWindow::Controls::findAction, u"Найти", u"Найти", Qt::Key_F3, &MainWindow::showFindPanel},
    {u"Люди", &MainWindow::Controls::showCardAction, u"Показатькарточку", u"Показать карточку", Qt::Key_F4,
     &MainWindow::showClientCard},
    {u"Люди", &MainWindow::Controls::deleteAction, u"Удалить", u"Удалить", Qt::SHIFT | Qt::Key_Delete,
     &MainWindow::DeleteCurrentRecord},
    {u"Люди", &MainWindow::Controls::deleteAllAction, u"Удалитьвсезаписи", u"Удалить все записи ", kNoShortcut,
     &MainWindow::DeleteAllRecords},
    {u"Люди", &MainWindow::Controls::ownerAction, u"Овладельце", u"О владельце", Qt::CTRL | Qt::Key_A,
     &MainWindow::showOwnerCard},
    {u"Люди", &MainWindow::Controls::restoreDeletedAction, u"Вернутьудалённое", u"Вернуть удалённое",
     Qt::ALT | Qt::Key_Backspace, &MainWindow::restoreDeleted},
    {u"Люди", &MainWindow::Controls::quickSearchAction, u"Быстрыйпоиск", u"Быстрый поиск", Qt::CTRL | Qt::Key_F,
     &MainWindow::showQuickSearch},
    {u"Позвонить", &MainWindow::Controls::dialAction, u"Позвонитьпотелефону", u"Позвонить по телефону", kNoShortcut,
     &MainWindow::showDialer},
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
    {u"Сервис", &MainWindow::Controls::chooseBackgroundAction, u"Выбратьвидрабочегоокна", u"Выбрать вид рабочего окна",
     Qt::Key_F9, &MainWindow::showBackgroundChooser},
    {u"Сервис", &MainWindow::Controls::fieldFontAction, u"Шрифттекстовыхполей", u"Шрифт текстовых полей", Qt::Key_F8,
     &MainWindow::chooseFieldFont},
    {u"Сервис", &MainWindow::Controls::showRecordLabelAction, u"Показыватьномерзаписи", u"Показывать номер записи",
     kNoShortcut, &MainWindow::toggleRecordLabel, Check::Checked},
    {u"Сервис", &MainWindow::Controls::showExtraToolbarAction, u"Показатьдополнительноеменю",
     u"Показать дополнительное меню", kNoShortcut, &MainWindow::toggleExtraToolbar, Check::Unchecked},
    {u"Добавления", &MainWindow::Controls::mergeDatabaseAction, u"Добавитьновуюбазукстарой",
     u"Добавить новую базу к старой", kNoShortcut, &MainWindow::showMergePanel},
    {u"Добавления", &MainWindow::Controls::changePasswordAction, u"Пароль", u"Пароль", kNoShortcut,
     &MainWindow::showPasswordChange},
    {u"Добавления", &MainWindow::Controls::importContactsAction, u"Импортконтактов", u"Импорт контактов...",
     kNoShortcut, &MainWindow::importContacts},
    {u"Добавления", &MainWindow::Controls::exportBookAction, u"Экспорткниги", u"Экспорт книги...", kNoShortcut,
     &MainWindow::exportBook},
    {u"Помощь", &MainWindow::Controls::aboutAction, u"Опрограмме", u"О программе", kNoShortcut, &MainWindow::showAbout},
    {u"Помощь", &MainWindow::Controls::helpAction, u"Справка", u"Справка", Qt::Key_F1, &MainWindow::showHelp},
};

enum class Panel { Top, Extra };

struct ToolbarButton {
    QToolButton* MainWindow::Controls::*button;
    QStringView name;
    Panel panel;
    int x; // twips from the panel's left edge
    int picture;
    QStringView tooltip;
    QAction* MainWindow::Controls::*runs; // the menu command it runs
};

// Left to right on each panel.
const ToolbarButton kToolbarButtons[] = {
    {&MainWindow::Controls::backToolButton, u"Toolbar1", Panel::Top, 360, 1, u"Назад",
     &MainWindow::Controls::backAction},
    {&MainWindow::Controls::forwardToolButton, u"Toolbar2", Panel::Top, 1200, 2, u"Вперед",
     &MainWindow::Controls::forwardAction},
    {&MainWindow::Controls::dialToolButton, u"Toolbar17", Panel::Top, 2040, 22, u"Позвонить",
     &MainWindow::Controls::dialAction},
    {&MainWindow::Controls::cardToolButton, u"Toolbar3", Panel::Top, 2880, 3, u"Карточка",
     &MainWindow::Controls::showCardAction},
    {&MainWindow::Controls::findToolButton, u"Toolbar4", Panel::Top, 3720, 4, u"Найти",
     &MainWindow::Controls::findAction},
    {&MainWindow::Controls::deleteToolButton, u"Toolbar5", Panel::Top, 4560, 5, u"Удалить",
     &MainWindow::Controls::deleteAction},
    {&MainWindow::Controls::changePasswordToolButton, u"Toolbar6", Panel::Top, 5400, 6, u"Изменить пароль",
     &MainWindow::Controls::changePasswordAction},
    {&MainWindow::Controls::mergeDatabaseToolButton, u"Toolbar7", Panel::Top, 6240, 7, u"Добавить базу данных",
     &MainWindow::Controls::mergeDatabaseAction},
    {&MainWindow::Controls::helpToolButton, u"Toolbar9", Panel::Top, 7080, 9, u"Справка",
     &MainWindow::Controls::helpAction},
    {&MainWindow::Controls::exitToolButton, u"Toolbar10", Panel::Top, 7920, 10, u"Выход",
     &MainWindow::Controls::exitAction},
    {&MainWindow::Controls::sortAscendingToolButton, u"Toolbar11", Panel::Extra, 360, 11, u"Сортировать от А до Я",
     &MainWindow::Controls::sortAscendingAction},
    {&MainWindow::Controls::sortDescendingToolButton, u"Toolbar12", Panel::Extra, 1200, 12, u"Сортировать от Я до А",
     &MainWindow::Controls::sortDescendingAction},
    {&MainWindow::Controls::ownerToolButton, u"Toolbar13", Panel::Extra, 2040, 13, u"О пользователе",
     &MainWindow::Controls::ownerAction},
    {&MainWindow::Controls::insertBelowToolButton, u"Toolbar14", Panel::Extra, 2880, 14,
     u"Вставить ячейку под курсором", &MainWindow::Controls::insertBelowAction},
    {&MainWindow::Controls::insertAboveToolButton, u"Toolbar16", Panel::Extra, 3720, 15,
     u"Вставить ячейку над курсором", &MainWindow::Controls::insertAboveAction},
    {&MainWindow::Controls::saveParametersToolButton, u"Toolbar15", Panel::Extra, 4560, 16, u"Параметры сохранения",
     &MainWindow::Controls::saveParametersAction},
    {&MainWindow::Controls::chooseBackgroundToolButton,
     u"Toolbar8",
     Panel::Extra,
     5400,
     8,
     {},
     &MainWindow::Controls::chooseBackgroundAction},
    {&MainWindow::Controls::fieldFontToolButton, u"Toolbar18", Panel::Extra, 6240, 18, u"Шрифт текстовых полей",
     &MainWindow::Controls::fieldFontAction},
    {&MainWindow::Controls::aboutToolButton, u"Toolbar19", Panel::Extra, 7080, 19, u"О программе",
     &MainWindow::Controls::aboutAction},
    {&MainWindow::Controls::closeExtraToolbarToolButton, u"Toolbar20", Panel::Extra, 7920, 20, u"Закрыть панель",
     &MainWindow::Controls::showExtraToolbarAction},
};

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

    for (const MenuCommand& c : kMenuCommands) {
        QAction* a = menus.value(c.menu)->addAction(c.caption.toString());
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
        connect(a, &QAction::triggered, this, [this, handler = c.handler] {
            if (!exiting_)
                (this->*handler)();
        });
        ui_.*c.action = a;
    }

    for (const ToolbarButton& t : kToolbarButtons) {
        auto* button = Place(new QToolButton(t.panel == Panel::Top ? ui_.toolbarPanel : ui_.extraToolbarPanel), t.name,
                             TwipsRect(t.x, 120, 615, 660));
        button->setIcon(Picture(u"toolbar/%1"_s.arg(t.picture, 2, 10, QChar(u'0'))));
        button->setIconSize(QSize(TwipsToPixels(480), TwipsToPixels(480)));
        button->setToolTip(t.tooltip.toString());
        // A button without a tooltip is named after its command.
        button->setAccessibleName(t.tooltip.isEmpty() ? (ui_.*t.runs)->text() : t.tooltip.toString());
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, ui_.*t.runs, &QAction::trigger);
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
