// The commands that open the auxiliary windows: over the main window, which takes no input until
// the window closes, or beside it (the client card).

#include "main_window/form1.h"

void Form1::Показатькарточку_Click()
{
    context_.show(WindowId::ClientCard);
}

void Form1::Овладельце_Click()
{
    context_.show(WindowId::Owner);
}

void Form1::Позвонитьпотелефону_Click()
{
    context_.show(WindowId::Dialer);
}

void Form1::List1_DblClick()
{
    Позвонитьпотелефону->trigger();
}

void Form1::Выбратьвидрабочегоокна_Click()
{
    context_.show(WindowId::Background);
}

void Form1::Пароль_Click()
{
    context_.show(WindowId::ChangePassword);
}

void Form1::Опрограмме_Click()
{
    context_.show(WindowId::About);
}

void Form1::Справка_Click()
{
    context_.show(WindowId::Help);
}

void Form1::Быстрыйпоиск_Click()
{
    context_.show(WindowId::QuickSearch);
}
