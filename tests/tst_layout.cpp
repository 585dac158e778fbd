// Every window holds every control a user reads or presses inside its client area, and every
// caption fits its control, in the fonts the program really gets.

#include "errors/form7.h"
#include "main_window/form1.h"
#include "main_window/form6.h"
#include "platform/prompts.h"
#include "platform/translations.h"
#include "support/program_fixture.h"
#include "widgets/design.h"
#include "windows/form11.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/form4.h"
#include "windows/form5.h"
#include "windows/form8.h"
#include "windows/form9.h"
#include "windows/frmabout.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Opener = std::function<QWidget*(ProgramFixture&)>;

// The widgets of a window that a user sees, with their rectangles in the window's client area.
// `cutOff` (and what it holds) is left out: its window's height is meant to cut it off.
void visibleControls(QWidget* parent, QPoint origin, const QWidget* cutOff, QList<std::pair<QWidget*, QRect>>& out)
{
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || w->isHidden() || w == cutOff)
            continue;
        const QRect place = w->geometry().translated(origin);
        out.append({w, place});
        visibleControls(w, place.topLeft(), cutOff, out);
    }
}

QString captionProblem(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
        const QFontMetrics fm(label->font());
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = fm.boundingRect(label->contentsRect(), flags, label->text());
        if (needed.width() > label->contentsRect().width() || needed.height() > label->contentsRect().height())
            return u"label needs %1x%2, has %3x%4"_s.arg(needed.width())
                .arg(needed.height())
                .arg(label->contentsRect().width())
                .arg(label->contentsRect().height());
    }
    if (auto* button = qobject_cast<CaptionButton*>(w)) {
        const QFontMetrics fm(button->font());
        const QRect room = button->captionRect();
        const QRect needed = fm.boundingRect(room, CaptionButton::kCaptionFlags, button->text());
        if (needed.height() > room.height() || needed.width() > room.width())
            return u"caption needs %1x%2, has %3x%4"_s.arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
    } else if (auto* push = qobject_cast<QPushButton*>(w); push && !push->text().isEmpty()) {
        if (QFontMetrics(push->font()).horizontalAdvance(push->text()) > push->contentsRect().width() - 8)
            return u"caption does not fit on one line"_s;
    }
    return {};
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void designFontsHaveCyrillicFaces();
    void everyControlInsideItsWindow_data();
    void everyControlInsideItsWindow();
    void disabledMainWindowStaysReadable();
    void standardDialogsSpeakRussian();
    void fileSizesInRussian_data();
    void fileSizesInRussian();
};

void TestLayout::designFontsHaveCyrillicFaces()
{
    ProgramFixture fx;
    fx.program();
    for (const QFont& design : {DesignFont(9.75), DesignSerifFont(12)}) {
        const QFontInfo real(design);
        QVERIFY2(real.family().startsWith(u"Liberation"_s), qPrintable(real.family()));
        QVERIFY(QFontMetrics(design).inFont(u'Ж'));
    }
}

