#include "platform/printing.h"
#include "support/fakes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString kTitle = u"Карточка с личными данными"_s;

// A card as the card window formats it: the title large and bold, a label in italics, a value
// underlined.
std::unique_ptr<QTextDocument> card()
{
    auto document = std::make_unique<QTextDocument>();
    // The family is named because printKeepsTheFormatting looks for its faces in the PDF, and 12
    // points is the size the title's height is measured against.
    document->setDefaultFont(QFont(u"Liberation Serif"_s, 12));
    QTextCursor cursor(document.get());
    QTextCharFormat title;
    title.setFontPointSize(20);
    title.setFontWeight(QFont::Bold);
    cursor.insertText(QString(33, u' ') + kTitle, title);
    cursor.insertBlock();
    QTextCharFormat label;
    label.setFontItalic(true);
    cursor.insertText(u"Фамилия      "_s, label);
    QTextCharFormat value;
    value.setFontUnderline(true);
    cursor.insertText(u"Иванов"_s, value);
    return document;
}

// The output of a poppler tool on a file; fails the test when the tool is missing.
QString poppler(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        // QFAIL ends in a bare return, which a function returning a string cannot use. qFail just
        // records the failure, so the empty result goes on to the caller.
        QTest::qFail(qPrintable(tool + u" is missing: tools/setup installs poppler-utils"_s), __FILE__, __LINE__);
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    // The wait also returns false when the program did not start. Failures come back as empty
    // text, on which the callers' own checks fail.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& pdf)
{
    return poppler(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
}

// Answers the print dialog once it is up: the PDF printer with the given file, then OK or Cancel.
void answerPrintDialog(const QString& pdf, bool confirm, int attempts = 100)
{
    // The modal dialog runs an event loop inside print(), and this timer fires there. The values
    // are captured by copy because this function has returned by then.
    QTimer::singleShot(10, [pdf, confirm, attempts] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            // At 10 ms a try, the default of 100 gives the dialog about a second to appear.
            if (attempts > 1)
                answerPrintDialog(pdf, confirm, attempts - 1);
            return;
        }
        auto* printers = dialog->findChild<QComboBox*>(u"printers"_s);
        auto* fileName = dialog->findChild<QLineEdit*>(u"filename"_s);
        const int toPdf = printers ? printers->findText(u"Print to File (PDF)"_s) : -1;
        // Never confirm onto a real printer of this machine.
        if (toPdf < 0 || !fileName) {
            // Closing the dialog lets print() return instead of waiting for an answer.
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(toPdf);
        fileName->setText(pdf);
        if (confirm)
            dialog->accept();
        else
            dialog->reject();
    });
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printsOnlyWhenConfirmed_data();
    void printsOnlyWhenConfirmed();
    void printKeepsTheFormatting();
    void aFooterGoesThroughTheDialog();
    void unwritableOutputIsReported();
    void missingModuleIsNamed_data();
    void missingModuleIsNamed();
};

void TestPrinting::printsOnlyWhenConfirmed_data()
{
    QTest::addColumn<bool>("throughDialog");
    QTest::addColumn<bool>("confirm");

    QTest::newRow("print dialog, OK") << true << true;
    QTest::newRow("print dialog, Cancel") << true << false;
    QTest::newRow("test printer, confirmed") << false << true;
    QTest::newRow("test printer, cancelled") << false << false;
}

void TestPrinting::printsOnlyWhenConfirmed()
{
    QFETCH(bool, throughDialog);
    QFETCH(bool, confirm);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"карточка.pdf"_s);
    const auto document = card();
    QWidget parent;

    bool printed = false;
    if (throughDialog) {
        // Must come before print(), which does not return until the dialog is answered.
        answerPrintDialog(pdf, confirm);
        DialogPrinting printing;
        printed = printing.print(&parent, *document);
    } else {
        FakePrinting printing;
        // For the fake, an empty path plays the cancelled dialog.
        printing.pdfFile = confirm ? pdf : QString();
        printed = printing.print(&parent, *document);
        QCOMPARE(printing.dialogs, 1);
        QCOMPARE(printing.parents, QList<QWidget*>{&parent});
    }

    QCOMPARE(printed, confirm);
    // The folder starts empty, so an exact listing shows that Cancel left nothing behind and that
    // OK wrote one file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), confirm ? QStringList{u"карточка.pdf"_s} : QStringList());
    if (confirm) {
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(kTitle), qPrintable(text));
        QVERIFY2(text.contains(u"Фамилия"_s) && text.contains(u"Иванов"_s), qPrintable(text));
    }
}

