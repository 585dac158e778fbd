// The identity file beside the book, as any bytes: matching it to a book never fails and leaves every
// entry a UID of its own that the file can hold; and a book saved with its identities, whatever its
// values, loads back with exactly those identities.

#include "data/database_file.h"
#include "data/identity_file.h"
#include "fuzz_support.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static RecordTable book;
    book = Fuzz::tableOfValues(data, size, false);
    IdentityFile::Apply(book, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    QSet<QString> uids;
    for (int i = 1; i <= book.RecordCount; ++i) {
        const EntryIdentity& identity = book[i].Identity;
        Fuzz::require(IsKeepableUid(identity.uid), "an entry has no UID the file can hold");
        Fuzz::require(!uids.contains(identity.uid), "two entries share a UID");
        uids.insert(identity.uid);
        Fuzz::require(!identity.revised.isValid() || RevisionTime(identity.revised) == identity.revised,
                      "a time the file does not hold as it is");
    }

    const QByteArray identities = IdentityFile::Bytes(book);
    for (const SaveStyle style : {SaveStyle::Marked, SaveStyle::Plain}) {
        static RecordTable back;
        Fuzz::readBack([&](const QString& path) { ReadDatabaseFile(path, back); }, DatabaseBytes(book, style));
        IdentityFile::Apply(back, identities);
        for (int i = 1; i <= book.RecordCount; ++i)
            Fuzz::require(back[i].Identity == book[i].Identity, "a saved book loads back with other identities");
        Fuzz::require(IdentityFile::Bytes(back) == identities, "the loaded book's identity file differs");
    }
    return 0;
}
