#pragma once

// A module of the program: a library beside the executable that holds the code of a seldom used
// part and the Qt module it needs, loaded on first use so that start-up maps neither.

#include <QLibrary>
#include <QString>

class ProgramModule {
public:
    // name: the module's name without the "lib" and ".so" of its file. purpose: what the program cannot do without the
    // module, as the end of "без него ..." in the error window ("нельзя напечатать карточку").
    ProgramModule(const QString& folder, const QString& name, QString purpose);

    // The module's function; the module stays loaded to the end of the run. Throws AppError 53 with a
    // note naming the module, its folder and, when the module is there, what it could not load.
    QFunctionPointer function(const char* symbol);

private:
    QLibrary library_;
    QString folder_;
    QString name_;
    QString purpose_;
};
