#pragma once

// One run per program folder. The first start holds the folder's lock (folder_lock.h: a lock left by
// a run that died is free) and listens on a local socket named from the folder's canonical path; a
// second start on the same folder finds the lock taken, asks the first run through the socket to
// come to the front and ends. Starts on different folders never meet.
//
// The socket is a plain Unix-domain socket watched by a QSocketNotifier: Qt's local sockets live in
// QtNetwork, which would map Kerberos, GSSAPI and the proxy resolver into every start for this one
// exchange of a few lines. It lies in the user's private runtime folder where there is one, else in a
// folder of the program's own in the temporary folder ("listoved-UID", 0700, never a link nor another
// user's: a name there that another user made first is not used), and only a peer of the same user
// is answered.
//
// The hand-over is a few UTF-8 lines ended by an empty line: "listoved 1", then one command a line.
// "raise", then a line "import<TAB>path" for each file the second start was asked to open; the first
// run ignores commands it does not know. It answers "done" once it has acted.

#include "platform/folder_lock.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Prompts;
class QSocketNotifier;

class SingleInstance final : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& programFolder);
    ~SingleInstance() override;

    // True when this run owns the folder from now on (also when the folder cannot hold a lock file:
    // a folder nobody may write has no work to lose). False when another live process holds it.
    bool claim();

    // Asks the run that holds the folder to come to the front and to offer the files (absolute paths)
    // for import; true when it said it did within timeoutMs.
    bool handOver(const QStringList& filesToImport = {}, int timeoutMs = 800);

    // The folder the socket should lie in when claim() found it someone else's (another user's, open
    // to others, a link): the run owns the program folder but hears no second start. Else empty.
    const QString& takenSocketFolder() const { return takenSocketFolder_; }

    // Drops the lock and the socket before the process ends without unwinding.
    void release();

    // Called in the owning run for each "raise" received, and with the files of one hand-over.
    std::function<void()> raiseRequested;
    std::function<void(const QStringList&)> importRequested;

    // The local socket's path: short enough for the address limit of a Unix socket, the same for
    // every spelling of the folder's path.
    static QString socketPath(const QString& programFolder);
    static QString lockFileName(const QString& programFolder);

private:
    void accept();
    void serve(int peer);
    void answer(int peer, const QByteArray& request);

    QString folder_;
    FolderLock lock_;
    int listening_ = -1;
    QByteArray boundPath_;
    QString takenSocketFolder_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// Brings the program's shown windows to the front: the disabled ones first, so that the window the
// user can act in (an auxiliary window over the main window, the error window) ends on top and active.
void RaiseShownWindows();

// Tells the user that another run holds the folder but does not answer.
void TellHolderUnreachable(Prompts& prompts, const QString& programFolder);

// Tells the user that the run hears no second start, because the socket's folder is someone else's.
void TellSocketFolderTaken(Prompts& prompts, const QString& socketFolder);
