#include "windows/quick_search_window.h"

#include "widgets/design.h"
#include "widgets/list_line_delegate.h"
#include "widgets/stored_background.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

QuickSearchWindow::QuickSearchWindow(WindowContext& context)
    : FormWindow(context, kFixedOverMainWindow)
{
    SetUpWindow(this, u"Form12", tr("Быстрый поиск"), Picture(u"toolbar/04"));

    ui_.backgroundPanel = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 6015, 5430));
    MayOverhang(ui_.backgroundPanel);

    ui_.queryLabel =
        PlaceLabel(ui_.backgroundPanel, u"Label1", tr("Часть фамилии, имени, адреса, телефона или личных данных:"),
                   TwipsRect(120, 120, 5775, 255), DesignFont(8.25));
    ui_.queryEdit = Place(new QLineEdit(ui_.backgroundPanel), u"Text1", TwipsRect(120, 420, 5775, 315));
    ui_.queryEdit->setFont(DesignFont(9.75));
    ui_.queryLabel->setBuddy(ui_.queryEdit);
    ui_.matchList = Place(new QListWidget(ui_.backgroundPanel), u"List1", TwipsRect(120, 840, 5775, 4455));
    ui_.matchList->setUniformItemSizes(true);
    ui_.matchList->setItemDelegate(new ListLineDelegate(ui_.matchList));
    // The keys that move in the list come through the box, which keeps the focus for typing.
    ui_.matchList->setFocusPolicy(Qt::NoFocus);
    ui_.matchList->setAccessibleName(tr("Найденные записи"));

    connect(ui_.queryEdit, &QLineEdit::textChanged, this, [this] { listMatches(); });
    ui_.queryEdit->installEventFilter(this);
    ui_.matchList->viewport()->installEventFilter(this);

    FitClientArea(this, ClientSizeForOuterTwips(6135, 5835));
}

QString QuickSearchWindow::NothingFound()
{
    return tr("Ничего не найдено");
}

void QuickSearchWindow::Form_Load()
{
    // The search works without the picture.
    trapped([&] { ApplyStoredBackground(context_, {ui_.backgroundPanel}); });
    index_ = std::make_unique<QuickSearchIndex>(context_.mainView().book());
    listMatches();
    ui_.queryEdit->setFocus();
    // From the window's first paint on, a millisecond or so a turn: the window takes keys meanwhile.
    folding_.setInterval(0);
    connect(&folding_, &QTimer::timeout, this, [this] {
        if (index_->FoldSome(1'000'000))
            folding_.stop();
    });
}

void QuickSearchWindow::listMatches()
{
    if (!index_)
        return;
    QStringList lines;
    const bool listed = trapped([&] {
        slots_ = index_->Matches(ui_.queryEdit->text());
        lines.reserve(slots_.size());
        for (int slot : std::as_const(slots_))
            lines << context_.mainView().listLine(slot);
    });
    if (!listed)
        slots_.clear();
    ui_.matchList->setUpdatesEnabled(false);
    ui_.matchList->clear();
    if (lines.isEmpty() || !listed) {
        ui_.matchList->addItem(NothingFound());
        ui_.matchList->item(0)->setFlags(Qt::NoItemFlags);
    } else {
        ui_.matchList->addItems(lines);
        ui_.matchList->setCurrentRow(0);
    }
    ui_.matchList->setUpdatesEnabled(true);
}

bool QuickSearchWindow::takeQueryKey(QKeyEvent* key)
{
    // With Shift or another modifier the keys keep their meaning in the box (selecting text).
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        // The list moves as it does under its own focus, a page being what it shows.
        QCoreApplication::sendEvent(ui_.matchList, key);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!key->isAutoRepeat())
            pickSelected();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}

void QuickSearchWindow::pickDoubleClicked()
{
    pickSelected();
}

void QuickSearchWindow::pickSelected()
{
    const int row = ui_.matchList->currentRow();
    if (row < 0 || row >= slots_.size() || !ui_.matchList->item(row)->isSelected())
        return;
    const int slot = slots_[row];
    // The main window takes the pick once it takes input again.
    if (close())
        context_.mainView().pickListLine(slot);
}

bool QuickSearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_.matchList->viewport() && event->type() == QEvent::Paint && index_ && !index_->folded() &&
        !folding_.isActive())
        folding_.start();
    if (watched == ui_.queryEdit && event->type() == QEvent::KeyPress)
        return takeQueryKey(static_cast<QKeyEvent*>(event));
    // A double click picks the line under it; "Ничего не найдено" is not one.
    if (watched == ui_.matchList->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QListWidgetItem* item = ui_.matchList->itemAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && item && item->flags().testFlag(Qt::ItemIsEnabled)) {
            ui_.matchList->setCurrentItem(item);
            pickDoubleClicked();
        }
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}
