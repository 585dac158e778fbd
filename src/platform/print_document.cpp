#include "platform/print_document.h"

#include "errors/app_error.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PrintDocument)
};

[[noreturn]] void failed(const QPrinter& printer)
{
    const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    AppError failure(ErrorCode::DeviceIoError, Texts::tr("Печать не удалась: %1").arg(target));
    failure.setFilePath(printer.outputFileName());
    throw failure;
}

// The pages laid out for the printer's page, a band at the bottom of each left for the footer.
void PrintWithFooter(QPrinter& printer, const QTextDocument& document, const QString& footer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        failed(printer);
    const std::unique_ptr<QTextDocument> pages(document.clone());
    pages->documentLayout()->setPaintDevice(&printer);
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    QFont footerFont = document.defaultFont();
    footerFont.setPointSizeF(footerFont.pointSizeF() * 0.9);
    const QFontMetricsF metrics(footerFont, &printer);
    const qreal band = metrics.height() * 2;
    const QSizeF body(area.width(), area.height() - band);
    pages->setPageSize(body);
    const int count = pages->pageCount();
    for (int page = 0; page < count; ++page) {
        if (page > 0 && !printer.newPage())
            failed(printer);
        painter.save();
        painter.translate(0, -page * body.height());
        pages->drawContents(&painter, QRectF(QPointF(0, page * body.height()), body));
        painter.restore();
        painter.setFont(footerFont);
        const QRectF footerRect(0, body.height() + metrics.height(), body.width(), metrics.height());
        painter.drawText(footerRect, Qt::AlignLeft | Qt::AlignVCenter, footer);
        painter.drawText(footerRect, Qt::AlignRight | Qt::AlignVCenter,
                         Texts::tr("Страница %1 из %2").arg(page + 1).arg(count));
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        failed(printer);
}

} // namespace

void PrintDocument(QPrinter& printer, const QTextDocument& document, const QString& footer)
{
    if (!footer.isEmpty()) {
        PrintWithFooter(printer, document, footer);
        return;
    }
    // QTextDocument::print says nothing when the printer does not start, as with an output file in a
    // missing folder; the printer's state does.
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error)
        failed(printer);
}
