/*
 * Loads the owner's data into seven edit boxes and writes them back on closing. Boxes and record
 * fields are paired purely by index: boxes() and OwnerLines must list the same items in the same
 * order, both when reading and when saving. ReadOwnerData decides through startedFromFile_ whether
 * the boxes may be edited, and Form_Unload uses the same flag to decide whether to write at all.
 */
#include "windows/form8.h"

#include "data/owner_file.h"
#include "data/program_files.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"

using namespace Qt::StringLiterals;

Form8::Form8(WindowContext& context)
    : FormWindow(context, kFixedDialog)
{
    SetUpWindow(this, u"Form8", u"О пользователе"_s, Picture(u"toolbar/13"));

    Picture1 = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 5535, 6855));
    MayOverhang(Picture1);

    // Each row names its label and box by pointer to member, so the loop below can set the fields
    // of this window. The rows follow Text1 to Text7, while the label numbers do not run in order;
    // the boxes are also created in this order, which Qt takes as the initial tab order.
    const struct {
        QLabel* Form8::*label;
        QStringView labelName;
        QString caption;
        QLineEdit* Form8::*box;
        QStringView boxName;
        int labelTop;
        int boxTop;
    } rows[] = {
        {&Form8::Label1, u"Label1", u"Фамилия"_s, &Form8::Text1, u"Text1", 120, 480},
        {&Form8::Label4, u"Label4", u"Имя"_s, &Form8::Text2, u"Text2", 1080, 1440},
        {&Form8::Label5, u"Label5", u"Адрес"_s, &Form8::Text3, u"Text3", 2040, 2400},
        {&Form8::Label2, u"Label2", u"Телефон домашний"_s, &Form8::Text4, u"Text4", 3000, 3360},
        {&Form8::Label3, u"Label3", u"Телефон рабочий"_s, &Form8::Text5, u"Text5", 3960, 4320},
        {&Form8::Label7, u"Label7", u"Паспортные данные"_s, &Form8::Text6, u"Text6", 5040, 5400},
        {&Form8::Label8, u"Label8", u"Страховой полис"_s, &Form8::Text7, u"Text7", 6000, 6360},
    };
    const QFont labelFont = DesignFont(9.75, true);
    for (const auto& r : rows) {
        this->*r.label = PlaceLabel(Picture1, r.labelName, r.caption, TwipsRect(240, r.labelTop, 5175, 360), labelFont);
        auto* box = Place(new QLineEdit(Picture1), r.boxName, TwipsRect(120, r.boxTop, 5295, 495));
        box->setFont(DesignFont(9.75));
        OnTooltipPaper(box);
        (this->*r.label)->setBuddy(box);
        this->*r.box = box;
    }
    Text1->setToolTip(u"Поле \"Фамилия\""_s);
    // The address box carries the first-name tooltip, as the main window's first-name box does.
    Text3->setToolTip(u"Поле \"Имя\""_s);

    FitClientArea(this, ClientSizeForOuterTwips(5520, 6885));
}

std::array<QLineEdit*, 7> Form8::boxes() const
{
    return {Text1, Text2, Text3, Text4, Text5, Text6, Text7};
}

void Form8::Form_Load()
{
    // The card is read even when the background fails, so that the boxes always start from the file.
    trapped([&] { ApplyStoredBackground(context_, {Picture1}); });
    ReadOwnerData();
}

void Form8::ReadOwnerData()
{
    // Declared outside the guarded block so that fields filled before a failure still reach the
    // boxes.
    OwnerInfo owner;
    trapped([&] {
        try {
            ReadOwnerFile(context_.filePath(ProgramFiles::Owner), owner);
        } catch (const AppError& e) {
            // A missing file is created on close; a short one is filled up to its last line.
            startedFromFile_ = e.code() == ErrorCode::FileNotFound || e.code() == ErrorCode::InputPastEnd;
            // Rethrown so that trapped still handles the failure; this handler only records
            // whether saving is allowed. With any other error code the flag is false, the boxes
            // become read-only and closing writes nothing.
            throw;
        }
        startedFromFile_ = true;
    });
    const auto box = boxes();
    // OwnerLines may not have more entries than boxes() returns, since box[i] is not
    // range-checked.
    for (std::size_t i = 0; i < OwnerLines.size(); ++i) {
        box[i]->setText(owner.*OwnerLines[i]);
        // What would be typed here could not be saved without losing what the file holds.
        box[i]->setReadOnly(!startedFromFile_);
    }
}

MessageRequest Form8::CloseUnsavedQuestion()
{
    // The leading :: selects the free function; without it the name would find this member, which
    // takes no arguments.
    return ::CloseUnsavedQuestion(u"О пользователе"_s,
                                  u"Данные о владельце не сохранены. Закрыть окно без сохранения?"_s);
}

bool Form8::Form_Unload()
{
    if (!startedFromFile_)
        return true;
    // On the first close saveFailed_ is false, so no question appears and the save is tried
    // directly. After a failure, Yes leaves without saving and any other answer tries again with
    // the current text.
    if (saveFailed_ && context_.prompts().message(this, CloseUnsavedQuestion()) == QMessageBox::Yes)
        return true;
    OwnerInfo owner;
    const auto box = boxes();
    for (std::size_t i = 0; i < OwnerLines.size(); ++i)
        owner.*OwnerLines[i] = box[i]->text();
    saveFailed_ = !trapped([&] { WriteOwnerFile(context_.filePath(ProgramFiles::Owner), owner); });
    return !saveFailed_;
}
