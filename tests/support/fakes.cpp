#include "support/fakes.h"

#include "data/line_file.h"
#include "platform/print_document.h"

#include <QPrinter>

using namespace Qt::StringLiterals;

QMessageBox::StandardButton FakePrompts::message(QWidget*, const MessageRequest& request)
{
    messages << request;
    if (!nextButtons.isEmpty())
        return nextButtons.takeFirst();
    // With the queue empty and no default button in the request, the answer is Ok, so an
    // unscripted message still gets a definite button.
    return request.defaultButton != QMessageBox::NoButton ? request.defaultButton : QMessageBox::Ok;
}

std::optional<QFont> FakePrompts::font(QWidget*)
{
    ++fontDialogs;
    return nextFonts.isEmpty() ? std::nullopt : nextFonts.takeFirst();
}

// The four lists grow together, so one index describes one dialog call in all of them.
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

QString FakePrompts::saveFileName(QWidget* parent, const QString& title, const QString& filter, QString* chosenFilter)
{
    const QStringList parts = filter.split(u'|');
    const QString first = parts.size() >= 2 ? parts[0] + u'|' + parts[1] : QString();
    const QString chosen = nextChosenFilters.isEmpty() ? first : nextChosenFilters.takeFirst();
    if (chosenFilter)
        *chosenFilter = chosen;
    return fileDialog("save", parent, title, filter);
}

void FakeSerialLine::setPort(int number)
{
    operations << u"port %1"_s.arg(number);
}

void FakeSerialLine::setSettings(const QString& settings)
{
    operations << u"settings "_s + settings;
}

void FakeSerialLine::open()
{
    // Reopening an open line logs "close" and then "open". The close comes before the failure
    // check, so a failed open also ends with the line closed.
    close();
    operations << u"open"_s;
    if (!openFailure.isEmpty())
        throw SerialLineError(openFailure);
    open_ = true;
}

void FakeSerialLine::close()
{
    if (!open_)
        return;
    operations << u"close"_s;
    open_ = false;
}

void FakeSerialLine::write(const QString& text)
{
    operations << u"write "_s + text;
    // The text is already in operations here, but it reaches written only when both checks pass.
    if (!open_)
        throw SerialLineError(u"Порт не открыт."_s);
    if (!writeFailure.isEmpty()) {
        close();
        throw SerialLineError(writeFailure);
    }
    written += LineFile::encode(text);
}

QString FakeRegistry::RegistryKey(RegistryRoot root, const QString& keyPath, const QString& valueName)
{
    const QString rootName = root == RegistryRoot::LocalMachine ? u"HKEY_LOCAL_MACHINE"_s : u"HKEY_CURRENT_USER"_s;
    return rootName + u'\\' + keyPath + u"::"_s + valueName;
}

bool FakeRegistry::GetKeyValue(RegistryRoot root, const QString& keyPath, const QString& valueName, QString& out)
{
    const QString key = RegistryKey(root, keyPath, valueName);
    asked << key;
    // A missing key still overwrites out, with an empty string; only the return value tells it
    // from a stored empty value.
    out = values.value(key);
    return values.contains(key);
}

bool FakePrinting::print(QWidget* parent, const QTextDocument& document, const QString& footer)
{
    ++dialogs;
    parents << parent;
    if (pdfFile.isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile);
    PrintDocument(printer, document, footer);
    return true;
}
