// Every window holds every control a user reads or presses inside its client area, and every
// caption fits its control, in the fonts the program really gets.

#include "data/contacts_texts.h"
#include "data/interface_language.h"
#include "main_window/main_window.h"
#include "platform/prompts.h"
#include "platform/translations.h"
#include "support/every_window.h"
#include "support/language_scope.h"
#include "support/program_fixture.h"
#include "widgets/background_panel.h"
#include "widgets/design.h"
#include "widgets/field_edit.h"
#include "widgets/list_line_delegate.h"
#include "windows/about_window.h"
#include "windows/background_chooser.h"
#include "windows/client_card.h"
#include "windows/dialer.h"
#include "windows/error_window.h"
#include "windows/help_window.h"
#include "windows/owner_card.h"
#include "windows/password_change_window.h"
#include "windows/password_prompt.h"
#include "windows/save_parameters_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Opener = std::function<QWidget*(ProgramFixture&)>;

// The widgets of a window that a user sees, with their rectangles in the window's client area.
// `cutOff` (and what it holds) is left out: its window's height is meant to cut it off.
void visibleControls(QWidget* parent, QPoint origin, const QWidget* cutOff, QList<std::pair<QWidget*, QRect>>& out)
{
    // Children come after their parent, at any depth. An explicitly hidden child is skipped with
    // its whole subtree, so nothing inside it has to be tested; a child that is a window of its
    // own (a dialog, a menu) is skipped because its position is not relative to this parent.
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || w->isHidden() || w == cutOff)
            continue;
        // geometry() is relative to the direct parent, so the parent's own place is added. A panel
        // at 10,20 that holds a button at 5,5 gives the button the place 15,25, and that point
        // becomes the origin for the button's children.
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
    // A check box's or a radio button's caption beside its mark, which the style cuts where it
    // does not fit.
    if (auto* button = qobject_cast<QAbstractButton*>(w);
        button && !button->text().isEmpty() && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) {
        const QSize needed = button->sizeHint();
        if (needed.width() > button->width() || needed.height() > button->height())
            return u"caption and mark need %1x%2, have %3x%4"_s.arg(needed.width())
                .arg(needed.height())
                .arg(button->width())
                .arg(button->height());
    }
    return {};
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void designFontsHaveCyrillicFaces();
    void desktopWindowsKeepTheDesktopFont();
    void menuBarOverflowButtonHasTheStylePicture();
    void longListLinesLookAsWhole_data();
    void longListLinesLookAsWhole();
    void longFieldValuesLookAsWhole_data();
    void longBoxTextsLookAsSet_data();
    void longBoxTextsLookAsSet();
    void longFieldValuesLookAsWhole();
    void everyControlInsideItsWindow_data();
    void everyControlInsideItsWindow();
    void everyWindowHasARow();
    void disabledMainWindowStaysReadable();
    void disabledMainWindowShowsWhatItDraws_data();
    void disabledMainWindowShowsWhatItDraws();
    void contrastRatiosAsPublished_data();
    void contrastRatiosAsPublished();
    void contrastOfEveryGreyToTheLastDigit();
    void readableColoursOnEveryPalette_data();
    void readableColoursOnEveryPalette();
    void placedWindowsStayOnScreen();
    void standardDialogsSpeakRussian();
    void fileDialogColumnsHoldRussianWords();
    void fileSizesInRussian_data();
    void fileSizesInRussian();
    void russianPluralForms_data();
    void russianPluralForms();
};

void TestLayout::designFontsHaveCyrillicFaces()
{
    ProgramFixture fx;
    fx.program();
    for (const QFont& design : {DesignFont(9.75), DesignSerifFont(12)}) {
        // A QFont holds only what was asked for. QFontInfo tells which font the system matched to
        // it, so a missing face that was silently replaced by another family shows here.
        const QFontInfo real(design);
        QVERIFY2(real.family().startsWith(u"Liberation"_s), qPrintable(real.family()));
        // The family name alone does not prove that the face has Cyrillic letters, because Qt
        // draws a missing letter from some other font without saying so.
        QVERIFY(QFontMetrics(design).inFont(u'Ж'));
    }
}

