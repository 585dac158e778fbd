#include "main_window/main_window.h"
#include "platform/twips.h"
#include "support/main_window_view.h"
#include "support/program_fixture.h"
#include "widgets/design.h"
#include "windows/error_window.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(MainWindow::ForwardPicture)

namespace {
// One full record, one with an empty address and one with just a surname. The last text of the
// first record is in stored form: "^" is shown as a blank, "`~" as a line break and "&" as a
// comma, so "любит&^чай" appears as "любит, чай".
const QList<FixtureRecord> kThree{
    {u"Иванов"_s, u"Иван"_s, u"ул. Ленина, 5"_s, u"123-45-67"_s, u"друг^детства`~любит&^чай"_s},
    {u"Петров"_s, u"Пётр"_s, {}, u"222"_s, u"nothing"_s},
    {u"Сидоров"_s, u"nothing"_s, u"nothing"_s, u"nothing"_s, u"nothing"_s},
};
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startStates_data();
    void startStates();
    void layout();
    void missingDatabaseReports53();
    void shortDatabaseIsKeptAndNamedAtStart();
    void viewSettingsApplied_data();
    void viewSettingsApplied();
    void autosaveSetting_data();
    void autosaveSetting();
    void closingSavesEverythingAndEnds();
    void failedCloseKeepsRunning();
};

struct StartState {
    QList<FixtureRecord> records{};
    QStringList fields{};
    QStringList list{};
    int selected{};
    QString label{};
    MainWindow::ForwardPicture forward{};
    bool showingLast{};
};
// Lets a whole row travel through one test column. The macro belongs outside any namespace and
// after the full definition of the type.
Q_DECLARE_METATYPE(StartState)

void TestStartup::startStates_data()
{
    QTest::addColumn<StartState>("row");

    QTest::newRow("empty book") << StartState{.records = QList<FixtureRecord>{},
                                              .fields = QStringList(5, QString()),
                                              .list = QStringList{},
                                              .selected = -1,
                                              .label = u"Запись №  0  из  0"_s,
                                              .forward = MainWindow::ForwardPicture::NewRecord,
                                              .showingLast = false};
    QTest::newRow("one record") << StartState{.records = kThree.mid(0, 1),
                                              .fields = QStringList{u"Иванов"_s, u"Иван"_s, u"ул. Ленина, 5"_s,
                                                                    u"123-45-67"_s, u"друг детства\nлюбит, чай"_s},
                                              .list = QStringList{u"Иванов  123-45-67"_s},
                                              .selected = 0,
                                              .label = u"Запись №  1  из  1"_s,
                                              .forward = MainWindow::ForwardPicture::NewRecord,
                                              .showingLast = true};
    QTest::newRow("three records") << StartState{
        .records = kThree,
        .fields =
            QStringList{u"Иванов"_s, u"Иван"_s, u"ул. Ленина, 5"_s, u"123-45-67"_s, u"друг детства\nлюбит, чай"_s},
        .list = QStringList{u"Иванов  123-45-67"_s, u"Петров  222"_s, u"Сидоров  "_s},
        .selected = 0,
        .label = u"Запись №  1  из  3"_s,
        .forward = MainWindow::ForwardPicture::Design,
        .showingLast = false};
}

void TestStartup::startStates()
{
    QFETCH(StartState, row);
    const auto& [records, fields, list, selected, label, forward, showingLast] = row;

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", databaseBytes(records));
    MainWindow& form = fx.mainWindow();
    QVERIFY(!fx.program().errorWindow());
    QVERIFY(!form.isVisible());
    QCOMPARE(form.controls().recordLabel->text(), u"Запись № 1 из 40"_s);

    fx.program().start();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(shownFields(form), fields);
    QCOMPARE(listLines(form), list);
    QCOMPARE(selectedLine(form), selected);
    QCOMPARE(form.controls().recordLabel->text(), label);
    QCOMPARE(form.forwardPicture(), forward);
    QCOMPARE(form.table().ShowingLastRecord, showingLast);
    QVERIFY(!form.controls().backButton->isEnabled());
    QVERIFY(form.isEnabled());
    QCOMPARE(form.controls().surnameEdit, QApplication::focusWidget());
}

