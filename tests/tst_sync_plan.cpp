// The synchronisation's plan and what it does to the book and the state, run against an address book
// held in memory the way a server holds it (cards by address, an ETag for each version, conditional
// writes), through every case of both sides' changes, and through runs interrupted at each write.

#include "data/identity_file.h"
#include "support/file_bytes.h"
#include "support/record_text.h"
#include "sync/card_patch.h"
#include "sync/sync_plan.h"

#include <QMap>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kNow(QDate(2027, 1, 2), QTime(10, 30), Qt::UTC);
const QUrl kBook(u"https://dav.example.org/ab/"_s);

// The entries by letter: A, B, C are typed in the book, D comes from a phone through the server, E is
// typed later, F comes later from the server.
const QMap<QString, QString> kUids{
    {u"A"_s, u"urn:uuid:00000000-0000-4000-8000-00000000000a"_s},
    {u"B"_s, u"urn:uuid:00000000-0000-4000-8000-00000000000b"_s},
    {u"C"_s, u"urn:uuid:00000000-0000-4000-8000-00000000000c"_s},
    {u"D"_s, u"PHONE-D"_s},
    {u"E"_s, u"urn:uuid:00000000-0000-4000-8000-00000000000e"_s},
    {u"F"_s, u"PHONE-F"_s},
};

QString letterOf(const QString& uid)
{
    const QString letter = kUids.key(uid);
    return letter.isEmpty() ? u"*"_s : letter;
}

Record entry(const QString& letter, const QString& s, const QString& f, const QString& a, const QString& p,
             const QString& d)
{
    Record r{s, f, a, p, d, {}};
    r.Identity = {kUids[letter], QDateTime(QDate(2026, 11, 1), QTime(9, 0), Qt::UTC), false};
    return r;
}

const QByteArray kPhoneCardD =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Apple Inc.//iPhone OS 17.2//EN\r\n"
    "N:Орлова;Дарья;;;\r\nFN:Дарья Орлова\r\nTEL;TYPE=CELL;TYPE=pref:+7 444\r\n"
    "EMAIL;TYPE=INTERNET:d1@example.org\r\nEMAIL;TYPE=INTERNET:d2@example.org\r\n"
    "EMAIL;TYPE=INTERNET:d3@example.org\r\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQ\r\n"
    "X-PHONETIC-LAST-NAME:Orlova\r\nREV:2026-12-01T10:00:00Z\r\nUID:PHONE-D\r\nEND:VCARD\r\n";
const QByteArray kPhoneCardF = "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:PHONE-F\r\nFN:Фёдор Фомин\r\nN:Фомин;Фёдор;;;\r\n"
                               "TEL;VALUE=uri;PREF=1:tel:+7-555\r\nX-CUSTOM:kept\r\nEND:VCARD\r\n";

// An address book as a server keeps it: every card at its address with the ETag of its version, and
// the conditional writes of RFC 7232.
// The ETags count the versions of the whole address book, and a token is the version it was given at,
// so that an incremental listing (with a token) names what changed and what went since.
struct Server {
    QMap<QString, RemoteCard> cards;
    QMap<QString, int> removedAt;
    int version = 0;
    // Listings from a token name only the changes since; else every card.
    bool incremental = false;
    // Whether a PUT's answer names the new version's ETag.
    bool etagAfterPut = true;

    QByteArray nextEtag() { return '"' + QByteArray::number(++version) + '"'; }

    void store(const QString& href, const QByteArray& bytes) { cards[href] = RemoteCard{href, nextEtag(), bytes}; }
    void drop(const QString& href)
    {
        cards.remove(href);
        removedAt[href] = ++version;
    }

    QString hrefOf(const QString& letter) const
    {
        for (const RemoteCard& c : cards)
            if (const std::optional<Record> r = CardRecord(c.bytes); r && r->Identity.uid == kUids[letter])
                return c.href;
        return {};
    }

