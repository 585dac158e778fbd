#include "windows/password_change_window.h"

#include "data/password_file.h"
#include "data/program_files.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"
#include "widgets/wait_cursor.h"

using namespace Qt::StringLiterals;

PasswordChangeWindow::PasswordChangeWindow(WindowContext& context)
    : FormWindow(context, kFixedDialog)
{
    SetUpWindow(this, u"Form4", tr("Пароль"), Picture(u"toolbar/06"));
    DesignFaceWhenShown(this);

    ui_.backgroundPanel = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 5775, 2505));
    MayOverhang(ui_.backgroundPanel);

    ui_.passwordLabel = PlaceLabel(ui_.backgroundPanel, u"Label1", tr("Пароль"), TwipsRect(120, 120, 2535, 255),
                                   DesignFont(9.75, true));
    ui_.newPasswordEdit = Place(new QLineEdit(ui_.backgroundPanel), u"Text1", TwipsRect(0, 480, 5775, 495));
    // Masked as the prompt's box: a password on the screen is shown to whoever stands behind the user.
    ui_.newPasswordEdit->setEchoMode(QLineEdit::Password);

    ui_.saveButton = PlacePictureButton(ui_.backgroundPanel, u"Command1", u"ok", TwipsRect(120, 1080, 2655, 615));
    ui_.removeButton =
        PlacePictureButton(ui_.backgroundPanel, u"Command2", u"prohibit", TwipsRect(3000, 1080, 2655, 615));
    ui_.cancelButton =
        PlacePictureButton(ui_.backgroundPanel, u"Command3", u"cancel", TwipsRect(1680, 1800, 2655, 615));
    ui_.passwordLabel->setBuddy(ui_.newPasswordEdit);
    ui_.saveButton->setAccessibleName(tr("Сохранить пароль"));
    ui_.removeButton->setAccessibleName(tr("Убрать пароль"));
    ui_.cancelButton->setAccessibleName(tr("Отмена"));
    connect(ui_.saveButton, &QPushButton::clicked, this, &PasswordChangeWindow::savePassword);
    connect(ui_.removeButton, &QPushButton::clicked, this, &PasswordChangeWindow::removePassword);
    connect(ui_.cancelButton, &QPushButton::clicked, this, &PasswordChangeWindow::closeWithoutSaving);

    FitClientArea(this, ClientSizeForOuterTwips(5775, 2505));
}

void PasswordChangeWindow::Form_Load()
{
    ui_.newPasswordEdit->clear();
    trapped([&] { ApplyStoredBackground(context_, {ui_.backgroundPanel}); });
}

// The window is made hidden at a start with a background picture: its box's style waits for a show,
// as its face does.
void PasswordChangeWindow::showEvent(QShowEvent* event)
{
    MaskWithAsterisks(ui_.newPasswordEdit);
    FormWindow::showEvent(event);
}

void PasswordChangeWindow::Form_Activate()
{
    ui_.newPasswordEdit->setFocus();
}

void PasswordChangeWindow::savePassword()
{
    trapped([&] {
        QString line;
        {
            const WaitCursor wait;
            line = PasswordLineFor(ui_.newPasswordEdit->text());
        }
        WritePasswordFile(context_.filePath(ProgramFiles::Password), line);
        close();
    });
}

void PasswordChangeWindow::removePassword()
{
    trapped([&] {
        WritePasswordFile(context_.filePath(ProgramFiles::Password), PasswordFile::NoPassword.toString());
        ui_.newPasswordEdit->clear();
    });
}

void PasswordChangeWindow::closeWithoutSaving()
{
    close();
}
