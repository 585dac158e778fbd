/*
 * Lays out a fixed dialog for one failure report and finds the explanation that goes with it. The
 * constructor leaves placeholders in Label3 and Label6. The explanation is looked up at
 * activation: event calls Form_Activate, which takes the code from the text of Label3 and writes
 * the result of Explanation into Text1, so Label3 has to hold the code before the window becomes
 * active. The two buttons hand over to the ErrorReporter, which must outlive the window.
 */
#include "errors/form7.h"

#include "errors/app_error.h"
#include "errors/error_reporter.h"
#include "widgets/design.h"

#include <QCloseEvent>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

// CustomizeWindowHint switches off the default frame buttons, and WindowTitleHint brings back the
// title alone.
Form7::Form7(ErrorReporter& reporter)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , reporter_(reporter)
{
    setObjectName(u"Form7"_s);
    setWindowTitle(u"Внимание  ОШИБКА"_s);
    const QFont plain = DesignFont(8.25);
    setFont(plain);

    Picture1 = Place(new QLabel(this), u"Picture1", TwipsRect(120, 120, 480, 480));
    Picture1->setPixmap(Picture(u"info").pixmap(Picture1->size()));

    const QFont heading = DesignFont(9.75, true);
    const QFont note = DesignFont(8.25, true, true);
    Label1 = PlaceLabel(this, u"Label1", u"Внимание программа обнаружила ошибку."_s, TwipsRect(1080, 120, 3375, 615),
                        heading);
    Label2 = PlaceLabel(this, u"Label2", u"Код ошибки:"_s, TwipsRect(240, 960, 975, 255), plain);
    Label3 = PlaceLabel(this, u"Label3", u"Label3"_s, TwipsRect(1440, 960, 735, 375), heading);
    Label5 = PlaceLabel(this, u"Label5", u"Окно ошибки:"_s, TwipsRect(240, 1320, 1215, 375), plain);
    Label6 = PlaceLabel(this, u"Label6", u"Label6"_s, TwipsRect(1440, 1320, 3615, 615), heading);
    Label4 = PlaceLabel(this, u"Label4", QString(), TwipsRect(600, 1680, 1095, 255), note);
    Label7 = PlaceLabel(this, u"Label7", u"Сведения"_s, TwipsRect(1920, 1680, 975, 255), note);
    // palette() gives a read-only reference, so the colour is changed in a copy and set again; the
    // other roles stay.
    for (QLabel* red : {Label3, Label6}) {
        QPalette p = red->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        red->setPalette(p);
    }

    Text1 = Place(new QPlainTextEdit(this), u"Text1", TwipsRect(120, 2040, 4935, 855));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    Command1 = PlaceCaptionButton(this, u"Command1", u"Пропустить"_s, TwipsRect(240, 3000, 1815, 375));
    Command2 = PlaceCaptionButton(this, u"Command2", u"Закрыть "_s, TwipsRect(3000, 3000, 1815, 375));
    connect(Command1, &QPushButton::clicked, this, &Form7::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form7::Command2_Click);
    FitClientArea(this, ClientSizeForOuterTwips(5160, 3390));
}

// Compares the text exactly, so anything but a listed decimal number gives an empty string:
// "Справка.txt не найден", which ReportHelpError shows in place of a code, matches nothing.
QString Form7::Explanation(const QString& codeText)
{
    static const QString memory =
        u"Произошла ошибка в массиве памяти.Она может привести к потере всего банка данных.Для избежания этого "
        u"Вам лучше выйти из программы,нажав кнопку !ЗАКРЫТЬ!, при этом раннее сохраненные данные не будут "
        u"потерены.  "_s;
    if (codeText == u"53")
        return u"Произошла ошибка при открытии файла. Возможно он был удален или перемещен в другую папку. "
               u"Программа может не ссылаться на этот файл. Возможно нормальное продолжение работы. "_s;
    if (codeText == u"9" || codeText == u"6")
        return memory;
    if (codeText == u"62")
        return u" Произошло неверное считывание с файла. Эта ошибка может привести к потере всего банка "
               u"данных.Вам лучше выйти из программы,нажав кнопку !ЗАКРЫТЬ!. "_s;

    // A file that could not be saved stays as it was (it is replaced whole or not at all), and the
    // table is still in memory: carrying on loses nothing, closing loses what was not saved.
    static const QString keepWorking =
        u"Нажмите «Пропустить», чтобы продолжить работу: изменения останутся в памяти программы, и их можно "
        u"будет сохранить позже, например при выходе. Кнопка «Закрыть» завершает программу без сохранения."_s;
    // The size is fixed by hand. With fewer than five entries the rest would be zero-filled, and
    // the code "0" would then match and return keepWorking alone.
    static const std::array<std::pair<int, QString>, 5> saving{{
        {ErrorCode::DiskFull,
         u"Файл не записан: на диске не хватает места. Файл на диске остался прежним. Освободите место на "
         u"диске и сохраните данные ещё раз. "_s},
        {ErrorCode::PermissionDenied,
         u"Нет доступа к файлу: файл или диск защищены от записи, или у программы нет прав на файл или его "
         u"папку. Файл на диске остался прежним. Снимите защиту от записи или проверьте права доступа. "_s},
        {ErrorCode::DeviceIoError,
         u"Ошибка устройства при работе с файлом: диск не отвечает или повреждён. Файл на диске остался "
         u"прежним. Проверьте диск или подключите его заново и повторите сохранение. "_s},
        {ErrorCode::FileAccessError,
         u"Ошибка доступа к файлу: его не удалось открыть, прочитать или записать. Файл на диске остался "
         u"прежним. Проверьте, что диск доступен и файл не занят другой программой, и повторите "
         u"сохранение. "_s},
        {ErrorCode::FolderInPlaceOfFile,
         u"На месте файла программы находится папка с тем же именем, поэтому файл нельзя ни прочитать, ни "
         u"записать. Переименуйте эту папку или перенесите её в другое место, и программа снова сможет "
         u"сохранять данные. "_s},
    }};
    // Each text ends in a blank, so keepWorking can be joined on directly.
    for (const auto& [code, text] : saving)
        if (codeText == QString::number(code))
            return text + keepWorking;
    return {};
}

// An empty explanation leaves Text1 alone, so text already in it survives activation. For a known
// code the text is set anew at each activation.
void Form7::Form_Activate()
{
    const QString explanation = Explanation(Label3->text());
    if (!explanation.isEmpty())
        Text1->setPlainText(explanation);
}

// Skip closes this window before it enables the one that reported, so nothing of the form should
// be touched after the call.
void Form7::Command1_Click()
{
    reporter_.Skip();
}

void Form7::Command2_Click()
{
    reporter_.EndProgram();
}

// The base class still gets the event, after the text is in place, so Qt's own handling of
// activation is not lost.
bool Form7::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

// QWidget::close() is refused here as well and returns false, so whoever takes the window down has
// to hide or delete it.
void Form7::closeEvent(QCloseEvent* event)
{
    // The window has no close box: it goes only by its two buttons.
    event->ignore();
}
