/*
 * Finds a system-information program and starts it. StartSysInfo asks the registry for the
 * program's full path, then for a folder to look in, and hands the result to the starter. On
 * Windows the answers come from the real registry, elsewhere from a search for known programs, so
 * StartSysInfo is the same on both.
 */
#include "platform/registry.h"

#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <QSettings>
#else
#include <QStandardPaths>
#endif

using namespace Qt::StringLiterals;

namespace {

// StartSysInfo asks with these texts and the lookup outside Windows compares against them, so both
// must use the same constants.
constexpr QStringView kInfoKey = u"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr QStringView kInfoValue = u"PATH";
constexpr QStringView kLocationKey = u"SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr QStringView kLocationValue = u"MSINFO";

} // namespace

#ifdef Q_OS_WIN

bool SystemRegistry::GetKeyValue(RegistryRoot root, const QString& keyPath, const QString& valueName, QString& out)
{
    // Emptied first, so that a false return never leaves an old value in out.
    out.clear();
    const QString rootName = root == RegistryRoot::LocalMachine ? u"HKEY_LOCAL_MACHINE"_s : u"HKEY_CURRENT_USER"_s;
    const QSettings key(rootName + u'\\' + keyPath, QSettings::NativeFormat);
    const QVariant value = key.value(valueName);
    // A missing key or value gives an invalid QVariant and a number another type; both end here.
    if (value.typeId() != QMetaType::QString)
        return false;
    out = value.toString();
    return true;
}

#else

const QStringList& SystemRegistry::SystemInfoPrograms()
{
    static const QStringList programs = {u"hardinfo"_s, u"kinfocenter"_s, u"cpu-x"_s, u"mate-system-monitor"_s,
                                         u"gnome-system-monitor"_s};
    return programs;
}

SystemRegistry::SystemRegistry(QStringList searchPaths)
    : searchPaths_(std::move(searchPaths))
{
}

bool SystemRegistry::GetKeyValue(RegistryRoot root, const QString& keyPath, const QString& valueName, QString& out)
{
    out.clear();
    // Only the full-path question is answered; the one for the folder fails here.
    if (root != RegistryRoot::LocalMachine || keyPath != kInfoKey || valueName != kInfoValue)
        return false;
    // The order is the preference: with kinfocenter and cpu-x installed but not hardinfo,
    // kinfocenter is taken.
    for (const QString& program : SystemInfoPrograms()) {
        const QString path = QStandardPaths::findExecutable(program, searchPaths_);
        if (!path.isEmpty()) {
            out = path;
            return true;
        }
    }
    return false;
}

#endif

// The path goes as the program itself with no arguments, so spaces in it need no quoting.
bool DetachedProgramStarter::startDetached(const QString& path)
{
    return QProcess::startDetached(path, {});
}

std::optional<QString> StartSysInfo(Registry& registry, ProgramStarter& starter)
{
    QString path;
    // The folder is asked for only when no full path is known.
    if (!registry.GetKeyValue(RegistryRoot::LocalMachine, kInfoKey.toString(), kInfoValue.toString(), path)) {
        QString folder;
        if (!registry.GetKeyValue(RegistryRoot::LocalMachine, kLocationKey.toString(), kLocationValue.toString(),
                                  folder))
            return kSysInfoUnavailable.toString();
        path = folder + u"/MSINFO32.EXE"_s;
        // The folder value alone does not prove that the program is there.
        if (!QFileInfo::exists(path))
            return kSysInfoUnavailable.toString();
    }
    // A registry value can be present yet empty, which counts as unavailable too.
    if (path.isEmpty() || !starter.startDetached(path))
        return kSysInfoUnavailable.toString();
    return std::nullopt;
}
