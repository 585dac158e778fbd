// The command map as one table: every menu item does what the map says, and the toolbar button named
// for it does exactly the same; every window it opens over the main window leaves the main window
// without input until that window closes, whichever way.

#include "main_window/main_window.h"
#include "platform/twips.h"
#include "support/every_window.h"
#include "support/main_window_driver.h"
#include "support/program_fixture.h"
#include "windows/error_window.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Whether a command may open the window: any of the program's windows (by class) but the main
// window and the password prompt, which are open before any command, and the error window, which
// no command opens (by objectName).
bool openable(const QWidget* w)
{
    const QStringList never = {u"Form1"_s, u"Form5"_s, u"Form7"_s};
    return ProgramWindowNames().contains(QString::fromLatin1(w->metaObject()->className())) &&
           !never.contains(w->objectName());
}

// What a user can see of the run after a command, as "key=value" words.
QStringList stateOf(ProgramFixture& fx)
{
    MainWindow& form = fx.mainWindow();
    QStringList open;
    QStringList above; // kept above the main window by a window manager
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && openable(w)) {
            open << w->objectName();
            // X11 keeps a window above its owner only when it is a dialog with that owner.
            if (w->windowHandle() && form.windowHandle() &&
                w->windowHandle()->transientParent() == form.windowHandle() && w->windowType() == Qt::Dialog)
                above << w->objectName();
        }
    open.sort();
    above.sort();
    QStringList surnames;
    for (int i = 1; i <= form.table().RecordCount; ++i)
        surnames << form.table()[i].Surname;
    return {
        u"open=%1"_s.arg(open.join(u',')),
        u"above=%1"_s.arg(above.join(u',')),
        u"main=%1"_s.arg(form.isEnabled() ? u"enabled" : u"disabled"),
        u"record=%1"_s.arg(form.table().CurrentIndex),
        u"book=%1"_s.arg(surnames.join(u',')),
        u"find=%1"_s.arg(form.controls().findPanel->isVisibleTo(&form) ? u"shown" : u"hidden"),
        u"merge=%1"_s.arg(form.controls().mergePanel->isVisibleTo(&form) ? u"shown" : u"hidden"),
        u"label=%1"_s.arg(form.controls().recordLabel->isVisibleTo(&form) ? u"shown" : u"hidden"),
        u"height=%1"_s.arg(form.heightTwips()),
        u"ended=%1"_s.arg(fx.process.ended),
        u"fontDialogs=%1"_s.arg(fx.prompts.fontDialogs),
        u"questions=%1"_s.arg(fx.prompts.messages.size()),
        u"fileDialogs=%1"_s.arg(fx.prompts.fileDialogKinds.join(u',')),
    };
}

// A run on a book of three, showing record 2, so that both Back and Forward move.
MainWindow& startOnRecordTwo(ProgramFixture& fx)
{
    fx.write(u"datebase/База.Datebase", bookOf({u"Ветров"_s, u"Аров"_s, u"Боров"_s}));
    fx.write(u"Справка.txt", cp1251(u"Справка\r\n"));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    form.action(u"Вперед"_s)->trigger();
    return form;
}

// Top stands for a button on Picture3 and Extra for one on Picture5. None goes with a command that
// has no toolbar button.
enum class Panel { None, Top, Extra };

// A null toolbar marks a command found in the menu alone; its panel, x and tooltip are then not
// looked at. An empty but non-null tooltip, as Toolbar8 has, demands that the button show none,
// and an empty shortcut demands that the action have none.
struct CommandRow {
    const char16_t* command;
    const char16_t* caption;
    QKeySequence shortcut;
    const char16_t* toolbar;
    Panel panel;
    int x; // the button's place on its panel, in twips
    const char16_t* tooltip;
    // Words of stateOf() that must be present after the command. The list may be partial: words
    // left out are not held against the table, though the menu run and the button run must still
    // agree on them.
    QStringList expected;
    // The command runs after this one, which makes it enabled.
    const char16_t* after = nullptr;
};

