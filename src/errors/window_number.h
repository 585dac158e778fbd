#pragma once

#include <QString>

// The number a window's reports carry, after its form; each window class holds its own (Number)
// beside its report caption, and the registry of windows keeps them apart. 7 (the error window)
// never reports, and 10 is no window: the reporter keeps the number of the window that reported
// last. Named here are only the numbers the reporter itself uses.
enum class WindowNumber : int {
    Main = 1,
    Help = 9,
};

// The caption a report writes into the error window, trailing blanks included: the fixed text the
// window of that number holds (ReportCaption), not its own caption. Defined by the registry of
// windows (program/window_registry.cpp), which knows the classes the reporter must not include.
QString ReportCaption(WindowNumber window);
