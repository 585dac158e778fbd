#include "errors/error_explanation.h"
#include "errors/error_reporter.h"
#include "support/fakes.h"
#include "support/language_scope.h"
#include "support/program_fixture.h"
#include "support/typing.h"
#include "windows/background_chooser.h"
#include "windows/client_card.h"
#include "windows/error_window.h"
#include "windows/owner_card.h"
#include "windows/password_change_window.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Two windows the reporter can find by number.
class TwoWindows final : public WindowDirectory {
public:
    QWidget main;
    QWidget saveParameters;
    QWidget* windowByNumber(int number) override
    {
        // The numbers are the ones form10().Text1 shows in the tests, 1 for the main window and 6
        // for the save parameters. Any other number has no window here and gives a null pointer.
        return number == 1 ? &main : number == 6 ? &saveParameters : nullptr;
    }
};

// The expected texts are compared character for character, so the odd spacing and the blanks at
// either end belong to them. A trailing blank also separates the cause from the advice appended to
// it.
const QString kFileExplanation =
    u"Произошла ошибка при открытии файла. Возможно он был удален или перемещен в другую папку. Программа может "
    u"не ссылаться на этот файл. Возможно нормальное продолжение работы. "_s;
const QString kMemoryExplanation =
    u"Произошла ошибка в массиве памяти.Она может привести к потере всего банка данных.Для избежания этого Вам "
    u"лучше выйти из программы,нажав кнопку !ЗАКРЫТЬ!, при этом раннее сохраненные данные не будут потерены.  "_s;
const QString kReadExplanation = u" Произошло неверное считывание с файла. Эта ошибка может привести к потере "
                                 u"всего банка данных.Вам лучше выйти из программы,нажав кнопку !ЗАКРЫТЬ!. "_s;
// For failures where the data is still in memory and the program will get another chance to write
// it, such as the book at exit.
const QString kKeepWorking =
    u"Нажмите «Пропустить», чтобы продолжить работу: изменения останутся в памяти программы, и их можно будет "
    u"сохранить позже, например при выходе. Кнопка «Закрыть» завершает программу без сохранения."_s;
// For failures where a later save would not help, such as a value of the wrong kind or a missing
// folder, so it makes no promise of one.
const QString kCarryOn =
    u"Нажмите «Пропустить», чтобы продолжить работу. Кнопка «Закрыть» завершает программу без сохранения."_s;
const QString kNoAccess =
    u"Нет доступа к файлу: файл или диск защищены от записи, или у программы нет прав на файл или его папку. "
    u"Файл на диске остался прежним. Снимите защиту от записи или проверьте права доступа. "_s;
const QString kFolderInPlace =
    u"На месте файла программы находится папка с тем же именем, поэтому файл нельзя ни прочитать, ни записать. "
    u"Переименуйте эту папку или перенесите её в другое место, и программа снова сможет сохранять данные. "_s;

// The advice for a program file that only its window writes.
QString savedInItsWindow(const QString& window)
{
    // Unlike kKeepWorking, this must not promise a later save: the user has to go back to the
    // named window and save there again.
    return u"Нажмите «Пропустить», чтобы продолжить работу. Сама программа этот файл позже не запишет: когда "
           u"причина будет устранена, сохраните его ещё раз в окне «%1». Кнопка «Закрыть» завершает программу без "
           u"сохранения."_s.arg(window);
}

// The explanation the open error window shows once activated.
QString shownExplanation(ProgramFixture& fx)
{
    ErrorWindow* error = fx.program().errorWindow();
    if (!error)
        return u"<no report>"_s;
    error->Form_Activate();
    return error->controls().codeLabel->text() + u": "_s + error->controls().detailsEdit->toPlainText();
}

QString fileLine(ProgramFixture& fx, QStringView relative)
{
    // The line that ends an explanation when a file is involved, with the full path in the
    // platform's own separators.
    return u"\nФайл: "_s + QDir::toNativeSeparators(fx.path(relative));
}

} // namespace

class TestErrorWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void reportShowsCodeCaptionAndExplanation_data();
    void reportShowsCodeCaptionAndExplanation();
    void reportSpeaksTheInterfaceLanguage_data();
    void reportSpeaksTheInterfaceLanguage();
    void everyReportedCodeExplainsItself_data();
    void everyReportedCodeExplainsItself();
    void failuresNameTheirFile_data();
    void failuresNameTheirFile();
    void skipEnablesTheWindowOfTheLatestReport();
    void helpReportNamesTheMissingFile();
    void closeEndsTheProgram();
    void layout();

