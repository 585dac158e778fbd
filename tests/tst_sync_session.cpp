#include "data/database_file.h"
#include "data/identity_file.h"
#include "sync/card_patch.h"
#include "sync/carddav_client.h"
#include "sync/sync_session.h"
#include "errors/app_error.h"
#include "sync/sync_state.h"
#include "support/dav_servers.h"
#include "support/file_bytes.h"
#include "support/scratch_mount.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Whole synchronisation runs as the command line makes them: the CardDAV module loaded from the
// program folder, the book's files in a folder of the test's own (FileSyncBook, loaded anew for each
// run), against a Radicale and a Xandikos server started on 127.0.0.1. What is asserted is what lands:
// the book's file read back, the server's cards fetched as another client fetches them, the state
// file, the summary's line.
class TestSyncSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void theFirstSynchronisationSendsTheBookAndAQuietOneCostsOneRequest_data();
    void theFirstSynchronisationSendsTheBookAndAQuietOneCostsOneRequest();
    void anotherClientsCardsComeDownAndSoDoTheirChanges_data();
    void anotherClientsCardsComeDownAndSoDoTheirChanges();
    void changesOnBothSidesMeetByTheRules_data();
    void changesOnBothSidesMeetByTheRules();
    void aCardTheReaderRefusesIsNamedAndLeftOnTheServer_data();
    void aCardTheReaderRefusesIsNamedAndLeftOnTheServer();
    void aCardChangedWhileTheRunWritesIsListedAgainAndMerged_data();
    void aCardChangedWhileTheRunWritesIsListedAgainAndMerged();
    void aServerKilledMidRunLeavesAConsistentBookAndTheNextRunConverges_data();
    void aServerKilledMidRunLeavesAConsistentBookAndTheNextRunConverges();
    void moreCardsThanTheBookTakesBringNothingAndSendNothing_data();
    void moreCardsThanTheBookTakesBringNothingAndSendNothing();
    void aFailedSaveLeavesTheBookAsItWasAndTheNextRunConverges_data();
    void aFailedSaveLeavesTheBookAsItWasAndTheNextRunConverges();
    void aStoppedRunIsFinishedByTheNextOne_data();
    void aStoppedRunIsFinishedByTheNextOne();
    void measureAThousandCards_data();
    void measureAThousandCards();

private:
    DavServer& server(const QString& name) { return name == "radicale"_L1 ? *radicale_ : *xandikos_; }
    // One run on the book at database with the server; onRequest sees the number (from 1) and the
    // method of each request before it is sent. With dropToken_ the state's token is dropped first.
    SyncSummary run(DavServer& s, const QString& database,
                    const std::function<void(int, const QByteArray&, const QUrl&)>& onRequest = {},
                    int* requests = nullptr, const std::atomic_bool* stop = nullptr);
    // A book folder of its own with a book of the given entries, as another version left it (no
    // identity file, no state): the database file's path.
    QString newBook(const QList<FixtureRecord>& entries);

    QTemporaryDir dir_;
    std::unique_ptr<DavServer> radicale_;
    std::unique_ptr<DavServer> xandikos_;
    bool dropToken_ = false;
    int books_ = 0;
};

namespace {

// The run's time: a conflict's marker says its date.
const QDateTime kNow(QDate(2027, 1, 2), QTime(12, 0), Qt::UTC);

// A status of success: servers answer a PUT over a card or a DELETE with 200, 201 or 204 as they like.
bool Done(int status)
{
    return status / 100 == 2;
}

QString LineOf(const Record& r)
{
    return QStringList{r.Surname, r.FirstName, r.Address, r.Phone, r.PersonalData}.join(u'|');
}

RecordTable LoadBook(const QString& database)
{
    RecordTable table;
    DatabaseFile(database).Load(table);
    return table;
}

// The book's entries as lines "surname|first name|address|telephone|personal data", sorted.
QStringList BookLines(const QString& database)
{
    const RecordTable table = LoadBook(database);
    QStringList lines;
    for (int i = 1; i <= table.RecordCount; ++i)
        lines << LineOf(table[i]);
    lines.sort();
    return lines;
}

QStringList BookUids(const QString& database)
{
    const RecordTable table = LoadBook(database);
    QStringList uids;
    for (int i = 1; i <= table.RecordCount; ++i)
        uids << table[i].Identity.uid;
    uids.sort();
    return uids;
}

// The server's cards read as the book reads them, as lines like BookLines; a card the reader refuses
// is "unreadable <name>".
QStringList ServerLines(DavServer& s)
{
    QStringList lines;
    for (const QString& name : s.cardNames()) {
        const std::optional<Record> r = CardRecord(s.card(name));
        lines << (r ? LineOf(*r) : u"unreadable "_s + name);
    }
    lines.sort();
    return lines;
}

QStringList ServerUids(DavServer& s)
{
    QStringList uids;
    for (const QString& name : s.cardNames())
        if (const std::optional<Record> r = CardRecord(s.card(name)))
            uids << r->Identity.uid;
    uids.sort();
    return uids;
}

// The name of the server's card with the UID, empty when none has it.
QString CardNameOf(DavServer& s, const QString& uid)
{
    for (const QString& name : s.cardNames())
        if (const std::optional<Record> r = CardRecord(s.card(name)); r && r->Identity.uid == uid)
            return name;
    return {};
}

QByteArray OtherCard(const QString& uid, const QString& surname, const QString& phone, const QString& note = {})
{
    QString card = u"BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Another//Client//EN\r\nUID:%1\r\nFN:%2\r\nN:%2;;;;\r\n"
                   u"TEL;TYPE=CELL:%3\r\nX-ANOTHER-CLIENT:kept\r\n"_s.arg(uid, surname, phone);
    if (!note.isEmpty())
        card += u"NOTE:"_s + note + u"\r\n"_s;
    return (card + u"END:VCARD\r\n"_s).toUtf8();
}

// A file as it stands: its bytes and its inode and change time, which any write (an atomic
// replacement makes a new inode) moves.
struct FileStamp {
    QByteArray bytes;
    ino_t inode = 0;
    qint64 ctimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const QString& path)
{
    FileStamp stamp{fileBytes(path)};
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        stamp.inode = st.st_ino;
        stamp.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    }
    return stamp;
}

