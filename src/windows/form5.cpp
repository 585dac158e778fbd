#include "windows/form5.h"

#include "data/background_file.h"
#include "data/owner_file.h"
#include "data/password_file.h"
#include "data/program_files.h"
#include "platform/process_control.h"
#include "widgets/design.h"
#include "widgets/wait_cursor.h"

#include <QIcon>

using namespace Qt::StringLiterals;

namespace {

const QString kGreeting = u"Введите пароль"_s;

} // namespace

Form5::Form5(WindowContext& context)
    : FormWindow(context, kFixedWindow)
{
    SetUpWindow(this, u"Form5", u"Пароль"_s, context.programIcon());
    // The window's face goes on when it is shown: at most starts the prompt stays hidden, and its box
    // would make a face that nothing in the first frame shows (2 % of that frame).
    setFont(QFont());

    Picture1 = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 5055, 1800));
    MayOverhang(Picture1);

    Label1 = PlaceLabel(Picture1, u"Label1", kGreeting, TwipsRect(120, 0, 4935, 375), DesignFont(9.75, true));

    Text1 = Place(new QLineEdit(Picture1), u"Text1", TwipsRect(0, 480, 5055, 495));
    Text1->setEchoMode(QLineEdit::Password);

    // Neither button is default: Enter and Esc in the box do nothing.
    Command1 = PlacePictureButton(Picture1, u"Command1", u"ok", TwipsRect(240, 1080, 2175, 615));
    Command2 = PlacePictureButton(Picture1, u"Command2", u"cancel", TwipsRect(2640, 1080, 2175, 615));
    Command1->setAccessibleName(u"Открыть книгу"_s);
    Command2->setAccessibleName(u"Выйти"_s);
    Label1->setBuddy(Text1);
    for (QPushButton* b : {Command1, Command2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form5::Command2_Click);

    FitClientArea(this, ClientSizeForOuterTwips(5055, 1800));
}

void Form5::Form_Load()
{
    ApplyStoredBackground();
    if (ReadStoredPassword())
        ShowOwnerName();
}

// The stored background goes into the panels of the windows that show it from the start, the main
// window's extra toolbar included; a window that does not exist yet is created hidden with its load.
// A failure is reported and the password step goes on.
void Form5::ApplyStoredBackground()
{
    trapped([&] {
        const QString path = ReadBackgroundFile(context_.filePath(ProgramFiles::Background));
        if (path.isEmpty())
            return;
        context_.showBackground(path, BackgroundMoment::StartUp);
    });
}

bool Form5::ReadStoredPassword()
{
    StoredPassword.clear();
    return trapped([&] {
        StoredPassword = ReadPasswordFile(context_.filePath(ProgramFiles::Password));
        if (StoredPassword == PasswordFile::NoPassword)
            HandOver();
    });
}

void Form5::ShowOwnerName()
{
    trapped([&] {
        const QString name = ReadOwnerFirstName(context_.filePath(ProgramFiles::Owner));
        Label1->setText(kGreeting + u"  "_s + name);
    });
}

// A style of its own costs a start with no password a few milliseconds, so the box gets it only
// when the prompt is shown.
void Form5::showEvent(QShowEvent* event)
{
    setFont(DesignFont(8.25));
    MaskWithAsterisks(Text1);
    FormWindow::showEvent(event);
}

void Form5::Form_Activate()
{
    Text1->setFocus();
}

void Form5::Command1_Click()
{
    // The box lets go of its text first, so that this copy is the last one and can be wiped.
    QString typed = Text1->text();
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
        Text1->setFocus();
    }
}

void Form5::Command2_Click()
{
    context_.seams().process.endProcess();
}

bool Form5::Form_Unload()
{
    context_.seams().process.endProcess();
    return false;
}

// setText, unlike clear(), also drops the box's undo history, which holds every character typed.
void Form5::ForgetTyped()
{
    Text1->setText(QString());
}

void Form5::HandOver()
{
    ForgetTyped();
    handedOver_ = true;
    context_.show(WindowId::Main);
    hide();
}
