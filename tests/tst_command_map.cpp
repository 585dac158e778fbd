// The command map as one table: every menu item does what the map says, and the toolbar button named
// for it does exactly the same; every window it opens over the main window leaves the main window
// without input until that window closes, whichever way.

#include "errors/form7.h"
#include "main_window/form1.h"
#include "support/form1_driver.h"
#include "support/program_fixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The program's windows that a command may open, by their objectName.
const QStringList kWindows{u"Form2"_s, u"Form3"_s, u"Form4"_s,  u"Form6"_s,
                           u"Form8"_s, u"Form9"_s, u"Form11"_s, u"frmAbout"_s};

// What a user can see of the run after a command, as "key=value" words.
QStringList stateOf(ProgramFixture& fx)
{
    Form1& form = fx.form1();
    QStringList open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && kWindows.contains(w->objectName()))
            open << w->objectName();
    open.sort();
    QStringList surnames;
    for (int i = 1; i <= form.table().RecordCount; ++i)
        surnames << form.table()[i].Surname;
    return {
        u"open=%1"_s.arg(open.join(u',')),
        u"main=%1"_s.arg(form.isEnabled() ? u"enabled" : u"disabled"),
        u"record=%1"_s.arg(form.table().CurrentIndex),
        u"book=%1"_s.arg(surnames.join(u',')),
        u"find=%1"_s.arg(form.Picture2->isVisibleTo(&form) ? u"shown" : u"hidden"),
        u"merge=%1"_s.arg(form.Picture4->isVisibleTo(&form) ? u"shown" : u"hidden"),
        u"label=%1"_s.arg(form.Label8->isVisibleTo(&form) ? u"shown" : u"hidden"),
        u"height=%1"_s.arg(form.heightTwips()),
        u"ended=%1"_s.arg(fx.process.ended),
        u"fontDialogs=%1"_s.arg(fx.prompts.fontDialogs),
        u"questions=%1"_s.arg(fx.prompts.messages.size()),
    };
}

// A run on a book of three, showing record 2, so that both Back and Forward move.
Form1& startOnRecordTwo(ProgramFixture& fx)
{
    fx.write(u"datebase/База.Datebase", bookOf({u"Ветров"_s, u"Аров"_s, u"Боров"_s}));
    fx.write(u"Справка.txt", cp1251(u"Справка\r\n"));
    Form1& form = fx.form1();
    fx.program().start();
    form.action(u"Вперед"_s)->trigger();
    return form;
}

} // namespace

class TestCommandMap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyCommand_data();
    void everyCommand();
    void doubleClickInTheListOpensTheDialer();
    void openedWindowsGiveTheMainWindowBack_data();
    void openedWindowsGiveTheMainWindowBack();
    void menusInOrder();
};

void TestCommandMap::everyCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<QStringList>("expected");

    const struct {
        const char16_t* command;
        const char16_t* toolbar;
        QStringList expected;
    } rows[] = {
        {u"Параметрысохранения", u"Toolbar15", {u"open=Form6"_s, u"main=disabled"_s}},
        {u"Выход", u"Toolbar10", {u"ended=1"_s}},
        {u"Найти", u"Toolbar4", {u"find=shown"_s, u"main=enabled"_s}},
        {u"Показатькарточку", u"Toolbar3", {u"open=Form3"_s, u"main=enabled"_s}},
        {u"Удалить", u"Toolbar5", {u"book=Ветров,Боров"_s}},
        {u"Удалитьвсезаписи", nullptr, {u"book="_s, u"questions=1"_s}},
        {u"Овладельце", u"Toolbar13", {u"open=Form8"_s, u"main=disabled"_s}},
        {u"Позвонитьпотелефону", u"Toolbar17", {u"open=Form11"_s, u"main=disabled"_s}},
        {u"Вперед", u"Toolbar2", {u"record=3"_s}},
        {u"Назад", u"Toolbar1", {u"record=1"_s}},
        {u"Надкурсором", u"Toolbar16", {u"book=Ветров,Новая строка,Аров,Боров"_s, u"record=2"_s}},
        {u"Подкурсором", u"Toolbar14", {u"book=Ветров,Аров,Новая строка,Боров"_s, u"record=3"_s}},
        {u"ОтАдоЯ", u"Toolbar11", {u"book=Аров,Боров,Ветров"_s}},
        {u"ОтЯдоА", u"Toolbar12", {u"book=Ветров,Боров,Аров"_s}},
        {u"Выбратьвидрабочегоокна", u"Toolbar8", {u"open=Form2"_s, u"main=disabled"_s}},
        {u"Шрифттекстовыхполей", u"Toolbar18", {u"fontDialogs=1"_s}},
        {u"Показыватьномерзаписи", nullptr, {u"label=hidden"_s}},
        {u"Показатьдополнительноеменю", u"Toolbar20", {u"height=7290"_s}},
        {u"Добавитьновуюбазукстарой", u"Toolbar7", {u"merge=shown"_s, u"main=enabled"_s}},
        {u"Пароль", u"Toolbar6", {u"open=Form4"_s, u"main=disabled"_s}},
        {u"Опрограмме", u"Toolbar19", {u"open=frmAbout"_s, u"main=disabled"_s}},
        {u"Справка", u"Toolbar9", {u"open=Form9"_s, u"main=disabled"_s}},
    };
    for (const auto& r : rows)
        QTest::newRow(qPrintable(QString::fromUtf16(r.command)))
            << QString::fromUtf16(r.command) << (r.toolbar ? QString::fromUtf16(r.toolbar) : QString()) << r.expected;
}

