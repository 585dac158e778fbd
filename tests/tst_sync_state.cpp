// The synchronisation's state beside the book: what a write puts on disk, read back, and that a
// damaged, foreign or missing file only means "never synchronised".

#include "support/file_bytes.h"
#include "sync/sync_state.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QUrl kBook(u"https://dav.example.org/addressbooks/anna/contacts/"_s);

SyncState sample()
{
    SyncState state;
    state.addressBook = kBook;
    state.syncToken = "http://radicale.org/ns/sync/5f3b\"&<";
    // A card with a photo's bytes and non-ASCII text, and one the server gave no ETag for.
    state.entries.insert(
        u"urn:uuid:0b6f3a52-8c1e-4d7a-9f00-2a1b3c4d5e6f"_s,
        SyncedEntry{u"/addressbooks/anna/contacts/0b6f3a52.vcf"_s, "\"a1b2\"", "0123456789abcdef",
                    QByteArray("BEGIN:VCARD\r\nFN:Пётр\r\nPHOTO;ENCODING=b:\x00\xff\r\nEND:VCARD\r\n", 58)});
    state.entries.insert(
        u"4B1A-PHONE"_s,
        SyncedEntry{u"/addressbooks/anna/contacts/x y.vcf"_s, {}, "fedcba9876543210", "BEGIN:VCARD\r\nEND:VCARD\r\n"});
    return state;
}

} // namespace

class TestSyncState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileBesideTheBook();
    void writtenStateReadsBack();
    void damagedStateIsNeverSynchronised_data();
    void damagedStateIsNeverSynchronised();
};

void TestSyncState::fileBesideTheBook()
{
    QCOMPARE(SyncStateFile::PathBeside(u"/p/datebase/База.Datebase"_s), u"/p/datebase/База.sync"_s);
}

void TestSyncState::writtenStateReadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"База.sync"_s);
    const SyncState state = sample();
    SyncStateFile::Write(state, path);
    QCOMPARE(fileBytes(path), SyncStateFile::Bytes(state));
    QCOMPARE(SyncStateFile::Read(path, kBook), state);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t{0600});
    // The same state, the same bytes: the entries go out in the order of their UIDs.
    SyncState again;
    again.addressBook = state.addressBook;
    again.syncToken = state.syncToken;
    for (auto it = state.entries.keyValueBegin(); it != state.entries.keyValueEnd(); ++it)
        again.entries.insert(it->first, it->second);
    QCOMPARE(SyncStateFile::Bytes(again), SyncStateFile::Bytes(state));
}

void TestSyncState::damagedStateIsNeverSynchronised_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = SyncStateFile::Bytes(sample());
    QTest::newRow("missing") << QByteArray("<missing>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut off") << good.first(good.size() / 2);
    QTest::newRow("not JSON") << QByteArray("\x00\x01garbage", 9);
    QTest::newRow("an array") << QByteArray("[1,2,3]");
    QTest::newRow("another format") << QByteArray(good).replace("\"format\": 1", "\"format\": 2");
    QTest::newRow("another address book") << QByteArray(good).replace("/anna/", "/boris/");
    QTest::newRow("a card that is no base64") << QByteArray(good).replace("\"card\": \"", "\"card\": \"!*");
    QTest::newRow("an entry without its address")
        << QByteArray(good).replace("\"/addressbooks/anna/contacts/x y.vcf\"", "\"\"");
    QTest::newRow("a UID twice") << QByteArray(good).replace("4B1A-PHONE",
                                                             "urn:uuid:0b6f3a52-8c1e-4d7a-9f00-2a1b3c4d5e6f");
}

void TestSyncState::damagedStateIsNeverSynchronised()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"База.sync"_s);
    if (bytes != "<missing>")
        writeFile(path, bytes);
    QCOMPARE(SyncStateFile::Read(path, kBook), (SyncState{kBook, {}, {}}));
}

QTEST_GUILESS_MAIN(TestSyncState)
#include "tst_sync_state.moc"
