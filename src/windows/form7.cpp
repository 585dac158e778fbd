/*
 * Shows one error report and gets itself in front of the window it belongs to. showReport fills
 * the labels at once but only keeps the explanation, which Form_Activate later moves into the text
 * box. Bringing the window forward may need two attempts: one immediately, and one from an event
 * filter on the native window that waits for its first exposure and then removes itself.
 */
#include "windows/form7.h"

#include "platform/twips.h"
#include "widgets/design.h"

#include <QWindow>

using namespace Qt::StringLiterals;

Form7::Form7(WindowContext& context)
    : FormWindow(context, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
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
    // The code's place reaches to the right edge: the help window's report writes words there.
    Label3 = PlaceLabel(this, u"Label3", u"Label3"_s, TwipsRect(1440, 960, 3375, 375), heading);
    Label3->setWordWrap(true);
    Label5 = PlaceLabel(this, u"Label5", u"Окно ошибки:"_s, TwipsRect(240, 1320, 1215, 375), plain);
    Label6 = PlaceLabel(this, u"Label6", u"Label6"_s, TwipsRect(1440, 1320, 3615, 615), heading);
    Label4 = PlaceLabel(this, u"Label4", QString(), TwipsRect(600, 1680, 1095, 255), note);
    Label7 = PlaceLabel(this, u"Label7", u"Сведения"_s, TwipsRect(1920, 1680, 975, 255), note);
    // Only the two labels that showReport fills are red; their captions keep the normal colour.
    for (QLabel* red : {Label3, Label6}) {
        QPalette p = red->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        red->setPalette(p);
    }

    Text1 = Place(new QPlainTextEdit(this), u"Text1", TwipsRect(120, 2040, 4935, 855));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Label7->setBuddy(Text1);

    Command1 = PlaceCaptionButton(this, u"Command1", u"Пропустить"_s, TwipsRect(240, 3000, 1815, 375));
    Command2 = PlaceCaptionButton(this, u"Command2", u"Закрыть "_s, TwipsRect(3000, 3000, 1815, 375));
    connect(Command1, &QPushButton::clicked, this, &Form7::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form7::Command2_Click);
    FitClientArea(this, ClientSizeForOuterTwips(5160, 3390));
}

void Form7::showReport(const QString& code, const QString& caption, const QString& explanation)
{
    Label3->setText(code);
    Label6->setText(caption);
    explanation_ = explanation;
}

void Form7::bringToFront()
{
    // winId() forces the native window to exist; before that windowHandle() may be null, and the
    // next line dereferences it.
    winId();
    frontOnNextExpose(!windowHandle()->isExposed());
    raise();
    activateWindow();
}

void Form7::mapAgainOver(QWidget* owner)
{
    winId();
    owner->winId();
    // A hidden window takes its new owner when it is next mapped, and one that already has this
    // owner needs no remapping, so both cases avoid the hide and show below.
    if (!isVisible() || windowHandle()->transientParent() == owner->windowHandle()) {
        SetTransientParent(this, owner);
        return bringToFront();
    }
    // The position is read before hide() and set again before show(), so that remapping does not
    // leave the placement to the window system.
    const QPoint place = pos();
    hide();
    SetTransientParent(this, owner);
    move(place);
    show();
    frontOnNextExpose(true);
    raise();
    activateWindow();
}

void Form7::frontOnNextExpose(bool wanted)
{
    // The flag keeps the filter from being installed twice while a request is pending. Passing
    // false does not cancel a pending request.
    if (wanted && !frontOnExpose_) {
        windowHandle()->installEventFilter(this);
        frontOnExpose_ = true;
    }
}

bool Form7::eventFilter(QObject* watched, QEvent* event)
{
    // A request made before the map is lost on a window manager that places new windows itself.
    if (frontOnExpose_ && watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        // The request is used up before raising, so later exposures do not pull the window forward
        // again.
        frontOnExpose_ = false;
        windowHandle()->removeEventFilter(this);
        raise();
        activateWindow();
    }
    return QWidget::eventFilter(watched, event);
}

void Form7::Form_Activate()
{
    // With an empty explanation the text already in the box stays.
    if (!explanation_.isEmpty())
        Text1->setPlainText(explanation_);
}

void Form7::Command1_Click()
{
    Q_EMIT skipRequested();
}

void Form7::Command2_Click()
{
    Q_EMIT closeRequested();
}