const QList<FixtureRecord> kThree{
    {u"Иванов"_s, u"Иван"_s, u"Москва"_s, u"111"_s, {}},
    {u"Петров"_s, u"Пётр"_s, u"Тверь"_s, u"222"_s, u"друг"_s},
    {u"Сидоров"_s, {}, {}, u"333"_s, {}},
};

const QStringList kThreeLines{u"Иванов|Иван|Москва|111|"_s, u"Петров|Пётр|Тверь|222|друг"_s, u"Сидоров|||333|"_s};

void DropToken(const QString& database, const QUrl& book)
{
    const QString path = SyncStateFile::PathBeside(database);
    if (!QFile::exists(path))
        return;
    SyncState state = SyncStateFile::Read(path, book);
    state.syncToken.clear();
    SyncStateFile::Write(state, path);
}

// The book's entry whose surname is surname (the fixtures' surnames are their letters' keys).
Record* EntryOf(RecordTable& table, const QString& surname)
{
    for (int i = 1; i <= table.RecordCount; ++i)
        if (table[i].Surname == surname)
            return &table[i];
    return nullptr;
}

void EditBook(const QString& database, const std::function<void(RecordTable&)>& edit)
{
    DatabaseFile file(database);
    RecordTable table;
    file.Load(table);
    edit(table);
    file.Save(table, SaveStyle::Marked);
}

QString UidOf(const QString& database, const QString& surname)
{
    RecordTable table = LoadBook(database);
    const Record* r = EntryOf(table, surname);
    return r ? r->Identity.uid : QString();
}

// Another client's edit of the card of the entry with the surname: the value from replaced by to (a
// value of digits only where it ends a line, not inside a UID).
bool EditCard(DavServer& s, const QString& database, const QString& surname, const QString& from, const QString& to)
{
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    const bool number = digits.match(from).hasMatch();
    const QByteArray was = number ? ":" + from.toUtf8() + "\r\n" : from.toUtf8();
    const QByteArray will = number ? ":" + to.toUtf8() + "\r\n" : to.toUtf8();
    const QString name = CardNameOf(s, UidOf(database, surname));
    QByteArray card = s.card(name);
    if (name.isEmpty() || card.count(was) != 1)
        return false;
    return Done(s.putCard(name, card.replace(was, will)));
}

} // namespace

void TestSyncSession::initTestCase()
{
    QVERIFY(dir_.isValid());
    radicale_ = std::make_unique<DavServer>(DavServer::Kind::Radicale, dir_.filePath(u"radicale"_s));
    xandikos_ = std::make_unique<DavServer>(DavServer::Kind::Xandikos, dir_.filePath(u"xandikos"_s));
    QVERIFY2(radicale_->started(), "Radicale did not start");
    QVERIFY2(xandikos_->started(), "Xandikos did not start");
}

void TestSyncSession::init()
{
    dropToken_ = false;
    for (DavServer* s : {radicale_.get(), xandikos_.get()})
        QVERIFY2(s->clear(), qPrintable(s->name()));
}

QString TestSyncSession::newBook(const QList<FixtureRecord>& entries)
{
    const QString folder = dir_.filePath(u"book%1"_s.arg(++books_));
    QDir().mkpath(folder);
    const QString database = folder + u"/База.Datebase"_s;
    writeFile(database, databaseBytes(entries));
    return database;
}

