// The commands that open the auxiliary windows: over the main window, which takes no input until
// the window closes, or beside it (the client card).

#include "main_window/main_window.h"

void MainWindow::Показатькарточку_Click()
{
    context_.show(WindowId::ClientCard);
}

void MainWindow::Овладельце_Click()
{
    context_.show(WindowId::Owner);
}

void MainWindow::Позвонитьпотелефону_Click()
{
    context_.show(WindowId::Dialer);
}

void MainWindow::List1_DblClick()
{
    ui_.dialAction->trigger();
}

void MainWindow::Выбратьвидрабочегоокна_Click()
{
    context_.show(WindowId::Background);
}

void MainWindow::Пароль_Click()
{
    context_.show(WindowId::ChangePassword);
}

void MainWindow::Опрограмме_Click()
{
    context_.show(WindowId::About);
}

void MainWindow::Справка_Click()
{
    context_.show(WindowId::Help);
}

void MainWindow::Быстрыйпоиск_Click()
{
    context_.show(WindowId::QuickSearch);
}
