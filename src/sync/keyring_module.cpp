// The keyring over QtKeychain (the Secret Service on this desktop), built as the module
// listoved_keyring and loaded when a password is first needed (keyring.cpp), so that start-up maps
// neither QtKeychain nor Qt D-Bus.

#include "sync/keyring.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kService = u"listoved"_s;
// A keyring that has not answered by then (a Secret Service that hangs, a D-Bus activation that waits
// for its own time limit) is no keyring: the caller goes on without one.
constexpr int kTimeLimitMs = 5000;

Keyring::Outcome outcomeOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return Keyring::Outcome::Done;
    case QKeychain::EntryNotFound:
        return Keyring::Outcome::NotFound;
    default:
        // No backend, access denied (locked, the user said no), anything else.
        return Keyring::Outcome::Unavailable;
    }
}

// Runs job to its end or the time limit; whenDone reads a job that ended in time. A job still under
// way then is left to end on its own and delete itself: its backend's callbacks still point at it.
Keyring::Outcome run(QKeychain::Job* job, const std::function<void()>& whenDone = {})
{
    job->setAutoDelete(false);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(kTimeLimitMs);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
        return Keyring::Outcome::Unavailable;
    }
    const Keyring::Outcome outcome = outcomeOf(job->error());
    if (outcome == Keyring::Outcome::Done && whenDone)
        whenDone();
    delete job;
    return outcome;
}

class QtKeychainKeyring final : public Keyring {
public:
    Outcome read(const QString& key, QString& password) override
    {
        auto* job = new QKeychain::ReadPasswordJob(kService);
        job->setKey(key);
        return run(job, [&password, job] { password = job->textData(); });
    }

    Outcome write(const QString& key, const QString& password) override
    {
        auto* job = new QKeychain::WritePasswordJob(kService);
        job->setKey(key);
        job->setTextData(password);
        return run(job);
    }

    Outcome remove(const QString& key) override
    {
        auto* job = new QKeychain::DeletePasswordJob(kService);
        job->setKey(key);
        return run(job);
    }
};

} // namespace

// The module and the program are built together, so they share the class; the caller owns the keyring.
extern "C" Q_DECL_EXPORT Keyring* ListovedCreateKeyring()
{
    return new QtKeychainKeyring();
}
