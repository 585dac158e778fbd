#include "errors/error_reporter.h"

#include "errors/form10.h"
#include "errors/form7.h"
#include "platform/process_control.h"
#include "platform/twips.h"

#include <QWidget>

using namespace Qt::StringLiterals;

ErrorReporter::ErrorReporter(WindowDirectory& windows, ProcessControl& process, Form10& holder)
    : windows_(windows)
    , process_(process)
    , holder_(holder)
{
}

Form7* ErrorReporter::errorWindow() const
{
    return form7_;
}

ErrorReporter::~ErrorReporter()
{
    delete form7_.data();
}

Form7& ErrorReporter::showErrorWindow(QWidget* window, WindowNumber number)
{
    if (window)
        window->setEnabled(false);
    const bool fresh = !form7_;
    if (fresh)
        form7_ = new Form7(*this);
    form7_->show();
    if (fresh)
        CentreOnScreen(form7_);
    form7_->raise();
    form7_->activateWindow();
    holder_.Text1->setText(QString::number(static_cast<int>(number)));
    return *form7_;
}

void ErrorReporter::ReportError(QWidget* window, WindowNumber number, int code)
{
    Form7& form = showErrorWindow(window, number);
    form.Label3->setText(QString::number(code));
    form.Label6->setText(ReportCaption(number));
}

void ErrorReporter::ReportHelpError(QWidget* window)
{
    Form7& form = showErrorWindow(window, WindowNumber::Help);
    form.Label3->setText(u"Справка.txt не найден"_s);
    form.Label6->setText(ReportCaption(WindowNumber::Help));
    form.Text1->setPlainText(u"Файл справки (Справка.txt) не доступен. Возможно его нет в основной папке программы."_s);
}

void ErrorReporter::Skip()
{
    if (Form7* form = form7_) {
        form7_ = nullptr;
        form->hide();
        form->deleteLater();
    }
    bool ok = false;
    const int number = holder_.Text1->text().toInt(&ok);
    if (QWidget* window = ok ? windows_.windowByNumber(number) : nullptr)
        window->setEnabled(true);
}

void ErrorReporter::EndProgram()
{
    process_.endProcess();
}
