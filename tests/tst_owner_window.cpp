// The owner's card: read when it opens, written whole when it closes, and the stored card kept when
// the window could not read it or could not save it.

#include "support/program_fixture.h"
#include "support/typing.h"
#include "windows/error_window.h"
#include "windows/owner_card.h"
#include "windows/password_change_window.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Seven lines, each ended by CR LF, in the order of the boxes Text1 to Text7. The tests compare
// the stored file with this byte for byte, so a changed value or line end here alters what several
// of them expect.
const QByteArray kCard = cp1251(u"Иванова\r\nМария\r\nул. Мира, д. 5, кв. 7\r\n+7 (495) 123-45-67\r\n"
                                u"007\r\n45 06 123456\r\n1234567890123456\r\n");

QString shownReport(ProgramFixture& fx)
{
    ErrorWindow* error = fx.program().errorWindow();
    if (!error || !error->isVisible())
        return {};
    return u"%1 in %2 «%3»"_s.arg(error->controls().codeLabel->text(),
                                  QString::number(fx.program().errors().lastNumber()),
                                  error->controls().windowCaptionLabel->text());
}

QList<QLineEdit*> boxesOf(OwnerCard& w)
{
    const auto& ui = w.controls();
    return {ui.surnameEdit,   ui.firstNameEdit,    ui.addressEdit,        ui.homePhoneEdit,
            ui.workPhoneEdit, ui.passportDataEdit, ui.insurancePolicyEdit};
}

QStringList shownBoxes(OwnerCard& w)
{
    QStringList texts;
    for (QLineEdit* box : boxesOf(w))
        texts << box->text();
    return texts;
}

OwnerCard& openCard(ProgramFixture& fx)
{
    fx.program().start();
    fx.trigger(u"Овладельце");
    OwnerCard* window = fx.program().existing<OwnerCard>();
    if (!window)
        qFatal("the owner card did not open");
    return *window;
}

} // namespace

// Each test function builds its own ProgramFixture, so no stored card or open window carries over
// from one test or data row to the next.
class TestOwnerWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout();
    void openEditClose_data();
    void openEditClose();
    void missingAndShortFiles_data();
    void missingAndShortFiles();
    void failedBackgroundStillReadsTheCard();
    void unreadableFileIsNeverOverwritten();
    void failedSaveKeepsWhatWasTyped_data();
    void failedSaveKeepsWhatWasTyped();
    void mainWindowTakesNoInputWhileOpen_data();
    void mainWindowTakesNoInputWhileOpen();
};

void TestOwnerWindow::layout()
{
    ProgramFixture fx;
    OwnerCard& w = openCard(fx);
    QCOMPARE(w.windowTitle(), u"О пользователе"_s);
    const auto& ui = w.controls();
    const QList<QLabel*> labels{ui.surnameLabel,   ui.firstNameLabel,    ui.addressLabel,        ui.homePhoneLabel,
                                ui.workPhoneLabel, ui.passportDataLabel, ui.insurancePolicyLabel};
    QStringList captions;
    for (QLabel* l : labels) {
        captions << l->text();
        QVERIFY(l->font().bold());
        QCOMPARE(l->font().pointSizeF(), 9.75);
    }
    QCOMPARE(captions, (QStringList{u"Фамилия"_s, u"Имя"_s, u"Адрес"_s, u"Телефон домашний"_s, u"Телефон рабочий"_s,
                                    u"Паспортные данные"_s, u"Страховой полис"_s}));
    const int boxTops[] = {480, 1440, 2400, 3360, 4320, 5400, 6360};
    const QList<QLineEdit*> boxes = boxesOf(w);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(boxes[i]->geometry(), TwipsRect(120, boxTops[i], 5295, 495));
        QCOMPARE(boxes[i]->palette().color(QPalette::Base), w.palette().color(QPalette::ToolTipBase));
    }
    QCOMPARE(w.controls().surnameEdit->toolTip(), u"Поле \"Фамилия\""_s);
    QCOMPARE(w.controls().firstNameEdit->toolTip(), QString());
    QCOMPARE(w.controls().addressEdit->toolTip(), u"Поле \"Имя\""_s);
}

