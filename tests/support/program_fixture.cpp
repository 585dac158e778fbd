#include "support/program_fixture.h"

#include "main_window/main_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

ProgramFixture::ProgramFixture()
{
    QDir(dir_.path()).mkpath(u"datebase"_s);
    QDir(dir_.path()).mkpath(u"bkground"_s);
    write(u"bkground/bkground.file", "\r\n");
    write(u"datebase/База.Datebase", " 0 \r\n");
    write(u"Save", " 0 \r\n");
    write(u"susfile", kDesignViewSettings);
    write(u"code", "*\r\n");
    write(u"Manader.my", QByteArray("\r\n").repeated(7));
}

// Members are destroyed in reverse order: the program first, then its folder, and the fakes in the
// base class last, so the program can use both while it shuts down.
ProgramFixture::~ProgramFixture() = default;

QString ProgramFixture::path(QStringView relative) const
{
    return dir_.path() + u'/' + relative;
}

void ProgramFixture::write(QStringView relative, const QByteArray& bytes) const
{
    QFile f(path(relative));
    // A short write counts as a failure too, since a test on a half-written file would mislead.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture file");
}

QByteArray ProgramFixture::read(QStringView relative) const
{
    QFile f(path(relative));
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

void ProgramFixture::remove(QStringView relative) const
{
    // A folder is removed with its contents, a file by itself; a path that does not exist goes to
    // QFile::remove(), whose result is ignored.
    const QFileInfo info(path(relative));
    if (info.isDir())
        QDir(info.filePath()).removeRecursively();
    else
        QFile::remove(info.filePath());
}

Program& ProgramFixture::program()
{
    if (!program_)
        program_ = std::make_unique<Program>(dir_.path(), seams(), shippedFiles_);
    return *program_;
}

MainWindow& ProgramFixture::mainWindow()
{
    return program().mainWindow();
}

QWidget& ProgramFixture::mainWidget()
{
    return mainWindow();
}

bool ProgramFixture::hasMainWindow()
{
    return program().existing<MainWindow>() != nullptr;
}

void ProgramFixture::trigger(QStringView actionName)
{
    QAction* command = mainWindow().action(actionName.toString());
    QVERIFY2(command, qPrintable(u"no command "_s + actionName));
    QVERIFY2(command->isEnabled(), qPrintable(u"the command "_s + actionName + u" is disabled"_s));
    command->trigger();
}