// One row per command of the window: its caption and shortcut, the toolbar button running it, and
// what a user sees after it.
const CommandRow kCommandRows[] = {
    {u"Параметрысохранения",
     u"Параметры сохранения",
     Qt::Key_F2,
     u"Toolbar15",
     Panel::Extra,
     4560,
     u"Параметры сохранения",
     {u"open=Form6"_s, u"main=disabled"_s}},
    {u"Выход", u"Выход", Qt::CTRL | Qt::Key_X, u"Toolbar10", Panel::Top, 7920, u"Выход", {u"ended=1"_s}},
    {u"Найти", u"Найти", Qt::Key_F3, u"Toolbar4", Panel::Top, 3720, u"Найти", {u"find=shown"_s, u"main=enabled"_s}},
    {u"Показатькарточку",
     u"Показать карточку",
     Qt::Key_F4,
     u"Toolbar3",
     Panel::Top,
     2880,
     u"Карточка",
     {u"open=Form3"_s, u"main=enabled"_s}},
    {u"Удалить",
     u"Удалить",
     Qt::SHIFT | Qt::Key_Delete,
     u"Toolbar5",
     Panel::Top,
     4560,
     u"Удалить",
     {u"book=Ветров,Боров"_s}},
    {u"Удалитьвсезаписи", u"Удалить все записи ", {}, nullptr, Panel::None, 0, nullptr, {u"book="_s, u"questions=1"_s}},
    {u"Овладельце",
     u"О владельце",
     Qt::CTRL | Qt::Key_A,
     u"Toolbar13",
     Panel::Extra,
     2040,
     u"О пользователе",
     {u"open=Form8"_s, u"main=disabled"_s}},
    {u"Вернутьудалённое",
     u"Вернуть удалённое",
     Qt::ALT | Qt::Key_Backspace,
     nullptr,
     Panel::None,
     0,
     nullptr,
     {u"book=Ветров,Аров,Боров"_s, u"record=2"_s},
     u"Удалить"},
    {u"Быстрыйпоиск",
     u"Быстрый поиск",
     Qt::CTRL | Qt::Key_F,
     nullptr,
     Panel::None,
     0,
     nullptr,
     {u"open=Form12"_s, u"main=disabled"_s, u"record=2"_s}},
    {u"Найтиповторы",
     u"Найти повторы...",
     Qt::CTRL | Qt::Key_D,
     nullptr,
     Panel::None,
     0,
     nullptr,
     {u"open=Form13"_s, u"main=disabled"_s, u"record=2"_s}},
    {u"Днирождения",
     u"Дни рождения",
     Qt::CTRL | Qt::Key_B,
     nullptr,
     Panel::None,
     0,
     nullptr,
     {u"open=Form15"_s, u"main=disabled"_s, u"record=2"_s}},
    {u"Печатьсписка",
     u"Печать списка...",
     Qt::CTRL | Qt::Key_P,
     nullptr,
     Panel::None,
     0,
     nullptr,
     {u"open=Form16"_s, u"main=disabled"_s, u"record=2"_s}},
    {u"Позвонитьпотелефону",
     u"Позвонить по телефону",
     {},
     u"Toolbar17",
     Panel::Top,
     2040,
     u"Позвонить",
     {u"open=Form11"_s, u"main=disabled"_s}},
    {u"Вперед", u"Вперед", Qt::Key_F5, u"Toolbar2", Panel::Top, 1200, u"Вперед", {u"record=3"_s}},
    {u"Назад", u"Назад", Qt::Key_F6, u"Toolbar1", Panel::Top, 360, u"Назад", {u"record=1"_s}},
    {u"Надкурсором",
     u"Над курсором",
     {},
     u"Toolbar16",
     Panel::Extra,
     3720,
     u"Вставить ячейку над курсором",
     {u"book=Ветров,Новая строка,Аров,Боров"_s, u"record=2"_s}},
    {u"Подкурсором",
     u"Под курсором",
     {},
     u"Toolbar14",
     Panel::Extra,
     2880,
     u"Вставить ячейку под курсором",
     {u"book=Ветров,Аров,Новая строка,Боров"_s, u"record=3"_s}},
    {u"ОтАдоЯ",
     u"От А до Я",
     {},
     u"Toolbar11",
     Panel::Extra,
     360,
     u"Сортировать от А до Я",
     {u"book=Аров,Боров,Ветров"_s}},
    {u"ОтЯдоА",
     u"От Я до А",
     {},
     u"Toolbar12",
     Panel::Extra,
     1200,
     u"Сортировать от Я до А",
     {u"book=Ветров,Боров,Аров"_s}},
    {u"Выбратьвидрабочегоокна",
     u"Выбрать вид рабочего окна",
     Qt::Key_F9,
     u"Toolbar8",
     Panel::Extra,
     5400,
     u"",
     {u"open=Form2"_s, u"main=disabled"_s}},
    {u"Шрифттекстовыхполей",
     u"Шрифт текстовых полей",
     Qt::Key_F8,
     u"Toolbar18",
     Panel::Extra,
     6240,
     u"Шрифт текстовых полей",
     {u"fontDialogs=1"_s}},
    {u"Показыватьномерзаписи", u"Показывать номер записи", {}, nullptr, Panel::None, 0, nullptr, {u"label=hidden"_s}},
    {u"Показатьдополнительноеменю",
     u"Показать дополнительное меню",
     {},
     u"Toolbar20",
     Panel::Extra,
     7920,
     u"Закрыть панель",
     {u"height=7290"_s}},
    {u"Синхронизацияссервером",
     u"Синхронизация с сервером...",
     Qt::Key_F7,
     nullptr,
     Panel::None,
     0,
     nullptr,
     {u"open=Form14"_s, u"main=disabled"_s}},
    {u"Добавитьновуюбазукстарой",
     u"Добавить новую базу к старой",
     {},
     u"Toolbar7",
     Panel::Top,
     6240,
     u"Добавить базу данных",
     {u"merge=shown"_s, u"main=enabled"_s}},
    {u"Пароль",
     u"Пароль",
     {},
     u"Toolbar6",
     Panel::Top,
     5400,
     u"Изменить пароль",
     {u"open=Form4"_s, u"main=disabled"_s}},
    {u"Импортконтактов",
     u"Импорт контактов...",
     {},
     nullptr,
     Panel::None,
     0,
     nullptr,
     {u"fileDialogs=open"_s, u"main=enabled"_s, u"questions=0"_s}},
    {u"Экспорткниги",
     u"Экспорт книги...",
     {},
     nullptr,
     Panel::None,
     0,
     nullptr,
     {u"fileDialogs=save"_s, u"main=enabled"_s, u"questions=0"_s}},
    {u"Опрограмме",
     u"О программе",
     {},
     u"Toolbar19",
     Panel::Extra,
     7080,
     u"О программе",
     {u"open=frmAbout"_s, u"main=disabled"_s}},
    {u"Справка",
     u"Справка",
     Qt::Key_F1,
     u"Toolbar9",
     Panel::Top,
     7080,
     u"Справка",
     {u"open=Form9"_s, u"main=disabled"_s}},
};

} // namespace

