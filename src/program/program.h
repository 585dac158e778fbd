#pragma once

// One run of the program: its folder, the seams to the outside and its windows. Windows see the run
// only through the WindowContext it gives them (../widgets/window_context.h); the windows' classes
// meet only here. The map of windows and folders is docs/architecture.md.
//
// Every window has one lifetime, kept here: it is created hidden on first use and its Load runs then
// (window<W>()); a window shown over the main window disables it, and every way of closing that
// window enables the main window again (showOverMain<W>()); a window that lives only while open is
// destroyed when it closes; "Пропустить" finds the failed window by its number (windowByNumber).

#include "errors/error_reporter.h"
#include "errors/error_view.h"
#include "platform/twips.h"
#include "widgets/form_window.h"
#include "widgets/picture_cache.h"
#include "widgets/window_context.h"

#include <QIcon>
#include <QPointer>
#include <QScopedValueRollback>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BackgroundPanel;
class ErrorWindow;
class MainWindow;

class Program final : public WindowContext, public WindowDirectory, public ErrorView {
public:
    using Seams = ::Seams;

    // shippedFiles is where the files that come with the program are read (program_folder.h); empty,
    // they lie in the program folder.
    Program(QString programFolder, Seams seams, QString shippedFiles = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The window context.
    QString filePath(QStringView relative) const override;
    Prompts& prompts() override { return seams_.prompts; }
    const Seams& seams() const override { return seams_; }
    ErrorReporter& errors() override { return *errors_; }
    QPixmap picture(const QString& path) override;
    QIcon programIcon() override;
    void showBackground(const QString& path, BackgroundMoment moment) override;
    // The main window as the other windows see it, loaded the first time it is asked for.
    MainWindowView& mainView() override;
    void show(WindowKey window) override;
    void closeIfOpen(WindowKey window) override;

    Sound& sound() { return seams_.sound; }
    ProcessControl& process() { return seams_.process; }
    SerialLine& serialLine() { return seams_.serialLine; }
    Registry& registry() { return seams_.registry; }
    ProgramStarter& programStarter() { return seams_.programStarter; }
    Printing& printing() { return seams_.printing; }

    // The window, created hidden with its Load the first time it is asked for.
    template <typename W> W& window();
    // The window if it exists, else nullptr.
    template <typename W> W* existing() const;
    // Disables the main window and shows W over it, centred or at its ScreenPlaceTwips; the main
    // window is enabled again when W closes, whichever way. Showing an open window again only raises it;
    // a hidden one made earlier is enabled, so that it can be used and closed.
    template <typename W> W& showOverMain();
    // Shows W beside the main window, which stays usable; showing it again only raises it.
    template <typename W> W& showBeside();

    // The main window, loaded the first time it is asked for.
    MainWindow& mainWindow();

    // Shows the main window, loading it first if it does not exist yet.
    void showMain();

    // Files whose contacts the main window offers to import: at once when it is shown and usable,
    // else as soon as it is (after the password prompt, once the window shown over it or the error
    // window closes, once a modal dialog is gone). Files handed over meanwhile join one question.
    void offerImport(const QStringList& files);

    // Opens the first window of the run: the password prompt, which hands over to the main window
    // at once when no password is set.
    void start();

    QWidget* windowByNumber(int number) override;

    // The open error window, or nullptr.
    ErrorWindow* errorWindow() const;

    // The error view: the error window made through window<ErrorWindow>(), its buttons wired to the reporter.
    void openErrorWindow(QWidget* owner, ErrorReporter& reporter) override;
    void showReport(const QString& code, const QString& caption, const QString& explanation) override;
    void showDetailsNow(const QString& text) override;
    void keepErrorInFrontOf(QWidget* window) override;
    void closeErrorWindow() override;
    void endProgram() override;

    // The end of the desktop session: the close box's saves once the main window has been handed
    // over (whatever window is open then), and nothing written before that.
    void endSession();
    void hideWindows() override;

private:
    // window<W>() for a window about to be shown: a report of its load waits for its showing.
    template <typename W> W& opening();
    void mapErrorWindow(ErrorWindow& form);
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
    // Enables window when it is the one that existed, hidden, before this showing.
    template <typename W> void enableIfMadeBefore(W& window, const W* before);
    void setMainEnabled(bool enabled);
    // The main window as the widget a window shown over it belongs to; defined where MainWindow is
    // known, so that this header does not reach every user of the run.
    QWidget* mainWidget();
    void askOfferedImport();

    QString folder_;
    QString shippedFiles_;
    Seams seams_;
    // The run's own: a second run in the same process decodes its pictures and icon anew.
    PictureCache pictures_;
    QIcon programIcon_;
    std::unique_ptr<ErrorReporter> errors_;
    std::vector<Entry> windows_; // in the order they were created
    QList<QPointer<QWidget>> closed_;
    QStringList offeredImport_;
    // Watches what keeps the user from the main window while files wait for their question.
    QPointer<QObject> waitingForMain_;
    bool facesPrepared_ = false;
    // While a window is made and loaded to be shown at once: a report of its load waits for it.
    bool opening_ = false;
    bool errorAwaitsShow_ = false;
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

template <typename W> void Program::enableIfMadeBefore(W& window, const W* before)
{
    // A window made hidden earlier (for its background at start-up) whose load failed then was
    // disabled by that report, and "Пропустить" enables only the window reported last: shown now
    // disabled, it could be neither used nor closed. A load that fails in this showing keeps its
    // window disabled behind its report.
    if (&window == before)
        window.setEnabled(true);
}

template <typename W> W& Program::showOverMain()
{
    if (raiseWhenOpen<W>())
        return *existing<W>();
    setMainEnabled(false);
    const W* before = existing<W>();
    W& w = opening<W>();
    enableIfMadeBefore(w, before);
    SetTransientParent(&w, mainWidget());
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
    const W* before = existing<W>();
    W& w = opening<W>();
    enableIfMadeBefore(w, before);
    showInItsPlace(w);
    return w;
}

template <typename W> W& Program::opening()
{
    const QScopedValueRollback<bool> loading(opening_, true);
    return window<W>();
}
