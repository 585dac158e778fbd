#pragma once

// The client card's printing: the print dialog, and the card printed as it is formatted on the printer
// the user chose.

class QPrinter;
class QTextDocument;
class QWidget;

class Printing {
public:
    virtual ~Printing() = default;
    // True when the document was printed, false when the user cancelled. Throws AppError when the
    // printer or its output file cannot be written.
    virtual bool print(QWidget* parent, const QTextDocument& document) = 0;
};

// The document with its sizes and styles, paginated for the printer. Throws AppError when the printer
// cannot start or fails while printing.
void PrintDocument(QPrinter& printer, const QTextDocument& document);

// The system's print dialog, "Print to File (PDF)" among its printers.
class DialogPrinting final : public Printing {
public:
    bool print(QWidget* parent, const QTextDocument& document) override;
};
