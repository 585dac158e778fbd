#include "windows/about_window.h"

#include "platform/prompts.h"
#include "platform/registry.h"
#include "widgets/design.h"
#include "windows/about_texts.h"

#include <QIcon>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

AboutWindow::AboutWindow(WindowContext& context)
    : FormWindow(context, kFixedDialog)
{
    SetUpWindow(this, u"frmAbout", tr("О программе"), Picture(u"toolbar/19"));

    // First in the focus chain, so the window opens with the default button focused.
    ui_.closeButton =
        PlacePictureButton(this, u"cmdOK", u"cancel", TwipsRect(1560, 2280, 1095, 615), tr("Закрыть"), 32);
    ui_.closeButton->setDefault(true);
    ui_.systemInfoButton = PlacePictureButton(this, u"cmdSysInfo", u"toolbar/19", TwipsRect(2880, 2280, 1095, 615),
                                              tr("Сведения о системе"), 32);
    connect(ui_.closeButton, &QPushButton::clicked, this, &AboutWindow::closeWindow);
    connect(ui_.systemInfoButton, &QPushButton::clicked, this, &AboutWindow::showSystemInformation);

    ui_.iconLabel = Place(new QLabel(this), u"picIcon", TwipsRect(240, 240, 540, 540));
    ui_.iconLabel->setPixmap(context.programIcon().pixmap(ui_.iconLabel->size()));
    ui_.descriptionLabel =
        PlaceLabel(this, u"Label1", AboutTexts::Description(), TwipsRect(960, 120, 4530, 615), DesignFont(9.75, true));
    ui_.versionLabel = PlaceLabel(this, u"Label2", AboutTexts::Version(), TwipsRect(960, 780, 1500, 255),
                                  DesignFont(8.25, false, true));
    ui_.creditLabel =
        PlaceLabel(this, u"Label3", AboutTexts::Credit(), TwipsRect(960, 1140, 4530, 735), DesignFont(12, true));

    // A sunken line draws as a grey line over a white one.
    ui_.separatorLine = Place(new QFrame(this), u"Line1", TwipsRect(120, 2040, 5370, 30));
    ui_.separatorLine->setFrameShape(QFrame::HLine);
    ui_.separatorLine->setFrameShadow(QFrame::Sunken);

    FitClientArea(this, ClientSizeForOuterTwips(5730, 3555));
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        ui_.closeButton->click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused button, else the default one.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            focused->click();
        else
            ui_.closeButton->click();
        return;
    default:
        FormWindow::keyPressEvent(event);
    }
}

void AboutWindow::closeWindow()
{
    close();
}

void AboutWindow::showSystemInformation()
{
    StartSysInfo();
}

void AboutWindow::StartSysInfo()
{
    if (const auto unavailable = ::StartSysInfo(context_.seams().registry, context_.seams().programStarter)) {
        //: The program's title in its message boxes: a name, transliterated rather than translated.
        context_.prompts().message(this, {tr("Пометник"), *unavailable, QMessageBox::NoIcon, QMessageBox::Ok});
    }
}
