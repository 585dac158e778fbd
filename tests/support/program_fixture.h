#pragma once

// A program folder in a temporary directory with fake seams, and helpers to put files into it and
// read them back as bytes.

#include "program/program.h"
#include "support/fakes.h"
#include "support/file_bytes.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QTemporaryDir>
#include <QWidget>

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
    // The run reads the files that come with the program from folder, as an installed run does
    // (program_folder.h). Before the first program().
    void shipFilesFrom(const QString& folder) { shippedFiles_ = folder; }
    MainWindow& mainWindow();
    // The main window as a widget, for suites that only look at it or use its menu commands: they
    // need not know the main window's class.
    QWidget& mainWidget();
    // Whether the run has made its main window yet.
    bool hasMainWindow();
    // Triggers the main window's command by its action's objectName as the menu does; fails the
    // running test, triggering nothing, when there is no such action or it is disabled.
    void trigger(QStringView actionName);
    // The main window's control of class T by its objectName; ends the run when there is none.
    template <typename T> T& mainControl(const QString& objectName)
    {
        T* control = mainWidget().findChild<T*>(objectName);
        if (!control)
            qFatal("the main window has no control %s", qPrintable(objectName));
        return *control;
    }

private:
    QTemporaryDir dir_;
    QString shippedFiles_;
    std::unique_ptr<Program> program_;
};

inline const QByteArray kDesignViewSettings = "No\r\nFalse\r\nFalse\r\nMS Sans Serif\r\nYes\r\n";
