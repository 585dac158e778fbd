// Where a run keeps the book: beside the executable when it runs from a folder of its own, in the
// user's $XDG_DATA_HOME/listoved when it runs from where the package installs it, that folder made at
// the first start with the shipped first-run files, exactly as tools/install makes it. Real folders,
// modes read back with stat.

#include "data/program_files.h"
#include "program/program_folder.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kShipped = QStringLiteral(LISTOVED_FIRST_RUN_DIR);

} // namespace

class TestProgramFolder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void installedRunMakesTheUsersFolder_data();
    void installedRunMakesTheUsersFolder();
    void folderThereKeepsTheBook();
    void folderThatCannotBeMadeIsTold_data();
    void folderThatCannotBeMadeIsTold();
    void runFromItsOwnFolderKeepsIt_data();
    void runFromItsOwnFolderKeepsIt();
    void shippedFilesAreTheProgramsOwn_data();
    void shippedFilesAreTheProgramsOwn();

private:
    // A run of the executable in installedFolder() with HOME in the scratch folder and XDG_DATA_HOME
    // as given (unset when null).
    ProgramFolder openInstalled(const QString& dataHome = {});
    QString installedFolder() const { return dir_->filePath(u"usr/lib/listoved"_s); }
    QString home() const { return dir_->filePath(u"дом"_s); }

    std::unique_ptr<QTemporaryDir> dir_;
    QString working_;
};

void TestProgramFolder::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir().mkpath(installedFolder()));
    QVERIFY(QDir().mkpath(home()));
    // A relative XDG_DATA_HOME taken at its word would land in the working folder: the scratch one.
    working_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_->path()));
}

