// The built program run from the command line, as a shell runs it: import into the book of its
// folder and export of it, with no display and no platform plugin; what it prints, its exit status
// and the bytes of the files it leaves.

#include "data/contacts_transfer.h"
#include "data/database_file.h"
#include "data/identity_file.h"
#include "support/card_identity.h"
#include "support/file_bytes.h"
#include "support/program_copy.h"
#include "support/scratch_mount.h"
#include "support/stale_lock.h"
#include "windows/about_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What one run left behind. A run that timed out or crashed is returned as the default value, and
// its status -1 matches none of the codes the tests expect: 0 for done, 1 for refused, 2 for wrong
// arguments.
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// Cards whose second is in the book already (all five values equal, "nothing" read as empty).
const QByteArray kTwoCards = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Петрова;Мария;;;\r\nTEL:8 (495) 765-43-21\r\n"
                             "NOTE:Друг семьи\r\nEND:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Иванов;Иван;;;\r\nTEL:123-45-67\r\nEND:VCARD\r\n";
// A table as UTF-8 with a byte order mark, separated by semicolons, so the comma inside the
// address does not split it. It has no column for personal data, and its telephone ends in a
// character that the book's code page lacks.
const QByteArray kOneRow = "\xEF\xBB\xBF"
                           "Фамилия;Имя;Адрес;Телефон\r\nСидоров;Пётр;ул. Ленина, 5;222-33-44 ☎\r\n";

// Runs a program as a shell runs it, from the working folder given, with the variables of the
// environment given ("NAME=value") beside the suite's own. No platform plugin exists by the name
// given: a run that loaded one would fail.
Result RunProgram(const QString& program, const QStringList& arguments, const QString& workingFolder,
                  const QStringList& environment = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"no-such-platform-plugin"_s);
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    for (const QString& variable : environment)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workingFolder);
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// The front and the module of the command line; the window's module is placed where a test starts the window.
const QStringList kCommandLineFiles{u"listoved"_s, u"liblistoved_command_line.so"_s};
const QString kDesktopModule = u"liblistoved_desktop.so"_s;

// A program folder with a blank and Cyrillic letters in its name: the built executable, its modules and a
// book.
class Folder {
public:
    Folder()
    {
        QVERIFY(root_.isValid());
        QVERIFY(QDir(root_.path()).mkpath(u"мой листовед/datebase"_s));
        for (const QString& file : kCommandLineFiles + QStringList{kDesktopModule})
            QVERIFY(PlaceBuiltFile(file, path(file)));
    }

    // An empty argument gives the program folder itself, which the lock tests resolve to its
    // canonical path.
    QString path(QStringView relative) const { return root_.path() + u"/мой листовед/" + relative; }
    // Names a file in the folder above the program's. That is the working directory of run(), so a
    // bare file name in the arguments refers to the same place.
    QString outside(QStringView name) const { return root_.filePath(name.toString()); }
    QString database() const { return path(u"datebase/База.Datebase"); }
    // A missing file does not stop the test here: fileBytes() then gives "<missing>", which equals
    // no book.
    QByteArray book() const { return fileBytes(database()); }
    void setBook(const QByteArray& bytes) const { writeFile(database(), bytes); }

    // Runs the program from the folder above its own, as from a shell elsewhere.
    Result run(const QStringList& arguments, const QStringList& environment = {}) const
    {
        return RunProgram(path(u"listoved"), arguments, root_.path(), environment);
    }
    QString lockFile() const { return QFileInfo(path(u"")).canonicalFilePath() + u"/listoved.lock"_s; }

private:
    // Deletes the whole tree when the Folder goes, so it has to live until the last check on a
    // file.
    QTemporaryDir root_;
};

// The record that kTwoCards repeats. Empty address and personal data are stored as "nothing", the
// form a save on exit gives them, so an import that rewrites the book leaves this record's bytes
// as they are.
const QByteArray kBookOfOne = databaseBytes({{u"Иванов"_s, u"Иван"_s, u"nothing"_s, u"123-45-67"_s, u"nothing"_s}});

// Reads the book with the program's own reader, to give ExportBook() the same table the program
// exports from.
RecordTable tableOfFile(const QString& path)
{
    RecordTable table;
    ReadDatabaseFile(path, table);
    return table;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void importAppendsAndPrintsALinePerFile();
    void importSaysWhatItCouldNotKeep();
    void importOfNothingNewLeavesTheBookAsItWas();
    void importCountsTheAddedLikelyDuplicates();
    void duplicatesListsTheGroupsAndChangesNothing();
    void refusedImportLeavesTheBook_data();
    void refusedImportLeavesTheBook();
    void importReadsOnlyARegularFileOfAtMostTheLimit_data();
    void importReadsOnlyARegularFileOfAtMostTheLimit();
    void exportWritesTheFormatOfTheExtension_data();
    void exportWritesTheFormatOfTheExtension();
    void exportedBookComesBackWhole();
    void refusedWhileTheProgramHasTheFolder();
    void lockOfARunThatDiedIsTakenOver();
    void aLockNoLiveRunHoldsIsTakenOver_data();
    void aLockNoLiveRunHoldsIsTakenOver();
    void aFolderThatCannotHoldTheLock_data();
    void aFolderThatCannotHoldTheLock();
    void loadsNoPlatformPlugin();
    void mapsNoGuiLibrary_data();
    void mapsNoGuiLibrary();
    void aMissingModuleIsNamed_data();
    void aMissingModuleIsNamed();
    void helpListsEverything();
    void wrongArguments_data();
    void wrongArguments();
    void versionAndRefusedArgumentsNeedNoDisplay_data();
    void versionAndRefusedArgumentsNeedNoDisplay();
    void withoutADisplayTheWindowIsRefusedInOneSentence_data();
    void withoutADisplayTheWindowIsRefusedInOneSentence();
    void speaksTheDesktopsLanguage_data();
    void speaksTheDesktopsLanguage();
};

