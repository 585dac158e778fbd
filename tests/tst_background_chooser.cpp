// The background chooser: preview on a mouse release, the green tick's steps, the stored line, and
// what a picture that cannot be shown does.

#include "data/background_file.h"
#include "data/password_hash.h"
#include "main_window/main_window.h"
#include "program/backgrounds.h"
#include "support/program_fixture.h"
#include "support/typing.h"
#include "widgets/design.h"
#include "windows/background_chooser.h"
#include "windows/dialer.h"
#include "windows/error_window.h"
#include "windows/help_window.h"
#include "windows/owner_card.h"
#include "windows/password_change_window.h"
#include "windows/password_prompt.h"
#include "windows/save_parameters_window.h"
#include "windows/sync_window.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A small bitmap of one colour, so that a panel's grab tells which picture it shows.
void writeBitmap(const QString& path, QColor colour)
{
    // The image is one flat colour and BMP keeps it exactly, so later checks can compare pixels
    // for equality. A failed save returns only from this helper, with the test marked as failed.
    QImage image(40, 30, QImage::Format_RGB888);
    image.fill(colour);
    QVERIFY(image.save(path, "BMP"));
}

// Three colours that differ from each other and from the plain yellow and green of the remaining
// pictures, so one pixel tells which picture is shown.
const QColor kNone(250, 250, 240);
const QColor kWater(170, 200, 240);
const QColor kOther(200, 240, 170);

struct Chooser {
    ProgramFixture& fx;
    MainWindow& main;
    BackgroundChooser& form;
};

Chooser openChooser(ProgramFixture& fx)
{
    writeBitmap(fx.path(u"bkground/нет.bmp"), kNone);
    writeBitmap(fx.path(u"bkground/Дерево.bmp"), Qt::yellow);
    writeBitmap(fx.path(u"bkground/Трава.bmp"), Qt::green);
    writeBitmap(fx.path(u"bkground/Вода.bmp"), kWater);
    MainWindow& main = fx.mainWindow();
    fx.program().start();
    main.action(u"Выбратьвидрабочегоокна"_s)->trigger();
    BackgroundChooser* form = fx.program().existing<BackgroundChooser>();
    Q_ASSERT(form);
    return {fx, main, *form};
}

void clickEntry(BackgroundChooser& form, int row)
{
    const QPoint at = form.controls().pictureList->visualItemRect(form.controls().pictureList->item(row)).center();
    QTest::mouseClick(form.controls().pictureList->viewport(), Qt::LeftButton, {}, at);
}

QColor topLeftOf(QWidget* panel)
{
    // Renders the panel and reads a pixel just inside the corner, so it tests what is painted,
    // while picture() tells only what is stored. It works for a hidden panel too.
    return panel->grab(QRect(0, 0, 4, 4)).toImage().pixelColor(1, 1);
}

} // namespace

class TestBackgroundChooser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOverTheMainWindow();
    void previewOnMouseReleaseOnly();
    void applyNothingSelectedWritesAnEmptyLine();
    void applyBuiltIn();
    void applyKeyboardSelection();
    void applyOtherWithCommaAndBlank();
    void otherCancelledChangesNothing();
    void missingBuiltInIsReported();
    void notAPictureInThePreviewIsReported();
    void backgroundFileThatCannotBeWrittenIsReported();
    void startWithAStoredBackground();
    void windowsMadeHiddenAtStartOpenAsDrawn();
    void windowsMadeAtAFailedStartAreUsable();
    void twoRunsKeepTheirOwnPicturesAndIcon();
    void everyPanelOfTheBackgroundsTable();
    void failuresAtEachWindowsLoad_data();
    void failuresAtEachWindowsLoad();
};

void TestBackgroundChooser::opensOverTheMainWindow()
{
    ProgramFixture fx;
    auto [_, main, form] = openChooser(fx);
    QVERIFY(!main.isEnabled());
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowTitle(), u"Фон рабочего стола"_s);
    QStringList entries;
    for (int i = 0; i < form.controls().pictureList->count(); ++i)
        entries << form.controls().pictureList->item(i)->text();
    QCOMPARE(entries, (QStringList{u"нет"_s, u"Дерево"_s, u"Трава"_s, u"Вода"_s, u"Другой"_s}));
    QVERIFY(form.controls().pictureList->selectedItems().isEmpty());
    QVERIFY(form.controls().previewPanel->picture().isNull());
    form.controls().closeButton->click();
    QVERIFY(main.isEnabled());
    QVERIFY(!fx.program().existing<BackgroundChooser>());
}

