#include "errors/error_explanation.h"
#include "main_window/main_window.h"
#include "support/main_window_driver.h"
#include "support/program_fixture.h"
#include "windows/error_window.h"
#include "windows/save_parameters_window.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Two records with the awkward values: blank fields, Cyrillic text, the characters ` and ~, and
// the word nothing as a field's text. That word counts as a blank, since the autosave writes an
// empty line for it.
const QByteArray kTwo = databaseBytes(
    {{u"Аров"_s, {}, u"ул. Мира, 1"_s, u"11"_s, u"строка`~ещё"_s}, {u"Боров"_s, u"Борис"_s, {}, {}, u"nothing"_s}});
// What an autosave writes: the count with a space on either side, then field after field, both
// records' values for one field before the next field starts. A blank is an empty line, so the
// second field is an empty line for Аров and then Борис.
const QByteArray kTwoPlain =
    " 2 \r\n" + cp1251(u"Аров\r\nБоров\r\n\r\nБорис\r\nул. Мира, 1\r\n\r\n11\r\n\r\nстрока`~ещё\r\n") + "\r\n";
// What the exit writes: the same order, but a blank becomes the word nothing. The difference from
// kTwoPlain tells which of the two saves wrote the file last.
const QByteArray kTwoMarked = " 2 \r\n" + cp1251(u"Аров\r\nБоров\r\nnothing\r\nБорис\r\nул. Мира, 1\r\nnothing\r\n") +
                              "11\r\nnothing\r\n" + cp1251(u"строка`~ещё\r\n") + "nothing\r\n";
const QByteArray kUntouched = "untouched";

QString shownCode(ProgramFixture& fx)
{
    ErrorWindow* error = fx.program().errorWindow();
    return error ? error->controls().codeLabel->text() : QString();
}

} // namespace

class TestSaving : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void autosaveClock_data();
    void autosaveClock();
    void changingTheIntervalKeepsTheCount();
    void failingTicksAreReported();
    void exitWritesBothFiles();
    void nothingRunsInsideTheExit();
    void noCommandRunsDuringTheClosingSound_data();
    void noCommandRunsDuringTheClosingSound();
    void exitFailures_data();
    void exitFailures();
    void folderInPlaceOfTheDatabase();
    void exitKeepsTheDaysCopy();
    void failedCopyLetsTheExitGoOn();
    void failedCopyIsToldWithAFailedSave();
    void saveParametersWindow_data();
    void saveParametersWindow();
    void saveParametersWithoutFile();
    void saveParametersWriteFailure();
    void saveParametersClosedWithoutSaving_data();
    void saveParametersClosedWithoutSaving();
};

void TestSaving::autosaveClock_data()
{
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QList<int>>("savedAt");

    QTest::newRow("5 minutes") << u"5"_s << 16 << QList<int>{5, 10, 15};
    QTest::newRow("10 minutes") << u"10"_s << 31 << QList<int>{10, 20, 30};
    // The count is compared with the interval before it wraps at 15, so 15 itself still matches.
    QTest::newRow("15 minutes: matches before the wrap") << u"15"_s << 31 << QList<int>{15, 30};
    // The count goes back to 0 at 15 and so cannot reach 20. In the next row whole counts such as
    // 7 and 8 never equal 7.5.
    QTest::newRow("20 minutes never saves") << u"20"_s << 60 << QList<int>{};
    QTest::newRow("fractional minutes never save") << u"7.5"_s << 30 << QList<int>{};
}

void TestSaving::autosaveClock()
{
    QFETCH(QString, minutes);
    QFETCH(int, ticks);
    QFETCH(QList<int>, savedAt);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", kTwo);
    MainWindow& form = fx.mainWindow();
    form.controls().autosaveMinutesEdit->setText(minutes);
    fx.write(u"datebase/База.Datebase", kUntouched);

    QList<int> saves;
    for (int minute = 1; minute <= ticks; ++minute) {
        form.countAutosaveMinute();
        const QByteArray onDisk = fx.read(u"datebase/База.Datebase");
        if (onDisk != kUntouched) {
            QCOMPARE(onDisk, kTwoPlain);
            saves << minute;
            fx.write(u"datebase/База.Datebase", kUntouched);
        }
    }
    QCOMPARE(saves, savedAt);
    QVERIFY(!fx.program().errorWindow());
}

