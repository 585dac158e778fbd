// The windows the main window opens over itself for the dialer, the help text and About.

#include "main_window/form1.h"
#include "windows/form11.h"
#include "windows/form9.h"
#include "windows/frmabout.h"

void Form1::Позвонитьпотелефону_Click()
{
    program_.showOverMain<Form11>();
}

void Form1::List1_DblClick()
{
    Позвонитьпотелефону->trigger();
}

void Form1::Справка_Click()
{
    program_.showOverMain<Form9>();
}

void Form1::Опрограмме_Click()
{
    program_.showOverMain<frmAbout>();
}
