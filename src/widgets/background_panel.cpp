/*
 * Keeps one pixmap and paints it over the fill Qt makes from the palette; the setters only change
 * state and schedule repaints, and paintEvent copies out the exposed part.
 */
#include "widgets/background_panel.h"

#include <QPaintEvent>
#include <QPainter>

BackgroundPanel::BackgroundPanel(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void BackgroundPanel::setBackColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

QColor BackgroundPanel::backColour() const
{
    return palette().color(QPalette::Window);
}

void BackgroundPanel::setPicture(const QPixmap& picture)
{
    // Copies of one pixmap share a key, so setting the same picture again repaints nothing.
    if (picture.cacheKey() == picture_.cacheKey())
        return;
    const QRect old = picture_.isNull() ? QRect() : QRect(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
    picture_ = picture;
    const QRect now = picture_.isNull() ? QRect() : QRect(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
    // The old area is included so that a smaller picture uncovers the back colour: 300x200
    // replaced by 200x250 repaints 300x250.
    update(old.united(now));
}

void BackgroundPanel::paintEvent(QPaintEvent* event)
{
    if (picture_.isNull())
        return;
    // The back colour is already filled; only the part of the picture that needs repainting is drawn.
    const QRectF target = QRectF(QPointF(0, 0), picture_.deviceIndependentSize()).intersected(event->rect());
    if (target.isEmpty())
        return;
    // The source is in device pixels: at ratio 2, a target at (10, 10) reads from (20, 20).
    const qreal ratio = picture_.devicePixelRatio();
    const QRectF source(target.topLeft() * ratio, target.size() * ratio);
    QPainter painter(this);
    painter.drawPixmap(target, picture_, source);
}