// What the desktop draws for the program (the main window's menu bar and its menus, a tooltip, a
// message box, the font dialog, the list a completer pops up) is in the desktop's font, while the
// controls of the program's windows are in the design's faces.
void TestLayout::desktopWindowsKeepTheDesktopFont()
{
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    QCOMPARE(FaceName(form.controls().surnameEdit->font()), u"MS Sans Serif"_s);
    QMessageBox box(&form);
    QFontDialog dialog(&form);
    QCompleter completer(QStringList{u"Иванов"_s});
    for (QWidget* w : std::initializer_list<QWidget*>{form.menuBar(), form.menuBar()->actions().constFirst()->menu(),
                                                      &box, &dialog, completer.popup()}) {
        w->ensurePolished();
        QCOMPARE(w->font(), desktop);
    }
    QCOMPARE(QToolTip::font(), desktop);
}

// The button a menu bar shows when its menus do not fit draws the style's own picture, though the
// program asks the style for it only when it is drawn.
void TestLayout::menuBarOverflowButtonHasTheStylePicture()
{
    ProgramFixture fx;
    const auto* more = fx.mainWindow().menuBar()->findChild<QToolButton*>(u"qt_menubar_ext_button"_s);
    QVERIFY(more);
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    QVERIFY(style);
    const QImage picture =
        style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage();
    QVERIFY(!picture.isNull());
    QCOMPARE(more->icon().pixmap(16).toImage(), picture);
}

// In each of the program's languages, whose captions are of other lengths.
void TestLayout::everyControlInsideItsWindow_data()
{
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("cutOff");
    for (const auto& [code, language] : {std::pair{"ru", InterfaceLanguage::Russian},
                                         std::pair{"uk", InterfaceLanguage::Ukrainian},
                                         std::pair{"en", InterfaceLanguage::English}})
        for (const WindowOpening& w : EveryWindow())
            QTest::addRow("%s (%s)", w.tag, code) << language << Opener(w.open) << w.cutOff;
}

// Every window of the program is laid out by some row, and each row shows the window it is kept for.
void TestLayout::everyWindowHasARow()
{
    QStringList laidOut;
    for (const WindowOpening& w : EveryWindow()) {
        // A new fixture for each row, destroyed at the end of the turn, so that a window opened
        // for one row is not still there when the next row opens its own.
        ProgramFixture fx;
        QWidget* client = w.open(fx);
        QVERIFY2(client, w.tag);
        // The opener may return a widget inside the window, so the window around it is asked. The
        // meta-object gives the class of the real object, whatever the type of the pointer.
        const QString shown = QString::fromLatin1(client->window()->metaObject()->className());
        QCOMPARE(shown, w.window);
        laidOut << shown;
    }
    // The check in the other direction: the loop above proves that each row shows its window, this
    // one that no window of the program is left without a row.
    for (const QString& window : ProgramWindowNames())
        QVERIFY2(laidOut.contains(window), qPrintable(window));
}

void TestLayout::everyControlInsideItsWindow()
{
    QFETCH(InterfaceLanguage, language);
    QFETCH(Opener, open);
    QFETCH(QString, cutOff);

    const LanguageScope scope(language);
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
    // The window's background reaches every edge of the area, also where the area was grown.
    // (The main window's height is meant to cut its extra toolbar off.)
    for (const BackgroundPanel* panel : client->findChildren<BackgroundPanel*>(Qt::FindDirectChildrenOnly))
        if (client->isWindow() && panel->x() <= 0 && panel->y() <= 0)
            QVERIFY2(panel->geometry().contains(area),
                     qPrintable(u"%1 is %2x%3 in a %4x%5 area"_s.arg(panel->objectName())
                                    .arg(panel->geometry().right() + 1)
                                    .arg(panel->geometry().bottom() + 1)
                                    .arg(area.width())
                                    .arg(area.height())));
}

void TestLayout::disabledMainWindowStaysReadable()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase",
             databaseBytes({{u"Аров"_s, {}, {}, u"11"_s, {}}, {u"Боров"_s, {}, {}, {}, {}}}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    form.setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{form.controls().recordList, form.controls().surnameEdit,
                                                      form.controls().personalDataEdit, form.controls().surnameLabel}) {
        const QPalette p = w->palette();
        for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::Base})
            QCOMPARE(p.color(QPalette::Disabled, role), p.color(QPalette::Active, role));
    }
    // The unselected line is drawn in the same ink as when the window is enabled.
    const QRect line = form.controls().recordList->visualItemRect(form.controls().recordList->item(1));
    const QImage disabled = form.controls().recordList->viewport()->grab(line).toImage();
    form.setEnabled(true);
    QCOMPARE(form.controls().recordList->viewport()->grab(line).toImage(), disabled);
}

