// The program's own database, read as at start-up ("nothing" is an empty value) and saved in both
// styles: the saved file has 1 + 5N lines and loads back to the same table, and saving that table
// again writes the same bytes. And a book of values from the input, saved in either style, loads back
// as exactly that book.

#include "data/database_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static RecordTable book;
    static RecordTable back;
    book = Fuzz::tableOfValues(data, size, false);
    for (const SaveStyle style : {SaveStyle::Marked, SaveStyle::Plain}) {
        Fuzz::readBack([&](const QString& path) { ReadDatabaseFile(path, back); }, DatabaseBytes(book, style));
        Fuzz::require(Fuzz::sameRecords(back, book), "a saved book loads back as another book");
    }

    static RecordTable loaded;
    try {
        ReadDatabaseFile(Fuzz::inputFile(data, size), loaded);
    } catch (const AppError&) {
        return 0; // reported at start-up, and kept under another name before the first save
    }
    for (const SaveStyle style : {SaveStyle::Marked, SaveStyle::Plain}) {
        const QByteArray bytes = DatabaseBytes(loaded, style);
        Fuzz::requireLines(bytes, 1 + 5 * qsizetype(loaded.RecordCount));
        static RecordTable again;
        Fuzz::readBack([&](const QString& path) { ReadDatabaseFile(path, again); }, bytes);
        Fuzz::require(Fuzz::sameRecords(again, loaded), "the saved database loads back to another table");
        Fuzz::require(DatabaseBytes(again, style) == bytes, "saving the loaded table again writes other bytes");
    }
    return 0;
}