void TestCommandLine::importAppendsAndPrintsALinePerFile()
{
    Folder f;
    f.setBook(kBookOfOne);
    writeFile(f.outside(u"телефон.vcf"), kTwoCards);
    writeFile(f.outside(u"таблица.csv"), kOneRow);

    // One file is given by bare name and one by full path; the output has to repeat each as it was
    // typed.
    const Result r = f.run({u"--import"_s, u"телефон.vcf"_s, f.outside(u"таблица.csv")});
    // Compared before the status so that a failed run shows its message first.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    // Counts are per file: the first holds one new card and one already in the book, the second
    // one new row whose telephone had to be changed. The noun follows the number, "1 запись" but
    // "0 записей".
    QCOMPARE(r.out,
             u"телефон.vcf: добавлено: 1 запись, уже были в книге: 1 запись, изменено для кодировки книги: 0 "
             u"записей\n"
             u"%1: добавлено: 1 запись, уже были в книге: 0 записей, изменено для кодировки книги: 1 запись\n"_s.arg(
                 f.outside(u"таблица.csv")));
    // Saved as the program saves on exit: an empty value as "nothing"; "☎" has no letter in the code page.
    QCOMPARE(f.book(),
             databaseBytes({
                 {u"Иванов"_s, u"Иван"_s, u"nothing"_s, u"123-45-67"_s, u"nothing"_s},
                 {u"Петрова"_s, u"Мария"_s, u"nothing"_s, u"8 (495) 765-43-21"_s, u"Друг^семьи"_s},
                 {u"Сидоров"_s, u"Пётр"_s, u"ул.^Ленина,^5"_s.replace(u'^', u' '), u"222-33-44 ?"_s, u"nothing"_s},
             }));
}

// The line of a file names what the book could not keep and the values it holds as empty.
void TestCommandLine::importSaysWhatItCouldNotKeep()
{
    Folder f;
    f.setBook(kBookOfOne);
    writeFile(f.outside(u"фото.vcf"), "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ким;nothing;;;\r\nPHOTO;ENCODING=b:AAAA\r\n"
                                      "X-FOO:1\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nN:Зуев;;;;\r\n"
                                      "PHOTO;ENCODING=b:AAAA\r\nEND:VCARD\r\n");
    const Result r = f.run({u"--import"_s, f.outside(u"фото.vcf")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, u"%1: добавлено: 2 записи, уже были в книге: 0 записей, изменено для кодировки книги: 0 записей, "
                    u"пустым стало значение «nothing»: 1 запись, без фотографий: 2 записи, без неизвестных полей "
                    u"(X-…): 1 запись\n"_s.arg(f.outside(u"фото.vcf")));
}

// Of the added entries, those likely the same as one the book held: here the card whose number is
// the book's entry's, written otherwise.
void TestCommandLine::importCountsTheAddedLikelyDuplicates()
{
    Folder f;
    f.setBook(kBookOfOne);
    writeFile(f.outside(u"телефон.vcf"),
              "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ванечка;;;;\r\nTEL:(123) 4567\r\nEND:VCARD\r\n"
              "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Петрова;Мария;;;\r\nEND:VCARD\r\n");
    const Result r = f.run({u"--import"_s, f.outside(u"телефон.vcf")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, u"%1: добавлено: 2 записи, уже были в книге: 0 записей, изменено для кодировки книги: 0 записей, "
                    u"похожи на записи книги: 1 запись\n"_s.arg(f.outside(u"телефон.vcf")));
}

// One group a paragraph, its entries' list lines; a group declined in the window is left out, and
// nothing is written.
void TestCommandLine::duplicatesListsTheGroupsAndChangesNothing()
{
    Folder f;
    const QByteArray book = databaseBytes({
        {u"Иванов"_s, u"Иван"_s, u"nothing"_s, u"+7 (916) 123-45-67"_s, u"nothing"_s},
        {u"Петрова"_s, u"Мария"_s, u"nothing"_s, u"nothing"_s, u"Эл.^почта:^m@example.ru"_s.replace(u'^', u' ')},
        {u"Иванов Иван"_s, u"nothing"_s, u"nothing"_s, u"nothing"_s, u"nothing"_s},
        {u"Сидоров"_s, u"nothing"_s, u"nothing"_s, u"8 916 1234567"_s, u"nothing"_s},
        {u"Маша"_s, u"nothing"_s, u"nothing"_s, u"nothing"_s, u"Эл.^почта:^M@example.ru"_s.replace(u'^', u' ')},
        {u"Орлов"_s, u"Олег"_s, u"nothing"_s, u"nothing"_s, u"nothing"_s},
        {u"орлов"_s, u"олег"_s, u"nothing"_s, u"nothing"_s, u"nothing"_s},
    });
    f.setBook(book);
    RecordTable table = tableOfFile(f.database());
    for (int i = 1; i <= table.RecordCount; ++i)
        table[i].Identity.uid = u"urn:uuid:%1"_s.arg(i);
    const QByteArray identities = IdentityFile::Bytes(table);
    writeFile(f.path(u"datebase/База.uid"), identities);
    writeFile(f.path(u"datebase/База.notdup"), "urn:uuid:6\turn:uuid:7\n");
    const QStringList files = QDir(f.path(u"datebase")).entryList(QDir::Files);

    const Result r = f.run({u"--duplicates"_s});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, u"Иванов  +7 (916) 123-45-67\nИванов Иван  \nСидоров  8 916 1234567\n\nПетрова  \nМаша  \n"_s);
    QCOMPARE(f.book(), book);
    QCOMPARE(fileBytes(f.path(u"datebase/База.uid")), identities);
    QCOMPARE(fileBytes(f.path(u"datebase/База.notdup")), QByteArray("urn:uuid:6\turn:uuid:7\n"));
    QCOMPARE(QDir(f.path(u"datebase")).entryList(QDir::Files), files);

    // Without a group, nothing.
    f.setBook(kBookOfOne);
    const Result none = f.run({u"--duplicates"_s});
    QCOMPARE(none.status, 0);
    QCOMPARE(none.out, QString());
    QCOMPARE(none.err, QString());
}

void TestCommandLine::importOfNothingNewLeavesTheBookAsItWas()
{
    Folder f;
    // Written as an autosave writes it: empty values as empty lines, which an exit's save would mark.
    const QByteArray plain = databaseBytes({{u"Иванов"_s, u"Иван"_s, QString(), u"123-45-67"_s, QString()}});
    f.setBook(plain);
    // Searching from index 1 skips the "BEGIN:VCARD" at the very start, so the slice holds just
    // the second card, the one the book already has.
    writeFile(f.outside(u"один.vcf"), kTwoCards.sliced(kTwoCards.indexOf("BEGIN:VCARD", 1)));
    const Result r = f.run({u"--import"_s, f.outside(u"один.vcf")});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.endsWith(u": добавлено: 0 записей, уже были в книге: 1 запись, изменено для кодировки книги: 0 "
                            u"записей\n"_s),
             qPrintable(r.out));
    // The card counts as known although the book stores its empty values as empty lines. Unchanged
    // bytes show that the file was not saved again, since a save would have put "nothing" there.
    QCOMPARE(f.book(), plain);
}

