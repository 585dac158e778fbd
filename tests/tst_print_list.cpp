// "Печать списка": the book or the quick search's matches printed to a PDF file as a telephone
// list, read back with pdftotext, in the book's order and alphabetically, with each page's footer.

#include "data/database_file.h"
#include "main_window/main_window.h"
#include "support/program_fixture.h"
#include "support/typing.h"
#include "windows/print_list_window.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The text of a PDF file's page (every page for 0), laid out as printed, its lines' ends trimmed.
QString pdfText(const QString& pdf, int page = 0)
{
    const QString program = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (program.isEmpty()) {
        QTest::qFail("pdftotext is missing: tools/setup installs poppler-utils", __FILE__, __LINE__);
        return {};
    }
    QStringList arguments{u"-layout"_s, u"-enc"_s, u"UTF-8"_s};
    if (page > 0)
        arguments << u"-f"_s << QString::number(page) << u"-l"_s << QString::number(page);
    QProcess process;
    process.start(program, arguments << pdf << u"-"_s);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed().simplified();
    return lines.join(u'\n');
}

// The personal data with its line breaks as the database file keeps them.
QByteArray smallBook()
{
    return databaseBytes({
        {u"Яковлев"_s, u"Ян"_s, u"Тверь"_s, u"111-11-11"_s,
         EscapePersonalData(u"Мобильный телефон: +7 912 555-01-23\r\nЭл. почта: yan@example.ru\r\nДень рождения: 12.04.1985"_s)},
        {u"Борисов"_s, u"Борис"_s, u"Москва"_s, u"222-22-22"_s, u"любит чай"_s},
        {u"Аверин"_s, u"Антон"_s, u"Тула"_s, u"333-33-33"_s, u"Рабочий телефон: 8 (8112) 44-55-66"_s},
    });
}

PrintListWindow& openWindow(ProgramFixture& fx)
{
    fx.program().start();
    fx.mainWindow().action(u"Печатьсписка"_s)->trigger();
    PrintListWindow* window = fx.program().existing<PrintListWindow>();
    if (!window)
        qFatal("the window did not open");
    return *window;
}

} // namespace

class TestPrintList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printsTheBook_data();
    void printsTheBook();
    void aCancelledDialogWritesNothing();
    void everyPageHasItsFooter();
};

void TestPrintList::printsTheBook_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("alphabetical");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("rows");

    const QString header = u"Фамилия Имя Телефон Другие телефоны и эл. почта"_s;
    const QString yan = u"Яковлев Ян 111-11-11 Мобильный телефон: +7 912 555-01-23\nЭл. почта: yan@example.ru"_s;
    const QString boris = u"Борисов Борис 222-22-22"_s;
    const QString anton = u"Аверин Антон 333-33-33 Рабочий телефон: 8 (8112) 44-55-66"_s;
    QTest::newRow("the book's order") << QString() << false << u"В списке 3 записи"_s
                                      << QStringList{header, yan, boris, anton};
    QTest::newRow("alphabetically") << QString() << true << u"В списке 3 записи"_s
                                    << QStringList{header, anton, boris, yan};
    QTest::newRow("the quick search's matches, alphabetically")
        << u"ов"_s << true << u"В списке 2 записи"_s << QStringList{header, boris, yan};
}

void TestPrintList::printsTheBook()
{
    QFETCH(QString, query);
    QFETCH(bool, alphabetical);
    QFETCH(QString, count);
    QFETCH(QStringList, rows);

    ProgramFixture fx;
    fx.clock.date = QDate(2027, 1, 2);
    fx.write(u"datebase/База.Datebase", smallBook());
    fx.printing.pdfFile = fx.path(u"список.pdf");
    PrintListWindow& window = openWindow(fx);
    TypeInto(window.controls().queryEdit, query);
    if (alphabetical)
        window.controls().alphabeticalOption->click();
    QCOMPARE(window.controls().countLabel->text(), count);
    window.controls().printButton->click();
    QCOMPARE(fx.printing.dialogs, 1);
    QCOMPARE(fx.printing.parents, QList<QWidget*>{&window});
    QCOMPARE(fx.prompts.messages.size(), 0);

    const QString text = pdfText(fx.printing.pdfFile);
    QCOMPARE(text, (QStringList{u"Телефонный список"_s} + rows + QStringList{u"Листовед, 02.01.2027 Страница 1 из 1"_s})
                       .join(u'\n'));
}

void TestPrintList::aCancelledDialogWritesNothing()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", smallBook());
    PrintListWindow& window = openWindow(fx);
    window.controls().printButton->click();
    QCOMPARE(fx.printing.dialogs, 1);
    QCOMPARE(fx.read(u"список.pdf"), QByteArray("<missing>"));
    // Nothing found, nothing to print.
    TypeInto(window.controls().queryEdit, u"Щукин"_s);
    QCOMPARE(window.controls().countLabel->text(), u"В списке 0 записей"_s);
    QVERIFY(!window.controls().printButton->isEnabled());
    QTest::keyClick(window.controls().queryEdit, Qt::Key_Escape);
    QTRY_VERIFY(!fx.program().existing<PrintListWindow>());
    QVERIFY(fx.mainWindow().isEnabled());
}

void TestPrintList::everyPageHasItsFooter()
{
    // A full book runs over several pages, each with the date and its number of the whole.
    QList<FixtureRecord> records;
    for (int i = 1; i <= RecordTable::Capacity; ++i)
        records << FixtureRecord{u"Фамилия%1"_s.arg(i, 4, 10, QChar(u'0')), u"Имя"_s, {}, QString::number(i), {}};
    ProgramFixture fx;
    fx.clock.date = QDate(2027, 1, 2);
    fx.write(u"datebase/База.Datebase", databaseBytes(records));
    fx.printing.pdfFile = fx.path(u"список.pdf");
    PrintListWindow& window = openWindow(fx);
    window.controls().printButton->click();
    const QString all = pdfText(fx.printing.pdfFile);
    const qsizetype pages = all.count(u"Листовед, 02.01.2027 Страница"_s);
    QVERIFY2(pages > 10, qPrintable(QString::number(pages)));
    for (int page : {1, int(pages)}) {
        const QStringList lines = pdfText(fx.printing.pdfFile, page).split(u'\n');
        QCOMPARE(lines.last(), u"Листовед, 02.01.2027 Страница %1 из %2"_s.arg(page).arg(pages));
    }
    // Every entry once, in the book's order.
    QVERIFY(all.contains(u"Фамилия0001 Имя 1\n"_s));
    QVERIFY(all.contains(u"Фамилия1000 Имя 1000\n"_s));
    QCOMPARE(all.count(QRegularExpression(u"^Фамилия\\d{4} Имя \\d+$"_s, QRegularExpression::MultilineOption)), 1000);
}

QTEST_MAIN(TestPrintList)
#include "tst_print_list.moc"
