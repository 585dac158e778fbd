// The main window's record operations: each runs its table work from table_operations.h and then
// brings the window in line with the display routines.

#include "data/database_file.h"
#include "main_window/form1.h"
#include "operations/table_operations.h"
#include "platform/prompts.h"
#include "program/program.h"
#include "widgets/design.h"

#include <QMenu>

using namespace Qt::StringLiterals;

void Form1::createFindPanel()
{
    Label6 =
        PlaceLabel(Picture2, u"Label6", u"Найти человека"_s, TwipsRect(480, 120, 1935, 375), DesignFont(9.75, true));
    Text5 = Place(new QLineEdit(Picture2), u"Text5", TwipsRect(360, 480, 4095, 495));
    Command3 = PlacePictureButton(Picture2, u"Command3", u"ok", TwipsRect(480, 1080, 1815, 495));
    Command4 = PlacePictureButton(Picture2, u"Command4", u"cancel", TwipsRect(2520, 1080, 1815, 495));
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    // The panel lies over the fields and the list: it needs a face of its own.
    Picture2->setAutoFillBackground(true);
}

void Form1::createMergePanel()
{
    const auto stacked = [](int row) { return TwipsRect(540, 240 + 600 * row, 4215, 495); };
    Command5 = PlaceCaptionButton(Picture4, u"Command5", u"Выбрать дазу данных"_s, stacked(0));
    Command6 = PlaceCaptionButton(Picture4, u"Command6", u"Присоединить"_s, stacked(1));
    Command7 = PlacePictureButton(Picture4, u"Command7", u"cancel", stacked(2));
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    Picture4->setAutoFillBackground(true);
}

// Raises the flag but does not lower one that was set earlier. The count test keeps an empty table
// out, where index 0 equals count 0.
void Form1::markShownLastRecord()
{
    if (table_.CurrentIndex == table_.RecordCount && table_.RecordCount > 0)
        table_.ShowingLastRecord = true;
}

// Sort.

std::optional<TableOps::LetterGroups> Form1::FillLetterGroups()
{
    // If the fill throws, the assignment is not reached and the optional stays empty, which
    // sortTable takes as the signal not to rebuild.
    std::optional<TableOps::LetterGroups> groups;
    trapped([&] { groups = TableOps::FillLetterGroups(table_); });
    return groups;
}

void Form1::sortTable(TableOps::SortOrder order)
{
    trapped([&] {
        if (table_.RecordCount < 2)
            return;
        // When the groups could not be filled the table keeps its order rather than lose records.
        if (const auto groups = FillLetterGroups())
            TableOps::RebuildFromGroups(table_, *groups, order);
        RefillList();
        SelectListLine(table_.CurrentIndex - 1);
        ShowRecord();
        markShownLastRecord();
        UpdateRecordLabel();
    });
}

void Form1::SortAscending()
{
    sortTable(TableOps::SortOrder::Ascending);
}

void Form1::SortDescending()
{
    sortTable(TableOps::SortOrder::Descending);
}

// Insert.

void Form1::InsertRecordAbove()
{
    insertPlaceholder(TableOps::InsertAbove);
}

void Form1::InsertRecordBelow()
{
    insertPlaceholder(TableOps::InsertBelow);
}

void Form1::insertPlaceholder(bool (*insert)(RecordTable&))
{
    trapped([&] {
        if (!insert(table_))
            return; // a full book: nothing happens
        ShowRecord();
        RefillList();
        SelectListLine(table_.CurrentIndex - 1);
        UpdateRecordLabel();
        markShownLastRecord();
    });
}

// Delete.

void Form1::DeleteCurrentRecord()
{
    trapped([&] {
        if (table_.RecordCount > 0) {
            if (table_.CurrentIndex == table_.RecordCount)
                DeleteLastRecord();
            if (table_.CurrentIndex < table_.RecordCount)
                DeleteRecordCloseGap();
        }
        if (table_.CurrentIndex == 0)
            setForwardPicture(ForwardPicture::NewRecord);
        if (table_.CurrentIndex == 1)
            Command1->setEnabled(false);
        UpdateRecordLabel();
    });
}