void TestSaving::changingTheIntervalKeepsTheCount()
{
    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    auto minutesToNextSave = [&] {
        fx.write(u"datebase/База.Datebase", kUntouched);
        for (int minute = 1; minute <= 30; ++minute) {
            form.countAutosaveMinute();
            if (fx.read(u"datebase/База.Datebase") != kUntouched)
                return minute;
        }
        return -1;
    };
    form.controls().autosaveMinutesEdit->setText(u"10"_s);
    QCOMPARE(minutesToNextSave(), 10);
    for (int i = 0; i < 7; ++i)
        form.countAutosaveMinute();
    form.controls().autosaveMinutesEdit->setText(u"5"_s);
    QCOMPARE(minutesToNextSave(), 13);
    for (int i = 0; i < 3; ++i)
        form.countAutosaveMinute();
    form.controls().autosaveMinutesEdit->setText(u"10"_s);
    QCOMPARE(minutesToNextSave(), 7);
}

void TestSaving::failingTicksAreReported()
{
    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    form.controls().autosaveMinutesEdit->setText(u"abc"_s);
    form.countAutosaveMinute();
    QCOMPARE(shownCode(fx), u"13"_s);
    fx.program().errors().Skip();
    form.countAutosaveMinute();
    QCOMPARE(shownCode(fx), u"13"_s);
    QVERIFY(!form.isEnabled());

    // A failing autosave is reported and the clock goes on.
    fx.program().errors().Skip();
    form.controls().autosaveMinutesEdit->setText(u"5"_s);
    form.AutosaveElapsed = 0;
    fx.remove(u"datebase");
    for (int i = 0; i < 5; ++i)
        form.countAutosaveMinute();
    QCOMPARE(shownCode(fx), u"76"_s);
    QCOMPARE(form.AutosaveElapsed, 0);
}

void TestSaving::exitWritesBothFiles()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", kTwo);
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    form.controls().exitToolButton->click();
    QCOMPARE(fx.read(u"datebase/База.Datebase"), kTwoMarked);
    QCOMPARE(fx.read(u"susfile"), kDesignViewSettings);
    QCOMPARE(fx.sound.played, QStringList{fx.path(u"end.wav")});
    QCOMPARE(fx.process.ended, 1);
}

void TestSaving::nothingRunsInsideTheExit()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", kTwo);
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    form.applyAutosaveMinutes(5);
    for (int minute = 1; minute < 5; ++minute)
        form.countAutosaveMinute(); // the next tick is due to autosave
    fx.sound.duringPlay = [&] {
        QVERIFY(!form.controls().autosaveTimer->isActive());
        form.countAutosaveMinute();
        form.close();
        form.action(u"Выход"_s)->trigger();
        form.Form_Unload();
    };
    QVERIFY(form.close());
    QCOMPARE(fx.read(u"datebase/База.Datebase"), kTwoMarked);
    QCOMPARE(fx.sound.played.size(), 1);
    QCOMPARE(fx.process.ended, 1);
    QVERIFY(!fx.program().errorWindow());
}

void TestSaving::noCommandRunsDuringTheClosingSound_data()
{
    QTest::addColumn<QString>("command");
    ProgramFixture fx;
    for (QAction* a : fx.mainWindow().findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            QTest::newRow(qPrintable(a->objectName())) << a->objectName();
}

void TestSaving::noCommandRunsDuringTheClosingSound()
{
    QFETCH(QString, command);
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", kTwo);
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    const auto openWindows = [] {
        QStringList open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                open << w->objectName();
        open.sort();
        return open;
    };
    // The exit has taken its windows off the screen before the sound: a command that opened one
    // would show it again.
    bool played = false;
    fx.sound.duringPlay = [&] {
        played = true;
        const QStringList before = openWindows();
        const int index = form.table().CurrentIndex;
        const int count = form.table().RecordCount;
        const int height = form.heightTwips();
        form.action(command)->trigger();
        QCOMPARE(openWindows(), before);
        QCOMPARE(form.table().CurrentIndex, index);
        QCOMPARE(form.table().RecordCount, count);
        QCOMPARE(form.heightTwips(), height);
        QVERIFY(!form.controls().findPanel->isVisibleTo(&form));
        QVERIFY(!form.controls().mergePanel->isVisibleTo(&form));
        QCOMPARE(fx.prompts.messages.size(), 0);
        QCOMPARE(fx.prompts.fontDialogs, 0);
        QCOMPARE(fx.process.ended, 0);
    };
    QVERIFY(form.close());
    QVERIFY(played);
    QCOMPARE(fx.read(u"datebase/База.Datebase"), kTwoMarked);
    QCOMPARE(fx.sound.played.size(), 1);
    QCOMPARE(fx.process.ended, 1);
}

void TestSaving::exitFailures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("code");
    QTest::newRow("read-only database file") << u"read-only"_s << u"70"_s;
    QTest::newRow("datebase folder missing") << u"no folder"_s << u"76"_s;
    QTest::newRow("read-only susfile") << u"read-only susfile"_s << u"70"_s;
}

