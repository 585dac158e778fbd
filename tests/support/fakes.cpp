#include "support/fakes.h"

QMessageBox::StandardButton FakePrompts::message(QWidget*, const MessageRequest& request)
{
    messages << request;
    if (!nextButtons.isEmpty())
        return nextButtons.takeFirst();
    return request.defaultButton != QMessageBox::NoButton ? request.defaultButton : QMessageBox::Ok;
}

std::optional<QFont> FakePrompts::font(QWidget*)
{
    ++fontDialogs;
    return nextFonts.isEmpty() ? std::nullopt : nextFonts.takeFirst();
}

QString FakePrompts::openFileName(QWidget*, const QString& title, const QString& filter)
{
    fileDialogTitles << title;
    fileDialogFilters << filter;
    return nextFileNames.isEmpty() ? QString() : nextFileNames.takeFirst();
}

QString FakePrompts::saveFileName(QWidget* parent, const QString& title, const QString& filter)
{
    return openFileName(parent, title, filter);
}
