// Every window works from the keyboard: Enter presses the focused button, the card's buttons have
// their keys and take the focus by Tab, Tab leaves the personal-data box, F10 opens the menus.

#include "main_window/main_window.h"
#include "support/program_fixture.h"
#include "windows/about_window.h"
#include "windows/client_card.h"
#include "windows/dialer.h"
#include "windows/password_prompt.h"
#include "windows/save_parameters_window.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace {

// The button to focus, in a window the test has opened; and whether its handler has run.
using Press = std::function<QAbstractButton*(ProgramFixture&)>;
using Effect = std::function<bool(ProgramFixture&)>;

// A widget reports hasFocus, and Qt runs its shortcuts, in the active window, so the tests call
// this before they set the focus or send keys. It returns false when activation times out.
bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

ClientCard* openCard(ProgramFixture& fx)
{
    fx.write(u"datebase/База.Datebase", databaseBytes({{u"Аров"_s, u"Иван"_s, {}, u"11"_s, {}}}));
    fx.program().start();
    fx.mainWindow().action(u"Показатькарточку"_s)->trigger();
    return fx.program().existing<ClientCard>();
}

// Whether every character of the first `length` characters of line `line` has the style.
bool lineStartHas(const QTextEdit* edit, int line, int length, bool (*has)(const QTextCharFormat&))
{
    // Lines count from 0. For a line past the end the block is invalid and has no fragments, so
    // the answer is false for a positive length.
    const QTextBlock block = edit->document()->findBlockByNumber(line);
    int seen = 0;
    // A fragment is a run of characters with one format, so checking each run once covers all its
    // characters. With length 7 and runs of 3 and 10, seen goes from 3 to 13 and the loop ends
    // after both were checked.
    for (auto it = block.begin(); !it.atEnd() && seen < length; ++it) {
        if (!has(it.fragment().charFormat()))
            return false;
        seen += it.fragment().length();
    }
    // A line shorter than length is not accepted, even when all its characters have the style.
    return seen >= length;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void cardStyleKeys_data();
    void cardStyleKeys();
    void cardPrintAndSaveKeys();
    void tabReachesTheCardButtons();
    void tabLeavesPersonalData();
    void ctrlTabTypesATab();
    void f10OpensTheMenus();
};

void TestKeyboard::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<Press>("press");
    QTest::addColumn<Effect>("ran");

    QTest::newRow("main window's Forward adds the typed entry") << Press([](ProgramFixture& fx) -> QAbstractButton* {
        fx.program().start();
        fx.mainWindow().controls().surnameEdit->setText(u"Аров"_s);
        return fx.mainWindow().controls().forwardButton;
    }) << Effect([](ProgramFixture& fx) {
        return fx.mainWindow().controls().recordList->count() == 1 &&
               fx.mainWindow().controls().recordList->item(0)->text().startsWith(u"Аров"_s);
    });
    QTest::newRow("prompt's tick opens the book") << Press([](ProgramFixture& fx) -> QAbstractButton* {
        fx.write(u"code", "secret\r\n");
        fx.program().start();
        PasswordPrompt* prompt = fx.program().existing<PasswordPrompt>();
        prompt->controls().passwordEdit->setText(u"secret"_s);
        return prompt->controls().checkButton;
    }) << Effect([](ProgramFixture& fx) { return fx.mainWindow().isVisible(); });
    QTest::newRow("an option button of the save parameters") << Press([](ProgramFixture& fx) -> QAbstractButton* {
        fx.program().start();
        return fx.program().showOverMain<SaveParametersWindow>().controls().every10MinutesOption;
    }) << Effect([](ProgramFixture& fx) {
        return fx.program().existing<SaveParametersWindow>()->controls().every10MinutesOption->isChecked();
    });
    QTest::newRow("dialer's Выход") << Press([](ProgramFixture& fx) -> QAbstractButton* {
        fx.program().start();
        return fx.program().showOverMain<Dialer>().controls().leaveButton;
    }) << Effect([](ProgramFixture& fx) {
        Dialer* dialer = fx.program().existing<Dialer>();
        return (!dialer || !dialer->isVisible()) && fx.mainWindow().isEnabled();
    });
    QTest::newRow("About's close button") << Press([](ProgramFixture& fx) -> QAbstractButton* {
        fx.program().start();
        return fx.program().showOverMain<AboutWindow>().controls().closeButton;
    }) << Effect([](ProgramFixture& fx) {
        AboutWindow* about = fx.program().existing<AboutWindow>();
        return (!about || !about->isVisible()) && fx.mainWindow().isEnabled();
    });
}

void TestKeyboard::enterPressesTheFocusedButton()
{
    QFETCH(Press, press);
    QFETCH(Effect, ran);
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        // Each key gets a fresh program, since the effect of the first press would otherwise still
        // be there for the second.
        ProgramFixture fx;
        QAbstractButton* button = press(fx);
        QVERIFY(activate(button->window()));
        button->setFocus();
        QVERIFY(button->hasFocus());
        // Checked after the focus is set, so an effect caused by opening the window or by focusing
        // the button fails the test and is not credited to Enter.
        QVERIFY(!ran(fx));
        // The keypad's Enter carries KeypadModifier, as it does from a real keyboard, so a handler
        // that insists on no modifiers would fail here.
        QTest::keyClick(button, enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY2(ran(fx), enter == Qt::Key_Enter ? "keypad Enter" : "Return");
    }
}