void TestSaving::exitFailures()
{
    QFETCH(QString, failure);
    QFETCH(QString, code);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", kTwo);
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    fx.write(u"susfile", kUntouched);
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
    if (failure == u"read-only")
        QVERIFY(QFile::setPermissions(fx.path(u"datebase/База.Datebase"), readOnly));
    else if (failure == u"no folder")
        fx.remove(u"datebase");
    else
        QVERIFY(QFile::setPermissions(fx.path(u"susfile"), readOnly));

    form.action(u"Выход"_s)->trigger();
    QCOMPARE(shownCode(fx), code);
    QCOMPARE(fx.process.ended, 0);
    QVERIFY(fx.sound.played.isEmpty());
    QCOMPARE(fx.read(u"susfile"), kUntouched);
    if (failure != u"no folder")
        QCOMPARE(fx.read(u"datebase/База.Datebase"), failure == u"read-only" ? kTwo : kTwoMarked);

    // After "Пропустить" the user can try again.
    fx.program().errorWindow()->controls().skipButton->click();
    QVERIFY(form.isEnabled());
}

void TestSaving::folderInPlaceOfTheDatabase()
{
    ProgramFixture fx;
    fx.remove(u"datebase/База.Datebase");
    QVERIFY(QDir(fx.path(u"datebase")).mkpath(u"База.Datebase/внутри"_s));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    QCOMPARE(shownCode(fx), u"77"_s);
    fx.program().errorWindow()->controls().skipButton->click();

    form.action(u"Выход"_s)->trigger();
    QCOMPARE(shownCode(fx), u"77"_s);
    QCOMPARE(fx.process.ended, 0);
    // Nothing was written beside it or into it: no copy of a "damaged" file, no temporary file.
    QCOMPARE(QDir(fx.path(u"datebase")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"База.Datebase"_s});
    QCOMPARE(QDir(fx.path(u"datebase/База.Datebase")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"внутри"_s});

    // Once the folder is out of the way, the same exit saves.
    fx.program().errorWindow()->controls().skipButton->click();
    fx.remove(u"datebase/База.Datebase");
    form.action(u"Выход"_s)->trigger();
    QCOMPARE(fx.read(u"datebase/База.Datebase"), QByteArray(" 0 \r\n"));
    QCOMPARE(fx.process.ended, 1);
}

// The exit's save keeps the day's copy of the book by the program's own clock (the rules of the
// copies are the data suite's).
void TestSaving::exitKeepsTheDaysCopy()
{
    ProgramFixture fx;
    const QByteArray first = bookOf({u"Аров"_s, u"Боров"_s, u"Ветров"_s});
    fx.write(u"datebase/База.Datebase", first);
    fx.clock.date = QDate(2026, 3, 1);
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    form.action(u"Удалить"_s)->trigger();
    form.action(u"Выход"_s)->trigger();

    QCOMPARE(fx.read(u"datebase/Архив/База 2026-03-01.Datebase"), first);
    QCOMPARE(fx.read(u"datebase/База.Datebase"),
             databaseBytes({{u"Боров"_s, u"Имя2"_s, u"Адрес2"_s, u"20"_s, u"nothing"_s},
                            {u"Ветров"_s, u"Имя3"_s, u"Адрес3"_s, u"30"_s, u"nothing"_s}}));
    QCOMPARE(fx.process.ended, 1);
    QVERIFY(!fx.program().errorWindow());
}

