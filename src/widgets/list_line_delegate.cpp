#include "widgets/list_line_delegate.h"

#include <QAbstractItemView>
#include <QStyle>

#include <algorithm>
#include <array>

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

QString ListLineDelegate::ShownPart(const QString& text, int pixels, const QFontMetrics& metrics)
{
    // Two pixels past the edge, beyond any rounding of the style's own measure.
    const int wanted = std::max(pixels, 0) + 2;
    // A text of no more characters than pixels is cheap to show whole.
    if (text.size() <= wanted)
        return text;
    // An estimate from the characters' own advances, which costs far less than shaping them; the part
    // is then measured as a whole (kerning may draw it narrower) and doubled until it reaches past.
    qsizetype end = 0;
    for (int estimate = 0; end < text.size() && estimate < wanted; ++end)
        if (!takesNoWidth(text[end]))
            estimate += std::max(metrics.horizontalAdvance(text[end]), 1);
    for (;;) {
        while (end < text.size() && takesNoWidth(text[end]))
            ++end;
        if (end >= text.size())
            return text;
        QString part = text.left(end);
        if (metrics.horizontalAdvance(part) >= wanted)
            return part;
        end *= 2;
    }
}

QSize ListLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Measuring lays out and shapes the whole line: milliseconds for a line of long values.
    QStyleOptionViewItem line = option;
    QStyledItemDelegate::initStyleOption(&line, index);
    const QStyle* style = option.widget ? option.widget->style() : nullptr;
    // The latest first. Never destroyed: the fonts it keeps must not outlive the application's fonts.
    static auto& measured = *new std::array<Measured, 4>;
    const auto same = [&](const Measured& m) {
        return m.size.isValid() && m.style == style && m.features == line.features &&
               m.decorationSize == line.decorationSize && m.text == line.text && m.font == line.font;
    };
    auto found = std::find_if(measured.begin(), measured.end(), same);
    if (found == measured.end()) {
        measuring_ = true;
        measured.back() = {line.text,           line.font, line.features,
                           line.decorationSize, style,     QStyledItemDelegate::sizeHint(option, index)};
        measuring_ = false;
        found = measured.end() - 1;
    }
    std::rotate(measured.begin(), found, found + 1);
    return measured.front().size;
}

void ListLineDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(option->widget);
    if (measuring_ || !view || option->rect.isEmpty())
        return;
    const int right = std::min(option->rect.right(), view->viewport()->width());
    option->text = ShownPart(option->text, right - option->rect.left() + 1, option->fontMetrics);
}
