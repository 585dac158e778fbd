#pragma once

// Every window class of the program, once. A window carries its own traits beside its Controls
// (Number and ReportCaption, Lifetime, Showing, BackgroundPanels; ScreenPlaceTwips where it has a
// place of its own), and what walks the windows is derived from this list: how WindowContext::show
// opens each one, the captions of the reports, the background table and the tests' list of windows.

#include "main_window/main_window.h"
#include "windows/about_window.h"
#include "windows/background_chooser.h"
#include "windows/birthdays_window.h"
#include "windows/client_card.h"
#include "windows/dialer.h"
#include "windows/duplicates_window.h"
#include "windows/error_window.h"
#include "windows/help_window.h"
#include "windows/owner_card.h"
#include "windows/password_change_window.h"
#include "windows/password_prompt.h"
#include "windows/print_list_window.h"
#include "windows/quick_search_window.h"
#include "windows/save_parameters_window.h"
#include "windows/sync_window.h"

#include <tuple>

using ProgramWindows =
    std::tuple<MainWindow, BackgroundChooser, ClientCard, PasswordChangeWindow, PasswordPrompt, SaveParametersWindow,
               ErrorWindow, OwnerCard, HelpWindow, Dialer, QuickSearchWindow, AboutWindow, DuplicatesWindow,
               SyncWindow, BirthdaysWindow, PrintListWindow>;

// Calls visit.template operator()<W>() for every window class W, in the list's order.
template <typename Visit> void ForEachWindow(Visit&& visit)
{
    [&]<typename... W>(std::tuple<W...>*) { (visit.template operator()<W>(), ...); }(
        static_cast<ProgramWindows*>(nullptr));
}
