/*
 * Routes key presses through event filters that run before the widget's own handler, where
 * returning true ends the event there and false passes it on. One filter sits on the application
 * and serves all its windows; a second kind is attached to a single text box. A factory installed
 * beside the first gives plain windows their role for a screen reader. Installation must follow
 * the creation of the application object, which owns the shared filter.
 */
#include "widgets/keyboard.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// The keypad's Enter carries KeypadModifier, so that flag is dropped before the comparison;
// Shift+Enter or Ctrl+Enter still does not count.
bool IsEnter(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

class KeyboardFilter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        auto* widget = static_cast<QWidget*>(watched);
        if (IsEnter(key)) {
            // Qt presses a focused button on Enter only inside a dialog; these windows are not.
            auto* button = qobject_cast<QAbstractButton*>(widget);
            if (!button || !button->hasFocus() || !button->isEnabled())
                return false;
            // A held key clicks once: its repeats are swallowed without a click, so they cannot
            // press the button again or reach another handler.
            if (!key.isAutoRepeat())
                button->click();
            return true;
        }
        if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier)
            return openMenuBar(widget->window());
        return false;
    }

private:
    // The menu titles carry no mnemonics, so that they read as drawn; F10 is the way in instead.
    static bool openMenuBar(QWidget* window)
    {
        auto* main = qobject_cast<QMainWindow*>(window);
        QMenuBar* bar = main ? main->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!bar || !bar->isVisible() || !window->isEnabled())
            return false;
        // Hidden and disabled titles are skipped; with none left, F10 goes on to the widget as an
        // ordinary key.
        for (QAction* title : bar->actions())
            if (title->isVisible() && title->isEnabled()) {
                bar->setActiveAction(title);
                return true;
            }
        return false;
    }
};

// A window made from a plain widget would be told as a "filler" pane.
QAccessibleInterface* WindowRole(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    // A null result leaves the object to Qt's other factories, so main windows, dialogs and child
    // widgets keep their usual roles.
    if (!w->isWindow() || qobject_cast<QMainWindow*>(w) || qobject_cast<QDialog*>(w))
        return nullptr;
    switch (w->windowType()) {
    case Qt::Window:
        return new QAccessibleWidget(w, QAccessible::Window);
    case Qt::Dialog:
        return new QAccessibleWidget(w, QAccessible::Dialog);
    default:
        return nullptr;
    }
}

class TabFilter final : public QObject {
public:
    explicit TabFilter(QTextEdit* box)
        : QObject(box)
        , box_(box)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Tab || key.modifiers() != Qt::ControlModifier || box_->isReadOnly())
            return false;
        // Inserting through the cursor replaces any selected text, as typing would.
        box_->textCursor().insertText(u"\t"_s);
        return true;
    }

private:
    QTextEdit* box_;
};

} // namespace

void InstallKeyboardAndAccessibility()
{
    // Becomes null when the application deletes the filter, so a repeated call installs nothing
    // while the first filter lives.
    static QPointer<KeyboardFilter> filter;
    if (filter)
        return;
    filter = new KeyboardFilter(qApp);
    qApp->installEventFilter(filter);
    static const bool roles = (QAccessible::installFactory(WindowRole), true);
    Q_UNUSED(roles);
}

void TabLeavesTextBox(QTextEdit* box)
{
    box->setTabChangesFocus(true);
    box->installEventFilter(new TabFilter(box));
}
