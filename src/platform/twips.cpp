/*
 * Places top-level windows by their whole frame, title bar included, and ties a window to its
 * owner.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {
const QScreen* ScreenOf(const QWidget* window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}
} // namespace

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = ScreenOf(window);
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void KeepInsideScreen(QWidget* window)
{
    const QScreen* screen = ScreenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    QPoint place = frame.topLeft();
    // right() is left + width - 1, hence the + 1. On an area 1920 wide from 0, a frame 400 wide at
    // 1600 moves to 1520; one 2000 wide gives -80, which qMax lifts to 0.
    place.setX(qMax(area.left(), qMin(place.x(), area.right() + 1 - frame.width())));
    place.setY(qMax(area.top(), qMin(place.y(), area.bottom() + 1 - frame.height())));
    if (place != frame.topLeft())
        window->move(place);
}

void SetTransientParent(QWidget* window, QWidget* owner)
{
    if (!window || !owner || window == owner)
        return;
    // winId() makes the native window; until then windowHandle() may be null.
    window->winId();
    owner->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}
