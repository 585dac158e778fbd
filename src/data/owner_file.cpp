/*
 * Reads and writes the owner's details by walking OwnerLines, so one array fixes the line order
 * for both directions.
 */
#include "data/owner_file.h"

#include "data/line_file.h"

void ReadOwnerFile(const QString& path, OwnerInfo& owner)
{
    // Reset before the open, which can throw, so no earlier values survive.
    owner = {};
    LineFile::Reader file(path);
    for (QString OwnerInfo::*field : OwnerLines)
        owner.*field = file.readLine();
}

QString ReadOwnerFirstName(const QString& path)
{
    LineFile::Reader file(path);
    file.readLine();
    return file.readLine();
}

void WriteOwnerFile(const QString& path, const OwnerInfo& owner)
{
    LineFile::Writer out;
    for (QString OwnerInfo::*field : OwnerLines)
        out.writeLine(owner.*field);
    LineFile::replaceFile(path, out.bytes());
}
