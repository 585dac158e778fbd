/*
 * Checks StartSysInfo with a fake registry and a fake program starter, then the real
 * SystemRegistry and DetachedProgramStarter against files in a temporary folder. The rows of
 * startSysInfo write "<dir>" where the folder's path belongs, as it is known only at run time.
 * makeFile makes the programs the tests look for, with or without the execute permission. The
 * SystemRegistry test is skipped on Windows, where the real registry would answer.
 */
#include "platform/registry.h"
#include "support/fakes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kInfoKey = u"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"_s;
const QString kLocationKey = u"SOFTWARE\\Microsoft\\Shared Tools Location"_s;

// The key of the fake's values map for the PATH value. Inserting under it is how a row makes the
// registry answer, and leaving it out is how a row has no such value.
QString infoPathKey()
{
    return FakeRegistry::RegistryKey(RegistryRoot::LocalMachine, kInfoKey, u"PATH"_s);
}

QString locationKey()
{
    return FakeRegistry::RegistryKey(RegistryRoot::LocalMachine, kLocationKey, u"MSINFO"_s);
}

// The file is a real script that exits with 0, so a test may run it. setPermissions replaces the
// whole set, so without the flag the owner may read and write the file but not execute it.
void makeFile(const QString& path, bool executable)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}

} // namespace

class TestSystemInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startSysInfo_data();
    void startSysInfo();
    void linuxTableNamesTheFirstInstalledProgram_data();
    void linuxTableNamesTheFirstInstalledProgram();
    void detachedStartReportsFailure();
};

// expectedStart and unavailable are separate columns because a program can be tried and the
// message still be due, as in the last row.
void TestSystemInfo::startSysInfo_data()
{
    QTest::addColumn<QString>("pathValue");     // "-" for none
    QTest::addColumn<QString>("locationValue"); // "-" for none; "<dir>" is a folder of the test
    QTest::addColumn<bool>("msinfoInFolder");
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<QString>("expectedStart"); // "" for none; "<dir>" as above
    QTest::addColumn<bool>("unavailable");

    QTest::newRow("path key answers") << u"/usr/bin/hardinfo"_s << u"-"_s << false << true << u"/usr/bin/hardinfo"_s
                                      << false;
    // Both sources could answer here, as the folder does hold MSINFO32.EXE; only the PATH value
    // may be started.
    QTest::newRow("path key wins over the folder")
        << u"/usr/bin/hardinfo"_s << u"<dir>"_s << true << true << u"/usr/bin/hardinfo"_s << false;
    QTest::newRow("folder key with MSINFO32.EXE in it")
        << u"-"_s << u"<dir>"_s << true << true << u"<dir>/MSINFO32.EXE"_s << false;
    QTest::newRow("folder key without MSINFO32.EXE") << u"-"_s << u"<dir>"_s << false << true << QString() << true;
    QTest::newRow("no key answers") << u"-"_s << u"-"_s << false << true << QString() << true;
    // QString() is not "-", so the value is inserted and exists but is empty. It must end as if no
    // key had answered.
    QTest::newRow("empty path value") << QString() << u"-"_s << false << true << QString() << true;
    // The attempt is recorded although it fails, so the program is expected in the list and the
    // message as well.
    QTest::newRow("start fails") << u"/usr/bin/hardinfo"_s << u"-"_s << false << false << u"/usr/bin/hardinfo"_s
                                 << true;
}

void TestSystemInfo::startSysInfo()
{
    QFETCH(QString, pathValue);
    QFETCH(QString, locationValue);
    QFETCH(bool, msinfoInFolder);
    QFETCH(bool, startSucceeds);
    QFETCH(QString, expectedStart);
    QFETCH(bool, unavailable);

    QTemporaryDir dir;
    if (msinfoInFolder)
        makeFile(dir.filePath(u"MSINFO32.EXE"_s), true);
    FakeRegistry registry;
    if (pathValue != u"-")
        registry.values.insert(infoPathKey(), pathValue);
    // replace changes the string it is called on, hence the temporary copy of the fetched value.
    if (locationValue != u"-")
        registry.values.insert(locationKey(), QString(locationValue).replace(u"<dir>"_s, dir.path()));
    FakeProgramStarter starter;
    starter.succeeds = startSucceeds;

    const std::optional<QString> message = StartSysInfo(registry, starter);

    QCOMPARE(message, unavailable ? std::optional(u"System Information Is Unavailable At This Time"_s) : std::nullopt);
    // With no start expected the list must be empty, not hold one empty string. Comparing the
    // whole list also catches a second start.
    const QStringList started =
        expectedStart.isEmpty() ? QStringList() : QStringList{expectedStart.replace(u"<dir>"_s, dir.path())};
    QCOMPARE(starter.started, started);
}

