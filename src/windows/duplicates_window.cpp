#include "windows/duplicates_window.h"

#include "data/program_files.h"
#include "platform/clock.h"
#include "widgets/design.h"
#include "widgets/list_line_delegate.h"
#include "widgets/stored_background.h"

#include <QHeaderView>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPersonalDataRow = Duplicates::FieldCount;
// Narrower columns leave the rest to the scroll bar: the window is as wide as the background pictures
// (640 pixels), which holds three entries and the merged one.
constexpr int kNarrowestColumn = 110;

// The personal data as a cell shows its lines.
QString personalDataOf(const Record& r)
{
    return QString(r.PersonalData).replace(u"\r\n"_s, u"\n"_s);
}

} // namespace

DuplicatesWindow::DuplicatesWindow(WindowContext& context)
    : FormWindow(context, kFixedOverMainWindow)
{
    SetUpWindow(this, u"Form13", tr("Повторы"), Picture(u"toolbar/03"));

    ui_.backgroundPanel = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 9720, 6600));
    MayOverhang(ui_.backgroundPanel);

    ui_.groupsLabel = PlaceLabel(ui_.backgroundPanel, u"Label1", tr("Похожие записи, группа за группой:"),
                                 TwipsRect(120, 120, 9240, 255), DesignFont(8.25));
    ui_.groupList = Place(new QListWidget(ui_.backgroundPanel), u"List1", TwipsRect(120, 420, 9240, 1335));
    ui_.groupList->setUniformItemSizes(true);
    ui_.groupList->setItemDelegate(new ListLineDelegate(ui_.groupList));
    ui_.groupsLabel->setBuddy(ui_.groupList);
    ui_.groupList->setAccessibleName(tr("Группы похожих записей"));

    ui_.entriesLabel = PlaceLabel(ui_.backgroundPanel, u"Label2",
                                  tr("Записи группы: отмеченное значение каждого поля остаётся, остальные "
                                     "уходят в личные данные"),
                                  TwipsRect(120, 1875, 9240, 255), DesignFont(8.25));
    ui_.entryTable = Place(new QTableWidget(ui_.backgroundPanel), u"Grid1", TwipsRect(120, 2175, 9240, 3615));
    ui_.entryTable->setRowCount(static_cast<int>(RowNames().size()));
    ui_.entryTable->setVerticalHeaderLabels(RowNames());
    ui_.entryTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui_.entryTable->setSelectionMode(QAbstractItemView::SingleSelection);
    ui_.entryTable->setWordWrap(true);
    ui_.entryTable->setTabKeyNavigation(false);
    ui_.entryTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Bold marks a field whose values differ; the current cell's row and column are not made bold too.
    ui_.entryTable->verticalHeader()->setHighlightSections(false);
    ui_.entryTable->horizontalHeader()->setHighlightSections(false);
    ui_.entryTable->setAccessibleName(tr("Записи группы"));
    ui_.entriesLabel->setBuddy(ui_.entryTable);

    ui_.mergeButton =
        PlaceCaptionButton(ui_.backgroundPanel, u"Command1", tr("Объединить"), TwipsRect(120, 5925, 1815, 375));
    ui_.declineButton =
        PlaceCaptionButton(ui_.backgroundPanel, u"Command2", tr("Не повторы"), TwipsRect(2055, 5925, 1815, 375));
    ui_.closeButton =
        PlaceCaptionButton(ui_.backgroundPanel, u"Command3", tr("Закрыть"), TwipsRect(7545, 5925, 1815, 375));
    ui_.mergeButton->setToolTip(tr("Оставить одну запись со всеми значениями группы"));
    ui_.declineButton->setToolTip(tr("Это разные люди: больше не предлагать эту группу"));

    connect(ui_.groupList, &QListWidget::currentRowChanged, this, [this] { showSelectedGroup(); });
    connect(ui_.entryTable, &QTableWidget::itemChanged, this, &DuplicatesWindow::takePick);
    connect(ui_.mergeButton, &QPushButton::clicked, this, &DuplicatesWindow::mergeGroup);
    connect(ui_.declineButton, &QPushButton::clicked, this, &DuplicatesWindow::declineGroup);
    connect(ui_.closeButton, &QPushButton::clicked, this, &QWidget::close);
    ui_.entryTable->installEventFilter(this);
    ui_.groupList->installEventFilter(this);

    FitClientArea(this, ClientSizeForOuterTwips(9600, 6795));
}

