// Import and export of vCard and CSV files. The import appends to the book as the merge does; the
// export writes the whole book at once, replacing the chosen file atomically.

#include "data/contacts_texts.h"
#include "data/contacts_transfer.h"
#include "data/line_file.h"
#include "errors/app_error.h"
#include "main_window/main_window.h"
#include "operations/duplicates.h"
#include "platform/clock.h"
#include "platform/prompts.h"

#include <QFileInfo>

#include <memory>
#include <new>

using namespace Qt::StringLiterals;

// The window an import's summary offers for the added entries likely the same as others.
class DuplicatesWindow;

namespace {

QString importTitle()
{
    return MainWindow::tr("Импорт контактов");
}

QString nameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// A file's import that runs out of memory is given up whole, before the book changes: the book, the
// window and what is not saved yet stay as they were, and the error window says why. Nothing of the
// import is half done at that point, so the window goes on safely.
template <typename Body> void givenUpWhenMemoryRunsOut(const QString& path, Body&& body)
{
    try {
        body();
    } catch (const std::bad_alloc&) {
        throw FileError(ErrorCode::OutOfMemory, path);
    }
}

MessageRequest refusal(const QString& path, const QString& why)
{
    //: %1 the file's name, %2 why it is not imported
    return {importTitle(), MainWindow::tr("Файл «%1»: %2. Ничего не добавлено.").arg(nameOf(path), why),
            QMessageBox::Warning};
}

} // namespace

std::optional<MainWindow::ContactsFile> MainWindow::readContactsFile(const QString& path)
{
    const auto format = ContactsFormatOf(path);
    const auto refuse = [&](const QString& why) { context_.prompts().message(this, refusal(path, why)); };
    if (!format) {
        refuse(UnknownFormatText());
        return std::nullopt;
    }
    std::optional<ContactsFile> file;
    auto unread = LineFile::UserFile::Refusal::None;
    trapped([&] {
        givenUpWhenMemoryRunsOut(path, [&] {
            LineFile::UserFile read = LineFile::readUserFile(path, ContactsFileLimit);
            unread = read.refusal;
            if (unread == LineFile::UserFile::Refusal::None)
                file = ContactsFile{path, *format, ReadContacts(std::move(read.bytes), *format)};
        });
    });
    if (unread != LineFile::UserFile::Refusal::None) {
        refuse(UnreadFileText(unread));
        return std::nullopt;
    }
    if (file && file->entries.unreadableLine > 0) {
        refuse(ImportRefusalText(UnreadSummary(file->entries), *format, table_.RecordCount));
        return std::nullopt;
    }
    return file;
}

void MainWindow::appendContacts(const ContactsFile& file, bool offerDuplicates)
{
    bool openDuplicates = false;
    trapped([&] {
        givenUpWhenMemoryRunsOut(file.path, [&] {
            const int before = table_.RecordCount;
            // The one change of the table: all the file's new entries, or none. It is made on a copy (the
            // texts are shared, not copied), so that a refused or empty import leaves what "Вернуть
            // удалённое" would take back as it was.
            auto imported = std::make_unique<RecordTable>(table_);
            const ImportSummary summary = AppendContacts(*imported, file.entries, context_.seams().clock.now());
            if (summary.outcome != ImportSummary::Outcome::Imported) {
                context_.prompts().message(this, refusal(file.path, ImportRefusalText(summary, file.format, before)));
                return;
            }
            if (summary.added > 0) {
                RememberForUndo();
                table_ = *imported;
                showFromFirstRecord();
            }
            const int likelySame =
                summary.added > 0
                    ? Duplicates::AddedLikelySame(table_, before + 1,
                                                  DeclinedGroupsFile::Read(DeclinedGroupsFile::PathBeside(database_.path())))
                    : 0;
            //: %1 the file's name, %2 what was added and kept (a list), %3 ", похожи на записи книги: …" or nothing
            const QString text =
                tr("Из файла «%1» %2%3.")
                    .arg(nameOf(file.path), ImportSummaryText(summary), Duplicates::AddedLikelySameText(likelySame));
            if (!offerDuplicates || likelySame == 0) {
                context_.prompts().message(this, {importTitle(), text});
                return;
            }
            //: «Повторы» is the caption of the window that merges likely duplicates
            openDuplicates = context_.prompts().message(
                                 this, {importTitle(), text + u' ' + tr("Открыть «Повторы», чтобы объединить их?"),
                                        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes}) ==
                             QMessageBox::Yes;
        });
    });
    if (openDuplicates)
        context_.show(WindowOf<DuplicatesWindow>);
}

void MainWindow::importContacts()
{
    const QString path = context_.prompts().openFileName(this, importTitle(), ContactsFileFilter());
    if (path.isEmpty())
        return;
    if (const auto file = readContactsFile(path))
        appendContacts(*file, true);
}

void MainWindow::OfferImport(const QStringList& files)
{
    QList<ContactsFile> readable;
    int contacts = 0;
    for (const QString& path : files) {
        if (auto file = readContactsFile(path)) {
            contacts += static_cast<int>(file->entries.records.size());
            readable << std::move(*file);
        }
    }
    if (readable.isEmpty())
        return;
    QStringList names;
    for (const ContactsFile& file : std::as_const(readable))
        names << nameOf(file.path);
    const auto answer =
        context_.prompts().message(this, {importTitle(), OfferImportQuestion(contacts, names), QMessageBox::Question,
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes});
    if (answer != QMessageBox::Yes)
        return;
    // "Повторы" is offered after the last file only: the book must not change under it.
    for (const ContactsFile& file : std::as_const(readable))
        appendContacts(file, &file == &readable.constLast());
}

void MainWindow::exportBook()
{
    const QString title = tr("Экспорт книги");
    QString filter;
    QString path = context_.prompts().saveFileName(this, title, ContactsFileFilter(), &filter);
    if (path.isEmpty())
        return;
    trapped([&] {
        auto format = ContactsFormatOf(path);
        // A name typed without an extension gets the one of the filter the dialog showed ("*.csv" gives
        // ".csv"); a filter of no format gets the one every address book reads.
        if (!format) {
            const QString pattern = filter.section(u'|', 1).section(u' ', 0, 0);
            const QString extension = pattern.startsWith(u"*.") ? pattern.sliced(1) : QString();
            format = ContactsFormatOf(path + extension);
            if (format) {
                path += extension;
            } else {
                path += u".vcf"_s;
                format = ContactsFormat::VCard;
            }
        }
        // The file is the user's, in a folder of the user's.
        LineFile::replaceFile(path, ExportBook(table_, *format, VCardVersion::V3), LineFile::FileAccess::Document);
        context_.prompts().message(
            //: %1 the file's name, %2 "записана книга, N записей (kind)"
            this, {title, tr("В файл «%1» %2.")
                              .arg(nameOf(path), ExportSummaryText(table_.RecordCount, *format, VCardVersion::V3))});
    });
}
