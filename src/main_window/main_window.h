#pragma once

// The main window. It owns the record table for the whole run and shows one record in five entry
// fields beside the list of all records.
//
//   main_window.cpp     controls and their places
//   startup.cpp         Load, Activate, Unload (which closes the client card first); reading the
//                       database and the settings files
//   display.cpp         the display routines that bring the window in line with the table
//   saving.cpp          the exit command, the autosave clock, the interval the save-parameters
//                       window applies
//   navigation.cpp      Back, Forward and the list (a double click dials)
//   view_options.cpp    font of the fields, record label, extra toolbar
//   commands.cpp        the command map: a table of menu commands and one of toolbar buttons, one
//                       QAction per command, shortcuts that act from every control of the window;
//                       a command that only opens a window names it in its row
//   record_operations.cpp sort, insert, delete, find and merge, running their panels' buttons, and
//                       taking the last deletion or merge back (the table work itself is in
//                       ../operations/)
//   find_panel.cpp, merge_panel.cpp the two panels' controls
//   import_export.cpp   import of vCard and CSV files into the book and export of the book
//   synchronisation.cpp the synchronisation with a server in a worker thread (../sync/sync_run.h):
//                       the book's side of it, the commands that wait for its end, the automatic
//                       runs at start-up and at the exit
//
// Edits typed into the entry fields reach the table only through Back and Forward.

#include "data/contacts_transfer.h"
#include "data/database_file.h"
#include "data/record_table.h"
#include "errors/window_number.h"
#include "main_window/find_panel.h"
#include "main_window/merge_panel.h"
#include "operations/table_operations.h"
#include "operations/table_undo.h"
#include "sync/sync_run.h"
#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>

class PersonalDataLinks;
struct ViewSettings;

class MainWindow : public FormWindow<MainWindow, QMainWindow>, public MainWindowView {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber::Main;
    // The caption its reports write into the error window, trailing blanks included; the catalogue
    // translates it in the class's context.
    static constexpr const char* ReportCaption = QT_TRANSLATE_NOOP("MainWindow", "Листовед");
    static constexpr WindowLifetime Lifetime = WindowLifetime::WholeRun;
    static constexpr WindowShowing Showing = WindowShowing::Centred;

    explicit MainWindow(WindowContext& context);
    ~MainWindow() override;

    // Events.
    void Form_Load();
    void Form_Activate() override;
    // The close box: closes the client card, saves everything and ends the program. False when the
    // save failed and the program goes on.
    bool Form_Unload() override;

    // Display routines.
    void ShowRecord();
    void StoreShownRecord();
    void RefillList();
    void UpdateBackButton();
    void UpdateRecordLabel();
    void UpdateForwardPicture();
    // Selects list line `line`; -1 clears the selection.
    void SelectListLine(int line);

    // Saves the table in marked style and the view settings, plays the closing sound and ends the
    // process. False when a step failed: it is reported and the program goes on. While it runs (the
    // closing sound waits) the clock is stopped and commands and close requests are ignored.
    bool ExitProgram();
    // The end of the desktop session: the close box's path without the closing sound. During the
    // closing sound the exit's saves are done already, and the process ends at once.
    void EndOfSession();

    // Navigation and editing.
    // Back and Forward: the shown record is stored, and the one before or after it is shown (past the
    // last record, the empty form of a new one).
    void storeAndShowPrevious();
    void storeAndShowNext();
    // A key in the list, before the list moves its selection.
    void showSelectedLineAtKey(int key);
    // A click in the list, after it has moved its selection.
    void showPickedLine();
    // Opens the dialer, as "Позвонить по телефону" does.
    void dialFromList();

    // Saving.
    // A minute of the autosave clock; the book is saved when the interval has run.
    void countAutosaveMinute();
    // The exit command: ExitProgram, the client card left as it is.
    void exitByCommand();
    // What the other windows see of the main window.
    ShownRecord shownRecord() const override;
    QString telephoneNumber() const override;
    void applyAutosaveMinutes(int minutes) override;
    const RecordTable& book() const override { return table_; }
    QString listLine(int slot) const override;
    // Selects the record's line and runs showPickedLine, as a click on that line does.
    void pickListLine(int slot) override;
    void mergeEntries(const QList<int>& group, const Record& merged) override;

    // View options. The two toggles run after their action has inverted its check mark.
    void chooseFieldFont();
    void toggleRecordLabel();
    void toggleExtraToolbar();

    // Record operations.
    void SortAscending();
    void SortDescending();
    void InsertRecordAbove();
    void InsertRecordBelow();
    void DeleteCurrentRecord();
    void DeleteAllRecords();
    void showFindPanel();
    void findTypedName();
    void closeFindPanel();
    void showMergePanel();
    void chooseMergeFile();
    void mergeChosenFile();
    void closeMergePanel();
    // "Вернуть удалённое": the table and the window as they were before the last change that can be
    // taken back, when no other change of the table came after it.
    void restoreDeleted();

