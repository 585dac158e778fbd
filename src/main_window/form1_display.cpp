#include "main_window/form1.h"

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
    RichTextBox1->setPlainText(toDisplay(r.PersonalData));
}

void Form1::StoreShownRecord()
{
    Record& r = table_[table_.CurrentIndex];
    r.Surname = Text1->text();
    r.Phone = Text2->text();
    r.FirstName = Text3->text();
    r.Address = Text4->text();
    r.PersonalData = fromDisplay(RichTextBox1->toPlainText());
}

void Form1::RefillList()
{
    QStringList lines;
    lines.reserve(table_.RecordCount);
    for (int i = 1; i <= table_.RecordCount; ++i)
        lines << table_.ListLine(i);
    List1->setUpdatesEnabled(false);
    List1->clear();
    List1->addItems(lines);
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
