#include "windows/save_parameters_window.h"

#include "data/line_file.h"
#include "data/program_files.h"
#include "data/settings_files.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kMinutes[] = {0, 5, 10, 15};
} // namespace

SaveParametersWindow::SaveParametersWindow(WindowContext& context)
    : FormWindow(context, kFixedDialog)
    , options_(new QButtonGroup(this))
{
    SetUpWindow(this, u"Form6", tr("Параметры сохранения"), Picture(u"toolbar/16"));

    ui_.backgroundPanel = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 4695, 3255));
    MayOverhang(ui_.backgroundPanel);

    const QString captions[] = {tr("Сохранять данные при выходе"), tr("Сохранять данные при выходе и каждые 5 минут"),
                                tr("Сохранять данные при выходе и каждые 10 минут"),
                                tr("Сохранять данные при выходе и каждые 15 минут")};
    QPushButton** buttons[] = {&ui_.onExitOption, &ui_.every5MinutesOption, &ui_.every10MinutesOption,
                               &ui_.every15MinutesOption};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = PlaceCaptionButton(ui_.backgroundPanel, u"Option%1"_s.arg(i + 1), captions[i],
                                            TwipsRect(720, 240 + 600 * i, 3255, 495));
        b->setCheckable(true);
        options_->addButton(b, i);
        *buttons[i] = b;
    }
    options_->setExclusive(true);
    ui_.onExitOption->setChecked(true);

    ui_.applyButton =
        PlacePictureButton(ui_.backgroundPanel, u"Command1", u"ok", TwipsRect(1800, 2640, 1095, 495), tr("OK"));
    connect(ui_.applyButton, &QPushButton::clicked, this, &SaveParametersWindow::confirmChoice);
    FitClientArea(this, ClientSizeForOuterTwips(4680, 3195));
}

void SaveParametersWindow::Form_Load()
{
    trapped([&] {
        ApplyStoredBackground(context_, {ui_.backgroundPanel});
        const QString stored = ReadAutosaveSetting(context_.filePath(ProgramFiles::AutosaveSetting));
        qint64 minutes = -1;
        LineFile::parseNumber(stored, minutes);
        for (int i = 0; i < 4; ++i)
            if (kMinutes[i] == minutes)
                options_->button(i)->setChecked(true);
    });
}

int SaveParametersWindow::chosenMinutes() const
{
    return kMinutes[qMax(0, options_->checkedId())];
}

bool SaveParametersWindow::applyChoice()
{
    const int minutes = chosenMinutes();
    saveFailed_ = !trapped([&] {
        WriteAutosaveSetting(context_.filePath(ProgramFiles::AutosaveSetting), minutes);
        applied_ = true;
        close();
        context_.mainView().applyAutosaveMinutes(minutes);
    });
    return !saveFailed_;
}

MessageRequest SaveParametersWindow::CloseUnsavedQuestion()
{
    return ::CloseUnsavedQuestion(tr("Параметры сохранения"),
                                  tr("Параметры сохранения не записаны. Закрыть окно без сохранения?"));
}

void SaveParametersWindow::confirmChoice()
{
    applyChoice();
}

bool SaveParametersWindow::Form_Unload()
{
    if (applied_)
        return true;
    if (saveFailed_ && context_.prompts().message(this, CloseUnsavedQuestion()) == QMessageBox::Yes)
        return true;
    return applyChoice();
}
