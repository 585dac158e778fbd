// The client card: what it is composed of, its formatting commands, what a save leaves on disk, and
// how it lives beside the main window.

#include "main_window/main_window.h"
#include "support/main_window_driver.h"
#include "support/program_fixture.h"
#include "windows/client_card.h"
#include "windows/error_window.h"

#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace {

// The blanks are part of the text and count as positions: 33 blanks and 26 further characters make
// 59, so the first line break sits at position 59 and the second line starts at 60. The selections
// in the tests below are computed from this length.
const QString kTitleLine = QString(33, u' ') + u"Карточка с личными данными"_s;

// Values stand in the order surname, first name, address, telephone, personal data. In stored
// personal data "^" is a blank and "`~" a line break, so the first record's last value appears on
// the card as two lines. The second record has no address and no personal data, which gives bare
// labels.
const QByteArray kTwo =
    databaseBytes({{u"Аров"_s, u"Иван"_s, u"ул. Мира, 1"_s, u"8 (495) 11-22"_s, u"Любит^чай`~Звонить^вечером"_s},
                   {u"Боров"_s, u"Борис"_s, {}, u"22"_s, {}}});

// The card the main window's F4 opens.
ClientCard* openCard(ProgramFixture& fx)
{
    fx.program().start();
    fx.mainWindow().action(u"Показатькарточку"_s)->trigger();
    return fx.program().existing<ClientCard>();
}

// One mark per character of line `line` of the card: `mark` where the style is on, "." where off.
QString styleOfLine(const QTextEdit* edit, int line, bool (*has)(const QTextCharFormat&), QChar mark)
{
    QString out;
    const QTextBlock block = edit->document()->findBlockByNumber(line);
    // A fragment is a run of characters with one format, so a single query answers for its whole
    // length. A line of 17 characters with the first 8 bold gives two fragments and the string of
    // 8 marks and 9 dots. The line break belongs to no fragment and gets no mark.
    for (auto it = block.begin(); !it.atEnd(); ++it)
        out += QString(it.fragment().length(), has(it.fragment().charFormat()) ? mark : u'.');
    return out;
}

bool bold(const QTextCharFormat& f)
{
    // Weights heavier than Bold count as bold too.
    return f.fontWeight() >= QFont::Bold;
}
bool italic(const QTextCharFormat& f)
{
    return f.fontItalic();
}
bool underlined(const QTextCharFormat& f)
{
    return f.fontUnderline();
}

using Style = bool (*)(const QTextCharFormat&);

void select(QTextEdit* edit, int from, int to)
{
    // textCursor() returns a copy, so moving it changes nothing in the editor until
    // setTextCursor() hands it back.
    QTextCursor c = edit->textCursor();
    // The plain move sets anchor and position together; the next one leaves the anchor behind,
    // which makes the range from `from` up to, but not including, the character at `to`.
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
}

// The output of a poppler tool (pdftotext, pdffonts) on a PDF file.
QString poppler(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    // The message is returned in place of the tool's output: the caller's search for its text then
    // fails and QVERIFY2 prints this reason.
    if (program.isEmpty())
        return tool + u" is missing: tools/setup installs poppler-utils"_s;
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Qt Test calls the private slots in the order declared, and a slot ending in _data first fills
// the table of rows for its namesake. Each test builds its own ProgramFixture, so no book, window
// or recorded prompt passes from one test to the next.
class TestClientCard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void composedFromTheShownFields_data();
    void composedFromTheShownFields();
    void sizeListStartsWithNoneSelected();
    void styleToggleOnHalfStyledSelection_data();
    void styleToggleOnHalfStyledSelection();
    void styleAtTheInsertionPoint();
    void savedBytes_data();
    void savedBytes();
    void saveRemovesLeftoversOfItsOwnEarlierSaves();
    void cancelledSaveWritesNothing();
    void printing_data();
    void printing();
    void failedSaveIsReportedByTheCard();
    void livesBesideTheMainWindow();
    void mainWindowClosesTheCardFirst();
    void aJustClosedCardEndsWithTheRun();
};

