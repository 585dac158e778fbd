#pragma once

// Paints a list line cut to what the list can show of it. The style lays out a line's whole text to
// elide it, at every paint: a line of two 10,000-character values then costs milliseconds. The item
// keeps its whole text, which a screen reader, a test or a copy reads.

#include <QStyledItemDelegate>

class ListLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The first characters of text that a line from x = 0 to pixels wide can show: at least one pixel
    // a character, counting no combining mark or control character, which may take none.
    static QString ShownPart(const QString& text, int pixels);

    // Of the whole text: the list scrolls as far as the whole line goes.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    // With uniform item sizes the list measures one of its lines at every layout of its items, and
    // such a layout follows nearly every change of the list: the size last measured is kept as long
    // as the line and what its size depends on are the same.
    struct Measured {
        QString text;
        QFont font;
        QStyleOptionViewItem::ViewItemFeatures features;
        QSize decorationSize;
        const QStyle* style = nullptr;
        QSize size;
    };
    mutable Measured measured_;
    mutable bool measuring_ = false;
};