// What the main window shows while a window is open over it, and after, is what painting it anew
// draws: what looks the same disabled is left as it was, and everything else is repainted.
void TestLayout::disabledMainWindowShowsWhatItDraws_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("the style's palette") << QApplication::palette();
    // This constructor takes a button colour and a window colour and derives the other roles from
    // them. Button and ButtonText are therefore set explicitly afterwards, so that buttons are
    // dark with light captions like the rest.
    QPalette dark(QColor(230, 230, 230), QColor(42, 42, 46));
    dark.setColor(QPalette::Button, QColor(42, 42, 46));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QTest::newRow("a dark palette") << dark;
}

void TestLayout::disabledMainWindowShowsWhatItDraws()
{
    QFETCH(QPalette, palette);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", databaseBytes({{u"Аров"_s, u"Пётр"_s, u"ул. Мира, 1"_s, u"11"_s, u"Знакомый"_s},
                                                       {u"Боров"_s, {}, {}, {}, {}}}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto shown = [&form] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return form.screen()->grabWindow(form.winId()).toImage();
    };
    const auto drawn = [&form] { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage enabled = shown();
    QCOMPARE(enabled.convertToFormat(QImage::Format_RGB32), drawn());
    for (QAction* opening :
         {form.action(u"Опрограмме"_s), form.action(u"Параметрысохранения"_s), form.action(u"Овладельце"_s)}) {
        opening->trigger();
        QVERIFY(!form.isEnabled());
        QVERIFY(!fx.program().errorWindow());
        const QImage disabled = shown();
        QCOMPARE(disabled.convertToFormat(QImage::Format_RGB32), drawn());
        QVERIFY2(disabled != enabled, "the toolbar shows no change");
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &form && w->isVisible())
                w->close();
        QTRY_VERIFY(form.isEnabled());
        QCOMPARE(shown().convertToFormat(QImage::Format_RGB32), drawn());
    }
}

// The contrast ratios of the accessibility guidelines, as their checkers print them.
void TestLayout::contrastRatiosAsPublished_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
    // A QColor made from a plain number ignores the alpha byte, so 0x767676 is an opaque grey.
    // This row and the next lie on both sides of 4.5, the least contrast the guidelines accept for
    // normal text.
    QTest::newRow("the lightest readable grey") << QColor(0x767676) << QColor(Qt::white) << 4.54;
    QTest::newRow("one step lighter") << QColor(0x777777) << QColor(Qt::white) << 4.48;
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    QTest::newRow("green on black") << QColor(0, 128, 0) << QColor(Qt::black) << 4.09;
}

void TestLayout::contrastRatiosAsPublished()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    // Half of the last printed digit is allowed. Red on white is 1.05 / (0.2126 + 0.05), about
    // 3.998, which is printed as 4.0 and differs from it by 0.002.
    QVERIFY2(qAbs(ContrastRatio(text, background) - ratio) < 0.005,
             qPrintable(QString::number(ContrastRatio(text, background))));
    // The ratio sets the lighter colour against the darker one, so it must not matter which of
    // them is passed first.
    QCOMPARE(ContrastRatio(background, text), ContrastRatio(text, background));
}

