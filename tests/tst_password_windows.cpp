// The password prompt that opens the run, and the window that changes the password.

#include "data/password_hash.h"
#include "support/program_fixture.h"
#include "support/typing.h"
#include "widgets/design.h"
#include "windows/error_window.h"
#include "windows/password_change_window.h"
#include "windows/password_prompt.h"

#include <QGuiApplication>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Lets a table say that a file is absent, which differs from a file of zero bytes. put() compares
// with it and removes the file.
const QByteArray kNoFile = "<no file>";
// Seven lines, the last four empty. The second one, "Мария", is the name that the greeting in the
// prompt shows.
const QByteArray kOwner = cp1251(u"Иванова\r\nМария\r\nул. Мира, 5\r\n\r\n\r\n\r\n\r\n");

// A protected line of "пароль" at the fewest rounds allowed, so that the table stays quick.
QByteArray protectedLine(const QString& password)
{
    // The protected line is pure ASCII, so toLatin1 loses nothing.
    return ProtectPassword(password, PasswordHash::kMinRounds).toLatin1() + "\r\n";
}

void put(ProgramFixture& fx, QStringView file, const QByteArray& bytes)
{
    if (bytes == kNoFile)
        fx.remove(file);
    else
        fx.write(file, bytes);
}

// "code in window number «caption»" of the open error window, or empty.
QString shownReport(ProgramFixture& fx)
{
    ErrorWindow* error = fx.program().errorWindow();
    if (!error || !error->isVisible())
        return {};
    return u"%1 in %2 «%3»"_s.arg(error->controls().codeLabel->text(),
                                  QString::number(fx.program().errors().lastNumber()),
                                  error->controls().windowCaptionLabel->text());
}

// Clearing first removes what a previous try left and makes a text of zero length a valid entry.
void type(QLineEdit* box, const QString& text)
{
    box->clear();
    box->setFocus();
    TypeInto(box, text);
}

PasswordChangeWindow& openChangeWindow(ProgramFixture& fx)
{
    fx.program().start();
    fx.trigger(u"Пароль");
    PasswordChangeWindow* window = fx.program().existing<PasswordChangeWindow>();
    if (!window)
        qFatal("the change window did not open");
    return *window;
}

} // namespace

// Each test builds its own ProgramFixture and prepares the files before start(), because the
// prompt takes the password and the name at that moment. Form5 is the prompt, Form1 the main
// window, Form4 the change window and Form7 the error window.
class TestPasswordWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUp_data();
    void startUp();
    void enterAndEscDoNothing();
    void wrongTryWithTheMouseTypesOnInTheBox();
    void handOverLeavesNothingInTheBox();
    void promptEndsTheProgram_data();
    void promptEndsTheProgram();
    void changeWindowStores_data();
    void changeWindowStores();
    void removeKeepsTheWindowOpen();
    void closingWritesNothing_data();
    void closingWritesNothing();
    void changeWindowWithoutBackgroundFile();
    void readOnlyCodeIsReported_data();
    void readOnlyCodeIsReported();
};

// One start-up scene: the two files, what must show at once, then the entries to refuse and the
// one that opens. With mainAtOnce set, the test returns before it uses refused and accepted. Field
// order matters: the rows use designated initialisers, and the test unpacks the fields by
// position.
struct StartUpCase {
    QByteArray code{};
    QByteArray owner{};
    bool mainAtOnce{};
    QString label{};
    QString report{};
    QStringList refused{};
    QString accepted{};
};
Q_DECLARE_METATYPE(StartUpCase)