QString DuplicatesWindow::NoGroups()
{
    return tr("Похожих записей нет");
}

QStringList DuplicatesWindow::RowNames()
{
    return {tr("Фамилия"), tr("Имя"), tr("Адрес"), tr("Телефон"), tr("Личные данные")};
}

void DuplicatesWindow::Form_Load()
{
    // The groups are found without the picture.
    trapped([&] { ApplyStoredBackground(context_, {ui_.backgroundPanel}); });
    trapped([&] {
        declinedPath_ = DeclinedGroupsFile::PathBeside(context_.filePath(ProgramFiles::Database));
        declined_ = DeclinedGroupsFile::Read(declinedPath_);
    });
    findGroups(0);
    ui_.groupList->setFocus();
}

void DuplicatesWindow::findGroups(int row)
{
    groups_.clear();
    QStringList lines;
    trapped([&] {
        const RecordTable& book = context_.mainView().book();
        groups_ = Duplicates::FindGroups(book, declined_);
        for (const QList<int>& group : std::as_const(groups_))
            lines << tr("%1 — %n запись", nullptr, int(group.size()))
                         .arg(context_.mainView().listLine(group.constFirst()));
    });
    if (lines.size() != groups_.size())
        groups_.clear();
    ui_.groupList->clear();
    if (groups_.isEmpty()) {
        ui_.groupList->addItem(NoGroups());
        ui_.groupList->item(0)->setFlags(Qt::NoItemFlags);
        showSelectedGroup();
        return;
    }
    ui_.groupList->addItems(lines);
    ui_.groupList->setCurrentRow(std::clamp(row, 0, static_cast<int>(groups_.size()) - 1));
}

const QList<int>* DuplicatesWindow::shownGroup() const
{
    const int row = ui_.groupList->currentRow();
    return row >= 0 && row < groups_.size() ? &groups_[row] : nullptr;
}

void DuplicatesWindow::showSelectedGroup()
{
    const QList<int>* group = shownGroup();
    ui_.mergeButton->setEnabled(group);
    ui_.declineButton->setEnabled(group);
    filling_ = true;
    ui_.entryTable->clearContents();
    ui_.entryTable->setColumnCount(0);
    if (!group) {
        filling_ = false;
        return;
    }
    trapped([&] {
        const RecordTable& book = context_.mainView().book();
        picks_ = Duplicates::DefaultPicks(book, *group);
        const int entries = static_cast<int>(group->size());
        ui_.entryTable->setColumnCount(entries + 1);
        QStringList headers;
        for (const int slot : *group)
            headers << tr("Запись № %1").arg(slot);
        headers << tr("После объединения");
        ui_.entryTable->setHorizontalHeaderLabels(headers);
        const QStringList rows = RowNames();
        for (int f = 0; f < Duplicates::FieldCount; ++f) {
            const bool differ = Duplicates::ValuesDiffer(book, *group, Duplicates::Field(f));
            // A sighted reader sees the bold mark, a screen reader hears the words.
            auto* header = new QTableWidgetItem(differ ? tr("%1 — разные").arg(rows[f]) : rows[f]);
            QFont font = header->font();
            font.setBold(differ);
            header->setFont(font);
            ui_.entryTable->setVerticalHeaderItem(f, header);
            for (int e = 0; e < entries; ++e) {
                auto* item = new QTableWidgetItem(Duplicates::FieldValue(book[(*group)[e]], Duplicates::Field(f)));
                item->setToolTip(item->text());
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                item->setCheckState(picks_[f] == e ? Qt::Checked : Qt::Unchecked);
                ui_.entryTable->setItem(f, e, item);
            }
        }
        for (int e = 0; e < entries; ++e) {
            auto* item = new QTableWidgetItem(personalDataOf(book[(*group)[e]]));
            item->setToolTip(item->text());
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            ui_.entryTable->setItem(kPersonalDataRow, e, item);
        }
        QHeaderView* columns = ui_.entryTable->horizontalHeader();
        const bool fit = ui_.entryTable->viewport()->width() / (entries + 1) >= kNarrowestColumn;
        columns->setSectionResizeMode(fit ? QHeaderView::Stretch : QHeaderView::Interactive);
        if (!fit)
            columns->setDefaultSectionSize(kNarrowestColumn);
        filling_ = false;
        showMerged();
        ui_.entryTable->setCurrentCell(0, 0);
    });
    filling_ = false;
}