// A copy that cannot be written does not stop the exit's save, and no error window shows.
void TestSaving::failedCopyLetsTheExitGoOn()
{
    ProgramFixture fx;
    fx.write(u"datebase/Архив", "файл");
    fx.write(u"datebase/База.Datebase", bookOf({u"Аров"_s, u"Боров"_s}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    form.action(u"Удалить"_s)->trigger();
    form.action(u"Выход"_s)->trigger();
    QCOMPARE(fx.read(u"datebase/База.Datebase"),
             databaseBytes({{u"Боров"_s, u"Имя2"_s, u"Адрес2"_s, u"20"_s, u"nothing"_s}}));
    QCOMPARE(fx.process.ended, 1);
    QVERIFY(!fx.program().errorWindow());
    QCOMPARE(fx.read(u"datebase/Архив"), QByteArray("файл"));
}

void TestSaving::failedCopyIsToldWithAFailedSave()
{
    ProgramFixture fx;
    const QByteArray book = bookOf({u"Аров"_s, u"Боров"_s});
    fx.write(u"datebase/База.Datebase", book);
    fx.write(u"datebase/Архив", "файл");
    QVERIFY(QFile::setPermissions(fx.path(u"datebase/База.Datebase"), QFileDevice::ReadOwner));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    form.action(u"Удалить"_s)->trigger();
    form.action(u"Выход"_s)->trigger();

    QCOMPARE(fx.process.ended, 0);
    QCOMPARE(fx.read(u"datebase/База.Datebase"), book);
    ErrorWindow* error = fx.program().errorWindow();
    QVERIFY(error);
    QCOMPARE(error->controls().codeLabel->text(), u"70"_s);
    error->Form_Activate();
    QCOMPARE(error->controls().detailsEdit->toPlainText(),
             ErrorExplanation(70) + u"\nФайл: "_s + QDir::toNativeSeparators(fx.path(u"datebase/База.Datebase")) +
                 u"\nКопию базы за этот день тоже не удалось записать в папку «Архив»."_s);
}

// One visit to the window: the Save file before the start, the button then shown as chosen, the
// button clicked, the way out, and the file and timer state expected afterwards. Option1 to
// Option4 stand for 0, 5, 10 and 15 minutes; the buttons are given by object name.
struct SaveParametersCase {
    QByteArray stored{};
    QString shownOption{};
    QString chosenOption{};
    bool byCloseBox{};
    QByteArray written{};
    bool timer{};
};
Q_DECLARE_METATYPE(SaveParametersCase)

void TestSaving::saveParametersWindow_data()
{
    QTest::addColumn<SaveParametersCase>("row");

    QTest::newRow("15 stored, OK") << SaveParametersCase{.stored = QByteArray(" 15 \r\n"),
                                                         .shownOption = u"Option4"_s,
                                                         .chosenOption = u"Option4"_s,
                                                         .byCloseBox = false,
                                                         .written = QByteArray(" 15 \r\n"),
                                                         .timer = true};
    // The close box saves just as OK does: 10 is written although Command1 is not clicked.
    QTest::newRow("close box after choosing 10") << SaveParametersCase{.stored = QByteArray(" 0 \r\n"),
                                                                       .shownOption = u"Option1"_s,
                                                                       .chosenOption = u"Option3"_s,
                                                                       .byCloseBox = true,
                                                                       .written = QByteArray(" 10 \r\n"),
                                                                       .timer = true};
    QTest::newRow("5 chosen with OK") << SaveParametersCase{.stored = QByteArray(" 0 \r\n"),
                                                            .shownOption = u"Option1"_s,
                                                            .chosenOption = u"Option2"_s,
                                                            .byCloseBox = false,
                                                            .written = QByteArray(" 5 \r\n"),
                                                            .timer = true};
    // 20 belongs to none of the buttons, so Option1 is shown, and confirming it replaces 20 with
    // 0.
    QTest::newRow("other value shows the design choice") << SaveParametersCase{.stored = QByteArray(" 20 \r\n"),
                                                                               .shownOption = u"Option1"_s,
                                                                               .chosenOption = u"Option1"_s,
                                                                               .byCloseBox = false,
                                                                               .written = QByteArray(" 0 \r\n"),
                                                                               .timer = false};
    QTest::newRow("save only on exit stops a running autosave") << SaveParametersCase{.stored = QByteArray(" 5 \r\n"),
                                                                                      .shownOption = u"Option2"_s,
                                                                                      .chosenOption = u"Option1"_s,
                                                                                      .byCloseBox = false,
                                                                                      .written = QByteArray(" 0 \r\n"),
                                                                                      .timer = false};
}

void TestSaving::saveParametersWindow()
{
    QFETCH(SaveParametersCase, row);
    const auto& [stored, shownOption, chosenOption, byCloseBox, written, timer] = row;

    ProgramFixture fx;
    fx.write(u"Save", stored);
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    form.action(u"Параметрысохранения"_s)->trigger();
    QVERIFY(!form.isEnabled());
    SaveParametersWindow* window = fx.program().existing<SaveParametersWindow>();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), u"Параметры сохранения"_s);
    for (QPushButton* option : {window->controls().onExitOption, window->controls().every5MinutesOption,
                                window->controls().every10MinutesOption, window->controls().every15MinutesOption}) {
        QVERIFY(option->isCheckable());
        QCOMPARE(option->isChecked(), option->objectName() == shownOption);
    }
    window->findChild<QPushButton*>(chosenOption)->click();
    if (byCloseBox)
        window->close();
    else
        window->controls().applyButton->click();

    QCOMPARE(fx.read(u"Save"), written);
    QVERIFY(form.isEnabled());
    QVERIFY(!window->isVisible());
    QCOMPARE(form.controls().autosaveTimer->isActive(), timer);
    if (written != " 0 \r\n")
        QCOMPARE(form.controls().autosaveMinutesEdit->text(), QString::fromLatin1(written.trimmed()));
    QVERIFY(!fx.program().errorWindow());
}

