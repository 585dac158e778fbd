#include "data/contacts_texts.h"

#include "data/csv_reader.h"
#include "data/database_file.h"
#include "data/record_table.h"
#include "errors/app_error.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

QString RecordsCount(int n)
{
    return RussianCount(n, u"запись", u"записи", u"записей");
}

QString ContactsCount(int n)
{
    return RussianCount(n, u"контакт", u"контакта", u"контактов");
}

QString OfferImportQuestion(int contacts, const QStringList& fileNames)
{
    const auto quoted = [&](qsizetype i) { return u"«%1»"_s.arg(fileNames.value(i)); };
    const qsizetype files = fileNames.size();
    const QString from = files == 1 ? u"из файла %1"_s.arg(quoted(0))
                         : files == 2
                             ? u"из файлов %1 и %2"_s.arg(quoted(0), quoted(1))
                             : u"из %1 (%2 и ещё %3)"_s.arg(RussianCount(files, u"файла", u"файлов", u"файлов"),
                                                            quoted(0), QString::number(files - 1));
    return u"Добавить в книгу %1 %2?"_s.arg(ContactsCount(contacts), from);
}

QString ImportSummaryText(const ImportSummary& summary)
{
    QString text = u"добавлено: %1, уже были в книге: %2, изменено для кодировки книги: %3"_s.arg(
        RecordsCount(summary.added), RecordsCount(summary.alreadyThere), RecordsCount(summary.changed));
    // What is rarely there is said only when it is.
    const auto part = [&](const QString& words, int records) {
        if (records > 0)
            text += u", %1: %2"_s.arg(words, RecordsCount(records));
    };
    part(u"пустым стало значение «%1»"_s.arg(EmptyMarker), summary.emptied);
    const auto lost = [&](Dropped kind) { return summary.dropped[static_cast<std::size_t>(kind)]; };
    part(u"без фотографий"_s, lost(Dropped::Photo));
    part(u"без логотипов"_s, lost(Dropped::Logo));
    part(u"без звуков"_s, lost(Dropped::Sound));
    part(u"без ключей шифрования"_s, lost(Dropped::Key));
    part(u"без неизвестных полей (X-…)"_s, lost(Dropped::UnknownExtension));
    return text;
}

QString ExportSummaryText(int records, ContactsFormat format, VCardVersion version)
{
    const QString kind = format == ContactsFormat::Csv ? u"таблица CSV"_s
                         : version == VCardVersion::V4 ? u"визитные карточки vCard 4.0"_s
                                                       : u"визитные карточки vCard 3.0"_s;
    return u"записана книга, %1 (%2)"_s.arg(RecordsCount(records), kind);
}

QString ImportRefusalText(const ImportSummary& summary, ContactsFormat format, int bookRecords)
{
    if (summary.outcome == ImportSummary::Outcome::Unreadable)
        return u"строка %1 не читается как %2"_s.arg(summary.line)
            .arg(format == ContactsFormat::VCard ? u"визитные карточки" : u"таблица CSV");
    if (summary.outcome == ImportSummary::Outcome::NoKnownColumn) {
        QStringList quoted;
        for (const QString& header : CsvHeaderExamples())
            quoted << u"«%1»"_s.arg(header);
        return u"в строке %1 нет ни одного известного заголовка столбца; известны, например: %2"_s.arg(
            QString::number(summary.line), quoted.join(u", "_s));
    }
    if (summary.outcome == ImportSummary::Outcome::TooLarge)
        return u"с ними файл книги стал бы больше %1 МБ, а книга бывает не больше %1 МБ"_s.arg(BookFileLimitMiB);
    const int fresh = summary.found - summary.alreadyThere;
    const int room = RecordTable::Capacity - bookRecords;
    return u"новых для книги записей в файле: %1, а места в ней осталось на %2: книга вмещает не более %3"_s.arg(
        RecordsCount(fresh), RecordsCount(room), RecordsCount(RecordTable::Capacity));
}

QString FileFailureText(int code)
{
    switch (code) {
    case ErrorCode::FileNotFound:
    case ErrorCode::PathNotFound:
        return u"нет такого файла"_s;
    case ErrorCode::PermissionDenied:
        return u"нет доступа к файлу"_s;
    case ErrorCode::FolderInPlaceOfFile:
        return u"это папка, а не файл"_s;
    case ErrorCode::DiskFull:
        return u"на диске нет места"_s;
    case ErrorCode::OutOfMemory:
        return u"не хватило памяти"_s;
    default:
        return u"ошибка чтения или записи (код %1)"_s.arg(code);
    }
}

QString UnreadFileText(LineFile::UserFile::Refusal refusal)
{
    using Refusal = LineFile::UserFile::Refusal;
    switch (refusal) {
    case Refusal::Folder:
        return FileFailureText(ErrorCode::FolderInPlaceOfFile);
    case Refusal::Fifo:
        return u"это канал (FIFO), а не обычный файл"_s;
    case Refusal::Device:
        return u"это устройство, а не обычный файл"_s;
    case Refusal::Socket:
        return u"это сокет, а не обычный файл"_s;
    case Refusal::TooLarge:
        return u"файл больше %1 МБ, а импорт читает файлы не больше %1 МБ"_s.arg(ContactsFileLimitMiB);
    case Refusal::NotRegular:
    case Refusal::None:
        break;
    }
    return u"это не обычный файл"_s;
}

QString UnknownFormatText()
{
    return u"имя файла должно кончаться на .vcf или .vcard (визитные карточки) или на .csv (таблица CSV)"_s;
}

QString ContactsFileFilter()
{
    return u"Визитные карточки (*.vcf *.vcard)|*.vcf *.vcard|Таблицы CSV (*.csv)|*.csv"_s;
}