private:
    // The run shows the reporter's window and ends its fake process.
    std::unique_ptr<ProgramFixture> fx_;
    // Stand for the windows that errors are reported against. They are not shown; the tests only
    // look at whether they are enabled.
    std::unique_ptr<TwoWindows> windows_;
    std::unique_ptr<ErrorReporter> reporter_;
};

void TestErrorWindow::init()
{
    // The reporter is built last because it takes references to both the windows and the fixture's
    // program.
    fx_ = std::make_unique<ProgramFixture>();
    windows_ = std::make_unique<TwoWindows>();
    reporter_ = std::make_unique<ErrorReporter>(*windows_, fx_->program());
}

void TestErrorWindow::cleanup()
{
    // Taken down in dependency order: the reporter refers to the other two, and the program may
    // still have an error window open on behalf of one of the widgets, so the widgets go last.
    reporter_.reset();
    fx_.reset();
    windows_.reset();
}

void TestErrorWindow::reportShowsCodeCaptionAndExplanation_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("53 missing file") << 53 << kFileExplanation;
    // Codes 9 and 6 share one text, so the explanation is chosen by kind of failure and not one
    // for each code.
    QTest::newRow("9 index out of range") << 9 << kMemoryExplanation;
    QTest::newRow("6 overflow") << 6 << kMemoryExplanation;
    QTest::newRow("62 read past the end") << 62 << kReadExplanation;
    QTest::newRow("61 disk full") << 61
                                  << u"Файл не записан: на диске не хватает места. Файл на диске остался прежним. "
                                     u"Освободите место на диске и сохраните данные ещё раз. "_s +
                                         kKeepWorking;
    QTest::newRow("70 access denied or read-only")
        << 70
        << u"Нет доступа к файлу: файл или диск защищены от записи, или у программы нет прав на файл или его папку. "
           u"Файл на диске остался прежним. Снимите защиту от записи или проверьте права доступа. "_s +
               kKeepWorking;
    QTest::newRow("57 device error") << 57
                                     << u"Ошибка устройства при работе с файлом: диск не отвечает или повреждён. Файл "
                                        u"на диске остался прежним. Проверьте диск или подключите его заново и "
                                        u"повторите сохранение. "_s +
                                            kKeepWorking;
    QTest::newRow("75 other access error")
        << 75
        << u"Ошибка доступа к файлу: его не удалось открыть, прочитать или записать. Файл на диске остался прежним. "
           u"Проверьте, что диск доступен и файл не занят другой программой, и повторите сохранение. "_s +
               kKeepWorking;
    QTest::newRow("77 folder in place of the file")
        << 77
        << u"На месте файла программы находится папка с тем же именем, поэтому файл нельзя ни прочитать, ни "
           u"записать. Переименуйте эту папку или перенесите её в другое место, и программа снова сможет сохранять "
           u"данные. "_s +
               kKeepWorking;
    QTest::newRow("13 type mismatch")
        << 13
        << u"Значение не того вида: там, где должно стоять число, записано что-то другое (например, в первой строке "
           u"базы, где стоит число записей). Это значение не прочитано. Проверьте файл или введённое значение. "_s +
               kCarryOn;
    QTest::newRow("76 path not found")
        << 76
        << u"Не найдена папка, в которой должен лежать файл: возможно, папка программы перемещена или переименована, "
           u"или из неё удалена вложенная папка. Файл не прочитан и не записан. Верните папку на место. "_s +
               kCarryOn;
    // Codes are matched whole: 610 must not pick up the disk-full text because it begins with 61.
    // A code without an explanation leaves the box empty, and so does a negative one.
    QTest::newRow("610 is not 61") << 610 << QString();
    QTest::newRow("-1 negative code") << -1 << QString();
}

