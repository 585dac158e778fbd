#pragma once

// Registers the scaling benchmark of every menu command of the main window (see bench_commands.cpp).
// Needs the application object, as it reads the commands off a main window.
void RegisterCommandBenchmarks();
