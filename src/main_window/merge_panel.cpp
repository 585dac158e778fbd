#include "main_window/merge_panel.h"

#include "platform/twips.h"
#include "widgets/design.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

MergePanel::MergePanel(QWidget* parent)
    : BackgroundPanel(parent)
{
    const auto stacked = [](int row) { return TwipsRect(540, 240 + 600 * row, 4215, 495); };
    //: The caption's own misspelling of "базу": a plain "Choose a database" in another language
    ui_.chooseFileButton = PlaceCaptionButton(this, u"Command5", tr("Выбрать дазу данных"), stacked(0));
    ui_.mergeButton = PlaceCaptionButton(this, u"Command6", tr("Присоединить"), stacked(1));
    ui_.closeButton = PlacePictureButton(this, u"Command7", u"cancel", stacked(2));
    ui_.closeButton->setAccessibleName(tr("Закрыть присоединение"));
    // Like the find panel, it lies over the fields and the list.
    setAutoFillBackground(true);
}