void TestPasswordWindows::startUp_data()
{
    QTest::addColumn<StartUpCase>("row");

    const QString greeting = u"Введите пароль  Мария"_s;
    const QString bare = u"Введите пароль"_s;
    const QString none;
    QTest::newRow("no password") << StartUpCase{.code = QByteArray("*\r\n"),
                                                .owner = kOwner,
                                                .mainAtOnce = true,
                                                .label = greeting,
                                                .report = none,
                                                .refused = QStringList{},
                                                .accepted = none};
    // A missing owner file does not hold the program back. The main window opens, the greeting
    // goes without the name, and the error is reported all the same.
    QTest::newRow("no password, owner file missing") << StartUpCase{.code = QByteArray("*\r\n"),
                                                                    .owner = kNoFile,
                                                                    .mainAtOnce = true,
                                                                    .label = bare,
                                                                    .report = u"53 in 5 «Пароль »"_s,
                                                                    .refused = QStringList{},
                                                                    .accepted = none};
    // A plain password needs an exact match, so another case, a trailing blank, a prefix, an empty
    // entry and the asterisk are all refused.
    QTest::newRow("plain password of an earlier version")
        << StartUpCase{.code = cp1251(u"Секрет 1\r\n"),
                       .owner = kOwner,
                       .mainAtOnce = false,
                       .label = greeting,
                       .report = none,
                       .refused = QStringList{u"секрет 1"_s, u"Секрет 1 "_s, u"Секрет"_s, {}, u"*"_s},
                       .accepted = u"Секрет 1"_s};
    // With one line in the owner file the name on the second is never reached, hence report 62 and
    // a greeting without it. The password works regardless.
    QTest::newRow("protected password, owner file short") << StartUpCase{.code = protectedLine(u"пароль"_s),
                                                                         .owner = QByteArray("Иванова\r\n"),
                                                                         .mainAtOnce = false,
                                                                         .label = bare,
                                                                         .report = u"62 in 5 «Пароль »"_s,
                                                                         .refused = QStringList{u"Пароль"_s, {}},
                                                                         .accepted = u"пароль"_s};
    QTest::newRow("protected password, owner file missing") << StartUpCase{.code = protectedLine(u"   "_s),
                                                                           .owner = kNoFile,
                                                                           .mainAtOnce = false,
                                                                           .label = bare,
                                                                           .report = u"53 in 5 «Пароль »"_s,
                                                                           .refused = QStringList{u"  "_s, {}},
                                                                           .accepted = u"   "_s};
    // A failure in the code file also keeps the name out of the greeting, although the owner file
    // here is complete. Typing the damaged line itself is refused, so it is not treated as a plain
    // password.
    QTest::newRow("damaged protected line: only an empty entry")
        << StartUpCase{.code = QByteArray("$pbkdf2-sha256$1000$c2FsdA$\r\n"),
                       .owner = kOwner,
                       .mainAtOnce = false,
                       .label = bare,
                       .report = u"63 in 5 «Пароль »"_s,
                       .refused = QStringList{u"$pbkdf2-sha256$1000$c2FsdA$"_s, u"*"_s},
                       .accepted = none};
    // The report tells the two cases apart: 62 for a file without a line in it, 53 in the next row
    // for no file at all.
    QTest::newRow("empty file: only an empty entry") << StartUpCase{.code = QByteArray(),
                                                                    .owner = kOwner,
                                                                    .mainAtOnce = false,
                                                                    .label = bare,
                                                                    .report = u"62 in 5 «Пароль »"_s,
                                                                    .refused = QStringList{u" "_s},
                                                                    .accepted = none};
    QTest::newRow("missing file: only an empty entry") << StartUpCase{.code = kNoFile,
                                                                      .owner = kOwner,
                                                                      .mainAtOnce = false,
                                                                      .label = bare,
                                                                      .report = u"53 in 5 «Пароль »"_s,
                                                                      .refused = QStringList{u"*"_s},
                                                                      .accepted = none};
}

