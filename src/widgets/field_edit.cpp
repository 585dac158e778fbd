#include "widgets/field_edit.h"

#include "widgets/design.h"
#include "widgets/list_line_delegate.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <bitset>

namespace {

// The line edit's own margins around its text line.
constexpr int kHorizontalMargin = 2;

// Characters laid out alike wherever they stand in an unshaped line: of left-to-right scripts that
// need no shaping, and no control of direction, joining or lines. Their slot in a table of characters
// seen, or -1. A tab is left out too: where it ends depends on what stands before it.
constexpr int kSimpleSlots = 0x590 + 0x150;
int simpleSlot(char16_t c)
{
    if (c == u'\t')
        return -1;
    if (c < 0x590) // up to the first right-to-left script
        return c;
    if (c >= 0x2000 && c < 0x2150) { // punctuation, currency and letterlike signs ("№", "™")
        const bool control = (c >= 0x200B && c <= 0x200F) || c == 0x2028 || c == 0x2029 ||
                             (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F);
        return control ? -1 : 0x590 + (c - 0x2000);
    }
    return -1;
}

// Each character of text once, in the order first met; empty when any is not simple.
QString distinctSimpleCharacters(const QString& text)
{
    std::bitset<kSimpleSlots> seen;
    QString distinct;
    for (const QChar c : text) {
        const int slot = simpleSlot(c.unicode());
        if (slot < 0)
            return QString();
        if (!seen[static_cast<std::size_t>(slot)]) {
            seen.set(static_cast<std::size_t>(slot));
            distinct += c;
        }
    }
    return distinct;
}

// As the line edit shows a text: a control character as a blank.
QString asDisplayed(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20)
            c = u' ';
    return text;
}

} // namespace

bool FieldEdit::DrawsShownPartOnly() const
{
    return !charactersIfShownPartOnly().isEmpty();
}

QString FieldEdit::charactersIfShownPartOnly() const
{
    const QFont f = font();
    const Qt::Alignment shown = QStyle::visualAlignment(layoutDirection(), alignment());
    const bool shownFromStart = text().size() > kLongestShapedText && (f.styleStrategy() & QFont::PreferNoShaping) &&
                                (f.styleStrategy() & QFont::NoFontMerging) && !hasFocus() && cursorPosition() == 0 &&
                                !hasSelectedText() && echoMode() == QLineEdit::Normal && inputMask().isEmpty() &&
                                layoutDirection() == Qt::LeftToRight &&
                                (shown & (Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute)) == Qt::AlignLeft &&
                                (shown & (Qt::AlignTop | Qt::AlignBottom)) == 0 && actions().isEmpty() &&
                                !isClearButtonEnabled() && !style()->inherits("QStyleSheetStyle");
    return shownFromStart ? distinctSimpleCharacters(text()) : QString();
}

void FieldEdit::paintEvent(QPaintEvent* event)
{
    if (const QString characters = charactersIfShownPartOnly(); !characters.isEmpty())
        paintShownPart(characters);
    else
        QLineEdit::paintEvent(event);
}

// What the line edit paints for a text shown from its start, with the text cut to what the field
// shows. The text's height (the line edit's measure of it places the line) is that of its characters
// taken once each: unshaped, a character's glyph stands on the baseline wherever it is.
void FieldEdit::paintShownPart(const QString& characters)
{
    QPainter p(this);
    const QPalette pal = palette();
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    p.setClipRect(r);

    const QFontMetrics fm = fontMetrics();
    const int height = std::max(fm.boundingRect(characters).height(), fm.height());
    const QRect lineRect(r.x() + kHorizontalMargin, r.y() + (r.height() - height + 1) / 2,
                         r.width() - 2 * kHorizontalMargin, height);

    QTextLayout layout;
    layout.setFont(font());
    layout.setText(asDisplayed(ListLineDelegate::ShownPart(text(), lineRect.width(), fm)));
    QTextOption option = layout.textOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    p.setPen(pal.text().color());
    layout.draw(&p, lineRect.topLeft() - QPoint(0, qRound(line.ascent()) - fm.ascent()), {}, r);
}