    // A complete listing names the cards whose ETag the state knows only.
    CollectionChanges listing(const SyncState& state) const
    {
        if (incremental && state.syncToken.startsWith("token-")) {
            const int since = state.syncToken.sliced(6).toInt();
            CollectionChanges changes;
            changes.syncToken = "token-" + QByteArray::number(version);
            for (const RemoteCard& c : cards)
                if (c.etag.sliced(1).chopped(1).toInt() > since)
                    changes.changed << c;
            for (auto it = removedAt.cbegin(); it != removedAt.cend(); ++it)
                if (it.value() > since && !cards.contains(it.key()))
                    changes.removed << it.key();
            return changes;
        }
        QHash<QString, QByteArray> known;
        for (const SyncedEntry& e : state.entries)
            known.insert(e.href, e.etag);
        CollectionChanges changes;
        changes.complete = true;
        changes.syncToken = "token-" + QByteArray::number(version);
        for (const RemoteCard& c : cards) {
            if (known.contains(c.href) && known[c.href] == c.etag)
                changes.unchanged << c.href;
            else
                changes.changed << c;
        }
        return changes;
    }

    WriteResult put(const SyncPlan::Upload& u)
    {
        const auto it = cards.constFind(u.href);
        if (u.ifMatch.isEmpty() ? it != cards.cend() : it == cards.cend())
            return {
                u.ifMatch.isEmpty() ? WriteResult::Outcome::PreconditionFailed : WriteResult::Outcome::Gone, {}, {}};
        if (!u.ifMatch.isEmpty() && it->etag != u.ifMatch)
            return {WriteResult::Outcome::PreconditionFailed, {}, {}};
        store(u.href, u.card);
        return {WriteResult::Outcome::Done, u.href, etagAfterPut ? cards[u.href].etag : QByteArray()};
    }

    WriteResult remove(const SyncPlan::Deletion& d)
    {
        const auto it = cards.constFind(d.href);
        if (it == cards.cend())
            return {WriteResult::Outcome::Gone, {}, {}};
        if (it->etag != d.ifMatch)
            return {WriteResult::Outcome::PreconditionFailed, {}, {}};
        drop(d.href);
        return {WriteResult::Outcome::Done, d.href, {}};
    }
};

// What a plan does, by the entries' letters, in a fixed order.
QStringList summaryOf(const SyncPlan& plan)
{
    QStringList out;
    if (plan.tooManyEntries)
        out << u"too many entries"_s;
    for (const Record& r : plan.additions)
        out << u"add "_s + letterOf(r.Identity.uid);
    for (const Record& r : plan.replacements)
        out << u"replace "_s + letterOf(r.Identity.uid);
    for (const QString& uid : plan.removals)
        out << u"remove "_s + letterOf(uid);
    for (const SyncPlan::Upload& u : plan.uploads)
        out << (u.ifMatch.isEmpty() ? u"put new "_s : u"put "_s) + letterOf(u.uid);
    for (const SyncPlan::Deletion& d : plan.deletions)
        out << u"delete "_s + letterOf(d.uid);
    static const QStringList kinds{u"both changed"_s, u"changed here, deleted there"_s,
                                   u"deleted here, changed there"_s};
    for (const SyncPlan::Conflict& c : plan.conflicts)
        out << u"conflict "_s + letterOf(c.uid) + u": "_s + kinds[int(c.kind)];
    for (const QString& href : plan.unreadable)
        out << u"unreadable "_s + href;
    out.sort();
    return out;
}

// The book's entries as "letter: fields", in book order.
QStringList bookOf(const RecordTable& book)
{
    QStringList out;
    for (int i = 1; i <= book.RecordCount; ++i)
        out << letterOf(book[i].Identity.uid) + u": "_s + fieldsOf({book[i]}).front();
    return out;
}

// One synchronisation as the program runs it: plan, the book and the state saved, the writes, the state
// saved again, and on a 412 or 404 everything again from a new listing. betweenReadAndWrite runs once
// between the first listing and its writes (another device writing meanwhile). With killedAfter >= 0
// the program is killed after that many writes: what was saved before the writes stays, the rest is lost.
SyncPlan synchronise(RecordTable& book, SyncState& state, Server& server, int killedAfter = -1,
                     const std::function<void()>& betweenReadAndWrite = {})
{
    SyncPlan first;
    for (int round = 0; round < 5; ++round) {
        SyncPlan plan = PlanSync(book, state, server.listing(state), kNow);
        if (round == 0)
            first = plan;
        if (plan.tooManyEntries)
            return first;
        ApplyToBook(plan, book);
        state = plan.state;
        if (round == 0 && betweenReadAndWrite)
            betweenReadAndWrite();
        SyncState after = state;
        bool again = false;
        int writes = 0;
        for (const SyncPlan::Upload& u : plan.uploads) {
            if (killedAfter >= 0 && writes++ == killedAfter)
                return first;
            again = RecordUpload(after, u, server.put(u)) || again;
        }
        for (const SyncPlan::Deletion& d : plan.deletions) {
            if (killedAfter >= 0 && writes++ == killedAfter)
                return first;
            again = RecordDeletion(after, d, server.remove(d)) || again;
        }
        // Killed after the last write, before the state was saved again.
        if (killedAfter >= 0)
            return first;
        state = after;
        if (!again)
            return first;
    }
    qWarning("no convergence in five rounds");
    return first;
}