SyncSummary TestSyncSession::run(DavServer& s, const QString& database,
                                 const std::function<void(int, const QByteArray&, const QUrl&)>& onRequest,
                                 int* requests, const std::atomic_bool* stop)
{
    if (dropToken_)
        DropToken(database, s.book());
    auto count = std::make_shared<int>(0);
    CardDavClient::Options options;
    options.user = s.user();
    options.password = s.password();
    options.timeoutMs = 10000;
    options.onRequest = [count, onRequest](const QByteArray& method, const QUrl& url) {
        ++*count;
        if (onRequest)
            onRequest(*count, method, url);
    };
    const std::unique_ptr<CardDavClient> client = LoadCardDavClient(QStringLiteral(LISTOVED_PROGRAM_DIR), options);
    FileSyncBook book(database);
    const SyncSummary summary = Synchronise(*client, s.book(), book, kNow, stop);
    if (requests)
        *requests = *count;
    return summary;
}

void TestSyncSession::theFirstSynchronisationSendsTheBookAndAQuietOneCostsOneRequest_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("radicale") << u"radicale"_s;
    QTest::newRow("xandikos") << u"xandikos"_s;
}

void TestSyncSession::theFirstSynchronisationSendsTheBookAndAQuietOneCostsOneRequest()
{
    QFETCH(QString, server);
    DavServer& s = this->server(server);
    const QString database = newBook(kThree);
    const QByteArray before = fileBytes(database);

    const SyncSummary first = run(s, database);
    QCOMPARE(SyncSummaryText(first), u"получено: 0 записей, отправлено: 3 карточки, удалено в книге: 0 записей, "
                                     u"удалено на сервере: 0 карточек, конфликтов: 0"_s);
    QCOMPARE(fileBytes(database), before);
    // Each card carries its entry's UID, which the identity file now keeps for the next run.
    QCOMPARE(ServerLines(s), BookLines(database));
    QCOMPARE(ServerUids(s), BookUids(database));
    QCOMPARE(s.cardCount(), 3);

    // The server's new token after our own writes is all a second run learns; a third learns nothing.
    for (int quiet = 0; quiet < 2; ++quiet) {
        const QString uids = IdentityFile::PathBeside(database);
        const QString state = SyncStateFile::PathBeside(database);
        const FileStamp book = StampOf(database), identities = StampOf(uids), stateBefore = StampOf(state);
        int requests = 0;
        const SyncSummary again = run(s, database, {}, &requests);
        QCOMPARE(SyncSummaryText(again), u"получено: 0 записей, отправлено: 0 карточек, удалено в книге: 0 записей, "
                                         u"удалено на сервере: 0 карточек, конфликтов: 0"_s);
        QCOMPARE(requests, 1);
        QVERIFY(StampOf(database) == book);
        QVERIFY(StampOf(uids) == identities);
        if (quiet == 1)
            QVERIFY(StampOf(state) == stateBefore);
        QCOMPARE(s.cardCount(), 3);
    }
}

void TestSyncSession::anotherClientsCardsComeDownAndSoDoTheirChanges_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("dropToken");
    QTest::newRow("radicale, sync token") << u"radicale"_s << false;
    QTest::newRow("radicale, ETags") << u"radicale"_s << true;
    QTest::newRow("xandikos, sync token") << u"xandikos"_s << false;
    QTest::newRow("xandikos, ETags") << u"xandikos"_s << true;
}

void TestSyncSession::anotherClientsCardsComeDownAndSoDoTheirChanges()
{
    QFETCH(QString, server);
    QFETCH(bool, dropToken);
    DavServer& s = this->server(server);
    dropToken_ = dropToken;
    QCOMPARE(s.putCard(u"a.vcf"_s, OtherCard(u"other-a"_s, u"Антонов"_s, u"+7 111"_s, u"сосед"_s)), 201);
    QCOMPARE(s.putCard(u"b.vcf"_s, OtherCard(u"other-b"_s, u"Борисов"_s, u"+7 222"_s)), 201);
    QCOMPARE(s.putCard(u"c.vcf"_s, OtherCard(u"other-c"_s, u"Васильев"_s, u"+7 333"_s)), 201);
    const QByteArray cardA = s.card(u"a.vcf"_s);
    const QString database = newBook({});

    QCOMPARE(SyncSummaryText(run(s, database)), u"получено: 3 записи, отправлено: 0 карточек, удалено в книге: 0 "
                                                u"записей, удалено на сервере: 0 карточек, конфликтов: 0"_s);
    QCOMPARE(BookLines(database), (QStringList{u"Антонов|||+7 111|сосед"_s, u"Борисов|||+7 222|"_s,
                                               u"Васильев|||+7 333|"_s}));
    QCOMPARE(BookUids(database), (QStringList{u"other-a"_s, u"other-b"_s, u"other-c"_s}));

    QVERIFY(Done(s.putCard(u"b.vcf"_s, OtherCard(u"other-b"_s, u"Борисов"_s, u"+7 229"_s))));
    QVERIFY(Done(s.deleteCard(u"c.vcf"_s)));
    QCOMPARE(SyncSummaryText(run(s, database)), u"получено: 1 запись, отправлено: 0 карточек, удалено в книге: 1 "
                                                u"запись, удалено на сервере: 0 карточек, конфликтов: 0"_s);
    QCOMPARE(BookLines(database), (QStringList{u"Антонов|||+7 111|сосед"_s, u"Борисов|||+7 229|"_s}));
    // Nothing went up: the cards are the other client's, byte for byte.
    QCOMPARE(s.card(u"a.vcf"_s), cardA);
    QCOMPARE(s.cardNames(), (QStringList{u"a.vcf"_s, u"b.vcf"_s}));
}

