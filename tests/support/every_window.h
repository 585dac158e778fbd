#pragma once

// The ways the suites open each window of the program's registry (ProgramWindows): the one list for
// every suite that walks all windows (layout, accessibility, the command map). A class in
// ProgramWindows without its openings (every_window.cpp) does not compile, and the layout suite
// checks that each class's openings really show that window.

#include "program/window_registry.h"
#include "support/program_fixture.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <tuple>

struct WindowOpening {
    const char* tag;
    // Opens the window on a fresh fixture and returns its client area (the main window's central
    // widget, an auxiliary window itself).
    std::function<QWidget*(ProgramFixture&)> open;
    // A child (and what it holds) that the window's height is meant to cut off; empty for none.
    QString cutOff;
    // The class of the window the row opens, from ProgramWindows.
    QString window = {};
};

// Every window of ProgramWindows opened as a user opens it, one row per state worth looking at
// (the main window's panels included).
const QList<WindowOpening>& EveryWindow();

template <typename... W> QStringList WindowNamesOf(std::tuple<W...>*)
{
    return {QString::fromLatin1(W::staticMetaObject.className())...};
}

// The class names of the windows; their objectNames are the names they were drawn with.
inline QStringList ProgramWindowNames()
{
    return WindowNamesOf(static_cast<ProgramWindows*>(nullptr));
}
