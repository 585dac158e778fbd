#include "program/command_line.h"

#include "platform/folder_lock.h"
#include "program/arguments.h"
#include "program/program_folder.h"

#include "data/contacts_texts.h"
#include "data/contacts_transfer.h"
#include "data/database_file.h"
#include "data/interface_language.h"
#include "data/line_file.h"
#include "data/program_files.h"
#include "data/record_table.h"
#include "errors/app_error.h"
#include "operations/duplicates.h"
#include "sync/carddav_client.h"
#include "sync/keyring.h"
#include "sync/sync_account.h"
#include "sync/sync_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

constexpr int kDone = 0;
constexpr int kNothingDone = 1;
constexpr int kWrongArguments = 2;

// How the synchronisation is set up from the command line, for the texts that tell it.
QString setUpLine()
{
    //: the words in capitals name what the user writes there, as in --help
    return Texts::tr("listoved --sync АДРЕС --user ИМЯ --password-stdin");
}

struct Request {
    enum class Kind { Help, Version, Import, Export, Duplicates, Sync };
    Kind kind = Kind::Help;
    QStringList files;
    bool vcard4 = false;
    // The synchronisation's set-up: the server (files' one argument), the user and the password's source.
    QString user;
    bool passwordStdin = false;
    // The SHA-256 fingerprint of the server's certificate the user chose to trust; empty for none.
    QString trustedCertificate;
    // Why the arguments ask for nothing that can be done; empty when they are right.
    QString problem;
};

// The rest of parse() for --sync: the set-up form names the server, the user and --password-stdin.
Request parseSync(Request r, bool user, bool trust, const QString& windowOption)
{
    r.kind = Request::Kind::Sync;
    if (!windowOption.isEmpty())
        r.problem = Texts::tr("ключ %1 — для окна, а --sync работает без окна").arg(windowOption);
    else if (r.vcard4)
        r.problem = Texts::tr("--vcard-4 относится к --export");
    else if (r.files.size() > 1)
        r.problem = Texts::tr("лишний аргумент %1: после --sync назовите не больше одного адреса").arg(r.files[1]);
    else if (user && r.user.isEmpty())
        r.problem = Texts::tr("после --user назовите имя пользователя");
    else if (trust && r.trustedCertificate.isEmpty())
        r.problem = Texts::tr("после --trust-certificate назовите отпечаток SHA-256 сертификата сервера");
    else if (r.files.isEmpty() && (user || trust))
        r.problem = Texts::tr("%1 относится к настройке синхронизации: %2")
                        .arg(user ? u"--user" : u"--trust-certificate", setUpLine());
    else if (!r.files.isEmpty() && !user)
        r.problem = Texts::tr("назовите пользователя сервера: %1").arg(setUpLine());
    else if (!r.files.isEmpty() && !r.passwordStdin)
        r.problem = Texts::tr("пароль читается со стандартного ввода: %1").arg(setUpLine());
    return r;
}