// Every grey against white, as the guidelines' formula gives it in double precision for the colour's
// own channel value.
void TestLayout::contrastOfEveryGreyToTheLastDigit()
{
    for (int level = 0; level < 256; ++level) {
        const QColor grey(level, level, level);
        const double v = grey.redF();
        // In a grey the three channels are equal and their weights add up to one, so the luminance
        // is that of a single channel. Level 10 is about 0.0392 and still takes the linear branch;
        // level 11, about 0.0431, takes the power.
        const double luminance = v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        // White has luminance 1, hence 1.05 on top. Level 0 gives 1.05 / 0.05 = 21 and level 255
        // gives 1.05 / 1.05 = 1.
        const double expected = 1.05 / (luminance + 0.05);
        const double ratio = ContrastRatio(grey, Qt::white);
        // The tolerance is relative, since the ratios range from 1 to 21. The message prints 17
        // significant digits, enough to tell any two doubles apart.
        QVERIFY2(qAbs(ratio - expected) <= 1e-12 * expected,
                 qPrintable(u"grey %1: %2, not %3"_s.arg(level).arg(ratio, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    }
}

void TestLayout::readableColoursOnEveryPalette_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("light");
    QTest::newRow("light palette") << QColor(239, 239, 239) << QColor(Qt::black) << true;
    QTest::newRow("dark palette") << QColor(42, 42, 46) << QColor(230, 230, 230) << false;
}

void TestLayout::readableColoursOnEveryPalette()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(bool, light);

    const QPalette before = QApplication::palette();
    QPalette palette(text, window);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    QApplication::setPalette(palette);
    ProgramFixture fx;
    fx.program().start();
    const QLabel* label = fx.mainWindow().controls().recordLabel;
    const QColor red = label->palette().color(QPalette::WindowText);
    QVERIFY2(ContrastRatio(red, label->palette().color(QPalette::Window)) >= 4.5, qPrintable(red.name()));
    if (light)
        QCOMPARE(red, QColor(192, 0, 0));

    fx.mainWindow().action(u"Показатькарточку"_s)->trigger();
    ClientCard* card = fx.program().existing<ClientCard>();
    QVERIFY(card);
    for (QPushButton* face :
         {card->controls().boldButton, card->controls().italicButton, card->controls().underlineButton}) {
        const QImage glyph = face->icon().pixmap(face->iconSize()).toImage();
        QColor ink;
        for (int y = 0; y < glyph.height() && !ink.isValid(); ++y)
            for (int x = 0; x < glyph.width() && !ink.isValid(); ++x)
                if (glyph.pixelColor(x, y).alpha() == 255)
                    ink = glyph.pixelColor(x, y);
        QVERIFY2(ink.isValid(), qPrintable(face->objectName()));
        const QColor button = face->palette().color(QPalette::Button);
        QVERIFY2(ContrastRatio(ink, button) >= 4.5, qPrintable(face->objectName() + u" "_s + ink.name()));
        if (light)
            QVERIFY2(ink.lightness() < 32, qPrintable(ink.name())); // the glyph as drawn
    }
    QApplication::setPalette(before);
}

void TestLayout::placedWindowsStayOnScreen()
{
    ProgramFixture fx;
    fx.program().start();
    ClientCard& card = fx.program().showBeside<ClientCard>();
    const QRect area = card.screen()->availableGeometry();
    const QRect frame = card.frameGeometry();
    // At its place the card reaches past the edge of a small screen; it is moved inside, or kept
    // at the top left when it is larger than the screen.
    QVERIFY2(frame.right() <= area.right() || frame.left() == area.left(),
             qPrintable(u"%1,%2 %3x%4 on %5x%6"_s.arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(area.width())
                            .arg(area.height())));
    QVERIFY(frame.bottom() <= area.bottom() || frame.top() == area.top());
    QVERIFY(frame.left() >= area.left() && frame.top() >= area.top());
}

void TestLayout::standardDialogsSpeakRussian()
{
    InstallDesktopTranslations(*QCoreApplication::instance());
    QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"), u"Папка"_s);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), u"Перейти к:"_s);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Отмена"_s);
    QCOMPARE(QCoreApplication::translate("QFileSystemModel", "Size"), u"Размер"_s);
}

// Opened on a folder with a picture and a folder in it, the dialog shows every word of every line
// whole: the file's type as the system names it ("Изображение Windows BMP"), its Russian size and
// date, all columns inside the list without scrolling.
void TestLayout::fileDialogColumnsHoldRussianWords()
{
    InstallDesktopTranslations(*QCoreApplication::instance());
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(u"Фоны"_s));
    QFile picture(folder.filePath(u"Дерево.bmp"_s));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write(QByteArray(2000, 'x'));
    picture.close();
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());

    QStringList problems;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* tree = dialog ? dialog->findChild<QTreeView*>(u"treeView"_s) : nullptr;
        if (tree && QTest::qWaitFor([&] { return tree->model()->rowCount(tree->rootIndex()) == 2; }, 5000)) {
            seen = true;
            QTest::qWait(100);
            const QFontMetrics metrics(tree->font());
            // The margins a view's style leaves on both sides of a cell's text before it elides it.
            const int margins = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
            for (int row = 0; row < 2; ++row)
                for (int column = 1; column <= 3; ++column) {
                    const QString text = tree->model()->index(row, column, tree->rootIndex()).data().toString();
                    if (tree->header()->sectionSize(column) < metrics.horizontalAdvance(text) + margins)
                        problems << u"«%1» in %2 px"_s.arg(text).arg(tree->header()->sectionSize(column));
                }
            if (tree->header()->length() > tree->viewport()->width())
                problems
                    << u"the columns take %1 px of %2"_s.arg(tree->header()->length()).arg(tree->viewport()->width());
        }
        if (dialog)
            dialog->reject();
    });
    DialogPrompts prompts;
    QCOMPARE(prompts.openFileName(nullptr, u"Выбрать"_s, u"Рисунки(*.bmp)|*.bmp"_s), QString());
    QDir::setCurrent(before);
    QVERIFY(seen);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u", "_s)));
}

