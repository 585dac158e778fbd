#include "windows/form3.h"

#include "data/line_file.h"
#include "main_window/form1.h"
#include "platform/printing.h"
#include "platform/prompts.h"
#include "widgets/design.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

const QStringView kSizes[] = {u"8", u"10", u"12", u"14", u"16", u"18", u"20", u"22", u"24", u"26"};

QString ComposeCardText(const Form1& main)
{
    return QString(33, u' ') + u"Карточка с личными данными\n"_s + u"Фамилия      "_s + main.Text1->text() +
           u"\nТелефон      "_s + main.Text2->text() + u"\nИмя      "_s + main.Text3->text() + u"\nАдрес        "_s +
           main.Text4->text() + u"\nЛичные данные     "_s + main.RichTextBox1->toPlainText();
}

// Whether every character of the cursor's selection has the style.
bool WholeSelectionHas(const QTextCursor& cursor, bool (*has)(const QTextCharFormat&))
{
    // Positions are half open. With 5 to 10 selected, a fragment covering 0 to 5 fails the first
    // test and one starting at 10 fails the second; one covering 3 to 8 is tested, as a fragment
    // has one format throughout. Empty paragraphs have no fragments, so a selection of blank lines
    // alone counts as having the style.
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    for (QTextBlock block = cursor.document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() > start && f.position() < end && !has(f.charFormat()))
                return false;
        }
    }
    return true;
}

bool IsBold(const QTextCharFormat& f)
{
    // A weight between Normal and Bold counts as bold too, so the button takes it back to Normal.
    return f.fontWeight() > QFont::Normal;
}

// Off is written as an explicit Normal: merging a format changes only the properties it sets, so
// one left unset would leave the text bold.
void SetBold(QTextCharFormat& f, bool on)
{
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
}

bool IsItalic(const QTextCharFormat& f)
{
    return f.fontItalic();
}

void SetItalic(QTextCharFormat& f, bool on)
{
    f.setFontItalic(on);
}

bool IsUnderlined(const QTextCharFormat& f)
{
    return f.fontUnderline();
}

void SetUnderlined(QTextCharFormat& f, bool on)
{
    f.setFontUnderline(on);
}

// The text box's lines as the file holds them: every line break CR LF, one more after the last line.
QByteArray SavedCardBytes(QString text)
{
    // The order matters. CR LF is reduced to LF before lone CRs are, or each pair would become two
    // breaks; only then is each LF widened. Two lines "a" and "b" come out as a, CR LF, b, CR LF.
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\r\n"_s);
    text += u"\r\n"_s;
    return LineFile::encode(text);
}

} // namespace

Form3::Form3(Program& program)
    : FormWindow(program, Number, kFixedWindow)
{
    SetUpWindow(this, u"Form3", u"Карточка клиента"_s, Picture(u"toolbar/03"));

    Combo1 = Place(new QComboBox(this), u"Combo1", TwipsRect(240, 240, 1095, 315));
    Combo1->setEditable(false);
    // The face buttons leave the focus, and with it the selection they work on, in the card.
    const auto faceButton = [this](QStringView name, QStringView picture, int x, int width) {
        QPushButton* b = PlacePictureButton(this, name, picture, TwipsRect(x, 120, width, 495));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    Command1 = faceButton(u"Command1", u"bold", 1680, 615);
    Command2 = faceButton(u"Command2", u"italic", 2520, 615);
    Command3 = faceButton(u"Command3", u"underline", 3360, 615);
    Command7 = faceButton(u"Command7", u"print", 5520, 855);
    Command8 = faceButton(u"Command8", u"to_document", 6480, 855);

    RichTextBox1 = Place(new QTextEdit(this), u"RichTextBox1", TwipsRect(0, 720, 7605, 4050));
    RichTextBox1->setAcceptRichText(true);
    FitClientArea(this, ClientSizeForOuterTwips(7725, 5175));
    // The text box runs from under the buttons to the bottom of the window.
    RichTextBox1->setGeometry(0, TwipsToPixels(720), width(), height() - TwipsToPixels(720));

    connect(Combo1, &QComboBox::activated, this, &Form3::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form3::Command3_Click);
    connect(Command7, &QPushButton::clicked, this, &Form3::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form3::Command8_Click);
}

void Form3::Form_Load()
{
    RichTextBox1->setPlainText(ComposeCardText(program_.form1()));
    for (QStringView size : kSizes)
        Combo1->addItem(size.toString());
    Combo1->setCurrentIndex(-1);
}

void Form3::Combo1_Click()
{
    if (Combo1->currentIndex() < 0)
        return;
    QTextCharFormat size;
    size.setFontPointSize(Combo1->currentText().toInt());
    // Merging sets the size alone and keeps bold, italic and underline as they are.
    RichTextBox1->mergeCurrentCharFormat(size);
    // The combo box took the focus when it was used; giving it back lets typing go on in the card.
    RichTextBox1->setFocus();
}

// Both functions must deal with the same property, or a second click would not undo the first.
void Form3::toggleStyle(bool (*has)(const QTextCharFormat&), void (*set)(QTextCharFormat&, bool))
{
    const QTextCursor cursor = RichTextBox1->textCursor();
    // If "ab" is bold and "c" is not, whole is false and the click makes all three bold; the next
    // click finds whole true and removes it. The current format describes one place only, so a
    // selection needs the full walk.
    const bool whole = cursor.hasSelection() ? WholeSelectionHas(cursor, has) : has(RichTextBox1->currentCharFormat());
    QTextCharFormat change;
    set(change, !whole);
    RichTextBox1->mergeCurrentCharFormat(change);
}

void Form3::Command1_Click()
{
    toggleStyle(IsBold, SetBold);
}

void Form3::Command2_Click()
{
    toggleStyle(IsItalic, SetItalic);
}

void Form3::Command3_Click()
{
    toggleStyle(IsUnderlined, SetUnderlined);
}

void Form3::Command7_Click()
{
    // Printing now reaches a printer or a file, so it can fail like a save.
    trapped([&] { program_.printing().print(this, *RichTextBox1->document()); });
}

void Form3::Command8_Click()
{
    trapped([&] {
        const QString path =
            program_.prompts().saveFileName(this, u"Сохранить карточку клиента"_s, u"Документ Word(*.Rtf)|*.rtf"_s);
        if (path.isEmpty())
            return;
        LineFile::replaceFile(path, SavedCardBytes(RichTextBox1->toPlainText()), LineFile::TemporaryCopies::Keep);
    });
}
