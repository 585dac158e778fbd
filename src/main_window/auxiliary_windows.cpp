// The commands that open the auxiliary windows: over the main window, which takes no input until
// the window closes, or beside it (the client card).

#include "main_window/main_window.h"

// Named, not included: the program's registry of windows knows their classes.
class AboutWindow;
class BackgroundChooser;
class ClientCard;
class Dialer;
class HelpWindow;
class OwnerCard;
class PasswordChangeWindow;
class QuickSearchWindow;

void MainWindow::showClientCard()
{
    context_.show(WindowOf<ClientCard>);
}

void MainWindow::showOwnerCard()
{
    context_.show(WindowOf<OwnerCard>);
}

void MainWindow::showDialer()
{
    context_.show(WindowOf<Dialer>);
}

void MainWindow::dialFromList()
{
    ui_.dialAction->trigger();
}

void MainWindow::showBackgroundChooser()
{
    context_.show(WindowOf<BackgroundChooser>);
}

void MainWindow::showPasswordChange()
{
    context_.show(WindowOf<PasswordChangeWindow>);
}

void MainWindow::showAbout()
{
    context_.show(WindowOf<AboutWindow>);
}

void MainWindow::showHelp()
{
    context_.show(WindowOf<HelpWindow>);
}

void MainWindow::showQuickSearch()
{
    context_.show(WindowOf<QuickSearchWindow>);
}