void TestPasswordWindows::startUp()
{
    QFETCH(StartUpCase, row);
    const auto& [code, owner, mainAtOnce, label, report, refused, accepted] = row;

    ProgramFixture fx;
    put(fx, u"code", code);
    put(fx, u"Manader.my", owner);
    fx.program().start();

    PasswordPrompt* prompt = fx.program().existing<PasswordPrompt>();
    QVERIFY(prompt);
    QCOMPARE(prompt->windowTitle(), u"Пароль"_s);
    QCOMPARE(prompt->controls().greetingLabel->text(), label);
    QCOMPARE(shownReport(fx), report);
    if (mainAtOnce) {
        QVERIFY(fx.hasMainWindow());
        QVERIFY(fx.mainWidget().isVisible());
        QVERIFY(fx.mainWidget().isEnabled());
        QVERIFY(!prompt->isVisible());
        return;
    }
    QVERIFY(prompt->isVisible());
    QVERIFY(!fx.hasMainWindow());
    // The box is in the window's design face once the prompt is shown.
    QCOMPARE(FaceName(prompt->controls().passwordEdit->font()), u"MS Sans Serif"_s);
    QCOMPARE(prompt->controls().passwordEdit->font().pointSizeF(), 8.25);
    if (!report.isEmpty()) {
        QVERIFY(!prompt->isEnabled());
        fx.program().errors().Skip();
    }
    QVERIFY(prompt->isEnabled());

    for (const QString& entry : refused) {
        type(prompt->controls().passwordEdit, entry);
        QCOMPARE(prompt->controls().passwordEdit->displayText(), QString(entry.size(), u'*'));
        prompt->controls().checkButton->click();
        QCOMPARE(prompt->controls().passwordEdit->text(), QString());
        QVERIFY(prompt->isVisible());
        QVERIFY(!fx.hasMainWindow());
    }
    QVERIFY(fx.prompts.messages.isEmpty());

    type(prompt->controls().passwordEdit, accepted);
    QCOMPARE(prompt->controls().passwordEdit->displayText(), QString(accepted.size(), u'*'));
    prompt->controls().checkButton->click();
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(fx.hasMainWindow());
    QVERIFY(fx.mainWidget().isVisible());
    QVERIFY(!prompt->isVisible());
    QCOMPARE(fx.program().existing<PasswordPrompt>(), prompt);
    QCOMPARE(fx.process.ended, 0);
}

void TestPasswordWindows::enterAndEscDoNothing()
{
    ProgramFixture fx;
    fx.write(u"code", "secret\r\n");
    fx.program().start();
    PasswordPrompt& prompt = *fx.program().existing<PasswordPrompt>();
    QVERIFY(QTest::qWaitForWindowActive(&prompt));
    QCOMPARE(QApplication::focusWidget(), prompt.controls().passwordEdit);
    TypeInto(prompt.controls().passwordEdit, u"secret"_s);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(prompt.controls().passwordEdit, key);
    QVERIFY(prompt.isVisible());
    QCOMPARE(prompt.controls().passwordEdit->text(), u"secret"_s);
    QVERIFY(!fx.hasMainWindow());
    QCOMPARE(fx.process.ended, 0);
}

void TestPasswordWindows::wrongTryWithTheMouseTypesOnInTheBox()
{
    ProgramFixture fx;
    fx.write(u"code", protectedLine(u"секрет"_s));
    fx.program().start();
    PasswordPrompt& prompt = *fx.program().existing<PasswordPrompt>();
    QVERIFY(QTest::qWaitForWindowActive(&prompt));
    TypeInto(QApplication::focusWidget(), u"неверно"_s);
    QTest::mouseClick(prompt.controls().checkButton, Qt::LeftButton);
    QCOMPARE(prompt.controls().passwordEdit->text(), QString());
    QCOMPARE(QApplication::focusWidget(), prompt.controls().passwordEdit);

    // Typed wherever the focus is, the next try lands in the box and opens the book.
    TypeInto(QApplication::focusWidget(), u"секрет"_s);
    QCOMPARE(prompt.controls().passwordEdit->displayText(), u"******"_s);
    QTest::mouseClick(prompt.controls().checkButton, Qt::LeftButton);
    QVERIFY(fx.hasMainWindow());
    QVERIFY(fx.mainWidget().isVisible());
}

void TestPasswordWindows::handOverLeavesNothingInTheBox()
{
    ProgramFixture fx;
    fx.write(u"code", "secret\r\n");
    fx.program().start();
    PasswordPrompt& prompt = *fx.program().existing<PasswordPrompt>();
    type(prompt.controls().passwordEdit, u"wrong"_s);
    prompt.controls().checkButton->click();
    type(prompt.controls().passwordEdit, u"secret"_s);
    prompt.controls().checkButton->click();
    QVERIFY(fx.mainWidget().isVisible());

    QCOMPARE(prompt.controls().passwordEdit->text(), QString());
    // Nor in the box's undo history: shown as plain text, undo brings back none of the tries.
    prompt.controls().passwordEdit->setEchoMode(QLineEdit::Normal);
    QVERIFY(!prompt.controls().passwordEdit->isUndoAvailable());
    prompt.controls().passwordEdit->undo();
    QCOMPARE(prompt.controls().passwordEdit->text(), QString());
}

