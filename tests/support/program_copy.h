#pragma once

// A program folder of a test's own, made from the built program. No test runs, locks or writes the
// build's program folder: the user may have the program open there (tools/run), and its lock, its
// socket and its book are the user's.

#include <QString>

enum class ProgramParts {
    Essentials,      // the executable, its modules, the help, the closing sound, the first-run files
    WithBackgrounds, // and the background bitmaps, for a test that shows one
};

// Puts the built program's file `name` (relative to the build's program folder) at `target`: a hard
// link where the file system allows one, a copy elsewhere, with the file's mode either way. Never a
// symbolic link: the program finds its folder from its executable's resolved path, so a linked
// executable would run on the build's folder.
bool PlaceBuiltFile(QStringView name, const QString& target);

// Makes `folder` a program folder: the folder, datebase/ and bkground/ its owner's alone (0700),
// the files the program only reads placed from the build, and the files it writes copied from the
// first-run files as shipped (0600), never from the build's folder, whose book and password are the
// user's. False, with a warning that names what failed, when any of it could not be made.
bool MakeProgramFolder(const QString& folder, ProgramParts parts = ProgramParts::Essentials);
