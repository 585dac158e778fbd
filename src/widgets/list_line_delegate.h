#pragma once

// Paints a list line cut to what the list can show of it. The style lays out a line's whole text to
// elide it, at every paint: a line of two 10,000-character values then costs milliseconds. The item
// keeps its whole text, which a screen reader, a test or a copy reads.

#include <QStyledItemDelegate>

class ListLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The first characters of text, a few more than a line from x = 0 to pixels wide shows in the
    // face of metrics: the part is measured, so that the style still elides it where it would elide
    // the whole text. A combining mark and the halves of a surrogate pair stay with their character.
    static QString ShownPart(const QString& text, int pixels, const QFontMetrics& metrics);

    // Of the whole text: the list scrolls as far as the whole line goes.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    // With uniform item sizes a list measures its last line at every layout of its items, and such a
    // layout follows nearly every change of a list. The last sizes measured are kept, for every list
    // of lines: a sort back and forth measures two lines, and the quick search's list, whose last line
    // is the main list's, measures none.
    struct Measured {
        QString text;
        QFont font;
        QStyleOptionViewItem::ViewItemFeatures features;
        QSize decorationSize;
        const QStyle* style = nullptr;
        QSize size;
    };
    mutable bool measuring_ = false;
};
