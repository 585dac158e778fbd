#include "platform/prompts.h"

#include <QFileDialog>
#include <QFontDialog>

using namespace Qt::StringLiterals;

namespace {

// "Name|pattern|Name|pattern" to Qt's "Name (pattern);;Name (pattern)".
QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out << u"%1 (%2)"_s.arg(parts[i], parts[i + 1]);
    return out.join(u";;"_s);
}

} // namespace

QMessageBox::StandardButton DialogPrompts::message(QWidget* parent, const MessageRequest& request)
{
    QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

std::optional<QFont> DialogPrompts::font(QWidget* parent)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, QFont(), parent, QString(),
                                              QFontDialog::ScalableFonts | QFontDialog::NonScalableFonts);
    if (!ok)
        return std::nullopt;
    return chosen;
}

QString DialogPrompts::openFileName(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, QString(), qtFilter(filter));
}

QString DialogPrompts::saveFileName(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, QString(), qtFilter(filter));
}
