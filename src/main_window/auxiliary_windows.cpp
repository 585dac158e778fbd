// The commands that open the auxiliary windows: over the main window, which takes no input until
// the window closes, or beside it (the client card).

#include "main_window/main_window.h"

void MainWindow::showClientCard()
{
    context_.show(WindowId::ClientCard);
}

void MainWindow::showOwnerCard()
{
    context_.show(WindowId::Owner);
}

void MainWindow::showDialer()
{
    context_.show(WindowId::Dialer);
}

void MainWindow::dialFromList()
{
    ui_.dialAction->trigger();
}

void MainWindow::showBackgroundChooser()
{
    context_.show(WindowId::Background);
}

void MainWindow::showPasswordChange()
{
    context_.show(WindowId::ChangePassword);
}

void MainWindow::showAbout()
{
    context_.show(WindowId::About);
}

void MainWindow::showHelp()
{
    context_.show(WindowId::Help);
}

void MainWindow::showQuickSearch()
{
    context_.show(WindowId::QuickSearch);
}
