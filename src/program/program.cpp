#include "program/program.h"

#include "data/program_files.h"
#include "main_window/main_window.h"
#include "platform/process_control.h"
#include "program/backgrounds.h"
#include "program/window_registry.h"
#include "widgets/design.h"
#include "widgets/keyboard.h"
#include "widgets/picture_cache.h"
#include "widgets/stored_background.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

Program::Program(QString programFolder, Seams seams, QString shippedFiles)
    : folder_(std::move(programFolder))
    , shippedFiles_(std::move(shippedFiles))
    , seams_(seams)
{
    // The windows are laid out with their menu bars inside them; a desktop's global menu would take
    // the bar away (and costs a bus round trip at start-up).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Qt's raster engine hands every fill of more than 96 lines to the global thread pool in parts,
    // and starts a thread for each part up to one a core: the list's scroll bar alone made four, each
    // with a stack and a heap of its own. The windows here are small; one helper does.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    InstallProgramStyle();
    InstallDesignFontSubstitutes();
    InstallKeyboardAndAccessibility();
    errors_ = std::make_unique<ErrorReporter>(*this, *this, folder_);
}

// The error window goes before the windows it may point back to; the others go in the reverse order
// of their making, the main window last of all (the prompt that loaded it was made before it).
Program::~Program()
{
    delete errorWindow();
    errors_.reset();
    for (const QPointer<QWidget>& w : std::as_const(closed_))
        delete w.data();
    QPointer<QWidget> main = existing<MainWindow>();
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (it->widget != main)
            delete it->widget.data();
    delete main.data();
}

QString Program::filePath(QStringView relative) const
{
    if (!shippedFiles_.isEmpty() && ProgramFiles::ComesWithProgram(relative))
        return shippedFiles_ + u'/' + relative;
    return folder_ + u'/' + relative;
}

Program::Entry* Program::entryOf(const QMetaObject* type)
{
    const auto it = std::find_if(windows_.begin(), windows_.end(), [&](const Entry& e) { return e.type == type; });
    return it == windows_.end() ? nullptr : &*it;
}

const Program::Entry* Program::entryOf(const QMetaObject* type) const
{
    return const_cast<Program*>(this)->entryOf(type);
}

void Program::add(const QMetaObject* type, std::optional<WindowNumber> number, QWidget* widget)
{
    forget(nullptr);
    windows_.push_back({type, number, widget});
}

void Program::destroyLater(QWidget* widget)
{
    forget(widget);
    closed_.removeAll(nullptr);
    closed_ << widget;
    widget->deleteLater();
}

void Program::forget(QWidget* widget)
{
    std::erase_if(windows_, [&](const Entry& e) { return !e.widget || e.widget == widget; });
}

void Program::showCentred(QWidget* window, std::optional<QPoint> placeTwips)
{
    // A report from the window's own load stays in front of it and keeps the keyboard: the window is
    // mapped without asking for the focus, and the report is mapped again after it.
    const bool reportOpen = errorWindow() != nullptr;
    window->setAttribute(Qt::WA_ShowWithoutActivating, reportOpen);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (placeTwips) {
        const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
        window->move(origin + QPoint(TwipsToPixels(placeTwips->x()), TwipsToPixels(placeTwips->y())));
        KeepInsideScreen(window);
    } else {
        CentreOnScreen(window);
    }
    window->raise();
    if (reportOpen)
        errors_->keepInFrontOf(window);
    else
        window->activateWindow();
}

QWidget* Program::mainWidget()
{
    return &mainWindow();
}

void Program::setMainEnabled(bool enabled)
{
    mainWindow().setEnabled(enabled);
}

void Program::offerImport(const QStringList& files)
{
    // A file handed over twice before the question is asked once, and its contacts counted once.
    for (const QString& file : files)
        if (!offeredImport_.contains(file))
            offeredImport_ << file;
    askOfferedImport();
}

namespace {

// What keeps the user from the main window: the window itself while disabled (a window shown over
// it, the error window), or a modal dialog of the program. nullptr when the main window is usable.
QWidget* KeepsFromMain(QWidget* main)
{
    return main->isEnabled() ? QApplication::activeModalWidget() : main;
}

// Runs a task in the turn after the widget that kept the user from the main window lets go of it:
// the main window enabled again, whoever enabled it, or the modal dialog gone. Not run once context
// is gone.
class WhenUsable final : public QObject {
public:
    WhenUsable(QWidget* keeping, QObject* context, std::function<void()> task)
        : QObject(keeping)
        , context_(context)
        , task_(std::move(task))
    {
        keeping->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool enabled = event->type() == QEvent::EnabledChange && static_cast<QWidget*>(watched)->isEnabled();
        if (enabled || event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            deleteLater();
            if (context_)
                QTimer::singleShot(0, context_.data(), task_);
        }
        return false;
    }

private:
    QPointer<QObject> context_;
    std::function<void()> task_;
};

} // namespace