void TestClientCard::composedFromTheShownFields_data()
{
    QTest::addColumn<QByteArray>("database");
    QTest::addColumn<QStringList>("steps"); // edits typed into the main window before F4
    QTest::addColumn<QString>("card");

    // The expected text fixes the order of the lines as well: the telephone comes between surname
    // and first name, unlike the order in the stored record.
    QTest::newRow("full entry, telephone before first name")
        << kTwo << QStringList{}
        << kTitleLine + u"\nФамилия      Аров\nТелефон      8 (495) 11-22\nИмя      Иван\nАдрес        ул. Мира, 1\n"
                        u"Личные данные     Любит чай\nЗвонить вечером"_s;
    // The labels keep their trailing blanks when the value is empty, so the line lengths stay
    // predictable; styleAtTheInsertionPoint counts on the 18 characters of the last label.
    QTest::newRow("empty main window: labels with nothing after them")
        << QByteArray(" 0 \r\n") << QStringList{}
        << kTitleLine + u"\nФамилия      \nТелефон      \nИмя      \nАдрес        \nЛичные данные     "_s;
    // The first step brings up the second record, as its first name and telephone on the card
    // show. The next two change surname and personal data on screen only, so the card has to be
    // composed from the fields and not from the book. The "\\n" in a step is two characters that
    // become one line break.
    QTest::newRow("unsaved edits and several lines of personal data")
        << kTwo << QStringList{u"F"_s, u"set Text1=Боровой"_s, u"set RichTextBox1=один\\nдва\\n\\nчетыре"_s}
        << kTitleLine + u"\nФамилия      Боровой\nТелефон      22\nИмя      Борис\nАдрес        \n"
                        u"Личные данные     один\nдва\n\nчетыре"_s;
}

void TestClientCard::composedFromTheShownFields()
{
    QFETCH(QByteArray, database);
    QFETCH(QStringList, steps);
    QFETCH(QString, card);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", database);
    fx.program().start();
    for (const QString& step : std::as_const(steps))
        runStep(fx.mainWindow(), step);
    fx.mainWindow().action(u"Показатькарточку"_s)->trigger();
    ClientCard* form = fx.program().existing<ClientCard>();
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), u"Карточка клиента"_s);
    QCOMPARE(form->controls().cardEdit->toPlainText(), card);
}

void TestClientCard::sizeListStartsWithNoneSelected()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", kTwo);
    ClientCard* form = openCard(fx);
    QStringList sizes;
    for (int i = 0; i < form->controls().fontSizeCombo->count(); ++i)
        sizes << form->controls().fontSizeCombo->itemText(i);
    QCOMPARE(sizes,
             (QStringList{u"8"_s, u"10"_s, u"12"_s, u"14"_s, u"16"_s, u"18"_s, u"20"_s, u"22"_s, u"24"_s, u"26"_s}));
    QCOMPARE(form->controls().fontSizeCombo->currentIndex(), -1);
    QCOMPARE(form->controls().fontSizeCombo->currentText(), QString());
    QVERIFY(!form->controls().fontSizeCombo->isEditable());

    // The chosen size goes to the selection only.
    const int title = int(kTitleLine.size());
    select(form->controls().cardEdit, 33, title);
    form->controls().fontSizeCombo->setCurrentIndex(3);
    Q_EMIT form->controls().fontSizeCombo->activated(3);
    QTextCursor c(form->controls().cardEdit->document());
    c.setPosition(34);
    QCOMPARE(c.charFormat().fontPointSize(), 14.0);
    c.setPosition(33);
    QVERIFY(c.charFormat().fontPointSize() != 14.0);
    c.setPosition(title + 2);
    QVERIFY(c.charFormat().fontPointSize() != 14.0);
}

