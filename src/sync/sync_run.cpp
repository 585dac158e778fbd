#include "sync/sync_run.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <condition_variable>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SyncRun)
};

} // namespace

struct SyncRun::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    // Set on the GUI thread only; read there without the lock, by the worker under it.
    bool abandoned = false;
    std::atomic_bool stop = false;
};

namespace {

QString& ModulesFolder()
{
    static QString folder;
    return folder;
}

// Thrown in the worker when the book's call will never be made.
struct Abandoned {};

// The book of the GUI thread as the worker sees it: each call made there, the worker waiting.
template <typename SharedState> class GuiBook final : public SyncBook {
public:
    GuiBook(std::shared_ptr<SharedState> shared, QObject* gui, SyncBook& book)
        : shared_(std::move(shared))
        , gui_(gui)
        , book_(book)
    {
    }

    RecordTable entries() override
    {
        RecordTable table;
        call([&] { table = book_.entries(); });
        return table;
    }
    SyncState state(const QUrl& addressBook) override
    {
        SyncState state;
        call([&] { state = book_.state(addressBook); });
        return state;
    }
    void apply(const SyncPlan& plan) override
    {
        call([&] { book_.apply(plan); });
    }
    QList<Duplicates::DeclinedGroup> declinedGroups() override
    {
        QList<Duplicates::DeclinedGroup> groups;
        call([&] { groups = book_.declinedGroups(); });
        return groups;
    }
    void saveState(const SyncState& state) override
    {
        call([&] { book_.saveState(state); });
    }

private:
    template <typename Body> void call(Body body)
    {
        struct Call {
            bool ended = false;
            std::exception_ptr error;
        };
        const auto made = std::make_shared<Call>();
        // The body holds the worker's references: it runs only while the worker waits for it, never
        // after the run was abandoned (the worker has left then).
        QMetaObject::invokeMethod(
            gui_,
            [shared = shared_, made, body] {
                if (shared->abandoned)
                    return;
                try {
                    body();
                } catch (...) {
                    made->error = std::current_exception();
                }
                {
                    std::lock_guard lock(shared->mutex);
                    made->ended = true;
                }
                shared->changed.notify_all();
            },
            Qt::QueuedConnection);
        std::unique_lock lock(shared_->mutex);
        shared_->changed.wait(lock, [&] { return made->ended || shared_->abandoned; });
        if (!made->ended)
            throw Abandoned{};
        if (made->error)
            std::rethrow_exception(made->error);
    }

    std::shared_ptr<SharedState> shared_;
    QObject* gui_;
    SyncBook& book_;
};

} // namespace

QString SyncModulesFolder()
{
    return ModulesFolder().isEmpty() ? QCoreApplication::applicationDirPath() : ModulesFolder();
}

void SetSyncModulesFolder(const QString& folder)
{
    ModulesFolder() = folder;
}

SyncRun::SyncRun(ClientFactory makeClient, CardDavClient::Options options, QUrl addressBook, SyncBook& book,
                 std::function<void(const SyncRunOutcome&)> finished, QObject* parent)
    : QObject(parent)
    , shared_(std::make_shared<Shared>())
    , makeClient_(std::move(makeClient))
    , options_(std::move(options))
    , addressBook_(std::move(addressBook))
    , book_(book)
    , finished_(std::move(finished))
{
}

SyncRun::~SyncRun()
{
    // Whoever was to be told is going too.
    finished_ = nullptr;
    abandon();
    if (worker_.joinable())
        worker_.join();
}

void SyncRun::start()
{
    if (running_)
        return;
    if (worker_.joinable())
        worker_.join();
    running_ = true;
    shared_ = std::make_shared<Shared>();
    worker_ = std::thread([this, shared = shared_, makeClient = makeClient_, options = options_,
                           addressBook = addressBook_] {
        SyncRunOutcome outcome;
        try {
            GuiBook<Shared> book(shared, this, book_);
            // Made, used and destroyed in this thread, where its network manager lives.
            const std::unique_ptr<CardDavClient> client = makeClient(options);
            outcome.summary = Synchronise(*client, addressBook, book, QDateTime::currentDateTimeUtc(), &shared->stop);
            outcome.done = true;
        } catch (const CardDavError& e) {
            outcome.failure = e.sentence();
            outcome.httpStatus = e.httpStatus();
            outcome.untrustedCertificate = e.untrustedCertificate();
        } catch (const Abandoned&) {
            outcome.abandoned = true;
        } catch (...) {
            outcome.failure = Texts::tr("книжку не удалось сохранить, синхронизация прервана");
            outcome.bookError = std::current_exception();
        }
        outcome.finished = QDateTime::currentDateTime();
        QMetaObject::invokeMethod(
            this,
            [this, shared, outcome] {
                if (!shared->abandoned)
                    end(outcome);
            },
            Qt::QueuedConnection);
    });
}

void SyncRun::end(SyncRunOutcome outcome)
{
    running_ = false;
    // The worker has nothing left to do but to end.
    if (worker_.joinable())
        worker_.join();
    if (finished_)
        finished_(outcome);
}

bool SyncRun::waitFor(int ms)
{
    if (!running_)
        return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    // The loop ends with the run: finished is called from an event of this loop.
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!running_)
            loop.quit();
    });
    limit.start(ms);
    poll.start(20);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return !running_;
}

void SyncRun::abandon()
{
    if (!running_)
        return;
    running_ = false;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->abandoned = true;
    }
    shared_->stop = true;
    shared_->changed.notify_all();
    SyncRunOutcome outcome;
    outcome.abandoned = true;
    outcome.failure = Texts::tr("синхронизация прервана до конца; остальное будет сделано в следующий раз");
    outcome.finished = QDateTime::currentDateTime();
    if (finished_)
        finished_(outcome);
}
