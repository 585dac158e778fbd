#pragma once

// A program folder in a temporary directory with fake seams, and helpers to put files into it and
// read them back as bytes.

#include "program/program.h"
#include "support/fakes.h"
#include "support/file_bytes.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class ProgramFixture : public FakeSeams {
public:
    // A folder with "datebase/", an empty database, "Save" at 0, "susfile" in the design state,
    // "bkground/bkground.file" naming no background, no password ("code" holds "*") and an owner card
    // of seven empty lines.
    ProgramFixture();
    ~ProgramFixture();

    QString path(QStringView relative) const;
    void write(QStringView relative, const QByteArray& bytes) const;
    QByteArray read(QStringView relative) const;
    void remove(QStringView relative) const;

    // The run over this folder, created on first use.
    Program& program();
    MainWindow& mainWindow();

private:
    QTemporaryDir dir_;
    std::unique_ptr<Program> program_;
};

inline const QByteArray kDesignViewSettings = "No\r\nFalse\r\nFalse\r\nMS Sans Serif\r\nYes\r\n";
