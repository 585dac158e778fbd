/*
 * Offers four exclusive autosave choices and stores the checked one. A button's id in the group is
 * its index into the minutes table, which links loading, selection and saving. The OK button and
 * the close box both end in applyChoice, and two flags tell Form_Unload whether the choice is
 * already stored or the last attempt failed.
 */
#include "windows/form6.h"

#include "data/line_file.h"
#include "data/program_files.h"
#include "data/settings_files.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kMinutes[] = {0, 5, 10, 15};
} // namespace

Form6::Form6(WindowContext& context)
    : FormWindow(context, kFixedDialog)
    , options_(new QButtonGroup(this))
{
    SetUpWindow(this, u"Form6", u"Параметры сохранения"_s, Picture(u"toolbar/16"));

    Picture1 = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 4695, 3255));
    MayOverhang(Picture1);

    const QString captions[] = {u"Сохранять данные при выходе"_s, u"Сохранять данные при выходе и каждые 5 минут"_s,
                                u"Сохранять данные при выходе и каждые 10 минут"_s,
                                u"Сохранять данные при выходе и каждые 15 минут"_s};
    QPushButton** buttons[] = {&Option1, &Option2, &Option3, &Option4};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = PlaceCaptionButton(Picture1, u"Option%1"_s.arg(i + 1), captions[i],
                                            TwipsRect(720, 240 + 600 * i, 3255, 495));
        b->setCheckable(true);
        // The id must equal the index in kMinutes: id 2 is Option3 and stands for 10 minutes.
        options_->addButton(b, i);
        *buttons[i] = b;
    }
    options_->setExclusive(true);
    Option1->setChecked(true);

    Command1 = PlacePictureButton(Picture1, u"Command1", u"ok", TwipsRect(1800, 2640, 1095, 495), u"OK"_s);
    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
    FitClientArea(this, ClientSizeForOuterTwips(4680, 3195));
}

void Form6::Form_Load()
{
    trapped([&] {
        ApplyStoredBackground(context_, {Picture1});
        const QString stored = ReadAutosaveSetting(context_.filePath(ProgramFiles::AutosaveSetting));
        // -1 is not in kMinutes, so if it stays, no button matches and Option1 keeps its check. A
        // stored 10 matches at i = 2 and checks Option3.
        qint64 minutes = -1;
        LineFile::parseNumber(stored, minutes);
        for (int i = 0; i < 4; ++i)
            if (kMinutes[i] == minutes)
                options_->button(i)->setChecked(true);
    });
}

int Form6::SaveParameters() const
{
    // checkedId() is -1 when nothing is checked; qMax turns that into index 0, which means 0
    // minutes.
    return kMinutes[qMax(0, options_->checkedId())];
}

bool Form6::applyChoice()
{
    const int minutes = SaveParameters();
    saveFailed_ = !trapped([&] {
        WriteAutosaveSetting(context_.filePath(ProgramFiles::AutosaveSetting), minutes);
        // Set after the write and before close(), so that a Form_Unload reached from close()
        // returns true instead of storing again.
        applied_ = true;
        close();
        context_.mainWindow().applyAutosaveMinutes(minutes);
    });
    return !saveFailed_;
}

MessageRequest Form6::CloseUnsavedQuestion()
{
    return ::CloseUnsavedQuestion(u"Параметры сохранения"_s,
                                  u"Параметры сохранения не записаны. Закрыть окно без сохранения?"_s);
}

void Form6::Command1_Click()
{
    applyChoice();
}

bool Form6::Form_Unload()
{
    if (applied_)
        return true;
    // Asked only after a failed attempt; any answer but Yes tries to store once more.
    if (saveFailed_ && context_.prompts().message(this, CloseUnsavedQuestion()) == QMessageBox::Yes)
        return true;
    return applyChoice();
}