Request parse(const QStringList& arguments)
{
    Request r;
    bool help = false;
    bool version = false;
    bool import = false;
    bool exportBook = false;
    bool duplicates = false;
    bool sync = false;
    bool user = false;
    bool trust = false;
    bool onlyFiles = false;
    // The first of Qt's options, which only the window takes, and the first argument beside --version.
    QString windowOption;
    QString besideVersion;
    // Qt's options are told by the front's lists, which read the arguments as bytes.
    std::vector<QByteArray> bytes;
    for (const QString& a : arguments)
        bytes.push_back(a.toUtf8());
    const std::vector<std::string_view> views(bytes.begin(), bytes.end());
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (besideVersion.isEmpty() && a != u"--version" && a != u"-V")
            besideVersion = a;
        if (onlyFiles || a == u"-" || !a.startsWith(u'-'))
            r.files << a;
        else if (a == u"--")
            onlyFiles = true;
        else if (a == u"--help" || a == u"-h")
            help = true;
        else if (a == u"--version" || a == u"-V")
            version = true;
        else if (a == u"--import")
            import = true;
        else if (a == u"--export")
            exportBook = true;
        else if (a == u"--vcard-4")
            r.vcard4 = true;
        else if (a == u"--duplicates")
            duplicates = true;
        // Before Qt's options, which have an X11 flag "-sync" of their own.
        else if (a == u"--sync")
            sync = true;
        else if (a == u"--user") {
            user = true;
            if (i + 1 < arguments.size())
                r.user = arguments[++i];
        } else if (a == u"--trust-certificate") {
            trust = true;
            if (i + 1 < arguments.size())
                r.trustedCertificate = arguments[++i];
        } else if (a == u"--password-stdin")
            r.passwordStdin = true;
        // Whatever follows such an option is a password, which is never repeated.
        else if (a.startsWith(u"--password")) {
            if (r.problem.isEmpty())
                r.problem = Texts::tr("пароль не передаётся аргументом: его видели бы другие программы; дайте его "
                                      "одной строкой на стандартный ввод с ключом --password-stdin");
        } else if (const std::size_t taken = QtOptionLength(views, static_cast<std::size_t>(i))) {
            if (windowOption.isEmpty())
                windowOption = a;
            i += static_cast<qsizetype>(taken) - 1;
        } else if (r.problem.isEmpty())
            r.problem = Texts::tr("неизвестный ключ %1").arg(a);
    }
    if (help) {
        r.problem.clear();
        return r;
    }
    if (!r.problem.isEmpty())
        return r;
    if (version) {
        if (!besideVersion.isEmpty())
            r.problem = Texts::tr("лишний аргумент %1: --version других не принимает").arg(besideVersion);
        r.kind = Request::Kind::Version;
        return r;
    }
    if (duplicates) {
        if (import || exportBook || sync)
            r.problem = Texts::tr("--duplicates выполняется отдельно от --import, --export и --sync");
        else if (user || r.passwordStdin)
            r.problem = Texts::tr("%1 относится к --sync").arg(user ? u"--user" : u"--password-stdin");
        else if (r.vcard4)
            r.problem = Texts::tr("--vcard-4 относится к --export");
        else if (!windowOption.isEmpty())
            r.problem = Texts::tr("ключ %1 — для окна, а --duplicates работает без окна").arg(windowOption);
        else if (!r.files.isEmpty())
            r.problem = Texts::tr("лишний аргумент %1: --duplicates файлов не принимает").arg(r.files.constFirst());
        r.kind = Request::Kind::Duplicates;
        return r;
    }
    if (sync && (import || exportBook))
        r.problem = Texts::tr("--sync и %1 нельзя выполнить за один раз").arg(import ? u"--import" : u"--export");
    else if (sync)
        return parseSync(r, user, trust, windowOption);
    else if (user || r.passwordStdin || trust)
        r.problem = Texts::tr("%1 относится к --sync")
                        .arg(user    ? u"--user"
                             : trust ? u"--trust-certificate"
                                     : u"--password-stdin");
    else if (import && exportBook)
        r.problem = Texts::tr("--import и --export нельзя выполнить за один раз");
    else if (!windowOption.isEmpty() && (import || exportBook))
        r.problem = Texts::tr("ключ %1 — для окна, а --import и --export работают без окна").arg(windowOption);
    else if (!import && !exportBook)
        r.problem = Texts::tr("--vcard-4 относится к --export");
    else if (import && r.files.isEmpty())
        r.problem = Texts::tr("после --import назовите хотя бы один файл");
    else if (import && r.vcard4)
        r.problem = Texts::tr("--vcard-4 относится к --export");
    else if (exportBook && r.files.size() != 1)
        r.problem = Texts::tr("после --export назовите один файл");
    else if (exportBook && r.vcard4 && ContactsFormatOf(r.files.constFirst()) == ContactsFormat::Csv)
        r.problem = Texts::tr("--vcard-4 относится только к визитным карточкам (.vcf, .vcard)");
    r.kind = import ? Request::Kind::Import : Request::Kind::Export;
    return r;
}

class Run {
public:
    Run(const QString& programFolder, const QString& modulesFolder)
        : folder_(programFolder)
        , modules_(modulesFolder)
        , database_(programFolder + u'/' + ProgramFiles::Database)
    {
    }

