#include "windows/owner_card.h"

#include "data/owner_file.h"
#include "data/program_files.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"

using namespace Qt::StringLiterals;

OwnerCard::OwnerCard(WindowContext& context)
    : FormWindow(context, kFixedDialog)
{
    SetUpWindow(this, u"Form8", tr("О пользователе"), Picture(u"toolbar/13"));

    ui_.backgroundPanel = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 5535, 6855));
    MayOverhang(ui_.backgroundPanel);

    const struct {
        QLabel* Controls::*label;
        QStringView labelName;
        QString caption;
        QLineEdit* Controls::*box;
        QStringView boxName;
        int labelTop;
        int boxTop;
    } rows[] = {
        {&Controls::surnameLabel, u"Label1", tr("Фамилия"), &Controls::surnameEdit, u"Text1", 120, 480},
        {&Controls::firstNameLabel, u"Label4", tr("Имя"), &Controls::firstNameEdit, u"Text2", 1080, 1440},
        {&Controls::addressLabel, u"Label5", tr("Адрес"), &Controls::addressEdit, u"Text3", 2040, 2400},
        {&Controls::homePhoneLabel, u"Label2", tr("Телефон домашний"), &Controls::homePhoneEdit, u"Text4", 3000, 3360},
        {&Controls::workPhoneLabel, u"Label3", tr("Телефон рабочий"), &Controls::workPhoneEdit, u"Text5", 3960, 4320},
        {&Controls::passportDataLabel, u"Label7", tr("Паспортные данные"), &Controls::passportDataEdit, u"Text6", 5040,
         5400},
        {&Controls::insurancePolicyLabel, u"Label8", tr("Страховой полис"), &Controls::insurancePolicyEdit, u"Text7",
         6000, 6360},
    };
    const QFont labelFont = DesignFont(9.75, true);
    for (const auto& r : rows) {
        ui_.*r.label =
            PlaceLabel(ui_.backgroundPanel, r.labelName, r.caption, TwipsRect(240, r.labelTop, 5175, 360), labelFont);
        auto* box = Place(new QLineEdit(ui_.backgroundPanel), r.boxName, TwipsRect(120, r.boxTop, 5295, 495));
        box->setFont(DesignFont(9.75));
        OnTooltipPaper(box);
        (ui_.*r.label)->setBuddy(box);
        ui_.*r.box = box;
    }
    ui_.surnameEdit->setToolTip(tr("Поле \"Фамилия\""));
    // The address box carries the first-name tooltip, as the main window's first-name box does.
    ui_.addressEdit->setToolTip(tr("Поле \"Имя\""));

    FitClientArea(this, ClientSizeForOuterTwips(5520, 6885));
}

std::array<QLineEdit*, 7> OwnerCard::boxes() const
{
    return {ui_.surnameEdit,   ui_.firstNameEdit,    ui_.addressEdit,        ui_.homePhoneEdit,
            ui_.workPhoneEdit, ui_.passportDataEdit, ui_.insurancePolicyEdit};
}

void OwnerCard::Form_Load()
{
    // The card is read even when the background fails, so that the boxes always start from the file.
    trapped([&] { ApplyStoredBackground(context_, {ui_.backgroundPanel}); });
    ReadOwnerData();
}

void OwnerCard::ReadOwnerData()
{
    OwnerInfo owner;
    trapped([&] {
        try {
            ReadOwnerFile(context_.filePath(ProgramFiles::Owner), owner);
        } catch (const AppError& e) {
            // A missing file is created on close; a short one is filled up to its last line.
            startedFromFile_ = e.code() == ErrorCode::FileNotFound || e.code() == ErrorCode::InputPastEnd;
            throw;
        }
        startedFromFile_ = true;
    });
    const auto box = boxes();
    for (std::size_t i = 0; i < OwnerLines.size(); ++i) {
        box[i]->setText(owner.*OwnerLines[i]);
        // What would be typed here could not be saved without losing what the file holds.
        box[i]->setReadOnly(!startedFromFile_);
    }
}

MessageRequest OwnerCard::CloseUnsavedQuestion()
{
    return ::CloseUnsavedQuestion(tr("О пользователе"),
                                  tr("Данные о владельце не сохранены. Закрыть окно без сохранения?"));
}

bool OwnerCard::Form_Unload()
{
    if (!startedFromFile_)
        return true;
    if (saveFailed_ && context_.prompts().message(this, CloseUnsavedQuestion()) == QMessageBox::Yes)
        return true;
    OwnerInfo owner;
    const auto box = boxes();
    for (std::size_t i = 0; i < OwnerLines.size(); ++i)
        owner.*OwnerLines[i] = box[i]->text();
    saveFailed_ = !trapped([&] { WriteOwnerFile(context_.filePath(ProgramFiles::Owner), owner); });
    return !saveFailed_;
}
