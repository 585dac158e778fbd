#include "support/program_fixture.h"

#include "main_window/form1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

QByteArray cp1251(QStringView text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

QByteArray databaseBytes(const QList<FixtureRecord>& records)
{
    QByteArray out = " " + QByteArray::number(records.size()) + " \r\n";
    for (auto field : {&FixtureRecord::surname, &FixtureRecord::firstName, &FixtureRecord::address,
                       &FixtureRecord::phone, &FixtureRecord::personalData})
        for (const FixtureRecord& r : records)
            out += cp1251(r.*field) + "\r\n";
    return out;
}

ProgramFixture::ProgramFixture()
{
    QDir(dir_.path()).mkpath(u"datebase"_s);
    write(u"datebase/База.Datebase", " 0 \r\n");
    write(u"Save", " 0 \r\n");
    write(u"susfile", kDesignViewSettings);
}

ProgramFixture::~ProgramFixture() = default;

QString ProgramFixture::path(QStringView relative) const
{
    return dir_.path() + u'/' + relative;
}

void ProgramFixture::write(QStringView relative, const QByteArray& bytes) const
{
    QFile f(path(relative));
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
    const QFileInfo info(path(relative));
    if (info.isDir())
        QDir(info.filePath()).removeRecursively();
    else
        QFile::remove(info.filePath());
}

Program& ProgramFixture::program()
{
    if (!program_)
        program_ = std::make_unique<Program>(dir_.path(), Program::Seams{prompts, sound, process});
    return *program_;
}

Form1& ProgramFixture::form1()
{
    return program().form1();
}
