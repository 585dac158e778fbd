#include "main_window/main_window.h"
#include "platform/twips.h"
#include "support/main_window_driver.h"
#include "support/program_fixture.h"
#include "windows/help_window.h"
#include "windows/quick_search_window.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QList<QWidget*> fields(MainWindow& form)
{
    return {form.controls().surnameEdit, form.controls().telephoneEdit, form.controls().firstNameEdit,
            form.controls().addressEdit, form.controls().personalDataEdit};
}

QFont chosenFont(const QString& face, double size, bool bold, bool italic)
{
    QFont f(face);
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace

// Qt Test runs each private slot as a test and pairs a slot with its rows through the _data
// suffix, so the two names must change together.
class TestViewAndCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fontDialogSetsTheTextControls();
    void cancelledFontDialogChangesNothing();
    void recordLabelToggle();
    void extraToolbarToggle();
    void viewSurvivesARestart();
    void shortcutsWorkFromTheFields_data();
    void shortcutsWorkFromTheFields();
    void menusAndToolbars();
    void everyShortcutFromEveryControl_data();
    void everyShortcutFromEveryControl();
};

void TestViewAndCommands::fontDialogSetsTheTextControls()
{
    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    const double listSize = form.controls().recordList->font().pointSizeF();
    fx.prompts.nextFonts << chosenFont(u"Arial"_s, 12, true, false);
    form.controls().fieldFontToolButton->click();
    QCOMPARE(fx.prompts.fontDialogs, 1);
    for (QWidget* w : fields(form)) {
        QCOMPARE(w->font().family(), u"Arial"_s);
        QCOMPARE(w->font().pointSizeF(), 12.0);
        QVERIFY(w->font().bold());
        QVERIFY(!w->font().italic());
    }
    QCOMPARE(form.controls().recordList->font().family(), u"Arial"_s);
    QVERIFY(form.controls().recordList->font().bold());
    QCOMPARE(form.controls().recordList->font().pointSizeF(), listSize);
}

void TestViewAndCommands::cancelledFontDialogChangesNothing()
{
    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    const QFont before = form.controls().surnameEdit->font();
    form.action(u"Шрифттекстовыхполей"_s)->trigger();
    QCOMPARE(fx.prompts.fontDialogs, 1);
    for (QWidget* w : fields(form))
        QCOMPARE(w->font(), before);
}

void TestViewAndCommands::recordLabelToggle()
{
    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    QAction* toggle = form.action(u"Показыватьномерзаписи"_s);
    QVERIFY(toggle->isChecked());
    const int shownHeight = form.controls().recordList->height();
    toggle->trigger();
    QVERIFY(!toggle->isChecked());
    QVERIFY(!form.controls().recordLabel->isVisibleTo(&form));
    QCOMPARE(form.controls().recordList->height() - shownHeight, TwipsToPixels(4350) - TwipsToPixels(4110));
    toggle->trigger();
    QVERIFY(form.controls().recordLabel->isVisibleTo(&form));
    QCOMPARE(form.controls().recordList->height(), shownHeight);
}

void TestViewAndCommands::extraToolbarToggle()
{
    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    QAction* toggle = form.action(u"Показатьдополнительноеменю"_s);
    const int shortHeight = form.height();
    toggle->trigger();
    QVERIFY(toggle->isChecked());
    QCOMPARE(form.heightTwips(), 7290);
    QCOMPARE(form.height() - shortHeight, TwipsToPixels(7290 - 6405));
    QVERIFY(form.controls().extraToolbarPanel->geometry().bottom() <= form.centralWidget()->height());
    form.controls().closeExtraToolbarToolButton->click();
    QVERIFY(!toggle->isChecked());
    QCOMPARE(form.heightTwips(), 6405);
    QVERIFY(form.controls().extraToolbarPanel->geometry().top() >= form.centralWidget()->height());
}