void Program::askOfferedImport()
{
    MainWindow* main = existing<MainWindow>();
    // Until the password is given the main window is hidden: showMain asks.
    if (offeredImport_.isEmpty() || !main || !main->isVisible())
        return;
    if (QWidget* keeping = KeepsFromMain(main)) {
        // Asked as soon as the user can answer in the main window, not at its next window's close.
        delete waitingForMain_.data();
        waitingForMain_ = new WhenUsable(keeping, main, [this] { askOfferedImport(); });
        return;
    }
    // The question comes once the window is on the screen with the book in it.
    QTimer::singleShot(0, main, [this] {
        MainWindow* shown = existing<MainWindow>();
        if (!shown || !shown->isVisible() || offeredImport_.isEmpty())
            return;
        if (KeepsFromMain(shown))
            return askOfferedImport();
        shown->OfferImport(std::exchange(offeredImport_, {}));
    });
}

MainWindow& Program::mainWindow()
{
    return window<MainWindow>();
}

MainWindowView& Program::mainView()
{
    return mainWindow();
}

QPixmap Program::picture(const QString& path)
{
    return pictures_.load(path);
}

QIcon Program::programIcon()
{
    if (programIcon_.isNull())
        programIcon_ = MakeProgramIcon();
    return programIcon_;
}

void Program::showBackground(const QString& path, BackgroundMoment moment)
{
    // A chosen picture that cannot be shown leaves every window as it was; at start-up the windows
    // that show the stored picture are made in any case.
    if (moment == BackgroundMoment::Apply)
        picture(path);
    ShowPicture(picture(path), PanelsTakingBackground(*this, moment));
}

void Program::show(WindowKey key)
{
    ForEachWindow([&]<typename W>() {
        if constexpr (requires { W::Showing; }) {
            if (key != WindowOf<W>)
                return;
            if constexpr (W::Showing == WindowShowing::Centred)
                showMain();
            else if constexpr (W::Showing == WindowShowing::OverMain)
                showOverMain<W>();
            else
                showBeside<W>();
        }
    });
}

void Program::closeIfOpen(WindowKey key)
{
    ForEachWindow([&]<typename W>() {
        if (key == WindowOf<W>)
            if (W* open = existing<W>())
                open->close();
    });
}

namespace {

// Runs a task once, in the turn of the event loop after the first paint of a widget: the frame is
// on the screen by then.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget* watched, void (*task)(QObject* context))
        : QObject(watched)
        , task_(task)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, [watched, task = task_] { task(watched); });
            deleteLater();
        }
        return false;
    }

private:
    void (*task_)(QObject* context);
};

} // namespace

void Program::showMain()
{
    if (!facesPrepared_) {
        facesPrepared_ = true;
        new AfterFirstPaint(mainWindow().controls().recordList->viewport(), &PrepareDesignFaces);
    }
    showCentred(&mainWindow());
    askOfferedImport();
    mainWindow().SynchroniseAtStartUp();
    mainWindow().TellBirthdaysAtStartUp();
}

void Program::start()
{
    PasswordPrompt& prompt = window<PasswordPrompt>();
    if (!prompt.handedOver())
        showCentred(&prompt);
}

QWidget* Program::windowByNumber(int number)
{
    for (const Entry& e : windows_)
        if (e.widget && e.number && static_cast<int>(*e.number) == number)
            return e.widget;
    return nullptr;
}

ErrorWindow* Program::errorWindow() const
{
    return existing<ErrorWindow>();
}

void Program::openErrorWindow(QWidget* owner, ErrorReporter& reporter)
{
    const bool fresh = !errorWindow();
    ErrorWindow& form = window<ErrorWindow>();
    if (fresh) {
        QObject::connect(&form, &ErrorWindow::skipRequested, &form, [&reporter] { reporter.Skip(); });
        QObject::connect(&form, &ErrorWindow::closeRequested, &form, [&reporter] { reporter.EndProgram(); });
    }
    SetTransientParent(&form, owner);
    // A window that fails in its load before its showing: the report waits for it and is mapped
    // over it, which a window manager keeps above it and gives the keyboard.
    if (opening_) {
        errorAwaitsShow_ = true;
        return;
    }
    mapErrorWindow(form);
}

void Program::mapErrorWindow(ErrorWindow& form)
{
    const bool placed = form.isVisible();
    form.show();
    if (!placed)
        CentreOnScreen(&form);
    form.bringToFront();
}

void Program::showReport(const QString& code, const QString& caption, const QString& explanation)
{
    if (ErrorWindow* form = errorWindow())
        form->showReport(code, caption, explanation);
}

void Program::showDetailsNow(const QString& text)
{
    if (ErrorWindow* form = errorWindow())
        form->controls().detailsEdit->setPlainText(text);
}

void Program::keepErrorInFrontOf(QWidget* window)
{
    ErrorWindow* form = errorWindow();
    if (!form)
        return;
    if (std::exchange(errorAwaitsShow_, false)) {
        SetTransientParent(form, window);
        mapErrorWindow(*form);
    } else {
        form->mapAgainOver(window);
    }
}

void Program::closeErrorWindow()
{
    if (ErrorWindow* form = errorWindow()) {
        form->hide();
        destroyLater(form);
    }
}

void Program::endProgram()
{
    process().endProcess();
}

void Program::endSession()
{
    const PasswordPrompt* prompt = existing<PasswordPrompt>();
    if (!prompt || !prompt->handedOver()) {
        process().endProcess();
        return;
    }
    mainWindow().EndOfSession();
}

void Program::hideWindows()
{
    for (const Entry& e : windows_)
        if (e.widget)
            e.widget->hide();
}
