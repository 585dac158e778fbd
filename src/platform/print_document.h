#pragma once

// The card printed on a printer, in the printing module and in the tests that print to PDF files.

class QPrinter;
class QTextDocument;

// The document with its sizes and styles, paginated for the printer. Throws AppError when the printer
// cannot start or fails while printing.
void PrintDocument(QPrinter& printer, const QTextDocument& document);
