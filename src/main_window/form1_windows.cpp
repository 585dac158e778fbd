// The commands that open the auxiliary windows: over the main window, which takes no input until
// the window closes, or beside it (the client card).

#include "main_window/form1.h"
#include "program/program.h"
#include "windows/form11.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/form4.h"
#include "windows/form8.h"
#include "windows/form9.h"
#include "windows/frmabout.h"

void Form1::Показатькарточку_Click()
{
    program_.showBeside<Form3>();
}

void Form1::Овладельце_Click()
{
    program_.showOverMain<Form8>();
}

void Form1::Позвонитьпотелефону_Click()
{
    program_.showOverMain<Form11>();
}

void Form1::List1_DblClick()
{
    Позвонитьпотелефону->trigger();
}

void Form1::Выбратьвидрабочегоокна_Click()
{
    program_.showOverMain<Form2>();
}

void Form1::Пароль_Click()
{
    program_.showOverMain<Form4>();
}

void Form1::Опрограмме_Click()
{
    program_.showOverMain<frmAbout>();
}

void Form1::Справка_Click()
{
    program_.showOverMain<Form9>();
}