    // Import and export of vCard and CSV files, through the file dialogs.
    void importContacts();
    void exportBook();
    // Asks once whether to add the contacts of the files to the book, then imports each file as the
    // import command does. A file that cannot be read is said or reported and left out.
    void OfferImport(const QStringList& files);

    // Synchronisation (synchronisation.cpp).
    bool synchronise(const SyncAccount& account, const QString& password,
                     std::function<void(const SyncRunOutcome&)> done) override;
    bool synchronising() const override;
    QString syncStatus() const override;
    std::optional<QString> syncPassword(const SyncAccount& account) override;
    void keepSyncPassword(const SyncAccount& account, const QString& password) override;
    void forgetSyncPassword(const SyncAccount& account) override;
    // Once the book is shown at start-up: the automatic run when the account asks for one (the
    // window "Синхронизация" opens to ask for a password no keyring knows). Once a run.
    void SynchroniseAtStartUp();
    // Once the book is shown at start-up, once a day: the status line names whose birthday is today or
    // tomorrow. The day it last did is kept beside the book ("База.birthday"), so that a second start
    // the same day says nothing; a day with no such birthday writes nothing.
    void TellBirthdaysAtStartUp();
    // How long the exit waits for the automatic run (or one under way) before it saves without it.
    static constexpr int ExitSyncLimitMs = 10000;

    // The action of a command, by its objectName.
    QAction* action(const QString& name) const;
    // The action of the menu command that opens window, or nullptr where no command only opens it.
    QAction* actionOpening(WindowKey window) const;

    RecordTable& table() { return table_; }
    const RecordTable& table() const { return table_; }

    enum class ForwardPicture { Design, Arrow, NewRecord };
    ForwardPicture forwardPicture() const { return forwardPicture_; }
    void setForwardPicture(ForwardPicture picture);

    // The outer height of the window, in twips.
    int heightTwips() const { return heightTwips_; }
    void setHeightTwips(int twips);