void TestOwnerWindow::openEditClose_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("shown");
    // Box number and new text, in pairs.
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QByteArray>("written");

    const QStringList card{u"Иванова"_s, u"Мария"_s,        u"ул. Мира, д. 5, кв. 7"_s, u"+7 (495) 123-45-67"_s,
                           u"007"_s,     u"45 06 123456"_s, u"1234567890123456"_s};
    QTest::newRow("closing unchanged rewrites the same lines") << kCard << card << QStringList{} << kCard;
    // A comma inside a value must not act as a separator: the address has two, and the phone
    // numbers after it still have to land on their own lines.
    QTest::newRow("comma in the address keeps the later boxes")
        << kCard << card << QStringList{u"3"_s, u"пр. Ленина, 10, корп. 2"_s}
        << cp1251(u"Иванова\r\nМария\r\nпр. Ленина, 10, корп. 2\r\n+7 (495) 123-45-67\r\n007\r\n45 06 123456\r\n"
                  u"1234567890123456\r\n");
    // Treating these values as numbers would turn 000123 into 123 and drop the plus. Box 6 is left
    // empty between two filled ones and must still take up its line.
    QTest::newRow("leading zeros, plus and sixteen digits as typed")
        << QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n\r\n") << QStringList(7, QString())
        << QStringList{u"4"_s, u"+0012"_s, u"5"_s, u"000123"_s, u"7"_s, u"0000111122223333"_s}
        << QByteArray("\r\n\r\n\r\n+0012\r\n000123\r\n\r\n0000111122223333\r\n");
    // Blanks are already gone when the boxes are shown, so box 2 is written back as "Пётр" without
    // being touched. Box 1 is emptied by the edit and leaves an empty line.
    QTest::newRow("blanks around values are not kept")
        << cp1251(u"  Петров \r\n Пётр\r\n\r\n\r\n\r\n\r\n\r\n")
        << QStringList{u"Петров"_s, u"Пётр"_s, {}, {}, {}, {}, {}} << QStringList{u"1"_s, u""_s}
        << cp1251(u"\r\nПётр\r\n\r\n\r\n\r\n\r\n\r\n");
}

void TestOwnerWindow::openEditClose()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, edits);
    QFETCH(QByteArray, written);

    ProgramFixture fx;
    fx.write(u"Manader.my", stored);
    QPointer<OwnerCard> w = &openCard(fx);
    QVERIFY(w->isVisible());
    QVERIFY(!fx.mainWidget().isEnabled());
    QCOMPARE(shownBoxes(*w), shown);
    for (qsizetype i = 0; i < edits.size(); i += 2) {
        QLineEdit* box = boxesOf(*w)[edits[i].toInt() - 1];
        box->selectAll();
        TypeInto(box, edits[i + 1]);
        if (edits[i + 1].isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
    }
    QVERIFY(w->close());
    QCOMPARE(fx.read(u"Manader.my"), written);
    QVERIFY(fx.mainWidget().isEnabled());
    QVERIFY(!fx.program().errorWindow());
    QTRY_VERIFY(!w);
}

void TestOwnerWindow::missingAndShortFiles_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("first use: no file") << true << u"53 in 8 «О пользователе»"_s << QStringList(7, QString())
                                        << cp1251(u"\r\nСергей\r\n\r\n\r\n\r\n\r\n\r\n");
    // The lines that exist are kept and the other four boxes stay blank. The save then writes all
    // seven lines, so the short file comes out complete.
    QTest::newRow("three lines") << false << u"62 in 8 «О пользователе»"_s
                                 << QStringList{u"Орлов"_s, u"Олег"_s, u"ул. Садовая, 1"_s, {}, {}, {}, {}}
                                 << cp1251(u"Орлов\r\nСергей\r\nул. Садовая, 1\r\n\r\n\r\n\r\n\r\n");
}

