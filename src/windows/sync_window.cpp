#include "windows/sync_window.h"

#include "data/program_files.h"
#include "errors/app_error.h"
#include "sync/carddav_client.h"
#include "sync/sync_run.h"
#include "sync/sync_state.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"
#include "widgets/wait_cursor.h"

#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

// Named, not included: the program's registry of windows knows its class.
class DuplicatesWindow;

using namespace Qt::StringLiterals;

namespace {

// As the client judges it (the network library is not loaded for the question): 127.0.0.0/8, ::1 and
// localhost.
bool IsLoopback(const QString& host)
{
    static const QRegularExpression v4(u"^127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"_s);
    return host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0 || host == u"::1"_s || v4.match(host).hasMatch();
}

// What the user typed as an address: a bare name is the client's to complete (https://).
QUrl TypedUrl(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    return url.scheme().isEmpty() ? QUrl() : url;
}

} // namespace

SyncWindow::SyncWindow(WindowContext& context)
    : FormWindow(context, kFixedOverMainWindow)
{
    SetUpWindow(this, u"Form14", tr("Синхронизация"), Picture(u"toolbar/15"));
    // Made hidden at a start with a background picture.
    DesignFaceWhenShown(this);

    ui_.backgroundPanel = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 6615, 5415));
    MayOverhang(ui_.backgroundPanel);
    QWidget* p = ui_.backgroundPanel;
    const QFont labelFont = DesignFont(8.25, true);
    const QFont boxFont = DesignFont(9.75);

    const auto field = [&](QLabel*& label, QLineEdit*& box, int n, const QString& caption, int top) {
        label = PlaceLabel(p, u"Label%1"_s.arg(n), caption, TwipsRect(120, top, 1935, 375), labelFont);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        box = Place(new QLineEdit(p), u"Text%1"_s.arg(n), TwipsRect(2100, top, 4395, 375));
        box->setFont(boxFont);
        label->setBuddy(box);
        box->setAccessibleName(caption.chopped(1));
    };
    field(ui_.serverLabel, ui_.serverEdit, 1, tr("&Сервер:"), 120);
    ui_.serverEdit->setPlaceholderText(tr("dav.example.org или https://…"));
    field(ui_.userLabel, ui_.userEdit, 2, tr("&Пользователь:"), 600);
    field(ui_.passwordLabel, ui_.passwordEdit, 3, tr("Паро&ль:"), 1080);
    ui_.passwordEdit->setEchoMode(QLineEdit::Password);
    MaskWithAsterisks(ui_.passwordEdit);
    ui_.serverEdit->setAccessibleName(tr("Сервер"));
    ui_.userEdit->setAccessibleName(tr("Пользователь"));
    ui_.passwordEdit->setAccessibleName(tr("Пароль"));

    ui_.findButton = PlaceCaptionButton(p, u"Command1", tr("Найти адресные книги"), TwipsRect(2100, 1560, 4395, 435));
    ui_.bookLabel = PlaceLabel(p, u"Label4", tr("&Адресная книга:"), TwipsRect(120, 2100, 1935, 375), labelFont);
    ui_.bookLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui_.bookCombo = Place(new QComboBox(p), u"Combo1", TwipsRect(2100, 2100, 4395, 375));
    ui_.bookCombo->setFont(boxFont);
    ui_.bookLabel->setBuddy(ui_.bookCombo);
    ui_.bookCombo->setAccessibleName(tr("Адресная книга"));

    ui_.automaticBox = Place(new QCheckBox(tr("Синхронизировать при запуске и при &выходе"), p), u"Check1",
                             TwipsRect(120, 2640, 6375, 375));
    ui_.automaticBox->setFont(labelFont);

    ui_.syncButton = PlaceCaptionButton(p, u"Command2", tr("Синхронизировать"), TwipsRect(120, 3180, 3135, 495));
    ui_.forgetButton =
        PlaceCaptionButton(p, u"Command3", tr("Забыть учётную запись"), TwipsRect(3360, 3180, 3135, 495));

    ui_.progress = Place(new QProgressBar(p), u"Progress1", TwipsRect(120, 3840, 6375, 255));
    ui_.progress->setRange(0, 0); // busy, for as long as it is shown
    ui_.progress->setTextVisible(false);
    ui_.progress->setAccessibleName(tr("Синхронизация идёт"));
    ui_.progress->hide();
    ui_.statusLabel = PlaceLabel(p, u"Label5", QString(), TwipsRect(120, 4200, 6375, 1095), DesignFont(8.25));
    ui_.statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui_.statusLabel->setAccessibleName(tr("Состояние синхронизации"));

    connect(ui_.findButton, &QPushButton::clicked, this, &SyncWindow::findAddressBooks);
    connect(ui_.syncButton, &QPushButton::clicked, this, &SyncWindow::synchroniseNow);
    connect(ui_.forgetButton, &QPushButton::clicked, this, &SyncWindow::forgetAccount);
    connect(ui_.automaticBox, &QCheckBox::clicked, this, &SyncWindow::storeAutomatic);
    // Another address or user is another account: what was allowed for the last one does not carry.
    connect(ui_.serverEdit, &QLineEdit::textEdited, this, [this] {
        allowPlainHttp_ = false;
        trustedCertificate_.clear();
    });
    // A run the window did not start (the automatic one) shows here too while the window is open.
    watch_.setInterval(250);
    // Only a change of that state is shown: what the window itself said (the books found, a refusal)
    // stays until then.
    connect(&watch_, &QTimer::timeout, this, [this] {
        if (context_.mainView().synchronising() != shownRunning_)
            showState();
    });

    FitClientArea(this, ClientSizeForOuterTwips(6735, 5820));
}

