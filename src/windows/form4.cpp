#include "windows/form4.h"

#include "data/password_file.h"
#include "data/program_files.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"
#include "widgets/wait_cursor.h"

using namespace Qt::StringLiterals;

Form4::Form4(WindowContext& context)
    : FormWindow(context, kFixedDialog)
{
    SetUpWindow(this, u"Form4", u"Пароль"_s, Picture(u"toolbar/06"));

    Picture1 = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 5775, 2505));
    MayOverhang(Picture1);

    Label1 = PlaceLabel(Picture1, u"Label1", u"Пароль"_s, TwipsRect(120, 120, 2535, 255), DesignFont(9.75, true));
    Text1 = Place(new QLineEdit(Picture1), u"Text1", TwipsRect(0, 480, 5775, 495));
    // Masked as the prompt's box: a password on the screen is shown to whoever stands behind the user.
    Text1->setEchoMode(QLineEdit::Password);

    Command1 = PlacePictureButton(Picture1, u"Command1", u"ok", TwipsRect(120, 1080, 2655, 615));
    Command2 = PlacePictureButton(Picture1, u"Command2", u"prohibit", TwipsRect(3000, 1080, 2655, 615));
    Command3 = PlacePictureButton(Picture1, u"Command3", u"cancel", TwipsRect(1680, 1800, 2655, 615));
    Label1->setBuddy(Text1);
    Command1->setAccessibleName(u"Сохранить пароль"_s);
    Command2->setAccessibleName(u"Убрать пароль"_s);
    Command3->setAccessibleName(u"Отмена"_s);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);

    FitClientArea(this, ClientSizeForOuterTwips(5775, 2505));
}

void Form4::Form_Load()
{
    // Done outside the trap and before the picture is loaded, so the box is empty even if the
    // picture fails.
    Text1->clear();
    trapped([&] { ApplyStoredBackground(context_, {Picture1}); });
}

// The window is made hidden at a start with a background picture: its box's style waits for a show.
void Form4::showEvent(QShowEvent* event)
{
    MaskWithAsterisks(Text1);
    FormWindow::showEvent(event);
}

void Form4::Form_Activate()
{
    Text1->setFocus();
}

void Form4::Command1_Click()
{
    trapped([&] {
        // Declared outside the block because it must outlive the wait object, which is gone before
        // the file is written.
        QString line;
        {
            const WaitCursor wait;
            line = PasswordLineFor(Text1->text());
        }
        WritePasswordFile(context_.filePath(ProgramFiles::Password), line);
        // Reached only when the write threw nothing; after a failure the typed text is still
        // there.
        close();
    });
}

void Form4::Command2_Click()
{
    trapped([&] {
        WritePasswordFile(context_.filePath(ProgramFiles::Password), PasswordFile::NoPassword.toString());
        // Follows the write, so a failure leaves the box as it was.
        Text1->clear();
    });
}

void Form4::Command3_Click()
{
    close();
}