void TestCommandLine::refusedImportLeavesTheBook_data()
{
    QTest::addColumn<QByteArray>("book");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<QByteArray>>("contents");
    QTest::addColumn<QString>("said");

    const QByteArray broken = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Петров;Пётр\r\nEND:VCARD\r\nэто не карточка\r\n";
    QTest::newRow("a file that cannot be read names its line")
        << kBookOfOne << QStringList{u"плохой.vcf"_s} << QList<QByteArray>{broken} << u"строка 5"_s;
    QTest::newRow("a file past 1000 records")
        << numberedBook(999) << QStringList{u"два.vcf"_s} << QList<QByteArray>{kTwoCards}
        << u"новых для книги записей в файле: 2 записи, а места в ней осталось на 1 запись: книга вмещает не более "
           u"1000 записей"_s;
    QTest::newRow("a table of no known column names some it knows")
        << kBookOfOne << QStringList{u"таблица.csv"_s} << QList<QByteArray>{"Кто;Куда\r\nОрлов;Тула\r\n"}
        << u"таблица.csv: в строке 1 нет ни одного известного заголовка столбца; известны, например: «Фамилия», "
           u"«Имя», «Отчество», «Адрес», «Телефон», «Мобильный», «Эл. почта», «Личные данные», «Last Name», "
           u"«First Name», «E-mail», «Given Name», «Family Name», «Phone 1 - Value». Книга не изменена.\n"_s;
    QTest::newRow("a missing file") << kBookOfOne << QStringList{u"нет.vcf"_s} << QList<QByteArray>{}
                                    << u"нет такого файла"_s;
    QTest::newRow("a name of no format") << kBookOfOne << QStringList{u"контакты.txt"_s} << QList<QByteArray>{kTwoCards}
                                         << u".vcf"_s;
    QTest::newRow("a good file, then a bad one: neither is added")
        << kBookOfOne << QStringList{u"хороший.csv"_s, u"плохой.vcf"_s} << QList<QByteArray>{kOneRow, broken}
        << u"строка 5"_s;
}

void TestCommandLine::refusedImportLeavesTheBook()
{
    QFETCH(QByteArray, book);
    QFETCH(QStringList, files);
    QFETCH(QList<QByteArray>, contents);
    QFETCH(QString, said);

    Folder f;
    f.setBook(book);
    QStringList arguments{u"--import"_s};
    for (qsizetype i = 0; i < files.size(); ++i) {
        // A row may give fewer contents than files; a file without content is named in the
        // arguments but not created.
        if (i < contents.size())
            writeFile(f.outside(files[i]), contents[i]);
        arguments << f.outside(files[i]);
    }
    const Result r = f.run(arguments);
    QCOMPARE(r.status, 1);
    // Standard output stays empty even when an earlier file was good, so no line claims an import
    // that did not happen.
    QCOMPARE(r.out, QString());
    // In every row the file at fault is the last one, and the message has to begin with its name.
    const QString named = f.outside(files.constLast());
    QVERIFY2(r.err.startsWith(named + u": "), qPrintable(r.err));
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QVERIFY2(r.err.endsWith(u"Книга не изменена.\n"_s), qPrintable(r.err));
    QCOMPARE(f.book(), book);
}

void TestCommandLine::importReadsOnlyARegularFileOfAtMostTheLimit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");

    QTest::newRow("a FIFO no one writes into")
        << u"FIFO"_s << u"это канал (FIFO), а не обычный файл. Книга не изменена.\n"_s;
    QTest::newRow("a file one byte past 128 MiB")
        << u"too large"_s << u"файл больше 128 МБ, а импорт читает файлы не больше 128 МБ. Книга не изменена.\n"_s;
}

void TestCommandLine::importReadsOnlyARegularFileOfAtMostTheLimit()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);

    Folder f;
    f.setBook(kBookOfOne);
    const QString file = f.outside(u"контакты.vcf");
    makeFileStandIn(file, kind, kTwoCards);
    // A run that blocked on the FIFO or filled the memory from the device would not end with a status.
    const Result r = f.run({u"--import"_s, file});
    QVERIFY(!QFileInfo::exists(QFileInfo(f.path(u"")).canonicalFilePath() + u"/listoved.lock"_s));
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, file + u": "_s + said);
    QCOMPARE(f.book(), kBookOfOne);
}

void TestCommandLine::exportWritesTheFormatOfTheExtension_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<ContactsFormat>("format");
    QTest::addColumn<VCardVersion>("version");
    QTest::addColumn<QString>("said");

    QTest::newRow(".vcf: vCard 3.0") << u"книга.vcf"_s << QStringList{} << ContactsFormat::VCard << VCardVersion::V3
                                     << u"визитные карточки vCard 3.0"_s;
    // Capitals in the extension and its longer form are both accepted.
    QTest::newRow(".VCARD: vCard 3.0") << u"книга.VCARD"_s << QStringList{} << ContactsFormat::VCard << VCardVersion::V3
                                       << u"визитные карточки vCard 3.0"_s;
    QTest::newRow(".vcf --vcard-4: vCard 4.0") << u"книга.vcf"_s << QStringList{u"--vcard-4"_s} << ContactsFormat::VCard
                                               << VCardVersion::V4 << u"визитные карточки vCard 4.0"_s;
    // The version only fills the column here, as no --vcard-4 is passed for a table.
    QTest::newRow(".csv: a table") << u"книга.csv"_s << QStringList{} << ContactsFormat::Csv << VCardVersion::V3
                                   << u"таблица CSV"_s;
}

