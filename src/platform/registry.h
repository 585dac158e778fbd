#pragma once

// What the About window's system-information button needs of the system: two registry values that
// locate the system-information program, and a way to start it.

#include <QString>
#include <QStringList>

#include <optional>

enum class RegistryRoot { LocalMachine, CurrentUser };

class Registry {
public:
    virtual ~Registry() = default;
    // One text value. False, with out emptied, when the key or the value is missing or is not a text.
    virtual bool GetKeyValue(RegistryRoot root, const QString& keyPath, const QString& valueName, QString& out) = 0;
};

#ifdef Q_OS_WIN
// The Windows registry itself.
class SystemRegistry final : public Registry {
public:
    bool GetKeyValue(RegistryRoot root, const QString& keyPath, const QString& valueName, QString& out) override;
};
#else
// A table standing in for the registry: the system-information program's path is that of the first
// program of the list found on the search path. The folder key has no counterpart here and is never
// answered.
class SystemRegistry final : public Registry {
public:
    // hardinfo, kinfocenter, cpu-x, mate-system-monitor, gnome-system-monitor: the system monitors
    // last, as they show more of the running processes than of the machine.
    static const QStringList& SystemInfoPrograms();

    // Looks on PATH, or only in searchPaths when they are given.
    explicit SystemRegistry(QStringList searchPaths = {});

    bool GetKeyValue(RegistryRoot root, const QString& keyPath, const QString& valueName, QString& out) override;

private:
    QStringList searchPaths_;
};
#endif

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program as a process of its own that outlives this one; false when it cannot start.
    virtual bool startDetached(const QString& path) = 0;
};

class DetachedProgramStarter final : public ProgramStarter {
public:
    bool startDetached(const QString& path) override;
};

inline constexpr QStringView kSysInfoUnavailable = u"System Information Is Unavailable At This Time";

// Starts the system-information program that the registry names. Nothing when it started, otherwise
// the message to show with an OK button.
std::optional<QString> StartSysInfo(Registry& registry, ProgramStarter& starter);