void TestBackgroundChooser::previewOnMouseReleaseOnly()
{
    ProgramFixture fx;
    auto [_, main, form] = openChooser(fx);
    form.controls().pictureList->setFocus();
    QTest::keyClick(form.controls().pictureList, Qt::Key_Down);
    QVERIFY(form.controls().previewPanel->picture().isNull());
    clickEntry(form, 3);
    QCOMPARE(topLeftOf(form.controls().previewPanel), kWater);
    // "Другой" asks for a file on every release over it.
    fx.prompts.nextFileNames << QString() << QString();
    clickEntry(form, 4);
    clickEntry(form, 4);
    QCOMPARE(fx.prompts.fileDialogTitles, QStringList(2, u"Выбор рисунка для рабочего фона"_s));
    QCOMPARE(fx.prompts.fileDialogFilters.first(), u"Рисунки(*.bmp)|*.bmp"_s);
    QCOMPARE(fx.prompts.fileDialogKinds.first(), u"open"_s);
    QCOMPARE(topLeftOf(form.controls().previewPanel), kWater);
}

void TestBackgroundChooser::applyNothingSelectedWritesAnEmptyLine()
{
    ProgramFixture fx;
    fx.write(u"bkground/bkground.file", cp1251(fx.path(u"bkground/Вода.bmp")) + "\r\n");
    auto [_, main, form] = openChooser(fx);
    QCOMPARE(topLeftOf(main.controls().mainPanel), kWater); // the stored background, from the start
    form.controls().applyButton->click();
    QCOMPARE(fx.read(u"bkground/bkground.file"), QByteArray("\r\n"));
    QCOMPARE(topLeftOf(main.controls().mainPanel), kWater); // no picture changes before the next start
    QVERIFY(form.isVisible());                  // the chooser stays open
}

void TestBackgroundChooser::applyBuiltIn()
{
    ProgramFixture fx;
    auto [_, main, form] = openChooser(fx);
    clickEntry(form, 0);
    form.controls().applyButton->click();
    QCOMPARE(fx.read(u"bkground/bkground.file"), cp1251(fx.path(u"bkground/нет.bmp")) + "\r\n");
    for (BackgroundPanel* panel :
         std::initializer_list<BackgroundPanel*>{main.controls().mainPanel, main.controls().findPanel,
                                                 main.controls().toolbarPanel, main.controls().mergePanel})
        QCOMPARE(panel->picture().toImage().pixelColor(0, 0), kNone);
    QVERIFY(main.controls().extraToolbarPanel->picture().isNull()); // until the next start
    SaveParametersWindow* six = fx.program().existing<SaveParametersWindow>();
    QVERIFY(six && !six->isVisible());
    QCOMPARE(six->controls().backgroundPanel->picture().toImage().pixelColor(0, 0), kNone);
    QVERIFY(!fx.program().errorWindow());
    // Opening the save parameters later shows the window created hidden, picture and all.
    form.controls().closeButton->click();
    main.action(u"Параметрысохранения"_s)->trigger();
    QCOMPARE(fx.program().existing<SaveParametersWindow>(), six);
    QVERIFY(six->isVisible());
}

void TestBackgroundChooser::applyKeyboardSelection()
{
    ProgramFixture fx;
    auto [_, main, form] = openChooser(fx);
    form.controls().pictureList->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(form.controls().pictureList, Qt::Key_Down);
    QCOMPARE(form.controls().pictureList->currentItem()->text(), u"Вода"_s);
    QVERIFY(form.controls().previewPanel->picture().isNull());
    form.controls().applyButton->click();
    QCOMPARE(topLeftOf(main.controls().mainPanel), kWater);
    QCOMPARE(fx.read(u"bkground/bkground.file"), cp1251(fx.path(u"bkground/Вода.bmp")) + "\r\n");
}

