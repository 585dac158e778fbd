#pragma once

// Where a run keeps the book and where it finds the files that come with the program. Started from a
// folder of its own (build/program/, a folder tools/install made) the program keeps everything in
// the executable's folder, as it always has. Installed as a package, the executable lies in the
// folder the install rules put it in (<prefix>/lib/listoved), which nobody may write: each user's
// program folder is then $XDG_DATA_HOME/listoved (~/.local/share/listoved), the folder tools/install
// makes, and the help text, the closing sound and the background bitmaps are read from
// <prefix>/share/listoved, which also holds the first-run files the user's folder starts with.
//
// Whether a run is installed is told by the executable's own folder alone, so that a build tree or a
// folder of the user's never takes the user's installed book, whatever is on the machine.

#include <QProcessEnvironment>
#include <QString>

struct ProgramFolder {
    // The book, the settings, the password and the owner card, with the folder's lock and socket.
    QString path;
    // The files that come with the program: the help text, the closing sound, the bitmaps.
    QString shippedFiles;
    // Why the folder could not be made ready, in one sentence; empty when it is.
    QString problem;
};

// Where an installed program lies, relative to nothing: <prefix>/lib/listoved and
// <prefix>/share/listoved of the prefix this build installs to.
struct InstalledLayout {
    QString executableFolder;
    QString shippedFiles;
};
InstalledLayout BuiltInstalledLayout();

// The program folder of a run whose executable lies in executableFolder. Installed, the user's folder
// is made ready: created, its folders 0700, every first-run file missing from it copied from the
// shipped files, and the program's files in it 0600 (also the ones an earlier version left readable).
// The book and the settings already there are kept as they are.
ProgramFolder OpenProgramFolder(const QString& executableFolder, const InstalledLayout& layout,
                                const QProcessEnvironment& environment);
ProgramFolder OpenProgramFolder(const QString& executableFolder);
