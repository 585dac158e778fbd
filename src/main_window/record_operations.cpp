// The main window's record operations: each runs its table work from table_operations.h and then
// brings the window in line with the display routines.

#include "data/contacts_texts.h"
#include "data/database_file.h"
#include "data/identity_file.h"
#include "main_window/find_panel.h"
#include "main_window/main_window.h"
#include "main_window/merge_panel.h"
#include "operations/duplicates.h"
#include "operations/table_operations.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "widgets/design.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <memory>

using namespace Qt::StringLiterals;

void MainWindow::connectPanels()
{
    connect(ui_.findPanel->controls().findButton, &QPushButton::clicked, this, &MainWindow::findTypedName);
    connect(ui_.findPanel->controls().closeButton, &QPushButton::clicked, this, &MainWindow::closeFindPanel);
    connect(ui_.mergePanel->controls().chooseFileButton, &QPushButton::clicked, this, &MainWindow::chooseMergeFile);
    connect(ui_.mergePanel->controls().mergeButton, &QPushButton::clicked, this, &MainWindow::mergeChosenFile);
    connect(ui_.mergePanel->controls().closeButton, &QPushButton::clicked, this, &MainWindow::closeMergePanel);
}

void MainWindow::markShownLastRecord()
{
    if (table_.CurrentIndex == table_.RecordCount && table_.RecordCount > 0)
        table_.ShowingLastRecord = true;
}

// Sort.

std::optional<TableOps::LetterGroups> MainWindow::FillLetterGroups()
{
    std::optional<TableOps::LetterGroups> groups;
    trapped([&] { groups = TableOps::FillLetterGroups(table_); });
    return groups;
}

void MainWindow::sortTable(TableOps::SortOrder order)
{
    trapped([&] {
        if (table_.RecordCount < 2)
            return;
        // When the groups could not be filled the table keeps its order rather than lose records.
        if (const auto groups = FillLetterGroups()) {
            ForgetUndo();
            TableOps::RebuildFromGroups(table_, *groups, order);
        }
        RefillList();
        SelectListLine(table_.CurrentIndex - 1);
        ShowRecord();
        markShownLastRecord();
        UpdateRecordLabel();
    });
}

void MainWindow::SortAscending()
{
    sortTable(TableOps::SortOrder::Ascending);
}

void MainWindow::SortDescending()
{
    sortTable(TableOps::SortOrder::Descending);
}

// Insert.

void MainWindow::InsertRecordAbove()
{
    insertPlaceholder(TableOps::InsertAbove);
}

void MainWindow::InsertRecordBelow()
{
    insertPlaceholder(TableOps::InsertBelow);
}

void MainWindow::insertPlaceholder(bool (*insert)(RecordTable&, const QDateTime&))
{
    trapped([&] {
        if (!insert(table_, context_.seams().clock.now()))
            return; // a full book: nothing happens
        ForgetUndo();
        ShowRecord();
        RefillList();
        SelectListLine(table_.CurrentIndex - 1);
        UpdateRecordLabel();
        markShownLastRecord();
    });
}

// Delete.

void MainWindow::DeleteCurrentRecord()
{
    trapped([&] {
        if (table_.RecordCount > 0) {
            RememberForUndo();
            if (table_.CurrentIndex == table_.RecordCount)
                DeleteLastRecord();
            if (table_.CurrentIndex < table_.RecordCount)
                DeleteRecordCloseGap();
        }
        if (table_.CurrentIndex == 0)
            setForwardPicture(ForwardPicture::NewRecord);
        if (table_.CurrentIndex == 1)
            ui_.backButton->setEnabled(false);
        UpdateRecordLabel();
    });
}

void MainWindow::DeleteLastRecord()
{
    trapped([&] {
        TableOps::RemoveLast(table_);
        RefillList();
        if (table_.CurrentIndex > 0) {
            ShowRecord();
            ui_.surnameEdit->setFocus();
            SelectListLine(table_.CurrentIndex - 1);
            table_.ShowingLastRecord = true;
        } else {
            emptyShownFields();
            table_.ShowingLastRecord = false;
        }
        UpdateForwardPicture();
    });
}

void MainWindow::DeleteRecordCloseGap()
{
    trapped([&] {
        TableOps::RemoveAndCloseGap(table_);
        ShowRecord();
        RefillList();
        ui_.surnameEdit->setFocus();
        SelectListLine(table_.CurrentIndex - 1);
        table_.ShowingLastRecord = table_.CurrentIndex == table_.RecordCount;
        UpdateForwardPicture();
    });
}

void MainWindow::DeleteAllRecords()
{
    trapped([&] {
        const auto answer = context_.prompts().message(
            this, {tr("Внимание"), tr("Вы действительно хотите удалить все записи?"), QMessageBox::Question,
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes});
        if (answer != QMessageBox::Yes)
            return;
        if (table_.RecordCount > 0)
            RememberForUndo();
        TableOps::RemoveAll(table_);
        emptyShownFields();
        ui_.surnameEdit->setFocus();
        ui_.recordList->clear();
        setForwardPicture(ForwardPicture::NewRecord);
        ui_.backButton->setEnabled(false);
        UpdateRecordLabel();
    });
}

// Find.

void MainWindow::showFindPanel()
{
    ui_.findPanel->show();
    ui_.findPanel->raise();
}

