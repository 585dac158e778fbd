#include "main_window/main_window.h"
#include "platform/prompts.h"
#include "widgets/design.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kFieldLengthLimit = 25;
const QString kForbiddenCharacters = u"`~^&"_s;
} // namespace

bool MainWindow::CheckPersonalData()
{
    const QString text = ui_.personalDataEdit->toPlainText();
    const bool forbidden =
        std::any_of(text.begin(), text.end(), [](QChar c) { return kForbiddenCharacters.contains(c); });
    if (!forbidden)
        return true;
    context_.prompts().message(this, {tr("Внимание"), tr("Знаки (` ~ ^ &) запрещены в написании!")});
    SetBoxPlainText(ui_.personalDataEdit, text);
    return false;
}

void MainWindow::TruncateShownFields()
{
    for (QLineEdit* field : {ui_.surnameEdit, ui_.telephoneEdit, ui_.firstNameEdit, ui_.addressEdit})
        if (field->text().size() > kFieldLengthLimit)
            field->setText(field->text().left(kFieldLengthLimit));
}

bool MainWindow::shownFieldsEmpty() const
{
    return ui_.surnameEdit->text().isEmpty() && ui_.telephoneEdit->text().isEmpty() &&
           ui_.firstNameEdit->text().isEmpty() && ui_.addressEdit->text().isEmpty() &&
           ui_.personalDataEdit->toPlainText().isEmpty();
}

bool MainWindow::showingNewRecordForm() const
{
    return table_.CurrentIndex == table_.RecordCount && !table_.ShowingLastRecord;
}

void MainWindow::emptyShownFields()
{
    for (QLineEdit* field : {ui_.surnameEdit, ui_.telephoneEdit, ui_.firstNameEdit, ui_.addressEdit})
        field->clear();
    ui_.personalDataEdit->clear();
}

void MainWindow::showMissingSurnameMessage()
{
    context_.prompts().message(this, {tr("Внимание"), tr("Введите пожалуйста фамилию")});
}

// The typed new record becomes record N + 1; the fields are left empty for the next one.
void MainWindow::appendShownRecord()
{
    const int slot = table_.RecordCount + 1;
    if (slot > RecordTable::Capacity)
        throw AppError(ErrorCode::SubscriptOutOfRange, u"record slot %1"_s.arg(slot));
    ForgetUndo();
    table_.RecordCount = slot;
    table_.CurrentIndex = slot;
    // A new entry with a UID of its own; storing it stamps the time.
    table_[slot] = Record{};
    table_[slot].Identity.uid = NewEntryUid();
    StoreShownRecord();
    emptyShownFields();
    setForwardPicture(ForwardPicture::NewRecord);
    ui_.recordList->addItem(table_.ListLine(slot));
    table_.ShowingLastRecord = false;
}

void MainWindow::storeAndShowPrevious()
{
    trapped([&] {
        if (!CheckPersonalData())
            return;
        UpdateForwardPicture();
        TruncateShownFields();
        UpdateBackButton();
        if (table_.RecordCount > 1 && table_.CurrentIndex > 1) {
            if (table_.CurrentIndex == table_.RecordCount && shownFieldsEmpty()) {
                ShowRecord();
                table_.ShowingLastRecord = true;
            } else if (!showingNewRecordForm()) {
                StoreShownRecord();
                RefillList();
                --table_.CurrentIndex;
                ShowRecord();
            } else if (table_.RecordCount < RecordTable::Capacity) {
                // Something typed into the new-record form: keep it as Forward would, then show it as
                // the last record, rather than write it over the stored last record.
                if (ui_.surnameEdit->text().isEmpty()) {
                    showMissingSurnameMessage();
                    ui_.surnameEdit->setFocus();
                    return;
                }
                appendShownRecord();
                ShowRecord();
                table_.ShowingLastRecord = true;
            }
        }
        SelectListLine(table_.CurrentIndex - 1);
        UpdateBackButton();
        UpdateRecordLabel();
    });
}

void MainWindow::storeAndShowNext()
{
    trapped([&] {
        if (table_.RecordCount == RecordTable::Capacity)
            return;
        if (!CheckPersonalData())
            return;
        TruncateShownFields();
        UpdateBackButton();
        if (table_.CurrentIndex == table_.RecordCount) {
            if (table_.ShowingLastRecord) {
                if (table_.RecordCount > 0) {
                    StoreShownRecord();
                    RefillList();
                    SelectListLine(table_.CurrentIndex - 1);
                    ui_.surnameEdit->setFocus();
                }
                emptyShownFields();
                setForwardPicture(ForwardPicture::NewRecord);
                table_.ShowingLastRecord = false;
                return;
            }
            if (shownFieldsEmpty()) {
                ui_.surnameEdit->setFocus();
                return;
            }
            if (ui_.surnameEdit->text().isEmpty()) {
                showMissingSurnameMessage();
                ui_.surnameEdit->setFocus();
                return;
            }
            appendShownRecord();
        } else if (table_.CurrentIndex < table_.RecordCount) {
            StoreShownRecord();
            ++table_.CurrentIndex;
            ShowRecord();
            RefillList();
            if (table_.CurrentIndex == table_.RecordCount)
                table_.ShowingLastRecord = true;
        }
        ui_.surnameEdit->setFocus();
        SelectListLine(table_.CurrentIndex - 1);
        UpdateBackButton();
        UpdateRecordLabel();
    });
}

void MainWindow::showSelectedLineAtKey(int key)
{
    Q_UNUSED(key); // every key shows the line selected before it
    trapped([&] {
        UpdateForwardPicture();
        UpdateBackButton();
        const int selected = ui_.recordList->currentRow();
        if (table_.RecordCount > 0 && selected >= 0 && ui_.recordList->currentItem()->isSelected()) {
            table_.CurrentIndex = selected + 1;
            ShowRecord();
        }
        UpdateBackButton();
        if (table_.CurrentIndex == table_.RecordCount)
            table_.ShowingLastRecord = true;
        UpdateRecordLabel();
    });
}

void MainWindow::showPickedLine()
{
    trapped([&] {
        UpdateBackButton();
        if (table_.RecordCount > 0) {
            const auto selected = ui_.recordList->selectedItems();
            const QString line = selected.isEmpty() ? QString() : selected.first()->text();
            int match = 0;
            for (int i = 1; i <= table_.RecordCount; ++i)
                if (table_.ListLine(i) == line)
                    match = i;
            if (match > 0) {
                table_.CurrentIndex = match;
                ShowRecord();
            }
        }
        UpdateBackButton();
        UpdateForwardPicture();
        if (table_.CurrentIndex == table_.RecordCount)
            table_.ShowingLastRecord = true;
        UpdateRecordLabel();
    });
}

void MainWindow::pickListLine(int slot)
{
    SelectListLine(slot - 1);
    // A click leaves the focus on the line it chose.
    ui_.recordList->setFocus();
    showPickedLine();
}

void MainWindow::dialFromList()
{
    action(u"Позвонитьпотелефону"_s)->trigger();
}
