// The e-mail addresses, sites and telephone numbers of the shown entry's personal data as links: what
// each opens, by a click and from the keyboard, and that the text and the book stay as they were.

#include "main_window/main_window.h"
#include "support/main_window_driver.h"
#include "support/program_fixture.h"
#include "widgets/personal_data_links.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace {

// The shown main window with an entry whose personal data is text.
MainWindow& showPersonalData(ProgramFixture& fx, const QString& text)
{
    fx.write(u"datebase/База.Datebase", bookOf({u"Аров"_s}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the main window was not shown");
    runStep(form, u"set RichTextBox1="_s + text);
    return form;
}

// The middle of the value on line of the personal-data box, in the viewport's coordinates.
QPoint middleOfValue(const MainWindow& form, int line)
{
    QTextEdit* edit = form.controls().personalDataEdit;
    const QTextBlock block = edit->document()->findBlockByNumber(line);
    QTextCursor c(block);
    c.setPosition(block.position() + int(block.text().indexOf(u": "_s)) + 2 +
                  int(block.text().size() - block.text().indexOf(u": "_s) - 2) / 2);
    return edit->cursorRect(c).center();
}

} // namespace

class TestPersonalDataLinks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linkTargets_data();
    void linkTargets();
    void aClickOpensTheLinkUnderIt();
    void ctrlEnterOpensTheLinkAtTheCursor();
};

void TestPersonalDataLinks::linkTargets_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("url"); // empty: no link

    QTest::newRow("e-mail") << u"Эл. почта: ivan.petrov@example.ru"_s << u"mailto:ivan.petrov@example.ru"_s;
    QTest::newRow("site without its scheme") << u"Сайт: example.ru/about"_s << u"http://example.ru/about"_s;
    QTest::newRow("site over https") << u"Сайт: https://example.ru"_s << u"https://example.ru"_s;
    QTest::newRow("mobile number") << u"Мобильный телефон: +7 (912) 555-01-23"_s << u"tel:+79125550123"_s;
    QTest::newRow("a number under the user's own label") << u"Дача: 8 495 123-45-67"_s << u"tel:84951234567"_s;
    QTest::newRow("no link: a site of another scheme") << u"Сайт: file:///etc/passwd"_s << QString();
    QTest::newRow("no link: ftp") << u"Сайт: ftp://example.ru/price.xls"_s << QString();
    QTest::newRow("no link: javascript") << u"Сайт: javascript:alert(1)"_s << QString();
    QTest::newRow("no link: e-mail without an at sign") << u"Эл. почта: ivan.example.ru"_s << QString();
    QTest::newRow("no link: a birthday") << u"День рождения: 12.04.1985"_s << QString();
    QTest::newRow("no link: free text") << u"любит чай"_s << QString();
}

void TestPersonalDataLinks::linkTargets()
{
    QFETCH(QString, line);
    QFETCH(QString, url);

    ProgramFixture fx;
    MainWindow& form = showPersonalData(fx, u"первая строка\n"_s + line);
    const QList<PersonalDataLinks::Link>& links = form.controls().personalDataLinks->links();
    QCOMPARE(links.size(), url.isEmpty() ? 0 : 1);
    if (!url.isEmpty()) {
        QCOMPARE(links[0].url.toString(), url);
        // The link is the value, after the label.
        const QString text = form.controls().personalDataEdit->toPlainText();
        QCOMPARE(text.mid(links[0].from, links[0].to - links[0].from), line.mid(line.indexOf(u": "_s) + 2));
    }
}

void TestPersonalDataLinks::aClickOpensTheLinkUnderIt()
{
    ProgramFixture fx;
    const QString text = u"Мобильный телефон: +7 912 555-01-23\nЭл. почта: ivan@example.ru\nСайт: example.ru"_s;
    MainWindow& form = showPersonalData(fx, text);
    QWidget* viewport = form.controls().personalDataEdit->viewport();

    QTest::mouseClick(viewport, Qt::LeftButton, {}, middleOfValue(form, 1));
    QCOMPARE(fx.urlOpener.opened, QStringList{u"mailto:ivan@example.ru"_s});
    QTest::mouseClick(viewport, Qt::LeftButton, {}, middleOfValue(form, 2));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, middleOfValue(form, 0));
    QCOMPARE(fx.urlOpener.opened,
             (QStringList{u"mailto:ivan@example.ru"_s, u"http://example.ru"_s, u"tel:+79125550123"_s}));
    // A click on a label is editing.
    QTextCursor label(form.controls().personalDataEdit->document());
    label.setPosition(3);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, form.controls().personalDataEdit->cursorRect(label).center());
    QCOMPARE(fx.urlOpener.opened.size(), 3);
    QCOMPARE(form.controls().personalDataEdit->toPlainText(), text);

    // What the book stores is the text as typed, nothing of the marks.
    form.storeAndShowNext();
    QCOMPARE(form.table()[1].PersonalData, QString(text).replace(u"\n"_s, u"\r\n"_s));
}

void TestPersonalDataLinks::ctrlEnterOpensTheLinkAtTheCursor()
{
    ProgramFixture fx;
    const QString text = u"Эл. почта: ivan@example.ru\nзаметка"_s;
    MainWindow& form = showPersonalData(fx, text);
    QTextEdit* edit = form.controls().personalDataEdit;
    edit->setFocus();
    QTextCursor c(edit->document());
    c.setPosition(15);
    edit->setTextCursor(c);
    QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(fx.urlOpener.opened, QStringList{u"mailto:ivan@example.ru"_s});
    QCOMPARE(edit->toPlainText(), text);
    // Away from a link the key is the box's own.
    c.movePosition(QTextCursor::End);
    edit->setTextCursor(c);
    QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(fx.urlOpener.opened.size(), 1);
}

QTEST_MAIN(TestPersonalDataLinks)
#include "tst_personal_data_links.moc"