void TestCommandLine::exportWritesTheFormatOfTheExtension()
{
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(ContactsFormat, format);
    QFETCH(VCardVersion, version);
    QFETCH(QString, said);

    Folder f;
    const QByteArray book = databaseBytes({
        {u"Иванов"_s, u"Иван"_s, u"nothing"_s, u"123-45-67"_s, u"nothing"_s},
        {u"Петрова"_s, u"Мария"_s, u"ул. Мира, 1"_s, u"8 (495) 765-43-21"_s, u"Друг^семьи`~тел. рабочий"_s},
    });
    f.setBook(book);
    writeFile(f.outside(file), "an older file");
    const Result r = f.run(QStringList{u"--export"_s, f.outside(file)} + options);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, u"%1: записана книга, 2 записи (%2)\n"_s.arg(f.outside(file), said));
    QCOMPARE(WithoutIdentityValues(fileBytes(f.outside(file))),
             WithoutIdentityValues(ExportBook(tableOfFile(f.database()), format, version)));
    QVERIFY(fileBytes(f.outside(file)).contains(format == ContactsFormat::Csv ? "Петрова;Мария" : "N:Петрова;Мария"));
    if (format == ContactsFormat::VCard) {
        // Every card has an identity: a UID of its own and the time of the export for its unknown REV.
        const QString cards = QString::fromUtf8(fileBytes(f.outside(file)));
        static const QRegularExpression uid(
            u"\r\nUID:(urn:uuid:[0-9a-f-]{36})\r\nREV:(\\d{4}-?\\d{2}-?\\d{2}T\\d{2}:?\\d{2}:?\\d{2}Z)\r\n"_s);
        QStringList uids;
        for (auto m = uid.globalMatch(cards); m.hasNext();)
            uids << m.next().captured(1);
        QCOMPARE(uids.size(), 2);
        QVERIFY(uids[0] != uids[1]);
    }
    QCOMPARE(f.book(), book);
}

void TestCommandLine::exportedBookComesBackWhole()
{
    // A fresh Folder for each format, so the second round cannot find anything of the first.
    for (const QString& file : {u"книга.vcf"_s, u"книга.csv"_s}) {
        Folder f;
        // The first and third records are equal, and both have to come back. Import therefore
        // compares a record with the book as it was before, not with others from the same file.
        // Empty values are written as "nothing" so that the saved result can match byte for byte.
        const QByteArray book = databaseBytes({
            {u"Иванов"_s, u"Иван"_s, u"nothing"_s, u"123-45-67"_s, u"nothing"_s},
            {u"Петрова"_s, u"Мария"_s, u"ул. Мира, 1"_s, u"8 (495) 765-43-21"_s, u"Друг^семьи`~тел.&рабочий"_s},
            {u"Иванов"_s, u"Иван"_s, u"nothing"_s, u"123-45-67"_s, u"nothing"_s},
        });
        f.setBook(book);
        QCOMPARE(f.run({u"--export"_s, f.outside(file)}).status, 0);
        // Empties the book; otherwise every record would count as already present and nothing
        // would be imported.
        f.setBook(" 0 \r\n");
        const Result r = f.run({u"--import"_s, f.outside(file)});
        QCOMPARE(r.status, 0);
        QCOMPARE(f.book(), book);
    }
}

void TestCommandLine::refusedWhileTheProgramHasTheFolder()
{
    Folder f;
    f.setBook(kBookOfOne);
    writeFile(f.outside(u"телефон.vcf"), kTwoCards);
    // The lock the program holds while it has the folder open, in the folder's canonical path.
    QLockFile program(QFileInfo(f.path(u"")).canonicalFilePath() + u"/listoved.lock"_s);
    // Zero turns off expiry by age, so the lock does not lapse however long the runs take.
    program.setStaleLockTime(0);
    // The test process plays the open program: it holds the lock while the child processes try the
    // folder. The argument 0 means one attempt without waiting.
    QVERIFY(program.tryLock(0));

    // Export is refused as well, though it only reads the book; its output file must not appear at
    // all.
    for (const QStringList& arguments :
         {QStringList{u"--import"_s, f.outside(u"телефон.vcf")}, QStringList{u"--export"_s, f.outside(u"книга.csv")}}) {
        const Result r = f.run(arguments);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.startsWith(u"Листовед сейчас открыт на папке "_s), qPrintable(r.err));
        QVERIFY2(r.err.contains(u"Ничего не сделано."_s), qPrintable(r.err));
        QCOMPARE(f.book(), kBookOfOne);
        QCOMPARE(fileBytes(f.outside(u"книга.csv")), QByteArray("<missing>"));
    }

    program.unlock();
    // The same import succeeds once the lock is released, so the lock alone caused the refusals.
    QCOMPARE(f.run({u"--import"_s, f.outside(u"телефон.vcf")}).status, 0);
    QVERIFY(f.book() != kBookOfOne);
    // The command line lets the folder go when it is done.
    QVERIFY(program.tryLock(0));
}