void TestLayout::fileSizesInRussian_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a few bytes") << qint64(512) << u"512 байт"_s;
    QTest::newRow("one byte") << qint64(1) << u"1 байт"_s;
    QTest::newRow("two bytes") << qint64(2) << u"2 байта"_s;
    QTest::newRow("twenty-three bytes") << qint64(23) << u"23 байта"_s;
    // 174 * 1024 + 512 is 178688 bytes, that is 174.5 kilobytes of 1024 bytes, shown with a
    // decimal comma and one digit after it. Whole bytes have no fraction but need the right plural
    // form.
    QTest::newRow("kilobytes") << qint64(174 * 1024 + 512) << u"174,5 КБ"_s;
    QTest::newRow("megabytes") << qint64(3 * 1024 * 1024) << u"3,0 МБ"_s;
}

void TestLayout::fileSizesInRussian()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, shown);
    QCOMPARE(FileSizeText(bytes), shown);
}

void TestLayout::russianPluralForms_data()
{
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("shown");
    // The last two digits decide first: 11 to 14 take the third form. Otherwise the last digit
    // does: 1 takes the first form, 2 to 4 the second, the rest the third. So 111 gives "записей",
    // 101 gives "запись" and 1003 gives "записи".
    const struct {
        const char* tag;
        qint64 number;
        QString shown;
    } rows[] = {
        {"none", 0, u"0 записей"_s},
        {"one", 1, u"1 запись"_s},
        {"two", 2, u"2 записи"_s},
        {"four", 4, u"4 записи"_s},
        {"five", 5, u"5 записей"_s},
        {"eleven, not like one", 11, u"11 записей"_s},
        {"twelve to fourteen, not like two", 14, u"14 записей"_s},
        {"twenty-one, like one", 21, u"21 запись"_s},
        {"twenty-two, like two", 22, u"22 записи"_s},
        {"one hundred and eleven", 111, u"111 записей"_s},
        {"one hundred and one", 101, u"101 запись"_s},
        {"a thousand", 1000, u"1000 записей"_s},
        {"one thousand and three", 1003, u"1003 записи"_s},
    };
    for (const auto& r : rows)
        QTest::newRow(r.tag) << r.number << r.shown;
}

void TestLayout::russianPluralForms()
{
    QFETCH(qint64, number);
    QFETCH(QString, shown);
    QCOMPARE(RecordsCount(static_cast<int>(number)), shown);
}

void TestLayout::longListLinesLookAsWhole_data()
{
    QTest::addColumn<QString>("line");
    // A scrollbar position; to the end of the scroll range where so big that it is past it.
    QTest::addColumn<int>("scrolledBy");
    // Seven characters 1500 times make 10500, far more than a list 280 px wide can show, so the
    // surname alone runs past the right edge.
    const QString surname = u"Иванов "_s.repeated(1500);
    QTest::newRow("long surname and telephone") << surname + u"  "_s + u"8 495 123-45-67 "_s.repeated(600) << 0;
    QTest::newRow("long line scrolled to the right") << surname + u"  "_s + u"123"_s << 300;
    QTest::newRow("long line scrolled to its end") << surname + u"  "_s + u"123"_s << 10'000'000;
    // How much of this line can be seen depends on how wide the font draws the 4000 leading
    // characters, so a cut that goes by the number of characters would not be enough.
    QTest::newRow("control characters before the text")
        << QString(4000, QChar(0x98)) + u"Петров"_s.repeated(100) + u"  5"_s << 0;
    QTest::newRow("short line") << u"Сидоров  222-33-44"_s << 0;
}

