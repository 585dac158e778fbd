// The print dialog and the printing, built as a module of its own and loaded on first use
// (platform/printing.cpp), so that only a print pays for loading Qt Print Support.

#include "platform/print_document.h"

#include "errors/app_error.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

// 1 printed, 0 cancelled, -1 failed, the failure in failure (the module and the program are built
// together, so they share the class).
extern "C" Q_DECL_EXPORT int ListovedPrintWithDialog(QWidget* parent, const QTextDocument& document,
                                                     const QString& footer, AppError& failure)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    try {
        PrintDocument(printer, document, footer);
    } catch (const AppError& e) {
        failure = e;
        return -1;
    }
    return 1;
}
