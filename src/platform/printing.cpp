#include "platform/printing.h"

#include "errors/app_error.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

using namespace Qt::StringLiterals;

void PrintDocument(QPrinter& printer, const QTextDocument& document)
{
    // QTextDocument::print says nothing when the printer does not start, as with an output file in a
    // missing folder; the printer's state does.
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error) {
        const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        throw AppError(ErrorCode::DeviceIoError, u"Печать не удалась: "_s + target);
    }
}

bool DialogPrinting::print(QWidget* parent, const QTextDocument& document)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PrintDocument(printer, document);
    return true;
}