QString SyncWindow::accountPath() const
{
    return SyncAccountFile::PathBeside(context_.filePath(ProgramFiles::Database));
}

void SyncWindow::Form_Load()
{
    trapped([&] { ApplyStoredBackground(context_, {ui_.backgroundPanel}); });
    if (const auto account = SyncAccountFile::Read(accountPath())) {
        ui_.serverEdit->setText(account->server);
        ui_.userEdit->setText(account->user);
        ui_.bookCombo->addItem(account->addressBook.toDisplayString(), account->addressBook);
        ui_.automaticBox->setChecked(account->automatic);
        allowPlainHttp_ = account->allowPlainHttp;
        trustedCertificate_ = account->trustedCertificate;
        if (const auto password = context_.mainView().syncPassword(*account))
            ui_.passwordEdit->setText(*password);
    }
    showState();
    watch_.start();
    // Where the user goes on: a new account's address, a password no keyring knows, or the run.
    QWidget* next = ui_.syncButton;
    if (ui_.serverEdit->text().isEmpty())
        next = ui_.serverEdit;
    else if (ui_.passwordEdit->text().isEmpty() && !ui_.userEdit->text().isEmpty())
        next = ui_.passwordEdit;
    next->setFocus();
}

void SyncWindow::showState()
{
    const bool running = context_.mainView().synchronising();
    shownRunning_ = running;
    ui_.progress->setVisible(running);
    ui_.syncButton->setEnabled(!running);
    ui_.forgetButton->setEnabled(!running);
    ui_.findButton->setEnabled(!running);
    QString text = context_.mainView().syncStatus();
    if (!running && !ui_.userEdit->text().isEmpty() && ui_.passwordEdit->text().isEmpty() &&
        ui_.bookCombo->count() > 0)
        text += u'\n' + tr("Введите пароль: он хранится в связке ключей рабочего стола, а без неё — только до "
                           "выхода из программы.");
    if (ui_.statusLabel->text() != text)
        ui_.statusLabel->setText(text);
}