    // Milliseconds counted towards the next autosave.
    int AutosaveElapsed = 0;

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        // The panels, the entry fields with their captions, Back and Forward, the list with its caption,
        // the record label, the find and merge panels, the two hidden fields and the autosave clock.
        BackgroundPanel* mainPanel = nullptr;
        BackgroundPanel* toolbarPanel = nullptr;
        QLabel* surnameLabel = nullptr;
        QLineEdit* surnameEdit = nullptr;
        QLabel* firstNameLabel = nullptr;
        QLineEdit* firstNameEdit = nullptr;
        QLabel* addressLabel = nullptr;
        QLineEdit* addressEdit = nullptr;
        QLabel* telephoneLabel = nullptr;
        QLineEdit* telephoneEdit = nullptr;
        QLabel* personalDataLabel = nullptr;
        QTextEdit* personalDataEdit = nullptr;
        // The e-mail addresses, sites and numbers of the personal data as links (not a control).
        PersonalDataLinks* personalDataLinks = nullptr;
        QPushButton* backButton = nullptr;
        QPushButton* forwardButton = nullptr;
        QLabel* listLabel = nullptr;
        QListWidget* recordList = nullptr;
        QLabel* recordLabel = nullptr;
        FindPanel* findPanel = nullptr;
        MergePanel* mergePanel = nullptr;
        BackgroundPanel* extraToolbarPanel = nullptr;
        QLineEdit* unusedEdit = nullptr;
        QLineEdit* autosaveMinutesEdit = nullptr;
        QTimer* autosaveTimer = nullptr;
        // Under the window, shown only while it has something to say (the day's birthdays).
        QStatusBar* statusLine = nullptr;
        // Menu commands, in menu order.
        QAction* exitAction = nullptr;
        QAction* findAction = nullptr;
        QAction* deleteAction = nullptr;
        QAction* deleteAllAction = nullptr;
        QAction* restoreDeletedAction = nullptr;
        QAction* forwardAction = nullptr;
        QAction* backAction = nullptr;
        QAction* insertAboveAction = nullptr;
        QAction* insertBelowAction = nullptr;
        QAction* sortAscendingAction = nullptr;
        QAction* sortDescendingAction = nullptr;
        QAction* fieldFontAction = nullptr;
        QAction* showRecordLabelAction = nullptr;
        QAction* showExtraToolbarAction = nullptr;
        QAction* mergeDatabaseAction = nullptr;
        QAction* importContactsAction = nullptr;
        QAction* exportBookAction = nullptr;
        // Toolbar buttons, each running the action of its menu item, left to right on each panel.
        QToolButton* backToolButton = nullptr;
        QToolButton* forwardToolButton = nullptr;
        QToolButton* dialToolButton = nullptr;
        QToolButton* cardToolButton = nullptr;
        QToolButton* findToolButton = nullptr;
        QToolButton* deleteToolButton = nullptr;
        QToolButton* changePasswordToolButton = nullptr;
        QToolButton* mergeDatabaseToolButton = nullptr;
        QToolButton* helpToolButton = nullptr;
        QToolButton* exitToolButton = nullptr;
        QToolButton* sortAscendingToolButton = nullptr;
        QToolButton* sortDescendingToolButton = nullptr;
        QToolButton* ownerToolButton = nullptr;
        QToolButton* insertBelowToolButton = nullptr;
        QToolButton* insertAboveToolButton = nullptr;
        QToolButton* saveParametersToolButton = nullptr;
        QToolButton* chooseBackgroundToolButton = nullptr;
        QToolButton* fieldFontToolButton = nullptr;
        QToolButton* aboutToolButton = nullptr;
        QToolButton* closeExtraToolbarToolButton = nullptr;
    };

    // The extra toolbar takes the stored picture but not a newly chosen one.
    static constexpr BackgroundRow<Controls> BackgroundPanels[] = {
        {PanelAt<&Controls::mainPanel>, "Form1.Picture1", true, true, true},
        {PanelAt<&Controls::findPanel>, "Form1.Picture2", true, true, true},
        {PanelAt<&Controls::toolbarPanel>, "Form1.Picture3", true, true, true},
        {PanelAt<&Controls::mergePanel>, "Form1.Picture4", true, true, true},
        {PanelAt<&Controls::extraToolbarPanel>, "Form1.Picture5", true, false, true},
    };
    const Controls& controls() const { return ui_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createCommands();
    // Every control of the window hands the window's shortcuts on rather than use the keys itself.
    void makeShortcutsWindowWide();

    // Shared steps of Back and Forward.
    bool CheckPersonalData();
    void TruncateShownFields();
    bool shownFieldsEmpty() const;
    bool showingNewRecordForm() const;
    void emptyShownFields();
    void appendShownRecord();
    void showMissingSurnameMessage();

    void Autosave();
    // A link of the personal data, opened by the desktop.
    void openLink(const QUrl& url);
    // Closes the client card and runs the exit; the sound is left out when the session is ending.
    bool closeAndExit(bool sessionEnding);

    void connectPanels();
    void sortTable(TableOps::SortOrder order);
    void insertPlaceholder(bool (*insert)(RecordTable&, const QDateTime&));
    // The letter groups of the table, or nothing when filling them failed (reported here).
    std::optional<TableOps::LetterGroups> FillLetterGroups();
    // Right before a change of the table that "Вернуть удалённое" can take back (a deletion, a merge,
    // an import): the table and what the window shows are kept, and the command is enabled.
    void RememberForUndo();
    // Any other change of the table: nothing taken back may mix with it.
    void ForgetUndo();
    void DeleteLastRecord();
    void DeleteRecordCloseGap();
    // After an operation that shows record CurrentIndex: on the last record the fields now show it.
    void markShownLastRecord();
    // After records were appended (a merge, an import): the list anew and the book shown from record 1.
    void showFromFirstRecord();
    void applyRecordLabelOption();
    void applyExtraToolbarOption();
    struct ContactsFile {
        QString path;
        ContactsFormat format;
        ContactEntries entries;
    };
    // The entries of a file; nothing when it cannot be read (said or reported here).
    std::optional<ContactsFile> readContactsFile(const QString& path);
    // Appends the file's entries to the book as the merge does and tells what came of it; with
    // offerDuplicates, a summary that counts added entries likely the same as others offers "Повторы".
    void appendContacts(const ContactsFile& file, bool offerDuplicates);
    void LoadDatabase();
    void ReadAutosaveSetting();
    // The synchronisation's steps on this thread.
    class WindowSyncBook;
    void applySyncPlan(const SyncPlan& plan);
    void showAfterSync(bool newRecordForm, bool shownChanged);
    void setSyncBusy(bool busy);
    void syncEnded(const SyncRunOutcome& outcome);
    // Before the exit's save: the automatic run, then waiting for a run at most ExitSyncLimitMs;
    // at the end of the session a run is given up at once.
    void finishSyncBeforeExit();
    QString syncStatePath() const;
    void ApplyViewSettings();
    ViewSettings currentViewSettings() const;
    // The entry fields, the personal-data box and the list share one face and style.
    void changeTextControlFonts(const std::function<void(QFont&)>& change);

    // What "Вернуть удалённое" puts back.
    struct UndoPoint {
        TableOps::TableSnapshot table;
        QStringList fields; // the entry fields and the personal-data box, edits not yet stored included
        int selectedLine = -1;
        ForwardPicture forwardPicture = ForwardPicture::Design;
        bool backEnabled = false;
        bool backToolbarEnabled = false;
        QString label;
    };

    Controls ui_;
    RecordTable table_;
    std::optional<UndoPoint> undo_;
    DatabaseFile database_;
    QList<QKeySequence> windowShortcuts_;
    int heightTwips_;
    ForwardPicture forwardPicture_ = ForwardPicture::Design;
    QIcon arrowPicture_;
    QIcon newRecordPicture_;
    QString mergeFilePath_;
    bool exiting_ = false;
    bool sessionEnding_ = false;
    std::unique_ptr<SyncBook> syncBook_;
    std::unique_ptr<SyncRun> syncRun_;
    // A password given this run where no keyring keeps it, by PasswordKey.
    QHash<QString, QString> syncPasswords_;
    QString syncStatus_;
    bool syncedAtStartUp_ = false;
    bool birthdaysTold_ = false;
};
