// The synchronisation as the main window runs it. Synchronise works in a worker thread (SyncRun);
// every step on the book comes here, to the thread of the window, as one call while the worker
// waits: the book it reads is the book as stored (edits typed into the fields and not yet moved on
// from stay in the fields, as at a save), and what it changes is shown, saved by the window's own
// save and then followed by the state file. While a run is under way the commands that change the
// book are disabled; the rest of the window works on.

#include "main_window/main_window.h"

#include "data/program_files.h"
#include "errors/app_error.h"
#include "platform/prompts.h"
#include "sync/keyring.h"
#include "sync/sync_account.h"
#include "sync/sync_run.h"

#include <QFileInfo>
#include <QLocale>

// Named, not included: the program's registry of windows knows its class.
class SyncWindow;

using namespace Qt::StringLiterals;

namespace {

// Each request of a run, and the exit's run as a whole, at most.
constexpr int kRequestLimitMs = 30000;

QString TimeText(const QDateTime& time)
{
    return QLocale(QLocale::Russian).toString(time.toLocalTime(), u"dd.MM.yyyy HH:mm"_s);
}

std::unique_ptr<Keyring> KeyringOrNone()
{
    try {
        return LoadKeyring(SyncModulesFolder());
    } catch (const AppError&) {
        // No keyring module: the password lives in memory for the run.
        return nullptr;
    }
}

} // namespace

class MainWindow::WindowSyncBook final : public SyncBook {
public:
    explicit WindowSyncBook(MainWindow& window)
        : window_(window)
    {
    }
    RecordTable entries() override { return window_.table_; }
    SyncState state(const QUrl& addressBook) override
    {
        return SyncStateFile::Read(window_.syncStatePath(), addressBook);
    }
    void apply(const SyncPlan& plan) override { window_.applySyncPlan(plan); }
    QList<Duplicates::DeclinedGroup> declinedGroups() override
    {
        return DeclinedGroupsFile::Read(DeclinedGroupsFile::PathBeside(window_.database_.path()));
    }
    // The state names only entries the book's file holds with their identities (made at the load, or
    // new since the last save): the book is saved first, the window's way.
    void saveState(const SyncState& state) override
    {
        window_.database_.Save(window_.table_, SaveStyle::Marked);
        SyncStateFile::Write(state, window_.syncStatePath());
    }

private:
    MainWindow& window_;
};

// Here, where the synchronisation's parts are whole: a run still going is given up and its worker
// waited for (it ends after its request under way).
MainWindow::~MainWindow() = default;

QString MainWindow::syncStatePath() const
{
    return SyncStateFile::PathBeside(database_.path());
}

void MainWindow::applySyncPlan(const SyncPlan& plan)
{
    // An empty book with nothing typed shows the server's first entry, as an import into it does.
    const bool emptyBook = table_.RecordCount == 0 && shownFieldsEmpty();
    const bool newRecordForm = !emptyBook && (table_.RecordCount == 0 || showingNewRecordForm());
    const QString shownUid = newRecordForm || emptyBook ? QString() : table_[table_.CurrentIndex].Identity.uid;
    bool shownChanged = emptyBook;
    for (const Record& r : plan.replacements)
        shownChanged = shownChanged || r.Identity.uid == shownUid;
    shownChanged = shownChanged || plan.removals.contains(shownUid);

    // What came in and what changed stay when the removals are taken back: taken back, an entry
    // deleted on the server goes up again at the next run, while an undone addition would be deleted
    // there.
    SyncPlan incoming;
    incoming.additions = plan.additions;
    incoming.replacements = plan.replacements;
    ApplyToBook(incoming, table_);
    if (!plan.removals.isEmpty()) {
        showAfterSync(newRecordForm, shownChanged);
        RememberForUndo();
        SyncPlan leaving;
        leaving.removals = plan.removals;
        ApplyToBook(leaving, table_);
    } else if (!plan.additions.isEmpty() || !plan.replacements.isEmpty()) {
        ForgetUndo();
    }
    showAfterSync(newRecordForm, shownChanged);
    database_.Save(table_, SaveStyle::Marked);
    SyncStateFile::Write(plan.state, syncStatePath());
}

void MainWindow::showAfterSync(bool newRecordForm, bool shownChanged)
{
    RefillList();
    if (table_.RecordCount == 0) {
        table_.CurrentIndex = 0;
        table_.ShowingLastRecord = false;
        emptyShownFields();
        setForwardPicture(ForwardPicture::NewRecord);
    } else if (newRecordForm) {
        // The form of a new entry stays as typed, behind the last entry.
        table_.CurrentIndex = table_.RecordCount;
        table_.ShowingLastRecord = false;
        SelectListLine(-1);
        setForwardPicture(ForwardPicture::NewRecord);
    } else {
        // The shown entry's typed edits stay unless the server changed or removed it: then it is shown
        // anew, as a click on its line shows it.
        if (shownChanged)
            ShowRecord();
        table_.ShowingLastRecord = table_.CurrentIndex == table_.RecordCount;
        SelectListLine(table_.CurrentIndex - 1);
        setForwardPicture(ForwardPicture::Arrow);
    }
    UpdateBackButton();
    UpdateRecordLabel();
}