MessageRequest SyncWindow::PlainHttpQuestion(const QString& host)
{
    return {
        .title = tr("Синхронизация"),
        .text = tr("Адрес %1 — без шифрования (http://): пароль и вся книжка пойдут по сети открыто, их сможет "
                   "прочесть любой на пути до сервера. Всё равно соединяться?")
                    .arg(host),
        .icon = QMessageBox::Warning,
        .buttons = QMessageBox::Yes | QMessageBox::No,
        .defaultButton = QMessageBox::No,
    };
}

MessageRequest SyncWindow::TrustQuestion(const QString& sentence)
{
    return {
        .title = tr("Синхронизация"),
        .text = tr("%1.\n\nДоверять этому сертификату для этого сервера? Сверьте отпечаток с тем, что назовёт "
                   "владелец сервера.")
                    .arg(sentence),
        .icon = QMessageBox::Warning,
        .buttons = QMessageBox::Yes | QMessageBox::No,
        .defaultButton = QMessageBox::No,
    };
}

MessageRequest SyncWindow::ForgetQuestion()
{
    return {
        .title = tr("Синхронизация"),
        .text = tr("Забыть учётную запись? Адрес, имя, пароль и сведения о прошлых синхронизациях будут удалены; "
                   "книжка и карточки на сервере останутся как есть."),
        .icon = QMessageBox::Question,
        .buttons = QMessageBox::Yes | QMessageBox::No,
        .defaultButton = QMessageBox::No,
    };
}

bool SyncWindow::plainHttpAllowed(const QUrl& url)
{
    if (url.scheme() != u"http"_s || IsLoopback(url.host()) || allowPlainHttp_)
        return true;
    allowPlainHttp_ = context_.prompts().message(this, PlainHttpQuestion(url.host())) == QMessageBox::Yes;
    return allowPlainHttp_;
}

bool SyncWindow::trustCertificate(const QString& sentence, const QByteArray& fingerprint)
{
    if (fingerprint.isEmpty() || context_.prompts().message(this, TrustQuestion(sentence)) != QMessageBox::Yes)
        return false;
    trustedCertificate_ = fingerprint;
    return true;
}

void SyncWindow::findAddressBooks()
{
    const QString server = ui_.serverEdit->text().trimmed();
    if (server.isEmpty()) {
        ui_.statusLabel->setText(tr("Введите адрес сервера"));
        ui_.serverEdit->setFocus();
        return;
    }
    if (!plainHttpAllowed(TypedUrl(server)))
        return;
    CardDavClient::Options options;
    options.user = ui_.userEdit->text();
    options.password = ui_.passwordEdit->text();
    options.allowPlainHttp = allowPlainHttp_;
    for (int attempt = 0; attempt < 2; ++attempt) {
        options.trustedCertificate = trustedCertificate_;
        QList<AddressBookInfo> books;
        try {
            const WaitCursor wait;
            const auto client = LoadCardDavClient(SyncModulesFolder(), options);
            books = client->discover(server);
        } catch (const CardDavError& e) {
            if (attempt == 0 && trustCertificate(e.sentence(), e.untrustedCertificate()))
                continue;
            ui_.statusLabel->setText(tr("Адресные книги не найдены: %1").arg(e.sentence()));
            return;
        } catch (const AppError&) {
            trapped([&] { throw; });
            return;
        }
        ui_.bookCombo->clear();
        for (const AddressBookInfo& b : std::as_const(books)) {
            const QString shown = b.displayName.isEmpty() ? b.url.toDisplayString()
                                                          : u"%1 (%2)"_s.arg(b.displayName, b.url.toDisplayString());
            ui_.bookCombo->addItem(shown, b.url);
        }
        ui_.statusLabel->setText(books.isEmpty() ? tr("На сервере нет адресных книг этого пользователя")
                                                 : tr("Найдено адресных книг: %1").arg(books.size()));
        if (!books.isEmpty())
            ui_.bookCombo->setFocus();
        return;
    }
}