void TestStartup::layout()
{
    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    QCOMPARE(form.windowTitle(), u"Листовед"_s);
    QCOMPARE(form.controls().surnameEdit->geometry(), TwipsRect(120, 1200, 2055, 495));
    QCOMPARE(form.controls().recordList->geometry(), TwipsRect(4560, 1200, 4215, 4110));
    QCOMPARE(form.controls().recordLabel->geometry().topLeft(), TwipsRect(4800, 5400, 0, 0).topLeft());
    QCOMPARE(form.controls().extraToolbarPanel->geometry(), TwipsRect(0, 5760, 8895, 855));
    QCOMPARE(form.controls().surnameEdit->toolTip(), u"Поле \"Фамилия\""_s);
    QCOMPARE(form.controls().personalDataEdit->toolTip(), u"Поле \"Личные данные\""_s);
    QCOMPARE(form.controls().recordList->toolTip(), u"Весь список"_s);
    QCOMPARE(form.controls().forwardButton->toolTip(), u"Вперед"_s);
    QCOMPARE(FaceName(form.controls().surnameEdit->font()), u"MS Sans Serif"_s);
    QCOMPARE(form.controls().surnameEdit->font().pointSizeF(), 9.75);
    QVERIFY(form.controls().recordLabel->font().bold() && form.controls().recordLabel->font().italic());
    QCOMPARE(form.controls().recordLabel->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    QVERIFY(!form.controls().findPanel->isVisibleTo(&form));
    QVERIFY(!form.controls().mergePanel->isVisibleTo(&form));
    QVERIFY(!form.controls().autosaveTimer->isActive());
    QCOMPARE(form.controls().autosaveTimer->interval(), 60000);
}

void TestStartup::missingDatabaseReports53()
{
    ProgramFixture fx;
    fx.remove(u"datebase/База.Datebase");
    fx.write(u"susfile", "Yes\r\nTrue\r\nTrue\r\nCourier New\r\nNo\r\n");
    MainWindow& form = fx.mainWindow();

    ErrorWindow* error = fx.program().errorWindow();
    QVERIFY(error);
    QCOMPARE(error->controls().codeLabel->text(), u"53"_s);
    QCOMPARE(error->controls().windowCaptionLabel->text(), u"Листовед"_s);
    QCOMPARE(QString::number(fx.program().errors().lastNumber()), u"1"_s);
    error->Form_Activate();
    QVERIFY(error->controls().detailsEdit->toPlainText().startsWith(u"Произошла ошибка при открытии файла."_s));

    // The rest of the loading was skipped: empty table, design view.
    QVERIFY(!form.isEnabled());
    QCOMPARE(form.table().RecordCount, 0);
    QCOMPARE(form.heightTwips(), 6630);
    QVERIFY(!form.controls().surnameEdit->font().bold());
    QVERIFY(form.controls().recordLabel->isVisibleTo(&form));
    QVERIFY(form.controls().backButton->isEnabledTo(&form));

    fx.program().start();
    error->controls().skipButton->click();
    QVERIFY(form.isEnabled());
    QVERIFY(!fx.program().errorWindow());
}

void TestStartup::shortDatabaseIsKeptAndNamedAtStart()
{
    ProgramFixture fx;
    const QByteArray damaged = " 2 \r\n" + cp1251(u"Аров\r\nБоров\r\nИван\r\n");
    fx.write(u"datebase/База.Datebase", damaged);
    MainWindow& form = fx.mainWindow();
    ErrorWindow* error = fx.program().errorWindow();
    QCOMPARE(error->controls().codeLabel->text(), u"62"_s);

    // The file as it was is kept at once, and the error window names the copy.
    const auto copies = [&] {
        return QDir(fx.path(u"datebase")).entryList({u"База (повреждена *).Datebase"_s}, QDir::Files);
    };
    QCOMPARE(copies().size(), 1);
    const QString copy = u"datebase/"_s + copies().first();
    QCOMPARE(fx.read(copy), damaged);
    error->Form_Activate();
    const QString shown = error->controls().detailsEdit->toPlainText();
    QVERIFY(shown.startsWith(u" Произошло неверное считывание с файла."_s));
    QVERIFY2(shown.endsWith(u"\nФайл: "_s + QDir::toNativeSeparators(fx.path(u"datebase/База.Datebase")) +
                            u"\nФайл базы, который не удалось прочитать целиком, сохранён без изменений как: "_s +
                            QDir::toNativeSeparators(fx.path(copy))),
             qPrintable(shown));
    QCOMPARE(form.table().RecordCount, 2);
    QCOMPARE(form.table()[2].Surname, u"Боров"_s);
    QCOMPARE(form.controls().recordList->count(), 0);

    // The save keeps no second copy.
    fx.program().start();
    error->controls().skipButton->click();
    QVERIFY(form.close());
    QCOMPARE(copies(), QStringList{QFileInfo(copy).fileName()});
    QCOMPARE(fx.read(copy), damaged);
    QCOMPARE(fx.read(u"datebase/База.Datebase"),
             " 2 \r\n" + cp1251(u"Аров\r\nБоров\r\nИван\r\n") + QByteArray("nothing\r\n").repeated(7));
}

struct ViewSettingsCase {
    QByteArray susfile{};
    // Code in the error window, or 0 when no error window may appear.
    int code{};
    // Form height in twips: 7290 with the extra menu, 6405 without it, and 6630 when no settings
    // were applied.
    int height{};
    bool bold{};
    bool italic{};
    QString face{};
    bool recordLabel{};
    bool extraChecked{};
};
Q_DECLARE_METATYPE(ViewSettingsCase)

void TestStartup::viewSettingsApplied_data()
{
    QTest::addColumn<ViewSettingsCase>("row");

    QTest::newRow("all off") << ViewSettingsCase{.susfile =
                                                     QByteArray("No\r\nFalse\r\nFalse\r\nMS Sans Serif\r\nNo\r\n"),
                                                 .code = 0,
                                                 .height = 6405,
                                                 .bold = false,
                                                 .italic = false,
                                                 .face = u"MS Sans Serif"_s,
                                                 .recordLabel = false,
                                                 .extraChecked = false};
    // The opposite of the row before in every setting, so that both values of each line are
    // covered.
    QTest::newRow("all on") << ViewSettingsCase{.susfile = QByteArray("Yes\r\nTrue\r\nTrue\r\nCourier New\r\nYes\r\n"),
                                                .code = 0,
                                                .height = 7290,
                                                .bold = true,
                                                .italic = true,
                                                .face = u"Courier New"_s,
                                                .recordLabel = true,
                                                .extraChecked = true};
    // A face of one blank names no font, and the fields stay with MS Sans Serif; the lines around
    // it still count.
    QTest::newRow("single blank face") << ViewSettingsCase{.susfile = QByteArray("No\r\nTrue\r\nFalse\r\n \r\nYes\r\n"),
                                                           .code = 0,
                                                           .height = 6405,
                                                           .bold = true,
                                                           .italic = false,
                                                           .face = u"MS Sans Serif"_s,
                                                           .recordLabel = true,
                                                           .extraChecked = false};
    // Words in another case count as off and raise no error. The face is free text and is still
    // applied.
    QTest::newRow("words are case-sensitive")
        << ViewSettingsCase{.susfile = QByteArray("yes\r\ntrue\r\nTRUE\r\nArial\r\nyes\r\n"),
                            .code = 0,
                            .height = 6405,
                            .bold = false,
                            .italic = false,
                            .face = u"Arial"_s,
                            .recordLabel = false,
                            .extraChecked = false};
    // Settings take effect line by line. Extra menu and bold are applied before the third read
    // fails with 62, while italic, face and record label keep their design state.
    QTest::newRow("short file applies the lines it has") << ViewSettingsCase{.susfile = QByteArray("Yes\r\nTrue\r\n"),
                                                                             .code = 62,
                                                                             .height = 7290,
                                                                             .bold = true,
                                                                             .italic = false,
                                                                             .face = u"MS Sans Serif"_s,
                                                                             .recordLabel = true,
                                                                             .extraChecked = true};
    // Nothing is applied, so the design height remains and the record label stays visible.
    QTest::newRow("missing file") << ViewSettingsCase{.susfile = QByteArray("<none>"),
                                                      .code = 53,
                                                      .height = 6630,
                                                      .bold = false,
                                                      .italic = false,
                                                      .face = u"MS Sans Serif"_s,
                                                      .recordLabel = true,
                                                      .extraChecked = false};
}

void TestStartup::viewSettingsApplied()
{
    QFETCH(ViewSettingsCase, row);
    const auto& [susfile, code, height, bold, italic, face, recordLabel, extraChecked] = row;

    ProgramFixture fx;
    if (susfile == "<none>")
        fx.remove(u"susfile");
    else
        fx.write(u"susfile", susfile);
    MainWindow& form = fx.mainWindow();

    ErrorWindow* error = fx.program().errorWindow();
    QCOMPARE(error ? error->controls().codeLabel->text().toInt() : 0, code);
    QCOMPARE(form.heightTwips(), height);
    for (QWidget* w : std::initializer_list<QWidget*>{form.controls().surnameEdit, form.controls().telephoneEdit,
                                                      form.controls().firstNameEdit, form.controls().addressEdit,
                                                      form.controls().personalDataEdit, form.controls().recordList}) {
        QCOMPARE(w->font().bold(), bold);
        QCOMPARE(w->font().italic(), italic);
        QCOMPARE(FaceName(w->font()), face);
    }
    QCOMPARE(form.controls().recordLabel->isVisibleTo(&form), recordLabel);
    QCOMPARE(form.controls().showRecordLabelAction->isChecked(), recordLabel);
    QCOMPARE(form.controls().recordList->height(), TwipsToPixels(recordLabel ? 4110 : 4350));
    QCOMPARE(form.controls().showExtraToolbarAction->isChecked(), extraChecked);
}

void TestStartup::autosaveSetting_data()
{
    QTest::addColumn<QByteArray>("save");
    QTest::addColumn<bool>("timer");
    // Text7 holds the minutes. Its design text "Text7" remains when no interval was taken over
    // from the file.
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<int>("height");

    QTest::newRow("15 minutes") << QByteArray(" 15 \r\n") << true << u"15"_s << 6405;
    // Zero is a valid setting and not an error, so the view settings are still read and give the
    // height 6405.
    QTest::newRow("0: save only on exit") << QByteArray(" 0 \r\n") << false << u"Text7"_s << 6405;
    // The text is taken over unchecked, so the timer runs even though no number of minutes can be
    // read from it.
    QTest::newRow("not a number still starts the timer") << QByteArray("abc\r\n") << true << u"abc"_s << 6405;
    // The missing file stops the loading before the view settings, which leaves the design height
    // of 6630.
    QTest::newRow("missing: view settings not read") << QByteArray("<none>") << false << u"Text7"_s << 6630;
}

void TestStartup::autosaveSetting()
{
    QFETCH(QByteArray, save);
    QFETCH(bool, timer);
    QFETCH(QString, minutes);
    QFETCH(int, height);

    ProgramFixture fx;
    if (save == "<none>")
        fx.remove(u"Save");
    else
        fx.write(u"Save", save);
    MainWindow& form = fx.mainWindow();
    QCOMPARE(form.controls().autosaveTimer->isActive(), timer);
    QCOMPARE(form.controls().autosaveMinutesEdit->text(), minutes);
    QCOMPARE(form.heightTwips(), height);
}

void TestStartup::closingSavesEverythingAndEnds()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", databaseBytes(kThree));
    fx.write(u"susfile", "Yes\r\nTrue\r\nFalse\r\nCourier New\r\nNo\r\n");
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    form.controls().surnameEdit->setText(u"Не сохранится"_s);

    QVERIFY(form.close());
    QCOMPARE(fx.read(u"datebase/База.Datebase"),
             " 3 \r\n" + cp1251(u"Иванов\r\nПетров\r\nСидоров\r\nИван\r\nПётр\r\nnothing\r\nул. Ленина, 5\r\n") +
                 "nothing\r\nnothing\r\n123-45-67\r\n222\r\nnothing\r\n" + cp1251(u"друг^детства`~любит&^чай\r\n") +
                 "nothing\r\nnothing\r\n");
    QCOMPARE(fx.read(u"susfile"), QByteArray("Yes\r\nTrue\r\nFalse\r\nCourier New\r\nNo\r\n"));
    QCOMPARE(fx.sound.played, QStringList{fx.path(u"end.wav")});
    QCOMPARE(fx.process.ended, 1);
}

void TestStartup::failedCloseKeepsRunning()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", databaseBytes(kThree));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    fx.remove(u"datebase");
    fx.write(u"susfile", "old");

    QVERIFY(!form.close());
    QVERIFY(form.isVisible());
    QVERIFY(!form.isEnabled());
    QCOMPARE(fx.program().errorWindow()->controls().codeLabel->text(), u"76"_s);
    QCOMPARE(fx.read(u"susfile"), QByteArray("old"));
    QVERIFY(fx.sound.played.isEmpty());
    QCOMPARE(fx.process.ended, 0);

    // While the report disables the window its close box does nothing; after "Пропустить" it saves.
    QDir(fx.path(u""_s)).mkdir(u"datebase"_s);
    QVERIFY(!form.close());
    QVERIFY(!fx.read(u"datebase/База.Datebase").startsWith(" 3 "));
    fx.program().errorWindow()->controls().skipButton->click();
    QVERIFY(form.close());
    QVERIFY(fx.read(u"datebase/База.Datebase").startsWith(" 3 \r\n"));
    QCOMPARE(fx.process.ended, 1);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