// The book, the state and the server agree: the next synchronisation does nothing, and the server holds
// each of the book's entries once, with its values.
void verifyConverged(RecordTable& book, SyncState& state, Server& server)
{
    QCOMPARE(summaryOf(PlanSync(book, state, server.listing(state), kNow)), QStringList{});
    QStringList onServer;
    for (const RemoteCard& c : server.cards) {
        const std::optional<Record> r = CardRecord(c.bytes);
        QVERIFY(r);
        onServer << r->Identity.uid + u' ' + fieldsOf({*r}).front();
    }
    QStringList inBook;
    for (int i = 1; i <= book.RecordCount; ++i)
        inBook << book[i].Identity.uid + u' ' + fieldsOf({book[i]}).front();
    onServer.sort();
    inBook.sort();
    QCOMPARE(onServer, inBook);
}

// The common start: A, B, C typed in the book, D on the server from a phone, synchronised once.
void start(RecordTable& book, SyncState& state, Server& server, bool incremental = false)
{
    book = tableOf({entry(u"A"_s, u"Иванов"_s, u"Иван"_s, u"Москва"_s, u"+7 111"_s, u"Эл. почта: ivan@example.org"_s),
                    entry(u"B"_s, u"Петров"_s, u"Пётр"_s, u"Тверь"_s, u"+7 222"_s, {}),
                    entry(u"C"_s, u"Сидоров"_s, u"Семён"_s, u"Омск"_s, u"+7 333"_s, u"Заметка"_s)});
    book.CurrentIndex = 1;
    state = SyncState{kBook, {}, {}};
    server = Server{};
    server.incremental = incremental;
    server.store(u"/ab/PHONE-D.vcf"_s, kPhoneCardD);
    synchronise(book, state, server);
}

int slotOf(const RecordTable& book, const QString& letter)
{
    for (int i = 1; i <= book.RecordCount; ++i)
        if (book[i].Identity.uid == kUids[letter])
            return i;
    return 0;
}

// The changes of a row, one a string:
//   "here X field value"   the entry X's field (Surname, Phone, PersonalData) becomes value ("\n" a line break)
//   "here X deleted"       the entry leaves the book
//   "here E new"           the entry E is typed in
//   "there X from=>to"     the server's card of X has the bytes from replaced by to (another device's change)
//   "there X deleted"      the server's card of X is deleted
//   "there X unreadable"   the server's card of X becomes bytes no reader takes
//   "there F new"          the card F appears on the server
void change(const QString& what, RecordTable& book, Server& server)
{
    const QStringList words = what.split(u' ');
    const QString& letter = words[1];
    const QString rest = what.section(u' ', 2);
    if (words[0] == u"here") {
        if (rest == u"deleted") {
            const int slot = slotOf(book, letter);
            QVERIFY(slot);
            for (int i = slot; i < book.RecordCount; ++i)
                book[i] = book[i + 1];
            book[book.RecordCount--] = Record{};
        } else if (rest == u"new") {
            book[++book.RecordCount] =
                entry(letter, u"Ежов"_s, u"Егор"_s, u"Елец"_s, u"+7 666"_s, u"Эл. почта: egor@example.org"_s);
        } else {
            Record& r = book[slotOf(book, letter)];
            const QString field = rest.section(u' ', 0, 0);
            const QString value = rest.section(u' ', 1).replace(u"\\n"_s, u"\r\n"_s);
            (field == u"Surname" ? r.Surname : field == u"Phone" ? r.Phone : r.PersonalData) = value;
        }
        return;
    }
    if (letter == u"F") {
        server.store(u"/ab/PHONE-F.vcf"_s, kPhoneCardF);
        return;
    }
    const QString href = server.hrefOf(letter);
    QVERIFY2(!href.isEmpty(), qPrintable(what));
    if (rest == u"deleted") {
        server.drop(href);
    } else if (rest == u"unreadable") {
        server.store(href, "<html>502 Bad Gateway</html>");
    } else {
        QByteArray bytes = server.cards[href].bytes;
        const QStringList fromTo = rest.split(u"=>"_s);
        QVERIFY2(bytes.contains(fromTo[0].toUtf8()), qPrintable(what));
        bytes.replace(fromTo[0].toUtf8(), fromTo[1].toUtf8().replace("\\n", "\r\n"));
        server.store(href, bytes);
    }
}

} // namespace