void DuplicatesWindow::takePick(QTableWidgetItem* item)
{
    const QList<int>* group = shownGroup();
    if (filling_ || !group || item->row() >= Duplicates::FieldCount || item->column() >= group->size())
        return;
    const int field = item->row();
    filling_ = true;
    // One value a field, as option buttons: a mark moves, and the one marked cannot be cleared.
    if (item->checkState() == Qt::Checked)
        picks_[field] = item->column();
    for (int e = 0; e < group->size(); ++e)
        ui_.entryTable->item(field, e)->setCheckState(picks_[field] == e ? Qt::Checked : Qt::Unchecked);
    filling_ = false;
    showMerged();
}

void DuplicatesWindow::showMerged()
{
    const QList<int>* group = shownGroup();
    if (!group)
        return;
    trapped([&] {
        const Record merged =
            Duplicates::MergedRecord(context_.mainView().book(), *group, picks_, context_.seams().clock.now());
        const int column = static_cast<int>(group->size());
        filling_ = true;
        for (int f = 0; f <= Duplicates::FieldCount; ++f) {
            const QString value = f == kPersonalDataRow ? personalDataOf(merged)
                                                        : Duplicates::FieldValue(merged, Duplicates::Field(f));
            auto* item = new QTableWidgetItem(value);
            // A word too long for its column is cut short in the cell and shown whole under the pointer.
            item->setToolTip(value);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (f == kPersonalDataRow)
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            QFont font = item->font();
            font.setItalic(true);
            item->setFont(font);
            ui_.entryTable->setItem(f, column, item);
        }
        filling_ = false;
    });
    filling_ = false;
}

void DuplicatesWindow::mergeGroup()
{
    const QList<int>* group = shownGroup();
    if (!group)
        return;
    const int row = ui_.groupList->currentRow();
    trapped([&] {
        MainWindowView& main = context_.mainView();
        main.mergeEntries(*group, Duplicates::MergedRecord(main.book(), *group, picks_, context_.seams().clock.now()));
    });
    findGroups(row);
    ui_.groupList->setFocus();
}

void DuplicatesWindow::declineGroup()
{
    const QList<int>* group = shownGroup();
    if (!group)
        return;
    const int row = ui_.groupList->currentRow();
    const bool kept = trapped([&] {
        declined_ << Duplicates::UidsOfGroup(context_.mainView().book(), *group);
        try {
            DeclinedGroupsFile::Write(declinedPath_, declined_);
        } catch (...) {
            declined_.removeLast();
            throw;
        }
    });
    if (kept)
        findGroups(row);
    ui_.groupList->setFocus();
}

bool DuplicatesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            close();
            return true;
        }
        // Enter on a value marks it, as Space does.
        if (watched == ui_.entryTable && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            QTableWidgetItem* item = ui_.entryTable->currentItem();
            if (item && item->flags().testFlag(Qt::ItemIsUserCheckable))
                item->setCheckState(Qt::Checked);
            return true;
        }
    }
    return FormWindow::eventFilter(watched, event);
}
