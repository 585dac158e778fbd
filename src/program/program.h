#pragma once

// One run of the program: its folder, the seams to the outside (dialogs, sound, ending the process,
// the serial line, the registry, starting a program, printing) and its windows. Windows reach each
// other only through here.
//
// Every window has one lifetime, kept here: it is created hidden on first use and its Load runs then
// (window<W>()); a window shown over the main window disables it, and every way of closing that
// window enables the main window again (showOverMain<W>()); a window that lives only while open is
// destroyed when it closes; "Пропустить" finds the failed window by its number (windowByNumber).
// A window class says how it lives:
//   static constexpr std::optional<WindowNumber> Number;   the number its reports carry
//   static constexpr WindowLifetime Lifetime;

#include "errors/error_reporter.h"
#include "platform/twips.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BackgroundPanel;
class Form1;
class Form10;
class Printing;
class Prompts;
class ProcessControl;
class ProgramStarter;
class Registry;
class SerialLine;
class Sound;

enum class WindowLifetime {
    WholeRun,  // created once, hidden when closed, gone with the program
    WhileOpen, // created for each opening, destroyed when it closes
};

class Program final : public WindowDirectory {
public:
    struct Seams {
        Prompts& prompts;
        Sound& sound;
        ProcessControl& process;
        SerialLine& serialLine;
        Registry& registry;
        ProgramStarter& programStarter;
        Printing& printing;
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
    SerialLine& serialLine() { return seams_.serialLine; }
    Registry& registry() { return seams_.registry; }
    ProgramStarter& programStarter() { return seams_.programStarter; }
    Printing& printing() { return seams_.printing; }
    ErrorReporter& errors() { return *errors_; }
    Form10& form10() { return *form10_; }

    // The window, created hidden with its Load the first time it is asked for.
    template <typename W> W& window();
    // The window if it exists, else nullptr.
    template <typename W> W* existing() const;
    // Disables the main window and shows W over it, centred or at its ScreenPlaceTwips; the main
    // window is enabled again when W closes, whichever way. Showing an open window again only raises it.
    template <typename W> W& showOverMain();
    // Shows W beside the main window, which stays usable; showing it again only raises it.
    template <typename W> W& showBeside();

    // The main window, loaded the first time it is asked for.
    Form1& form1();
    // Shows the main window, loading it first if it does not exist yet.
    void showMain();

    // Picture1 of the windows that take a newly chosen background at once even while hidden,
    // created hidden first (with their load) when they do not exist yet.
    QList<BackgroundPanel*> panelsTakingBackgroundAtOnce();

    // Opens the first window of the run: the password prompt, which hands over to the main window
    // at once when no password is set.
    void start();

    QWidget* windowByNumber(int number) override;

private:
    struct Entry {
        const QMetaObject* type;
        std::optional<WindowNumber> number;
        QPointer<QWidget> widget;
    };

    Entry* entryOf(const QMetaObject* type);
    const Entry* entryOf(const QMetaObject* type) const;
    void add(const QMetaObject* type, std::optional<WindowNumber> number, QWidget* widget);
    void forget(QWidget* widget);
    // A closed window goes once its close has run to its end; the run never outlives it.
    void destroyLater(QWidget* widget);
    // Shows a window centred on the screen, or at its place in twips from the screen's top left.
    void showCentred(QWidget* window, std::optional<QPoint> placeTwips = std::nullopt);
    template <typename W> void showInItsPlace(W& window);
    // Raises W when it is open already; true then.
    template <typename W> bool raiseWhenOpen();
    void setMainEnabled(bool enabled);

    QString folder_;
    Seams seams_;
    std::unique_ptr<Form10> form10_;
    std::unique_ptr<ErrorReporter> errors_;
    std::vector<Entry> windows_; // in the order they were created
    QList<QPointer<QWidget>> closed_;
};

template <typename W> W& Program::window()
{
    if (Entry* e = entryOf(&W::staticMetaObject); e && e->widget)
        return static_cast<W&>(*e->widget);
    auto* w = new W(*this);
    add(&W::staticMetaObject, W::Number, w);
    if constexpr (W::Lifetime == WindowLifetime::WhileOpen) {
        w->setClosedHandler([this, w] { destroyLater(w); });
    }
    w->Form_Load();
    return *w;
}

template <typename W> W* Program::existing() const
{
    const Entry* e = entryOf(&W::staticMetaObject);
    return e ? static_cast<W*>(e->widget.data()) : nullptr;
}

template <typename W> bool Program::raiseWhenOpen()
{
    W* open = existing<W>();
    if (!open || !open->isVisible())
        return false;
    open->raise();
    open->activateWindow();
    return true;
}

template <typename W> void Program::showInItsPlace(W& window)
{
    if constexpr (requires { W::ScreenPlaceTwips; })
        showCentred(&window, W::ScreenPlaceTwips);
    else
        showCentred(&window);
}

template <typename W> W& Program::showOverMain()
{
    if (raiseWhenOpen<W>())
        return *existing<W>();
    setMainEnabled(false);
    W& w = window<W>();
    w.setClosedHandler([this, closing = &w] {
        setMainEnabled(true);
        if constexpr (W::Lifetime == WindowLifetime::WhileOpen) {
            destroyLater(closing);
        }
    });
    showInItsPlace(w);
    return w;
}

template <typename W> W& Program::showBeside()
{
    if (raiseWhenOpen<W>())
        return *existing<W>();
    W& w = window<W>();
    showInItsPlace(w);
    return w;
}