    int importFiles(const QStringList& files);
    int exportBook(const QString& file, bool vcard4);
    int listDuplicates();
    int synchronise(const Request& request);

private:
    // The password's line on standard input, the line break taken off; none when there is no line.
    static std::optional<QString> passwordLine();
    // The run of a set-up or set-up account, to its summary.
    int synchroniseWith(const SyncAccount& account, const QString& password, bool setUp);
    // False (and said why) when the book cannot be read whole.
    bool loadBook();
    int refuse(const QString& text)
    {
        err_ << text << Qt::endl;
        return kNothingDone;
    }
    static QString shown(const QString& file) { return QDir::toNativeSeparators(file); }

    QString folder_;
    // Where the keyring's and the CardDAV client's modules lie: beside the executable.
    QString modules_;
    DatabaseFile database_;
    std::unique_ptr<RecordTable> book_ = std::make_unique<RecordTable>();
    QTextStream out_{stdout};
    QTextStream err_{stderr};
};

bool Run::loadBook()
{
    try {
        database_.Load(*book_);
        return true;
    } catch (const AppError& e) {
        refuse(Texts::tr("Книга %1 не читается целиком: %2. Ничего не сделано.")
                   .arg(shown(database_.path()), FileFailureText(e.code())));
        return false;
    }
}

int Run::importFiles(const QStringList& files)
{
    if (!loadBook())
        return kNothingDone;
    const auto declined = DeclinedGroupsFile::Read(DeclinedGroupsFile::PathBeside(database_.path()));
    QStringList lines;
    int added = 0;
    for (const QString& file : files) {
        const auto format = ContactsFormatOf(file);
        if (!format)
            return refuse(Texts::tr("%1: %2. Книга не изменена.").arg(shown(file), UnknownFormatText()));
        LineFile::UserFile read;
        try {
            read = LineFile::readUserFile(file, ContactsFileLimit);
        } catch (const AppError& e) {
            return refuse(Texts::tr("%1: %2. Книга не изменена.").arg(shown(file), FileFailureText(e.code())));
        }
        if (read.refusal != LineFile::UserFile::Refusal::None)
            return refuse(Texts::tr("%1: %2. Книга не изменена.").arg(shown(file), UnreadFileText(read.refusal)));
        const int before = book_->RecordCount;
        ImportSummary summary;
        try {
            summary = ImportContacts(std::move(read.bytes), *format, *book_);
        } catch (const std::bad_alloc&) {
            return refuse(
                Texts::tr("%1: %2. Книга не изменена.").arg(shown(file), FileFailureText(ErrorCode::OutOfMemory)));
        }
        if (summary.outcome != ImportSummary::Outcome::Imported)
            return refuse(
                Texts::tr("%1: %2. Книга не изменена.").arg(shown(file), ImportRefusalText(summary, *format, before)));
        const int likelySame = summary.added > 0 ? Duplicates::AddedLikelySame(*book_, before + 1, declined) : 0;
        lines << u"%1: %2%3"_s.arg(shown(file), ImportSummaryText(summary), Duplicates::AddedLikelySameText(likelySame));
        added += summary.added;
    }
    // A book nothing was added to is not written at all: it stays as it was, byte for byte.
    if (added > 0) {
        try {
            database_.Save(*book_, SaveStyle::Marked);
        } catch (const AppError& e) {
            return refuse(Texts::tr("Книга %1 не записана: %2. Она осталась прежней.")
                              .arg(shown(database_.path()), FileFailureText(e.code())));
        }
    }
    for (const QString& line : std::as_const(lines))
        out_ << line << Qt::endl;
    return kDone;
}

int Run::exportBook(const QString& file, bool vcard4)
{
    const auto format = ContactsFormatOf(file);
    if (!format)
        return refuse(Texts::tr("%1: %2. Ничего не записано.").arg(shown(file), UnknownFormatText()));
    if (!loadBook())
        return kNothingDone;
    const VCardVersion version = vcard4 ? VCardVersion::V4 : VCardVersion::V3;
    const QByteArray bytes = ExportBook(*book_, *format, version);
    try {
        // The file is the user's, in a folder of the user's.
        LineFile::replaceFile(file, bytes, LineFile::FileAccess::Document);
    } catch (const AppError& e) {
        return refuse(Texts::tr("%1: %2. Ничего не записано.").arg(shown(file), FileFailureText(e.code())));
    }
    out_ << u"%1: %2"_s.arg(shown(file), ExportSummaryText(book_->RecordCount, *format, version)) << Qt::endl;
    return kDone;
}

