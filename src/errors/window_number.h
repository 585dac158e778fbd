#pragma once

#include <QString>

// The windows whose handlers report failures, numbered after their forms. 7 (the error window) never
// reports, and 10 is no window: the reporter keeps the number of the window that reported last.
enum class WindowNumber : int {
    Main = 1,
    Background = 2,
    ClientCard = 3,
    ChangePassword = 4,
    PasswordPrompt = 5,
    SaveParameters = 6,
    Owner = 8,
    Help = 9,
    Dialer = 11,
    QuickSearch = 12,
};

// The caption a report writes into the error window, trailing blanks included. Fixed texts, not the
// windows' own captions.
QString ReportCaption(WindowNumber window);