void TestViewAndCommands::viewSurvivesARestart()
{
    ProgramFixture fx;
    {
        MainWindow& form = fx.mainWindow();
        fx.prompts.nextFonts << chosenFont(u"Courier New"_s, 14, true, true);
        form.chooseFieldFont();
        form.action(u"Показатьдополнительноеменю"_s)->trigger();
        form.action(u"Показыватьномерзаписи"_s)->trigger();
        form.exitByCommand();
        QCOMPARE(fx.read(u"susfile"), QByteArray("Yes\r\nTrue\r\nTrue\r\nCourier New\r\nNo\r\n"));
    }
    ProgramFixture again;
    again.write(u"susfile", fx.read(u"susfile"));
    MainWindow& form = again.mainWindow();
    for (QWidget* w : fields(form)) {
        QCOMPARE(w->font().family(), u"Courier New"_s);
        QVERIFY(w->font().bold() && w->font().italic());
        QCOMPARE(w->font().pointSizeF(), 9.75);
    }
    QVERIFY(form.action(u"Показатьдополнительноеменю"_s)->isChecked());
    QVERIFY(!form.action(u"Показыватьномерзаписи"_s)->isChecked());
    QCOMPARE(form.heightTwips(), 7290);
}

void TestViewAndCommands::shortcutsWorkFromTheFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("ended");
    QTest::addColumn<int>("index");

    QTest::newRow("Ctrl+X in Text1 ends instead of cutting") << u"Text1"_s << (Qt::CTRL | Qt::Key_X) << 1 << 1;
    QTest::newRow("Ctrl+X in the personal data") << u"RichTextBox1"_s << (Qt::CTRL | Qt::Key_X) << 1 << 1;
    // A bare Qt::Key must be wrapped here: the column is declared as QKeyCombination and Qt Test
    // requires the streamed type to match. The Ctrl and Shift rows get that type from the |
    // operator.
    QTest::newRow("F5 in Text2 moves forward") << u"Text2"_s << QKeyCombination(Qt::Key_F5) << 0 << 2;
    QTest::newRow("F5 in the list moves forward") << u"List1"_s << QKeyCombination(Qt::Key_F5) << 0 << 2;
    // Records count from 1 and the program starts on the first, so F6 leaves the index at 1 while
    // F5 takes it to 2.
    QTest::newRow("F6 in the personal data moves back") << u"RichTextBox1"_s << QKeyCombination(Qt::Key_F6) << 0 << 1;
    QTest::newRow("Shift+Del in Text1 deletes the record") << u"Text1"_s << (Qt::SHIFT | Qt::Key_Delete) << 0 << 1;
}

void TestViewAndCommands::shortcutsWorkFromTheFields()
{
    QFETCH(QString, field);
    QFETCH(QKeyCombination, key);
    QFETCH(int, ended);
    QFETCH(int, index);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Аров"_s, u"Боров"_s, u"Ветров"_s}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.controls().surnameEdit->selectAll();
    auto* target = form.findChild<QWidget*>(field);
    target->setFocus();
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    QCOMPARE(fx.process.ended, ended);
    QCOMPARE(form.table().CurrentIndex, index);
    QCOMPARE(form.table().RecordCount, key == (Qt::SHIFT | Qt::Key_Delete) ? 2 : 3);
    if (ended) {
        QCOMPARE(form.controls().surnameEdit->text(), u"Аров"_s);
        QVERIFY(fx.read(u"datebase/База.Datebase").startsWith(" 3 \r\n"));
    }
}

void TestViewAndCommands::menusAndToolbars()
{
    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    QStringList shown;
    for (QAction* a : form.menuBar()->actions())
        if (a->isVisible())
            shown << a->text();
    QCOMPARE(shown, (QStringList{u"Файл"_s, u"Люди"_s, u"Позвонить"_s, u"Ячейка"_s, u"Сервис"_s, u"Добавления"_s,
                                 u"Помощь"_s}));
    QStringList cellMenu;
    for (QAction* a : form.findChild<QMenu*>(u"Ячейка"_s)->actions())
        cellMenu << a->text();
    QCOMPARE(cellMenu, (QStringList{u"Переход"_s, u"Вставить ячейку"_s, u"Сортировать"_s}));
    for (QAction* a : form.findChildren<QAction*>())
        QVERIFY2(!a->text().contains(u'&'), qPrintable(a->text()));

    // Each command's caption, shortcut and toolbar button: tst_command_map, one row per command.
}

