#include "main_window/main_window.h"

#include "data/program_files.h"
#include "main_window/find_panel.h"
#include "main_window/merge_panel.h"
#include "platform/clock.h"
#include "widgets/background_panel.h"
#include "widgets/design.h"
#include "widgets/field_edit.h"
#include "widgets/keyboard.h"
#include "widgets/list_line_delegate.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWidthTwips = 8910;
constexpr int kDesignHeightTwips = 6630;
// The system's application-workspace colour, behind both toolbar panels.
const QColor kWorkspaceColour(171, 171, 171);

QLabel* fieldLabel(QWidget* parent, QStringView name, const QString& text, QRect geometry)
{
    return PlaceLabel(parent, name, text, geometry, DesignFont(9.75, true));
}

// The five panels carry the background picture; the controls on them may not overhang, they may.
BackgroundPanel* panel(QWidget* parent, QStringView name, QRect geometry, const QColor& colour = {})
{
    auto* p = Place(new BackgroundPanel(parent), name, geometry);
    MayOverhang(p);
    if (colour.isValid())
        p->setBackColour(colour);
    return p;
}

} // namespace

MainWindow::MainWindow(WindowContext& context)
    : FormWindow(context, kFixedWindow)
    , database_(context.filePath(ProgramFiles::Database), [&context] { return context.seams().clock.today(); })
    , heightTwips_(kDesignHeightTwips)
    , arrowPicture_(Picture(u"arrow"))
    , newRecordPicture_(Picture(u"new_record"))
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Листовед"_s);
    setWindowIcon(context.programIcon());
    createControls();
    createCommands();
    makeShortcutsWindowWide();
    setHeightTwips(kDesignHeightTwips);
    ForgetUndo(); // nothing to take back yet
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(u"client"_s);
    setCentralWidget(client);

    Picture1 = panel(client, u"Picture1", TwipsRect(0, 0, 8895, 5895));
    Picture3 = panel(Picture1, u"Picture3", TwipsRect(0, 0, 8895, 855), kWorkspaceColour);

    Label1 = fieldLabel(Picture1, u"Label1", u"Фамилия"_s, TwipsRect(120, 840, 1455, 255));
    Text1 = Place(new FieldEdit(Picture1), u"Text1", TwipsRect(120, 1200, 2055, 495));
    Label4 = fieldLabel(Picture1, u"Label4", u"Имя"_s, TwipsRect(2400, 840, 2055, 255));
    Text3 = Place(new FieldEdit(Picture1), u"Text3", TwipsRect(2400, 1200, 2055, 495));
    Label5 = fieldLabel(Picture1, u"Label5", u"Адрес"_s, TwipsRect(120, 1920, 1935, 255));
    Text4 = Place(new FieldEdit(Picture1), u"Text4", TwipsRect(120, 2280, 2055, 495));
    Label2 = fieldLabel(Picture1, u"Label2", u"Телефон"_s, TwipsRect(2520, 1920, 1815, 375));
    Text2 = Place(new FieldEdit(Picture1), u"Text2", TwipsRect(2400, 2280, 2055, 495));
    Label3 = fieldLabel(Picture1, u"Label3", u"Личные данные"_s, TwipsRect(120, 2880, 2535, 255));
    RichTextBox1 = Place(new QTextEdit(Picture1), u"RichTextBox1", TwipsRect(120, 3240, 4335, 1815));
    RichTextBox1->setAcceptRichText(false);
    TabLeavesTextBox(RichTextBox1);

    const std::pair<QLineEdit*, QLabel*> fields[] = {
        {Text1, Label1}, {Text3, Label4}, {Text4, Label5}, {Text2, Label2}};
    for (auto [edit, caption] : fields)
        edit->setToolTip(u"Поле \"%1\""_s.arg(caption->text()));
    RichTextBox1->setToolTip(u"Поле \"%1\""_s.arg(Label3->text()));
    for (auto [edit, caption] : fields)
        caption->setBuddy(edit);
    Label3->setBuddy(RichTextBox1);

    Command1 = Place(new QPushButton(Picture1), u"Command1", TwipsRect(120, 5160, 2055, 495));
    Command1->setToolTip(u"Назад"_s);
    Command1->setAccessibleName(Command1->toolTip());
    Command1->setIcon(Picture(u"back"));
    Command2 = Place(new QPushButton(Picture1), u"Command2", TwipsRect(2400, 5160, 2055, 495));
    Command2->setToolTip(u"Вперед"_s);
    Command2->setAccessibleName(Command2->toolTip());
    Command2->setIcon(arrowPicture_);
    for (QPushButton* b : {Command1, Command2})
        b->setIconSize(QSize(TwipsToPixels(420), TwipsToPixels(420)));

    Label7 = fieldLabel(Picture1, u"Label7", u"Весь список"_s, TwipsRect(4800, 840, 1815, 255));
    List1 = Place(new QListWidget(Picture1), u"List1", TwipsRect(4560, 1200, 4215, 4110));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setUniformItemSizes(true);
    List1->setItemDelegate(new ListLineDelegate(List1));
    List1->setToolTip(u"Весь список"_s);
    List1->setAccessibleName(Label7->text());
    Label7->setBuddy(List1);

    Label8 = Place(new QLabel(u"Запись № 1 из 40"_s, Picture1), u"Label8", TwipsRect(4800, 5400, 3135, 255));
    Label8->setFont(DesignFont(9.75, true, true));
    QPalette darkRed = Label8->palette();
    darkRed.setColor(QPalette::WindowText, ReadableColour(QColor(192, 0, 0), darkRed.color(QPalette::Window)));
    Label8->setPalette(darkRed);

    const QFont textFont = DesignFont(9.75);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Text3, Text4, RichTextBox1, List1})
        w->setFont(textFont);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Text3, Text4, List1})
        OnTooltipPaper(w);
    // An error report or an auxiliary window disables the main window; what it shows stays readable.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Picture1, Text1, Text2, Text3, Text4, RichTextBox1, List1, Label8})
        KeepReadableWhenDisabled(w);

    Picture2 = Place(new FindPanel(Picture1), u"Picture2", TwipsRect(1920, 2040, 4935, 1815));
    MayOverhang(Picture2);
    Picture2->hide();
    Picture4 = Place(new MergePanel(Picture1), u"Picture4", TwipsRect(1800, 1800, 5295, 2175));
    MayOverhang(Picture4);
    Picture4->hide();
    connectPanels();

    Picture5 = panel(client, u"Picture5", TwipsRect(0, 5760, 8895, 855), kWorkspaceColour);

    // Text6 serves nothing; Text7 holds the autosave interval. Neither is ever seen.
    Text6 = Place(new QLineEdit(u"Text6"_s, client), u"Text6", TwipsRect(9120, 240, 615, 375));
    Text7 = Place(new QLineEdit(u"Text7"_s, client), u"Text7", TwipsRect(9120, 720, 735, 405));
    Text6->hide();
    Text7->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(60000);

    // Disabled, what stays readable looks as before, and so do the panels and the window around it.
    for (QWidget* w :
         std::initializer_list<QWidget*>{this, client, Picture1, Picture3, Picture5, Label1, Label2, Label3, Label4,
                                         Label5, Label7, Label8, Text1, Text2, Text3, Text4, List1, List1->viewport()})
        NoRepaintOnEnabledChange(w);
}

void MainWindow::setHeightTwips(int twips)
{
    heightTwips_ = twips;
    const QSize client = ClientSizeForOuterTwips(kWidthTwips, twips, true);
    centralWidget()->setFixedSize(client);
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
}

void MainWindow::setForwardPicture(ForwardPicture picture)
{
    forwardPicture_ = picture;
    Command2->setIcon(picture == ForwardPicture::NewRecord ? newRecordPicture_ : arrowPicture_);
}
