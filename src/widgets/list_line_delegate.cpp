#include "widgets/list_line_delegate.h"

#include <QAbstractItemView>
#include <QStyle>

#include <algorithm>

namespace {

bool takesNoWidth(QChar c)
{
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
        return true;
    default:
        return false;
    }
}

} // namespace

QString ListLineDelegate::ShownPart(const QString& text, int pixels)
{
    // One more than fits, so that the style still elides where the whole text would be elided.
    const qsizetype wanted = std::max(pixels, 0) + 1;
    if (text.size() <= wanted)
        return text;
    qsizetype counted = 0;
    qsizetype end = 0;
    while (end < text.size() && counted < wanted) {
        if (!takesNoWidth(text[end]))
            ++counted;
        ++end;
    }
    // Marks that follow the last character belong to it, and a pair of surrogates is never split.
    while (end < text.size() && takesNoWidth(text[end]))
        ++end;
    return end >= text.size() ? text : text.left(end);
}

QSize ListLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Measuring lays out and shapes the whole line: milliseconds for a line of long values.
    QStyleOptionViewItem line = option;
    QStyledItemDelegate::initStyleOption(&line, index);
    const QStyle* style = option.widget ? option.widget->style() : nullptr;
    if (!measured_.size.isValid() || measured_.text != line.text || measured_.font != line.font ||
        measured_.features != line.features || measured_.decorationSize != line.decorationSize ||
        measured_.style != style) {
        measuring_ = true;
        measured_ = {line.text,           line.font, line.features,
                     line.decorationSize, style,     QStyledItemDelegate::sizeHint(option, index)};
        measuring_ = false;
    }
    return measured_.size;
}

void ListLineDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(option->widget);
    if (measuring_ || !view || option->rect.isEmpty())
        return;
    const int right = std::min(option->rect.right(), view->viewport()->width());
    option->text = ShownPart(option->text, right - option->rect.left() + 1);
}
