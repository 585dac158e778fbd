#include "main_window/main_window.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "widgets/design.h"

namespace {
constexpr int kHeightWithExtraToolbar = 7290;
constexpr int kHeightWithoutExtraToolbar = 6405;
constexpr int kListHeightWithLabel = 4110;
constexpr int kListHeightWithoutLabel = 4350;
} // namespace

void MainWindow::chooseFieldFont()
{
    trapped([&] {
        const std::optional<QFont> chosen = context_.prompts().font(this);
        if (!chosen)
            return; // cancelled: the fonts stay as they are
        for (QWidget* w : std::initializer_list<QWidget*>{ui_.surnameEdit, ui_.telephoneEdit, ui_.personalDataEdit,
                                                          ui_.firstNameEdit, ui_.addressEdit}) {
            QFont f = w->font();
            SetUserFace(f, chosen->family());
            f.setBold(chosen->bold());
            f.setItalic(chosen->italic());
            f.setPointSizeF(chosen->pointSizeF());
            w->setFont(f);
        }
        QFont list = ui_.recordList->font();
        SetUserFace(list, chosen->family());
        list.setBold(chosen->bold());
        list.setItalic(chosen->italic());
        ui_.recordList->setFont(list);
    });
}

void MainWindow::toggleRecordLabel()
{
    applyRecordLabelOption();
}

void MainWindow::toggleExtraToolbar()
{
    applyExtraToolbarOption();
}

void MainWindow::applyRecordLabelOption()
{
    const bool shown = ui_.showRecordLabelAction->isChecked();
    QRect geometry = ui_.recordList->geometry();
    geometry.setHeight(TwipsToPixels(shown ? kListHeightWithLabel : kListHeightWithoutLabel));
    ui_.recordList->setGeometry(geometry);
    ui_.recordLabel->setVisible(shown);
}

void MainWindow::applyExtraToolbarOption()
{
    setHeightTwips(ui_.showExtraToolbarAction->isChecked() ? kHeightWithExtraToolbar : kHeightWithoutExtraToolbar);
}
