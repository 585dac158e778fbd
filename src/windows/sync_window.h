#pragma once

#include "platform/prompts.h"
#include "sync/sync_account.h"
#include "widgets/background_panel.h"
#include "widgets/form_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

struct SyncRunOutcome;

// "Синхронизация": the account the book synchronises with (the server, the user, the password, the
// address book found on the server), whether it synchronises at start-up and at the exit, a run now
// and what the last one did, and forgetting the account. The account is kept in the account file
// beside the book, its password in the keyring (or in memory for the run without one). The run itself
// is the main window's, in the background: the window may be closed meanwhile.
class SyncWindow : public FormWindow<SyncWindow, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = WindowNumber{14};
    // The caption its reports write into the error window, trailing blanks included; the catalogue
    // translates it in the class's context.
    static constexpr const char* ReportCaption = QT_TRANSLATE_NOOP("SyncWindow", "Синхронизация");
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;
    static constexpr WindowShowing Showing = WindowShowing::OverMain;

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        BackgroundPanel* backgroundPanel = nullptr;
        QLabel* serverLabel = nullptr;
        QLineEdit* serverEdit = nullptr;
        QLabel* userLabel = nullptr;
        QLineEdit* userEdit = nullptr;
        QLabel* passwordLabel = nullptr;
        QLineEdit* passwordEdit = nullptr;
        QPushButton* findButton = nullptr;
        QLabel* bookLabel = nullptr;
        QComboBox* bookCombo = nullptr;
        QCheckBox* automaticBox = nullptr;
        QPushButton* syncButton = nullptr;
        QProgressBar* progress = nullptr;
        QLabel* statusLabel = nullptr;
        QPushButton* forgetButton = nullptr;
    };

    static constexpr BackgroundRow<Controls> BackgroundPanels[] = {
        {PanelAt<&Controls::backgroundPanel>, "Form14.Picture1", true, true, true},
    };

    explicit SyncWindow(WindowContext& context);

    const Controls& controls() const { return ui_; }

    void Form_Load();
    // "Найти адресные книги": the address books of the user on the server, into the list.
    void findAddressBooks();
    // "Синхронизировать": the account stored, then a run in the background.
    void synchroniseNow();
    // "Забыть учётную запись": after a question, the account file, the state file and the password go.
    void forgetAccount();

    static MessageRequest PlainHttpQuestion(const QString& host);
    static MessageRequest TrustQuestion(const QString& sentence);
    static MessageRequest ForgetQuestion();

protected:
    // Esc closes the window, as a dialog's does; the account stays as last stored.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The account as the fields give it; nothing (and said in the status line) when they give none.
    std::optional<SyncAccount> accountOfFields();
    // Asks before plain http:// to another host than the loopback address; false when the user said no.
    bool plainHttpAllowed(const QUrl& url);
    // After a certificate that did not check: true when the user chose to trust it.
    bool trustCertificate(const QString& sentence, const QByteArray& fingerprint);
    void runEnded(const SyncRunOutcome& outcome);
    void storeAutomatic();
    void showState();
    QString accountPath() const;

    Controls ui_;
    // What the user allowed and trusted for the server in the fields.
    bool allowPlainHttp_ = false;
    QByteArray trustedCertificate_;
    QTimer watch_;
    bool shownRunning_ = false;
};