// The table drives three of the tests: one checks that it is complete, one the look of actions and
// buttons, one the effects. The test methods build their own ProgramFixture, so a window opened or
// a record deleted by one command does not carry over into the next row.
class TestCommandMap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyActionAndButtonHasARow();
    void captionShortcutAndButton_data();
    void captionShortcutAndButton();
    void everyCommand_data();
    void everyCommand();
    void doubleClickInTheListOpensTheDialer();
    void openedWindowsGiveTheMainWindowBack_data();
    void openedWindowsGiveTheMainWindowBack();
    void menusInOrder();
};

void TestCommandMap::everyActionAndButtonHasARow()
{
    ProgramFixture fx;
    QStringList actions;
    for (QAction* a : fx.mainWindow().findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            actions << a->objectName();
    QStringList buttons;
    for (QToolButton* b : fx.mainWindow().findChildren<QToolButton*>())
        if (!b->objectName().startsWith(u"qt_"_s)) // Qt's own, such as the menu bar's overflow
            buttons << b->objectName();
    QStringList commandRows;
    QStringList buttonRows;
    for (const CommandRow& r : kCommandRows) {
        commandRows << QString::fromUtf16(r.command);
        if (r.toolbar)
            buttonRows << QString::fromUtf16(r.toolbar);
    }
    actions.sort();
    commandRows.sort();
    buttons.sort();
    buttonRows.sort();
    QCOMPARE(commandRows, actions);
    QCOMPARE(buttonRows, buttons);
}

// The column carries the row's index, not the row itself, which saves registering CommandRow with
// Qt's meta-type system. The command's name labels the row in the output.
void TestCommandMap::captionShortcutAndButton_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kCommandRows)); ++i)
        QTest::newRow(qPrintable(QString::fromUtf16(kCommandRows[i].command))) << i;
}

