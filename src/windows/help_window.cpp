#include "windows/help_window.h"

#include "data/line_file.h"
#include "data/program_files.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"
#include "windows/about_texts.h"

#include <QFileInfo>
#include <QIcon>

using namespace Qt::StringLiterals;

HelpWindow::HelpWindow(WindowContext& context)
    : FormWindow(context, kFixedOverMainWindow)
{
    SetUpWindow(this, u"Form9", tr("Справка"), Picture(u"toolbar/09"));

    ui_.backgroundPanel = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(-120, 0, 8535, 7215));
    MayOverhang(ui_.backgroundPanel);

    ui_.iconLabel = Place(new QLabel(ui_.backgroundPanel), u"picIcon", TwipsRect(240, 120, 540, 540));
    ui_.iconLabel->setPixmap(context.programIcon().pixmap(ui_.iconLabel->size()));
    ui_.descriptionLabel = PlaceLabel(ui_.backgroundPanel, u"Label1", AboutTexts::Description(),
                                      TwipsRect(960, 0, 7215, 615), DesignFont(9.75, true));
    ui_.versionLabel = PlaceLabel(ui_.backgroundPanel, u"Label2", AboutTexts::Version(), TwipsRect(960, 600, 975, 255),
                                  DesignFont(8.25, false, true));
    ui_.creditLabel = PlaceLabel(ui_.backgroundPanel, u"Label3", AboutTexts::Credit(), TwipsRect(960, 1200, 6495, 495),
                                 DesignFont(12, true));

    ui_.helpTextEdit = Place(new QPlainTextEdit(ui_.backgroundPanel), u"Text1", TwipsRect(120, 1680, 8295, 5295));
    ui_.helpTextEdit->setFont(DesignSerifFont(12, true, true));
    QPalette ink = ui_.helpTextEdit->palette();
    ink.setColor(QPalette::Text, QColor(0x80, 0x00, 0x80));
    ui_.helpTextEdit->setPalette(ink);
    ui_.helpTextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui_.helpTextEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ui_.helpTextEdit->setAccessibleName(tr("Текст справки"));

    FitClientArea(this, ClientSizeForOuterTwips(8280, 7020));
}

QString HelpWindow::HelpFileOf(QLocale::Language language)
{
    // The same Windows-1251 text with CR LF as the Russian file; both languages' letters are in it.
    switch (language) {
    case QLocale::Ukrainian:
        return ProgramFiles::HelpUkrainian.toString();
    case QLocale::English:
        return ProgramFiles::HelpEnglish.toString();
    default:
        return ProgramFiles::Help.toString();
    }
}

void HelpWindow::Form_Load()
{
    // Every failure here, whatever its code, gets the one report that names the help file.
    try {
        ApplyStoredBackground(context_, {ui_.backgroundPanel});
        // The interface's language is the default locale's (InstallInterfaceLanguage).
        const QString translated = context_.filePath(HelpFileOf(QLocale().language()));
        const QString path = QFileInfo(translated).isFile() ? translated : context_.filePath(ProgramFiles::Help);
        const QString text = LineFile::readText(path);
        ui_.helpTextEdit->setPlainText(QString(text).replace(u"\r\n"_s, u"\n"_s));
    } catch (const AppError&) {
        context_.errors().ReportHelpError(this);
    }
}
