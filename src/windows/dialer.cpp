#include "windows/dialer.h"

#include "data/personal_data_lines.h"
#include "platform/prompts.h"
#include "platform/serial_line.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"

using namespace Qt::StringLiterals;

namespace {
// The drop-down's row, by which everything under it moves down.
constexpr int kComboRowTwips = 480;
} // namespace

Dialer::Dialer(WindowContext& context)
    : FormWindow(context, kFixedDialog)
{
    SetUpWindow(this, u"Form11", tr("Свойства звонка"), Picture(u"toolbar/22"));

    ui_.backgroundPanel = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 4215, 2535));
    MayOverhang(ui_.backgroundPanel);

    ui_.numberLabel = PlaceLabel(ui_.backgroundPanel, u"Label1", tr("Выбранный вами номер - "),
                                 TwipsRect(240, 120, 3495, 375), DesignFont(9.75, true));
    ui_.numberCombo = Place(new QComboBox(ui_.backgroundPanel), u"Combo1", TwipsRect(120, 600, 3735, 375));
    ui_.numberCombo->setFont(DesignFont(9.75));
    ui_.numberCombo->setAccessibleName(tr("Номера записи"));
    ui_.numberCombo->hide();
    ui_.numberEdit = Place(new QLineEdit(ui_.backgroundPanel), u"Text1", TwipsRect(120, 600, 3735, 375));
    ui_.numberEdit->setFont(DesignFont(9.75));
    ui_.numberEdit->setAlignment(Qt::AlignCenter);
    OnTooltipPaper(ui_.numberEdit);
    ui_.numberLabel->setBuddy(ui_.numberEdit);

    ui_.statusLabel = PlaceLabel(ui_.backgroundPanel, u"Label2", QString(), {}, DesignFont(8.25));
    ui_.statusLabel->setWordWrap(true);
    ui_.statusLabel->hide();
    ui_.dialButton = PlaceCaptionButton(ui_.backgroundPanel, u"Command1", tr("Позвонить"), {});
    ui_.hangUpButton = PlaceCaptionButton(ui_.backgroundPanel, u"Command2", tr("Отключится"), {});
    ui_.leaveButton = PlaceCaptionButton(ui_.backgroundPanel, u"Command3", tr("Выход"), {});
    connect(ui_.dialButton, &QPushButton::clicked, this, &Dialer::dial);
    connect(ui_.hangUpButton, &QPushButton::clicked, this, &Dialer::hangUp);
    connect(ui_.leaveButton, &QPushButton::clicked, this, &Dialer::leave);
    connect(ui_.numberCombo, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < numbers_.size())
            ui_.numberEdit->setText(numbers_[index]);
    });

    placeBelowLabel(0);
}

void Dialer::placeBelowLabel(int twips)
{
    ui_.backgroundPanel->setGeometry(TwipsRect(0, 0, 4215, 2535 + twips));
    ui_.numberEdit->setGeometry(TwipsRect(120, 600 + twips, 3735, 375));
    ui_.dialButton->setGeometry(TwipsRect(120, 1200 + twips, 1575, 375));
    ui_.hangUpButton->setGeometry(TwipsRect(2280, 1200 + twips, 1575, 375));
    ui_.leaveButton->setGeometry(TwipsRect(1200, 1680 + twips, 1575, 375));
    ui_.statusLabel->setGeometry(TwipsRect(120, 2130 + twips, 3735, 615));
    designSize_ = ClientSizeForOuterTwips(3990, 2130 + twips);
    FitClientArea(this, designSize_);
}

Dialer::~Dialer()
{
    context_.seams().serialLine.close();
}

void Dialer::Form_Load()
{
    trapped([&] {
        ApplyStoredBackground(context_, {ui_.backgroundPanel});
        const QString telephone = context_.mainView().telephoneNumber();
        QStringList labels;
        numbers_.clear();
        if (!telephone.isEmpty()) {
            labels << tr("Телефон: %1").arg(telephone);
            numbers_ << telephone;
        }
        for (const LineOfText& line : LabelledLinesOf(context_.mainView().shownRecord().personal)) {
            if (line.labelled.place == LinePlace::Phone) {
                labels << line.labelled.label + u": "_s + line.labelled.value;
                numbers_ << line.labelled.value;
            }
        }
        ui_.numberEdit->setText(numbers_.isEmpty() ? telephone : numbers_.first());
        if (numbers_.size() > 1) {
            ui_.numberCombo->addItems(labels);
            ui_.numberCombo->show();
            placeBelowLabel(kComboRowTwips);
        }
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
            //: The program's title in its message boxes: a name, transliterated rather than translated.
            this, {tr("Пометник"), tr("Ошибка \r\nКуда звонить?"), QMessageBox::NoIcon, QMessageBox::Ok});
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
                showStatus(tr("Набрано «%1». Пропущены знаки, которые не набирают номер: «%2».")
                               .arg(DialableNumber(ui_.numberEdit->text()), dropped));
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
    FitClientArea(this, designSize_);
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