class TestSyncPlan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstSynchronisation();
    void bothSides_data();
    void bothSides();
    void interruptedRunConverges_data();
    void interruptedRunConverges();
    void neverSynchronisedBookMatchesByUid();
    void cardChangedBetweenReadAndWrite_data();
    void cardChangedBetweenReadAndWrite();
    void writeWithoutAnEtag();
    void cursorStaysOnItsEntry();
    void unreadableCardIsSkipped();
    void serverBookPastTheLimitBringsNothing();
};

void TestSyncPlan::firstSynchronisation()
{
    RecordTable book;
    SyncState state;
    Server server;
    book = tableOf({entry(u"A"_s, u"Иванов"_s, u"Иван"_s, u"Москва"_s, u"+7 111"_s, {})});
    state = SyncState{kBook, {}, {}};
    server.store(u"/ab/PHONE-D.vcf"_s, kPhoneCardD);
    const SyncPlan plan = synchronise(book, state, server);
    QCOMPARE(summaryOf(plan), (QStringList{u"add D"_s, u"put new A"_s}));
    QCOMPARE(plan.uploads.front().href, u"/ab/00000000-0000-4000-8000-00000000000a.vcf"_s);
    QCOMPARE(bookOf(book), (QStringList{u"A: Иванов | Иван | Москва | +7 111 | "_s,
                                        u"D: Орлова | Дарья |  | +7 444 | Эл. почта: d1@example.org\r\n"
                                        u"Эл. почта: d2@example.org\r\nЭл. почта: d3@example.org"_s}));
    QCOMPARE(state.syncToken, QByteArray("token-1"));
    verifyConverged(book, state, server);
}

