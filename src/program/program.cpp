#include "program/program.h"

#include "errors/form10.h"
#include "errors/form7.h"
#include "main_window/form1.h"
#include "main_window/form6.h"
#include "widgets/design.h"
#include "windows/form4.h"
#include "windows/form5.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

using namespace Qt::StringLiterals;

ErrorReporter& ErrorsOf(Program& program)
{
    return program.errors();
}

Program::Program(QString programFolder, Seams seams)
    : folder_(std::move(programFolder))
    , seams_(seams)
    , form10_(std::make_unique<Form10>())
    , errors_(std::make_unique<ErrorReporter>(*this, seams_.process, *form10_))
{
    // The windows are laid out with their menu bars inside them; a desktop's global menu would take
    // the bar away (and costs a bus round trip at start-up).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    InstallDesignFontSubstitutes();
}

// The error window goes before the windows it may point back to; the others go in the reverse order
// of their making, the main window last of all (the prompt that loaded it was made before it).
Program::~Program()
{
    errors_.reset();
    for (const QPointer<QWidget>& w : std::as_const(closed_))
        delete w.data();
    QPointer<QWidget> main = existing<Form1>();
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (it->widget != main)
            delete it->widget.data();
    delete main.data();
}

QString Program::filePath(QStringView relative) const
{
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
    window->show();
    if (placeTwips) {
        const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
        window->move(origin + QPoint(TwipsToPixels(placeTwips->x()), TwipsToPixels(placeTwips->y())));
    } else {
        CentreOnScreen(window);
    }
    window->raise();
    window->activateWindow();
    // A report from the window's own load stays in front of it.
    if (Form7* error = errors_->errorWindow()) {
        error->raise();
        error->activateWindow();
    }
}

void Program::setMainEnabled(bool enabled)
{
    form1().setEnabled(enabled);
}

Form1& Program::form1()
{
    return window<Form1>();
}

QList<BackgroundPanel*> Program::panelsTakingBackgroundAtOnce()
{
    // The prompt exists from the start of the run; it is never made in the middle of an apply.
    QList<BackgroundPanel*> panels{window<Form4>().Picture1};
    if (Form5* prompt = existing<Form5>())
        panels << prompt->Picture1;
    panels << window<Form6>().Picture1;
    return panels;
}

void Program::showMain()
{
    showCentred(&form1());
}

void Program::start()
{
    Form5& prompt = window<Form5>();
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
