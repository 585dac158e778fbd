#pragma once

// Which panels of which window take the background picture, in the order they take it: the stored
// picture at start-up, and a picture just chosen in the chooser. Each window names its own panels
// (BackgroundPanels beside its Controls); the windows' own loads show the stored picture in them besides.

#include "widgets/window_context.h"

#include <QList>

#include <span>

class BackgroundPanel;
class Program;

struct BackgroundPlace {
    // The window's panel; with `make` the window is created hidden (with its load) when it does not
    // exist yet, else a missing window is passed over (nullptr).
    BackgroundPanel* (*panel)(Program& program, bool make);
    const char* name; // "Form1.Picture1", for diagnostics and tests
    bool atStartUp;
    bool atApply;
    // Created for the moment when missing.
    bool made;
};

std::span<const BackgroundPlace> BackgroundPlaces();

// The panels that take the picture at the moment, in order, their windows created where the row
// says so.
QList<BackgroundPanel*> PanelsTakingBackground(Program& program, BackgroundMoment moment);