void TestSyncSession::changesOnBothSidesMeetByTheRules_data()
{
    // here/there: what the book and another client change after a first synchronisation of kThree,
    // each change "Surname field=value", "Surname deleted" or "Surname new" (a new entry or card
    // "Surname|||444|"); book: what both sides hold after the next run.
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("dropToken");
    QTest::addColumn<QStringList>("here");
    QTest::addColumn<QStringList>("there");
    QTest::addColumn<QStringList>("book");
    QTest::addColumn<QString>("summary");
    const QString marker = u"Конфликт синхронизации 02.01.2027: версия с сервера"_s;
    struct Case {
        const char* tag;
        QStringList here, there, book;
        QString summary;
    };
    const QList<Case> cases{
        {"one change each way",
         {u"Иванов phone=119"_s},
         {u"Петров phone=229"_s},
         {u"Иванов|Иван|Москва|119|"_s, u"Петров|Пётр|Тверь|229|друг"_s, u"Сидоров|||333|"_s},
         u"получено: 1 запись, отправлено: 1 карточка, удалено в книге: 0 записей, удалено на сервере: 0 карточек, "
         u"конфликтов: 0"_s},
        {"new on each side, deleted on each side",
         {u"Давыдов new"_s, u"Сидоров deleted"_s},
         {u"Егоров new"_s, u"Петров deleted"_s},
         {u"Давыдов|||444|"_s, u"Егоров|||444|"_s, u"Иванов|Иван|Москва|111|"_s},
         u"получено: 1 запись, отправлено: 1 карточка, удалено в книге: 1 запись, удалено на сервере: 1 карточка, "
         u"конфликтов: 0"_s},
        {"both changed, different properties",
         {u"Иванов phone=119"_s},
         {u"Иванов address=Казань"_s},
         {u"Иванов|Иван|Казань|119|"_s, u"Петров|Пётр|Тверь|222|друг"_s, u"Сидоров|||333|"_s},
         u"получено: 1 запись, отправлено: 1 карточка, удалено в книге: 0 записей, удалено на сервере: 0 карточек, "
         u"конфликтов: 0"_s},
        {"both changed, the same property",
         {u"Иванов phone=119"_s},
         {u"Иванов phone=118"_s},
         {u"Иванов|Иван|Москва|118|"_s + marker, u"Иванов|Иван|Москва|119|"_s, u"Петров|Пётр|Тверь|222|друг"_s,
          u"Сидоров|||333|"_s},
         // The server's version, kept as a second entry, is offered to "Повторы".
         u"получено: 1 запись, отправлено: 2 карточки, удалено в книге: 0 записей, удалено на сервере: 0 карточек, "
         u"конфликтов: 1, похожи на записи книги: 1 запись"_s},
        {"changed here, deleted there",
         {u"Иванов phone=119"_s},
         {u"Иванов deleted"_s},
         {u"Иванов|Иван|Москва|119|"_s, u"Петров|Пётр|Тверь|222|друг"_s, u"Сидоров|||333|"_s},
         u"получено: 0 записей, отправлено: 1 карточка, удалено в книге: 0 записей, удалено на сервере: 0 карточек, "
         u"конфликтов: 1"_s},
        {"deleted here, changed there",
         {u"Иванов deleted"_s},
         {u"Иванов phone=118"_s},
         {u"Иванов|Иван|Москва|118|"_s, u"Петров|Пётр|Тверь|222|друг"_s, u"Сидоров|||333|"_s},
         u"получено: 1 запись, отправлено: 0 карточек, удалено в книге: 0 записей, удалено на сервере: 0 карточек, "
         u"конфликтов: 1"_s},
    };
    for (const char* server : {"radicale", "xandikos"})
        for (const bool drop : {false, true})
            for (const Case& c : cases)
                QTest::addRow("%s, %s, %s", server, drop ? "ETags" : "sync token", c.tag)
                    << QString::fromLatin1(server) << drop << c.here << c.there << c.book << c.summary;
}

