#include "program/program_folder.h"

#include "data/line_file.h"
#include "data/program_files.h"
#include "errors/app_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ProgramFolder)
};

// The folder with every link resolved, as Qt names the executable's own folder; empty when there is
// none.
QString Canonical(const QString& folder)
{
    return folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
}

// The base of the per-user data folders from the value of an environment variable; a relative
// XDG_DATA_HOME is invalid and ignored.
template <typename Variable> QString DataHome(const Variable& variable)
{
    const QString dataHome = variable("XDG_DATA_HOME");
    if (dataHome.startsWith(u'/'))
        return dataHome;
    const QString home = variable("HOME");
    return home.isEmpty() ? QString() : home + u"/.local/share"_s;
}

// Makes folder, and the folders up to it, and makes it its owner's alone. False with errno's reason.
bool MakePrivateFolder(const QString& folder)
{
    // A folder nobody may write stays unwritten, even for root.
    QFileInfo existing(folder);
    while (!existing.exists() && !existing.isRoot())
        existing.setFile(existing.absolutePath());
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (existing.filePath() != folder && existing.isDir() && !(existing.permissions() & anyWrite)) {
        errno = EACCES;
        return false;
    }
    errno = 0;
    if (!QDir().mkpath(folder))
        return false;
    // A medium where the mode cannot change still holds a usable folder.
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    return true;
}

QString CannotMake(const QString& folder, const QString& reason)
{
    return Texts::tr("Папку программы «%1», где хранится книга, не удалось подготовить к работе (%2). Проверьте, что в "
                     "неё и в папки над ней можно писать.")
        .arg(QDir::toNativeSeparators(folder), reason);
}

// Why mkpath failed, from the errno it left.
QString Reason()
{
    switch (errno) {
    case ENOSPC:
    case EDQUOT:
        return Texts::tr("на диске нет места");
    case EROFS:
        return Texts::tr("носитель только для чтения");
    case ENOTDIR:
    case EEXIST:
        return Texts::tr("на её месте или над ней стоит файл, а не папка");
    case 0:
    case EACCES:
    case EPERM:
        return Texts::tr("нет доступа");
    default:
        return QString::fromLocal8Bit(std::strerror(errno));
    }
}

QString Reason(const AppError& e)
{
    if (e.code() == ErrorCode::DiskFull)
        return Texts::tr("на диске нет места");
    if (e.code() == ErrorCode::PermissionDenied || e.code() == ErrorCode::FileAccessError)
        return Texts::tr("нет доступа к файлу %1").arg(QDir::toNativeSeparators(e.filePath()));
    return Texts::tr("ошибка %1 у файла %2").arg(e.code()).arg(QDir::toNativeSeparators(e.filePath()));
}

// Makes folder what tools/install makes: the folders 0700, the first-run files that are missing
// copied from shipped, and the program's files 0600. Returns the problem, empty when it is ready.
QString PrepareFolder(const QString& folder, const QString& shipped)
{
    for (const QString& f : {folder, QString(folder + u"/datebase"_s), QString(folder + u"/bkground"_s)})
        if (!MakePrivateFolder(f))
            return CannotMake(folder, Reason());
    for (QStringView name : ProgramFiles::FirstRun) {
        const QString target = folder + u'/' + name;
        const QFileInfo info(target);
        if (info.exists() || info.isSymLink()) {
            if (info.isFile())
                ::chmod(QFile::encodeName(target).constData(), 0600);
            continue;
        }
        const QString source = shipped + u'/' + name;
        if (!QFileInfo(source).isFile())
            continue;
        try {
            LineFile::replaceFile(target, LineFile::readBytes(source), LineFile::FileAccess::Private);
        } catch (const AppError& e) {
            return CannotMake(folder, Reason(e));
        }
    }
    return {};
}

} // namespace

InstalledLayout BuiltInstalledLayout()
{
    return {QString::fromUtf8(LISTOVED_INSTALLED_PROGRAM_DIR), QString::fromUtf8(LISTOVED_INSTALLED_SHARED_DIR)};
}

namespace {

template <typename Variable>
ProgramFolder OpenFolder(const QString& executableFolder, const InstalledLayout& layout, const Variable& variable)
{
    const QString installed = Canonical(layout.executableFolder);
    if (installed.isEmpty() || Canonical(executableFolder) != installed)
        return {executableFolder, executableFolder, {}};
    const QString dataHome = DataHome(variable);
    if (dataHome.isEmpty())
        return {{}, layout.shippedFiles, Texts::tr("Не задана домашняя папка (HOME), в которой хранится книга.")};
    ProgramFolder place{dataHome + u"/listoved"_s, layout.shippedFiles, {}};
    place.problem = PrepareFolder(place.path, layout.shippedFiles);
    return place;
}

} // namespace

ProgramFolder OpenProgramFolder(const QString& executableFolder, const InstalledLayout& layout,
                                const QProcessEnvironment& environment)
{
    return OpenFolder(executableFolder, layout,
                      [&environment](const char* name) { return environment.value(QLatin1StringView(name)); });
}

ProgramFolder OpenProgramFolder(const QString& executableFolder)
{
    // The two variables themselves, not a copy of the whole environment: that would bring 128 kB of
    // QtCore's process code into memory at every start.
    return OpenFolder(executableFolder, BuiltInstalledLayout(),
                      [](const char* name) { return qEnvironmentVariable(name); });
}