void TestBackgroundChooser::applyOtherWithCommaAndBlank()
{
    ProgramFixture fx;
    QDir(fx.path(u"")).mkpath(u"мои рисунки"_s);
    const QString other = fx.path(u"мои рисунки/луг, вечер.bmp");
    writeBitmap(other, kOther);
    auto [_, main, form] = openChooser(fx);
    fx.prompts.nextFileNames << other;
    clickEntry(form, 4);
    QCOMPARE(topLeftOf(form.controls().previewPanel), kOther);
    form.controls().applyButton->click();
    QCOMPARE(fx.read(u"bkground/bkground.file"), cp1251(other) + "\r\n");
    QCOMPARE(ReadBackgroundFile(fx.path(u"bkground/bkground.file")), other);
    QCOMPARE(topLeftOf(main.controls().toolbarPanel), kOther);
}

void TestBackgroundChooser::otherCancelledChangesNothing()
{
    ProgramFixture fx;
    auto [_, main, form] = openChooser(fx);
    clickEntry(form, 4);
    form.controls().applyButton->click();
    QCOMPARE(fx.read(u"bkground/bkground.file"), QByteArray("\r\n"));
    QVERIFY(main.controls().mainPanel->picture().isNull());
}

void TestBackgroundChooser::backgroundFileThatCannotBeWrittenIsReported()
{
    ProgramFixture fx;
    auto [_, main, form] = openChooser(fx);
    const QByteArray before = fx.read(u"bkground/bkground.file");
    QVERIFY(QFile::setPermissions(fx.path(u"bkground/bkground.file"), QFileDevice::ReadOwner));
    clickEntry(form, 3);
    form.controls().applyButton->click();
    ErrorWindow* error = fx.program().errorWindow();
    QVERIFY(error);
    QCOMPARE(error->controls().codeLabel->text(), u"70"_s);
    QCOMPARE(QString::number(fx.program().errors().lastNumber()), u"2"_s);
    QCOMPARE(fx.read(u"bkground/bkground.file"), before);
    // The panels that took the picture before the failure keep it.
    QCOMPARE(topLeftOf(main.controls().mainPanel), kWater);
    error->controls().skipButton->click();
    QVERIFY(form.isEnabled());
}

void TestBackgroundChooser::missingBuiltInIsReported()
{
    ProgramFixture fx;
    auto [_, main, form] = openChooser(fx);
    const QByteArray before = fx.read(u"bkground/bkground.file");
    fx.remove(u"bkground/Трава.bmp");
    form.controls().pictureList->setCurrentRow(2);
    form.controls().applyButton->click();
    ErrorWindow* error = fx.program().errorWindow();
    QVERIFY(error);
    QCOMPARE(error->controls().codeLabel->text(), u"53"_s);
    QCOMPARE(error->controls().windowCaptionLabel->text(), u"Фон рабочего стола "_s);
    QCOMPARE(QString::number(fx.program().errors().lastNumber()), u"2"_s);
    QCOMPARE(fx.read(u"bkground/bkground.file"), before);
    QVERIFY(!form.isEnabled());
    error->controls().skipButton->click();
    QVERIFY(form.isEnabled());
    QVERIFY(!main.isEnabled());
    form.close();
    QVERIFY(main.isEnabled());
}

void TestBackgroundChooser::notAPictureInThePreviewIsReported()
{
    ProgramFixture fx;
    fx.write(u"не рисунок.bmp", "BM this is text");
    auto [_, main, form] = openChooser(fx);
    fx.prompts.nextFileNames << fx.path(u"не рисунок.bmp");
    clickEntry(form, 4);
    ErrorWindow* error = fx.program().errorWindow();
    QVERIFY(error);
    QCOMPARE(error->controls().codeLabel->text(), u"481"_s);
    QVERIFY(form.controls().previewPanel->picture().isNull());
    error->controls().skipButton->click();
    QVERIFY(form.isEnabled());
    form.controls().closeButton->click();
    QVERIFY(main.isEnabled());
}