void TestPasswordWindows::promptEndsTheProgram_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("cross button") << false;
    QTest::newRow("close box") << true;
}

void TestPasswordWindows::promptEndsTheProgram()
{
    QFETCH(bool, closeBox);

    ProgramFixture fx;
    fx.write(u"code", "secret\r\n");
    fx.program().start();
    PasswordPrompt& prompt = *fx.program().existing<PasswordPrompt>();
    type(prompt.controls().passwordEdit, u"secret"_s);
    if (closeBox)
        prompt.close();
    else
        prompt.controls().exitButton->click();
    QCOMPARE(fx.process.ended, 1);
    QVERIFY(!fx.hasMainWindow());
    QCOMPARE(fx.read(u"datebase/База.Datebase"), QByteArray(" 0 \r\n"));
}

void TestPasswordWindows::changeWindowStores_data()
{
    QTest::addColumn<QString>("box");
    // Empty when the box's text is stored in protected form.
    QTest::addColumn<QByteArray>("written");
    // Used only in the rows where written is empty. The rows that store the asterisk are judged by
    // their bytes alone.
    QTest::addColumn<QString>("notThePassword");

    QTest::newRow("empty box") << QString() << QByteArray("*\r\n") << QString();
    QTest::newRow("one blank") << u" "_s << QByteArray("*\r\n") << QString();
    QTest::newRow("two blanks") << u"  "_s << QByteArray("*\r\n") << QString();
    QTest::newRow("asterisk") << u"*"_s << QByteArray("*\r\n") << QString();
    QTest::newRow("three blanks are a password") << u"   "_s << QByteArray() << u"  "_s;
    QTest::newRow("Cyrillic password") << u"Новый пароль"_s << QByteArray() << u"новый пароль"_s;
}

void TestPasswordWindows::changeWindowStores()
{
    QFETCH(QString, box);
    QFETCH(QByteArray, written);
    QFETCH(QString, notThePassword);

    ProgramFixture fx;
    fx.write(u"code", "*\r\n");
    PasswordChangeWindow& window = openChangeWindow(fx);
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), u"Пароль"_s);
    QVERIFY(!fx.mainWidget().isEnabled());
    QCOMPARE(window.controls().newPasswordEdit->text(), QString());
    type(window.controls().newPasswordEdit, box);
    // Masked as the prompt's box: one "*" a character, none of what was typed.
    QCOMPARE(window.controls().newPasswordEdit->echoMode(), QLineEdit::Password);
    QCOMPARE(window.controls().newPasswordEdit->displayText(), QString(box.size(), u'*'));
    window.controls().saveButton->click();

    QVERIFY(!window.isVisible());
    QVERIFY(fx.mainWidget().isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
    const QByteArray onDisk = fx.read(u"code");
    if (!written.isEmpty()) {
        QCOMPARE(onDisk, written);
    } else {
        QVERIFY2(onDisk.startsWith("$pbkdf2-sha256$600000$") && onDisk.endsWith("\r\n") && onDisk.count('\n') == 1,
                 onDisk.constData());
        const QString line = QString::fromLatin1(onDisk.chopped(2));
        QVERIFY(PasswordMatches(box, line));
        QVERIFY(!PasswordMatches(notThePassword, line));
    }
    // The running program keeps the password it started with.
    QCOMPARE(fx.program().existing<PasswordPrompt>()->StoredPassword, u"*"_s);
    QVERIFY(!fx.program().errorWindow());
}