void TestSyncSession::changesOnBothSidesMeetByTheRules()
{
    QFETCH(QString, server);
    QFETCH(bool, dropToken);
    QFETCH(QStringList, here);
    QFETCH(QStringList, there);
    QFETCH(QStringList, book);
    QFETCH(QString, summary);
    DavServer& s = this->server(server);
    dropToken_ = dropToken;
    const QString database = newBook(kThree);
    run(s, database);
    QCOMPARE(s.cardCount(), 3);

    for (const QString& change : there) {
        const QString surname = change.section(u' ', 0, 0);
        const QString what = change.section(u' ', 1);
        if (what == "new"_L1) {
            QCOMPARE(s.putCard(u"new.vcf"_s, OtherCard(u"other-new"_s, surname, u"444"_s)), 201);
        } else if (what == "deleted"_L1) {
            QVERIFY(Done(s.deleteCard(CardNameOf(s, UidOf(database, surname)))));
        } else {
            RecordTable table = LoadBook(database);
            const Record* r = EntryOf(table, surname);
            QVERIFY(r);
            const QString from = what.startsWith("phone="_L1) ? r->Phone : r->Address;
            QVERIFY2(EditCard(s, database, surname, from, what.section(u'=', 1)), qPrintable(change));
        }
    }
    EditBook(database, [&](RecordTable& table) {
        for (const QString& change : here) {
            const QString surname = change.section(u' ', 0, 0);
            const QString what = change.section(u' ', 1);
            if (what == "new"_L1) {
                Record& r = table[++table.RecordCount];
                r = Record{surname, {}, {}, u"444"_s, {}, EntryIdentity{NewEntryUid(), kNow, false}};
                continue;
            }
            Record* r = EntryOf(table, surname);
            QVERIFY(r);
            if (what == "deleted"_L1) {
                *r = table[table.RecordCount];
                table[table.RecordCount--] = Record{};
            } else if (what.startsWith("phone="_L1)) {
                r->Phone = what.section(u'=', 1);
            } else {
                r->Address = what.section(u'=', 1);
            }
        }
    });

    const QString said = SyncSummaryText(run(s, database));
    QVERIFY2(said == summary, qPrintable(said));
    QCOMPARE(BookLines(database), book);
    QCOMPARE(ServerLines(s), book);
    QCOMPARE(ServerUids(s), BookUids(database));
    // And it stays so: the next run finds nothing to do.
    QCOMPARE(SyncSummaryText(run(s, database)), u"получено: 0 записей, отправлено: 0 карточек, удалено в книге: 0 "
                                                u"записей, удалено на сервере: 0 карточек, конфликтов: 0"_s);
    QCOMPARE(BookLines(database), book);
    QCOMPARE(ServerLines(s), book);
}

void TestSyncSession::aCardTheReaderRefusesIsNamedAndLeftOnTheServer_data()
{
    // Radicale refuses at the PUT every card the reader refuses (it parses each card it takes), so
    // only Xandikos can hold one.
    QTest::addColumn<bool>("dropToken");
    QTest::newRow("xandikos, sync token") << false;
    QTest::newRow("xandikos, ETags") << true;
}

void TestSyncSession::aCardTheReaderRefusesIsNamedAndLeftOnTheServer()
{
    QFETCH(bool, dropToken);
    DavServer& s = *xandikos_;
    dropToken_ = dropToken;
    // A card inside the card that is never closed.
    const QByteArray broken = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:broken\r\nFN:Битый\r\nN:Битый;;;;\r\nBEGIN:VCARD\r\n"
                              "END:VCARD\r\n";
    QCOMPARE(s.putCard(u"broken.vcf"_s, broken), 201);
    QCOMPARE(s.putCard(u"good.vcf"_s, OtherCard(u"good"_s, u"Годный"_s, u"555"_s)), 201);
    const QString database = newBook(kThree);
    QString named = u"получено: 1 запись, отправлено: 3 карточки, удалено в книге: 0 записей, удалено на "
                          u"сервере: 0 карточек, конфликтов: 0, не читаются и пропущены: 1 карточка (%1)"_s.arg(
                              s.book().path() + u"broken.vcf"_s);
    QCOMPARE(SyncSummaryText(run(s, database)), named);
    QCOMPARE(BookLines(database), (QStringList{u"Годный|||555|"_s, u"Иванов|Иван|Москва|111|"_s,
                                               u"Петров|Пётр|Тверь|222|друг"_s, u"Сидоров|||333|"_s}));
    QCOMPARE(s.card(u"broken.vcf"_s), broken);
    QCOMPARE(s.cardCount(), 5);

    // Named again, and nothing doubles.
    QCOMPARE(SyncSummaryText(run(s, database)), named.replace(u"получено: 1 запись, отправлено: 3 карточки"_s,
                                                               u"получено: 0 записей, отправлено: 0 карточек"_s));
    QCOMPARE(BookLines(database).size(), 4);
    QCOMPARE(s.card(u"broken.vcf"_s), broken);
    QCOMPARE(s.cardCount(), 5);
}

