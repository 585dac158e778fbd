#pragma once

// The card and the book's list printed on a printer, in the printing module and in the tests and
// benchmarks that print to PDF files.

class QPrinter;
class QString;
class QTextDocument;

// The document with its sizes and styles, paginated for the printer. Without a footer each page has
// its number at the bottom, as Qt prints a document; with one, the footer's text stands at the bottom
// left of every page and "Страница N из M" at the right. Throws AppError when the printer cannot
// start or fails while printing.
void PrintDocument(QPrinter& printer, const QTextDocument& document, const QString& footer);