void MainWindow::closeFindPanel()
{
    ui_.findPanel->hide();
}

void MainWindow::findTypedName()
{
    trapped([&] {
        const int found = TableOps::FindFirst(table_, ui_.findPanel->controls().nameEdit->text());
        if (found > 0) {
            ui_.findPanel->hide();
            table_.CurrentIndex = found;
            SelectListLine(found - 1);
            ShowRecord();
            UpdateBackButton();
            UpdateForwardPicture();
            markShownLastRecord();
        } else {
            // Nothing found: the fields stay as they are, and so does what they show.
            SelectListLine(table_.CurrentIndex - 1);
            UpdateBackButton();
            UpdateForwardPicture();
        }
        UpdateRecordLabel();
    });
}

// Merge.

void MainWindow::showMergePanel()
{
    ui_.mergePanel->show();
    ui_.mergePanel->raise();
}

void MainWindow::closeMergePanel()
{
    ui_.mergePanel->hide();
}

void MainWindow::chooseMergeFile()
{
    const QString chosen = context_.prompts().openFileName(this, tr("Выбрать базу данных"),
                                                           tr("База данных") + u"(*.Datebase)|*.Datebase"_s);
    if (!chosen.isEmpty())
        mergeFilePath_ = chosen;
}

void MainWindow::mergeChosenFile()
{
    trapped([&] {
        if (mergeFilePath_.isEmpty())
            return;
        // The file being merged is read whole before anything is appended, into a table that lives
        // only as long as the merge: a book's worth of slots is not kept for the rare merge.
        const auto buffer = std::make_unique<RecordTable>();
        RecordTable& MergeBuffer = *buffer;
        ReadDatabaseFile(mergeFilePath_, MergeBuffer, EmptyMarkerRule::KeepAsText);
        // Its entries keep the identities its own identity file holds for them, unless the book has them.
        IdentityFile::Apply(MergeBuffer, IdentityFile::PathBeside(mergeFilePath_));
        if (MergeBuffer.RecordCount == 0)
            return;
        const int room = RecordTable::Capacity - table_.RecordCount;
        if (MergeBuffer.RecordCount > room) {
            context_.prompts().message(this,
                                       {tr("Внимание"),
                                        tr("В выбранной базе данных %n запись, а в книгу поместится ещё только %1. "
                                           "Ничего не добавлено.",
                                           nullptr, MergeBuffer.RecordCount)
                                            .arg(room),
                                        QMessageBox::Warning});
            return;
        }
        RememberForUndo();
        TableOps::Append(table_, MergeBuffer);
        showFromFirstRecord();
    });
}

// Duplicates, folded from the window "Повторы".

void MainWindow::mergeEntries(const QList<int>& group, const Record& merged)
{
    trapped([&] {
        if (group.size() < 2)
            return;
        RememberForUndo();
        Duplicates::ApplyMerge(table_, group, merged);
        RefillList();
        SelectListLine(table_.CurrentIndex - 1);
        ShowRecord();
        UpdateBackButton();
        UpdateForwardPicture();
        UpdateRecordLabel();
    });
}

void MainWindow::showFromFirstRecord()
{
    RefillList();
    table_.CurrentIndex = 1;
    SelectListLine(0);
    setForwardPicture(ForwardPicture::Arrow);
    ui_.backButton->setEnabled(false);
    ShowRecord();
    markShownLastRecord(); // a single record appended to an empty book is the last one
    UpdateRecordLabel();
}

// Taking a change back.

void MainWindow::RememberForUndo()
{
    const QListWidgetItem* selected = ui_.recordList->currentItem();
    undo_ = UndoPoint{
        .table = TableOps::TakeSnapshot(table_),
        .fields = {ui_.surnameEdit->text(), ui_.telephoneEdit->text(), ui_.firstNameEdit->text(),
                   ui_.addressEdit->text(), ui_.personalDataEdit->toPlainText()},
        .selectedLine = selected && selected->isSelected() ? ui_.recordList->currentRow() : -1,
        .forwardPicture = forwardPicture_,
        .backEnabled = ui_.backButton->isEnabled(),
        .backToolbarEnabled = ui_.backToolButton->isEnabled(),
        .label = ui_.recordLabel->text(),
    };
    ui_.restoreDeletedAction->setEnabled(true);
}

void MainWindow::ForgetUndo()
{
    undo_.reset();
    ui_.restoreDeletedAction->setEnabled(false);
}

void MainWindow::restoreDeleted()
{
    trapped([&] {
        if (!undo_)
            return;
        const UndoPoint point = std::move(*undo_);
        ForgetUndo(); // one change only: what came before it stays
        TableOps::RestoreSnapshot(table_, point.table);
        RefillList();
        SelectListLine(point.selectedLine);
        const QList<QLineEdit*> fields{ui_.surnameEdit, ui_.telephoneEdit, ui_.firstNameEdit, ui_.addressEdit};
        for (qsizetype i = 0; i < fields.size(); ++i) {
            fields[i]->setText(point.fields[i]);
            fields[i]->setCursorPosition(0);
        }
        SetBoxPlainText(ui_.personalDataEdit, point.fields.last());
        setForwardPicture(point.forwardPicture);
        ui_.backButton->setEnabled(point.backEnabled);
        ui_.backToolButton->setEnabled(point.backToolbarEnabled);
        ui_.recordLabel->setText(point.label);
    });
}
