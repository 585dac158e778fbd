#include "main_window/form1.h"

#include "platform/twips.h"

#include <QKeyEvent>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {
constexpr int kToolbarLeftTwips = 360;
constexpr int kToolbarStepTwips = 840;
} // namespace

void Form1::createCommands()
{
    QMenu* file = menu(u"Файл"_s);
    QMenu* people = menu(u"Люди"_s);
    QMenu* call = menu(u"Позвонить"_s);
    QMenu* cell = menu(u"Ячейка"_s);
    QMenu* go = menu(u"Переход"_s, cell);
    QMenu* service = menu(u"Сервис"_s);
    QMenu* additions = menu(u"Добавления"_s);
    QMenu* help = menu(u"Помощь"_s);
    Q_UNUSED(call);
    Q_UNUSED(help);

    Параметрысохранения =
        command(file, u"Параметрысохранения", u"Параметры сохранения"_s, Qt::Key_F2, &Form1::Параметрысохранения_Click);
    Выход = command(file, u"Выход", u"Выход"_s, Qt::CTRL | Qt::Key_X, &Form1::Выход_Click);

    Вперед = command(go, u"Вперед", u"Вперед"_s, Qt::Key_F5, &Form1::Command2_Click);
    Назад = command(go, u"Назад", u"Назад"_s, Qt::Key_F6, &Form1::Command1_Click);
    createRecordOperationCommands(people, cell, additions);

    Шрифттекстовыхполей = command(service, u"Шрифттекстовыхполей", u"Шрифт текстовых полей"_s, Qt::Key_F8,
                                  &Form1::Шрифттекстовыхполей_Click);
    Показыватьномерзаписи = command(service, u"Показыватьномерзаписи", u"Показывать номер записи"_s, {},
                                    &Form1::Показыватьномерзаписи_Click);
    Показыватьномерзаписи->setCheckable(true);
    Показыватьномерзаписи->setChecked(true);
    Показатьдополнительноеменю = command(service, u"Показатьдополнительноеменю", u"Показать дополнительное меню"_s, {},
                                         &Form1::Показатьдополнительноеменю_Click);
    Показатьдополнительноеменю->setCheckable(true);

    Toolbar1 = toolbarButton(Picture3, 0, u"Toolbar1", 1, u"Назад"_s, Назад);
    Toolbar2 = toolbarButton(Picture3, 1, u"Toolbar2", 2, u"Вперед"_s, Вперед);
    Toolbar10 = toolbarButton(Picture3, 9, u"Toolbar10", 10, u"Выход"_s, Выход);

    Toolbar15 = toolbarButton(Picture5, 5, u"Toolbar15", 16, u"Параметры сохранения"_s, Параметрысохранения);
    Toolbar18 = toolbarButton(Picture5, 7, u"Toolbar18", 18, u"Шрифт текстовых полей"_s, Шрифттекстовыхполей);
    Toolbar20 = toolbarButton(Picture5, 9, u"Toolbar20", 20, u"Закрыть панель"_s, Показатьдополнительноеменю);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    List1->installEventFilter(this);
    List1->viewport()->installEventFilter(this);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

    // The window's shortcuts win over the editing keys of the fields (Ctrl+X, Shift+Del, Ctrl+A).
    for (QWidget* field : std::initializer_list<QWidget*>{Text1, Text2, Text3, Text4, RichTextBox1, List1})
        field->installEventFilter(this);

    hideEmptyMenus();
}

QMenu* Form1::menu(const QString& title, QMenu* parent)
{
    QMenu* m = parent ? parent->addMenu(title) : menuBar()->addMenu(title);
    m->setObjectName(title);
    return m;
}

QAction* Form1::command(QMenu* menu, const char16_t* name, const QString& caption, const QKeySequence& shortcut,
                        void (Form1::*handler)())
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromUtf16(name));
    a->setShortcut(shortcut);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, handler);
    if (!shortcut.isEmpty())
        windowShortcuts_ << shortcut;
    return a;
}

QToolButton* Form1::toolbarButton(QWidget* panel, int position, const char16_t* name, int picture,
                                  const QString& tooltip, QAction* runs)
{
    auto* button = new QToolButton(panel);
    button->setObjectName(QString::fromUtf16(name));
    button->setGeometry(TwipsRect(kToolbarLeftTwips + position * kToolbarStepTwips, 120, 615, 660));
    button->setIcon(QIcon(u":/icons/toolbar/%1.svg"_s.arg(picture, 2, 10, QChar(u'0'))));
    button->setIconSize(QSize(TwipsToPixels(480), TwipsToPixels(480)));
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, runs, &QAction::trigger);
    return button;
}

void Form1::hideEmptyMenus()
{
    // Menus whose commands are not there yet stay out of sight rather than open empty.
    const auto menus = menuBar()->findChildren<QMenu*>();
    for (QMenu* m : menus)
        m->menuAction()->setVisible(!m->isEmpty());
}

// Searches all descendants, because the actions are children of their menus and not of the window.
// Returns null if no action has that object name.
QAction* Form1::action(const QString& name) const
{
    return findChild<QAction*>(name);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (windowShortcuts_.contains(QKeySequence(key->keyCombination()))) {
            event->ignore();
            return true;
        }
    }
    if (watched == List1 && event->type() == QEvent::KeyPress)
        List1_KeyDown(static_cast<QKeyEvent*>(event)->key());
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonRelease)
        List1_MouseUp();
    return QMainWindow::eventFilter(watched, event);
}
