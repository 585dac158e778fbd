#pragma once

#include <QString>

class ErrorReporter;
class QWidget;

// What the reporter asks of the error window and of the run around it; the program implements it.
class ErrorView {
public:
    // Opens the error window if it is closed (centred, its buttons answered by reporter's Skip and
    // EndProgram) and brings it to the front as a transient of owner.
    virtual void openErrorWindow(QWidget* owner, ErrorReporter& reporter) = 0;
    // The code (or what stands for it), the caption and the explanation shown when the window is next activated.
    virtual void showReport(const QString& code, const QString& caption, const QString& explanation) = 0;
    // Writes text below the code at once.
    virtual void showDetailsNow(const QString& text) = 0;
    // Makes the open error window, if any, a transient of window and brings it to the front.
    virtual void keepErrorInFrontOf(QWidget* window) = 0;
    virtual void closeErrorWindow() = 0;
    // Ends the process without saving.
    virtual void endProgram() = 0;

protected:
    ~ErrorView() = default;
};
