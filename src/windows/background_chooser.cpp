#include "windows/background_chooser.h"

#include "data/background_file.h"
#include "data/program_files.h"
#include "platform/prompts.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

// The list's entries and the bitmaps that come with the program, by their names in "bkground/".
const QStringView kBuiltIn[] = {u"нет", u"Дерево", u"Трава", u"Вода"};
constexpr QStringView kOther = u"Другой";

} // namespace

BackgroundChooser::BackgroundChooser(WindowContext& context)
    : FormWindow(context, kFixedDialog)
{
    SetUpWindow(this, u"Form2", u"Фон рабочего стола"_s, Picture(u"toolbar/08"));

    ui_.previewPanel = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(1320, 120, 4455, 3015));
    ui_.previewPanel->setBackColour(palette().color(QPalette::Base));
    ui_.pictureLabel =
        PlaceLabel(this, u"Label1", u"Заставка"_s, TwipsRect(120, 3240, 1335, 255), DesignFont(9.75, true));
    ui_.pictureList = Place(new QListWidget(this), u"List1", TwipsRect(120, 3480, 3135, 1005));
    ui_.pictureList->setFont(DesignFont(8.25));
    ui_.applyButton = PlacePictureButton(this, u"Command1", u"ok", TwipsRect(4080, 3480, 2175, 495));
    ui_.closeButton = PlacePictureButton(this, u"Command2", u"cancel", TwipsRect(4080, 4080, 2175, 495));
    ui_.pictureLabel->setBuddy(ui_.pictureList);
    ui_.pictureList->setAccessibleName(ui_.pictureLabel->text());
    ui_.applyButton->setAccessibleName(u"OK"_s);
    ui_.closeButton->setAccessibleName(u"Отмена"_s);
    connect(ui_.applyButton, &QPushButton::clicked, this, &BackgroundChooser::applyPicture);
    connect(ui_.closeButton, &QPushButton::clicked, this, &BackgroundChooser::closeChooser);
    ui_.pictureList->viewport()->installEventFilter(this);
    FitClientArea(this, ClientSizeForOuterTwips(7020, 4605));
}

void BackgroundChooser::Form_Load()
{
    for (QStringView entry : kBuiltIn)
        ui_.pictureList->addItem(entry.toString());
    ui_.pictureList->addItem(kOther.toString());
    ui_.pictureList->setCurrentRow(-1);
    ui_.pictureList->clearSelection();
}

bool BackgroundChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_.pictureList->viewport() && event->type() == QEvent::MouseButtonRelease)
        showPreview();
    return FormWindow::eventFilter(watched, event);
}

QString BackgroundChooser::builtInPicture() const
{
    const QListWidgetItem* item = ui_.pictureList->currentItem();
    if (!item || !item->isSelected())
        return {};
    for (QStringView name : kBuiltIn)
        if (item->text() == name)
            return context_.filePath(QString(u"bkground/"_s + name + u".bmp"_s));
    return {};
}

bool BackgroundChooser::otherSelected() const
{
    const QListWidgetItem* item = ui_.pictureList->currentItem();
    return item && item->isSelected() && item->text() == kOther;
}

void BackgroundChooser::showPreview()
{
    // The preview arms no trap of its own; a picture that cannot be shown is reported like any other
    // failure of this window, so "Пропустить" gives the chooser back.
    trapped([&] {
        if (const QString builtIn = builtInPicture(); !builtIn.isEmpty()) {
            ui_.previewPanel->setPicture(context_.picture(builtIn));
        } else if (otherSelected()) {
            const QString chosen =
                context_.prompts().openFileName(this, u"Выбор рисунка для рабочего фона"_s, u"Рисунки(*.bmp)|*.bmp"_s);
            if (!QFileInfo(chosen).fileName().isEmpty()) {
                otherPicture_ = chosen;
                ui_.previewPanel->setPicture(context_.picture(chosen));
            }
        }
    });
}

void BackgroundChooser::applyPicture()
{
    trapped([&] {
        // The selected entry is one built-in picture or "Другой", never both.
        QString chosen = builtInPicture();
        if (!otherPicture_.isEmpty() && otherSelected())
            chosen = otherPicture_;
        if (!chosen.isEmpty())
            context_.showBackground(chosen, BackgroundMoment::Apply);
        WriteBackgroundFile(context_.filePath(ProgramFiles::Background), chosen);
    });
}

void BackgroundChooser::closeChooser()
{
    close();
}
