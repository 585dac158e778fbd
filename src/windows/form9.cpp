/*
 * Shows the program's description, version and credit above a scrollable help text. The
 * constructor builds everything but the text; Form_Load then applies the background and fills the
 * text box, with both steps under one handler.
 */
#include "windows/form9.h"

#include "data/line_file.h"
#include "data/program_files.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"
#include "windows/about_texts.h"

#include <QIcon>

using namespace Qt::StringLiterals;

Form9::Form9(WindowContext& context)
    : FormWindow(context, kFixedOverMainWindow)
{
    SetUpWindow(this, u"Form9", u"Справка"_s, Picture(u"toolbar/09"));

    // The panel starts 120 twips left of the window, so a child at 120, such as Text1, begins
    // exactly at the window's left edge.
    Picture1 = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(-120, 0, 8535, 7215));
    MayOverhang(Picture1);

    picIcon = Place(new QLabel(Picture1), u"picIcon", TwipsRect(240, 120, 540, 540));
    picIcon->setPixmap(context.programIcon().pixmap(picIcon->size()));
    Label1 = PlaceLabel(Picture1, u"Label1", AboutTexts::Description(), TwipsRect(960, 0, 7215, 615),
                        DesignFont(9.75, true));
    Label2 = PlaceLabel(Picture1, u"Label2", AboutTexts::Version(), TwipsRect(960, 600, 975, 255),
                        DesignFont(8.25, false, true));
    Label3 =
        PlaceLabel(Picture1, u"Label3", AboutTexts::Credit(), TwipsRect(960, 1200, 6495, 495), DesignFont(12, true));

    Text1 = Place(new QPlainTextEdit(Picture1), u"Text1", TwipsRect(120, 1680, 8295, 5295));
    Text1->setFont(DesignSerifFont(12, true, true));
    QPalette ink = Text1->palette();
    ink.setColor(QPalette::Text, QColor(0x80, 0x00, 0x80));
    Text1->setPalette(ink);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setAccessibleName(u"Текст справки"_s);

    FitClientArea(this, ClientSizeForOuterTwips(8280, 7020));
}

void Form9::Form_Load()
{
    // Every failure here, whatever its code, gets the one report that names the help file.
    try {
        // If this throws, the help file is not read and Text1 stays empty.
        ApplyStoredBackground(context_, {Picture1});
        const QString text = LineFile::readText(context_.filePath(ProgramFiles::Help));
        // replace() changes the string in place, so it works on a copy of the const text. CR LF
        // becomes a single LF; a lone CR is left alone.
        Text1->setPlainText(QString(text).replace(u"\r\n"_s, u"\n"_s));
    } catch (const AppError&) {
        // Handled here instead of through trapped, which the other windows use, so that this
        // report is the one shown. Exceptions of other types pass through.
        context_.errors().ReportHelpError(this);
    }
}