// The list paints a line cut to what it can show; on the screen it must look as the whole line,
// elision mark included, and the item keeps the whole text.
void TestLayout::longListLinesLookAsWhole()
{
    QFETCH(QString, line);
    QFETCH(int, scrolledBy);
    // Builds the same list from scratch for either way of painting, with the delegate as the only
    // difference between the two.
    const auto paint = [&](bool cut) {
        QListWidget list;
        // With uniform sizes the view measures one line and uses that size for all of them, so the
        // size has to be measured again after the texts change.
        list.setUniformItemSizes(true);
        list.setFont(DesignFont(9.75));
        // The list does not take over a delegate that is set on it, so the list is also made its
        // parent and deletes it.
        if (cut)
            list.setItemDelegate(new ListLineDelegate(&list));
        list.addItems({line, u"Короткая  1"_s, line});
        list.resize(280, 120);
        // Laid out first with other lines: the size of a line must follow its text.
        for (QListWidgetItem* item : {list.item(0), list.item(2)})
            item->setText(u"Другая  2"_s);
        list.show();
        list.doItemsLayout();
        for (QListWidgetItem* item : {list.item(0), list.item(2)})
            item->setText(line);
        // The layout is done at once, because the scroll range must already be that of the long
        // lines. With the range of the short ones the position set next would be limited too
        // early.
        list.doItemsLayout();
        list.horizontalScrollBar()->setValue(std::min(scrolledBy, list.horizontalScrollBar()->maximum()));
        // A shortened item text shows as no picture at all.
        return list.item(0)->text() == line ? list.viewport()->grab().toImage() : QImage();
    };
    const QImage whole = paint(false);
    // Two null pictures would compare as equal, so the reference has to be a real one.
    QVERIFY(!whole.isNull());
    QCOMPARE(paint(true), whole);
}

void TestLayout::longFieldValuesLookAsWhole_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("selected");
    // Whether the field lays out only the part it shows; the look must be the line edit's either way.
    QTest::addColumn<bool>("cut");
    // 25 characters 100 times make 2500, with letters, quotes and signs of different heights and
    // widths.
    const QString names = u"Иванов Пётр, «Ёлка» № 5; "_s.repeated(100);
    QTest::newRow("long value") << names << 0 << false << true;
    // A letter that is not seen can still make the line taller and so move the visible text up or
    // down. The field has to allow for it although it lays out just a part.
    QTest::newRow("a taller letter past the shown part") << names + u"Ѯ"_s << 0 << false << true;
    // Each accent is a character of its own that belongs to the letter before it, so a cut between
    // the two would change how that letter looks.
    QTest::newRow("combining accents") << u"е\u0301ж"_s.repeated(700) << 0 << false << true;
    QTest::newRow("control characters") << QString(1200, QChar(0x98)) + u"Петров\u0001Сидоров"_s << 0 << false << true;
    // Letters of the other direction can change the order in which the line is drawn, so for this
    // value the field is expected to lay out the whole text.
    QTest::newRow("right-to-left letters past the shown part") << names + u"שלום"_s << 0 << false << false;
    QTest::newRow("a tab") << u"Иванов\t"_s + names << 0 << false << false;
    QTest::newRow("cursor past the start") << names << 600 << false << false;
    QTest::newRow("a selection") << names << 0 << true << false;
    QTest::newRow("short value") << u"Иванов"_s << 0 << false << false;
}

void TestLayout::longFieldValuesLookAsWhole()
{
    QFETCH(QString, value);
    QFETCH(int, cursor);
    QFETCH(bool, selected);
    QFETCH(bool, cut);
    // Takes a QLineEdit, so the plain edit and the program's field go through the same steps.
    const auto paint = [&](QLineEdit& field, int height) {
        field.setFont(DesignFont(9.75));
        field.resize(137, height);
        SetTextFittingLayout(&field, value.size(), [&] { field.setText(value); });
        // setText() leaves the cursor at the end, which would scroll a long value, so the cursor
        // is placed after it. The selection comes last, because placing the cursor removes one.
        field.setCursorPosition(cursor);
        if (selected)
            field.setSelection(0, 30);
        return field.grab().toImage();
    };
    // Of either parity: the line's height then moves it.
    for (int height : {33, 34}) {
        // New fields for each height, so that no scroll position or layout carries over from the
        // other height.
        QLineEdit whole;
        FieldEdit field;
        const QImage shown = paint(field, height);
        QCOMPARE(field.DrawsShownPartOnly(), cut);
        QCOMPARE(shown, paint(whole, height));
        // Laying out a part concerns the picture alone; whoever asks the field for its text must
        // still get the whole value.
        QCOMPARE(field.text(), value);
    }
}

