// The window "Дни рождения" over a book whose personal data name birthdays, and the start-up's word
// on today's and tomorrow's, once a day.

#include "main_window/main_window.h"
#include "support/program_fixture.h"
#include "windows/birthdays_window.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kDayFile = u"datebase/База.birthday"_s;

// Today is Saturday 2 January 2027 in every test.
const QDate kToday(2027, 1, 2);

// Four people with birthdays (one in the past weeks, one beyond the thirty days) and one without.
QByteArray book()
{
    return databaseBytes({
        {u"Позднев"_s, u"Пётр"_s, {}, u"10"_s, u"День рождения: 15.01"_s},
        {u"Давнев"_s, u"Дмитрий"_s, {}, u"20"_s, u"День рождения: 30.12.1980"_s},
        {u"Сегоднев"_s, u"Сергей"_s, {}, u"30"_s, u"День рождения: 2 января 1987"_s},
        {u"Нетов"_s, u"Николай"_s, {}, u"40"_s, u"любит чай"_s},
        {u"Завтрев"_s, u"Захар"_s, {}, u"50"_s, u"День рождения: 03.01.00"_s},
        {u"Далёкий"_s, u"Денис"_s, {}, u"60"_s, u"День рождения: 1990-02-01"_s},
    });
}

BirthdaysWindow& openWindow(ProgramFixture& fx)
{
    fx.program().start();
    fx.mainWindow().action(u"Днирождения"_s)->trigger();
    BirthdaysWindow* window = fx.program().existing<BirthdaysWindow>();
    if (!window)
        qFatal("the window did not open");
    return *window;
}

QStringList linesOf(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

class TestBirthdaysWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsTheComingBirthdays();
    void enterShowsTheEntry();
    void doubleClickShowsTheEntry();
    void nothingNearIsSaid();
    void startUpTellsTodayAndTomorrowOnceADay_data();
    void startUpTellsTodayAndTomorrowOnceADay();
};

void TestBirthdaysWindow::listsTheComingBirthdays()
{
    ProgramFixture fx;
    fx.clock.date = kToday;
    fx.write(u"datebase/База.Datebase", book());
    BirthdaysWindow& window = openWindow(fx);
    QCOMPARE(window.windowTitle(), u"Дни рождения"_s);
    QCOMPARE(linesOf(window.controls().birthdayList),
             (QStringList{u"сегодня, 02.01, суббота — Сегоднев Сергей, 40 лет"_s,
                          u"завтра, 03.01, воскресенье — Завтрев Захар, 27 лет"_s,
                          u"15.01, пятница — Позднев Пётр"_s}));
    QVERIFY(!fx.mainWindow().isEnabled());
}

void TestBirthdaysWindow::enterShowsTheEntry()
{
    ProgramFixture fx;
    fx.clock.date = kToday;
    fx.write(u"datebase/База.Datebase", book());
    BirthdaysWindow& window = openWindow(fx);
    QTest::keyClick(window.controls().birthdayList, Qt::Key_Down);
    QTest::keyClick(window.controls().birthdayList, Qt::Key_Return);
    QTRY_VERIFY(!fx.program().existing<BirthdaysWindow>());
    QCOMPARE(fx.mainWindow().controls().surnameEdit->text(), u"Завтрев"_s);
    QCOMPARE(fx.mainWindow().controls().recordList->currentRow(), 4);
}

void TestBirthdaysWindow::doubleClickShowsTheEntry()
{
    ProgramFixture fx;
    fx.clock.date = kToday;
    fx.write(u"datebase/База.Datebase", book());
    BirthdaysWindow& window = openWindow(fx);
    QListWidget* list = window.controls().birthdayList;
    const QPoint at = list->visualItemRect(list->item(2)).center();
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &doubleClick);
    QTRY_VERIFY(!fx.program().existing<BirthdaysWindow>());
    QCOMPARE(fx.mainWindow().controls().surnameEdit->text(), u"Позднев"_s);
}

void TestBirthdaysWindow::nothingNearIsSaid()
{
    ProgramFixture fx;
    fx.clock.date = QDate(2027, 6, 1);
    fx.write(u"datebase/База.Datebase", book());
    BirthdaysWindow& window = openWindow(fx);
    QCOMPARE(linesOf(window.controls().birthdayList), QStringList{u"В ближайшие 30 дней дней рождения нет"_s});
    QVERIFY(!window.controls().showButton->isEnabled());
    QTest::keyClick(window.controls().birthdayList, Qt::Key_Return);
    QVERIFY(fx.program().existing<BirthdaysWindow>());
    QCOMPARE(fx.mainWindow().controls().surnameEdit->text(), u"Позднев"_s);
}

void TestBirthdaysWindow::startUpTellsTodayAndTomorrowOnceADay_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QByteArray>("dayFileBefore"); // empty: none
    QTest::addColumn<QString>("status");           // empty: the status line stays hidden
    QTest::addColumn<QByteArray>("dayFileAfter");

    const QString both = u"Сегодня день рождения: Сегоднев Сергей. Завтра: Завтрев Захар. (Ctrl+B)"_s;
    QTest::newRow("first start of the day") << kToday << QByteArray() << both << QByteArray("2027-01-02\n");
    QTest::newRow("told yesterday") << kToday << QByteArray("2027-01-01\n") << both << QByteArray("2027-01-02\n");
    QTest::newRow("told today already") << kToday << QByteArray("2027-01-02\n") << QString()
                                        << QByteArray("2027-01-02\n");
    QTest::newRow("tomorrow only") << QDate(2027, 1, 14) << QByteArray()
                                   << u"Завтра день рождения: Позднев Пётр. (Ctrl+B)"_s
                                   << QByteArray("2027-01-14\n");
    QTest::newRow("no birthday today or tomorrow") << QDate(2027, 1, 10) << QByteArray() << QString()
                                                   << QByteArray("<missing>");
}

void TestBirthdaysWindow::startUpTellsTodayAndTomorrowOnceADay()
{
    QFETCH(QDate, today);
    QFETCH(QByteArray, dayFileBefore);
    QFETCH(QString, status);
    QFETCH(QByteArray, dayFileAfter);

    ProgramFixture fx;
    fx.clock.date = today;
    fx.write(u"datebase/База.Datebase", book());
    if (!dayFileBefore.isEmpty())
        fx.write(kDayFile, dayFileBefore);
    fx.program().start();
    MainWindow& form = fx.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.controls().statusLine->isVisible(), !status.isEmpty());
    QCOMPARE(form.controls().statusLine->currentMessage(), status);
    QCOMPARE(form.controls().statusLine->toolTip(), status);
    QCOMPARE(fx.read(kDayFile), dayFileAfter);
    // No window opens unasked; the main window takes input.
    QVERIFY(!fx.program().existing<BirthdaysWindow>());
    QVERIFY(form.isEnabled());
    if (!status.isEmpty()) {
        // The line is under the client area, which keeps its size.
        QCOMPARE(form.centralWidget()->height() + form.menuBar()->height() + form.controls().statusLine->height(),
                 form.height());
    }
}

QTEST_MAIN(TestBirthdaysWindow)
#include "tst_birthdays_window.moc"