void TestClientCard::styleToggleOnHalfStyledSelection_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Style>("style");
    // The cast turns the function into the pointer type the column was declared with, which is
    // also the type QFETCH asks for.
    QTest::newRow("bold") << u"Command1"_s << Style(bold);
    QTest::newRow("italic") << u"Command2"_s << Style(italic);
    QTest::newRow("underline") << u"Command3"_s << Style(underlined);
}

void TestClientCard::styleToggleOnHalfStyledSelection()
{
    QFETCH(QString, button);
    QFETCH(Style, style);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", kTwo);
    ClientCard* form = openCard(fx);
    auto* press = form->findChild<QPushButton*>(button);
    QVERIFY(press);
    // "Фамилия      Аров" is the second line: style its first half, then select all of it and the
    // line break before it.
    const int line = int(kTitleLine.size()) + 1;
    select(form->controls().cardEdit, line, line + 8);
    press->click();
    QCOMPARE(styleOfLine(form->controls().cardEdit, 1, style, u'S'), u"SSSSSSSS........."_s);

    select(form->controls().cardEdit, line - 1, line + 17);
    press->click();
    QCOMPARE(styleOfLine(form->controls().cardEdit, 1, style, u'S'), u"SSSSSSSSSSSSSSSSS"_s);
    QCOMPARE(styleOfLine(form->controls().cardEdit, 0, style, u'S'), QString(kTitleLine.size(), u'.'));
    QCOMPARE(styleOfLine(form->controls().cardEdit, 2, style, u'S'), u"Телефон      8 (495) 11-22"_s.fill(u'.'));
    press->click();
    QCOMPARE(styleOfLine(form->controls().cardEdit, 1, style, u'S'), u"................."_s);
}

void TestClientCard::styleAtTheInsertionPoint()
{
    ProgramFixture fx;
    ClientCard* form = openCard(fx);
    QTextCursor end = form->controls().cardEdit->textCursor();
    end.movePosition(QTextCursor::End);
    form->controls().cardEdit->setTextCursor(end);
    form->controls().boldButton->click();
    QTest::keyClicks(form->controls().cardEdit, u"ok"_s);
    QCOMPARE(styleOfLine(form->controls().cardEdit, 5, bold, u'B'), u"..................BB"_s);
}

void TestClientCard::savedBytes_data()
{
    QTest::addColumn<QByteArray>("database");
    QTest::addColumn<QString>("typed"); // appended in the card before saving
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray title = QByteArray(33, ' ') + cp1251(u"Карточка с личными данными");
    QTest::newRow("full entry, every line break CR LF and one after the last line")
        << kTwo << QString() << u"карточка.rtf"_s
        << title + cp1251(u"\r\nФамилия      Аров\r\nТелефон      8 (495) 11-22\r\nИмя      Иван\r\n"
                          u"Адрес        ул. Мира, 1\r\nЛичные данные     Любит чай\r\nЗвонить вечером\r\n");
    // The star has no place in code page 1251 and is saved as "?". The file name must stay without
    // an extension, though the dialog's filter offers one.
    QTest::newRow("name without extension used as typed, edits in the card, a character outside the code page")
        << QByteArray(" 0 \r\n") << u"\nЕщё ★ строка"_s << u"карточка"_s
        << title + cp1251(u"\r\nФамилия      \r\nТелефон      \r\nИмя      \r\nАдрес        \r\nЛичные данные     "
                          u"\r\nЕщё ? строка\r\n");
}