void TestOwnerWindow::missingAndShortFiles()
{
    QFETCH(bool, missing);
    QFETCH(QString, report);
    QFETCH(QStringList, shown);
    QFETCH(QByteArray, written);

    ProgramFixture fx;
    if (missing)
        fx.remove(u"Manader.my");
    else
        fx.write(u"Manader.my", cp1251(u"Орлов\r\nОлег\r\nул. Садовая, 1\r\n"));
    OwnerCard& w = openCard(fx);
    QCOMPARE(shownReport(fx), report);
    QCOMPARE(shownBoxes(w), shown);
    QVERIFY(!w.isEnabled());
    fx.program().errors().Skip();
    QVERIFY(w.isEnabled());
    QVERIFY(!fx.mainWidget().isEnabled());
    QVERIFY(!w.controls().firstNameEdit->isReadOnly());
    w.controls().firstNameEdit->setText(u"Сергей"_s);
    QVERIFY(w.close());
    QCOMPARE(fx.read(u"Manader.my"), written);
    QVERIFY(fx.mainWidget().isEnabled());
}

// A failure before the card is read must not leave empty boxes to be written over it on close.
void TestOwnerWindow::failedBackgroundStillReadsTheCard()
{
    ProgramFixture fx;
    fx.write(u"Manader.my", kCard);
    fx.remove(u"bkground/bkground.file");
    OwnerCard& w = openCard(fx);
    QCOMPARE(shownReport(fx), u"53 in 8 «О пользователе»"_s);
    fx.program().errors().Skip();
    QCOMPARE(w.controls().firstNameEdit->text(), u"Мария"_s);
    QVERIFY(!w.controls().firstNameEdit->isReadOnly());
    QVERIFY(w.close());
    QCOMPARE(fx.read(u"Manader.my"), kCard);
    QVERIFY(fx.mainWidget().isEnabled());
}

// The file is there but cannot be read: the empty boxes must not replace it on close.
void TestOwnerWindow::unreadableFileIsNeverOverwritten()
{
    ProgramFixture fx;
    fx.remove(u"Manader.my");
    QVERIFY(QDir(fx.path(u"")).mkpath(u"Manader.my"_s));
    QVERIFY(QFile::copy(QFINDTESTDATA("tst_owner_window.cpp"), fx.path(u"Manader.my/kept")));
    OwnerCard& w = openCard(fx);
    QVERIFY(shownReport(fx).endsWith(u" in 8 «О пользователе»"_s));
    QVERIFY(!shownReport(fx).startsWith(u"53 "_s));
    fx.program().errors().Skip();
    QCOMPARE(shownBoxes(w), QStringList(7, QString()));
    for (QLineEdit* box : boxesOf(w))
        QVERIFY(box->isReadOnly());
    QVERIFY(w.close());
    QVERIFY(QFileInfo(fx.path(u"Manader.my")).isDir());
    QVERIFY(QFile::exists(fx.path(u"Manader.my/kept")));
    QVERIFY(!fx.program().errorWindow());
    QVERIFY(fx.mainWidget().isEnabled());
}

void TestOwnerWindow::failedSaveKeepsWhatWasTyped_data()
{
    QTest::addColumn<bool>("closeWithoutSaving");
    QTest::newRow("saved once the file is writable again") << false;
    QTest::newRow("closed without saving when the user says so") << true;
}

