/*
 * Runs a body under Trap as the main window and returns its result.
 */
#pragma once

#include "errors/error_reporter.h"
#include "main_window/form1.h"
#include "program/program.h"

template <typename Body> bool Form1::trapped(Body&& body)
{
    return Trap(program_.errors(), this, WindowNumber::Main, std::forward<Body>(body));
}
