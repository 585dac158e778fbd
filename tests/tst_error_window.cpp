#include "errors/error_reporter.h"
#include "errors/form10.h"
#include "errors/form7.h"
#include "support/fakes.h"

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
        return number == 1 ? &main : number == 6 ? &saveParameters : nullptr;
    }
};

const QString kFileExplanation =
    u"Произошла ошибка при открытии файла. Возможно он был удален или перемещен в другую папку. Программа может "
    u"не ссылаться на этот файл. Возможно нормальное продолжение работы. "_s;
const QString kMemoryExplanation =
    u"Произошла ошибка в массиве памяти.Она может привести к потере всего банка данных.Для избежания этого Вам "
    u"лучше выйти из программы,нажав кнопку !ЗАКРЫТЬ!, при этом раннее сохраненные данные не будут потерены.  "_s;
const QString kReadExplanation = u" Произошло неверное считывание с файла. Эта ошибка может привести к потере "
                                 u"всего банка данных.Вам лучше выйти из программы,нажав кнопку !ЗАКРЫТЬ!. "_s;
const QString kKeepWorking =
    u"Нажмите «Пропустить», чтобы продолжить работу: изменения останутся в памяти программы, и их можно будет "
    u"сохранить позже, например при выходе. Кнопка «Закрыть» завершает программу без сохранения."_s;

} // namespace

class TestErrorWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void reportShowsCodeCaptionAndExplanation_data();
    void reportShowsCodeCaptionAndExplanation();
    void skipEnablesTheWindowOfTheLatestReport();
    void helpReportNamesTheMissingFile();
    void closeEndsTheProgram();
    void layout();

private:
    std::unique_ptr<TwoWindows> windows_;
    std::unique_ptr<FakeProcessControl> process_;
    std::unique_ptr<Form10> holder_;
    std::unique_ptr<ErrorReporter> reporter_;
};

void TestErrorWindow::init()
{
    windows_ = std::make_unique<TwoWindows>();
    process_ = std::make_unique<FakeProcessControl>();
    holder_ = std::make_unique<Form10>();
    reporter_ = std::make_unique<ErrorReporter>(*windows_, *process_, *holder_);
}

void TestErrorWindow::cleanup()
{
    reporter_.reset();
    holder_.reset();
    process_.reset();
    windows_.reset();
}

void TestErrorWindow::reportShowsCodeCaptionAndExplanation_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("53 missing file") << 53 << kFileExplanation;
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
    QTest::newRow("13 type mismatch has none") << 13 << QString();
    QTest::newRow("76 path not found has none") << 76 << QString();
    QTest::newRow("610 is not 61") << 610 << QString();
    QTest::newRow("-1 negative code") << -1 << QString();
}

void TestErrorWindow::reportShowsCodeCaptionAndExplanation()
{
    QFETCH(int, code);
    QFETCH(QString, explanation);

    Trap(*reporter_, &windows_->main, WindowNumber::Main, [&] { throw AppError(code); });
    Form7* form = reporter_->errorWindow();
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QVERIFY(!form->isModal());
    QVERIFY(!windows_->main.isEnabled());
    QCOMPARE(form->Label3->text(), QString::number(code));
    QCOMPARE(form->Label6->text(), u"Листовед"_s);
    QCOMPARE(holder_->Text1->text(), u"1"_s);
    QCOMPARE(form->Text1->toPlainText(), QString());
    form->Form_Activate();
    QCOMPARE(form->Text1->toPlainText(), explanation);
}

void TestErrorWindow::skipEnablesTheWindowOfTheLatestReport()
{
    reporter_->ReportError(&windows_->main, WindowNumber::Main, 53);
    QPointer<Form7> first = reporter_->errorWindow();
    first->Form_Activate();

    // A second report while the window is open overwrites it; the explanation waits for activation.
    reporter_->ReportError(&windows_->saveParameters, WindowNumber::SaveParameters, 75);
    QCOMPARE(reporter_->errorWindow(), first.data());
    QCOMPARE(first->Label3->text(), u"75"_s);
    QCOMPARE(first->Label6->text(), u"Параметры сохранения"_s);
    QCOMPARE(holder_->Text1->text(), u"6"_s);
    QCOMPARE(first->Text1->toPlainText(), kFileExplanation);

    first->Command1->click();
    QVERIFY(!reporter_->errorWindow());
    QVERIFY(!first->isVisible());
    QVERIFY(windows_->saveParameters.isEnabled());
    QVERIFY(!windows_->main.isEnabled());
    QCOMPARE(holder_->Text1->text(), u"6"_s);

    // The next report gets a fresh window with its design texts.
    reporter_->ReportError(&windows_->main, WindowNumber::Main, 62);
    QCOMPARE(reporter_->errorWindow()->Text1->toPlainText(), QString());
    QCOMPARE(process_->ended, 0);
}

void TestErrorWindow::helpReportNamesTheMissingFile()
{
    QWidget help;
    reporter_->ReportHelpError(&help);
    Form7* form = reporter_->errorWindow();
    QVERIFY(!help.isEnabled());
    QCOMPARE(form->Label3->text(), u"Справка.txt не найден"_s);
    QCOMPARE(form->Label6->text(), u"Справка "_s);
    QCOMPARE(holder_->Text1->text(), u"9"_s);
    form->Form_Activate();
    QCOMPARE(form->Text1->toPlainText(),
             u"Файл справки (Справка.txt) не доступен. Возможно его нет в основной папке программы."_s);
}

void TestErrorWindow::closeEndsTheProgram()
{
    reporter_->ReportError(&windows_->main, WindowNumber::Main, 53);
    reporter_->errorWindow()->Command2->click();
    QCOMPARE(process_->ended, 1);
    QVERIFY(!windows_->main.isEnabled());
}

void TestErrorWindow::layout()
{
    reporter_->ReportError(&windows_->main, WindowNumber::Main, 53);
    Form7* form = reporter_->errorWindow();
    QCOMPARE(form->windowTitle(), u"Внимание  ОШИБКА"_s);
    QCOMPARE(form->Command1->text(), u"Пропустить"_s);
    QCOMPARE(form->Command2->text(), u"Закрыть "_s);
    QCOMPARE(form->Label1->text(), u"Внимание программа обнаружила ошибку."_s);
    QCOMPARE(form->Command2->geometry(), QRect(200, 200, 121, 25));
    QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
}

QTEST_MAIN(TestErrorWindow)
#include "tst_error_window.moc"