void TestPasswordWindows::removeKeepsTheWindowOpen()
{
    ProgramFixture fx;
    fx.write(u"code", cp1251(u"Секрет\r\n"));
    fx.program().start();
    fx.program().existing<PasswordPrompt>()->controls().passwordEdit->setText(u"Секрет"_s);
    fx.program().existing<PasswordPrompt>()->controls().checkButton->click();
    fx.mainControl<QToolButton>(u"Toolbar6"_s).click();
    PasswordChangeWindow& window = *fx.program().existing<PasswordChangeWindow>();
    QCOMPARE(window.controls().newPasswordEdit->text(), QString());
    type(window.controls().newPasswordEdit, u"abc"_s);
    window.controls().removeButton->click();
    QCOMPARE(fx.read(u"code"), QByteArray("*\r\n"));
    QCOMPARE(window.controls().newPasswordEdit->text(), QString());
    QVERIFY(window.isVisible());
    QVERIFY(!fx.mainWidget().isEnabled());
}

void TestPasswordWindows::closingWritesNothing_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("cross button") << false;
    QTest::newRow("close box") << true;
}

void TestPasswordWindows::closingWritesNothing()
{
    QFETCH(bool, closeBox);

    ProgramFixture fx;
    const QByteArray stored = protectedLine(u"старый"_s);
    fx.write(u"code", stored);
    fx.program().start();
    PasswordPrompt& prompt = *fx.program().existing<PasswordPrompt>();
    prompt.controls().passwordEdit->setText(u"старый"_s);
    prompt.controls().checkButton->click();
    fx.trigger(u"Пароль");
    QPointer<PasswordChangeWindow> window = fx.program().existing<PasswordChangeWindow>();
    type(window->controls().newPasswordEdit, u"новый"_s);
    if (closeBox)
        window->close();
    else
        window->controls().cancelButton->click();
    QCOMPARE(fx.read(u"code"), stored);
    QVERIFY(fx.mainWidget().isEnabled());
    QTRY_VERIFY(!window);
    QVERIFY(!fx.program().existing<PasswordChangeWindow>());
}

void TestPasswordWindows::changeWindowWithoutBackgroundFile()
{
    ProgramFixture fx;
    fx.remove(u"bkground/bkground.file");
    PasswordChangeWindow& window = openChangeWindow(fx);
    QCOMPARE(shownReport(fx), u"53 in 4 «Пароль »"_s);
    QVERIFY(window.isVisible());
    fx.program().errors().Skip();
    QVERIFY(window.isEnabled());
    QVERIFY(!fx.mainWidget().isEnabled());
    type(window.controls().newPasswordEdit, u"abc"_s);
    window.controls().removeButton->click();
    QCOMPARE(fx.read(u"code"), QByteArray("*\r\n"));
}

void TestPasswordWindows::readOnlyCodeIsReported_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("save") << false;
    QTest::newRow("remove") << true;
}

void TestPasswordWindows::readOnlyCodeIsReported()
{
    QFETCH(bool, remove);

    ProgramFixture fx;
    fx.write(u"code", "old\r\n");
    fx.program().start();
    fx.program().existing<PasswordPrompt>()->controls().passwordEdit->setText(u"old"_s);
    fx.program().existing<PasswordPrompt>()->controls().checkButton->click();
    fx.trigger(u"Пароль");
    PasswordChangeWindow& window = *fx.program().existing<PasswordChangeWindow>();
    QVERIFY(QFile::setPermissions(fx.path(u"code"), QFileDevice::ReadOwner));
    type(window.controls().newPasswordEdit, u"новый"_s);
    (remove ? window.controls().removeButton : window.controls().saveButton)->click();

    QCOMPARE(shownReport(fx), u"70 in 4 «Пароль »"_s);
    QCOMPARE(fx.read(u"code"), QByteArray("old\r\n"));
    QVERIFY(window.isVisible());
    QCOMPARE(window.controls().newPasswordEdit->text(), u"новый"_s);
    QVERIFY(!window.isEnabled());
    fx.program().errors().Skip();
    QVERIFY(window.isEnabled());
    QVERIFY(!fx.mainWidget().isEnabled());
}

// Widgets need the QApplication that QTEST_MAIN creates here. The .moc include below belongs to
// the test class defined in this source file.
QTEST_MAIN(TestPasswordWindows)
#include "tst_password_windows.moc"