void TestSyncSession::aCardChangedWhileTheRunWritesIsListedAgainAndMerged_data()
{
    // meanwhile: what another client does just before our first PUT reaches the server: "address"
    // changes the card's address, "same name" puts a card with the new entry's UID and another
    // telephone where ours is going.
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QStringList>("book");
    QTest::addColumn<QString>("summary");
    for (const char* server : {"radicale", "xandikos"}) {
        QTest::addRow("%s, the card changed", server)
            << QString::fromLatin1(server) << u"address"_s
            << QStringList{u"Иванов|Иван|Казань|119|"_s, u"Петров|Пётр|Тверь|222|друг"_s, u"Сидоров|||333|"_s}
            << u"получено: 1 запись, отправлено: 1 карточка, удалено в книге: 0 записей, удалено на сервере: 0 "
               u"карточек, конфликтов: 0"_s;
        QTest::addRow("%s, a new card's place taken", server)
            << QString::fromLatin1(server) << u"same name"_s
            << QStringList{u"Давыдов|||444|"_s, u"Давыдов|||445|Конфликт синхронизации 02.01.2027: версия с сервера"_s,
                           u"Иванов|Иван|Москва|111|"_s, u"Петров|Пётр|Тверь|222|друг"_s, u"Сидоров|||333|"_s}
            << u"получено: 1 запись, отправлено: 2 карточки, удалено в книге: 0 записей, удалено на сервере: 0 "
               u"карточек, конфликтов: 1, похожи на записи книги: 1 запись"_s;
    }
}

void TestSyncSession::aCardChangedWhileTheRunWritesIsListedAgainAndMerged()
{
    QFETCH(QString, server);
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, book);
    QFETCH(QString, summary);
    DavServer& s = this->server(server);
    const QString database = newBook(kThree);
    run(s, database);
    QString newUid;
    EditBook(database, [&](RecordTable& table) {
        if (meanwhile == "address"_L1) {
            EntryOf(table, u"Иванов"_s)->Phone = u"119"_s;
        } else {
            newUid = NewEntryUid();
            table[++table.RecordCount] = Record{u"Давыдов"_s, {}, {}, u"444"_s, {}, EntryIdentity{newUid, kNow, false}};
        }
    });

    bool done = false;
    QList<QByteArray> methods;
    // The hook runs before the client sends its request, with none of its own under way: another
    // client's request in its own event loop there is one the server sees first.
    const auto other = [&](int, const QByteArray& method, const QUrl& url) {
        methods << method;
        if (method != "PUT" || done)
            return;
        done = true;
        if (meanwhile == "address"_L1)
            QVERIFY(EditCard(s, database, u"Иванов"_s, u"Москва"_s, u"Казань"_s));
        else
            QCOMPARE(s.putCard(url.path().section(u'/', -1), OtherCard(newUid, u"Давыдов"_s, u"445"_s)), 201);
    };
    QCOMPARE(SyncSummaryText(run(s, database, other)), summary);
    QVERIFY(done);
    // The PUT refused (412), the address book listed again, the merged card written.
    QCOMPARE(methods.count("PUT"), summary.contains(u"отправлено: 2"_s) ? 3 : 2);
    QCOMPARE(BookLines(database), book);
    QCOMPARE(ServerLines(s), book);
    QCOMPARE(ServerUids(s), BookUids(database));
}

void TestSyncSession::aServerKilledMidRunLeavesAConsistentBookAndTheNextRunConverges_data()
{
    // The run after a first synchronisation of kThree, with Иванов changed, Сидоров deleted and
    // Давыдов new in the book, Петров changed and Егоров new on the server, asks: the listing,
    // the fetch of the two cards, the PUTs of Иванов and Давыдов, the DELETE of Сидоров. The server
    // is killed just before request n. What was done before is saved, so the next run asks only for
    // the rest (again): a listing, and the fetch and writes not done (a listing from no token after a
    // card was made, whose ETags are all known).
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("again");
    for (const char* server : {"radicale", "xandikos"})
        for (const auto& [n, again] : {std::pair{1, 5}, {2, 5}, {3, 4}, {4, 3}, {5, 2}})
            QTest::addRow("%s, before request %d", server, n) << QString::fromLatin1(server) << n << again;
}

