#include "errors/error_reporter.h"

#include "errors/error_explanation.h"

#include <QCoreApplication>
#include <QWidget>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ErrorReporter)
};

} // namespace

ErrorReporter::ErrorReporter(WindowDirectory& windows, ErrorView& view, QString programFolder)
    : windows_(windows)
    , view_(view)
    , programFolder_(std::move(programFolder))
{
}

void ErrorReporter::showErrorWindow(QWidget* window, WindowNumber number)
{
    if (window)
        window->setEnabled(false);
    // A window that failed while hidden (in its load) has no place on screen yet: the main window stands in.
    QWidget* owner =
        window && window->isVisible() ? window : windows_.windowByNumber(static_cast<int>(WindowNumber::Main));
    view_.openErrorWindow(owner, *this);
    // "Пропустить" goes by the number kept here.
    lastNumber_ = static_cast<int>(number);
}

void ErrorReporter::keepInFrontOf(QWidget* window)
{
    view_.keepErrorInFrontOf(window);
}

void ErrorReporter::ReportError(QWidget* window, WindowNumber number, int code, const QString& note,
                                const QString& file)
{
    showErrorWindow(window, number);
    // What else failed on the way follows the explanation of the code.
    QString details = ErrorExplanation(code, file, programFolder_);
    if (!note.isEmpty())
        details += (details.isEmpty() ? QString() : u"\n"_s) + note;
    view_.showReport(QString::number(code), ReportCaption(number), details);
}

void ErrorReporter::ReportHelpError(QWidget* window)
{
    showErrorWindow(window, WindowNumber::Help);
    view_.showReport(Texts::tr("Справка.txt не найден"), ReportCaption(WindowNumber::Help), {});
    view_.showDetailsNow(
        Texts::tr("Файл справки (Справка.txt) не доступен. Возможно его нет в основной папке программы."));
}

void ErrorReporter::Skip()
{
    view_.closeErrorWindow();
    if (QWidget* window = lastNumber_ ? windows_.windowByNumber(*lastNumber_) : nullptr)
        window->setEnabled(true);
}

void ErrorReporter::EndProgram()
{
    view_.endProgram();
}