void TestOwnerWindow::failedSaveKeepsWhatWasTyped()
{
    QFETCH(bool, closeWithoutSaving);

    ProgramFixture fx;
    fx.write(u"Manader.my", kCard);
    OwnerCard& w = openCard(fx);
    QVERIFY(QFile::setPermissions(fx.path(u"Manader.my"), QFileDevice::ReadOwner));
    w.controls().surnameEdit->setText(u"Петрова"_s);

    QVERIFY(!w.close());
    QCOMPARE(shownReport(fx), u"70 in 8 «О пользователе»"_s);
    QVERIFY(w.isVisible());
    QCOMPARE(w.controls().surnameEdit->text(), u"Петрова"_s);
    QVERIFY(!fx.mainWidget().isEnabled());
    fx.program().errors().Skip();
    QVERIFY(w.isEnabled());

    // Closing again asks; "No" saves again, and fails again while the file stays read-only.
    fx.prompts.nextButtons << QMessageBox::No;
    QVERIFY(!w.close());
    QCOMPARE(fx.prompts.messages.size(), 1);
    const MessageRequest& asked = fx.prompts.messages.first();
    QCOMPARE(asked.title, u"О пользователе"_s);
    QCOMPARE(asked.text, u"Данные о владельце не сохранены. Закрыть окно без сохранения?"_s);
    QCOMPARE(asked.icon, QMessageBox::Question);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(asked.defaultButton, QMessageBox::No);
    QCOMPARE(shownReport(fx), u"70 in 8 «О пользователе»"_s);
    fx.program().errors().Skip();

    QVERIFY(QFile::setPermissions(fx.path(u"Manader.my"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    fx.prompts.nextButtons << (closeWithoutSaving ? QMessageBox::Yes : QMessageBox::No);
    QVERIFY(w.close());
    QCOMPARE(fx.prompts.messages.size(), 2);
    QCOMPARE(fx.read(u"Manader.my"), closeWithoutSaving ? kCard : cp1251(u"Петрова") + kCard.mid(7));
    QVERIFY(fx.mainWidget().isEnabled());
    QVERIFY(!fx.program().errorWindow());
}

void TestOwnerWindow::mainWindowTakesNoInputWhileOpen_data()
{
    QTest::addColumn<bool>("owner");
    QTest::newRow("owner card opened by Ctrl+A in a field") << true;
    QTest::newRow("password change opened by its toolbar button") << false;
}

void TestOwnerWindow::mainWindowTakesNoInputWhileOpen()
{
    QFETCH(bool, owner);

    ProgramFixture fx;
    QWidget& form = fx.mainWidget();
    auto& surname = fx.mainControl<QLineEdit>(u"Text1"_s);
    auto& ownerButton = fx.mainControl<QToolButton>(u"Toolbar13"_s);
    auto& changePasswordButton = fx.mainControl<QToolButton>(u"Toolbar6"_s);
    fx.program().start();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (owner) {
        surname.setText(u"Аров"_s);
        surname.setFocus();
        QTest::keyClick(&surname, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!surname.hasSelectedText());
    } else {
        ownerButton.parentWidget()->show();
        changePasswordButton.click();
    }
    QWidget* open = owner ? static_cast<QWidget*>(fx.program().existing<OwnerCard>())
                          : fx.program().existing<PasswordChangeWindow>();
    QVERIFY(open && open->isVisible());
    QVERIFY(!form.isEnabled());

    QSignalSpy owners(&fx.mainControl<QAction>(u"Овладельце"_s), &QAction::triggered);
    QSignalSpy settings(&fx.mainControl<QAction>(u"Параметрысохранения"_s), &QAction::triggered);
    QTest::keyClick(&surname, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&fx.mainControl<QListWidget>(u"List1"_s), Qt::Key_F2);
    ownerButton.click();
    changePasswordButton.click();
    QCOMPARE(owners.count(), 0);
    QCOMPARE(settings.count(), 0);
    QCOMPARE(fx.program().existing<OwnerCard>() != nullptr, owner);
    QCOMPARE(fx.program().existing<PasswordChangeWindow>() != nullptr, !owner);
}

// The moc include below is needed because a class with Q_OBJECT is defined in this .cpp rather
// than in a header.
QTEST_MAIN(TestOwnerWindow)
#include "tst_owner_window.moc"
