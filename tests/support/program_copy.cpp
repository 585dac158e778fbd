#include "support/program_copy.h"

#include "data/program_files.h"

#include <QDir>
#include <QFile>
#include <QtDebug>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kPrivateFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr auto kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool Failed(const QString& what)
{
    qWarning().noquote() << "program folder:" << what;
    return false;
}

bool MakePrivateFolder(const QString& path)
{
    if (!QDir().mkpath(path) || !QFile::setPermissions(path, kPrivateFolder))
        return Failed(u"cannot make the folder "_s + path);
    return true;
}

} // namespace

bool PlaceBuiltFile(QStringView name, const QString& target)
{
    const QString source = QStringLiteral(LISTOVED_PROGRAM_DIR) + u'/' + name;
    // A hard link shares the file, so it is for files the program never writes in place: the
    // program replaces a file it writes by renaming a new one over it, which leaves the build's alone.
    if (::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    if (!QFile::copy(source, target))
        return Failed(u"cannot link or copy "_s + source + u" to "_s + target);
    return true;
}

bool MakeProgramFolder(const QString& folder, ProgramParts parts)
{
    if (!MakePrivateFolder(folder) || !MakePrivateFolder(folder + u"/datebase"_s) ||
        !MakePrivateFolder(folder + u"/bkground"_s))
        return false;

    const QDir built(QStringLiteral(LISTOVED_PROGRAM_DIR));
    QStringList placed{u"listoved"_s, ProgramFiles::Help.toString(), ProgramFiles::ClosingSound.toString()};
    placed += built.entryList({u"liblistoved_*.so"_s}, QDir::Files);
    if (parts == ProgramParts::WithBackgrounds) {
        const QStringList bitmaps = QDir(built.filePath(u"bkground"_s)).entryList({u"*.bmp"_s}, QDir::Files);
        if (bitmaps.isEmpty())
            return Failed(u"the build has no background bitmaps"_s);
        for (const QString& bitmap : bitmaps)
            placed << u"bkground/"_s + bitmap;
    }
    for (const QString& name : std::as_const(placed))
        if (!PlaceBuiltFile(name, folder + u'/' + name))
            return false;

    for (const QStringView name : {ProgramFiles::Database, ProgramFiles::AutosaveSetting, ProgramFiles::ViewSettings,
                                   ProgramFiles::Password, ProgramFiles::Owner, ProgramFiles::Background}) {
        const QString source = QStringLiteral(LISTOVED_FIRST_RUN_DIR) + u'/' + name;
        const QString target = folder + u'/' + name;
        if (!QFile::copy(source, target) || !QFile::setPermissions(target, kPrivateFile))
            return Failed(u"cannot copy "_s + source + u" to "_s + target);
    }
    return true;
}