void TestPrinting::aFooterGoesThroughTheDialog()
{
    // The book's list takes the same dialog and module as the card, its footer with it.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"список.pdf"_s);
    QWidget parent;
    answerPrintDialog(pdf, true);
    DialogPrinting printing;
    QVERIFY(printing.print(&parent, *card(), u"Листовед, 02.01.2027"_s));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(u"Иванов"_s) && text.contains(u"Листовед, 02.01.2027"_s) &&
                 text.contains(u"Страница 1 из 1"_s),
             qPrintable(text));
}

void TestPrinting::printKeepsTheFormatting()
{
    QTemporaryDir dir;
    FakePrinting printing;
    printing.pdfFile = dir.filePath(u"card.pdf"_s);
    QVERIFY(printing.print(nullptr, *card()));

    // The faces embedded: the bold title and the italic label are printed in their own faces.
    const QString fonts = poppler(u"pdffonts"_s, {printing.pdfFile});
    QVERIFY2(fonts.contains(u"LiberationSerif-Bold"_s), qPrintable(fonts));
    QVERIFY2(fonts.contains(u"LiberationSerif-Italic"_s), qPrintable(fonts));
    // The plain name also begins the names of the bold and italic faces, so it counts only with a
    // blank or a line end after it.
    QVERIFY2(fonts.contains(u"LiberationSerif "_s) || fonts.contains(u"LiberationSerif\n"_s), qPrintable(fonts));

    // The title at 20 points stands taller on the page than the 12-point line under it.
    const QString boxes = poppler(u"pdftotext"_s, {u"-bbox"_s, printing.pdfFile, u"-"_s});
    // Height of a word from its yMin and yMax in the box listing, or 0 when it is not there. The
    // word goes into the pattern unescaped, so it must hold no special characters.
    const auto heightOf = [&](const QString& word) {
        const QRegularExpression box(u"yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">"_s + word + u"<"_s);
        const QRegularExpressionMatch match = box.match(boxes);
        return match.hasMatch() ? match.captured(2).toDouble() - match.captured(1).toDouble() : 0.0;
    };
    const double title = heightOf(u"Карточка"_s);
    const double value = heightOf(u"Иванов"_s);
    // 20 / 12 is about 1.67, so 1.5 leaves some room. The check on value comes first to keep a
    // word not found out of the division.
    QVERIFY2(value > 0 && title / value > 1.5, qPrintable(u"title %1, value %2"_s.arg(title).arg(value)));
}

void TestPrinting::unwritableOutputIsReported()
{
    QTemporaryDir dir;
    FakePrinting printing;
    // The folder is not there, so the file cannot be created; the last check shows that print()
    // did not make the folder either.
    printing.pdfFile = dir.filePath(u"missing folder/card.pdf"_s);
    int code = 0;
    try {
        printing.print(nullptr, *card());
    } catch (const AppError& e) {
        code = e.code();
    }
    QCOMPARE(code, ErrorCode::DeviceIoError);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestPrinting::missingModuleIsNamed_data()
{
    QTest::addColumn<QByteArray>("moduleBytes");
    QTest::addColumn<QString>("told");
    QTest::newRow("no module in the folder") << QByteArray() << u"нет её модуля liblistoved_printing.so"_s;
    QTest::newRow("a module that does not load")
        << QByteArray("not a library") << u"Модуль программы liblistoved_printing.so"_s;
}

// Without its module nothing is printed: the error window's note tells what is missing and where.
void TestPrinting::missingModuleIsNamed()
{
    QFETCH(QByteArray, moduleBytes);
    QFETCH(QString, told);
    QTemporaryDir folder;
    if (!moduleBytes.isEmpty()) {
        // Closed and flushed by its destructor at the end of this block, before print() tries to
        // load it.
        QFile module(folder.filePath(u"liblistoved_printing.so"_s));
        QVERIFY(module.open(QIODevice::WriteOnly));
        module.write(moduleBytes);
    }
    const auto document = card();
    QWidget parent;
    // Pointed at the temporary folder, so what it finds there depends on the row alone.
    DialogPrinting printing(folder.path());
    try {
        printing.print(&parent, *document);
        QFAIL("printed without the printing module");
    } catch (const AppError& e) {
        QCOMPARE(e.code(), ErrorCode::FileNotFound);
        QVERIFY2(e.note().contains(told), qPrintable(e.note()));
        QVERIFY2(e.note().contains(QDir::toNativeSeparators(folder.path())), qPrintable(e.note()));
        QVERIFY2(e.note().contains(u"нельзя напечатать карточку"_s), qPrintable(e.note()));
    }
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
