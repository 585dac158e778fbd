#include "windows/password_prompt.h"

#include "data/background_file.h"
#include "data/owner_file.h"
#include "data/password_file.h"
#include "data/program_files.h"
#include "platform/process_control.h"
#include "widgets/design.h"
#include "widgets/wait_cursor.h"

#include <QIcon>

// Named, not included: the program's registry of windows knows its class.
class MainWindow;

using namespace Qt::StringLiterals;

PasswordPrompt::PasswordPrompt(WindowContext& context)
    : FormWindow(context, kFixedWindow)
{
    SetUpWindow(this, u"Form5", tr("Пароль"), context.programIcon());
    // At most starts the prompt stays hidden, and its box would make a face that nothing in the first
    // frame shows (2 % of that frame).
    DesignFaceWhenShown(this);

    ui_.backgroundPanel = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 5055, 1800));
    MayOverhang(ui_.backgroundPanel);

    ui_.greetingLabel =
        PlaceLabel(ui_.backgroundPanel, u"Label1", Greeting(), TwipsRect(120, 0, 4935, 375), DesignFont(9.75, true));

    ui_.passwordEdit = Place(new QLineEdit(ui_.backgroundPanel), u"Text1", TwipsRect(0, 480, 5055, 495));
    ui_.passwordEdit->setEchoMode(QLineEdit::Password);

    // Neither button is default: Enter and Esc in the box do nothing.
    ui_.checkButton = PlacePictureButton(ui_.backgroundPanel, u"Command1", u"ok", TwipsRect(240, 1080, 2175, 615));
    ui_.exitButton = PlacePictureButton(ui_.backgroundPanel, u"Command2", u"cancel", TwipsRect(2640, 1080, 2175, 615));
    ui_.checkButton->setAccessibleName(tr("Открыть книгу"));
    ui_.exitButton->setAccessibleName(tr("Выйти"));
    ui_.greetingLabel->setBuddy(ui_.passwordEdit);
    for (QPushButton* b : {ui_.checkButton, ui_.exitButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(ui_.checkButton, &QPushButton::clicked, this, &PasswordPrompt::checkPassword);
    connect(ui_.exitButton, &QPushButton::clicked, this, &PasswordPrompt::endProgram);

    FitClientArea(this, ClientSizeForOuterTwips(5055, 1800));
}

QString PasswordPrompt::Greeting()
{
    return tr("Введите пароль");
}

void PasswordPrompt::Form_Load()
{
    ApplyStoredBackground();
    if (ReadStoredPassword())
        ShowOwnerName();
}

// The stored background goes into the panels of the windows that show it from the start, the main
// window's extra toolbar included; a window that does not exist yet is created hidden with its load.
// A failure is reported and the password step goes on.
void PasswordPrompt::ApplyStoredBackground()
{
    trapped([&] {
        const QString path = ReadBackgroundFile(context_.filePath(ProgramFiles::Background));
        if (path.isEmpty())
            return;
        context_.showBackground(path, BackgroundMoment::StartUp);
    });
}

bool PasswordPrompt::ReadStoredPassword()
{
    StoredPassword.clear();
    return trapped([&] {
        StoredPassword = ReadPasswordFile(context_.filePath(ProgramFiles::Password));
        if (StoredPassword == PasswordFile::NoPassword)
            HandOver();
    });
}

void PasswordPrompt::ShowOwnerName()
{
    trapped([&] {
        const QString name = ReadOwnerFirstName(context_.filePath(ProgramFiles::Owner));
        ui_.greetingLabel->setText(Greeting() + u"  "_s + name);
    });
}

// A style of its own costs a start with no password a few milliseconds, so the box gets it only
// when the prompt is shown.
void PasswordPrompt::showEvent(QShowEvent* event)
{
    MaskWithAsterisks(ui_.passwordEdit);
    FormWindow::showEvent(event);
}

void PasswordPrompt::Form_Activate()
{
    ui_.passwordEdit->setFocus();
}

void PasswordPrompt::checkPassword()
{
    // The box lets go of its text first, so that this copy is the last one and can be wiped.
    QString typed = ui_.passwordEdit->text();
    bool matches = false;
    // The stored line was checked at start-up; only the crypto library itself can fail here.
    const bool checked = trapped([&] {
        const WaitCursor wait;
        matches = PasswordMatches(typed, StoredPassword);
    });
    if (matches || checked)
        ForgetTyped();
    WipeSecret(typed);
    if (matches) {
        HandOver();
    } else if (checked) {
        // The next try is typed at once, without a click back into the box.
        ui_.passwordEdit->setFocus();
    }
}

void PasswordPrompt::endProgram()
{
    context_.seams().process.endProcess();
}

bool PasswordPrompt::Form_Unload()
{
    context_.seams().process.endProcess();
    return false;
}

// setText, unlike clear(), also drops the box's undo history, which holds every character typed.
void PasswordPrompt::ForgetTyped()
{
    ui_.passwordEdit->setText(QString());
}

void PasswordPrompt::HandOver()
{
    ForgetTyped();
    handedOver_ = true;
    context_.show(WindowOf<MainWindow>);
    hide();
}
