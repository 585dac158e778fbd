#include "windows/form11.h"

#include "data/program_files.h"
#include "main_window/form1.h"
#include "platform/prompts.h"
#include "platform/serial_line.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"

using namespace Qt::StringLiterals;

Form11::Form11(Program& program)
    : FormWindow(program, Number, kFixedDialog)
{
    SetUpWindow(this, u"Form11", u"Свойства звонка"_s, Picture(u"toolbar/22"));

    Picture1 = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 4215, 2535));
    MayOverhang(Picture1);

    Label1 = PlaceLabel(Picture1, u"Label1", u"Выбранный вами номер - "_s, TwipsRect(240, 120, 3495, 375),
                        DesignFont(9.75, true));
    Text1 = Place(new QLineEdit(Picture1), u"Text1", TwipsRect(120, 600, 3735, 375));
    Text1->setFont(DesignFont(9.75));
    Text1->setAlignment(Qt::AlignCenter);
    OnTooltipPaper(Text1);

    Command1 = PlaceCaptionButton(Picture1, u"Command1", u"Позвонить"_s, TwipsRect(120, 1200, 1575, 375));
    Command2 = PlaceCaptionButton(Picture1, u"Command2", u"Отключится"_s, TwipsRect(2280, 1200, 1575, 375));
    Command3 = PlaceCaptionButton(Picture1, u"Command3", u"Выход"_s, TwipsRect(1200, 1680, 1575, 375));
    connect(Command1, &QPushButton::clicked, this, &Form11::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form11::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form11::Command3_Click);

    FitClientArea(this, ClientSizeForOuterTwips(3990, 2130));
}

Form11::~Form11()
{
    program_.serialLine().close();
}

void Form11::Form_Load()
{
    trapped([&] {
        ApplyStoredBackground(program_.filePath(ProgramFiles::Background), {Picture1});
        Text1->setText(program_.form1().Text2->text());
    });
}

void Form11::Command1_Click()
{
    SerialLine& line = program_.serialLine();
    if (line.isOpen())
        line.close();
    // A number of nothing but control characters would send a bare "ATDT": the modem would lift the
    // receiver and dial nothing.
    if (DialableNumber(Text1->text()).isEmpty()) {
        program_.prompts().message(
            this, {u"Пометник"_s, u"Ошибка \r\nКуда звонить?"_s, QMessageBox::NoIcon, QMessageBox::Ok});
        return;
    }
    try {
        line.setPort(kPort);
        line.setSettings(u"9600,N,8,1"_s);
        line.open();
        line.write(DialCommand(Text1->text()));
    } catch (const SerialLineError& e) {
        line.close();
        program_.prompts().message(this, {windowTitle(), e.message(), QMessageBox::Warning, QMessageBox::Ok});
    }
}

void Form11::Command2_Click()
{
    SerialLine& line = program_.serialLine();
    if (line.isOpen())
        line.close();
}

void Form11::Command3_Click()
{
    close();
}

bool Form11::Form_Unload()
{
    program_.serialLine().close();
    return true;
}