void TestBackgroundChooser::startWithAStoredBackground()
{
    ProgramFixture fx;
    writeBitmap(fx.path(u"bkground/Вода.bmp"), kWater);
    fx.write(u"bkground/bkground.file", cp1251(fx.path(u"bkground/Вода.bmp")) + "\r\n");
    fx.program().start();
    // The prompt made the main window and the two windows it paints, all hidden, before its password step.
    MainWindow* main = fx.program().existing<MainWindow>();
    PasswordChangeWindow* change = fx.program().existing<PasswordChangeWindow>();
    SaveParametersWindow* saving = fx.program().existing<SaveParametersWindow>();
    QVERIFY(main && change && saving);
    QVERIFY(!change->isVisible() && !saving->isVisible());
    for (QWidget* panel : std::initializer_list<QWidget*>{
             main->controls().mainPanel, main->controls().toolbarPanel, main->controls().extraToolbarPanel,
             change->controls().backgroundPanel, saving->controls().backgroundPanel,
             fx.program().existing<PasswordPrompt>()->controls().backgroundPanel})
        QCOMPARE(topLeftOf(panel), kWater);
    // One decoded picture for every panel.
    QCOMPARE(main->controls().extraToolbarPanel->picture().cacheKey(),
             saving->controls().backgroundPanel->picture().cacheKey());
    QVERIFY(main->isVisible()); // "*": the book opened at once
    QVERIFY(!fx.program().errorWindow());
}

// The windows the prompt made hidden for the stored picture took no face then; opened, they show
// the design's, with the status of the synchronisation wrapped and selectable as drawn.
void TestBackgroundChooser::windowsMadeHiddenAtStartOpenAsDrawn()
{
    ProgramFixture fx;
    writeBitmap(fx.path(u"bkground/Вода.bmp"), kWater);
    fx.write(u"bkground/bkground.file", cp1251(fx.path(u"bkground/Вода.bmp")) + "\r\n");
    fx.program().start();
    MainWindow& main = fx.mainWindow();
    PasswordChangeWindow* change = fx.program().existing<PasswordChangeWindow>();
    QVERIFY(change && !change->isVisible());

    QTest::mouseClick(main.controls().changePasswordToolButton, Qt::LeftButton);
    QCOMPARE(fx.program().existing<PasswordChangeWindow>(), change);
    QVERIFY(change->isVisible());
    QCOMPARE(FaceName(change->controls().newPasswordEdit->font()), u"MS Sans Serif"_s);
    QCOMPARE(change->controls().newPasswordEdit->font().pointSizeF(), 8.25);
    QTest::mouseClick(change->controls().cancelButton, Qt::LeftButton);
    QTRY_VERIFY(!fx.program().existing<PasswordChangeWindow>());

    fx.trigger(u"Синхронизацияссервером");
    SyncWindow* sync = fx.program().existing<SyncWindow>();
    QVERIFY(sync && sync->isVisible());
    QCOMPARE(FaceName(sync->controls().syncButton->font()), u"MS Sans Serif"_s);
    QCOMPARE(sync->controls().syncButton->font().pointSizeF(), 8.25);
    QLabel* status = sync->controls().statusLabel;
    QVERIFY(!status->text().isEmpty());
    QVERIFY(status->wordWrap());
    QCOMPARE(status->textInteractionFlags(), Qt::TextSelectableByMouse);
}

// Two runs in one process: each decodes its pictures and its icon once, and shares them with no other run.
void TestBackgroundChooser::twoRunsKeepTheirOwnPicturesAndIcon()
{
    ProgramFixture first;
    ProgramFixture second;
    const QString path = first.path(u"bkground/Вода.bmp");
    writeBitmap(path, kWater);

    const QPixmap picture = first.program().picture(path);
    QCOMPARE(first.program().picture(path).cacheKey(), picture.cacheKey());
    QCOMPARE(second.program().picture(path).cacheKey(), second.program().picture(path).cacheKey());
    QVERIFY(second.program().picture(path).cacheKey() != picture.cacheKey());
    QCOMPARE(second.program().picture(path).toImage().pixelColor(0, 0), kWater);

    QCOMPARE(first.mainWindow().windowIcon().cacheKey(), first.program().programIcon().cacheKey());
    QCOMPARE(second.mainWindow().windowIcon().cacheKey(), second.program().programIcon().cacheKey());
    QVERIFY(first.program().programIcon().cacheKey() != second.program().programIcon().cacheKey());
    QVERIFY(!second.mainWindow().windowIcon().pixmap(32).isNull());
}

