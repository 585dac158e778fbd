#pragma once

// The words the import and the export say, shared by the menu commands and the command line.

#include "data/contacts_transfer.h"
#include "data/line_file.h"

#include <QString>
#include <QStringList>
#include <QStringView>

QString RecordsCount(int n);
QString ContactsCount(int n);

// The question before files handed to the program are imported, naming them (their names without
// folders): "Добавить в книгу 12 контактов из файла «a.vcf»?", "… из файлов «a.vcf» и «b.csv»?",
// "… из 3 файлов («a.vcf» и ещё 2)?".
QString OfferImportQuestion(int contacts, const QStringList& fileNames);

// "добавлено: 3 записи, уже были в книге: 1 запись, изменено для кодировки книги: 0 записей", then only
// where there are any: ", пустым стало значение «nothing»: 1 запись", ", без фотографий: 3 записи", and
// so on for logos, sounds, keys and unknown X- fields.
QString ImportSummaryText(const ImportSummary& summary);

// What an export wrote, starting in lower case: "записана книга, 12 записей (таблица CSV)".
QString ExportSummaryText(int records, ContactsFormat format, VCardVersion version);

// Why a file added nothing, for an outcome other than Imported, starting in lower case:
// "строка 12 не читается как визитные карточки", "в строке 1 нет ни одного известного заголовка
// столбца; известны, например: «Фамилия», ...", "новых для книги записей в файле: 1200, ...".
QString ImportRefusalText(const ImportSummary& summary, ContactsFormat format, int bookRecords);

// Why a file named by the user could not be read or written, from the code of the failure.
QString FileFailureText(int code);

// Why a file named for an import was not read: what stands at its name, or its size.
QString UnreadFileText(LineFile::UserFile::Refusal refusal);

// A file whose name names neither format.
QString UnknownFormatText();

// The filters of the import and export dialogs ("Name|pattern" pairs).
QString ContactsFileFilter();