void TestSyncSession::aServerKilledMidRunLeavesAConsistentBookAndTheNextRunConverges()
{
    QFETCH(QString, server);
    QFETCH(int, n);
    QFETCH(int, again);
    DavServer& s = this->server(server);
    const QString database = newBook(kThree);
    run(s, database);
    EditBook(database, [&](RecordTable& table) {
        EntryOf(table, u"Иванов"_s)->Phone = u"119"_s;
        *EntryOf(table, u"Сидоров"_s) = Record{u"Давыдов"_s, {}, {}, u"444"_s, {}, EntryIdentity{NewEntryUid(), kNow, false}};
    });
    QVERIFY(EditCard(s, database, u"Петров"_s, u"222"_s, u"229"_s));
    QCOMPARE(s.putCard(u"new.vcf"_s, OtherCard(u"other-new"_s, u"Егоров"_s, u"555"_s)), 201);
    const QStringList converged{u"Давыдов|||444|"_s, u"Егоров|||555|"_s, u"Иванов|Иван|Москва|119|"_s,
                                u"Петров|Пётр|Тверь|229|друг"_s};

    QString sentence;
    try {
        run(s, database, [&](int request, const QByteArray&, const QUrl&) {
            if (request == n)
                s.kill();
        });
    } catch (const CardDavError& e) {
        sentence = e.sentence();
    }
    QCOMPARE(sentence, u"сервер 127.0.0.1:%1 не отвечает"_s.arg(s.root().port()));
    // The book and the state read whole; from the fetch on, what came down is in the book.
    const QStringList between = BookLines(database);
    QCOMPARE(between.contains(u"Егоров|||555|"_s), n > 2);
    QCOMPARE(between.size(), n > 2 ? 4 : 3);
    QVERIFY(!SyncStateFile::Read(SyncStateFile::PathBeside(database), s.book()).entries.isEmpty());

    QVERIFY(s.restart());
    int requests = 0;
    run(s, database, {}, &requests);
    QCOMPARE(requests, again);
    QCOMPARE(BookLines(database), converged);
    QCOMPARE(ServerLines(s), converged);
    QCOMPARE(ServerUids(s), BookUids(database));
}

void TestSyncSession::moreCardsThanTheBookTakesBringNothingAndSendNothing_data()
{
    theFirstSynchronisationSendsTheBookAndAQuietOneCostsOneRequest_data();
}

void TestSyncSession::moreCardsThanTheBookTakesBringNothingAndSendNothing()
{
    QFETCH(QString, server);
    DavServer& s = this->server(server);
    QList<FixtureRecord> entries;
    for (int i = 0; i < RecordTable::Capacity - 2; ++i)
        entries.append({u"Запись %1"_s.arg(i), {}, {}, QString::number(i), {}});
    const QString database = newBook(entries);
    const QByteArray before = fileBytes(database);
    for (const char* name : {"a", "b", "c"})
        QCOMPARE(s.putCard(QString::fromLatin1(name) + u".vcf"_s,
                           OtherCard(QString::fromLatin1(name), QString::fromLatin1(name), u"1"_s)),
                 201);

    const SyncSummary summary = run(s, database);
    QVERIFY(summary.tooManyEntries);
    QCOMPARE(SyncSummaryText(summary),
             u"ничего не получено и не отправлено: с карточками сервера в книге стало бы больше 1000 записей"_s);
    QCOMPARE(fileBytes(database), before);
    QCOMPARE(fileBytes(IdentityFile::PathBeside(database)), "<missing>");
    QCOMPARE(fileBytes(SyncStateFile::PathBeside(database)), "<missing>");
    QCOMPARE(s.cardNames(), (QStringList{u"a.vcf"_s, u"b.vcf"_s, u"c.vcf"_s}));
}

void TestSyncSession::aFailedSaveLeavesTheBookAsItWasAndTheNextRunConverges_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("failure");
    for (const char* server : {"radicale", "xandikos"})
        for (const char* failure : {"read-only", "disk full"})
            QTest::addRow("%s, %s", server, failure) << QString::fromLatin1(server) << QString::fromLatin1(failure);
}

void TestSyncSession::aFailedSaveLeavesTheBookAsItWasAndTheNextRunConverges()
{
    QFETCH(QString, server);
    QFETCH(QString, failure);
    DavServer& s = this->server(server);
    const QString folder = dir_.filePath(u"mounted%1"_s.arg(++books_));
    QDir().mkpath(folder);
    ScratchMount mount(256, folder);
    if (!mount.isMounted())
        QSKIP("a tmpfs of its own needs root");
    const QString database = folder + u"/База.Datebase"_s;
    writeFile(database, databaseBytes(kThree));
    run(s, database);
    QVERIFY(EditCard(s, database, u"Петров"_s, u"222"_s, u"229"_s));
    QCOMPARE(s.putCard(u"new.vcf"_s, OtherCard(u"other-new"_s, u"Егоров"_s, u"555"_s)), 201);
    const QByteArray book = fileBytes(database);
    const QByteArray state = fileBytes(SyncStateFile::PathBeside(database));

    const QString filler = folder + u"/filler"_s;
    if (failure == "read-only"_L1) {
        QVERIFY(mount.makeReadOnly());
    } else {
        QFile f(filler);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (f.write(block) == block.size() && f.flush()) {
        }
    }
    int code = 0;
    try {
        run(s, database);
    } catch (const AppError& e) {
        code = e.code();
    }
    QVERIFY(code != 0);
    QCOMPARE(fileBytes(database), book);
    QCOMPARE(fileBytes(SyncStateFile::PathBeside(database)), state);
    QCOMPARE(s.cardCount(), 4);

    if (failure == "read-only"_L1)
        QVERIFY(mount.makeWritable());
    else
        QVERIFY(QFile::remove(filler));
    run(s, database);
    const QStringList converged{u"Егоров|||555|"_s, u"Иванов|Иван|Москва|111|"_s, u"Петров|Пётр|Тверь|229|друг"_s,
                                u"Сидоров|||333|"_s};
    QCOMPARE(BookLines(database), converged);
    QCOMPARE(ServerLines(s), converged);
    QCOMPARE(ServerUids(s), BookUids(database));
}