void TestViewAndCommands::everyShortcutFromEveryControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QKeyCombination>("key");

    const struct {
        const char16_t* command;
        QKeyCombination key;
    } shortcuts[] = {
        {u"Параметрысохранения", Qt::Key_F2},
        {u"Выход", Qt::CTRL | Qt::Key_X},
        {u"Найти", Qt::Key_F3},
        {u"Показатькарточку", Qt::Key_F4},
        {u"Удалить", Qt::SHIFT | Qt::Key_Delete},
        {u"Вперед", Qt::Key_F5},
        {u"Назад", Qt::Key_F6},
        {u"Шрифттекстовыхполей", Qt::Key_F8},
        {u"Выбратьвидрабочегоокна", Qt::Key_F9},
        {u"Справка", Qt::Key_F1},
        {u"Овладельце", Qt::CTRL | Qt::Key_A},
        {u"Вернутьудалённое", Qt::ALT | Qt::Key_Backspace},
        {u"Быстрыйпоиск", Qt::CTRL | Qt::Key_F},
    };
    // Every control of the main window that can hold the focus, the panels' included.
    const char16_t* controls[] = {u"Text1", u"Text2",    u"Text3",    u"Text4",    u"RichTextBox1", u"List1",
                                  u"Text5", u"Command3", u"Command5", u"Command6", u"Command1",     u"Command2"};
    // Each control is crossed with each shortcut: 12 controls by 13 commands give 156 rows.
    for (const char16_t* control : controls)
        for (const auto& s : shortcuts)
            QTest::addRow("%s from %s", qPrintable(QString::fromUtf16(s.command)),
                          qPrintable(QString::fromUtf16(control)))
                << QString::fromUtf16(control) << QString::fromUtf16(s.command) << s.key;
}

void TestViewAndCommands::everyShortcutFromEveryControl()
{
    QFETCH(QString, control);
    QFETCH(QString, command);
    QFETCH(QKeyCombination, key);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Аров"_s, u"Боров"_s, u"Ветров"_s}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.action(u"Вперед"_s)->trigger();  // on record 2, so that Back moves too
    if (command == u"Вернутьудалённое") { // something to take back, with Back still enabled
        form.action(u"Вперед"_s)->trigger();
        form.action(u"Удалить"_s)->trigger();
    }
    form.controls().findPanel->show();
    form.controls().mergePanel->show();
    auto* target = form.findChild<QWidget*>(control);
    QVERIFY(target);
    target->setFocus();
    QVERIFY(target->hasFocus());
    if (auto* edit = qobject_cast<QLineEdit*>(target))
        edit->setText(u"текст"_s);

    QSignalSpy ran(form.action(command), &QAction::triggered);
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    QCOMPARE(ran.count(), 1);
    if (auto* edit = qobject_cast<QLineEdit*>(target); edit && command == u"Выход")
        QCOMPARE(edit->text(), u"текст"_s); // not cut
    if (auto* edit = qobject_cast<QLineEdit*>(target); edit && command == u"Овладельце")
        QVERIFY(!edit->hasSelectedText());
    if (command == u"Выход")
        QCOMPARE(fx.process.ended, 1);
    if (command == u"Удалить")
        QCOMPARE(form.table().RecordCount, 2);
    if (command == u"Вернутьудалённое") {
        QCOMPARE(form.table().RecordCount, 3);
        QCOMPARE(form.controls().recordList->item(2)->text(), u"Ветров  30"_s);
        QCOMPARE(form.table().CurrentIndex, 3);
        QVERIFY(!form.action(command)->isEnabled());
    }
    if (command == u"Справка")
        QVERIFY(fx.program().existing<HelpWindow>());
    if (command == u"Быстрыйпоиск")
        QVERIFY(fx.program().existing<QuickSearchWindow>());
}

QTEST_MAIN(TestViewAndCommands)
#include "tst_view_and_commands.moc"