void TestSaving::saveParametersWithoutFile()
{
    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    fx.remove(u"Save");
    form.action(u"Параметрысохранения"_s)->trigger();
    SaveParametersWindow* window = fx.program().existing<SaveParametersWindow>();
    QCOMPARE(shownCode(fx), u"53"_s);
    QCOMPARE(fx.program().errorWindow()->controls().windowCaptionLabel->text(), u"Параметры сохранения"_s);
    QVERIFY(window->controls().onExitOption->isChecked());
    fx.program().errors().Skip();
    QVERIFY(window->isEnabled());
    QVERIFY(!form.isEnabled());
    window->controls().applyButton->click();
    QCOMPARE(fx.read(u"Save"), QByteArray(" 0 \r\n"));
    QVERIFY(form.isEnabled());
}

void TestSaving::saveParametersWriteFailure()
{
    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    form.action(u"Параметрысохранения"_s)->trigger();
    QVERIFY(QFile::setPermissions(fx.path(u"Save"), QFileDevice::ReadOwner));
    SaveParametersWindow* window = fx.program().existing<SaveParametersWindow>();
    window->controls().every10MinutesOption->click();
    window->controls().applyButton->click();
    QCOMPARE(shownCode(fx), u"70"_s);
    QVERIFY(!form.isEnabled());
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QVERIFY(!form.controls().autosaveTimer->isActive());
    QCOMPARE(fx.read(u"Save"), QByteArray(" 0 \r\n"));
}

void TestSaving::saveParametersClosedWithoutSaving_data()
{
    QTest::addColumn<bool>("byCommand");
    QTest::newRow("failed by OK, closed by the close box") << true;
    QTest::newRow("failed by the close box, closed by it again") << false;
}

void TestSaving::saveParametersClosedWithoutSaving()
{
    QFETCH(bool, byCommand);

    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    form.action(u"Параметрысохранения"_s)->trigger();
    QVERIFY(QFile::setPermissions(fx.path(u"Save"), QFileDevice::ReadOwner));
    SaveParametersWindow* window = fx.program().existing<SaveParametersWindow>();
    window->controls().every10MinutesOption->click();
    if (byCommand)
        window->controls().applyButton->click();
    else
        QVERIFY(!window->close());
    QCOMPARE(shownCode(fx), u"70"_s);
    QVERIFY(fx.prompts.messages.isEmpty());
    fx.program().errors().Skip();

    // "Нет" tries the save once more, and it fails again.
    fx.prompts.nextButtons << QMessageBox::No;
    QVERIFY(!window->close());
    QCOMPARE(fx.prompts.messages.size(), 1);
    const MessageRequest& asked = fx.prompts.messages.first();
    QCOMPARE(asked.title, u"Параметры сохранения"_s);
    QCOMPARE(asked.text, u"Параметры сохранения не записаны. Закрыть окно без сохранения?"_s);
    QCOMPARE(asked.icon, QMessageBox::Question);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(asked.defaultButton, QMessageBox::No);
    QCOMPARE(shownCode(fx), u"70"_s);
    QVERIFY(window->isVisible());
    fx.program().errors().Skip();

    fx.prompts.nextButtons << QMessageBox::Yes;
    QPointer<SaveParametersWindow> closing = window;
    QVERIFY(window->close());
    QCOMPARE(fx.prompts.messages.size(), 2);
    QVERIFY(form.isEnabled());
    QVERIFY(!fx.program().errorWindow());
    QVERIFY(!form.controls().autosaveTimer->isActive());
    QCOMPARE(fx.read(u"Save"), QByteArray(" 0 \r\n"));
    QTRY_VERIFY(!closing);
}

// Creates the QApplication that the windows need. The moc output is included below because the
// Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestSaving)
#include "tst_saving.moc"
