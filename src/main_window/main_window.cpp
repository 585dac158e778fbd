#include "main_window/main_window.h"

#include "data/program_files.h"
#include "main_window/find_panel.h"
#include "main_window/merge_panel.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/url_opener.h"
#include "widgets/background_panel.h"
#include "widgets/design.h"
#include "widgets/field_edit.h"
#include "widgets/keyboard.h"
#include "widgets/list_line_delegate.h"
#include "widgets/personal_data_links.h"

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
    setWindowTitle(tr("Листовед"));
    setWindowIcon(context.programIcon());
    createControls();
    createCommands();
    makeShortcutsWindowWide();
    setHeightTwips(kDesignHeightTwips);
    ForgetUndo(); // nothing to take back yet
}


void MainWindow::createControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(u"client"_s);
    setCentralWidget(client);

    ui_.mainPanel = panel(client, u"Picture1", TwipsRect(0, 0, 8895, 5895));
    ui_.toolbarPanel = panel(ui_.mainPanel, u"Picture3", TwipsRect(0, 0, 8895, 855), kWorkspaceColour);

    ui_.surnameLabel = fieldLabel(ui_.mainPanel, u"Label1", tr("Фамилия"), TwipsRect(120, 840, 1455, 255));
    ui_.surnameEdit = Place(new FieldEdit(ui_.mainPanel), u"Text1", TwipsRect(120, 1200, 2055, 495));
    ui_.firstNameLabel = fieldLabel(ui_.mainPanel, u"Label4", tr("Имя"), TwipsRect(2400, 840, 2055, 255));
    ui_.firstNameEdit = Place(new FieldEdit(ui_.mainPanel), u"Text3", TwipsRect(2400, 1200, 2055, 495));
    ui_.addressLabel = fieldLabel(ui_.mainPanel, u"Label5", tr("Адрес"), TwipsRect(120, 1920, 1935, 255));
    ui_.addressEdit = Place(new FieldEdit(ui_.mainPanel), u"Text4", TwipsRect(120, 2280, 2055, 495));
    ui_.telephoneLabel = fieldLabel(ui_.mainPanel, u"Label2", tr("Телефон"), TwipsRect(2520, 1920, 1815, 375));
    ui_.telephoneEdit = Place(new FieldEdit(ui_.mainPanel), u"Text2", TwipsRect(2400, 2280, 2055, 495));
    ui_.personalDataLabel = fieldLabel(ui_.mainPanel, u"Label3", tr("Личные данные"), TwipsRect(120, 2880, 2535, 255));
    ui_.personalDataEdit = Place(new QTextEdit(ui_.mainPanel), u"RichTextBox1", TwipsRect(120, 3240, 4335, 1815));
    ui_.personalDataEdit->setAcceptRichText(false);
    TabLeavesTextBox(ui_.personalDataEdit);
    ui_.personalDataLinks = new PersonalDataLinks(ui_.personalDataEdit, [this](const QUrl& url) { openLink(url); });

    const std::pair<QLineEdit*, QLabel*> fields[] = {{ui_.surnameEdit, ui_.surnameLabel},
                                                     {ui_.firstNameEdit, ui_.firstNameLabel},
                                                     {ui_.addressEdit, ui_.addressLabel},
                                                     {ui_.telephoneEdit, ui_.telephoneLabel}};
    for (auto [edit, caption] : fields)
        edit->setToolTip(tr("Поле \"%1\"").arg(caption->text()));
    ui_.personalDataEdit->setToolTip(tr("Поле \"%1\"").arg(ui_.personalDataLabel->text()));
    for (auto [edit, caption] : fields)
        caption->setBuddy(edit);
    ui_.personalDataLabel->setBuddy(ui_.personalDataEdit);

    ui_.backButton = Place(new QPushButton(ui_.mainPanel), u"Command1", TwipsRect(120, 5160, 2055, 495));
    ui_.backButton->setToolTip(tr("Назад"));
    ui_.backButton->setAccessibleName(ui_.backButton->toolTip());
    ui_.backButton->setIcon(Picture(u"back"));
    ui_.forwardButton = Place(new QPushButton(ui_.mainPanel), u"Command2", TwipsRect(2400, 5160, 2055, 495));
    ui_.forwardButton->setToolTip(tr("Вперед"));
    ui_.forwardButton->setAccessibleName(ui_.forwardButton->toolTip());
    ui_.forwardButton->setIcon(arrowPicture_);
    for (QPushButton* b : {ui_.backButton, ui_.forwardButton})
        b->setIconSize(QSize(TwipsToPixels(420), TwipsToPixels(420)));

    ui_.listLabel = fieldLabel(ui_.mainPanel, u"Label7", tr("Весь список"), TwipsRect(4800, 840, 1815, 255));
    ui_.recordList = Place(new QListWidget(ui_.mainPanel), u"List1", TwipsRect(4560, 1200, 4215, 4110));
    ui_.recordList->setSelectionMode(QAbstractItemView::SingleSelection);
    ui_.recordList->setUniformItemSizes(true);
    ui_.recordList->setItemDelegate(new ListLineDelegate(ui_.recordList));
    ui_.recordList->setToolTip(tr("Весь список"));
    ui_.recordList->setAccessibleName(ui_.listLabel->text());
    ui_.listLabel->setBuddy(ui_.recordList);

    ui_.recordLabel =
        Place(new QLabel(tr("Запись № 1 из 40"), ui_.mainPanel), u"Label8", TwipsRect(4800, 5400, 3135, 255));
    ui_.recordLabel->setFont(DesignFont(9.75, true, true));
    QPalette darkRed = ui_.recordLabel->palette();
    darkRed.setColor(QPalette::WindowText, ReadableColour(QColor(192, 0, 0), darkRed.color(QPalette::Window)));
    ui_.recordLabel->setPalette(darkRed);

    const QFont textFont = DesignFont(9.75);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.surnameEdit, ui_.telephoneEdit, ui_.firstNameEdit,
                                                      ui_.addressEdit, ui_.personalDataEdit, ui_.recordList})
        w->setFont(textFont);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.surnameEdit, ui_.telephoneEdit, ui_.firstNameEdit,
                                                      ui_.addressEdit, ui_.recordList})
        OnTooltipPaper(w);
    // An error report or an auxiliary window disables the main window; what it shows stays readable.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_.mainPanel, ui_.surnameEdit, ui_.telephoneEdit, ui_.firstNameEdit,
                                         ui_.addressEdit, ui_.personalDataEdit, ui_.recordList, ui_.recordLabel})
        KeepReadableWhenDisabled(w);

    ui_.findPanel = Place(new FindPanel(ui_.mainPanel), u"Picture2", TwipsRect(1920, 2040, 4935, 1815));
    MayOverhang(ui_.findPanel);
    ui_.findPanel->hide();
    ui_.mergePanel = Place(new MergePanel(ui_.mainPanel), u"Picture4", TwipsRect(1800, 1800, 5295, 2175));
    MayOverhang(ui_.mergePanel);
    ui_.mergePanel->hide();
    connectPanels();

    ui_.extraToolbarPanel = panel(client, u"Picture5", TwipsRect(0, 5760, 8895, 855), kWorkspaceColour);

    // unusedEdit serves nothing; autosaveMinutesEdit holds the autosave interval. Neither is ever seen.
    ui_.unusedEdit = Place(new QLineEdit(u"Text6"_s, client), u"Text6", TwipsRect(9120, 240, 615, 375));
    ui_.autosaveMinutesEdit = Place(new QLineEdit(u"Text7"_s, client), u"Text7", TwipsRect(9120, 720, 735, 405));
    ui_.unusedEdit->hide();
    ui_.autosaveMinutesEdit->hide();

    ui_.autosaveTimer = new QTimer(this);
    ui_.autosaveTimer->setObjectName(u"Timer1"_s);
    ui_.autosaveTimer->setInterval(60000);

    ui_.statusLine = new QStatusBar(this);
    ui_.statusLine->setObjectName(u"StatusBar1"_s);
    ui_.statusLine->setAccessibleName(tr("Строка состояния"));
    ui_.statusLine->setSizeGripEnabled(false);
    setStatusBar(ui_.statusLine);
    ui_.statusLine->hide();

    // Disabled, what stays readable looks as before, and so do the panels and the window around it.
    for (QWidget* w : std::initializer_list<QWidget*>{
             this, client, ui_.mainPanel, ui_.toolbarPanel, ui_.extraToolbarPanel, ui_.surnameLabel, ui_.telephoneLabel,
             ui_.personalDataLabel, ui_.firstNameLabel, ui_.addressLabel, ui_.listLabel, ui_.recordLabel,
             ui_.surnameEdit, ui_.telephoneEdit, ui_.firstNameEdit, ui_.addressEdit, ui_.recordList,
             ui_.recordList->viewport()})
        NoRepaintOnEnabledChange(w);
}

void MainWindow::openLink(const QUrl& url)
{
    if (!context_.seams().urlOpener.open(url))
        context_.prompts().message(this,
                                   {windowTitle(), tr("Нет программы, которая открывает «%1».").arg(url.toString()),
                                    QMessageBox::Warning, QMessageBox::Ok});
}

void MainWindow::setHeightTwips(int twips)
{
    heightTwips_ = twips;
    const QSize client = ClientSizeForOuterTwips(kWidthTwips, twips, true);
    centralWidget()->setFixedSize(client);
    const int statusHeight = ui_.statusLine->isVisibleTo(this) ? ui_.statusLine->sizeHint().height() : 0;
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height() + statusHeight);
}

void MainWindow::setForwardPicture(ForwardPicture picture)
{
    forwardPicture_ = picture;
    ui_.forwardButton->setIcon(picture == ForwardPicture::NewRecord ? newRecordPicture_ : arrowPicture_);
}