void TestErrorWindow::reportShowsCodeCaptionAndExplanation()
{
    QFETCH(int, code);
    QFETCH(QString, explanation);

    Trap(*reporter_, &windows_->main, WindowNumber::Main, [&] { throw AppError(code); });
    ErrorWindow* form = fx_->program().errorWindow();
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QVERIFY(!form->isModal());
    QVERIFY(!windows_->main.isEnabled());
    QCOMPARE(form->controls().codeLabel->text(), QString::number(code));
    QCOMPARE(form->controls().windowCaptionLabel->text(), u"Листовед"_s);
    QCOMPARE(QString::number(reporter_->lastNumber()), u"1"_s);
    QCOMPARE(form->controls().detailsEdit->toPlainText(), QString());
    form->Form_Activate();
    QCOMPARE(form->controls().detailsEdit->toPlainText(), explanation);
}

void TestErrorWindow::reportSpeaksTheInterfaceLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("captions");

    const auto uk = int(InterfaceLanguage::Ukrainian);
    const auto en = int(InterfaceLanguage::English);
    const QStringList ukCaptions{u"Увага  ПОМИЛКА"_s, u"Код збою:"_s, u"Вікно помилки:"_s, u"Пропустити"_s,
                                 u"Закрити "_s};
    const QStringList enCaptions{u"Attention  ERROR"_s, u"Error code:"_s, u"In window:"_s, u"Skip"_s, u"Close "_s};
    QTest::newRow("Ukrainian, the main window") << uk << 1 << u"Листовед"_s << ukCaptions;
    QTest::newRow("English, the main window") << en << 1 << u"Listoved"_s << enCaptions;
    QTest::newRow("Ukrainian, the save parameters") << uk << 6 << u"Параметри збереження"_s << ukCaptions;
    QTest::newRow("English, the save parameters") << en << 6 << u"Saving options"_s << enCaptions;
}

// The error window's own captions and the reporting window's caption in the interface's language;
// the program's name is "Listoved" in English.
void TestErrorWindow::reportSpeaksTheInterfaceLanguage()
{
    QFETCH(int, language);
    QFETCH(int, window);
    QFETCH(QString, caption);
    QFETCH(QStringList, captions);

    const LanguageScope scope{InterfaceLanguage(language)};
    QWidget* reporting = window == 1 ? &windows_->main : &windows_->saveParameters;
    Trap(*reporter_, reporting, WindowNumber{window}, [&] { throw AppError(53); });
    ErrorWindow* form = fx_->program().errorWindow();
    QVERIFY(form);
    QCOMPARE(form->controls().windowCaptionLabel->text(), caption);
    const ErrorWindow::Controls& c = form->controls();
    QCOMPARE((QStringList{form->windowTitle(), c.codeTitleLabel->text(), c.windowTitleLabel->text(),
                          c.skipButton->text(), c.endProgramButton->text()}),
             captions);
}

// Every code the program reports, with or without a file: never an empty window, and beside a file
// the two buttons explained and the file named last.
void TestErrorWindow::everyReportedCodeExplainsItself_data()
{
    QTest::addColumn<int>("code");
    // The names only label the rows. The list is kept by hand, so a newly reported code is covered
    // only once it is added here.
    const struct {
        int code;
        const char* name;
    } codes[] = {
        {ErrorCode::Overflow, "overflow"},
        {ErrorCode::SubscriptOutOfRange, "subscript out of range"},
        {ErrorCode::TypeMismatch, "type mismatch"},
        {ErrorCode::InternalError, "crypto library failure"},
        {ErrorCode::FileNotFound, "file not found"},
        {ErrorCode::DeviceIoError, "device error"},
        {ErrorCode::DiskFull, "disk full"},
        {ErrorCode::InputPastEnd, "input past the end"},
        {ErrorCode::BadPasswordFile, "damaged password line"},
        {ErrorCode::PermissionDenied, "permission denied"},
        {ErrorCode::FileAccessError, "file access error"},
        {ErrorCode::PathNotFound, "path not found"},
        {ErrorCode::FolderInPlaceOfFile, "folder in place of the file"},
        {ErrorCode::InvalidPropertyValue, "invalid setting"},
        {ErrorCode::InvalidPicture, "not a picture"},
    };
    for (const auto& c : codes)
        QTest::addRow("%d %s", c.code, c.name) << c.code;
}

