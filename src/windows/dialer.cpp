#include "windows/dialer.h"

#include "platform/prompts.h"
#include "platform/serial_line.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"

using namespace Qt::StringLiterals;

namespace {
const QSize kDesignSize = ClientSizeForOuterTwips(3990, 2130);
} // namespace

Dialer::Dialer(WindowContext& context)
    : FormWindow(context, kFixedDialog)
{
    SetUpWindow(this, u"Form11", u"Свойства звонка"_s, Picture(u"toolbar/22"));

    ui_.backgroundPanel = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 4215, 2535));
    MayOverhang(ui_.backgroundPanel);

    ui_.numberLabel = PlaceLabel(ui_.backgroundPanel, u"Label1", u"Выбранный вами номер - "_s,
                                 TwipsRect(240, 120, 3495, 375), DesignFont(9.75, true));
    ui_.numberEdit = Place(new QLineEdit(ui_.backgroundPanel), u"Text1", TwipsRect(120, 600, 3735, 375));
    ui_.numberEdit->setFont(DesignFont(9.75));
    ui_.numberEdit->setAlignment(Qt::AlignCenter);
    OnTooltipPaper(ui_.numberEdit);
    ui_.numberLabel->setBuddy(ui_.numberEdit);

    ui_.statusLabel =
        PlaceLabel(ui_.backgroundPanel, u"Label2", QString(), TwipsRect(120, 2130, 3735, 615), DesignFont(8.25));
    ui_.statusLabel->setWordWrap(true);
    ui_.statusLabel->hide();
    ui_.dialButton =
        PlaceCaptionButton(ui_.backgroundPanel, u"Command1", u"Позвонить"_s, TwipsRect(120, 1200, 1575, 375));
    ui_.hangUpButton =
        PlaceCaptionButton(ui_.backgroundPanel, u"Command2", u"Отключится"_s, TwipsRect(2280, 1200, 1575, 375));
    ui_.leaveButton =
        PlaceCaptionButton(ui_.backgroundPanel, u"Command3", u"Выход"_s, TwipsRect(1200, 1680, 1575, 375));
    connect(ui_.dialButton, &QPushButton::clicked, this, &Dialer::dial);
    connect(ui_.hangUpButton, &QPushButton::clicked, this, &Dialer::hangUp);
    connect(ui_.leaveButton, &QPushButton::clicked, this, &Dialer::leave);

    FitClientArea(this, kDesignSize);
}

Dialer::~Dialer()
{
    context_.seams().serialLine.close();
}

void Dialer::Form_Load()
{
    trapped([&] {
        ApplyStoredBackground(context_, {ui_.backgroundPanel});
        ui_.numberEdit->setText(context_.mainView().telephoneNumber());
    });
}

void Dialer::dial()
{
    SerialLine& line = context_.seams().serialLine;
    if (line.isOpen())
        line.close();
    // A number of nothing but control characters would send a bare "ATDT": the modem would lift the
    // receiver and dial nothing.
    if (DialableNumber(ui_.numberEdit->text()).isEmpty()) {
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
            line.write(DialCommand(ui_.numberEdit->text()));
            const QString dropped = UndialableCharacters(ui_.numberEdit->text());
            if (!dropped.isEmpty()) {
                showStatus(u"Набрано «%1». Пропущены знаки, которые не набирают номер: «%2»."_s.arg(
                    DialableNumber(ui_.numberEdit->text()), dropped));
            }
        } catch (const SerialLineError& e) {
            line.close();
            context_.prompts().message(this, {windowTitle(), e.message(), QMessageBox::Warning, QMessageBox::Ok});
        }
    });
}

// The status line lies below the design's last row of buttons: the window grows to show it whole
// and shrinks back when there is nothing to say.
void Dialer::showStatus(const QString& text)
{
    ui_.statusLabel->setText(text);
    ui_.statusLabel->setVisible(!text.isEmpty());
    FitClientArea(this, kDesignSize);
}

void Dialer::hangUp()
{
    SerialLine& line = context_.seams().serialLine;
    if (line.isOpen())
        line.close();
}

void Dialer::leave()
{
    close();
}

bool Dialer::Form_Unload()
{
    context_.seams().serialLine.close();
    return true;
}
