#pragma once

// Failures inside handlers: a handler runs its body inside Trap. An AppError skips the rest of the
// body; ReportError disables the handler's window, shows the error window (not modal) with the
// code and the window's caption through an ErrorView, and keeps the window's number. "Пропустить"
// enables the window of that number again, "Закрыть " ends the program without saving.

#include "errors/app_error.h"
#include "errors/error_view.h"
#include "errors/window_number.h"

#include <QString>

#include <optional>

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
    // programFolder tells the explanations the program's own files from a user's.
    ErrorReporter(WindowDirectory& windows, ErrorView& view, QString programFolder = {});

    // note: what else failed on the way, shown after the explanation of the code; file: the file that
    // failed, named there.
    void ReportError(QWidget* window, WindowNumber number, int code, const QString& note = {},
                     const QString& file = {});
    // The help window's report names its missing file instead of showing a code.
    void ReportHelpError(QWidget* window);

    // Makes the open error window, if any, a transient of window, just shown, and brings it to the front.
    void keepInFrontOf(QWidget* window);

    // The buttons of the error window.
    void Skip();
    void EndProgram();

    // The number of the window that reported last; 0, which no window has, before the first report.
    int lastNumber() const { return lastNumber_.value_or(0); }

private:
    void showErrorWindow(QWidget* window, WindowNumber number);

    WindowDirectory& windows_;
    ErrorView& view_;
    QString programFolder_;
    // The number of the window that reported last.
    std::optional<int> lastNumber_;
};

// Runs body; an AppError ends it and is reported for the window, and the handler returns normally.
// True when the body ran to its end.
template <typename Body> bool Trap(ErrorReporter& reporter, QWidget* window, WindowNumber number, Body&& body)
{
    try {
        body();
        return true;
    } catch (const AppError& e) {
        reporter.ReportError(window, number, e.code(), e.note(), e.filePath());
        return false;
    }
}
