#pragma once

// Window measures are kept in twips, as the forms were drawn: 15 twips to a device-independent pixel.

#include <QRect>
#include <QSize>
#include <QtMath>

class QWidget;

constexpr int TwipsToPixels(int twips)
{
    return (twips + (twips >= 0 ? 7 : -7)) / 15;
}

constexpr int PixelsToTwips(int pixels)
{
    return pixels * 15;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// The frame of a fixed-border window as the forms were measured: a caption bar and a thin border.
// The outer size of a form less these is its client area.
inline constexpr int kCaptionTwips = 345;
inline constexpr int kBorderTwips = 60;
inline constexpr int kMenuBarTwips = 285;

// The client size of a window whose outer size is given, with or without a menu bar.
constexpr QSize ClientSizeForOuterTwips(int width, int height, bool withMenu = false)
{
    return {TwipsToPixels(width - 2 * kBorderTwips),
            TwipsToPixels(height - kCaptionTwips - kBorderTwips - (withMenu ? kMenuBarTwips : 0))};
}

// Moves a top-level window to the middle of the screen it is on.
void CentreOnScreen(QWidget* window);

// Moves a top-level window, as little as it takes, so that its frame lies inside the screen's
// available area; a window larger than that area keeps its top left corner in sight.
void KeepInsideScreen(QWidget* window);

// Makes owner the transient parent of a top-level window, so that a window manager keeps the window
// above it (and not above Qt's hidden group leader).
void SetTransientParent(QWidget* window, QWidget* owner);
