/*
 * Shows a list of backgrounds, previews the one picked and stores the choice. Releasing the mouse
 * over the list loads the preview; OK then reads the list's selection afresh instead of asking
 * what the preview shows. A bitmap of the user's own is kept in otherPicture_ between those two
 * steps. The chosen path goes first to the context, which shows it behind the panels, and then
 * into the background file.
 */
#include "windows/form2.h"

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
// Kept out of kBuiltIn, so builtInPicture() is empty for it and the mouse handler goes on to the
// file dialog.
constexpr QStringView kOther = u"Другой";

} // namespace

Form2::Form2(WindowContext& context)
    : FormWindow(context, kFixedDialog)
{
    SetUpWindow(this, u"Form2", u"Фон рабочего стола"_s, Picture(u"toolbar/08"));

    Picture1 = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(1320, 120, 4455, 3015));
    Picture1->setBackColour(palette().color(QPalette::Base));
    Label1 = PlaceLabel(this, u"Label1", u"Заставка"_s, TwipsRect(120, 3240, 1335, 255), DesignFont(9.75, true));
    List1 = Place(new QListWidget(this), u"List1", TwipsRect(120, 3480, 3135, 1005));
    List1->setFont(DesignFont(8.25));
    Command1 = PlacePictureButton(this, u"Command1", u"ok", TwipsRect(4080, 3480, 2175, 495));
    Command2 = PlacePictureButton(this, u"Command2", u"cancel", TwipsRect(4080, 4080, 2175, 495));
    Label1->setBuddy(List1);
    List1->setAccessibleName(Label1->text());
    Command1->setAccessibleName(u"OK"_s);
    Command2->setAccessibleName(u"Отмена"_s);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    // An item view gets its mouse events through its viewport, so a filter on List1 itself would
    // miss the release.
    List1->viewport()->installEventFilter(this);
    FitClientArea(this, ClientSizeForOuterTwips(7020, 4605));
}

void Form2::Form_Load()
{
    for (QStringView entry : kBuiltIn)
        List1->addItem(entry.toString());
    List1->addItem(kOther.toString());
    // No entry starts out chosen, so both selection tests fail until the user picks one.
    List1->setCurrentRow(-1);
    List1->clearSelection();
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonRelease)
        List1_MouseUp();
    // The release is only observed: it still goes on to the list.
    return FormWindow::eventFilter(watched, event);
}

QString Form2::builtInPicture() const
{
    const QListWidgetItem* item = List1->currentItem();
    // An item can be current without being selected, so both are checked.
    if (!item || !item->isSelected())
        return {};
    // "Вода" gives bkground/Вода.bmp under the program folder; "нет" names a bitmap in the same
    // way.
    for (QStringView name : kBuiltIn)
        if (item->text() == name)
            return context_.filePath(QString(u"bkground/"_s + name + u".bmp"_s));
    return {};
}

bool Form2::otherSelected() const
{
    const QListWidgetItem* item = List1->currentItem();
    return item && item->isSelected() && item->text() == kOther;
}

void Form2::List1_MouseUp()
{
    // The preview arms no trap of its own; a picture that cannot be shown is reported like any other
    // failure of this window, so "Пропустить" gives the chooser back.
    trapped([&] {
        if (const QString builtIn = builtInPicture(); !builtIn.isEmpty()) {
            Picture1->setPicture(context_.picture(builtIn));
        } else if (otherSelected()) {
            const QString chosen =
                context_.prompts().openFileName(this, u"Выбор рисунка для рабочего фона"_s, u"Рисунки(*.bmp)|*.bmp"_s);
            // A path with no file name, such as an empty one, leaves the earlier choice and
            // preview in place.
            if (!QFileInfo(chosen).fileName().isEmpty()) {
                otherPicture_ = chosen;
                Picture1->setPicture(context_.picture(chosen));
            }
        }
    });
}

void Form2::Command1_Click()
{
    trapped([&] {
        // The selected entry is one built-in picture or "Другой", never both.
        QString chosen = builtInPicture();
        // A file chosen earlier counts only while "Другой" is selected: after a click on "Трава"
        // the built-in bitmap is used.
        if (!otherPicture_.isEmpty() && otherSelected())
            chosen = otherPicture_;
        if (!chosen.isEmpty())
            context_.showBackground(chosen, BackgroundMoment::Apply);
        // Comes after showBackground(): if that throws, the write is skipped and the stored path
        // stays as it was.
        WriteBackgroundFile(context_.filePath(ProgramFiles::Background), chosen);
    });
}

void Form2::Command2_Click()
{
    close();
}
