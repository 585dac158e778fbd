#pragma once

// What a window sees of the run. A window is made with a WindowContext, never with the program
// itself, so everything one window knows of another shows here: the main window's few values, the
// windows the main window's commands open, and the background the windows share. The program
// implements it; the windows below it include this header and nothing of one another.

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class Clock;
class ErrorReporter;
class QIcon;
class QPixmap;
class Printing;
class ProcessControl;
class ProgramStarter;
class Prompts;
class RecordTable;
class Registry;
struct Record;
class SerialLine;
class Sound;
class UrlOpener;
struct SyncAccount;
struct SyncRunOutcome;

// The seams to the outside: dialogs, sound, ending the process, the serial line, the registry,
// starting a program, printing, the date, opening a link.
struct Seams {
    Prompts& prompts;
    Sound& sound;
    ProcessControl& process;
    SerialLine& serialLine;
    Registry& registry;
    ProgramStarter& programStarter;
    Printing& printing;
    Clock& clock;
    UrlOpener& urlOpener;
};

// The record the main window shows, as its five entry fields hold it now (edits not yet stored).
struct ShownRecord {
    QString surname;
    QString telephone;
    QString name;
    QString address;
    QString personal;
};

// What the other windows may read of the main window and tell it.
class MainWindowView {
public:
    virtual ShownRecord shownRecord() const = 0;
    virtual QString telephoneNumber() const = 0;
    // The save-parameters window's choice: 0 stops the autosave, 5, 10 or 15 starts it.
    virtual void applyAutosaveMinutes(int minutes) = 0;
    // The book as it is stored: edits in the entry fields that were not moved on from are not in it.
    virtual const RecordTable& book() const = 0;
    // The line of slot in the list (RecordTable::ListLine), the list's own text where it holds it:
    // a line of long values is then shared, not made again.
    virtual QString listLine(int slot) const = 0;
    // Shows the record in slot as a click on its line in the list does: such edits are dropped.
    virtual void pickListLine(int slot) = 0;
    // Folds the entries of group (ascending slots) into merged at the first one's slot, the others
    // leaving the book, as one change that "Вернуть удалённое" takes back; the merged entry is shown.
    virtual void mergeEntries(const QList<int>& group, const Record& merged) = 0;

    // The synchronisation with a server. Starts a run with account in the background, the book's
    // changing commands waiting for its end; false, nothing started, while one is under way. done is
    // called on this thread when it ends.
    virtual bool synchronise(const SyncAccount& account, const QString& password,
                             std::function<void(const SyncRunOutcome&)> done) = 0;
    virtual bool synchronising() const = 0;
    // What the last run of this program did and when; without one, when the book was last synchronised.
    virtual QString syncStatus() const = 0;
    // The account's password from the keyring, or given this run when there is none; nothing when
    // neither knows it. An account without a user needs none ("").
    virtual std::optional<QString> syncPassword(const SyncAccount& account) = 0;
    // Kept in the keyring, or without one in memory for the run.
    virtual void keepSyncPassword(const SyncAccount& account, const QString& password) = 0;
    virtual void forgetSyncPassword(const SyncAccount& account) = 0;

protected:
    ~MainWindowView() = default;
};

// A window that a window may open or close, named by its class without knowing it: WindowOf<OwnerCard>
// needs no more than `class OwnerCard;`. The program finds the class in its registry of windows
// (../program/window_registry.h).
class WindowKey {
public:
    constexpr bool operator==(const WindowKey&) const = default;

private:
    template <typename W> friend struct WindowKeyOf;
    constexpr explicit WindowKey(const void* tag)
        : tag_(tag)
    {
    }
    const void* tag_;
};

template <typename W> struct WindowKeyOf {
    // One object a class for the whole program, whichever file names it.
    static constexpr char tag = 0;
    static constexpr WindowKey key{&tag};
};

template <typename W> inline constexpr WindowKey WindowOf = WindowKeyOf<W>::key;

// When a picture goes into the windows' panels.
enum class BackgroundMoment {
    StartUp, // the stored picture, as the password prompt loads
    Apply,   // a picture just chosen in the background chooser
};

class WindowContext {
public:
    virtual ErrorReporter& errors() = 0;
    virtual Prompts& prompts() = 0;
    virtual const Seams& seams() const = 0;

    // The path of one of the program's files, named relative to the program folder.
    virtual QString filePath(QStringView relative) const = 0;

    // The picture at path, decoded once per file for the whole run. Throws 53 when the file is
    // missing, 481 when it holds no picture.
    virtual QPixmap picture(const QString& path) = 0;
    // The program's icon, decoded once for the run.
    virtual QIcon programIcon() = 0;
    // Puts the picture at path into every panel that takes it at that moment, in their order; the
    // windows those panels belong to are created hidden first where the moment asks for it.
    virtual void showBackground(const QString& path, BackgroundMoment moment) = 0;

    // The main window, loaded the first time it is asked for.
    virtual MainWindowView& mainView() = 0;
    // Shows a window as the program shows it: over the main window (disabling it until it closes),
    // beside it, or for the main window itself, centred.
    virtual void show(WindowKey window) = 0;
    // Closes the window when it is open.
    virtual void closeIfOpen(WindowKey window) = 0;
    // Takes every window of the run off the screen, the error window included.
    virtual void hideWindows() = 0;

protected:
    ~WindowContext() = default;
};