void TestLayout::everyControlInsideItsWindow_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("cutOff");

    QTest::newRow("main window, short") << Opener([](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        return fx.form1().centralWidget();
    }) << u"Picture5"_s;
    QTest::newRow("main window with the extra toolbar") << Opener([](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        fx.form1().action(u"Показатьдополнительноеменю"_s)->trigger();
        return fx.form1().centralWidget();
    }) << QString();
    QTest::newRow("main window, find panel") << Opener([](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        fx.form1().action(u"Найти"_s)->trigger();
        return fx.form1().centralWidget();
    }) << u"Picture5"_s;
    QTest::newRow("main window, merge panel") << Opener([](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        fx.form1().action(u"Добавитьновуюбазукстарой"_s)->trigger();
        return fx.form1().centralWidget();
    }) << u"Picture5"_s;
    QTest::newRow("save parameters") << Opener([](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        return &fx.program().showOverMain<Form6>();
    }) << QString();
    QTest::newRow("background chooser") << Opener([](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        return &fx.program().showOverMain<Form2>();
    }) << QString();
    QTest::newRow("dialer") << Opener([](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        return &fx.program().showOverMain<Form11>();
    }) << QString();
    QTest::newRow("help") << Opener([](ProgramFixture& fx) -> QWidget* {
        fx.write(u"Справка.txt", "text\r\n");
        fx.program().start();
        return &fx.program().showOverMain<Form9>();
    }) << QString();
    QTest::newRow("About") << Opener([](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        return &fx.program().showOverMain<frmAbout>();
    }) << QString();
    QTest::newRow("password prompt") << Opener([](ProgramFixture& fx) -> QWidget* {
        fx.write(u"code", "secret\r\n");
        fx.write(u"Manader.my", cp1251(u"Иванова\r\nМария\r\n\r\n\r\n\r\n\r\n\r\n"));
        fx.program().start();
        return fx.program().existing<Form5>();
    }) << QString();
    QTest::newRow("password change") << Opener([](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        fx.form1().action(u"Пароль"_s)->trigger();
        return fx.program().existing<Form4>();
    }) << QString();
    QTest::newRow("owner card") << Opener([](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        fx.form1().action(u"Овладельце"_s)->trigger();
        return fx.program().existing<Form8>();
    }) << QString();
    QTest::newRow("client card") << Opener([](ProgramFixture& fx) -> QWidget* {
        fx.program().start();
        fx.form1().action(u"Показатькарточку"_s)->trigger();
        return fx.program().existing<Form3>();
    }) << QString();
    QTest::newRow("error window") << Opener([](ProgramFixture& fx) -> QWidget* {
        fx.remove(u"datebase/База.Datebase");
        fx.program().start();
        return fx.program().errors().errorWindow();
    }) << QString();
}

void TestLayout::everyControlInsideItsWindow()
{
    QFETCH(Opener, open);
    QFETCH(QString, cutOff);

    ProgramFixture fx;
    QWidget* client = open(fx);
    QVERIFY(client);
    QVERIFY(client->window()->isVisible());
    const QWidget* excluded = cutOff.isEmpty() ? nullptr : client->findChild<QWidget*>(cutOff);
    QList<std::pair<QWidget*, QRect>> controls;
    visibleControls(client, {}, excluded, controls);
    QVERIFY(!controls.isEmpty());
    const QRect area = client->rect();
    for (const auto& [w, place] : controls) {
        if (MayOverhangClient(w))
            continue;
        QVERIFY2(area.contains(place), qPrintable(u"%1 at %2,%3 %4x%5 outside %6x%7"_s.arg(w->objectName())
                                                      .arg(place.x())
                                                      .arg(place.y())
                                                      .arg(place.width())
                                                      .arg(place.height())
                                                      .arg(area.width())
                                                      .arg(area.height())));
        const QString problem = captionProblem(w);
        QVERIFY2(problem.isEmpty(), qPrintable(w->objectName() + u": "_s + problem));
    }
}

void TestLayout::disabledMainWindowStaysReadable()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase",
             databaseBytes({{u"Аров"_s, {}, {}, u"11"_s, {}}, {u"Боров"_s, {}, {}, {}, {}}}));
    Form1& form = fx.form1();
    fx.program().start();
    form.setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{form.List1, form.Text1, form.RichTextBox1, form.Label1}) {
        const QPalette p = w->palette();
        for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::Base})
            QCOMPARE(p.color(QPalette::Disabled, role), p.color(QPalette::Active, role));
    }
    // The unselected line is drawn in the same ink as when the window is enabled.
    const QRect line = form.List1->visualItemRect(form.List1->item(1));
    const QImage disabled = form.List1->viewport()->grab(line).toImage();
    form.setEnabled(true);
    QCOMPARE(form.List1->viewport()->grab(line).toImage(), disabled);
}

void TestLayout::standardDialogsSpeakRussian()
{
    InstallRussianTranslations(*QCoreApplication::instance());
    QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"), u"Папка"_s);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), u"Перейти к:"_s);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Отмена"_s);
    QCOMPARE(QCoreApplication::translate("QFileSystemModel", "Size"), u"Размер"_s);
}

void TestLayout::fileSizesInRussian_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a few bytes") << qint64(512) << u"512 байт"_s;
    QTest::newRow("kilobytes") << qint64(174 * 1024 + 512) << u"174,5 КБ"_s;
    QTest::newRow("megabytes") << qint64(3 * 1024 * 1024) << u"3,0 МБ"_s;
}

void TestLayout::fileSizesInRussian()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, shown);
    QCOMPARE(RussianFileSize(bytes), shown);
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