void TestCommandMap::everyCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, toolbar);
    QFETCH(QStringList, expected);

    QStringList byMenu;
    {
        ProgramFixture fx;
        Form1& form = startOnRecordTwo(fx);
        QAction* action = form.action(command);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        const QStringList before = stateOf(fx);
        action->trigger();
        byMenu = stateOf(fx);
        QVERIFY(byMenu != before);
        for (const QString& word : expected)
            QVERIFY2(byMenu.contains(word), qPrintable(byMenu.join(u' ')));
    }
    if (toolbar.isEmpty())
        return;
    ProgramFixture fx;
    Form1& form = startOnRecordTwo(fx);
    if (toolbar != u"Toolbar20")
        form.action(u"Показатьдополнительноеменю"_s)->trigger(); // the extra panel in sight
    auto* button = form.findChild<QToolButton*>(toolbar);
    QVERIFY(button);
    QVERIFY(button->isVisibleTo(&form));
    if (toolbar != u"Toolbar20") {
        button->click();
        form.action(u"Показатьдополнительноеменю"_s)->trigger(); // and out of it again, to compare
    } else {
        form.action(u"Показатьдополнительноеменю"_s)->trigger(); // Toolbar20 hides it: show it first
        button->click();
        form.action(u"Показатьдополнительноеменю"_s)->trigger();
    }
    QCOMPARE(stateOf(fx), byMenu);
}

void TestCommandMap::doubleClickInTheListOpensTheDialer()
{
    ProgramFixture fx;
    Form1& form = startOnRecordTwo(fx);
    const QPoint at = form.List1->visualItemRect(form.List1->item(2)).center();
    QTest::mouseDClick(form.List1->viewport(), Qt::LeftButton, {}, at);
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
    Form1& form = startOnRecordTwo(fx);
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
    QTest::keyClick(form.Text1, Qt::Key_F5);
    form.Toolbar2->click();
    QCOMPARE(form.table().CurrentIndex, 2);
    if (loadFails) {
        Form7* error = fx.program().errors().errorWindow();
        QVERIFY(error);
        error->Command1->click();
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
    Form1& form = fx.form1();
    const auto itemsOf = [&](const QString& menu) {
        QStringList items;
        for (QAction* a : form.findChild<QMenu*>(menu)->actions())
            items << a->text();
        return items;
    };
    QCOMPARE(itemsOf(u"Файл"_s), (QStringList{u"Параметры сохранения"_s, u"Выход"_s}));
    QCOMPARE(itemsOf(u"Люди"_s), (QStringList{u"Найти"_s, u"Показать карточку"_s, u"Удалить"_s,
                                              u"Удалить все записи "_s, u"О владельце"_s}));
    QCOMPARE(itemsOf(u"Позвонить"_s), QStringList{u"Позвонить по телефону"_s});
    QCOMPARE(itemsOf(u"Сервис"_s), (QStringList{u"Выбрать вид рабочего окна"_s, u"Шрифт текстовых полей"_s,
                                                u"Показывать номер записи"_s, u"Показать дополнительное меню"_s}));
    QCOMPARE(itemsOf(u"Добавления"_s), (QStringList{u"Добавить новую базу к старой"_s, u"Пароль"_s}));
    QCOMPARE(itemsOf(u"Помощь"_s), (QStringList{u"О программе"_s, u"Справка"_s}));
    QVERIFY(form.Toolbar8->toolTip().isEmpty());
}

QTEST_MAIN(TestCommandMap)
#include "tst_command_map.moc"