void TestProgramFolder::cleanup()
{
    QDir::setCurrent(working_);
    // The folder a test made unwritable is given back, so that the scratch folder can go.
    QFile::setPermissions(dir_->filePath(u"закрытая"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    dir_.reset();
}

ProgramFolder TestProgramFolder::openInstalled(const QString& dataHome)
{
    QProcessEnvironment environment;
    environment.insert(u"HOME"_s, home());
    if (!dataHome.isNull())
        environment.insert(u"XDG_DATA_HOME"_s, dataHome);
    return OpenProgramFolder(installedFolder(), {installedFolder(), kShipped}, environment);
}

void TestProgramFolder::installedRunMakesTheUsersFolder_data()
{
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("XDG_DATA_HOME unset: ~/.local/share") << QString() << u"дом/.local/share/listoved"_s;
    QTest::newRow("XDG_DATA_HOME empty: ~/.local/share") << u""_s << u"дом/.local/share/listoved"_s;
    QTest::newRow("XDG_DATA_HOME set") << u"@/данные"_s << u"данные/listoved"_s;
    QTest::newRow("XDG_DATA_HOME relative, which is invalid: ~/.local/share")
        << u"данные"_s << u"дом/.local/share/listoved"_s;
}

void TestProgramFolder::installedRunMakesTheUsersFolder()
{
    QFETCH(QString, dataHome);
    QFETCH(QString, expected);
    dataHome.replace(u"@"_s, dir_->path());

    const ProgramFolder place = openInstalled(dataHome);
    const QString folder = dir_->filePath(expected);
    QCOMPARE(place.problem, QString());
    QCOMPARE(place.path, folder);
    QCOMPARE(place.shippedFiles, kShipped);
    for (const QString& f : {folder, QString(folder + u"/datebase"_s), QString(folder + u"/bkground"_s)})
        QCOMPARE(modeOf(f), 0700);
    // The first-run files and nothing else: the help, the sound and the bitmaps stay where installed.
    for (QStringView name : ProgramFiles::FirstRun) {
        const QString file = folder + u'/' + name;
        QCOMPARE(fileBytes(file), fileBytes(kShipped + u'/' + name));
        QCOMPARE(modeOf(file), 0600);
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
             (QStringList{u"Manader.my"_s, u"Save"_s, u"bkground"_s, u"code"_s, u"datebase"_s, u"susfile"_s}));
    QCOMPARE(QDir(folder + u"/bkground"_s).entryList(QDir::Files), QStringList{u"bkground.file"_s});

    // The next start finds it ready and changes nothing.
    const QByteArray book = fileBytes(folder + u"/datebase/База.Datebase"_s);
    QCOMPARE(openInstalled(dataHome).path, folder);
    QCOMPARE(fileBytes(folder + u"/datebase/База.Datebase"_s), book);
}

void TestProgramFolder::folderThereKeepsTheBook()
{
    // A folder tools/install made earlier, its files left readable to others by an older version and
    // the autosave setting gone.
    const QString folder = home() + u"/.local/share/listoved"_s;
    const QByteArray book = databaseBytes({{u"Аров"_s, u"Иван"_s, u"Лесная, 3"_s, u"12-34-56"_s, u"друг"_s}});
    const QByteArray password = "\r\n"_ba;
    QVERIFY(QDir().mkpath(folder + u"/datebase"_s));
    writeFile(folder + u"/datebase/База.Datebase"_s, book);
    writeFile(folder + u"/code"_s, password);
    writeFile(folder + u"/listoved"_s, "an executable tools/install put there"_ba);
    QVERIFY(QFile::setPermissions(folder + u"/datebase/База.Datebase"_s,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                              QFile::ExeOther));

    const ProgramFolder place = openInstalled();
    QCOMPARE(place.problem, QString());
    QCOMPARE(place.path, folder);
    QCOMPARE(fileBytes(folder + u"/datebase/База.Datebase"_s), book);
    QCOMPARE(fileBytes(folder + u"/code"_s), password);
    QCOMPARE(fileBytes(folder + u"/Save"_s), fileBytes(kShipped + u"/Save"_s));
    QCOMPARE(fileBytes(folder + u"/listoved"_s), "an executable tools/install put there"_ba);
    QCOMPARE(modeOf(folder), 0700);
    QCOMPARE(modeOf(folder + u"/datebase/База.Datebase"_s), 0600);
    QCOMPARE(modeOf(folder + u"/Save"_s), 0600);
}

void TestProgramFolder::folderThatCannotBeMadeIsTold_data()
{
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("reason");
    QTest::newRow("in a folder nobody may write") << u"закрытая/данные"_s << u"нет доступа"_s;
    QTest::newRow("a file where the data folder would be")
        << u"файл"_s << u"на её месте или над ней стоит файл, а не папка"_s;
}

void TestProgramFolder::folderThatCannotBeMadeIsTold()
{
    QFETCH(QString, dataHome);
    QFETCH(QString, reason);
    QVERIFY(QDir().mkpath(dir_->filePath(u"закрытая"_s)));
    QVERIFY(QFile::setPermissions(dir_->filePath(u"закрытая"_s), QFile::ReadOwner | QFile::ExeOwner));
    writeFile(dir_->filePath(u"файл"_s), "not a folder"_ba);

    const ProgramFolder place = openInstalled(dir_->filePath(dataHome));
    const QString folder = dir_->filePath(dataHome) + u"/listoved"_s;
    QCOMPARE(place.problem, u"Папку программы «%1», где хранится книга, не удалось подготовить к работе (%2). "
                            u"Проверьте, что в неё и в папки над ней можно писать."_s.arg(folder, reason));
    QVERIFY(!QFileInfo::exists(folder));
}

void TestProgramFolder::runFromItsOwnFolderKeepsIt_data()
{
    QTest::addColumn<QString>("executableFolder");
    QTest::addColumn<QString>("installedFolder");
    QTest::newRow("a build or tools/install folder") << u"build/program"_s << u"usr/lib/listoved"_s;
    QTest::newRow("installed where this build does not install") << u"usr/lib/listoved"_s << u"usr/local/lib/listoved"_s;
    QTest::newRow("a folder beside the installed one's name") << u"usr/lib/listoved2"_s << u"usr/lib/listoved"_s;
}

void TestProgramFolder::runFromItsOwnFolderKeepsIt()
{
    QFETCH(QString, executableFolder);
    QFETCH(QString, installedFolder);
    const QString folder = dir_->filePath(executableFolder);
    QVERIFY(QDir().mkpath(folder));
    QProcessEnvironment environment;
    environment.insert(u"HOME"_s, home());

    const ProgramFolder place =
        OpenProgramFolder(folder, {dir_->filePath(installedFolder), kShipped}, environment);
    QCOMPARE(place.path, folder);
    QCOMPARE(place.shippedFiles, folder);
    QCOMPARE(place.problem, QString());
    QVERIFY(!QFileInfo::exists(home() + u"/.local"_s));
}

void TestProgramFolder::shippedFilesAreTheProgramsOwn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("shipped");
    QTest::newRow("the help text") << ProgramFiles::Help.toString() << true;
    QTest::newRow("the Ukrainian help text") << u"Справка.uk.txt"_s << true;
    QTest::newRow("the English help text") << u"Справка.en.txt"_s << true;
    QTest::newRow("the closing sound") << ProgramFiles::ClosingSound.toString() << true;
    QTest::newRow("a background bitmap") << u"bkground/Дерево.bmp"_s << true;
    QTest::newRow("the chosen background's file") << ProgramFiles::Background.toString() << false;
    QTest::newRow("the book") << ProgramFiles::Database.toString() << false;
    QTest::newRow("the password") << ProgramFiles::Password.toString() << false;
    QTest::newRow("the view settings") << ProgramFiles::ViewSettings.toString() << false;
}

void TestProgramFolder::shippedFilesAreTheProgramsOwn()
{
    QFETCH(QString, file);
    QFETCH(bool, shipped);
    QCOMPARE(ProgramFiles::ComesWithProgram(file), shipped);
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_program_folder.moc"