int Run::listDuplicates()
{
    if (!loadBook())
        return kNothingDone;
    const auto declined = DeclinedGroupsFile::Read(DeclinedGroupsFile::PathBeside(database_.path()));
    const QList<QList<int>> groups = Duplicates::FindGroups(*book_, declined);
    for (qsizetype g = 0; g < groups.size(); ++g) {
        if (g > 0)
            out_ << Qt::endl;
        for (const int slot : groups[g])
            out_ << book_->ListLine(slot) << Qt::endl;
    }
    return kDone;
}

// The run's client: counts the requests the server answered, and calls firstListing once after the
// first listing's answer (the password is right and the address book is there), before the run goes on.
class WatchedClient final : public CardDavClient {
public:
    WatchedClient(CardDavClient& client, std::function<void()> firstListing)
        : client_(client)
        , firstListing_(std::move(firstListing))
    {
    }

    QList<AddressBookInfo> discover(const QString& server) override { return answered(client_.discover(server)); }
    CollectionChanges changes(const QUrl& collection, const QByteArray& syncToken,
                              const QHash<QString, QByteArray>& knownEtags) override
    {
        CollectionChanges changes = client_.changes(collection, syncToken, knownEtags);
        if (firstListing_)
            std::exchange(firstListing_, {})();
        return answered(std::move(changes));
    }
    WriteResult put(const QUrl& collection, const QString& href, const QByteArray& bytes,
                    const QByteArray& ifMatch) override
    {
        return answered(client_.put(collection, href, bytes, ifMatch));
    }
    WriteResult remove(const QUrl& collection, const QString& href, const QByteArray& ifMatch) override
    {
        return answered(client_.remove(collection, href, ifMatch));
    }

    int answers() const { return answers_; }

private:
    template <typename T> T answered(T result)
    {
        ++answers_;
        return result;
    }

    CardDavClient& client_;
    std::function<void()> firstListing_;
    int answers_ = 0;
};

std::optional<QString> Run::passwordLine()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return std::nullopt;
    // A password is short; a longer line is cut there, as a terminal would cut it.
    QByteArray line = in.readLine(4096);
    if (line.isEmpty())
        return std::nullopt;
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromLocal8Bit(line);
}

int Run::synchronise(const Request& request)
{
    const QString accountPath = SyncAccountFile::PathBeside(database_.path());
    if (request.files.isEmpty()) {
        const std::optional<SyncAccount> account = SyncAccountFile::Read(accountPath);
        if (!account)
            return refuse(
                Texts::tr("Синхронизация книги %1 не настроена. Настройте её так: %2 (пароль — одной строкой на "
                          "стандартный ввод) или в окне программы. Ничего не сделано.")
                    .arg(shown(database_.path()), setUpLine()));
        const QString server = account->addressBook.host();
        QString password;
        if (request.passwordStdin) {
            const std::optional<QString> line = passwordLine();
            if (!line)
                return refuse(Texts::tr("На стандартном вводе нет строки с паролем. Ничего не сделано."));
            password = *line;
        } else {
            Keyring::Outcome outcome = Keyring::Outcome::Unavailable;
            try {
                outcome = LoadKeyring(modules_)->read(PasswordKey(*account), password);
            } catch (const AppError&) {
                // Without its module there is no keyring either.
            }
            if (outcome == Keyring::Outcome::NotFound)
                return refuse(
                    Texts::tr("Пароля пользователя %1 для сервера %2 нет в связке ключей. Дайте его одной строкой на "
                              "стандартный ввод: listoved --sync --password-stdin. Ничего не сделано.")
                        .arg(account->user, server));
            if (outcome != Keyring::Outcome::Done)
                return refuse(
                    Texts::tr("Связка ключей недоступна, и пароль пользователя %1 для сервера %2 взять неоткуда. Дайте "
                              "его одной строкой на стандартный ввод: listoved --sync --password-stdin. Ничего не "
                              "сделано.")
                        .arg(account->user, server));
        }
        return synchroniseWith(*account, password, false);
    }

    const std::optional<QString> password = passwordLine();
    if (!password)
        return refuse(Texts::tr("На стандартном вводе нет строки с паролем. Ничего не сделано."));
    SyncAccount account;
    account.server = request.files.constFirst();
    account.user = request.user;
    account.trustedCertificate = request.trustedCertificate.toLatin1();
    CardDavClient::Options options;
    options.user = account.user;
    options.password = *password;
    options.trustedCertificate = account.trustedCertificate;
    QList<AddressBookInfo> found;
    try {
        found = LoadCardDavClient(modules_, options)->discover(account.server);
    } catch (const CardDavError& e) {
        return refuse(Texts::tr("Синхронизация не настроена: %1. Ничего не сделано.").arg(e.sentence()));
    } catch (const AppError& e) {
        return refuse(Texts::tr("Синхронизация не настроена: %1 Ничего не сделано.").arg(e.note()));
    }
    if (found.isEmpty())
        return refuse(Texts::tr("На сервере %1 у пользователя %2 нет ни одной адресной книги. Ничего не сделано.")
                          .arg(account.server, account.user));
    if (found.size() > 1) {
        QStringList books;
        for (const AddressBookInfo& book : std::as_const(found))
            books << (book.displayName.isEmpty()
                          ? book.url.toDisplayString()
                          : Texts::tr("%1 («%2»)").arg(book.url.toDisplayString(), book.displayName));
        return refuse(
            Texts::tr("На сервере %1 у пользователя %2 несколько адресных книг: %3. Назовите после --sync полный "
                      "адрес одной из них. Ничего не сделано.")
                .arg(account.server, account.user, books.join(u", "_s)));
    }
    account.addressBook = found.constFirst().url;
    return synchroniseWith(account, *password, true);
}

