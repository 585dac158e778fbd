#include "data/contacts_texts.h"

#include "data/csv_reader.h"
#include "data/database_file.h"
#include "data/record_table.h"
#include "errors/app_error.h"

#include <QCoreApplication>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ContactsTexts)
};

} // namespace

QString RecordsCount(int n)
{
    return Texts::tr("%n запись", nullptr, n);
}

QString ContactsCount(int n)
{
    return Texts::tr("%n контакт", nullptr, n);
}

QString OfferImportQuestion(int contacts, const QStringList& fileNames)
{
    //: a file's name in quotation marks
    const auto quoted = [&](qsizetype i) { return Texts::tr("«%1»").arg(fileNames.value(i)); };
    const qsizetype files = fileNames.size();
    const QString from =
        files == 1 ? Texts::tr("из файла %1").arg(quoted(0))
        : files == 2
            ? Texts::tr("из файлов %1 и %2").arg(quoted(0), quoted(1))
            //: %n files in all, the first of them named, then how many others
            : Texts::tr("из %n файла (%1 и ещё %2)", nullptr, int(files)).arg(quoted(0), QString::number(files - 1));
    return Texts::tr("Добавить в книгу %1 %2?").arg(ContactsCount(contacts), from);
}

QString ImportSummaryText(const ImportSummary& summary)
{
    QString text =
        Texts::tr("добавлено: %1, уже были в книге: %2, изменено для кодировки книги: %3")
            .arg(RecordsCount(summary.added), RecordsCount(summary.alreadyThere), RecordsCount(summary.changed));
    // What is rarely there is said only when it is.
    const auto part = [&](const QString& words, int records) {
        if (records > 0)
            text += u", %1: %2"_s.arg(words, RecordsCount(records));
    };
    part(Texts::tr("пустым стало значение «%1»").arg(EmptyMarker), summary.emptied);
    const auto lost = [&](Dropped kind) { return summary.dropped[static_cast<std::size_t>(kind)]; };
    part(Texts::tr("без фотографий"), lost(Dropped::Photo));
    part(Texts::tr("без логотипов"), lost(Dropped::Logo));
    part(Texts::tr("без звуков"), lost(Dropped::Sound));
    part(Texts::tr("без ключей шифрования"), lost(Dropped::Key));
    part(Texts::tr("без неизвестных полей (X-…)"), lost(Dropped::UnknownExtension));
    return text;
}

QString ExportSummaryText(int records, ContactsFormat format, VCardVersion version)
{
    const QString kind = format == ContactsFormat::Csv ? Texts::tr("таблица CSV")
                         : version == VCardVersion::V4 ? Texts::tr("визитные карточки vCard 4.0")
                                                       : Texts::tr("визитные карточки vCard 3.0");
    return Texts::tr("записана книга, %1 (%2)").arg(RecordsCount(records), kind);
}

QString ImportRefusalText(const ImportSummary& summary, ContactsFormat format, int bookRecords)
{
    if (summary.outcome == ImportSummary::Outcome::Unreadable)
        return format == ContactsFormat::VCard
                   ? Texts::tr("строка %1 не читается как визитные карточки").arg(summary.line)
                   : Texts::tr("строка %1 не читается как таблица CSV").arg(summary.line);
    if (summary.outcome == ImportSummary::Outcome::NoKnownColumn) {
        QStringList quoted;
        for (const QString& header : CsvHeaderExamples())
            quoted << Texts::tr("«%1»").arg(header);
        return Texts::tr("в строке %1 нет ни одного известного заголовка столбца; известны, например: %2")
            .arg(QString::number(summary.line), quoted.join(u", "_s));
    }
    if (summary.outcome == ImportSummary::Outcome::TooLarge)
        return Texts::tr("с ними файл книги стал бы больше %1 МБ, а книга бывает не больше %1 МБ")
            .arg(BookFileLimitMiB);
    const int fresh = summary.found - summary.alreadyThere;
    const int room = RecordTable::Capacity - bookRecords;
    return Texts::tr("новых для книги записей в файле: %1, а места в ней осталось на %2: книга вмещает не более %3")
        .arg(RecordsCount(fresh), RecordsCount(room), RecordsCount(RecordTable::Capacity));
}

QString FileFailureText(int code)
{
    switch (code) {
    case ErrorCode::FileNotFound:
    case ErrorCode::PathNotFound:
        return Texts::tr("нет такого файла");
    case ErrorCode::PermissionDenied:
        return Texts::tr("нет доступа к файлу");
    case ErrorCode::FolderInPlaceOfFile:
        return Texts::tr("это папка, а не файл");
    case ErrorCode::DiskFull:
        return Texts::tr("на диске нет места");
    case ErrorCode::OutOfMemory:
        return Texts::tr("не хватило памяти");
    default:
        return Texts::tr("ошибка чтения или записи (код %1)").arg(code);
    }
}

QString UnreadFileText(LineFile::UserFile::Refusal refusal)
{
    using Refusal = LineFile::UserFile::Refusal;
    switch (refusal) {
    case Refusal::Folder:
        return FileFailureText(ErrorCode::FolderInPlaceOfFile);
    case Refusal::Fifo:
        return Texts::tr("это канал (FIFO), а не обычный файл");
    case Refusal::Device:
        return Texts::tr("это устройство, а не обычный файл");
    case Refusal::Socket:
        return Texts::tr("это сокет, а не обычный файл");
    case Refusal::TooLarge:
        return Texts::tr("файл больше %1 МБ, а импорт читает файлы не больше %1 МБ").arg(ContactsFileLimitMiB);
    case Refusal::NotRegular:
    case Refusal::None:
        break;
    }
    return Texts::tr("это не обычный файл");
}

QString UnknownFormatText()
{
    return Texts::tr("имя файла должно кончаться на .vcf или .vcard (визитные карточки) или на .csv (таблица CSV)");
}

QString ContactsFileFilter()
{
    return Texts::tr("Визитные карточки (*.vcf *.vcard)|*.vcf *.vcard|Таблицы CSV (*.csv)|*.csv");
}