void TestSystemInfo::linuxTableNamesTheFirstInstalledProgram_data()
{
    QTest::addColumn<QStringList>("installed"); // a trailing "*" marks a file that is not executable
    QTest::addColumn<QString>("answer");        // empty: no answer

    QTest::newRow("none installed") << QStringList() << QString();
    QTest::newRow("only the last of the list") << QStringList{u"gnome-system-monitor"_s} << u"gnome-system-monitor"_s;
    // gnome-system-monitor is created first and cpu-x sorts first by name, so kinfocenter can win
    // only by the order of the registry's own list.
    QTest::newRow("the list's order, not the folder's")
        << QStringList{u"gnome-system-monitor"_s, u"cpu-x"_s, u"kinfocenter"_s} << u"kinfocenter"_s;
    QTest::newRow("a file that cannot run is skipped") << QStringList{u"hardinfo*"_s, u"cpu-x"_s} << u"cpu-x"_s;
    QTest::newRow("other programs do not count") << QStringList{u"htop"_s, u"msinfo32"_s} << QString();
}

void TestSystemInfo::linuxTableNamesTheFirstInstalledProgram()
{
#ifdef Q_OS_WIN
    QSKIP("The real registry answers on Windows.");
#else
    QFETCH(QStringList, installed);
    QFETCH(QString, answer);

    QTemporaryDir dir;
    for (const QString& name : installed) {
        // "hardinfo*" becomes a file named hardinfo without the execute permission; the star never
        // reaches the disk.
        const bool executable = !name.endsWith(u'*');
        makeFile(dir.filePath(executable ? name : name.chopped(1)), executable);
    }
    SystemRegistry registry({dir.path()});

    // Filled beforehand, so that a failed lookup is seen to empty it and not merely to leave it
    // alone.
    QString out = u"stale"_s;
    QCOMPARE(registry.GetKeyValue(RegistryRoot::LocalMachine, kInfoKey, u"PATH"_s, out), !answer.isEmpty());
    QCOMPARE(out, answer.isEmpty() ? QString() : dir.filePath(answer));

    // No folder on this system holds MSINFO32.EXE, and nothing else is in the table.
    out = u"stale"_s;
    QVERIFY(!registry.GetKeyValue(RegistryRoot::LocalMachine, kLocationKey, u"MSINFO"_s, out));
    QCOMPARE(out, QString());
    // The same key under another root, and then the value name in another letter case, must both
    // stay without an answer.
    QVERIFY(!registry.GetKeyValue(RegistryRoot::CurrentUser, kInfoKey, u"PATH"_s, out));
    QVERIFY(!registry.GetKeyValue(RegistryRoot::LocalMachine, kInfoKey, u"Path"_s, out));
#endif
}

void TestSystemInfo::detachedStartReportsFailure()
{
    QTemporaryDir dir;
    makeFile(dir.filePath(u"runs"_s), true);
    makeFile(dir.filePath(u"cannot-run"_s), false);
    DetachedProgramStarter starter;
    QVERIFY(starter.startDetached(dir.filePath(u"runs"_s)));
    // This file exists and only lacks the execute permission, unlike the missing one below; both
    // must be reported as false.
    QVERIFY(!starter.startDetached(dir.filePath(u"cannot-run"_s)));
    QVERIFY(!starter.startDetached(dir.filePath(u"missing"_s)));
}

QTEST_GUILESS_MAIN(TestSystemInfo)
#include "tst_system_info.moc"