void TestSyncPlan::bothSides_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("plan");
    // The book's entries after the synchronisation whose letters are named, in book order.
    QTest::addColumn<QStringList>("entries");
    // Bytes the server's card of D holds after it (its photo and phonetic name, kept through a patch).
    QTest::addColumn<QStringList>("cardD");

    const QString a = u"A: Иванов | Иван | Москва | +7 111 | Эл. почта: ivan@example.org"_s;
    const QString b = u"B: Петров | Пётр | Тверь | +7 222 | "_s;
    const QString c = u"C: Сидоров | Семён | Омск | +7 333 | Заметка"_s;
    const QString d = u"D: Орлова | Дарья |  | +7 444 | Эл. почта: d1@example.org\r\nЭл. почта: d2@example.org\r\n"
                      u"Эл. почта: d3@example.org"_s;
    const QStringList photo{u"PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQ"_s, u"X-PHONETIC-LAST-NAME:Orlova"_s};

    QTest::newRow("nothing changed") << QStringList{} << QStringList{} << QStringList{a, b, c, d} << photo;
    QTest::newRow("changed here: the phone's card patched, its photo kept")
        << QStringList{u"here D Phone +7 999"_s} << QStringList{u"put D"_s}
        << QStringList{a, b, c, QString(d).replace(u"+7 444"_s, u"+7 999"_s)}
        << (QStringList(photo) << u"TEL;TYPE=CELL;TYPE=pref:+7 999"_s);
    QTest::newRow("changed there: the entry takes the card's values")
        << QStringList{u"there B Тверь=>Тула"_s} << QStringList{u"replace B"_s}
        << QStringList{a, QString(b).replace(u"Тверь"_s, u"Тула"_s), c, d} << photo;
    QTest::newRow("a card sent again as the book holds it is no change")
        << QStringList{u"there B REV:=>X-NOTHING:1\\nREV:"_s} << QStringList{} << QStringList{a, b, c, d} << photo;
    QTest::newRow("new here and new there")
        << QStringList{u"here E new"_s, u"there F new"_s} << QStringList{u"add F"_s, u"put new E"_s}
        << QStringList{a,
                       b,
                       c,
                       d,
                       u"E: Ежов | Егор | Елец | +7 666 | Эл. почта: egor@example.org"_s,
                       u"F: Фомин | Фёдор |  | +7-555 | "_s}
        << photo;
    QTest::newRow("deleted there, unchanged here: the entry leaves the book")
        << QStringList{u"there C deleted"_s} << QStringList{u"remove C"_s} << QStringList{a, b, d} << photo;
    QTest::newRow("deleted here, unchanged there: the card is deleted")
        << QStringList{u"here D deleted"_s} << QStringList{u"delete D"_s} << QStringList{a, b, c} << QStringList{};
    QTest::newRow("both changed, other properties: merged on both sides")
        << QStringList{u"here D Phone +7 999"_s, u"there D d3@example.org=>d3@example.com"_s}
        << QStringList{u"put D"_s, u"replace D"_s}
        << QStringList{a, b, c,
                       QString(d).replace(u"+7 444"_s, u"+7 999"_s).replace(u"d3@example.org"_s, u"d3@example.com"_s)}
        << (QStringList(photo) << u"TEL;TYPE=CELL;TYPE=pref:+7 999"_s << u"EMAIL;TYPE=INTERNET:d3@example.com"_s);
    QTest::newRow("both changed the phone: the book's goes up, the server's stays as a marked second entry")
        << QStringList{u"here D Phone +7 999"_s, u"there D +7 444=>+7 000"_s}
        << QStringList{u"add *"_s, u"conflict D: both changed"_s, u"put D"_s, u"put new *"_s}
        << QStringList{a, b, c, QString(d).replace(u"+7 444"_s, u"+7 999"_s),
                       u"*: Орлова | Дарья |  | +7 000 | Конфликт синхронизации 02.01.2027: версия с сервера\r\n"_s +
                           d.section(u" | "_s, 4)}
        << (QStringList(photo) << u"TEL;TYPE=CELL;TYPE=pref:+7 999"_s);
    QTest::newRow("both changed alike: nothing to do")
        << QStringList{u"here B Phone +7 000"_s, u"there B +7 222=>+7 000"_s} << QStringList{}
        << QStringList{a, QString(b).replace(u"+7 222"_s, u"+7 000"_s), c, d} << photo;
    QTest::newRow("changed here, deleted there: the book's version goes up again, with the photo")
        << QStringList{u"here D Phone +7 999"_s, u"there D deleted"_s}
        << QStringList{u"conflict D: changed here, deleted there"_s, u"put new D"_s}
        << QStringList{a, b, c, QString(d).replace(u"+7 444"_s, u"+7 999"_s)}
        << (QStringList(photo) << u"TEL;TYPE=CELL;TYPE=pref:+7 999"_s);
    QTest::newRow("deleted here, changed there: the server's version comes back")
        << QStringList{u"here D deleted"_s, u"there D d1@example.org=>d1@example.net"_s}
        << QStringList{u"add D"_s, u"conflict D: deleted here, changed there"_s}
        << QStringList{a, b, c, QString(d).replace(u"d1@example.org"_s, u"d1@example.net"_s)} << photo;
}

void TestSyncPlan::bothSides()
{
    QFETCH(QStringList, changes);
    QFETCH(QStringList, plan);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, cardD);

    for (const bool incremental : {false, true}) {
        qInfo(incremental ? "listings from the sync token" : "complete listings");
        RecordTable book;
        SyncState state;
        Server server;
        start(book, state, server, incremental);
        for (const QString& c : changes)
            change(c, book, server);
        QCOMPARE(summaryOf(synchronise(book, state, server)), plan);
        QCOMPARE(bookOf(book), entries);
        const QString href = server.hrefOf(u"D"_s);
        const QStringList lines = QString::fromUtf8(server.cards.value(href).bytes).split(u"\r\n"_s);
        for (const QString& line : cardD)
            QVERIFY2(lines.contains(line), qPrintable(line));
        QCOMPARE(href.isEmpty(), cardD.isEmpty());
        verifyConverged(book, state, server);
    }
}

