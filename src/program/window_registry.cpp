#include "program/window_registry.h"

#include <QCoreApplication>

#include <optional>
#include <type_traits>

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
            // A caption marked for translation (QT_TRANSLATE_NOOP in the class's context) speaks the
            // interface's language; a UTF-16 one is shown as it is.
            if (*W::Number == window) {
                if constexpr (std::is_convertible_v<decltype(W::ReportCaption), const char*>)
                    caption = QCoreApplication::translate(W::staticMetaObject.className(), W::ReportCaption);
                else
                    caption = QString::fromUtf16(W::ReportCaption.data(), W::ReportCaption.size());
            }
        }
    });
    return caption;
}