void TestErrorWindow::everyReportedCodeExplainsItself()
{
    QFETCH(int, code);

    Trap(*reporter_, &windows_->main, WindowNumber::Main, [&] { throw AppError(code); });
    fx_->program().errorWindow()->Form_Activate();
    QVERIFY(!fx_->program().errorWindow()->controls().detailsEdit->toPlainText().trimmed().isEmpty());
    reporter_->Skip();

    const QString folder = u"/opt/листовед"_s;
    ErrorReporter inFolder(*windows_, fx_->program(), folder);
    Trap(inFolder, &windows_->main, WindowNumber::Main, [&] { throw FileError(code, folder + u"/code"_s); });
    fx_->program().errorWindow()->Form_Activate();
    const QString text = fx_->program().errorWindow()->controls().detailsEdit->toPlainText();
    QVERIFY2(text.contains(u"Нажмите «Пропустить», чтобы продолжить работу"_s), qPrintable(text));
    QVERIFY2(text.contains(u"Кнопка «Закрыть» завершает программу без сохранения."_s), qPrintable(text));
    QVERIFY2(!text.contains(u"сохранить позже"_s), qPrintable(text));
    QVERIFY2(text.endsWith(u"\nФайл: /opt/листовед/code"_s), qPrintable(text));
}

// Real failures through the windows: the file named, and the advice true for that file.
void TestErrorWindow::failuresNameTheirFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("book saved at exit into a read-only file") << u"book"_s;
    QTest::newRow("password stored into a read-only file") << u"code read-only"_s;
    QTest::newRow("password stored where a folder stands") << u"code folder"_s;
    QTest::newRow("owner card saved into a read-only file") << u"owner"_s;
    QTest::newRow("background line written into a read-only file") << u"background"_s;
    QTest::newRow("client card saved over a read-only card of the user's") << u"card"_s;
}

void TestErrorWindow::failuresNameTheirFile()
{
    QFETCH(QString, failure);

    ProgramFixture fx;
    for (const char16_t* name : {u"нет", u"Дерево", u"Трава", u"Вода"}) {
        QImage image(8, 6, QImage::Format_RGB888);
        image.fill(Qt::white);
        QVERIFY(image.save(fx.path(QString(u"bkground/"_s + name + u".bmp"_s)), "BMP"));
    }
    fx.write(u"Manader.my", cp1251(u"Иванова\r\nМария\r\n\r\n\r\n\r\n\r\n\r\n"));
    fx.program().start();
    const auto readOnly = [&](QStringView file) {
        QVERIFY(QFile::setPermissions(fx.path(file), QFileDevice::ReadOwner));
    };
    QString expected;
    if (failure == u"book") {
        readOnly(u"datebase/База.Datebase");
        fx.trigger(u"Выход");
        expected = u"70: "_s + kNoAccess + kKeepWorking + fileLine(fx, u"datebase/База.Datebase");
    } else if (failure.startsWith(u"code")) {
        fx.trigger(u"Пароль");
        PasswordChangeWindow& change = *fx.program().existing<PasswordChangeWindow>();
        if (failure == u"code read-only") {
            readOnly(u"code");
            expected = u"70: "_s + kNoAccess;
        } else {
            fx.remove(u"code");
            QVERIFY(QDir(fx.path(u"")).mkpath(u"code/внутри"_s));
            expected = u"77: "_s + kFolderInPlace;
        }
        expected += savedInItsWindow(u"Пароль"_s) + fileLine(fx, u"code");
        change.controls().newPasswordEdit->setFocus();
        TypeInto(change.controls().newPasswordEdit, u"новый"_s);
        change.controls().saveButton->click();
    } else if (failure == u"owner") {
        fx.trigger(u"Овладельце");
        OwnerCard& owner = *fx.program().existing<OwnerCard>();
        readOnly(u"Manader.my");
        owner.controls().surnameEdit->setText(u"Петрова"_s);
        QVERIFY(!owner.close());
        expected = u"70: "_s + kNoAccess + savedInItsWindow(u"О пользователе"_s) + fileLine(fx, u"Manader.my");
    } else if (failure == u"card") {
        QVERIFY(QDir(fx.path(u"")).mkdir(u"мои"_s));
        fx.write(u"мои/карточка.rtf", "an earlier card");
        readOnly(u"мои/карточка.rtf");
        fx.trigger(u"Показатькарточку");
        ClientCard& card = *fx.program().existing<ClientCard>();
        fx.prompts.nextFileNames << fx.path(u"мои/карточка.rtf");
        card.controls().saveButton->click();
        expected = u"70: "_s + kNoAccess +
                   u"Нажмите «Пропустить», чтобы продолжить работу: книга в памяти программы не затронута, а действие "
                   u"с этим файлом можно повторить, когда причина будет устранена. Кнопка «Закрыть» завершает "
                   u"программу без сохранения."_s +
                   fileLine(fx, u"мои/карточка.rtf");
    } else {
        fx.trigger(u"Выбратьвидрабочегоокна");
        BackgroundChooser& chooser = *fx.program().existing<BackgroundChooser>();
        readOnly(u"bkground/bkground.file");
        chooser.controls().pictureList->setCurrentRow(3);
        chooser.controls().applyButton->click();
        expected =
            u"70: "_s + kNoAccess + savedInItsWindow(u"Фон рабочего стола"_s) + fileLine(fx, u"bkground/bkground.file");
    }
    QCOMPARE(shownExplanation(fx), expected);
    QCOMPARE(fx.process.ended, 0);
    if (failure == u"card")
        QCOMPARE(fx.read(u"мои/карточка.rtf"), QByteArray("an earlier card"));
}

