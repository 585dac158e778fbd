#include "data/line_file.h"
#include "main_window/form1.h"
#include "platform/prompts.h"
#include "widgets/design.h"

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
    FitLayoutToLength(field, value.size());
    field->setText(value);
    field->setCursorPosition(0);
}

QString fromDisplay(const QString& shown)
{
    QString text = shown;
    return text.replace(u"\r\n"_s, u"\n"_s).replace(u"\n"_s, u"\r\n"_s);
}

} // namespace

void Form1::ShowRecord()
{
    const Record& r = table_[table_.CurrentIndex];
    showFromStart(Text1, r.Surname);
    showFromStart(Text2, r.Phone);
    showFromStart(Text3, r.FirstName);
    showFromStart(Text4, r.Address);
    FitLayoutToLength(RichTextBox1, r.PersonalData.size());
    RichTextBox1->setPlainText(toDisplay(r.PersonalData));
}

void Form1::StoreShownRecord()
{
    Record& r = table_[table_.CurrentIndex];
    Record shown{.Surname = Text1->text(),
                 .FirstName = Text3->text(),
                 .Address = Text4->text(),
                 .Phone = Text2->text(),
                 .PersonalData = fromDisplay(RichTextBox1->toPlainText())};
    QString* const values[] = {&shown.Surname, &shown.Phone, &shown.FirstName, &shown.Address, &shown.PersonalData};
    QStringList lost;
    for (const QString* value : values)
        for (const QString& c : LineFile::unencodableCharacters(*value))
            if (!lost.contains(c))
                lost << c;
    if (!lost.isEmpty()) {
        context_.prompts().message(
            this,
            {u"Внимание"_s, u"Знаки (%1) не записываются в книгу и будут заменены знаком «?»!"_s.arg(lost.join(u' '))});
        // The book holds what its file will hold, so that the list and the record do not change at the next start.
        for (QString* value : values)
            *value = LineFile::decode(LineFile::encode(*value));
    }
    // Back and Forward store what is shown every time; only an edit is a change of the table.
    if (r == shown)
        return;
    r = shown;
    ForgetUndo();
}

void Form1::RefillList()
{
    // Only the lines that differ are set again: a Forward changes one line, and a line of long values
    // costs a copy and a layout.
    List1->setUpdatesEnabled(false);
    const int count = table_.RecordCount;
    // Lines taken away one by one cost a removal each: most of them go faster with the whole list.
    if (count < List1->count() / 2)
        List1->clear();
    while (List1->count() > count)
        delete List1->takeItem(List1->count() - 1);
    const int kept = List1->count();
    for (int i = 1; i <= kept; ++i) {
        QListWidgetItem* item = List1->item(i - 1);
        if (!table_.IsListLine(i, item->text()))
            item->setText(table_.ListLine(i));
    }
    QStringList added;
    added.reserve(count - kept);
    for (int i = kept + 1; i <= count; ++i)
        added << table_.ListLine(i);
    List1->addItems(added);
    // No line is current or selected afterwards, as after filling the list anew.
    List1->selectionModel()->clear();
    List1->setUpdatesEnabled(true);
}

void Form1::SelectListLine(int line)
{
    if (line < 0 || line >= List1->count()) {
        List1->setCurrentRow(-1);
        List1->clearSelection();
        return;
    }
    List1->setCurrentRow(line);
}

void Form1::UpdateBackButton()
{
    const bool enabled = table_.CurrentIndex >= 2;
    Command1->setEnabled(enabled);
    Toolbar1->setEnabled(enabled);
}

void Form1::UpdateRecordLabel()
{
    Label8->setText(u"Запись №  %1  из  %2"_s.arg(table_.CurrentIndex).arg(table_.RecordCount));
}

void Form1::UpdateForwardPicture()
{
    const bool newRecord = Text1->text() == u" "_s && table_.CurrentIndex == table_.RecordCount;
    setForwardPicture(newRecord ? ForwardPicture::NewRecord : ForwardPicture::Arrow);
}

ShownRecord Form1::shownRecord() const
{
    return {Text1->text(), Text2->text(), Text3->text(), Text4->text(), RichTextBox1->toPlainText()};
}

QString Form1::telephoneNumber() const
{
    return Text2->text();
}
