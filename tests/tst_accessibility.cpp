// What a screen reader is told: every window is a dialog or a frame with its caption, every control
// a user reads or presses has a name, and a field is named by its label.

#include "support/every_window.h"
#include "support/program_fixture.h"
#include "windows/client_card.h"
#include "windows/owner_card.h"
#include "windows/password_prompt.h"
#include "windows/quick_search_window.h"

#include <QAccessible>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Opener = std::function<QWidget*(ProgramFixture&)>;

// The roles of what a user presses, types into, picks from or reads as a value.
const QList<QAccessible::Role> kControlRoles = {
    QAccessible::PushButton,   QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::ComboBox,
    QAccessible::EditableText, QAccessible::List,     QAccessible::SpinBox,     QAccessible::Slider,
    QAccessible::ButtonMenu,   QAccessible::MenuItem, QAccessible::PageTab,
};

// Labels one node for a failure message as object name and role number: a push button Command1
// reads "Command1(43)". A node with no QObject behind it shows "?" for its name.
QString describe(QAccessibleInterface* iface)
{
    const QObject* o = iface->object();
    return u"%1(%2)"_s.arg(o ? o->objectName() : u"?"_s).arg(int(iface->role()));
}

// The visible controls under `iface` that a screen reader would announce without a name.
void unnamedControls(QAccessibleInterface* iface, const QString& path, QStringList& unnamed, int& controls)
{
    // Walks the tree depth first, adding each node to the path, so a reported control can be
    // located by its chain of parents.
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        // An invisible node is skipped with everything under it. A panel that is closed when the
        // window opens is therefore not judged here.
        if (!child || child->state().invisible)
            continue;
        const QString where = path + u'/' + describe(child);
        if (kControlRoles.contains(child->role())) {
            // Named controls count as well, so the caller can tell "all named" from "nothing
            // found".
            ++controls;
            // A name made only of blanks is as useless to a listener as none, so it is reported
            // too.
            if (child->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << where;
        }
        // A list's lines are its data, named by their texts.
        if (child->role() != QAccessible::List)
            unnamedControls(child, where, unnamed, controls);
    }
}

QString nameOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    // An object without an interface yields a text that matches no expected name, so the
    // comparison fails and shows the cause.
    return iface ? iface->text(QAccessible::Name) : u"(no interface)"_s;
}

} // namespace

// Both tests are driven by rows that carry a function to open a window in a fresh program folder.
// The first test sweeps whatever is visible in every listed window for missing names; the second
// checks chosen controls for the exact name, including those in panels that must be opened first.
class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyControlNamed_data();
    void everyControlNamed();
    void namesAsSpoken_data();
    void namesAsSpoken();
};

void TestAccessibility::everyControlNamed_data()
{
    // The column type has to be exactly the type that QFETCH asks for, which is why the rows wrap
    // their function in Opener.
    QTest::addColumn<Opener>("open");
    for (const WindowOpening& w : EveryWindow())
        QTest::newRow(w.tag) << Opener(w.open);
}

void TestAccessibility::everyControlNamed()
{
    QFETCH(Opener, open);
    ProgramFixture fx;
    // An opener may return a widget inside a window; window() climbs to the top level, where the
    // caption and the dialog or frame role belong.
    QWidget* window = open(fx)->window();
    QVERIFY(window->isVisible());

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    QVERIFY(iface);
    // Not a "filler" pane: a screen reader says "dialog" or "frame" and the caption.
    QVERIFY2(iface->role() == QAccessible::Dialog || iface->role() == QAccessible::Window,
             qPrintable(QString::number(int(iface->role()))));
    QCOMPARE(iface->text(QAccessible::Name), window->windowTitle());
    // The comparison above would also hold for two empty texts, so the caption itself is checked
    // for content.
    QVERIFY(!window->windowTitle().trimmed().isEmpty());

    QStringList unnamed;
    int controls = 0;
    unnamedControls(iface, window->objectName(), unnamed, controls);
    // Without this, a tree that exposed no controls at all would pass with an empty list of
    // unnamed ones.
    QVERIFY(controls > 0);
    // All unnamed controls are gathered first, so one run reports the full set for a window.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
}