void TestSyncPlan::interruptedRunConverges_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<int>("killedAfter");
    QTest::newRow("new here, killed before its PUT") << QStringList{u"here E new"_s} << 0;
    QTest::newRow("new here, killed after its PUT, its ETag lost") << QStringList{u"here E new"_s} << 1;
    QTest::newRow("changed here, killed after the PUT") << QStringList{u"here D Phone +7 999"_s} << 1;
    QTest::newRow("deleted here, killed after the DELETE") << QStringList{u"here C deleted"_s} << 1;
    const QStringList conflict{u"here D Phone +7 999"_s, u"there D +7 444=>+7 000"_s, u"here B deleted"_s};
    for (int k = 0; k <= 4; ++k)
        QTest::addRow("a conflict and a deletion, killed after %d writes", k) << conflict << k;
}

void TestSyncPlan::interruptedRunConverges()
{
    QFETCH(QStringList, changes);
    QFETCH(int, killedAfter);

    // What the same changes give without the kill.
    RecordTable expectedBook;
    SyncState expectedState;
    Server expectedServer;
    start(expectedBook, expectedState, expectedServer);
    for (const QString& c : changes)
        change(c, expectedBook, expectedServer);
    synchronise(expectedBook, expectedState, expectedServer);

    RecordTable book;
    SyncState state;
    Server server;
    start(book, state, server);
    for (const QString& c : changes)
        change(c, book, server);
    synchronise(book, state, server, killedAfter);
    synchronise(book, state, server);
    verifyConverged(book, state, server);
    // Nothing lost, nothing doubled; a conflict's second entry has a UID of its own each run.
    QStringList got = bookOf(book), expected = bookOf(expectedBook);
    QCOMPARE(got, expected);
    QCOMPARE(server.cards.size(), book.RecordCount);
}

void TestSyncPlan::neverSynchronisedBookMatchesByUid()
{
    // The state lost (deleted, damaged) after a synchronisation: every card is matched to its entry by
    // UID, nothing is added twice, and an entry changed meanwhile keeps both versions.
    RecordTable book;
    SyncState state;
    Server server;
    start(book, state, server);
    change(u"here A Phone +7 100"_s, book, server);
    state = SyncState{kBook, {}, {}};
    const SyncPlan plan = synchronise(book, state, server);
    QCOMPARE(summaryOf(plan), (QStringList{u"add *"_s, u"conflict A: both changed"_s, u"put A"_s, u"put new *"_s}));
    QCOMPARE(book.RecordCount, 5);
    QCOMPARE(bookOf(book).at(0), u"A: Иванов | Иван | Москва | +7 100 | Эл. почта: ivan@example.org"_s);
    QCOMPARE(bookOf(book).at(4), u"*: Иванов | Иван | Москва | +7 111 | Конфликт синхронизации 02.01.2027: версия с "
                                 u"сервера\r\nЭл. почта: ivan@example.org"_s);
    verifyConverged(book, state, server);
}

void TestSyncPlan::cardChangedBetweenReadAndWrite_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("entryD");
    const QString d = u"D: Орлова | Дарья |  | +7 999 | Эл. почта: d1@example.org\r\nЭл. почта: d2@example.org\r\n"
                      u"Эл. почта: d3@example.org"_s;
    QTest::newRow("changed: 412, read again, both changes kept")
        << u"there D d2@example.org=>d2@example.com"_s << QString(d).replace(u"d2@example.org"_s, u"d2@example.com"_s);
    QTest::newRow("deleted: 404, read again, the book's version goes up as a new card") << u"there D deleted"_s << d;
}

void TestSyncPlan::cardChangedBetweenReadAndWrite()
{
    // Another device writes the card after our listing, before our PUT with its If-Match: the card is
    // read again and planned again, and nothing of either side is lost.
    QFETCH(QString, meanwhile);
    QFETCH(QString, entryD);
    RecordTable book;
    SyncState state;
    Server server;
    start(book, state, server);
    change(u"here D Phone +7 999"_s, book, server);
    int written = 0;
    synchronise(book, state, server, -1, [&] {
        change(meanwhile, book, server);
        ++written;
    });
    QCOMPARE(written, 1);
    QCOMPARE(bookOf(book).at(3), entryD);
    QVERIFY(server.cards[server.hrefOf(u"D"_s)].bytes.contains("PHOTO"));
    verifyConverged(book, state, server);
}

