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
        PlaceLabel(this, u"Label6", u"Найти человека"_s, TwipsRect(480, 120, 1935, 375), DesignFont(9.75, true));
    ui_.nameEdit = Place(new QLineEdit(this), u"Text5", TwipsRect(360, 480, 4095, 495));
    ui_.findButton = PlacePictureButton(this, u"Command3", u"ok", TwipsRect(480, 1080, 1815, 495));
    ui_.closeButton = PlacePictureButton(this, u"Command4", u"cancel", TwipsRect(2520, 1080, 1815, 495));
    ui_.nameLabel->setBuddy(ui_.nameEdit);
    ui_.findButton->setAccessibleName(u"Найти"_s);
    ui_.closeButton->setAccessibleName(u"Закрыть поиск"_s);
    // The panel lies over the fields and the list: it needs a face of its own.
    setAutoFillBackground(true);
}