void TestErrorWindow::skipEnablesTheWindowOfTheLatestReport()
{
    reporter_->ReportError(&windows_->main, WindowNumber::Main, 53);
    QPointer<ErrorWindow> first = fx_->program().errorWindow();
    first->Form_Activate();

    // A second report while the window is open overwrites it; the explanation waits for activation.
    reporter_->ReportError(&windows_->saveParameters, WindowNumber{6}, 75);
    QCOMPARE(fx_->program().errorWindow(), first.data());
    QCOMPARE(first->controls().codeLabel->text(), u"75"_s);
    QCOMPARE(first->controls().windowCaptionLabel->text(), u"Параметры сохранения"_s);
    QCOMPARE(QString::number(reporter_->lastNumber()), u"6"_s);
    QCOMPARE(first->controls().detailsEdit->toPlainText(), kFileExplanation);

    first->controls().skipButton->click();
    QVERIFY(!fx_->program().errorWindow());
    QVERIFY(!first->isVisible());
    QVERIFY(windows_->saveParameters.isEnabled());
    QVERIFY(!windows_->main.isEnabled());
    QCOMPARE(QString::number(reporter_->lastNumber()), u"6"_s);

    // The next report gets a fresh window with its design texts.
    reporter_->ReportError(&windows_->main, WindowNumber::Main, 62);
    QCOMPARE(fx_->program().errorWindow()->controls().detailsEdit->toPlainText(), QString());
    QCOMPARE(fx_->process.ended, 0);
}

void TestErrorWindow::helpReportNamesTheMissingFile()
{
    QWidget help;
    reporter_->ReportHelpError(&help);
    ErrorWindow* form = fx_->program().errorWindow();
    QVERIFY(!help.isEnabled());
    QCOMPARE(form->controls().codeLabel->text(), u"Справка.txt не найден"_s);
    QCOMPARE(form->controls().windowCaptionLabel->text(), u"Справка "_s);
    QCOMPARE(QString::number(reporter_->lastNumber()), u"9"_s);
    form->Form_Activate();
    QCOMPARE(form->controls().detailsEdit->toPlainText(),
             u"Файл справки (Справка.txt) не доступен. Возможно его нет в основной папке программы."_s);
}

void TestErrorWindow::closeEndsTheProgram()
{
    reporter_->ReportError(&windows_->main, WindowNumber::Main, 53);
    fx_->program().errorWindow()->controls().endProgramButton->click();
    QCOMPARE(fx_->process.ended, 1);
    QVERIFY(!windows_->main.isEnabled());
}

void TestErrorWindow::layout()
{
    reporter_->ReportError(&windows_->main, WindowNumber::Main, 53);
    ErrorWindow* form = fx_->program().errorWindow();
    QCOMPARE(form->windowTitle(), u"Внимание  ОШИБКА"_s);
    QCOMPARE(form->controls().skipButton->text(), u"Пропустить"_s);
    QCOMPARE(form->controls().endProgramButton->text(), u"Закрыть "_s);
    QCOMPARE(form->controls().headingLabel->text(), u"Внимание программа обнаружила ошибку."_s);
    QCOMPARE(form->controls().endProgramButton->geometry(), QRect(200, 200, 121, 25));
    QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
}

// Defines a main() of its own, so this test has to be built as a separate executable from the
// dialer's.
QTEST_MAIN(TestErrorWindow)
#include "tst_error_window.moc"
