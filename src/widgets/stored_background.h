#pragma once

// The background picture in force, as "bkground/bkground.file" names it, put into a window's panels
// at its load.

#include <QString>

#include <initializer_list>

class BackgroundPanel;

// Reads the background file and, when it names a picture, puts that picture into each panel in
// order. Throws 53/76 when the background file is missing, 62 when it is empty, and the picture's
// own codes (53 missing, 481 not a picture) when the named file cannot be shown.
void ApplyStoredBackground(const QString& backgroundFile, std::initializer_list<BackgroundPanel*> panels);
