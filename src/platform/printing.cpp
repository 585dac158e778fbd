#include "platform/printing.h"

#include "errors/app_error.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};

} // namespace

DialogPrinting::DialogPrinting()
    : DialogPrinting(QCoreApplication::applicationDirPath())
{
}

DialogPrinting::DialogPrinting(const QString& folder)
    : module_(folder, u"listoved_printing"_s, Texts::tr("нельзя напечатать карточку"))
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
