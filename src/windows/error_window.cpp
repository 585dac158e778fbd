#include "windows/error_window.h"

#include "platform/twips.h"
#include "widgets/design.h"

#include <QWindow>

using namespace Qt::StringLiterals;

ErrorWindow::ErrorWindow(WindowContext& context)
    : FormWindow(context, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(u"Form7"_s);
    setWindowTitle(tr("Внимание  ОШИБКА"));
    const QFont plain = DesignFont(8.25);
    setFont(plain);

    ui_.infoIcon = Place(new QLabel(this), u"Picture1", TwipsRect(120, 120, 480, 480));
    ui_.infoIcon->setPixmap(Picture(u"info").pixmap(ui_.infoIcon->size()));

    const QFont heading = DesignFont(9.75, true);
    const QFont note = DesignFont(8.25, true, true);
    ui_.headingLabel = PlaceLabel(this, u"Label1", tr("Внимание программа обнаружила ошибку."),
                                  TwipsRect(1080, 120, 3375, 615), heading);
    ui_.codeTitleLabel = PlaceLabel(this, u"Label2", tr("Код ошибки:"), TwipsRect(240, 960, 975, 255), plain);
    // The code's place reaches to the right edge: the help window's report writes words there.
    ui_.codeLabel = PlaceLabel(this, u"Label3", u"Label3"_s, TwipsRect(1440, 960, 3375, 375), heading);
    ui_.codeLabel->setWordWrap(true);
    ui_.windowTitleLabel = PlaceLabel(this, u"Label5", tr("Окно ошибки:"), TwipsRect(240, 1320, 1215, 375), plain);
    ui_.windowCaptionLabel = PlaceLabel(this, u"Label6", u"Label6"_s, TwipsRect(1440, 1320, 3615, 615), heading);
    ui_.unusedLabel = PlaceLabel(this, u"Label4", QString(), TwipsRect(600, 1680, 1095, 255), note);
    ui_.detailsTitleLabel = PlaceLabel(this, u"Label7", tr("Сведения"), TwipsRect(1920, 1680, 975, 255), note);
    for (QLabel* red : {ui_.codeLabel, ui_.windowCaptionLabel}) {
        QPalette p = red->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        red->setPalette(p);
    }

    ui_.detailsEdit = Place(new QPlainTextEdit(this), u"Text1", TwipsRect(120, 2040, 4935, 855));
    ui_.detailsEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui_.detailsEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ui_.detailsTitleLabel->setBuddy(ui_.detailsEdit);

    ui_.skipButton = PlaceCaptionButton(this, u"Command1", tr("Пропустить"), TwipsRect(240, 3000, 1815, 375));
    ui_.endProgramButton = PlaceCaptionButton(this, u"Command2", tr("Закрыть "), TwipsRect(3000, 3000, 1815, 375));
    connect(ui_.skipButton, &QPushButton::clicked, this, &ErrorWindow::requestSkip);
    connect(ui_.endProgramButton, &QPushButton::clicked, this, &ErrorWindow::requestEndProgram);
    FitClientArea(this, ClientSizeForOuterTwips(5160, 3390));
}

void ErrorWindow::showReport(const QString& code, const QString& caption, const QString& explanation)
{
    ui_.codeLabel->setText(code);
    ui_.windowCaptionLabel->setText(caption);
    explanation_ = explanation;
}

void ErrorWindow::bringToFront()
{
    winId();
    frontOnNextExpose(!windowHandle()->isExposed());
    raise();
    activateWindow();
}

void ErrorWindow::mapAgainOver(QWidget* owner)
{
    winId();
    owner->winId();
    if (!isVisible() || windowHandle()->transientParent() == owner->windowHandle()) {
        SetTransientParent(this, owner);
        return bringToFront();
    }
    const QPoint place = pos();
    hide();
    SetTransientParent(this, owner);
    move(place);
    show();
    frontOnNextExpose(true);
    raise();
    activateWindow();
}

void ErrorWindow::frontOnNextExpose(bool wanted)
{
    if (wanted && !frontOnExpose_) {
        windowHandle()->installEventFilter(this);
        frontOnExpose_ = true;
    }
}

bool ErrorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A request made before the map is lost on a window manager that places new windows itself.
    if (frontOnExpose_ && watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        frontOnExpose_ = false;
        windowHandle()->removeEventFilter(this);
        raise();
        activateWindow();
    }
    return QWidget::eventFilter(watched, event);
}

void ErrorWindow::Form_Activate()
{
    if (!explanation_.isEmpty())
        ui_.detailsEdit->setPlainText(explanation_);
}

void ErrorWindow::requestSkip()
{
    Q_EMIT skipRequested();
}

void ErrorWindow::requestEndProgram()
{
    Q_EMIT closeRequested();
}