void TestKeyboard::cardStyleKeys_data()
{
    using Style = bool (*)(const QTextCharFormat&);
    QTest::addColumn<int>("key");
    QTest::addColumn<Style>("has");
    // Any weight from QFont::Bold upwards counts as bold, so a heavier face passes too.
    QTest::newRow("Ctrl+B bold") << int(Qt::Key_B)
                                 << Style([](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; });
    QTest::newRow("Ctrl+I italic") << int(Qt::Key_I) << Style([](const QTextCharFormat& f) { return f.fontItalic(); });
    QTest::newRow("Ctrl+U underline") << int(Qt::Key_U)
                                      << Style([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

void TestKeyboard::cardStyleKeys()
{
    using Style = bool (*)(const QTextCharFormat&);
    QFETCH(int, key);
    QFETCH(Style, has);
    ProgramFixture fx;
    ClientCard* card = openCard(fx);
    QVERIFY(activate(card));
    card->controls().cardEdit->setFocus();
    // "Фамилия" on the second line.
    QTextCursor c(card->controls().cardEdit->document()->findBlockByNumber(1));
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 7);
    card->controls().cardEdit->setTextCursor(c);
    const QString text = card->controls().cardEdit->toPlainText();
    QVERIFY(!lineStartHas(card->controls().cardEdit, 1, 7, has));

    QTest::keyClick(card->controls().cardEdit, Qt::Key(key), Qt::ControlModifier);
    QTRY_VERIFY(lineStartHas(card->controls().cardEdit, 1, 7, has));
    QCOMPARE(card->controls().cardEdit->toPlainText(), text);
    QVERIFY(!lineStartHas(card->controls().cardEdit, 2, 7, has));
}

void TestKeyboard::cardPrintAndSaveKeys()
{
    ProgramFixture fx;
    ClientCard* card = openCard(fx);
    QVERIFY(activate(card));
    card->controls().cardEdit->setFocus();
    QTest::keyClick(card->controls().cardEdit, Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE(fx.printing.dialogs, 1);
    QTest::keyClick(card->controls().cardEdit, Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(fx.prompts.fileDialogKinds, QStringList{u"save"_s});
    QCOMPARE(fx.prompts.fileDialogTitles, QStringList{u"Сохранить карточку клиента"_s});
}

void TestKeyboard::tabReachesTheCardButtons()
{
    ProgramFixture fx;
    ClientCard* card = openCard(fx);
    QVERIFY(activate(card));
    card->controls().fontSizeCombo->setFocus();
    for (QPushButton* b : {card->controls().boldButton, card->controls().italicButton, card->controls().underlineButton,
                           card->controls().printButton, card->controls().saveButton}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b);
    }
    // A click leaves the focus, and the selection it works on, in the card.
    card->controls().cardEdit->setFocus();
    QTest::mouseClick(card->controls().boldButton, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), card->controls().cardEdit);
    // Tab goes on from the card's text, round to the size list.
    const QString text = card->controls().cardEdit->toPlainText();
    QTest::keyClick(card->controls().cardEdit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), card->controls().fontSizeCombo);
    QCOMPARE(card->controls().cardEdit->toPlainText(), text);
}

void TestKeyboard::tabLeavesPersonalData()
{
    ProgramFixture fx;
    fx.program().start();
    MainWindow& form = fx.mainWindow();
    QVERIFY(activate(&form));
    form.controls().personalDataEdit->setPlainText(u"Любит чай"_s);
    form.controls().personalDataEdit->setFocus();
    form.controls().personalDataEdit->moveCursor(QTextCursor::End);
    QTest::keyClick(form.controls().personalDataEdit, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != form.controls().personalDataEdit);
    QCOMPARE(form.controls().personalDataEdit->toPlainText(), u"Любит чай"_s);
    // Shift+Tab comes back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form.controls().personalDataEdit);
}

void TestKeyboard::ctrlTabTypesATab()
{
    ProgramFixture fx;
    fx.program().start();
    MainWindow& form = fx.mainWindow();
    QVERIFY(activate(&form));
    form.controls().personalDataEdit->setPlainText(u"Любит чай"_s);
    form.controls().personalDataEdit->setFocus();
    form.controls().personalDataEdit->moveCursor(QTextCursor::End);
    QTest::keyClick(form.controls().personalDataEdit, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), form.controls().personalDataEdit);
    QCOMPARE(form.controls().personalDataEdit->toPlainText(), u"Любит чай\t"_s);
}

void TestKeyboard::f10OpensTheMenus()
{
    ProgramFixture fx;
    fx.program().start();
    MainWindow& form = fx.mainWindow();
    QVERIFY(activate(&form));
    form.controls().recordList->setFocus();
    QTest::keyClick(form.controls().recordList, Qt::Key_F10);
    QAction* open = form.menuBar()->activeAction();
    QVERIFY(open);
    QCOMPARE(open->text(), u"Файл"_s);
    QTRY_VERIFY(open->menu()->isVisible());
}

// QTEST_MAIN creates a QApplication, which these tests need for real windows, focus and key
// events.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
