#include "windows/background_chooser.h"

#include "data/background_file.h"
#include "data/program_files.h"
#include "platform/prompts.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPixmap>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// The bitmaps that come with the program, by their names in "bkground/", which the list shows in the
// program's language.
const QStringView kBuiltIn[] = {u"нет", u"Дерево", u"Трава", u"Вода"};
const char* const kBuiltInCaptions[] = {
    QT_TRANSLATE_NOOP("BackgroundChooser", "нет"), QT_TRANSLATE_NOOP("BackgroundChooser", "Дерево"),
    QT_TRANSLATE_NOOP("BackgroundChooser", "Трава"), QT_TRANSLATE_NOOP("BackgroundChooser", "Вода")};
// The list's last entry, after the built-in pictures.
constexpr int kOtherRow = std::size(kBuiltIn);

} // namespace

BackgroundChooser::BackgroundChooser(WindowContext& context)
    : FormWindow(context, kFixedDialog)
{
    SetUpWindow(this, u"Form2", tr("Фон рабочего стола"), Picture(u"toolbar/08"));

    ui_.previewPanel = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(1320, 120, 4455, 3015));
    ui_.previewPanel->setBackColour(palette().color(QPalette::Base));
    ui_.pictureLabel =
        PlaceLabel(this, u"Label1", tr("Заставка"), TwipsRect(120, 3240, 1335, 255), DesignFont(9.75, true));
    ui_.pictureList = Place(new QListWidget(this), u"List1", TwipsRect(120, 3480, 3135, 1005));
    ui_.pictureList->setFont(DesignFont(8.25));
    ui_.applyButton = PlacePictureButton(this, u"Command1", u"ok", TwipsRect(4080, 3480, 2175, 495));
    ui_.closeButton = PlacePictureButton(this, u"Command2", u"cancel", TwipsRect(4080, 4080, 2175, 495));
    ui_.pictureLabel->setBuddy(ui_.pictureList);
    ui_.pictureList->setAccessibleName(ui_.pictureLabel->text());
    ui_.applyButton->setAccessibleName(tr("OK"));
    ui_.closeButton->setAccessibleName(tr("Отмена"));
    connect(ui_.applyButton, &QPushButton::clicked, this, &BackgroundChooser::applyPicture);
    connect(ui_.closeButton, &QPushButton::clicked, this, &BackgroundChooser::closeChooser);
    ui_.pictureList->viewport()->installEventFilter(this);
    FitClientArea(this, ClientSizeForOuterTwips(7020, 4605));
}

void BackgroundChooser::Form_Load()
{
    for (const char* caption : kBuiltInCaptions)
        ui_.pictureList->addItem(tr(caption));
    ui_.pictureList->addItem(tr("Другой"));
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
    const int row = ui_.pictureList->currentRow();
    if (!item || !item->isSelected() || row < 0 || row >= kOtherRow)
        return {};
    return context_.filePath(QString(u"bkground/"_s + kBuiltIn[row] + u".bmp"_s));
}

bool BackgroundChooser::otherSelected() const
{
    const QListWidgetItem* item = ui_.pictureList->currentItem();
    return item && item->isSelected() && ui_.pictureList->currentRow() == kOtherRow;
}

void BackgroundChooser::showPreview()
{
    // The preview arms no trap of its own; a picture that cannot be shown is reported like any other
    // failure of this window, so "Пропустить" gives the chooser back.
    trapped([&] {
        if (const QString builtIn = builtInPicture(); !builtIn.isEmpty()) {
            ui_.previewPanel->setPicture(context_.picture(builtIn));
        } else if (otherSelected()) {
            const QString chosen = context_.prompts().openFileName(this, tr("Выбор рисунка для рабочего фона"),
                                                                   tr("Рисунки(*.bmp)|*.bmp"));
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