void TestClientCard::savedBytes()
{
    QFETCH(QByteArray, database);
    QFETCH(QString, typed);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", database);
    fx.write(fileName, "an older file, replaced without a question");
    // Named like a temporary copy of the card, but in the user's folder: the user's own file.
    const QString backup = fileName + u".backup"_s;
    fx.write(backup, "the user's own");
    ClientCard* form = openCard(fx);
    QTextCursor end = form->controls().cardEdit->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(typed);
    // Formatting never reaches the file.
    form->controls().cardEdit->selectAll();
    form->controls().boldButton->click();
    fx.prompts.nextFileNames << fx.path(fileName);
    form->controls().saveButton->click();

    QCOMPARE(fx.prompts.fileDialogKinds, QStringList{u"save"_s});
    QCOMPARE(fx.prompts.fileDialogTitles, QStringList{u"Сохранить карточку клиента"_s});
    QCOMPARE(fx.prompts.fileDialogFilters, QStringList{u"Документ Word(*.Rtf)|*.rtf"_s});
    QCOMPARE(fx.prompts.fileDialogParents, QList<QWidget*>{form});
    QCOMPARE(fx.read(fileName), bytes);
    QCOMPARE(fx.read(backup), QByteArray("the user's own"));
    QCOMPARE(fx.program().errorWindow(), nullptr);
}

void TestClientCard::saveRemovesLeftoversOfItsOwnEarlierSaves()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", kTwo);
    QVERIFY(QDir(fx.path(u"")).mkdir(u"мои"_s));
    // What an interrupted save of this card leaves, and what it never made.
    const QStringList leftovers{u"мои/карточка.rtf.kQzTrw"_s, u"мои/карточка.rtf.aBcDeF"_s};
    const QStringList others{u"мои/карточка.rtf.backup"_s, u"мои/карточка.rtf.QWERTY"_s, u"мои/другая.rtf.kQzTrw"_s,
                             u"мои/карточка.rtf.abc12f"_s, u"мои/Карточка.rtf.kQzTrw"_s};
    for (const QString& name : leftovers + others)
        fx.write(name, "a whole earlier card");
    ClientCard* form = openCard(fx);
    fx.prompts.nextFileNames << fx.path(u"мои/карточка.rtf");
    form->controls().saveButton->click();

    QStringList expected{u"карточка.rtf"_s};
    for (const QString& name : others)
        expected << QFileInfo(name).fileName();
    expected.sort();
    QCOMPARE(QDir(fx.path(u"мои")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             expected);
    for (const QString& name : others)
        QCOMPARE(fx.read(name), QByteArray("a whole earlier card"));
}