void TestSyncPlan::writeWithoutAnEtag()
{
    // A server that rewrites what it is sent says no ETag after a PUT: the next listing brings the
    // card, which the book holds as it is, and only the state learns its ETag.
    RecordTable book;
    SyncState state;
    Server server;
    start(book, state, server);
    change(u"here B Phone +7 000"_s, book, server);
    server.etagAfterPut = false;
    QCOMPARE(summaryOf(synchronise(book, state, server)), QStringList{u"put B"_s});
    QCOMPARE(state.entries[kUids[u"B"_s]].etag, QByteArray());
    const SyncPlan next = PlanSync(book, state, server.listing(state), kNow);
    QCOMPARE(summaryOf(next), QStringList{});
    QCOMPARE(next.state.entries[kUids[u"B"_s]].etag, server.cards[server.hrefOf(u"B"_s)].etag);
    state = next.state;
    verifyConverged(book, state, server);
}

void TestSyncPlan::cursorStaysOnItsEntry()
{
    RecordTable book;
    SyncState state;
    Server server;
    start(book, state, server);
    // On C, which leaves: the cursor goes to the entry after it; then on D, which stays while B leaves.
    book.CurrentIndex = 3;
    change(u"there C deleted"_s, book, server);
    synchronise(book, state, server);
    QCOMPARE(letterOf(book[book.CurrentIndex].Identity.uid), u"D"_s);
    change(u"there B deleted"_s, book, server);
    synchronise(book, state, server);
    QCOMPARE(book.CurrentIndex, 2);
    QCOMPARE(letterOf(book[book.CurrentIndex].Identity.uid), u"D"_s);
}

void TestSyncPlan::unreadableCardIsSkipped()
{
    RecordTable book;
    SyncState state;
    Server server;
    // From a token, which only a token kept brings the card again from.
    start(book, state, server, true);
    const QString hrefB = server.hrefOf(u"B"_s);
    const QByteArray token = state.syncToken;
    change(u"there B unreadable"_s, book, server);
    change(u"there C Омск=>Томск"_s, book, server);
    const SyncPlan plan = synchronise(book, state, server);
    QCOMPARE(summaryOf(plan), (QStringList{u"replace C"_s, u"unreadable "_s + hrefB}));
    QCOMPARE(bookOf(book).at(1), u"B: Петров | Пётр | Тверь | +7 222 | "_s);
    QCOMPARE(bookOf(book).at(2), u"C: Сидоров | Семён | Томск | +7 333 | Заметка"_s);
    // The old token stays, so that an incremental listing brings the card again; its entry is kept.
    QCOMPARE(state.syncToken, token);
    QVERIFY(state.entries.contains(kUids[u"B"_s]));
    // Once the card can be read again, it is an ordinary change.
    server.store(hrefB, QByteArray(kPhoneCardF).replace("PHONE-F", kUids[u"B"_s].toUtf8()));
    QCOMPARE(summaryOf(synchronise(book, state, server)), QStringList{u"replace B"_s});
    verifyConverged(book, state, server);
}

void TestSyncPlan::serverBookPastTheLimitBringsNothing()
{
    RecordTable book;
    SyncState state;
    Server server;
    start(book, state, server);
    for (int i = book.RecordCount + 1; i <= RecordTable::Capacity; ++i) {
        book[i] = Record{u"Запись %1"_s.arg(i), {}, {}, {}, {}, {}};
        book[i].Identity.uid = u"local-%1"_s.arg(i);
    }
    book.RecordCount = RecordTable::Capacity;
    change(u"here A Phone +7 100"_s, book, server);
    change(u"there F new"_s, book, server);
    const SyncState before = state;
    const QStringList entries = bookOf(book);
    const QMap<QString, RemoteCard> cards = server.cards;
    const SyncPlan plan = synchronise(book, state, server);
    QCOMPARE(summaryOf(plan), QStringList{u"too many entries"_s});
    QCOMPARE(bookOf(book), entries);
    QCOMPARE(state, before);
    QCOMPARE(server.cards.keys(), cards.keys());
}

QTEST_GUILESS_MAIN(TestSyncPlan)
#include "tst_sync_plan.moc"
