#pragma once

// The printing of the client card and of the book's list: the print dialog, and the document printed
// as it is formatted on the printer the user chose.

#include "platform/program_module.h"

class QString;
class QTextDocument;
class QWidget;

class Printing {
public:
    virtual ~Printing() = default;
    // True when the document was printed, false when the user cancelled. Throws AppError when the
    // printer or its output file cannot be written. The footer as PrintDocument takes it.
    virtual bool print(QWidget* parent, const QTextDocument& document, const QString& footer = {}) = 0;
};

// The system's print dialog, "Print to File (PDF)" among its printers, from the printing module in
// folder (the executable's unless told). Throws AppError 53 when the module cannot be loaded.
class DialogPrinting final : public Printing {
public:
    DialogPrinting();
    explicit DialogPrinting(const QString& folder);
    bool print(QWidget* parent, const QTextDocument& document, const QString& footer = {}) override;

private:
    ProgramModule module_;
};
