#include "platform/print_document.h"

#include "errors/app_error.h"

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
        AppError failure(ErrorCode::DeviceIoError, u"Печать не удалась: "_s + target);
        failure.setFilePath(printer.outputFileName());
        throw failure;
    }
}
