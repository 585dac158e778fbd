#include "windows/print_list_window.h"

#include "data/personal_data_lines.h"
#include "platform/clock.h"
#include "platform/printing.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"

#include <QCollator>
#include <QKeyEvent>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr int kRowsPerTable = 20;
} // namespace

PrintListWindow::PrintListWindow(WindowContext& context)
    : FormWindow(context, kFixedOverMainWindow)
{
    SetUpWindow(this, u"Form16", tr("Печать списка"), Picture(u"print"));

    ui_.backgroundPanel = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 5415, 2295));
    MayOverhang(ui_.backgroundPanel);

    ui_.queryLabel =
        PlaceLabel(ui_.backgroundPanel, u"Label1", tr("Только записи, в которых есть (пусто - вся книжка):"),
                   TwipsRect(120, 120, 5175, 255), DesignFont(8.25));
    ui_.queryEdit = Place(new QLineEdit(ui_.backgroundPanel), u"Text1", TwipsRect(120, 420, 5175, 315));
    ui_.queryEdit->setFont(DesignFont(9.75));
    ui_.queryLabel->setBuddy(ui_.queryEdit);
    ui_.bookOrderOption = Place(new QRadioButton(tr("В порядке книжки"), ui_.backgroundPanel), u"Option1",
                                TwipsRect(120, 900, 2535, 315));
    ui_.alphabeticalOption =
        Place(new QRadioButton(tr("По алфавиту"), ui_.backgroundPanel), u"Option2", TwipsRect(2760, 900, 2535, 315));
    for (QRadioButton* o : {ui_.bookOrderOption, ui_.alphabeticalOption})
        o->setFont(DesignFont(8.25));
    ui_.bookOrderOption->setChecked(true);
    ui_.countLabel =
        PlaceLabel(ui_.backgroundPanel, u"Label2", QString(), TwipsRect(120, 1380, 5175, 255), DesignFont(8.25));
    ui_.printButton =
        PlaceCaptionButton(ui_.backgroundPanel, u"Command1", tr("Печать..."), TwipsRect(120, 1800, 1815, 375));
    ui_.closeButton =
        PlaceCaptionButton(ui_.backgroundPanel, u"Command2", tr("Закрыть"), TwipsRect(3480, 1800, 1815, 375));
    ui_.printButton->setToolTip(tr("Напечатать список или сохранить его в файл PDF"));

    connect(ui_.queryEdit, &QLineEdit::textChanged, this, &PrintListWindow::countEntries);
    connect(ui_.printButton, &QPushButton::clicked, this, &PrintListWindow::printList);
    connect(ui_.closeButton, &QPushButton::clicked, this, &QWidget::close);

    FitClientArea(this, ClientSizeForOuterTwips(5535, 2700));
}

void PrintListWindow::Form_Load()
{
    trapped([&] { ApplyStoredBackground(context_, {ui_.backgroundPanel}); });
    index_ = std::make_unique<QuickSearchIndex>(context_.mainView().book());
    countEntries();
    ui_.queryEdit->setFocus();
}

QList<int> PrintListWindow::ListedSlots(const RecordTable& book, QuickSearchIndex& index, const QString& query,
                                        bool alphabetical)
{
    QList<int> slots = index.Matches(query);
    if (alphabetical) {
        QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
            const int bySurname = collator.compare(book[a].Surname, book[b].Surname);
            return bySurname != 0 ? bySurname < 0 : collator.compare(book[a].FirstName, book[b].FirstName) < 0;
        });
    }
    return slots;
}

std::unique_ptr<QTextDocument> PrintListWindow::Document(const RecordTable& book, const QList<int>& slots)
{
    const auto cell = [](const QString& text) -> QString { return u"<td>"_s + text.toHtmlEscaped() + u"</td>"_s; };
    const QString table =
        u"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"0\">"
        u"<tr><td width=\"22%\"></td><td width=\"18%\"></td><td width=\"20%\"></td><td width=\"40%\"></td></tr>"_s;
    QString html;
    html.reserve(slots.size() * 200 + 500);
    const auto heading = [](const QString& text) -> QString {
        return u"<th align=\"left\">"_s + text.toHtmlEscaped() + u"</th>"_s;
    };
    html += u"<p><b>"_s + tr("Телефонный список").toHtmlEscaped() + u"</b></p>"_s + table + u"<tr>"_s +
            heading(tr("Фамилия")) + heading(tr("Имя")) + heading(tr("Телефон")) +
            heading(tr("Другие телефоны и эл. почта")) + u"</tr>"_s;
    // Qt lays a table out in a time that grows faster than its rows: the list is a column of small
    // tables of the same widths, which reads as one.
    int inTable = 0;
    for (int slot : slots) {
        if (inTable == kRowsPerTable) {
            html += u"</table>"_s + table;
            inTable = 0;
        }
        ++inTable;
        const Record& r = book[slot];
        QStringList others;
        for (const LineOfText& line : LabelledLinesOf(r.PersonalData))
            if (line.labelled.place == LinePlace::Phone || line.labelled.label == kEmailLabel)
                others << QString(line.labelled.label + u": "_s + line.labelled.value).toHtmlEscaped();
        html += u"<tr>"_s + cell(r.Surname) + cell(r.FirstName) + cell(r.Phone) + u"<td>"_s +
                others.join(u"<br>"_s) + u"</td></tr>"_s;
    }
    html += u"</table>"_s;
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(DesignFont(9.75));
    document->setHtml(html);
    return document;
}

QString PrintListWindow::Footer(const QDate& today)
{
    return tr("Листовед, %1").arg(today.toString(u"dd.MM.yyyy"_s));
}

void PrintListWindow::countEntries()
{
    if (!index_)
        return;
    const int count = int(index_->Matches(ui_.queryEdit->text()).size());
    ui_.countLabel->setText(tr("В списке %n запись", nullptr, count));
    ui_.printButton->setEnabled(count > 0);
}

void PrintListWindow::printList()
{
    if (!index_)
        return;
    // Printing reaches a printer or a file, so it can fail like a save.
    trapped([&] {
        const RecordTable& book = context_.mainView().book();
        const QList<int> slots =
            ListedSlots(book, *index_, ui_.queryEdit->text(), ui_.alphabeticalOption->isChecked());
        const std::unique_ptr<QTextDocument> document = Document(book, slots);
        context_.seams().printing.print(this, *document, Footer(context_.seams().clock.today()));
    });
}

void PrintListWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    FormWindow::keyPressEvent(event);
}
