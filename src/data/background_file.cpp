#include "data/background_file.h"

#include "data/line_file.h"

QString ReadBackgroundFile(const QString& path)
{
    LineFile::Reader file(path);
    // Earlier versions shipped this file empty, meaning no background; that stays so.
    return file.atEnd() ? QString() : file.readLine();
}

void WriteBackgroundFile(const QString& path, const QString& picturePath)
{
    LineFile::Writer out;
    out.writeLine(picturePath);
    LineFile::replaceFile(path, out.bytes());
}
