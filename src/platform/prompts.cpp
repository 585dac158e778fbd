#include "platform/prompts.h"

#include "data/interface_language.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QScreen>
#include <QTreeView>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Prompts)
};

// "Name|pattern|Name|pattern" as its pairs: each "Name|pattern", and Qt's "Name (pattern)" for it.
QList<std::pair<QString, QString>> filterPairs(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QList<std::pair<QString, QString>> out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out.append({parts[i] + u'|' + parts[i + 1], u"%1 (%2)"_s.arg(parts[i], parts[i + 1])});
    return out;
}

// "Name|pattern|Name|pattern" to Qt's "Name (pattern);;Name (pattern)".
QString qtFilter(const QString& filter)
{
    QStringList out;
    for (const auto& pair : filterPairs(filter))
        out << pair.second;
    return out.join(u";;"_s);
}

// Qt's file dialog shows sizes and dates in the system locale's words ("bytes", "KiB", "Dec"); the
// program shows them in its own language, whatever the desktop's locale.
class InterfaceSizesAndDates final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int kSizeColumn = 1;
        constexpr int kDateColumn = 3;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role == Qt::DisplayRole && files && (index.column() == kSizeColumn || index.column() == kDateColumn)) {
            const QFileInfo info = files->fileInfo(mapToSource(index));
            if (index.column() == kSizeColumn && info.isFile())
                return FileSizeText(info.size());
            if (index.column() == kDateColumn && info.exists())
                return InterfaceLocale().toString(info.lastModified(), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

QString fileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title, const QString& filter,
                   QString* chosenFilter = nullptr)
{
    QFileDialog dialog(parent, title, QString(), qtFilter(filter));
    // Qt's own dialog, so that every word of it is in the program's language, not the desktop's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A name is used as typed, and a file chosen to save over is replaced without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The filters' names carry their patterns already ("Рисунки(*.bmp)"): show each name alone.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setProxyModel(new InterfaceSizesAndDates(&dialog));
    // The detail columns are sized for English words: make room for the program's ones, and once a
    // folder is listed, for what its lines say ("Изображение Windows BMP"), the dialog widened to
    // show every column.
    if (auto* tree = dialog.findChild<QTreeView*>(u"treeView"_s)) {
        const QFontMetrics metrics(tree->font());
        const int padding = 3 * metrics.horizontalAdvance(u'M');
        const std::pair<int, QString> widest[] = {
            {1, FileSizeText(1023 * 1024 + 920)},
            //: the file dialog's Type column for a folder, as Qt's own catalogue words it
            {2, Texts::tr("Папка")},
            {3, InterfaceLocale().toString(QDateTime(QDate(2026, 12, 22), QTime(3, 54)), QLocale::ShortFormat)}};
        for (const auto& [column, sample] : widest)
            tree->header()->resizeSection(
                column, qMax(tree->header()->sectionSize(column), metrics.horizontalAdvance(sample) + padding));
        if (auto* files = dialog.findChild<QFileSystemModel*>()) {
            QObject::connect(files, &QFileSystemModel::directoryLoaded, tree, [tree, &dialog] {
                for (const int column : {1, 2, 3}) {
                    const int before = tree->header()->sectionSize(column);
                    tree->resizeColumnToContents(column);
                    if (tree->header()->sectionSize(column) < before)
                        tree->header()->resizeSection(column, before);
                }
                const int missing = tree->header()->length() - tree->viewport()->width();
                const QScreen* screen = dialog.screen();
                const int room = screen ? screen->availableGeometry().width() - dialog.frameGeometry().width() : missing;
                if (missing > 0)
                    dialog.resize(dialog.width() + qMin(missing, qMax(room, 0)), dialog.height());
            }, Qt::QueuedConnection);
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (chosenFilter) {
        // With the details hidden the dialog tells the filter by what its list shows, the name alone.
        chosenFilter->clear();
        for (const auto& [entry, shown] : filterPairs(filter))
            if (dialog.selectedNameFilter() == shown || dialog.selectedNameFilter() == entry.section(u'|', 0, 0))
                *chosenFilter = entry;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

MessageRequest CloseUnsavedQuestion(const QString& title, const QString& text)
{
    return {
        .title = title,
        .text = text,
        .icon = QMessageBox::Question,
        .buttons = QMessageBox::Yes | QMessageBox::No,
        .defaultButton = QMessageBox::No,
    };
}

QString FileSizeText(qint64 bytes)
{
    if (bytes < 1024)
        return Texts::tr("%n байт", nullptr, static_cast<int>(bytes));
    //: a file's size; %1 is the number
    const char* const units[] = {QT_TRANSLATE_NOOP("Prompts", "%1 КБ"), QT_TRANSLATE_NOOP("Prompts", "%1 МБ"),
                                 QT_TRANSLATE_NOOP("Prompts", "%1 ГБ"), QT_TRANSLATE_NOOP("Prompts", "%1 ТБ")};
    double value = static_cast<double>(bytes) / 1024;
    int unit = 0;
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    return QCoreApplication::translate("Prompts", units[unit]).arg(InterfaceLocale().toString(value, 'f', 1));
}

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
    return fileDialog(parent, QFileDialog::AcceptOpen, title, filter);
}

QString DialogPrompts::saveFileName(QWidget* parent, const QString& title, const QString& filter, QString* chosenFilter)
{
    return fileDialog(parent, QFileDialog::AcceptSave, title, filter, chosenFilter);
}
