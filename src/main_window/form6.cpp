/*
 * Lets the user choose the autosave interval and stores it. The constructor builds four exclusive
 * buttons, and Form_Load checks the one that matches the stored minutes. The OK button and the
 * close box both end in applyChoice, which writes the setting, closes the window and hands the
 * minutes to the main window.
 */
#include "main_window/form6.h"

#include "data/line_file.h"
#include "data/program_files.h"
#include "data/settings_files.h"
#include "errors/error_reporter.h"
#include "main_window/form1.h"
#include "platform/twips.h"
#include "program/program.h"

#include <QCloseEvent>
#include <QIcon>

using namespace Qt::StringLiterals;

namespace {
// Indexed by button id, so the order must match the captions: id 2 is 10 minutes. 0 means saving
// on exit only.
constexpr int kMinutes[] = {0, 5, 10, 15};
} // namespace

Form6::Form6(Program& program)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint)
    , program_(program)
    , options_(new QButtonGroup(this))
{
    setObjectName(u"Form6"_s);
    setWindowTitle(u"Параметры сохранения"_s);
    setWindowIcon(QIcon(u":/icons/toolbar/16.svg"_s));
    setFixedSize(ClientSizeForOuterTwips(4680, 3195));

    Picture1 = new QWidget(this);
    Picture1->setObjectName(u"Picture1"_s);
    Picture1->setGeometry(TwipsRect(0, 0, 4695, 3255));

    const QString captions[] = {u"Сохранять данные при выходе"_s, u"Сохранять данные при выходе и каждые 5 минут"_s,
                                u"Сохранять данные при выходе и каждые 10 минут"_s,
                                u"Сохранять данные при выходе и каждые 15 минут"_s};
    // Addresses of the members, so that the loop can fill in each one as it creates its button.
    QPushButton** buttons[] = {&Option1, &Option2, &Option3, &Option4};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(captions[i], Picture1);
        b->setObjectName(u"Option%1"_s.arg(i + 1));
        b->setGeometry(TwipsRect(720, 240 + 600 * i, 3255, 495));
        b->setCheckable(true);
        options_->addButton(b, i);
        *buttons[i] = b;
    }
    options_->setExclusive(true);
    Option1->setChecked(true);

    Command1 = new QPushButton(Picture1);
    Command1->setObjectName(u"Command1"_s);
    Command1->setGeometry(TwipsRect(1800, 2640, 1095, 495));
    Command1->setIcon(QIcon(u":/icons/ok.svg"_s));
    Command1->setIconSize(QSize(24, 24));
    Command1->setToolTip(u"OK"_s);
    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
}

void Form6::Form_Load()
{
    Trap(program_.errors(), this, WindowNumber::SaveParameters, [&] {
        const QString stored = ReadAutosaveSetting(program_.filePath(ProgramFiles::AutosaveSetting));
        qint64 minutes = -1;
        LineFile::parseNumber(stored, minutes);
        // A stored value outside the table, such as 7, matches nothing and leaves Option1 checked
        // from the constructor.
        for (int i = 0; i < 4; ++i)
            if (kMinutes[i] == minutes)
                options_->button(i)->setChecked(true);
    });
}

int Form6::SaveParameters() const
{
    // checkedId returns -1 when no button is checked; qMax turns that into index 0.
    return kMinutes[qMax(0, options_->checkedId())];
}

bool Form6::applyChoice()
{
    const int minutes = SaveParameters();
    return Trap(program_.errors(), this, WindowNumber::SaveParameters, [&] {
        WriteAutosaveSetting(program_.filePath(ProgramFiles::AutosaveSetting), minutes);
        // Must be set before close(), which comes back through closeEvent to Form_Unload: with the
        // flag up the close is accepted, without it the choice would be applied again. If the
        // write throws, the flag stays down.
        applied_ = true;
        Form1& main = program_.form1();
        // Enabled before this window closes, so that the main window can become active again.
        main.setEnabled(true);
        close();
        main.applyAutosaveMinutes(minutes);
    });
}

void Form6::Command1_Click()
{
    applyChoice();
}

bool Form6::Form_Unload()
{
    return applied_ || applyChoice();
}

void Form6::closeEvent(QCloseEvent* event)
{
    if (Form_Unload())
        event->accept();
    else
        event->ignore();
}