void TestCommandLine::lockOfARunThatDiedIsTakenOver()
{
    Folder f;
    f.setBook(kBookOfOne);
    writeFile(f.outside(u"телефон.vcf"), kTwoCards);
    const QString lockPath = QFileInfo(f.path(u"")).canonicalFilePath() + u"/listoved.lock"_s;
    QByteArray held;
    {
        QLockFile lock(lockPath);
        QVERIFY(lock.tryLock(0));
        // Read while the lock is held, because leaving the block releases it and removes the file.
        held = fileBytes(lockPath);
    }
    // The same lock, as a run left it that was killed: its process is gone.
    QVERIFY(held.startsWith(QByteArray(QByteArray::number(QCoreApplication::applicationPid()) + '\n')));
    QProcess gone;
    // A command that ends at once supplies a process number that was real and no longer runs.
    gone.start(u"true"_s);
    QVERIFY(gone.waitForStarted());
    // Taken before the process is waited for: processId() gives 0 once it has finished.
    const QByteArray pid = QByteArray::number(gone.processId());
    QVERIFY(gone.waitForFinished());
    // Only the first line, the process number, is replaced. The rest is kept from a real lock, so
    // the file still looks like one made on this machine, where the program can tell that the
    // process is gone.
    writeFile(lockPath, QByteArray(pid + held.sliced(held.indexOf('\n'))));

    const Result r = f.run({u"--import"_s, f.outside(u"телефон.vcf")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QVERIFY(f.book() != kBookOfOne);
    // The run made the lock its own and released it at the end, so no file stays behind.
    QVERIFY(!QFileInfo::exists(lockPath));
}

void TestCommandLine::aLockNoLiveRunHoldsIsTakenOver_data()
{
    AddStaleLockRows();
}

// Whatever the file holds, only a live run keeps the folder from the command line.
void TestCommandLine::aLockNoLiveRunHoldsIsTakenOver()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, process);

    Folder f;
    f.setBook(kBookOfOne);
    QProcess other;
    QVERIFY(WriteStaleLock(f.lockFile(), contents, process, other));

    const Result r = f.run({u"--export"_s, f.outside(u"книга.vcf")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, u"%1: записана книга, 1 запись (визитные карточки vCard 3.0)\n"_s.arg(f.outside(u"книга.vcf")));
    QCOMPARE(WithoutIdentityValues(fileBytes(f.outside(u"книга.vcf"))),
             WithoutIdentityValues(ExportBook(tableOfFile(f.database()), ContactsFormat::VCard, VCardVersion::V3)));
    QVERIFY(!QFileInfo::exists(f.lockFile()));
    other.kill();
    other.waitForFinished();
}

void TestCommandLine::aFolderThatCannotHoldTheLock_data()
{
    QTest::addColumn<QString>("medium");
    QTest::addColumn<QString>("command");
    // What the run says on its error output; empty when it does its work.
    QTest::addColumn<QString>("said");

    QTest::newRow("read-only medium: an export only reads the book") << u"read-only"_s << u"--export"_s << QString();
    QTest::newRow("read-only medium: an import is refused")
        << u"read-only"_s << u"--import"_s
        << u"Папку %1 не удалось занять для работы с книгой: она на носителе только для чтения, книгу в ней не "
           u"изменить. Ничего не сделано.\n"_s;
    QTest::newRow("full disk") << u"full"_s << u"--export"_s
                               << u"Папку %1 не удалось занять для работы с книгой: на диске нет места. Ничего не "
                                  u"сделано.\n"_s;
}

// The program folder on a medium of its own, which is read-only or full.
void TestCommandLine::aFolderThatCannotHoldTheLock()
{
    QFETCH(QString, medium);
    QFETCH(QString, command);
    QFETCH(QString, said);

    qint64 programBytes = 0;
    for (const QString& file : kCommandLineFiles)
        programBytes += QFileInfo(QStringLiteral(LISTOVED_PROGRAM_DIR) + u'/' + file).size();
    ScratchMount disk(int(programBytes / 1024) + 256);
    if (!disk.isMounted())
        QSKIP("needs root to mount a small disk of its own");
    const QString folder = disk.path() + u"/мой листовед"_s;
    QVERIFY(QDir().mkpath(folder + u"/datebase"_s));
    for (const QString& file : kCommandLineFiles)
        QVERIFY(PlaceBuiltFile(file, folder + u'/' + file));
    writeFile(folder + u"/datebase/База.Datebase"_s, kBookOfOne);
    if (medium == u"read-only") {
        QVERIFY(disk.makeReadOnly());
    } else {
        QFile filler(disk.path() + u"/filler"_s);
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    writeFile(elsewhere.filePath(u"один.vcf"_s), kTwoCards);
    const QString file = elsewhere.filePath(command == u"--export" ? u"книга.vcf"_s : u"один.vcf"_s);

    const Result r = RunProgram(folder + u"/listoved"_s, {command, file}, elsewhere.path());
    QCOMPARE(r.err, said.isEmpty() ? QString() : said.arg(QFileInfo(folder).canonicalFilePath()));
    if (said.isEmpty()) {
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, u"%1: записана книга, 1 запись (визитные карточки vCard 3.0)\n"_s.arg(file));
        QCOMPARE(WithoutIdentityValues(fileBytes(file)),
                 WithoutIdentityValues(ExportBook(tableOfFile(folder + u"/datebase/База.Datebase"_s),
                                                  ContactsFormat::VCard, VCardVersion::V3)));
    } else {
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QString());
        if (command == u"--export")
            QCOMPARE(fileBytes(file), QByteArray("<missing>"));
    }
    QCOMPARE(fileBytes(folder + u"/datebase/База.Datebase"_s), kBookOfOne);
    QVERIFY(!QFileInfo::exists(folder + u"/listoved.lock"_s));
}

void TestCommandLine::loadsNoPlatformPlugin()
{
    Folder f;
    f.setBook(kBookOfOne);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Makes Qt log its plugin search to standard error, which is the evidence read below.
    env.insert(u"QT_DEBUG_PLUGINS"_s, u"1"_s);
    // Unlike the name used by Folder::run(), this plugin exists. Loading it would not fail the
    // run, so only the log can give it away.
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    p.setProcessEnvironment(env);
    p.start(f.path(u"listoved"), {u"--export"_s, f.outside(u"книга.vcf")});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QString log = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(!log.contains(u"platforms"_s), qPrintable(log));
    // Together with the exit code this shows that the export was really done; a run that stopped
    // early would leave a log without "platforms" too.
    QVERIFY(QFileInfo::exists(f.outside(u"книга.vcf")));
}