void TestClientCard::cancelledSaveWritesNothing()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", kTwo);
    const QStringList before = QDir(fx.path(u"")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ClientCard* form = openCard(fx);
    form->controls().saveButton->click();
    QCOMPARE(fx.prompts.fileDialogKinds, QStringList{u"save"_s});
    QCOMPARE(QDir(fx.path(u"")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QCOMPARE(fx.program().errorWindow(), nullptr);
    QVERIFY(form->isEnabled());
}

void TestClientCard::printing_data()
{
    QTest::addColumn<QString>("pdf"); // where the dialog's "Print to File (PDF)" goes; empty: Cancel
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QString>("errorCode");

    QTest::newRow("confirmed, to a PDF file") << u"карточка.pdf"_s << true << QString();
    QTest::newRow("cancelled") << QString() << false << QString();
    // The dialog is confirmed but nothing gets printed, so this row expects an error and an
    // unchanged folder, while Cancel expects no error at all.
    QTest::newRow("confirmed, to a file in a missing folder") << u"нет папки/карточка.pdf"_s << false << u"57"_s;
}

void TestClientCard::printing()
{
    QFETCH(QString, pdf);
    QFETCH(bool, printed);
    QFETCH(QString, errorCode);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", kTwo);
    ClientCard* form = openCard(fx);
    // The title made bold in the window is printed bold.
    select(form->controls().cardEdit, 0, int(kTitleLine.size()));
    form->controls().boldButton->click();
    const QStringList before = QDir(fx.path(u"")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (!pdf.isEmpty())
        fx.printing.pdfFile = fx.path(pdf);
    form->controls().printButton->click();

    QCOMPARE(fx.printing.dialogs, 1);
    QCOMPARE(fx.printing.parents, QList<QWidget*>{form});
    ErrorWindow* error = fx.program().errorWindow();
    QCOMPARE(error ? error->controls().codeLabel->text() : QString(), errorCode);
    if (error)
        QCOMPARE(error->controls().windowCaptionLabel->text(), u"Карточка клиента"_s);
    if (!printed) {
        QCOMPARE(QDir(fx.path(u"")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        return;
    }
    const QString text = poppler(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, fx.path(pdf), u"-"_s});
    QVERIFY2(text.contains(u"Карточка с личными данными"_s), qPrintable(text));
    QVERIFY2(text.contains(u"Звонить вечером"_s), qPrintable(text));
    const QString fonts = poppler(u"pdffonts"_s, {fx.path(pdf)});
    QVERIFY2(fonts.contains(u"Bold"_s), qPrintable(fonts));
}

void TestClientCard::failedSaveIsReportedByTheCard()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", kTwo);
    ClientCard* form = openCard(fx);
    fx.prompts.nextFileNames << fx.path(u"нет такой папки/карточка.rtf");
    form->controls().saveButton->click();

    ErrorWindow* error = fx.program().errorWindow();
    QVERIFY(error);
    QCOMPARE(error->controls().codeLabel->text(), u"76"_s);
    QCOMPARE(error->controls().windowCaptionLabel->text(), u"Карточка клиента"_s);
    QCOMPARE(QString::number(fx.program().errors().lastNumber()), u"3"_s);
    QVERIFY(!form->isEnabled());
    QVERIFY(fx.mainWindow().isEnabled());
    error->controls().skipButton->click(); // "Пропустить"
    QVERIFY(form->isEnabled());
}

void TestClientCard::livesBesideTheMainWindow()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", kTwo);
    MainWindow& main = fx.mainWindow();
    ClientCard* first = openCard(fx);
    QVERIFY(first);
    QVERIFY(main.isEnabled());
    const QString composed = first->controls().cardEdit->toPlainText();
    QVERIFY(composed.contains(u"Аров"_s));

    // The card keeps the record it was composed from; showing it again opens no second one.
    main.controls().forwardToolButton->click();
    QCOMPARE(main.controls().surnameEdit->text(), u"Боров"_s);
    main.controls().cardToolButton->click();
    QCOMPARE(fx.program().existing<ClientCard>(), first);
    QCOMPARE(first->controls().cardEdit->toPlainText(), composed);

    // Closing discards it; the next opening composes the record shown then.
    QPointer<ClientCard> closed = first;
    first->close();
    QVERIFY(main.isEnabled());
    QCOMPARE(fx.program().existing<ClientCard>(), nullptr);
    QTRY_VERIFY(closed.isNull());
    main.action(u"Показатькарточку"_s)->trigger();
    ClientCard* second = fx.program().existing<ClientCard>();
    QVERIFY(second);
    QVERIFY(second->controls().cardEdit->toPlainText().contains(u"Фамилия      Боров\n"_s));
    QCOMPARE(second->controls().fontSizeCombo->currentIndex(), -1);
}

void TestClientCard::mainWindowClosesTheCardFirst()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", kTwo);
    QPointer<ClientCard> card = openCard(fx);
    QVERIFY(card);
    bool cardOpenAtExit = true;
    fx.sound.duringPlay = [&] { cardOpenAtExit = card && card->isVisible(); };
    fx.mainWindow().close();
    QCOMPARE(fx.sound.played.size(), 1);
    QVERIFY(!cardOpenAtExit);
    QCOMPARE(fx.process.ended, 1);
}

void TestClientCard::aJustClosedCardEndsWithTheRun()
{
    QPointer<ClientCard> card;
    {
        ProgramFixture fx;
        card = openCard(fx);
        QVERIFY(card);
        card->close();
        QVERIFY(card);
    }
    QVERIFY(card.isNull());
}

// The widgets need a QApplication, which this macro creates. The .moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestClientCard)
#include "tst_client_card.moc"