void Form1::DeleteLastRecord()
{
    trapped([&] {
        TableOps::RemoveLast(table_);
        RefillList();
        // The index is read after the removal: above 0 there is still a record to show, at 0 the
        // fields are emptied instead.
        if (table_.CurrentIndex > 0) {
            ShowRecord();
            Text1->setFocus();
            SelectListLine(table_.CurrentIndex - 1);
            table_.ShowingLastRecord = true;
        } else {
            emptyShownFields();
            table_.ShowingLastRecord = false;
        }
        UpdateForwardPicture();
    });
}

void Form1::DeleteRecordCloseGap()
{
    trapped([&] {
        TableOps::RemoveAndCloseGap(table_);
        ShowRecord();
        RefillList();
        Text1->setFocus();
        SelectListLine(table_.CurrentIndex - 1);
        // Assigned both ways, unlike in markShownLastRecord. If the index stays at 2 while the
        // count falls from 3 to 2, the record now shown is the last one and the flag becomes true.
        table_.ShowingLastRecord = table_.CurrentIndex == table_.RecordCount;
        UpdateForwardPicture();
    });
}

void Form1::DeleteAllRecords()
{
    trapped([&] {
        const auto answer = program_.prompts().message(
            this, {u"Внимание"_s, u"Вы действительно хотите удалить все записи?"_s, QMessageBox::Question,
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes});
        if (answer != QMessageBox::Yes)
            return;
        TableOps::RemoveAll(table_);
        emptyShownFields();
        Text1->setFocus();
        List1->clear();
        setForwardPicture(ForwardPicture::NewRecord);
        Command1->setEnabled(false);
        UpdateRecordLabel();
    });
}

// Find.

void Form1::Найти_Click()
{
    Picture2->show();
    Picture2->raise();
}

void Form1::Command4_Click()
{
    Picture2->hide();
}

void Form1::Command3_Click()
{
    trapped([&] {
        const int found = TableOps::FindFirst(table_, Text5->text());
        if (found > 0) {
            Picture2->hide();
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

void Form1::Добавитьновуюбазукстарой_Click()
{
    Picture4->show();
    Picture4->raise();
}

void Form1::Command7_Click()
{
    Picture4->hide();
}

void Form1::Command5_Click()
{
    const QString chosen =
        program_.prompts().openFileName(this, u"Выбрать базу данных"_s, u"База данных(*.Datebase)|*.Datebase"_s);
    if (!chosen.isEmpty())
        mergeFilePath_ = chosen;
}

void Form1::Command6_Click()
{
    trapped([&] {
        if (mergeFilePath_.isEmpty())
            return;
        ReadDatabaseFile(mergeFilePath_, MergeBuffer, EmptyMarkerRule::KeepAsText);
        if (MergeBuffer.RecordCount == 0)
            return;
        const int room = RecordTable::Capacity - table_.RecordCount;
        if (MergeBuffer.RecordCount > room) {
            program_.prompts().message(this,
                                       {u"Внимание"_s,
                                        u"В выбранной базе данных %1 записей, а в книгу поместится ещё только %2. "
                                        u"Ничего не добавлено."_s.arg(MergeBuffer.RecordCount)
                                            .arg(room),
                                        QMessageBox::Warning});
            return;
        }
        TableOps::Append(table_, MergeBuffer);
        RefillList();
        table_.CurrentIndex = 1;
        SelectListLine(0);
        setForwardPicture(ForwardPicture::Arrow);
        Command1->setEnabled(false);
        ShowRecord();
        markShownLastRecord(); // a single record merged into an empty book is the last one
        UpdateRecordLabel();
    });
}
