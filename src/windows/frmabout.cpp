/*
 * Shows the program's description, version and credit, and can start the system information
 * program. Mouse and keyboard share one path: keyPressEvent turns Esc and Enter into button
 * clicks, whose signals lead to the same handlers. A message appears only when the information
 * program could not be started.
 */
#include "windows/frmabout.h"

#include "platform/prompts.h"
#include "platform/registry.h"
#include "widgets/design.h"
#include "windows/about_texts.h"

#include <QIcon>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

frmAbout::frmAbout(WindowContext& context)
    : FormWindow(context, kFixedDialog)
{
    SetUpWindow(this, u"frmAbout", u"О программе"_s, Picture(u"toolbar/19"));

    // First in the focus chain, so the window opens with the default button focused.
    cmdOK = PlacePictureButton(this, u"cmdOK", u"cancel", TwipsRect(1560, 2280, 1095, 615), u"Закрыть"_s, 32);
    cmdOK->setDefault(true);
    cmdSysInfo = PlacePictureButton(this, u"cmdSysInfo", u"toolbar/19", TwipsRect(2880, 2280, 1095, 615),
                                    u"Сведения о системе"_s, 32);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    picIcon = Place(new QLabel(this), u"picIcon", TwipsRect(240, 240, 540, 540));
    // The pixmap is made to the label's size, so Place has to give the label its rectangle first.
    picIcon->setPixmap(context.programIcon().pixmap(picIcon->size()));
    Label1 =
        PlaceLabel(this, u"Label1", AboutTexts::Description(), TwipsRect(960, 120, 4530, 615), DesignFont(9.75, true));
    Label2 = PlaceLabel(this, u"Label2", AboutTexts::Version(), TwipsRect(960, 780, 1500, 255),
                        DesignFont(8.25, false, true));
    Label3 = PlaceLabel(this, u"Label3", AboutTexts::Credit(), TwipsRect(960, 1140, 4530, 735), DesignFont(12, true));

    // A sunken line draws as a grey line over a white one.
    Line1 = Place(new QFrame(this), u"Line1", TwipsRect(120, 2040, 5370, 30));
    // The 30-twip height is 2 pixels at 96 dpi (15 twips each), room for the two lines.
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    FitClientArea(this, ClientSizeForOuterTwips(5730, 3555));
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // The base is a plain QWidget, which has none of QDialog's handling of Esc and Enter, so both
    // keys are mapped here. Esc closes whichever button has the focus.
    switch (event->key()) {
    case Qt::Key_Escape:
        cmdOK->click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused button, else the default one.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            focused->click();
        else
            cmdOK->click();
        return;
    default:
        // Other keys must go on to the base class, or its own key handling would be lost.
        FormWindow::keyPressEvent(event);
    }
}

void frmAbout::cmdOK_Click()
{
    close();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    // The :: calls the free function and not this member. An empty result means there is nothing
    // to report; otherwise it holds the text to show.
    if (const auto unavailable = ::StartSysInfo(context_.seams().registry, context_.seams().programStarter))
        context_.prompts().message(this, {u"Пометник"_s, *unavailable, QMessageBox::NoIcon, QMessageBox::Ok});
}