// A moved program folder: the stored picture is gone, and the windows the prompt made hidden for it
// failed their loads. Once the reports are answered, each of them opens usable and closes again.
void TestBackgroundChooser::windowsMadeAtAFailedStartAreUsable()
{
    ProgramFixture fx;
    fx.write(u"bkground/bkground.file", cp1251(fx.path(u"bkground/Вода.bmp")) + "\r\n");
    fx.write(u"susfile", "Yes\r\nFalse\r\nFalse\r\nMS Sans Serif\r\nYes\r\n");
    fx.program().start();
    MainWindow& main = fx.mainWindow();
    QVERIFY(main.isVisible());
    QPointer<PasswordChangeWindow> change = fx.program().existing<PasswordChangeWindow>();
    QPointer<SaveParametersWindow> saving = fx.program().existing<SaveParametersWindow>();
    QVERIFY(change && saving);
    QVERIFY(!change->isEnabled() && !saving->isEnabled());
    QStringList reports;
    while (ErrorWindow* error = fx.program().errorWindow()) {
        reports << error->controls().codeLabel->text() + u' ' + QString::number(fx.program().errors().lastNumber());
        // The report names the picture that is gone.
        error->Form_Activate();
        QVERIFY(error->controls().detailsEdit->toPlainText().endsWith(
            u"\nФайл: "_s + QDir::toNativeSeparators(fx.path(u"bkground/Вода.bmp"))));
        QTest::mouseClick(error->controls().skipButton, Qt::LeftButton);
    }
    QCOMPARE(reports, QStringList{u"53 5"_s});
    QVERIFY(main.isEnabled());

    // F2's toolbar button: the window made at the start, with nothing new to report.
    QTest::mouseClick(main.controls().saveParametersToolButton, Qt::LeftButton);
    QCOMPARE(fx.program().existing<SaveParametersWindow>(), saving.data());
    QVERIFY(saving->isVisible());
    QVERIFY(saving->isEnabled());
    QVERIFY(!main.isEnabled());
    QVERIFY(!fx.program().errorWindow());
    QTest::mouseClick(saving->controls().every10MinutesOption, Qt::LeftButton);
    QTest::mouseClick(saving->controls().applyButton, Qt::LeftButton);
    QCOMPARE(fx.read(u"Save"), QByteArray(" 10 \r\n"));
    QTRY_VERIFY(!saving);
    QVERIFY(main.isEnabled());

    // The key button: the password window made at the start.
    QTest::mouseClick(main.controls().changePasswordToolButton, Qt::LeftButton);
    QCOMPARE(fx.program().existing<PasswordChangeWindow>(), change.data());
    QVERIFY(change->isVisible());
    QVERIFY(change->isEnabled());
    QVERIFY(!main.isEnabled());
    change->controls().newPasswordEdit->setFocus();
    TypeInto(change->controls().newPasswordEdit, u"Новый"_s);
    QTest::mouseClick(change->controls().saveButton, Qt::LeftButton);
    const QByteArray code = fx.read(u"code");
    QVERIFY2(code.startsWith("$pbkdf2-sha256$") && code.endsWith("\r\n"), code.constData());
    QVERIFY(PasswordMatches(u"Новый"_s, QString::fromLatin1(code.chopped(2))));
    QTRY_VERIFY(!change);
    QVERIFY(main.isEnabled());
    QVERIFY(!fx.program().errorWindow());

    // Opened afresh, a window whose load fails now stays disabled behind its report.
    QTest::mouseClick(main.controls().changePasswordToolButton, Qt::LeftButton);
    PasswordChangeWindow* again = fx.program().existing<PasswordChangeWindow>();
    QVERIFY(again && again->isVisible());
    QVERIFY(!again->isEnabled());
    QCOMPARE(fx.program().errorWindow()->controls().codeLabel->text(), u"53"_s);
    QCOMPARE(QString::number(fx.program().errors().lastNumber()), u"4"_s);
    QTest::mouseClick(fx.program().errorWindow()->controls().skipButton, Qt::LeftButton);
    QVERIFY(again->isEnabled());
    QTest::mouseClick(again->controls().cancelButton, Qt::LeftButton);
    QVERIFY(main.isEnabled());
}

