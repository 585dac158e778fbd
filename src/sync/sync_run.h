#pragma once

// A synchronisation run of the window, in a worker thread of its own, so that the window stays
// responsive while the server answers. The CardDAV client is made in that thread (its network
// manager lives there); the book's calls (SyncBook) are handed to the thread of the SyncRun object,
// the GUI thread, where the book and its saves live, and the worker waits for each.
//
// The worker never waits for a GUI thread that no longer runs its loop: abandon() (the exit past its
// time limit, the end of the session, the window's destruction) makes every call of the book waiting
// or still to come fail at once, and the run ends after the request under way without touching the
// book again. A worker still inside its request when the process ends is simply ended with it.

#include "sync/carddav_client.h"
#include "sync/sync_session.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <exception>
#include <functional>
#include <memory>
#include <thread>

// Where the CardDAV and keyring modules are loaded from: the program's folder, unless a test's own
// build points elsewhere.
QString SyncModulesFolder();
void SetSyncModulesFolder(const QString& folder);

// How a run ended.
struct SyncRunOutcome {
    // Synchronise returned: summary says what was done.
    bool done = false;
    SyncSummary summary;
    // Else: why, in Russian (CardDavError's sentence, or that the book could not be saved).
    QString failure;
    // The server's HTTP status of a failed request, else 0.
    int httpStatus = 0;
    // The SHA-256 fingerprint (hex) of a certificate that did not check, else empty.
    QByteArray untrustedCertificate;
    // The book's own error (a failed save), for the window's trap; null for none.
    std::exception_ptr bookError;
    // The run was abandoned before its end.
    bool abandoned = false;
    QDateTime finished;
};

class SyncRun final : public QObject {
    Q_OBJECT
public:
    using ClientFactory = std::function<std::unique_ptr<CardDavClient>(const CardDavClient::Options&)>;

    // book is called on this object's thread only, while the worker waits; it must outlive the run.
    SyncRun(ClientFactory makeClient, CardDavClient::Options options, QUrl addressBook, SyncBook& book,
            std::function<void(const SyncRunOutcome&)> finished, QObject* parent = nullptr);
    // Abandons a run still going and waits for its worker, which ends after its request under way.
    ~SyncRun() override;

    void start();
    bool running() const { return running_; }
    // Serves the book's calls for at most ms milliseconds, user input aside, until the run ends.
    // True when it ended; finished has been called then.
    bool waitFor(int ms);
    // The book is not touched again: the run stops after the request under way, finished is called
    // at once with abandoned set and never again.
    void abandon();

private:
    struct Shared;
    void end(SyncRunOutcome outcome);

    std::shared_ptr<Shared> shared_;
    ClientFactory makeClient_;
    CardDavClient::Options options_;
    QUrl addressBook_;
    SyncBook& book_;
    std::function<void(const SyncRunOutcome&)> finished_;
    std::thread worker_;
    bool running_ = false;
};
