#include "data/line_file.h"
#include "main_window/main_window.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "widgets/design.h"

#include <QHash>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The table keeps CR LF between lines of personal data; the text box works with LF.
QString toDisplay(const QString& stored)
{
    QString text = stored;
    return text.replace(u"\r\n"_s, u"\n"_s);
}

// A value wider than its field is shown from its start, not scrolled to its end.
void showFromStart(QLineEdit* field, const QString& value)
{
    SetTextFittingLayout(field, value.size(), [&] { field->setText(value); });
    field->setCursorPosition(0);
}

QString fromDisplay(const QString& shown)
{
    QString text = shown;
    return text.replace(u"\r\n"_s, u"\n"_s).replace(u"\n"_s, u"\r\n"_s);
}

// The surname and telephone a long list line was made of, kept in its item. The item's own copy of
// each value keeps that text from being changed in place (a shared text is copied before a change),
// so a record whose two values still share these texts has this line: the line is known by the
// texts' identity, without comparing or copying tens of thousands of characters. Short lines are
// compared, which costs less than keeping their values.
class LineValues {
public:
    // A text by where it lies and its length.
    using Text = std::pair<const QChar*, qsizetype>;
    using Key = std::pair<Text, Text>;

    static std::optional<LineValues> Of(const QListWidgetItem& item)
    {
        const QVariant kept = item.data(kRole);
        if (!kept.isValid())
            return std::nullopt;
        const QStringList values = kept.toStringList();
        return LineValues{values.at(0), values.at(1)};
    }

    static Key KeyOf(const Record& r) { return {textOf(r.Surname), textOf(r.Phone)}; }

    static bool IsLong(const Record& r) { return r.Surname.size() + r.Phone.size() > kLongLine; }

    // Keeps the values of a long line, and forgets those an item kept for a line that became short.
    static void Remember(QListWidgetItem& item, const Record& r, bool itemKeptValues)
    {
        if (IsLong(r))
            item.setData(kRole, QStringList{r.Surname, r.Phone});
        else if (itemKeptValues)
            item.setData(kRole, QVariant());
    }

    Key key() const { return {textOf(surname_), textOf(phone_)}; }
    bool madeOf(const Record& r) const { return key() == KeyOf(r); }

private:
    static constexpr int kRole = Qt::UserRole + 1;
    static constexpr qsizetype kLongLine = 256;

    static Text textOf(const QString& s) { return {s.constData(), s.size()}; }

    LineValues(QString surname, QString phone)
        : surname_(std::move(surname))
        , phone_(std::move(phone))
    {
    }

    QString surname_;
    QString phone_;
};

} // namespace

void MainWindow::ShowRecord()
{
    const Record& r = table_[table_.CurrentIndex];
    showFromStart(ui_.surnameEdit, r.Surname);
    showFromStart(ui_.telephoneEdit, r.Phone);
    showFromStart(ui_.firstNameEdit, r.FirstName);
    showFromStart(ui_.addressEdit, r.Address);
    SetBoxPlainText(ui_.personalDataEdit, toDisplay(r.PersonalData));
}

void MainWindow::StoreShownRecord()
{
    Record& r = table_[table_.CurrentIndex];
    Record shown{.Surname = ui_.surnameEdit->text(),
                 .FirstName = ui_.firstNameEdit->text(),
                 .Address = ui_.addressEdit->text(),
                 .Phone = ui_.telephoneEdit->text(),
                 .PersonalData = fromDisplay(ui_.personalDataEdit->toPlainText())};
    QString* const values[] = {&shown.Surname, &shown.Phone, &shown.FirstName, &shown.Address, &shown.PersonalData};
    QStringList lost;
    for (const QString* value : values)
        for (const QString& c : LineFile::unencodableCharacters(*value))
            if (!lost.contains(c))
                lost << c;
    if (!lost.isEmpty()) {
        context_.prompts().message(
            this, {tr("Внимание"),
                   tr("Знаки (%1) не записываются в книгу и будут заменены знаком «?»!").arg(lost.join(u' '))});
        // The book holds what its file will hold, so that the list and the record do not change at the next start.
        for (QString* value : values)
            *value = LineFile::decode(LineFile::encode(*value));
    }
    // Back and Forward store what is shown every time; only an edit is a change of the table, and of
    // the time the entry's identity keeps.
    if (r == shown)
        return;
    shown.Identity = r.Identity;
    shown.Identity.revised = RevisionTime(context_.seams().clock.now());
    r = shown;
    ForgetUndo();
}