void TestCommandLine::mapsNoGuiLibrary_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The libraries the run maps (their file names' starts), and those it must not.
    QTest::addColumn<QStringList>("mapped");
    QTest::addColumn<QStringList>("notMapped");
    // QT_QPA_PLATFORM: a plugin that is there and would be loaded by any GUI application made.
    QTest::addColumn<QString>("platform");

    const QStringList gui{u"libQt6Gui"_s,     u"libQt6Widgets"_s, u"libQt6XcbQpa"_s,       u"libqxcb"_s,
                          u"libqoffscreen"_s, u"libqwayland"_s,   u"liblistoved_desktop"_s};
    // The front answers these alone, in the desktop's language, with not even the C++ library mapped.
    QTest::newRow("--help") << QStringList{u"--help"_s} << QStringList{}
                            << gui + QStringList{u"libQt6Core"_s, u"liblistoved_command_line"_s, u"libstdc++"_s}
                            << u"offscreen"_s;
    QTest::newRow("--version") << QStringList{u"-V"_s} << QStringList{}
                               << gui + QStringList{u"libQt6Core"_s, u"libstdc++"_s} << u"offscreen"_s;
    QTest::newRow("--import") << QStringList{u"--import"_s, u"телефон.vcf"_s}
                              << QStringList{u"libQt6Core"_s, u"liblistoved_command_line"_s} << gui << u"offscreen"_s;
    QTest::newRow("--export") << QStringList{u"--export"_s, u"книга.csv"_s}
                              << QStringList{u"libQt6Core"_s, u"liblistoved_command_line"_s} << gui << u"offscreen"_s;
    QTest::newRow("--help among other arguments")
        << QStringList{u"книга.vcf"_s, u"--help"_s} << QStringList{u"liblistoved_command_line"_s} << gui
        << u"offscreen"_s;
    QTest::newRow("a wrong argument") << QStringList{u"--bogus"_s} << QStringList{u"liblistoved_command_line"_s} << gui
                                      << u"offscreen"_s;
    // What the measure sees when the window is asked for: there is no X display, so the run ends once the
    // platform plugin has found none.
    QTest::newRow("the window") << QStringList{}
                                << QStringList{u"liblistoved_desktop"_s, u"libQt6Widgets"_s, u"libQt6Gui"_s,
                                               u"libqxcb"_s}
                                << QStringList{u"liblistoved_command_line"_s} << u"xcb"_s;
}

// Which libraries the run maps, as the loader itself lists them.
void TestCommandLine::mapsNoGuiLibrary()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, mapped);
    QFETCH(QStringList, notMapped);
    QFETCH(QString, platform);

    Folder f;
    f.setBook(kBookOfOne);
    writeFile(f.outside(u"телефон.vcf"), kTwoCards);
    QTemporaryDir log;
    QVERIFY(log.isValid());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LD_DEBUG"_s, u"libs"_s);
    env.insert(u"LD_DEBUG_OUTPUT"_s, log.filePath(u"loader"_s));
    env.insert(u"QT_QPA_PLATFORM"_s, platform);
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(f.outside(u""));
    p.start(f.path(u"listoved"), arguments);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    // Each object the loader maps has its initialisers called, the executable's own last.
    QStringList objects;
    const QStringList logs = QDir(log.path()).entryList(QDir::Files);
    QCOMPARE(logs.size(), 1);
    const QString text = QString::fromUtf8(fileBytes(log.filePath(logs.constFirst())));
    static const QRegularExpression init(u"calling init: ([^\\n]+)"_s);
    for (auto m = init.globalMatch(text); m.hasNext();)
        objects << QFileInfo(m.next().captured(1)).fileName();
    QVERIFY2(objects.contains(u"libc.so.6"_s), qPrintable(text));
    for (const QString& name : std::as_const(mapped))
        QVERIFY2(!objects.filter(QRegularExpression(u"^"_s + QRegularExpression::escape(name) + u"[.]"_s)).isEmpty(),
                 qPrintable(name + u" is not mapped: "_s + objects.join(u' ')));
    // The sanitizers' runtimes, linked into every object of a sanitizer build, bring the C++ library
    // with them: there only the libraries the program itself would load count.
    const bool sanitized = !objects.filter(QRegularExpression(u"^lib[a-z]+san[.]"_s)).isEmpty();
    for (const QString& name : std::as_const(notMapped))
        if (!(sanitized && name == u"libstdc++"_s))
            QVERIFY2(objects.filter(QRegularExpression(u"^"_s + QRegularExpression::escape(name) + u"[.]"_s)).isEmpty(),
                     qPrintable(name + u" is mapped: "_s + objects.join(u' ')));
}

void TestCommandLine::aMissingModuleIsNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("module");
    // Variables of the environment beside the suite's, as "NAME=value".
    QTest::addColumn<QStringList>("environment");
    // What the front says: %1 is the program's folder, %2 the module.
    QTest::addColumn<QString>("said");

    const QString russian = u"listoved: в папке программы «%1» нет её модуля %2, а без него %3. Установите программу "
                            u"заново.\n"_s;
    QTest::newRow("the command line's") << QStringList{u"--export"_s, u"книга.vcf"_s}
                                        << u"liblistoved_command_line.so"_s << QStringList{}
                                        << russian.arg(u"%1"_s, u"%2"_s, u"нельзя работать с книгой без окна"_s);
    QTest::newRow("the window's") << QStringList{} << kDesktopModule << QStringList{}
                                  << russian.arg(u"%1"_s, u"%2"_s, u"нельзя открыть окно программы"_s);
    // Said before any catalogue is read, in the desktop's language all the same.
    QTest::newRow("the command line's, on a Ukrainian desktop")
        << QStringList{u"--export"_s, u"книга.vcf"_s} << u"liblistoved_command_line.so"_s
        << QStringList{u"LC_ALL="_s, u"LANGUAGE=uk"_s, u"LANG=uk_UA.UTF-8"_s}
        << u"listoved: у теці програми «%1» немає її модуля %2, а без нього не можна працювати з книгою без вікна. "
           u"Встановіть програму заново.\n"_s;
    QTest::newRow("the window's, on an English desktop")
        << QStringList{} << kDesktopModule << QStringList{u"LC_ALL="_s, u"LANG=en_GB.UTF-8"_s}
        << u"listoved: the program's folder “%1” lacks its module %2, and without it the program's window cannot be "
           u"opened. Install the program again.\n"_s;
}

// A program folder that lost a module says so in one sentence; --help still answers without it.
void TestCommandLine::aMissingModuleIsNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, module);
    QFETCH(QStringList, environment);
    QFETCH(QString, said);

    Folder f;
    f.setBook(kBookOfOne);
    QVERIFY(QFile::remove(f.path(module)));
    const Result r = f.run(arguments, environment);
    QCOMPARE(r.err, said.arg(QFileInfo(f.path(u"")).canonicalFilePath(), module));
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(f.book(), kBookOfOne);
    QVERIFY(!QFileInfo::exists(f.outside(u"книга.vcf")));
    QCOMPARE(f.run({u"--help"_s}).status, 0);
}

