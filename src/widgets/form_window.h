#pragma once

// The plumbing every window repeats: the trap its handlers run in (with the window's number and
// report caption), Activate and Unload as handlers of their own, and a disabled window that takes
// no input, its close box included.
//
//   class SaveParametersWindow : public FormWindow<SaveParametersWindow, QWidget> { ... };
//
// A window class says how it lives:
//   static constexpr std::optional<WindowNumber> Number;   the number its reports carry
//   static constexpr WindowLifetime Lifetime;
//   static constexpr WindowShowing Showing;                 for a window another window opens
//   static constexpr BackgroundRow<Controls> BackgroundPanels[];   for a window with a background
// A window without a number has no trap: trapped() does not compile there.

#include "errors/error_reporter.h"
#include "errors/window_number.h"
#include "widgets/window_context.h"

#include <QCloseEvent>
#include <QEvent>

#include <functional>
#include <optional>
#include <utility>

// How the program shows a window another window opens (WindowContext::show); the password prompt
// and the error window, which the program opens itself, say none.
enum class WindowShowing {
    Centred,  // the main window, centred on the screen
    OverMain, // over the main window, which takes no input until it closes
    Beside,   // beside the main window, which stays usable
};

class BackgroundPanel;

// A panel of the window that takes the background picture, in its Controls: the window's
// BackgroundPanels, which the program walks in the registry's order (program/backgrounds.cpp).
template <typename Controls> struct BackgroundRow {
    BackgroundPanel* (*panel)(const Controls& controls); // PanelAt<&Controls::itsPanel>
    const char* name;                                     // "Form1.Picture1", for diagnostics and tests
    bool atStartUp;
    bool atApply;
    // Created for the moment when missing.
    bool made;
};

template <auto Member, typename Controls> BackgroundPanel* PanelAt(const Controls& controls)
{
    return controls.*Member;
}

enum class WindowLifetime {
    WholeRun,  // created once, hidden when closed, gone with the program
    WhileOpen, // created for each opening, destroyed when it closes
};

template <typename Self, typename QtWindow> class FormWindow : public QtWindow {
public:
    // Told once the window has closed by any of its ways; set by the program.
    void setClosedHandler(std::function<void()> handler) { closed_ = std::move(handler); }

    // The window's Unload: false keeps it open.
    virtual bool Form_Unload() { return true; }
    virtual void Form_Activate() {}

protected:
    FormWindow(WindowContext& context, Qt::WindowFlags flags)
        : QtWindow(nullptr, flags)
        , context_(context)
    {
    }

    // Runs a handler's body inside the trap of this window; true when it ran to its end.
    template <typename Body> bool trapped(Body&& body)
    {
        static_assert(Self::Number.has_value(), "only a window with a number has a trap");
        return Trap(context_.errors(), this, *Self::Number, std::forward<Body>(body));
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

    WindowContext& context_;

private:
    std::function<void()> closed_;
};
