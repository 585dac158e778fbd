#include "program/backgrounds.h"

#include "main_window/main_window.h"
#include "program/program.h"
#include "windows/password_change_window.h"
#include "windows/password_prompt.h"
#include "windows/save_parameters_window.h"

namespace {

template <typename W, auto Member> BackgroundPanel* panelOf(Program& program, bool make)
{
    W* window = make ? &program.window<W>() : program.existing<W>();
    return window ? window->controls().*Member : nullptr;
}

// The main window's extra toolbar takes the stored picture but not a newly chosen one. The prompt
// exists from the start of the run and is never made in the middle of an apply.
constexpr BackgroundPlace kPlaces[] = {
    {panelOf<MainWindow, &MainWindow::Controls::mainPanel>, "Form1.Picture1", true, true, true},
    {panelOf<MainWindow, &MainWindow::Controls::findPanel>, "Form1.Picture2", true, true, true},
    {panelOf<MainWindow, &MainWindow::Controls::toolbarPanel>, "Form1.Picture3", true, true, true},
    {panelOf<MainWindow, &MainWindow::Controls::mergePanel>, "Form1.Picture4", true, true, true},
    {panelOf<PasswordChangeWindow, &PasswordChangeWindow::Controls::backgroundPanel>, "Form4.Picture1", true, true,
     true},
    {panelOf<PasswordPrompt, &PasswordPrompt::Controls::backgroundPanel>, "Form5.Picture1", true, true, false},
    {panelOf<SaveParametersWindow, &SaveParametersWindow::Controls::backgroundPanel>, "Form6.Picture1", true, true,
     true},
    {panelOf<MainWindow, &MainWindow::Controls::extraToolbarPanel>, "Form1.Picture5", true, false, true},
};

} // namespace

std::span<const BackgroundPlace> BackgroundPlaces()
{
    return kPlaces;
}

QList<BackgroundPanel*> PanelsTakingBackground(Program& program, BackgroundMoment moment)
{
    QList<BackgroundPanel*> panels;
    for (const BackgroundPlace& place : kPlaces) {
        if (!(moment == BackgroundMoment::StartUp ? place.atStartUp : place.atApply))
            continue;
        if (BackgroundPanel* panel = place.panel(program, place.made))
            panels << panel;
    }
    return panels;
}
