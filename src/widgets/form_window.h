#pragma once

// The plumbing every window repeats: the trap its handlers run in (with the window's number and
// report caption), Activate and Unload as handlers of their own, and a disabled window that takes
// no input, its close box included.
//
//   class Form6 : public FormWindow<QWidget> { ... };

#include "errors/error_reporter.h"
#include "errors/window_number.h"

#include <QCloseEvent>
#include <QEvent>

#include <functional>
#include <optional>
#include <utility>

class Program;

// Every window's trap goes through the program's one error reporter.
ErrorReporter& ErrorsOf(Program& program);

template <typename QtWindow> class FormWindow : public QtWindow {
public:
    // Told once the window has closed by any of its ways; set by the program.
    void setClosedHandler(std::function<void()> handler) { closed_ = std::move(handler); }

    // The window's Unload: false keeps it open.
    virtual bool Form_Unload() { return true; }
    virtual void Form_Activate() {}

protected:
    FormWindow(Program& program, std::optional<WindowNumber> number, Qt::WindowFlags flags)
        : QtWindow(nullptr, flags)
        , program_(program)
        , number_(number)
    {
    }

    // Runs a handler's body inside the trap of this window; true when it ran to its end.
    template <typename Body> bool trapped(Body&& body)
    {
        return Trap(ErrorsOf(program_), this, *number_, std::forward<Body>(body));
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            Form_Activate();
        return QtWindow::event(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        // An open error report or auxiliary window has to be answered first.
        if (!this->isEnabled() || !Form_Unload()) {
            event->ignore();
            return;
        }
        event->accept();
        if (closed_)
            closed_();
    }

    Program& program_;

private:
    std::optional<WindowNumber> number_;
    std::function<void()> closed_;
};
