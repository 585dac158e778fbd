#include "windows/form12.h"

#include "widgets/design.h"
#include "widgets/list_line_delegate.h"
#include "widgets/stored_background.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

Form12::Form12(WindowContext& context)
    : FormWindow(context, kFixedOverMainWindow)
{
    SetUpWindow(this, u"Form12", u"Быстрый поиск"_s, Picture(u"toolbar/04"));

    Picture1 = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 6015, 5430));
    MayOverhang(Picture1);

    Label1 = PlaceLabel(Picture1, u"Label1", u"Часть фамилии, имени, адреса, телефона или личных данных:"_s,
                        TwipsRect(120, 120, 5775, 255), DesignFont(8.25));
    Text1 = Place(new QLineEdit(Picture1), u"Text1", TwipsRect(120, 420, 5775, 315));
    Text1->setFont(DesignFont(9.75));
    Label1->setBuddy(Text1);
    List1 = Place(new QListWidget(Picture1), u"List1", TwipsRect(120, 840, 5775, 4455));
    List1->setUniformItemSizes(true);
    List1->setItemDelegate(new ListLineDelegate(List1));
    // The keys that move in the list come through the box, which keeps the focus for typing.
    List1->setFocusPolicy(Qt::NoFocus);
    List1->setAccessibleName(u"Найденные записи"_s);

    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    Text1->installEventFilter(this);
    List1->viewport()->installEventFilter(this);

    FitClientArea(this, ClientSizeForOuterTwips(6135, 5835));
}

QString Form12::NothingFound()
{
    return u"Ничего не найдено"_s;
}

void Form12::Form_Load()
{
    // The search works without the picture.
    trapped([&] { ApplyStoredBackground(context_, {Picture1}); });
    index_ = std::make_unique<QuickSearchIndex>(context_.mainWindow().book());
    Text1_Change();
    Text1->setFocus();
    // From the window's first paint on, a millisecond or so a turn: the window takes keys meanwhile.
    folding_.setInterval(0);
    connect(&folding_, &QTimer::timeout, this, [this] {
        if (index_->FoldSome(1'000'000))
            folding_.stop();
    });
}

void Form12::Text1_Change()
{
    if (!index_)
        return;
    QStringList lines;
    const bool listed = trapped([&] {
        slots_ = index_->Matches(Text1->text());
        lines.reserve(slots_.size());
        for (int slot : std::as_const(slots_))
            lines << context_.mainWindow().listLine(slot);
    });
    if (!listed)
        slots_.clear();
    List1->setUpdatesEnabled(false);
    List1->clear();
    if (lines.isEmpty() || !listed) {
        List1->addItem(NothingFound());
        List1->item(0)->setFlags(Qt::NoItemFlags);
    } else {
        List1->addItems(lines);
        List1->setCurrentRow(0);
    }
    List1->setUpdatesEnabled(true);
}

bool Form12::Text1_KeyDown(QKeyEvent* key)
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
        QCoreApplication::sendEvent(List1, key);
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

void Form12::List1_DblClick()
{
    pickSelected();
}

void Form12::pickSelected()
{
    const int row = List1->currentRow();
    if (row < 0 || row >= slots_.size() || !List1->item(row)->isSelected())
        return;
    const int slot = slots_[row];
    // The main window takes the pick once it takes input again.
    if (close())
        context_.mainWindow().pickListLine(slot);
}

bool Form12::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1->viewport() && event->type() == QEvent::Paint && index_ && !index_->folded() &&
        !folding_.isActive())
        folding_.start();
    if (watched == Text1 && event->type() == QEvent::KeyPress)
        return Text1_KeyDown(static_cast<QKeyEvent*>(event));
    // A double click picks the line under it; "Ничего не найдено" is not one.
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QListWidgetItem* item = List1->itemAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && item && item->flags().testFlag(Qt::ItemIsEnabled)) {
            List1->setCurrentItem(item);
            List1_DblClick();
        }
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}