void MainWindow::RefillList()
{
    // Only the lines that differ are set again: a Forward changes one line, and a line of long values
    // costs a copy and a layout.
    ui_.recordList->setUpdatesEnabled(false);
    const int count = table_.RecordCount;
    // The long lines the list holds, by the values they were made of: after a deletion, an insertion
    // or a sort a record's line is found among them instead of being made anew. A book of short lines
    // has none to find.
    QHash<LineValues::Key, QString> longLines;
    bool anyLong = false;
    for (int i = 1; i <= count && !anyLong; ++i)
        anyLong = LineValues::IsLong(table_[i]);
    for (int row = 0; anyLong && row < ui_.recordList->count(); ++row) {
        const QListWidgetItem* item = ui_.recordList->item(row);
        if (const auto values = LineValues::Of(*item))
            longLines.insert(values->key(), item->text());
    }
    const auto lineOf = [&](int slot) {
        const Record& r = table_[slot];
        const QString known = longLines.value(LineValues::KeyOf(r));
        return known.isNull() ? table_.ListLine(slot) : known;
    };
    // Lines taken away one by one cost a removal each: most of them go faster with the whole list.
    if (count < ui_.recordList->count() / 2)
        ui_.recordList->clear();
    while (ui_.recordList->count() > count)
        delete ui_.recordList->takeItem(ui_.recordList->count() - 1);
    const int kept = ui_.recordList->count();
    for (int i = 1; i <= kept; ++i) {
        QListWidgetItem* item = ui_.recordList->item(i - 1);
        const Record& r = table_[i];
        const auto values = LineValues::Of(*item);
        if (values && values->madeOf(r))
            continue;
        if (!table_.IsListLine(i, item->text()))
            item->setText(lineOf(i));
        LineValues::Remember(*item, r, values.has_value());
    }
    QStringList added;
    added.reserve(count - kept);
    for (int i = kept + 1; i <= count; ++i)
        added << lineOf(i);
    ui_.recordList->addItems(added);
    for (int i = kept + 1; i <= count; ++i)
        LineValues::Remember(*ui_.recordList->item(i - 1), table_[i], false);
    // No line is current or selected afterwards, as after filling the list anew.
    ui_.recordList->selectionModel()->clear();
    ui_.recordList->setUpdatesEnabled(true);
}

QString MainWindow::listLine(int slot) const
{
    if (const QListWidgetItem* item = ui_.recordList->item(slot - 1)) {
        const Record& r = table_[slot];
        const auto values = LineValues::Of(*item);
        if (values ? values->madeOf(r) : !LineValues::IsLong(r) && table_.IsListLine(slot, item->text()))
            return item->text();
    }
    return table_.ListLine(slot);
}

void MainWindow::SelectListLine(int line)
{
    if (line < 0 || line >= ui_.recordList->count()) {
        ui_.recordList->setCurrentRow(-1);
        ui_.recordList->clearSelection();
        return;
    }
    ui_.recordList->setCurrentRow(line);
}

void MainWindow::UpdateBackButton()
{
    const bool enabled = table_.CurrentIndex >= 2;
    ui_.backButton->setEnabled(enabled);
    ui_.backToolButton->setEnabled(enabled);
}

void MainWindow::UpdateRecordLabel()
{
    ui_.recordLabel->setText(tr("Запись №  %1  из  %2").arg(table_.CurrentIndex).arg(table_.RecordCount));
}

void MainWindow::UpdateForwardPicture()
{
    const bool newRecord = ui_.surnameEdit->text() == u" "_s && table_.CurrentIndex == table_.RecordCount;
    setForwardPicture(newRecord ? ForwardPicture::NewRecord : ForwardPicture::Arrow);
}

ShownRecord MainWindow::shownRecord() const
{
    return {ui_.surnameEdit->text(), ui_.telephoneEdit->text(), ui_.firstNameEdit->text(), ui_.addressEdit->text(),
            ui_.personalDataEdit->toPlainText()};
}

QString MainWindow::telephoneNumber() const
{
    return ui_.telephoneEdit->text();
}
