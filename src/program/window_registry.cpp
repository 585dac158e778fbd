#include "program/window_registry.h"

#include <QCoreApplication>

#include <optional>

namespace {

template <typename... W> constexpr bool NumbersApart(std::tuple<W...>*)
{
    const std::optional<WindowNumber> numbers[] = {W::Number...};
    for (std::size_t i = 0; i < sizeof...(W); ++i)
        for (std::size_t j = i + 1; j < sizeof...(W); ++j)
            if (numbers[i] && numbers[i] == numbers[j])
                return false;
    return true;
}

// "Пропустить" finds the reporting window by its number.
static_assert(NumbersApart(static_cast<ProgramWindows*>(nullptr)), "two windows of the registry share a number");
static_assert(MainWindow::Number == WindowNumber::Main && HelpWindow::Number == WindowNumber::Help);

} // namespace

QString ReportCaption(WindowNumber window)
{
    QString caption;
    ForEachWindow([&]<typename W>() {
        if constexpr (W::Number.has_value()) {
            static_assert(requires { W::ReportCaption; }, "a window with a number needs its ReportCaption");
            // Marked for translation in the class's context (QT_TRANSLATE_NOOP).
            if (*W::Number == window)
                caption = QCoreApplication::translate(W::staticMetaObject.className(), W::ReportCaption);
        }
    });
    return caption;
}