void TestLayout::longBoxTextsLookAsSet_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    // Whether the box is shown when the text goes in; else it is shown afterwards.
    QTest::addColumn<bool>("shown");
    // Typed into the middle of the text afterwards.
    QTest::addColumn<QString>("typed");
    // A pasted key: letters and digits, no place to break a line but anywhere.
    QString key;
    for (int i = 0; i < 3000; ++i)
        key += QChar(u"Zq7Xk2Mw9Rb4"[i * 7 % 12]);
    const QString words = u"Звонить после 18:00, лучше в выходные. "_s.repeated(60);
    const QString labelled = u"Ключ: "_s + key + u"\nСайт: https://example.ru/"_s;
    QTest::newRow("a short text after a short one") << u"Дача"_s << u"Рыбалка, шахматы"_s << true << QString();
    QTest::newRow("an unbroken word after a short text") << u"Дача"_s << key << true << QString();
    QTest::newRow("an unbroken word after another") << key.right(2000) + key << key << true << QString();
    QTest::newRow("paragraphs of unbroken words") << words << key + u"\n\n"_s + key.left(1500) << true << QString();
    QTest::newRow("a short text after an unbroken word") << key << u"Рыбалка"_s << true << QString();
    QTest::newRow("a labelled key after words") << words << labelled << true << QString();
    QTest::newRow("words after a labelled key") << labelled << words << true << QString();
    QTest::newRow("words after an unbroken word") << key << words << true << QString();
    QTest::newRow("a long text that needs no scroll bar") << key << u"Дача"_s + QString(1200, u' ') << true << QString();
    QTest::newRow("an unbroken word in a hidden box") << QString() << key << false << QString();
    QTest::newRow("a short text in a hidden box") << key << u"Дача"_s << false << QString();
    QTest::newRow("a blank typed into an unbroken word") << QString() << key << true << u" "_s;
    QTest::newRow("a hyphen typed into an unbroken word") << QString() << key << true << u"-"_s;
    QTest::newRow("a letter typed into an unbroken word") << QString() << key << true << u"Ж"_s;
}

// A text box given a long text lays it out once, holding its scroll bar meanwhile; on the screen it
// must look as one given the text by setPlainText, scroll bar and wrapped lines alike, at the start
// and scrolled to the end.
void TestLayout::longBoxTextsLookAsSet()
{
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    QFETCH(QString, typed);
    const auto looks = [&](bool once) {
        QTextEdit box;
        box.setFont(DesignFont(8.25));
        box.setAcceptRichText(false);
        box.resize(289, 121);
        if (shown)
            box.show();
        const auto set = [&](const QString& t) {
            if (once)
                SetBoxPlainText(&box, t);
            else
                SetTextFittingLayout(&box, t.size(), [&] { box.setPlainText(t); });
        };
        set(before);
        set(text);
        box.show();
        if (!typed.isEmpty()) {
            QTextCursor cursor(box.document());
            cursor.setPosition(int(text.size() / 2));
            box.setTextCursor(cursor);
            box.insertPlainText(typed);
            box.moveCursor(QTextCursor::Start);
        }
        QCoreApplication::sendPostedEvents();
        const QImage start = box.grab().toImage();
        box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
        const QImage end = box.grab().toImage();
        return std::tuple{box.toPlainText(), box.verticalScrollBar()->isVisible(),
                          box.verticalScrollBarPolicy(), start, end};
    };
    const auto [asSet, barAsSet, policyAsSet, startAsSet, endAsSet] = looks(false);
    const auto [once, bar, policy, start, end] = looks(true);
    QCOMPARE(once, asSet);
    QCOMPARE(asSet, typed.isEmpty() ? text : text.left(text.size() / 2) + typed + text.mid(text.size() / 2));
    QCOMPARE(bar, barAsSet);
    QCOMPARE(policy, policyAsSet);
    QCOMPARE(start, startAsSet);
    QCOMPARE(end, endAsSet);
}

// This main makes a QApplication, which widgets need. The .moc file is included below because the
// class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
