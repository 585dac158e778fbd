#include "support/every_window.h"

#include "support/main_window_driver.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace {

// The rows that open window W. A window shown over the main window is opened by its menu command
// unless it has rows of its own; any other window without them stops the build here.
template <typename W> QList<WindowOpening> OpeningsOf()
{
    static_assert(W::Showing == WindowShowing::OverMain, "every window of ProgramWindows needs its openings");
    return {{W::staticMetaObject.className(),
             [](ProgramFixture& fx) -> QWidget* {
                 fx.program().start();
                 QAction* command = fx.mainWindow().actionOpening(WindowOf<W>);
                 if (!command)
                     return nullptr;
                 command->trigger();
                 return fx.program().template existing<W>();
             },
             {}}};
}

template <> QList<WindowOpening> OpeningsOf<MainWindow>()
{
    return {
        {"main window, short",
         [](ProgramFixture& fx) -> QWidget* {
             fx.program().start();
             return fx.mainWindow().centralWidget();
         },
         u"Picture5"_s},
        {"main window with the extra toolbar",
         [](ProgramFixture& fx) -> QWidget* {
             fx.program().start();
             fx.mainWindow().action(u"Показатьдополнительноеменю"_s)->trigger();
             return fx.mainWindow().centralWidget();
         },
         {}},
        {"main window, find panel",
         [](ProgramFixture& fx) -> QWidget* {
             fx.program().start();
             fx.mainWindow().action(u"Найти"_s)->trigger();
             return fx.mainWindow().centralWidget();
         },
         u"Picture5"_s},
        {"main window, merge panel",
         [](ProgramFixture& fx) -> QWidget* {
             fx.program().start();
             fx.mainWindow().action(u"Добавитьновуюбазукстарой"_s)->trigger();
             return fx.mainWindow().centralWidget();
         },
         u"Picture5"_s},
    };
}

template <> QList<WindowOpening> OpeningsOf<ClientCard>()
{
    return {{"client card",
             [](ProgramFixture& fx) -> QWidget* {
                 fx.program().start();
                 fx.mainWindow().action(u"Показатькарточку"_s)->trigger();
                 return fx.program().existing<ClientCard>();
             },
             {}}};
}

template <> QList<WindowOpening> OpeningsOf<PasswordPrompt>()
{
    return {{"password prompt",
             [](ProgramFixture& fx) -> QWidget* {
                 fx.write(u"code", "secret\r\n");
                 fx.write(u"Manader.my", cp1251(u"Иванова\r\nМария\r\n\r\n\r\n\r\n\r\n\r\n"));
                 fx.program().start();
                 return fx.program().existing<PasswordPrompt>();
             },
             {}}};
}

template <> QList<WindowOpening> OpeningsOf<ErrorWindow>()
{
    return {{"error window",
             [](ProgramFixture& fx) -> QWidget* {
                 fx.remove(u"datebase/База.Datebase");
                 fx.program().start();
                 return fx.program().errorWindow();
             },
             {}}};
}

template <> QList<WindowOpening> OpeningsOf<HelpWindow>()
{
    return {{"help",
             [](ProgramFixture& fx) -> QWidget* {
                 fx.write(u"Справка.txt", "text\r\n");
                 fx.program().start();
                 return &fx.program().showOverMain<HelpWindow>();
             },
             {}}};
}

template <> QList<WindowOpening> OpeningsOf<QuickSearchWindow>()
{
    return {{"quick search",
             [](ProgramFixture& fx) -> QWidget* {
                 fx.write(u"datebase/База.Datebase", bookOf({u"Ветров"_s, u"Аров"_s, u"Боров"_s}));
                 fx.program().start();
                 fx.mainWindow().action(u"Быстрыйпоиск"_s)->trigger();
                 return fx.program().existing<QuickSearchWindow>();
             },
             {}}};
}

template <> QList<WindowOpening> OpeningsOf<DuplicatesWindow>()
{
    const auto openOn = [](ProgramFixture& fx, const QByteArray& book) -> QWidget* {
        fx.write(u"datebase/База.Datebase", book);
        fx.program().start();
        fx.mainWindow().action(u"Найтиповторы"_s)->trigger();
        return fx.program().existing<DuplicatesWindow>();
    };
    return {{"duplicates, none",
             [openOn](ProgramFixture& fx) { return openOn(fx, bookOf({u"Ветров"_s, u"Аров"_s})); },
             {}},
            {"duplicates, a group of three",
             [openOn](ProgramFixture& fx) {
                 return openOn(fx, databaseBytes({{u"Ветров"_s, u"Олег"_s, u"ул. Лесная, 5"_s, u"+7 916 000-11-22"_s,
                                                   u"Эл. почта: vetrov@example.ru"_s},
                                                  {u"Ветров Олег"_s, u"nothing"_s, u"nothing"_s, u"8 916 0001122"_s,
                                                   u"Мобильный телефон: +7 903 000-00-01"_s},
                                                  {u"Олег"_s, u"nothing"_s, u"Москва, ул. Лесная, д. 5"_s,
                                                   u"nothing"_s, u"Эл. почта: vetrov@example.ru"_s}}));
             },
             {}}};
}

template <> QList<WindowOpening> OpeningsOf<SyncWindow>()
{
    return {{"synchronisation",
             [](ProgramFixture& fx) -> QWidget* {
                 fx.program().start();
                 fx.mainWindow().action(u"Синхронизацияссервером"_s)->trigger();
                 return fx.program().existing<SyncWindow>();
             },
             {}}};
}

// The pointer only lets the compiler deduce W from the tuple type; it is never dereferenced, so
// null will do.
template <typename... W> QList<WindowOpening> OpeningsOfAll(std::tuple<W...>*)
{
    QList<WindowOpening> all;
    // Takes the rows by value, so the class name is set on a copy that belongs to this call.
    const auto add = [&all](QList<WindowOpening> rows, const char* window) {
        for (WindowOpening& row : rows) {
            row.window = QString::fromLatin1(window);
            all << row;
        }
    };
    (add(OpeningsOf<W>(), W::staticMetaObject.className()), ...);
    return all;
}

} // namespace

const QList<WindowOpening>& EveryWindow()
{
    // Built on the first call and kept until exit, so the returned reference stays valid between
    // suites.
    static const QList<WindowOpening> windows = OpeningsOfAll(static_cast<ProgramWindows*>(nullptr));
    return windows;
}