int Run::synchroniseWith(const SyncAccount& account, const QString& password, bool setUp)
{
    CardDavClient::Options options;
    options.user = account.user;
    options.password = password;
    options.allowPlainHttp = account.allowPlainHttp;
    options.trustedCertificate = account.trustedCertificate;
    std::unique_ptr<CardDavClient> client;
    std::unique_ptr<FileSyncBook> book;
    try {
        client = LoadCardDavClient(modules_, options);
        book = std::make_unique<FileSyncBook>(database_.path());
    } catch (const AppError& e) {
        if (!client)
            return refuse(Texts::tr("Синхронизация не выполнена: %1 Ничего не сделано.").arg(e.note()));
        return refuse(Texts::tr("Книга %1 не читается целиком: %2. Ничего не сделано.")
                          .arg(shown(database_.path()), FileFailureText(e.code())));
    }
    // A set-up is kept once the server took the password and showed the address book: a wrong
    // password or address sets up nothing.
    bool passwordKept = true;
    // The password first: a run killed between the two leaves either no account, or one whose
    // password is kept when a keyring is there.
    const auto keepAccount = [&] {
        Keyring::Outcome outcome = Keyring::Outcome::Unavailable;
        try {
            outcome = LoadKeyring(modules_)->write(PasswordKey(account), password);
        } catch (const AppError&) {
            // Without its module there is no keyring either.
        }
        passwordKept = outcome == Keyring::Outcome::Done;
        SyncAccountFile::Write(account, SyncAccountFile::PathBeside(database_.path()));
    };
    WatchedClient watched(*client, setUp ? std::function<void()>(keepAccount) : std::function<void()>());
    const QString shownBook = account.addressBook.toDisplayString();
    const QString after =
        Texts::tr("Сделанное до этого сохранено, остальное сделает следующий запуск listoved --sync.");
    SyncSummary summary;
    try {
        summary = Synchronise(watched, account.addressBook, *book);
    } catch (const CardDavError& e) {
        return refuse(Texts::tr("Синхронизация с %1 %2: %3. %4")
                          .arg(shownBook, watched.answers() == 0 ? Texts::tr("не выполнена") : Texts::tr("прервана"),
                               e.sentence(), watched.answers() == 0 ? Texts::tr("Книга не изменена.") : after));
    } catch (const AppError& e) {
        const QString file = e.filePath().isEmpty() ? database_.path() : e.filePath();
        return refuse(Texts::tr("Синхронизация с %1 прервана: файл %2 не записан: %3. %4")
                          .arg(shownBook, shown(file), FileFailureText(e.code()),
                               watched.answers() == 0 ? Texts::tr("Книга не изменена.") : after));
    }
    if (summary.tooManyEntries)
        return refuse(Texts::tr("%1: %2. Книга не изменена.").arg(shownBook, SyncSummaryText(summary)));
    QString line = u"%1: %2"_s.arg(shownBook, SyncSummaryText(summary));
    if (setUp && !passwordKept)
        line += Texts::tr("; пароль не сохранён: связки ключей нет, и listoved --sync понадобится снова дать его с "
                          "--password-stdin");
    out_ << line << Qt::endl;
    return kDone;
}

} // namespace