void TestCommandLine::helpListsEverything()
{
    Folder f;
    const Result r = f.run({u"--help"_s});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QString());
    for (const QString& word : {u"listoved ФАЙЛ..."_s, u"listoved --import ФАЙЛ..."_s, u"listoved --export ФАЙЛ"_s,
                                u"--vcard-4"_s, u".vcf и .vcard"_s, u".csv"_s, u"1000 записей"_s,
                                u"Пока Листовед открыт на этой папке"_s, u"Код возврата: 0"_s,
                                u"listoved --version, -V"_s, u"listoved --duplicates"_s, u"последним 10 цифрам"_s,
                                u"listoved --sync  "_s,
                                u"listoved --sync АДРЕС --user ИМЯ --password-stdin"_s, u"База.account"_s})
        QVERIFY2(r.out.contains(word), qPrintable(word));
}

void TestCommandLine::wrongArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");

    QTest::newRow("--import without a file") << QStringList{u"--import"_s} << u"после --import"_s;
    QTest::newRow("--export of two files")
        << QStringList{u"--export"_s, u"a.vcf"_s, u"b.vcf"_s} << u"после --export назовите один файл"_s;
    QTest::newRow("--vcard-4 for a table") << QStringList{u"--export"_s, u"a.csv"_s, u"--vcard-4"_s}
                                           << u"--vcard-4 относится только к визитным карточкам"_s;
    QTest::newRow("--import and --export")
        << QStringList{u"--import"_s, u"a.vcf"_s, u"--export"_s, u"b.vcf"_s} << u"за один раз"_s;
    QTest::newRow("--duplicates with a file")
        << QStringList{u"--duplicates"_s, u"a.vcf"_s} << u"лишний аргумент a.vcf: --duplicates файлов не принимает"_s;
    QTest::newRow("--duplicates and --export")
        << QStringList{u"--export"_s, u"b.vcf"_s, u"--duplicates"_s} << u"--duplicates выполняется отдельно"_s;
    QTest::newRow("an unknown option") << QStringList{u"--import"_s, u"--всё"_s, u"a.vcf"_s}
                                       << u"неизвестный ключ --всё"_s;
}

void TestCommandLine::wrongArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);

    Folder f;
    f.setBook(kBookOfOne);
    const Result r = f.run(arguments);
    // Status 2 keeps a mistyped command apart from status 1, a correct command that was refused.
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.startsWith(u"listoved: "_s), qPrintable(r.err));
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QVERIFY2(r.err.contains(u"listoved --help"_s), qPrintable(r.err));
    // The first and fourth rows ask for an import, so the book is checked even though nothing was
    // run.
    QCOMPARE(f.book(), kBookOfOne);
}

void TestCommandLine::versionAndRefusedArgumentsNeedNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // The version the About window shows, "Версия 1,0", as a version is written on a command line.
    const QString version = u"Листовед %1\n"_s.arg(AboutTexts::Version().remove(u"Версия "_s).replace(u',', u'.'));
    QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << version << QString();
    QTest::newRow("-V") << QStringList{u"-V"_s} << 0 << version << QString();
    QTest::newRow("an unknown option alone")
        << QStringList{u"--bogus"_s} << 2 << QString()
        << u"listoved: неизвестный ключ --bogus. Справка: listoved --help\n"_s;
    QTest::newRow("an unknown option beside a file and an option of Qt's")
        << QStringList{u"-style"_s, u"fusion"_s, u"книга.vcf"_s, u"-x"_s} << 2 << QString()
        << u"listoved: неизвестный ключ -x. Справка: listoved --help\n"_s;
    QTest::newRow("a stray argument after --version")
        << QStringList{u"--version"_s, u"книга.vcf"_s} << 2 << QString()
        << u"listoved: лишний аргумент книга.vcf: --version других не принимает. Справка: listoved --help\n"_s;
    QTest::newRow("an option of the window's for an export")
        << QStringList{u"--export"_s, u"книга.vcf"_s, u"-style=fusion"_s} << 2 << QString()
        << u"listoved: ключ -style=fusion — для окна, а --import и --export работают без окна. Справка: "
           u"listoved --help\n"_s;
}

// Answered from the arguments alone: the platform plugin, which does not exist here, is never loaded.
void TestCommandLine::versionAndRefusedArgumentsNeedNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    Folder f;
    f.setBook(kBookOfOne);
    const Result r = f.run(arguments);
    QCOMPARE(r.err, err);
    QCOMPARE(r.status, status);
    QCOMPARE(r.out, out);
    QCOMPARE(f.book(), kBookOfOne);
}

void TestCommandLine::withoutADisplayTheWindowIsRefusedInOneSentence_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Variables of the environment beside PATH, as "NAME=value".
    QTest::addColumn<QStringList>("environment");

    QTest::newRow("no display at all") << QStringList{} << QStringList{};
    QTest::newRow("a file to offer and an option of Qt's")
        << QStringList{u"-style"_s, u"fusion"_s, u"книга.vcf"_s} << QStringList{};
    QTest::newRow("an X display no server serves")
        << QStringList{} << QStringList{u"DISPLAY=:7391"_s, u"QT_QPA_PLATFORM=xcb"_s};
    QTest::newRow("a Wayland display that is not there")
        << QStringList{} << QStringList{u"WAYLAND_DISPLAY=нет-такого"_s, u"QT_QPA_PLATFORM=wayland"_s};
    QTest::newRow("a platform plugin that does not exist")
        << QStringList{} << QStringList{u"QT_QPA_PLATFORM=no-such-platform-plugin"_s};
}