std::optional<SyncAccount> SyncWindow::accountOfFields()
{
    SyncAccount account;
    account.server = ui_.serverEdit->text().trimmed();
    account.user = ui_.userEdit->text();
    account.addressBook = ui_.bookCombo->currentData().toUrl();
    account.automatic = ui_.automaticBox->isChecked();
    account.allowPlainHttp = allowPlainHttp_;
    account.trustedCertificate = trustedCertificate_;
    if (!account.addressBook.isValid()) {
        ui_.statusLabel->setText(tr("Сначала найдите адресные книги на сервере и выберите одну"));
        ui_.findButton->setFocus();
        return std::nullopt;
    }
    return account;
}

void SyncWindow::storeAutomatic()
{
    if (const auto stored = SyncAccountFile::Read(accountPath())) {
        SyncAccount account = *stored;
        account.automatic = ui_.automaticBox->isChecked();
        trapped([&] { SyncAccountFile::Write(account, accountPath()); });
    }
}

void SyncWindow::synchroniseNow()
{
    const auto account = accountOfFields();
    if (!account || !plainHttpAllowed(account->addressBook))
        return;
    SyncAccount stored = *account;
    stored.allowPlainHttp = allowPlainHttp_;
    if (!trapped([&] { SyncAccountFile::Write(stored, accountPath()); }))
        return;
    if (!stored.user.isEmpty())
        context_.mainView().keepSyncPassword(stored, ui_.passwordEdit->text());
    QPointer<SyncWindow> self(this);
    const bool started =
        context_.mainView().synchronise(stored, ui_.passwordEdit->text(), [self](const SyncRunOutcome& outcome) {
            if (self)
                self->runEnded(outcome);
        });
    showState();
    if (started)
        ui_.statusLabel->setText(context_.mainView().syncStatus());
}

// The window is made hidden at a start with a background picture. A selectable label lays its text
// out at once, at every change, in a face of its own: the status becomes selectable when it can be
// seen.
void SyncWindow::showEvent(QShowEvent* event)
{
    ui_.statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FormWindow::showEvent(event);
}

void SyncWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    FormWindow::keyPressEvent(event);
}

void SyncWindow::runEnded(const SyncRunOutcome& outcome)
{
    showState();
    // Entries that came in likely the same as the book's (a conflict's second entry among them) are
    // offered to "Повторы", as after an import.
    if (outcome.done && outcome.summary.likelySame > 0 && isVisible()) {
        const QString question =
            tr("Синхронизация: %1. Открыть «Повторы», чтобы объединить их?").arg(SyncSummaryText(outcome.summary));
        if (context_.prompts().message(this, {windowTitle(), question, QMessageBox::Question,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes}) ==
            QMessageBox::Yes) {
            close();
            context_.show(WindowOf<DuplicatesWindow>);
        }
        return;
    }
    if (!outcome.untrustedCertificate.isEmpty() && trustCertificate(outcome.failure, outcome.untrustedCertificate))
        synchroniseNow();
}

void SyncWindow::forgetAccount()
{
    if (context_.prompts().message(this, ForgetQuestion()) != QMessageBox::Yes)
        return;
    if (const auto account = SyncAccountFile::Read(accountPath()))
        context_.mainView().forgetSyncPassword(*account);
    trapped([&] {
        for (const QString& path : {accountPath(), SyncStateFile::PathBeside(context_.filePath(ProgramFiles::Database))})
            if (QFile::exists(path) && !QFile::remove(path))
                throw FileError(ErrorCode::PermissionDenied, path);
    });
    ui_.serverEdit->clear();
    ui_.userEdit->clear();
    ui_.passwordEdit->clear();
    ui_.bookCombo->clear();
    ui_.automaticBox->setChecked(false);
    allowPlainHttp_ = false;
    trustedCertificate_.clear();
    ui_.statusLabel->setText(tr("Учётная запись забыта"));
    ui_.serverEdit->setFocus();
}