QStringList FilesToOffer(const QStringList& arguments)
{
    QStringList files;
    bool onlyFiles = false;
    for (const QString& a : arguments) {
        if (!onlyFiles && a == u"--")
            onlyFiles = true;
        else if (onlyFiles || !a.startsWith(u'-'))
            files << QFileInfo(a).absoluteFilePath();
    }
    return files;
}

int RunCommandLine(const QStringList& arguments, const QString& executableFolder)
{
    const Request request = parse(arguments);
    if (!request.problem.isEmpty()) {
        QTextStream(stderr) << Texts::tr("listoved: %1. Справка: listoved --help").arg(request.problem) << Qt::endl;
        return kWrongArguments;
    }
    // The same bytes the front writes when the option comes alone.
    if (request.kind == Request::Kind::Help) {
        const std::string_view help = HelpText(DesktopLanguage());
        std::fwrite(help.data(), 1, help.size(), stdout);
        return kDone;
    }
    if (request.kind == Request::Kind::Version) {
        const std::string_view version = VersionText(DesktopLanguage());
        std::fwrite(version.data(), 1, version.size(), stdout);
        std::fputc('\n', stdout);
        return kDone;
    }

    const ProgramFolder place = OpenProgramFolder(executableFolder);
    if (!place.problem.isEmpty()) {
        QTextStream(stderr) << Texts::tr("listoved: %1 Ничего не сделано.").arg(place.problem) << Qt::endl;
        return kNothingDone;
    }
    const QString& programFolder = place.path;
    FolderLock lock(FolderLock::fileIn(programFolder));
    const FolderLock::Outcome locked = lock.tryLock();
    // On a read-only medium nobody can write the book: an export or a listing, which only read it, need
    // no lock.
    const bool readOnlyExport = locked == FolderLock::Outcome::Failed && lock.error() == EROFS &&
                                (request.kind == Request::Kind::Export || request.kind == Request::Kind::Duplicates);
    if (locked != FolderLock::Outcome::Locked && !readOnlyExport) {
        const QString folder = QDir::toNativeSeparators(programFolder);
        QTextStream err(stderr);
        if (locked == FolderLock::Outcome::Held)
            err << Texts::tr("Листовед сейчас открыт на папке %1. Закройте программу и повторите: пока она открыта, "
                             "её сохранение при выходе записало бы книгу поверх. Ничего не сделано.")
                       .arg(folder);
        else if (lock.error() == ENOSPC || lock.error() == EDQUOT)
            err << Texts::tr("Папку %1 не удалось занять для работы с книгой: на диске нет места. Ничего не сделано.")
                       .arg(folder);
        else if (lock.error() == EROFS)
            err << Texts::tr(
                       "Папку %1 не удалось занять для работы с книгой: она на носителе только для чтения, книгу в "
                       "ней не изменить. Ничего не сделано.")
                       .arg(folder);
        else
            err << Texts::tr("Папку %1 не удалось занять для работы с книгой (нет доступа к ней?). Ничего не сделано.")
                       .arg(folder);
        err << Qt::endl;
        return kNothingDone;
    }

    Run run(programFolder, executableFolder);
    if (request.kind == Request::Kind::Duplicates)
        return run.listDuplicates();
    if (request.kind == Request::Kind::Sync)
        return run.synchronise(request);
    return request.kind == Request::Kind::Import ? run.importFiles(request.files)
                                                 : run.exportBook(request.files.constFirst(), request.vcard4);
}
