#include "windows/form11.h"

#include "platform/prompts.h"
#include "platform/serial_line.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"

using namespace Qt::StringLiterals;

namespace {
const QSize kDesignSize = ClientSizeForOuterTwips(3990, 2130);
} // namespace

Form11::Form11(WindowContext& context)
    : FormWindow(context, kFixedDialog)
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
    Label1->setBuddy(Text1);

    Label2 = PlaceLabel(Picture1, u"Label2", QString(), TwipsRect(120, 2130, 3735, 615), DesignFont(8.25));
    Label2->setWordWrap(true);
    Label2->hide();
    Command1 = PlaceCaptionButton(Picture1, u"Command1", u"Позвонить"_s, TwipsRect(120, 1200, 1575, 375));
    Command2 = PlaceCaptionButton(Picture1, u"Command2", u"Отключится"_s, TwipsRect(2280, 1200, 1575, 375));
    Command3 = PlaceCaptionButton(Picture1, u"Command3", u"Выход"_s, TwipsRect(1200, 1680, 1575, 375));
    connect(Command1, &QPushButton::clicked, this, &Form11::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form11::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form11::Command3_Click);

    FitClientArea(this, kDesignSize);
}

Form11::~Form11()
{
    context_.seams().serialLine.close();
}

void Form11::Form_Load()
{
    trapped([&] {
        ApplyStoredBackground(context_, {Picture1});
        Text1->setText(context_.mainWindow().telephoneNumber());
    });
}

void Form11::Command1_Click()
{
    SerialLine& line = context_.seams().serialLine;
    if (line.isOpen())
        line.close();
    // A number of nothing but control characters would send a bare "ATDT": the modem would lift the
    // receiver and dial nothing.
    if (DialableNumber(Text1->text()).isEmpty()) {
        context_.prompts().message(
            this, {u"Пометник"_s, u"Ошибка \r\nКуда звонить?"_s, QMessageBox::NoIcon, QMessageBox::Ok});
        return;
    }
    showStatus({});
    // A port that fails is told in a message; a missing serial-port module goes to the error window.
    trapped([&] {
        try {
            line.setPort(kPort);
            line.setSettings(u"9600,N,8,1"_s);
            line.open();
            line.write(DialCommand(Text1->text()));
            const QString dropped = UndialableCharacters(Text1->text());
            if (!dropped.isEmpty()) {
                showStatus(u"Набрано «%1». Пропущены знаки, которые не набирают номер: «%2»."_s.arg(
                    DialableNumber(Text1->text()), dropped));
            }
        } catch (const SerialLineError& e) {
            line.close();
            context_.prompts().message(this, {windowTitle(), e.message(), QMessageBox::Warning, QMessageBox::Ok});
        }
    });
}

// The status line lies below the design's last row of buttons: the window grows to show it whole
// and shrinks back when there is nothing to say.
void Form11::showStatus(const QString& text)
{
    Label2->setText(text);
    Label2->setVisible(!text.isEmpty());
    FitClientArea(this, kDesignSize);
}

void Form11::Command2_Click()
{
    SerialLine& line = context_.seams().serialLine;
    if (line.isOpen())
        line.close();
}

void Form11::Command3_Click()
{
    close();
}

bool Form11::Form_Unload()
{
    context_.seams().serialLine.close();
    return true;
}