void TestSyncSession::aStoppedRunIsFinishedByTheNextOne_data()
{
    // The first synchronisation of kThree into an address book that holds another client's card:
    // the listing, the fetch, three PUTs. stop is set while request n is under way.
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("between");
    QTest::addColumn<int>("cardsBetween");
    for (const char* server : {"radicale", "xandikos"}) {
        // The listing and its fetch are one step: what they brought is taken in.
        QTest::addRow("%s, during the listing", server)
            << QString::fromLatin1(server) << 1 << (QStringList{u"Егоров|||555|"_s} + kThreeLines) << 1;
        QTest::addRow("%s, during the first write", server)
            << QString::fromLatin1(server) << 3 << (QStringList{u"Егоров|||555|"_s} + kThreeLines) << 2;
        QTest::addRow("%s, during the second write", server)
            << QString::fromLatin1(server) << 4 << (QStringList{u"Егоров|||555|"_s} + kThreeLines) << 3;
    }
}

void TestSyncSession::aStoppedRunIsFinishedByTheNextOne()
{
    QFETCH(QString, server);
    QFETCH(int, n);
    QFETCH(QStringList, between);
    QFETCH(int, cardsBetween);
    DavServer& s = this->server(server);
    QCOMPARE(s.putCard(u"new.vcf"_s, OtherCard(u"other-new"_s, u"Егоров"_s, u"555"_s)), 201);
    const QString database = newBook(kThree);
    std::atomic_bool stop = false;
    const SyncSummary stopped = run(
        s, database, [&](int request, const QByteArray&, const QUrl&) { stop = stop || request == n; }, nullptr,
        &stop);
    QVERIFY(stopped.stopped);
    QVERIFY2(SyncSummaryText(stopped).endsWith(u"; остановлено до конца, остальное будет сделано в следующий раз"_s),
             qPrintable(SyncSummaryText(stopped)));
    QCOMPARE(BookLines(database), between);
    QCOMPARE(s.cardCount(), cardsBetween);

    const SyncSummary rest = run(s, database);
    QVERIFY(!rest.stopped);
    QCOMPARE(BookLines(database), (QStringList{u"Егоров|||555|"_s} + kThreeLines));
    QCOMPARE(ServerLines(s), BookLines(database));
    QCOMPARE(ServerUids(s), BookUids(database));
}

void TestSyncSession::measureAThousandCards_data()
{
    theFirstSynchronisationSendsTheBookAndAQuietOneCostsOneRequest_data();
}

// Figures for the developer, not a test: LISTOVED_MEASURE_SYNC=1 tst_sync_session measureAThousandCards
void TestSyncSession::measureAThousandCards()
{
    if (qEnvironmentVariableIntValue("LISTOVED_MEASURE_SYNC") != 1)
        QSKIP("set LISTOVED_MEASURE_SYNC=1 to measure");
    QFETCH(QString, server);
    DavServer& s = this->server(server);
    QList<FixtureRecord> entries;
    for (int i = 0; i < RecordTable::Capacity; ++i)
        entries.append({u"Фамилия %1"_s.arg(i), u"Имя"_s, u"Город, улица %1"_s.arg(i), u"+7 900 %1"_s.arg(i, 7, 10, QChar(u'0')),
                        u"заметка\r\nвторая строка"_s});
    const auto measure = [&](const char* what, const QString& database) {
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpu = std::clock();
        int requests = 0;
        const SyncSummary summary = run(s, database, {}, &requests);
        // The processor time is ours alone (the server is another process): what our code costs.
        qInfo("%s, %s: %d requests, %lld ms, %lld ms of our processor time; %s", qPrintable(server), what, requests,
              qint64(timer.elapsed()), qint64((std::clock() - cpu) * 1000 / CLOCKS_PER_SEC),
              qPrintable(SyncSummaryText(summary)));
    };
    const QString up = newBook(entries);
    measure("1000 up into an empty address book", up);
    measure("nothing changed", up);
    EditBook(up, [](RecordTable& t) { t[500].Phone = u"+7 999"_s; });
    QVERIFY(EditCard(s, up, u"Фамилия 7"_s, u"+7 900 0000007"_s, u"+7 901"_s));
    measure("one change each way", up);
    const QString down = newBook({});
    measure("1000 down into an empty book", down);
}

QTEST_GUILESS_MAIN(TestSyncSession)
#include "tst_sync_session.moc"