void TestAccessibility::namesAsSpoken_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    const Opener prompt = [](ProgramFixture& fx) -> QWidget* {
        fx.write(u"code", "secret\r\n");
        fx.write(u"Manader.my", cp1251(u"Иванова\r\nМария\r\n\r\n\r\n\r\n\r\n\r\n"));
        fx.program().start();
        return fx.program().existing<PasswordPrompt>();
    };
    const Opener main = [](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        return &fx.mainWidget();
    };
    const Opener find = [](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        fx.trigger(u"Найти");
        return &fx.mainWidget();
    };
    const Opener merge = [](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        fx.trigger(u"Добавитьновуюбазукстарой");
        return &fx.mainWidget();
    };
    const Opener extra = [](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        fx.trigger(u"Показатьдополнительноеменю");
        return &fx.mainWidget();
    };
    const Opener card = [](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        fx.trigger(u"Показатькарточку");
        return fx.program().existing<ClientCard>();
    };
    const Opener owner = [](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        fx.trigger(u"Овладельце");
        return fx.program().existing<OwnerCard>();
    };
    const Opener quickSearch = [](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        fx.trigger(u"Быстрыйпоиск");
        return fx.program().existing<QuickSearchWindow>();
    };

    QTest::newRow("prompt's tick") << prompt << u"Command1"_s << u"Открыть книгу"_s;
    QTest::newRow("prompt's cross") << prompt << u"Command2"_s << u"Выйти"_s;
    QTest::newRow("prompt's box by its label") << prompt << u"Text1"_s << u"Введите пароль  Мария"_s;
    QTest::newRow("list") << main << u"List1"_s << u"Весь список"_s;
    QTest::newRow("surname by its label") << main << u"Text1"_s << u"Фамилия"_s;
    QTest::newRow("telephone by its label") << main << u"Text2"_s << u"Телефон"_s;
    QTest::newRow("personal data by its label") << main << u"RichTextBox1"_s << u"Личные данные"_s;
    QTest::newRow("back button by its tooltip") << main << u"Command1"_s << u"Назад"_s;
    QTest::newRow("toolbar button by its tooltip") << main << u"Toolbar6"_s << u"Изменить пароль"_s;
    QTest::newRow("toolbar button without a tooltip") << extra << u"Toolbar8"_s << u"Выбрать вид рабочего окна"_s;
    QTest::newRow("find text by its label") << find << u"Text5"_s << u"Найти человека"_s;
    QTest::newRow("find button") << find << u"Command3"_s << u"Найти"_s;
    QTest::newRow("find panel's cross") << find << u"Command4"_s << u"Закрыть поиск"_s;
    QTest::newRow("merge panel's cross") << merge << u"Command7"_s << u"Закрыть присоединение"_s;
    QTest::newRow("merge panel's caption button") << merge << u"Command6"_s << u"Присоединить"_s;
    QTest::newRow("card's bold") << card << u"Command1"_s << u"Полужирный"_s;
    QTest::newRow("card's italic") << card << u"Command2"_s << u"Курсив"_s;
    QTest::newRow("card's underline") << card << u"Command3"_s << u"Подчёркнутый"_s;
    QTest::newRow("card's print") << card << u"Command7"_s << u"Печать"_s;
    QTest::newRow("card's save") << card << u"Command8"_s << u"Сохранить"_s;
    QTest::newRow("owner's telephone by its label") << owner << u"Text4"_s << u"Телефон домашний"_s;
    QTest::newRow("quick search box by its label")
        << quickSearch << u"Text1"_s << u"Часть фамилии, имени, адреса, телефона или личных данных:"_s;
    QTest::newRow("quick search list") << quickSearch << u"List1"_s << u"Найденные записи"_s;
}

void TestAccessibility::namesAsSpoken()
{
    QFETCH(Opener, open);
    QFETCH(QString, control);
    QFETCH(QString, name);
    ProgramFixture fx;
    QWidget* window = open(fx);
    QWidget* w = window->findChild<QWidget*>(control);
    QVERIFY(w);
    // Asks whether the control would be seen once its window is shown, so a name on a control in a
    // closed panel does not count.
    QVERIFY(w->isVisibleTo(window));
    QCOMPARE(nameOf(w), name);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