void TestCommandMap::captionShortcutAndButton()
{
    QFETCH(int, row);
    const CommandRow& c = kCommandRows[row];
    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    QAction* a = form.action(QString::fromUtf16(c.command));
    QVERIFY(a);
    QCOMPARE(a->text(), QString::fromUtf16(c.caption));
    QCOMPARE(a->shortcut(), c.shortcut);
    if (!c.toolbar)
        return;
    auto* button = form.findChild<QToolButton*>(QString::fromUtf16(c.toolbar));
    QVERIFY(button);
    QCOMPARE(button->parentWidget(),
             c.panel == Panel::Top ? form.controls().toolbarPanel : form.controls().extraToolbarPanel);
    QCOMPARE(button->geometry(), TwipsRect(c.x, 120, 615, 660));
    QCOMPARE(button->toolTip(), QString::fromUtf16(c.tooltip));
    // The picture itself, at both densities, and not only an icon that would draw nothing.
    for (const qreal density : {1.0, 2.0}) {
        const QImage picture = button->icon().pixmap(button->iconSize(), density).toImage();
        QCOMPARE(picture.size(), button->iconSize() * density);
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                drawn += qAlpha(picture.pixel(x, y)) > 0;
        QVERIFY2(drawn > picture.width(), "the picture is empty");
    }
}

// Null pointers for the button and the preceding command become empty strings, which
// everyCommand() reads as "none".
void TestCommandMap::everyCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("after");

    for (const CommandRow& r : kCommandRows)
        QTest::newRow(qPrintable(QString::fromUtf16(r.command)))
            << QString::fromUtf16(r.command) << (r.toolbar ? QString::fromUtf16(r.toolbar) : QString()) << r.expected
            << (r.after ? QString::fromUtf16(r.after) : QString());
}

void TestCommandMap::everyCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, toolbar);
    QFETCH(QStringList, expected);
    QFETCH(QString, after);

    QStringList byMenu;
    {
        ProgramFixture fx;
        MainWindow& form = startOnRecordTwo(fx);
        QAction* action = form.action(command);
        QVERIFY(action);
        QCOMPARE(action->isEnabled(), after.isEmpty());
        if (!after.isEmpty())
            form.action(after)->trigger();
        QVERIFY(action->isEnabled());
        const QStringList before = stateOf(fx);
        action->trigger();
        byMenu = stateOf(fx);
        QVERIFY(byMenu != before);
        for (const QString& word : expected)
            QVERIFY2(byMenu.contains(word), qPrintable(byMenu.join(u' ')));
        // Every window shown over the disabled main window is its transient.
        if (byMenu.contains(u"main=disabled"_s))
            QCOMPARE(byMenu.at(1).mid(6), byMenu.at(0).mid(5));
    }
    if (toolbar.isEmpty())
        return;
    ProgramFixture fx;
    MainWindow& form = startOnRecordTwo(fx);
    if (toolbar != u"Toolbar20")
        form.action(u"Показатьдополнительноеменю"_s)->trigger(); // the extra panel in sight
    auto* button = form.findChild<QToolButton*>(toolbar);
    QVERIFY(button);
    QVERIFY(button->isVisibleTo(&form));
    if (toolbar != u"Toolbar20") {
        button->click();
        form.action(u"Показатьдополнительноеменю"_s)->trigger(); // and out of it again, to compare
    } else {
        form.action(u"Показатьдополнительноеменю"_s)->trigger(); // its close button hides it: show it first
        button->click();
        form.action(u"Показатьдополнительноеменю"_s)->trigger();
    }
    QCOMPARE(stateOf(fx), byMenu);
}

void TestCommandMap::doubleClickInTheListOpensTheDialer()
{
    ProgramFixture fx;
    MainWindow& form = startOnRecordTwo(fx);
    const QPoint at = form.controls().recordList->visualItemRect(form.controls().recordList->item(2)).center();
    QTest::mouseDClick(form.controls().recordList->viewport(), Qt::LeftButton, {}, at);
    const QStringList state = stateOf(fx);
    QVERIFY2(state.contains(u"open=Form11"_s), qPrintable(state.join(u' ')));
    QVERIFY(state.contains(u"main=disabled"_s));
}

