#pragma once

// The background picture in force, as "bkground/bkground.file" names it, put into a window's panels
// at its load.

#include <QList>
#include <QString>

class BackgroundPanel;

// Puts the picture at path into each panel in order. Throws the picture's codes (53 missing, 481 not
// a picture) when the file cannot be shown.
void ShowPicture(const QString& path, const QList<BackgroundPanel*>& panels);

// Reads the background file and, when it names a picture, shows it in the panels. Throws 53/76 when
// the background file is missing, and ShowPicture's codes.
void ApplyStoredBackground(const QString& backgroundFile, const QList<BackgroundPanel*>& panels);
