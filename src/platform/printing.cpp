#include "platform/printing.h"

#include "errors/app_error.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

DialogPrinting::DialogPrinting()
    : DialogPrinting(QCoreApplication::applicationDirPath())
{
}

DialogPrinting::DialogPrinting(const QString& folder)
    : module_(folder, u"listoved_printing"_s, u"нельзя напечатать карточку"_s)
{
}

bool DialogPrinting::print(QWidget* parent, const QTextDocument& document, const QString& footer)
{
    using Print = int (*)(QWidget*, const QTextDocument&, const QString&, AppError&);
    const auto printWithDialog = reinterpret_cast<Print>(module_.function("ListovedPrintWithDialog"));
    AppError failure(0);
    const int printed = printWithDialog(parent, document, footer, failure);
    if (printed < 0)
        throw failure;
    return printed > 0;
}