// The window needs a display: without one the run says so and ends, with no core dump of Qt's abort.
void TestCommandLine::withoutADisplayTheWindowIsRefusedInOneSentence()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);

    Folder f;
    f.setBook(kBookOfOne);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment env;
    env.insert(u"PATH"_s, qEnvironmentVariable("PATH"));
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    for (const QString& variable : std::as_const(environment))
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(runtime.path());
    p.start(f.path(u"listoved"), arguments);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             u"listoved: окно не открыть — нет дисплея, к которому можно подключиться (проверьте DISPLAY, "
             u"WAYLAND_DISPLAY и QT_QPA_PLATFORM); без окна работают --import и --export, см. listoved --help.\n"_s);
    QCOMPARE(p.readAllStandardOutput(), QByteArray());
    QCOMPARE(QDir(runtime.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QCOMPARE(f.book(), kBookOfOne);
    QVERIFY(!QFileInfo::exists(f.lockFile()));
}

// A desktop in Ukrainian or English gets the command line's words in its language: the help, an
// import's summary with its counts in the language's plural forms, a refusal and wrong arguments.
void TestCommandLine::speaksTheDesktopsLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // What the run prints, standard output then standard error; "%1" stands for the file's path.
    QTest::addColumn<QStringList>("lines");

    const QStringList uk{u"LC_ALL="_s, u"LANGUAGE=uk"_s, u"LANG=uk_UA.UTF-8"_s};
    const QStringList en{u"LC_ALL="_s, u"LANGUAGE=en_GB:en"_s, u"LANG=en_GB.UTF-8"_s};
    const QStringList import{u"--import"_s, u"фото.vcf"_s};
    QTest::newRow("Ukrainian help") << uk << QStringList{u"--help"_s} << 0
                                    << QStringList{
                                           u"Листовед — адресна книга."_s,
                                           u"  listoved --export ФАЙЛ      записати всю книгу у ФАЙЛ без вікна"_s,
                                           u"Код повернення: 0 — зроблено; 1 — нічого не зроблено, книгу не "
                                           u"змінено (або вікно не відкрити: немає"_s};
    QTest::newRow("English help") << en << QStringList{u"-h"_s} << 0
                                  << QStringList{
                                         u"Listoved — an address book."_s,
                                         u"  listoved --export FILE      write the whole book to FILE without a "
                                         u"window"_s,
                                         u"Exit status: 0 — done; 1 — nothing done, the book unchanged (or no "
                                         u"window can be opened: no display;"_s};
    QTest::newRow("Ukrainian import")
        << uk << import << 0
        << QStringList{u"%1: додано: 2 записи, уже були в книзі: 0 записів, змінено для кодування книги: 0 записів, "
                       u"порожнім стало значення «nothing»: 1 запис, без фотографій: 2 записи, без невідомих полів "
                       u"(X-…): 1 запис"_s};
    QTest::newRow("English import")
        << en << import << 0
        << QStringList{u"%1: added: 2 entries, already in the book: 0 entries, changed for the book's encoding: 0 "
                       u"entries, the value “nothing” became empty: 1 entry, without photos: 2 entries, without "
                       u"unknown fields (X-…): 1 entry"_s};
    QTest::newRow("Ukrainian refusal") << uk << QStringList{u"--import"_s, u"нет.vcf"_s} << 1
                                       << QStringList{u"нет.vcf: немає такого файлу. Книгу не змінено."_s};
    QTest::newRow("English refusal") << en << QStringList{u"--import"_s, u"нет.vcf"_s} << 1
                                     << QStringList{u"нет.vcf: no such file. The book is unchanged."_s};
    QTest::newRow("Ukrainian wrong arguments")
        << uk << QStringList{u"--export"_s, u"a.vcf"_s, u"b.vcf"_s} << 2
        << QStringList{u"listoved: після --export назвіть один файл. Довідка: listoved --help"_s};
    QTest::newRow("English wrong arguments")
        << en << QStringList{u"--sync"_s, u"https://dav.example"_s} << 2
        << QStringList{u"listoved: name the server's user: listoved --sync ADDRESS --user NAME --password-stdin. "
                       u"Help: listoved --help"_s};
    QTest::newRow("English version") << en << QStringList{u"--version"_s} << 0
                                     << QStringList{u"Listoved "_s + QLatin1StringView(LISTOVED_VERSION)};
    // The help the command line's module prints when --help comes with other arguments.
    QTest::newRow("English help beside other arguments")
        << en << QStringList{u"--import"_s, u"a.vcf"_s, u"--help"_s} << 0
        << QStringList{u"  listoved --help, -h         this help"_s};
    // Said before a translator could be installed, from the catalogue itself.
    QTest::newRow("Ukrainian, no display for the window")
        << uk << QStringList{} << 1
        << QStringList{u"listoved: вікно не відкрити — немає дисплея, до якого можна під'єднатися (перевірте "
                       u"DISPLAY, WAYLAND_DISPLAY і QT_QPA_PLATFORM); без вікна працюють --import і --export, див. "
                       u"listoved --help."_s};
    QTest::newRow("English, no display for the window")
        << en << QStringList{} << 1
        << QStringList{u"listoved: no window can be opened — there is no display to connect to (check DISPLAY, "
                       u"WAYLAND_DISPLAY and QT_QPA_PLATFORM); --import and --export work without a window, see "
                       u"listoved --help."_s};
    // German is not shipped: Russian, as before.
    QTest::newRow("German gets Russian") << QStringList{u"LC_ALL="_s, u"LANGUAGE=de"_s, u"LANG=de_DE.UTF-8"_s}
                                         << QStringList{u"--bogus"_s} << 2
                                         << QStringList{
                                                u"listoved: неизвестный ключ --bogus. Справка: listoved --help"_s};
}

void TestCommandLine::speaksTheDesktopsLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, lines);

    Folder f;
    f.setBook(kBookOfOne);
    writeFile(f.outside(u"фото.vcf"), "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ким;nothing;;;\r\nPHOTO;ENCODING=b:AAAA\r\n"
                                      "X-FOO:1\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nN:Зуев;;;;\r\n"
                                      "PHOTO;ENCODING=b:AAAA\r\nEND:VCARD\r\n");
    const Result r = f.run(arguments, environment);
    QCOMPARE(r.status, status);
    const QString all = r.out + r.err;
    const QStringList printed = all.split(u'\n');
    for (const QString& line : std::as_const(lines)) {
        const QString expected = line.contains(u"%1"_s) ? line.arg(u"фото.vcf"_s) : line;
        QVERIFY2(printed.contains(expected), qPrintable(u"%1\nnot in:\n%2"_s.arg(expected, all)));
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
