#include "main_window/find_panel.h"

#include "platform/twips.h"
#include "widgets/design.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

FindPanel::FindPanel(QWidget* parent)
    : BackgroundPanel(parent)
{
    ui_.nameLabel =
        PlaceLabel(this, u"Label6", tr("Найти человека"), TwipsRect(480, 120, 1935, 375), DesignFont(9.75, true));
    ui_.nameEdit = Place(new QLineEdit(this), u"Text5", TwipsRect(360, 480, 4095, 495));
    ui_.findButton = PlacePictureButton(this, u"Command3", u"ok", TwipsRect(480, 1080, 1815, 495));
    ui_.closeButton = PlacePictureButton(this, u"Command4", u"cancel", TwipsRect(2520, 1080, 1815, 495));
    ui_.nameLabel->setBuddy(ui_.nameEdit);
    ui_.findButton->setAccessibleName(tr("Найти"));
    ui_.closeButton->setAccessibleName(tr("Закрыть поиск"));
    // The panel lies over the fields and the list: it needs a face of its own.
    setAutoFillBackground(true);
}