bool MainWindow::synchronise(const SyncAccount& account, const QString& password,
                             std::function<void(const SyncRunOutcome&)> done)
{
    if (synchronising() || exiting_)
        return false;
    if (!syncBook_)
        syncBook_ = std::make_unique<WindowSyncBook>(*this);
    CardDavClient::Options options;
    options.user = account.user;
    options.password = password;
    options.allowPlainHttp = account.allowPlainHttp;
    options.trustedCertificate = account.trustedCertificate;
    options.timeoutMs = kRequestLimitMs;
    // The last run's worker has ended (it told so); an abandoned one ends after its request.
    syncRun_.reset();
    syncRun_ = std::make_unique<SyncRun>(
        [](const CardDavClient::Options& o) { return LoadCardDavClient(SyncModulesFolder(), o); }, options,
        account.addressBook, *syncBook_,
        [this, done = std::move(done)](const SyncRunOutcome& outcome) {
            syncEnded(outcome);
            if (done)
                done(outcome);
        });
    syncStatus_ = tr("Синхронизация идёт…");
    setSyncBusy(true);
    syncRun_->start();
    return true;
}

bool MainWindow::synchronising() const
{
    return syncRun_ && syncRun_->running();
}

void MainWindow::setSyncBusy(bool busy)
{
    QAction* const actions[] = {ui_.deleteAction,       ui_.deleteAllAction,     ui_.restoreDeletedAction,
                                ui_.forwardAction,      ui_.backAction,          ui_.insertAboveAction,
                                ui_.insertBelowAction,  ui_.sortAscendingAction, ui_.sortDescendingAction,
                                ui_.mergeDatabaseAction, ui_.importContactsAction};
    for (QAction* a : actions)
        a->setEnabled(!busy);
    QWidget* const controls[] = {ui_.backButton,          ui_.forwardButton,        ui_.forwardToolButton,
                                 ui_.deleteToolButton,    ui_.mergeDatabaseToolButton, ui_.sortAscendingToolButton,
                                 ui_.sortDescendingToolButton, ui_.insertBelowToolButton, ui_.insertAboveToolButton,
                                 ui_.mergePanel};
    for (QWidget* w : controls)
        w->setEnabled(!busy);
    // The progress: in the caption, and the pointer of a program at work that still takes input.
    if (busy) {
        setWindowTitle(tr("Листовед — синхронизация…"));
        setCursor(Qt::BusyCursor);
        return;
    }
    setWindowTitle(tr("Листовед"));
    unsetCursor();
    ui_.restoreDeletedAction->setEnabled(undo_.has_value());
    UpdateBackButton();
}

void MainWindow::syncEnded(const SyncRunOutcome& outcome)
{
    setSyncBusy(false);
    const QString when = TimeText(outcome.finished);
    if (outcome.done)
        //: %1 the date and time it ended, %2 what was received and sent (a list)
        syncStatus_ = tr("Синхронизация %1: %2").arg(when, SyncSummaryText(outcome.summary));
    else
        //: %1 the date and time it ended, %2 why it failed
        syncStatus_ = tr("Синхронизация %1 не удалась: %2").arg(when, outcome.failure);
    // A failed save is reported as every save of the window is.
    if (outcome.bookError && !exiting_)
        trapped([&] { std::rethrow_exception(outcome.bookError); });
}

QString MainWindow::syncStatus() const
{
    if (!syncStatus_.isEmpty())
        return syncStatus_;
    const QFileInfo state(syncStatePath());
    if (!state.exists())
        return tr("Книжка ещё не синхронизирована");
    return tr("Последняя синхронизация: %1").arg(TimeText(state.lastModified()));
}

std::optional<QString> MainWindow::syncPassword(const SyncAccount& account)
{
    if (account.user.isEmpty())
        return QString();
    const QString key = PasswordKey(account);
    if (syncPasswords_.contains(key))
        return syncPasswords_.value(key);
    if (const auto keyring = KeyringOrNone()) {
        QString password;
        if (keyring->read(key, password) == Keyring::Outcome::Done)
            return password;
    }
    return std::nullopt;
}

void MainWindow::keepSyncPassword(const SyncAccount& account, const QString& password)
{
    const QString key = PasswordKey(account);
    if (const auto keyring = KeyringOrNone())
        if (keyring->write(key, password) == Keyring::Outcome::Done) {
            syncPasswords_.remove(key);
            return;
        }
    syncPasswords_.insert(key, password);
}

void MainWindow::forgetSyncPassword(const SyncAccount& account)
{
    const QString key = PasswordKey(account);
    syncPasswords_.remove(key);
    if (const auto keyring = KeyringOrNone())
        keyring->remove(key);
}

void MainWindow::SynchroniseAtStartUp()
{
    if (syncedAtStartUp_)
        return;
    syncedAtStartUp_ = true;
    const auto account = SyncAccountFile::Read(SyncAccountFile::PathBeside(database_.path()));
    if (!account || !account->automatic)
        return;
    if (const auto password = syncPassword(*account))
        synchronise(*account, *password, {});
    else
        context_.show(WindowOf<SyncWindow>); // it asks for the password
}

void MainWindow::finishSyncBeforeExit()
{
    if (!sessionEnding_ && !synchronising()) {
        const auto account = SyncAccountFile::Read(SyncAccountFile::PathBeside(database_.path()));
        if (account && account->automatic)
            if (const auto password = syncPassword(*account)) {
                exiting_ = false; // synchronise refuses inside the exit
                synchronise(*account, *password, {});
                exiting_ = true;
            }
    }
    if (!synchronising())
        return;
    if (!sessionEnding_)
        syncRun_->waitFor(ExitSyncLimitMs);
    // Past the limit the book is saved without the rest of the run, which the next one does.
    if (synchronising())
        syncRun_->abandon();
}
