/*
 * Opens Form8 and Form4 over the main window on two commands.
 */
#include "main_window/form1.h"
#include "program/program.h"
#include "windows/form4.h"
#include "windows/form8.h"

void Form1::Овладельце_Click()
{
    program_.showOverMain<Form8>();
}

void Form1::Пароль_Click()
{
    program_.showOverMain<Form4>();
}
