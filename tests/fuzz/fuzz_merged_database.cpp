// Another database read for the merge ("nothing" stays the word): its records, saved in the program's
// own database in either style, load back at the next start with each "nothing" empty and every other
// value as it was; saved without marks, they read back for a merge exactly as they were. And a book of
// values from the input ("nothing" among them), saved without marks, reads back for a merge as it was.

#include "data/database_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static RecordTable book;
    static RecordTable back;
    book = Fuzz::tableOfValues(data, size, true);
    Fuzz::readBack([&](const QString& path) { ReadDatabaseFile(path, back, EmptyMarkerRule::KeepAsText); },
                   DatabaseBytes(book, SaveStyle::Plain));
    Fuzz::require(Fuzz::sameRecords(back, book), "a book saved without marks reads back for a merge otherwise");

    static RecordTable merged;
    try {
        ReadDatabaseFile(Fuzz::inputFile(data, size), merged, EmptyMarkerRule::KeepAsText);
    } catch (const AppError&) {
        return 0;
    }
    static RecordTable expected;
    expected = merged;
    for (int i = 1; i <= expected.RecordCount; ++i)
        for (QString* value : {&expected[i].Surname, &expected[i].FirstName, &expected[i].Address, &expected[i].Phone,
                               &expected[i].PersonalData})
            if (*value == EmptyMarker)
                value->clear();

    static RecordTable again;
    for (const SaveStyle style : {SaveStyle::Marked, SaveStyle::Plain}) {
        const QByteArray bytes = DatabaseBytes(merged, style);
        Fuzz::requireLines(bytes, 1 + 5 * qsizetype(merged.RecordCount));
        Fuzz::readBack([&](const QString& path) { ReadDatabaseFile(path, again); }, bytes);
        Fuzz::require(Fuzz::sameRecords(again, expected), "the merged records load back to other values");
    }
    const QByteArray plain = DatabaseBytes(merged, SaveStyle::Plain);
    Fuzz::readBack([&](const QString& path) { ReadDatabaseFile(path, again, EmptyMarkerRule::KeepAsText); }, plain);
    Fuzz::require(Fuzz::sameRecords(again, merged), "the merged records saved without marks read back otherwise");
    return 0;
}
