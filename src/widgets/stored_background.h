#pragma once

// The background picture in force, as "bkground/bkground.file" names it, put into a window's panels
// at its load.

#include <QList>
#include <QString>

class BackgroundPanel;
class QPixmap;
class WindowContext;

// Puts the picture into each panel in order.
void ShowPicture(const QPixmap& picture, const QList<BackgroundPanel*>& panels);

// Reads the background file and, when it names a picture, shows it in the panels. Throws 53/76 when
// the background file is missing, and the picture's codes (53 missing, 481 not a picture) when it
// cannot be shown.
void ApplyStoredBackground(WindowContext& context, const QList<BackgroundPanel*>& panels);
