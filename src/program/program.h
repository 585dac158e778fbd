#pragma once

// One run of the program: its folder, the seams to the outside (dialogs, sound, ending the process)
// and its windows. Windows are created hidden on first use and reach each other only through here.

#include "errors/error_reporter.h"

#include <QPointer>
#include <QString>

#include <memory>

class Form1;
class Form10;
class Form6;
class Prompts;
class ProcessControl;
class Sound;

class Program final : public WindowDirectory {
public:
    struct Seams {
        Prompts& prompts;
        Sound& sound;
        ProcessControl& process;
    };

    Program(QString programFolder, Seams seams);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The path of one of the program's files, named relative to the program folder.
    QString filePath(QStringView relative) const;

    Prompts& prompts() { return seams_.prompts; }
    Sound& sound() { return seams_.sound; }
    ProcessControl& process() { return seams_.process; }
    ErrorReporter& errors() { return *errors_; }
    Form10& form10() { return *form10_; }

    // The main window, loaded the first time it is asked for.
    Form1& form1();

    // The save-parameters window, created for each opening and gone when it closes.
    Form6& openForm6();
    Form6* form6() const;

    // Opens the first window of the run.
    void start();

    QWidget* windowByNumber(int number) override;

private:
    QString folder_;
    Seams seams_;
    std::unique_ptr<Form10> form10_;
    std::unique_ptr<ErrorReporter> errors_;
    std::unique_ptr<Form1> form1_;
    QPointer<Form6> form6_;
};