void TestCommandMap::openedWindowsGiveTheMainWindowBack_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("loadFails");

    const struct {
        const char16_t* command;
        const char16_t* window;
        bool canFailAtLoad;
    } rows[] = {
        {u"Параметрысохранения", u"Form6", true},
        {u"Овладельце", u"Form8", true},
        {u"Позвонитьпотелефону", u"Form11", true},
        {u"Выбратьвидрабочегоокна", u"Form2", false},
        {u"Пароль", u"Form4", true},
        {u"Опрограмме", u"frmAbout", false},
        {u"Справка", u"Form9", true},
        {u"Быстрыйпоиск", u"Form12", true},
        {u"Найтиповторы", u"Form13", true},
        {u"Синхронизацияссервером", u"Form14", true},
        {u"Днирождения", u"Form15", true},
        {u"Печатьсписка", u"Form16", true},
    };
    for (const auto& r : rows) {
        const QString command = QString::fromUtf16(r.command);
        QTest::addRow("%s, closed", qPrintable(command)) << command << QString::fromUtf16(r.window) << false;
        if (r.canFailAtLoad)
            QTest::addRow("%s, after a failed load and Пропустить", qPrintable(command))
                << command << QString::fromUtf16(r.window) << true;
    }
}

void TestCommandMap::openedWindowsGiveTheMainWindowBack()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(bool, loadFails);

    ProgramFixture fx;
    MainWindow& form = startOnRecordTwo(fx);
    if (loadFails)
        fx.remove(u"bkground/bkground.file");
    form.action(command)->trigger();
    QWidget* opened = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == window && w->isVisible())
            opened = w;
    QVERIFY(opened);
    QVERIFY(!form.isEnabled());
    // No menu, shortcut, toolbar or list of the main window answers meanwhile.
    QTest::keyClick(form.controls().surnameEdit, Qt::Key_F5);
    form.controls().forwardToolButton->click();
    QCOMPARE(form.table().CurrentIndex, 2);
    if (loadFails) {
        ErrorWindow* error = fx.program().errorWindow();
        QVERIFY(error);
        error->controls().skipButton->click();
        QVERIFY(opened->isEnabled());
        QVERIFY(!form.isEnabled());
    }
    opened->close();
    QVERIFY(form.isEnabled());
    QVERIFY(!opened->isVisible());
}

void TestCommandMap::menusInOrder()
{
    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    const auto itemsOf = [&](const QString& menu) {
        QStringList items;
        for (QAction* a : form.findChild<QMenu*>(menu)->actions())
            items << a->text();
        return items;
    };
    QCOMPARE(itemsOf(u"Файл"_s), (QStringList{u"Параметры сохранения"_s, u"Выход"_s}));
    QCOMPARE(itemsOf(u"Люди"_s),
             (QStringList{u"Найти"_s, u"Показать карточку"_s, u"Удалить"_s, u"Удалить все записи "_s, u"О владельце"_s,
                          u"Вернуть удалённое"_s, u"Быстрый поиск"_s, u"Найти повторы..."_s,
                          u"Дни рождения"_s, u"Печать списка..."_s}));
    QCOMPARE(itemsOf(u"Позвонить"_s), QStringList{u"Позвонить по телефону"_s});
    QCOMPARE(itemsOf(u"Сервис"_s), (QStringList{u"Выбрать вид рабочего окна"_s, u"Шрифт текстовых полей"_s,
                                                u"Показывать номер записи"_s, u"Показать дополнительное меню"_s,
                                                u"Синхронизация с сервером..."_s}));
    QCOMPARE(itemsOf(u"Добавления"_s), (QStringList{u"Добавить новую базу к старой"_s, u"Пароль"_s,
                                                    u"Импорт контактов..."_s, u"Экспорт книги..."_s}));
    QCOMPARE(itemsOf(u"Помощь"_s), (QStringList{u"О программе"_s, u"Справка"_s}));
    QVERIFY(form.controls().chooseBackgroundToolButton->toolTip().isEmpty());
}

// QTEST_MAIN creates the QApplication that widgets need. The .moc include supplies the meta-object
// code of a Q_OBJECT class declared in a .cpp file; without it the test does not link.
QTEST_MAIN(TestCommandMap)
#include "tst_command_map.moc"
