#pragma once

// The program without a window: `--import` appends vCard and CSV files to the book of the program
// folder, `--export` writes the book into one, `--duplicates` lists its groups of likely duplicates,
// `--sync` synchronises it with the CardDAV account of its account file (or sets one up, the password
// on standard input, never in an argument), `--help` and `--version` tell about the program, and
// arguments the window could not take are refused. The front (main.cpp) decides by WantsCommandLine
// (arguments.h) and loads this in the module listoved_command_line, which maps QtCore and no GUI library,
// so that such a run loads no platform plugin and needs no display.
//
// While the program has the folder open it holds the folder's lock; the command line takes the same
// lock for its run and refuses when it is held, so that the program's save on exit cannot write over
// an import. An export runs without it where the folder's medium is read-only: nothing writes there.

#include <QString>
#include <QStringList>

// The files `listoved FILE...` names, to be offered for import once the window shows the book.
QStringList FilesToOffer(const QStringList& arguments);


// Runs the command line on the program folder of the executable in executableFolder
// (program_folder.h). Returns the exit status: 0 done; 1 nothing done, the book as it was; 2
// arguments that ask for nothing the program does.
int RunCommandLine(const QStringList& arguments, const QString& executableFolder);