// The panels the program's one backgrounds table names take the stored picture at start-up, and at
// an apply those its apply column names take the chosen one while the others keep theirs.
void TestBackgroundChooser::everyPanelOfTheBackgroundsTable()
{
    ProgramFixture fx;
    fx.write(u"bkground/bkground.file", cp1251(fx.path(u"bkground/Вода.bmp")) + "\r\n");
    auto [_, main, form] = openChooser(fx);
    for (const BackgroundPlace& place : BackgroundPlaces()) {
        BackgroundPanel* panel = place.panel(fx.program(), false);
        QVERIFY2(panel, place.name);
        if (place.atStartUp)
            QVERIFY2(topLeftOf(panel) == kWater, place.name);
    }
    clickEntry(form, 0);
    form.controls().applyButton->click();
    for (const BackgroundPlace& place : BackgroundPlaces()) {
        BackgroundPanel* panel = place.panel(fx.program(), false);
        const QColor shown = panel->picture().toImage().pixelColor(0, 0);
        QVERIFY2(place.atApply ? shown == kNone : shown == kWater, place.name);
    }
}

void TestBackgroundChooser::failuresAtEachWindowsLoad_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("caption");

    const struct {
        const char16_t* command;
        const char16_t* number;
        const char16_t* caption;
    } windows[] = {
        {u"", u"5", u"Пароль "},
        {u"Пароль", u"4", u"Пароль "},
        {u"Параметрысохранения", u"6", u"Параметры сохранения"},
        {u"Овладельце", u"8", u"О пользователе"},
        {u"Справка", u"9", u"Справка "},
        {u"Позвонитьпотелефону", u"11", u"Свойства звонка"},
        {u"Быстрыйпоиск", u"12", u"Быстрый поиск"},
        {u"Найтиповторы", u"13", u"Повторы"},
    };
    const struct {
        const char16_t* failure;
        const char16_t* code;
    } failures[] = {{u"no background file", u"53"}, {u"picture missing", u"53"}, {u"not a picture", u"481"}};
    for (const auto& w : windows)
        for (const auto& f : failures) {
            const QString code =
                QStringView(w.number) == u"9" ? u"Справка.txt не найден"_s : QString::fromUtf16(f.code);
            QTest::addRow("%s: %s", qPrintable(QString::fromUtf16(*w.command ? w.command : u"start")),
                          qPrintable(QString::fromUtf16(f.failure)))
                << QString::fromUtf16(w.command) << QString::fromUtf16(f.failure) << code
                << QString::fromUtf16(w.number) << QString::fromUtf16(w.caption);
        }
}

void TestBackgroundChooser::failuresAtEachWindowsLoad()
{
    QFETCH(QString, command);
    QFETCH(QString, failure);
    QFETCH(QString, code);
    QFETCH(QString, number);
    QFETCH(QString, caption);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", databaseBytes({{u"Аров"_s, {}, {}, u"555-12-34"_s, {}}}));
    const auto breakBackground = [&] {
        if (failure == u"no background file") {
            fx.remove(u"bkground/bkground.file");
        } else if (failure == u"picture missing") {
            fx.write(u"bkground/bkground.file", cp1251(fx.path(u"bkground/Вода.bmp")) + "\r\n");
        } else {
            fx.write(u"bkground/Вода.bmp", "BM not a picture");
            fx.write(u"bkground/bkground.file", cp1251(fx.path(u"bkground/Вода.bmp")) + "\r\n");
        }
    };
    if (command.isEmpty())
        breakBackground();
    fx.program().start();
    if (!command.isEmpty()) {
        QVERIFY(!fx.program().errorWindow());
        breakBackground();
        fx.mainWindow().action(command)->trigger();
    }
    ErrorWindow* error = fx.program().errorWindow();
    QVERIFY(error);
    QCOMPARE(error->controls().codeLabel->text(), code);
    QCOMPARE(error->controls().windowCaptionLabel->text(), caption);
    QCOMPARE(QString::number(fx.program().errors().lastNumber()), number);
    if (command.isEmpty()) {
        // The prompt goes on with its password step: "*" opens the book.
        QVERIFY(fx.mainWindow().isVisible());
    } else if (command == u"Позвонитьпотелефону") {
        // The load stopped before the number was copied.
        QCOMPARE(fx.program().existing<Dialer>()->controls().numberEdit->text(), QString());
    }
    error->controls().skipButton->click();
    QVERIFY(fx.program().windowByNumber(number.toInt())->isEnabled());
}

QTEST_MAIN(TestBackgroundChooser)
#include "tst_background_chooser.moc"
