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

QString FakePrompts::fileDialog(const char* kind, QWidget* parent, const QString& title, const QString& filter)
{
    fileDialogKinds << QString::fromLatin1(kind);
    fileDialogParents << parent;
    fileDialogTitles << title;
    fileDialogFilters << filter;
    return nextFileNames.isEmpty() ? defaultFileName : nextFileNames.takeFirst();
}

QString FakePrompts::openFileName(QWidget* parent, const QString& title, const QString& filter)
{
    return fileDialog("open", parent, title, filter);
}

QString FakePrompts::saveFileName(QWidget* parent, const QString& title, const QString& filter)
{
    return fileDialog("save", parent, title, filter);
}
