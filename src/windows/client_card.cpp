#include "windows/client_card.h"

#include "data/line_file.h"
#include "platform/printing.h"
#include "platform/prompts.h"
#include "widgets/design.h"
#include "widgets/keyboard.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

const QStringView kSizes[] = {u"8", u"10", u"12", u"14", u"16", u"18", u"20", u"22", u"24", u"26"};

QString ComposeCardText(const ShownRecord& shown)
{
    // Each label's blanks are the card's own column of values.
    return QString(33, u' ') + QCoreApplication::translate("ClientCard", "Карточка с личными данными") + u'\n' +
           QCoreApplication::translate("ClientCard", "Фамилия      ") + shown.surname + u'\n' +
           QCoreApplication::translate("ClientCard", "Телефон      ") + shown.telephone + u'\n' +
           QCoreApplication::translate("ClientCard", "Имя      ") + shown.name + u'\n' +
           QCoreApplication::translate("ClientCard", "Адрес        ") + shown.address + u'\n' +
           QCoreApplication::translate("ClientCard", "Личные данные     ") + shown.personal;
}

// Whether every character of the cursor's selection has the style.
bool WholeSelectionHas(const QTextCursor& cursor, bool (*has)(const QTextCharFormat&))
{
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
    return f.fontWeight() > QFont::Normal;
}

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
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\r\n"_s);
    text += u"\r\n"_s;
    return LineFile::encode(text);
}

} // namespace

ClientCard::ClientCard(WindowContext& context)
    : FormWindow(context, kFixedWindow)
{
    SetUpWindow(this, u"Form3", tr("Карточка клиента"), Picture(u"toolbar/03"));

    ui_.fontSizeCombo = Place(new QComboBox(this), u"Combo1", TwipsRect(240, 240, 1095, 315));
    ui_.fontSizeCombo->setEditable(false);
    // A click on a face button leaves the focus, and with it the selection it works on, in the card;
    // Tab and the buttons' keys reach them all the same.
    const auto faceButton = [this](QStringView name, QStringView picture, int x, int width) {
        QPushButton* b = PlacePictureButton(this, name, picture, TwipsRect(x, 120, width, 495));
        b->setFocusPolicy(Qt::TabFocus);
        // The black glyphs of bold, italic and underline vanish on a dark button.
        const QColor button = b->palette().color(QPalette::Button);
        if (picture != u"print" && picture != u"to_document" && ContrastRatio(Qt::black, button) < 4.5)
            b->setIcon(TintedIcon(b->icon(), b->iconSize(), ReadableColour(Qt::black, button)));
        return b;
    };
    ui_.boldButton = faceButton(u"Command1", u"bold", 1680, 615);
    ui_.italicButton = faceButton(u"Command2", u"italic", 2520, 615);
    ui_.underlineButton = faceButton(u"Command3", u"underline", 3360, 615);
    ui_.printButton = faceButton(u"Command7", u"print", 5520, 855);
    ui_.saveButton = faceButton(u"Command8", u"to_document", 6480, 855);
    const struct {
        QPushButton* button;
        QString name;
        QKeyCombination key;
    } faces[] = {
        {ui_.boldButton, tr("Полужирный"), Qt::CTRL | Qt::Key_B},
        {ui_.italicButton, tr("Курсив"), Qt::CTRL | Qt::Key_I},
        {ui_.underlineButton, tr("Подчёркнутый"), Qt::CTRL | Qt::Key_U},
        {ui_.printButton, tr("Печать"), Qt::CTRL | Qt::Key_P},
        {ui_.saveButton, tr("Сохранить"), Qt::CTRL | Qt::Key_S},
    };
    for (const auto& face : faces) {
        face.button->setAccessibleName(face.name);
        face.button->setShortcut(face.key);
    }
    ui_.fontSizeCombo->setAccessibleName(tr("Размер шрифта"));

    ui_.cardEdit = Place(new QTextEdit(this), u"RichTextBox1", TwipsRect(0, 720, 7605, 4050));
    ui_.cardEdit->setAcceptRichText(true);
    ui_.cardEdit->setAccessibleName(windowTitle());
    TabLeavesTextBox(ui_.cardEdit);
    FitClientArea(this, ClientSizeForOuterTwips(7725, 5175));
    // The text box runs from under the buttons to the bottom of the window.
    ui_.cardEdit->setGeometry(0, TwipsToPixels(720), width(), height() - TwipsToPixels(720));

    connect(ui_.fontSizeCombo, &QComboBox::activated, this, &ClientCard::applyFontSize);
    connect(ui_.boldButton, &QPushButton::clicked, this, &ClientCard::toggleBold);
    connect(ui_.italicButton, &QPushButton::clicked, this, &ClientCard::toggleItalic);
    connect(ui_.underlineButton, &QPushButton::clicked, this, &ClientCard::toggleUnderline);
    connect(ui_.printButton, &QPushButton::clicked, this, &ClientCard::printCard);
    connect(ui_.saveButton, &QPushButton::clicked, this, &ClientCard::saveCard);
}

void ClientCard::Form_Load()
{
    const QString card = ComposeCardText(context_.mainView().shownRecord());
    SetBoxPlainText(ui_.cardEdit, card);
    for (QStringView size : kSizes)
        ui_.fontSizeCombo->addItem(size.toString());
    ui_.fontSizeCombo->setCurrentIndex(-1);
}

void ClientCard::applyFontSize()
{
    if (ui_.fontSizeCombo->currentIndex() < 0)
        return;
    QTextCharFormat size;
    size.setFontPointSize(ui_.fontSizeCombo->currentText().toInt());
    ui_.cardEdit->mergeCurrentCharFormat(size);
    ui_.cardEdit->setFocus();
}

void ClientCard::toggleStyle(bool (*has)(const QTextCharFormat&), void (*set)(QTextCharFormat&, bool))
{
    const QTextCursor cursor = ui_.cardEdit->textCursor();
    const bool whole = cursor.hasSelection() ? WholeSelectionHas(cursor, has) : has(ui_.cardEdit->currentCharFormat());
    QTextCharFormat change;
    set(change, !whole);
    ui_.cardEdit->mergeCurrentCharFormat(change);
}

void ClientCard::toggleBold()
{
    toggleStyle(IsBold, SetBold);
}

void ClientCard::toggleItalic()
{
    toggleStyle(IsItalic, SetItalic);
}

void ClientCard::toggleUnderline()
{
    toggleStyle(IsUnderlined, SetUnderlined);
}

void ClientCard::printCard()
{
    // Printing now reaches a printer or a file, so it can fail like a save.
    trapped([&] { context_.seams().printing.print(this, *ui_.cardEdit->document()); });
}

void ClientCard::saveCard()
{
    trapped([&] {
        const QString path =
            context_.prompts().saveFileName(this, tr("Сохранить карточку клиента"), tr("Документ Word(*.Rtf)|*.rtf"));
        if (path.isEmpty())
            return;
        LineFile::replaceFile(path, SavedCardBytes(ui_.cardEdit->toPlainText()), LineFile::FileAccess::Document);
    });
}
