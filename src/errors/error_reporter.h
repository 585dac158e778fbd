#pragma once

// Failures inside handlers: a handler runs its body inside Trap. An AppError skips the rest of the
// body; ReportError disables the handler's window, shows the error window Form7 (not modal) with the
// code and the window's caption, and stores the window's number in Form10. "Пропустить" enables the
// window of that number again, "Закрыть " ends the program without saving.

#include "errors/app_error.h"
#include "errors/window_number.h"

#include <QPointer>

class Form7;
class Form10;
class ProcessControl;
class QWidget;

// Finds a window of the program by its number, for "Пропустить".
class WindowDirectory {
public:
    virtual QWidget* windowByNumber(int number) = 0;

protected:
    ~WindowDirectory() = default;
};

class ErrorReporter {
public:
    ErrorReporter(WindowDirectory& windows, ProcessControl& process, Form10& holder);
    ~ErrorReporter();

    void ReportError(QWidget* window, WindowNumber number, int code);
    // The help window's report names its missing file instead of showing a code.
    void ReportHelpError(QWidget* window);

    // The open error window, or nullptr.
    Form7* errorWindow() const;

    // The buttons of the error window.
    void Skip();
    void EndProgram();

private:
    Form7& showErrorWindow(QWidget* window, WindowNumber number);

    WindowDirectory& windows_;
    ProcessControl& process_;
    Form10& holder_;
    QPointer<Form7> form7_;
};

// Runs body; an AppError ends it and is reported for the window, and the handler returns normally.
// True when the body ran to its end.
template <typename Body> bool Trap(ErrorReporter& reporter, QWidget* window, WindowNumber number, Body&& body)
{
    try {
        body();
        return true;
    } catch (const AppError& e) {
        reporter.ReportError(window, number, e.code());
        return false;
    }
}
