#include "data/line_file.h"
#include "support/language_scope.h"
#include "support/program_fixture.h"
#include "widgets/design.h"
#include "windows/about_window.h"
#include "windows/error_window.h"
#include "windows/help_window.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The fixture's registry is a map with one string per value, the key path and the value name
// joined by "::". The text has to match the program's lookup exactly, or the registered path would
// not be found.
const QString kMsinfoPath = u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO::PATH"_s;

HelpWindow& openHelp(ProgramFixture& fx)
{
    fx.program().start();
    fx.trigger(u"Справка");
    HelpWindow* help = fx.program().existing<HelpWindow>();
    if (!help)
        qFatal("the help window did not open");
    return *help;
}

// The commands of the main window's menus as they read there (with the key, as "Найти (F3)") and the
// command-line options that the help text does not name.
QStringList UnnamedCommands(ProgramFixture& fx, const QString& shown)
{
    QStringList missing;
    const std::function<void(const QList<QAction*>&)> look = [&](const QList<QAction*>& actions) {
        for (const QAction* a : actions) {
            if (a->isSeparator())
                continue;
            QString named = a->text().trimmed();
            if (!a->shortcut().isEmpty())
                named += u" (%1)"_s.arg(a->shortcut().toString());
            if (!shown.contains(named))
                missing << named;
            if (a->menu())
                look(a->menu()->actions());
        }
    };
    look(fx.mainControl<QMenuBar>(QString()).actions());
    for (const QString& option : {u"--import"_s, u"--export"_s, u"--vcard-4"_s, u"--help"_s})
        if (!shown.contains(u"listoved "_s + option) && !shown.contains(u" "_s + option + u" "_s))
            missing << option;
    return missing;
}

AboutWindow& openAbout(ProgramFixture& fx)
{
    fx.program().start();
    fx.trigger(u"Опрограмме");
    AboutWindow* about = fx.program().existing<AboutWindow>();
    if (!about)
        qFatal("the About window did not open");
    return *about;
}

} // namespace

class TestHelpAndAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void helpShowsTheFileUnchanged_data();
    void helpShowsTheFileUnchanged();
    void shippedHelpNamesEveryCommand();
    void helpFileOfTheLanguage_data();
    void helpFileOfTheLanguage();
    void missingHelpInTheLanguage_data();
    void missingHelpInTheLanguage();
    void shippedHelpInEachLanguage_data();
    void shippedHelpInEachLanguage();
    void helpIsReadAfreshAndNeverSaved();
    void installedRunShowsTheInstalledHelp();
    void missingHelpFile();
    void helpAndAboutEntryPoints_data();
    void helpAndAboutEntryPoints();
    void aboutClosesOnEnterAndEsc_data();
    void aboutClosesOnEnterAndEsc();
    void systemInformation_data();
    void systemInformation();
};

void TestHelpAndAbout::helpShowsTheFileUnchanged_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");

    // The expected text is spelled out by hand: each CR LF becomes one LF, while the blank line,
    // the leading spaces, the quotes and the last line end are kept.
    QTest::newRow("Cyrillic lines with CR LF") << cp1251(u"Справка\r\n\r\n  Кнопка \"Вперед\" (F5)\r\nё Ё №\r\n")
                                               << u"Справка\n\n  Кнопка \"Вперед\" (F5)\nё Ё №\n"_s;
    QTest::newRow("empty file") << QByteArray() << QString();
    QByteArray longText;
    // Two hundred lines give 200 line ends in the shown text, above the limit of 100 that turns on
    // the scroll bar check in the test. The first row has four and skips it.
    for (int i = 1; i <= 200; ++i)
        longText += cp1251(u"Строка %1\r\n"_s.arg(i));
    // The expected text goes through the program's own decode, so this row tests length and line
    // ends; the decoding itself is pinned by the literal text of the first row.
    QTest::newRow("longer than the box") << longText << LineFile::decode(longText).replace(u"\r\n"_s, u"\n"_s);
}

void TestHelpAndAbout::helpShowsTheFileUnchanged()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);

    ProgramFixture fx;
    fx.write(u"Справка.txt", file);
    HelpWindow& help = openHelp(fx);
    QVERIFY(help.isVisible());
    QCOMPARE(help.windowTitle(), u"Справка"_s);
    QCOMPARE(help.controls().helpTextEdit->toPlainText(), shown);
    QVERIFY(!help.controls().helpTextEdit->isReadOnly());
    QCOMPARE(FaceName(help.controls().helpTextEdit->font()), u"Times New Roman"_s);
    QCOMPARE(help.controls().helpTextEdit->font().pointSizeF(), 12.0);
    QVERIFY(help.controls().helpTextEdit->font().bold() && help.controls().helpTextEdit->font().italic());
    QCOMPARE(help.controls().helpTextEdit->palette().color(QPalette::Text), QColor(0x80, 0x00, 0x80));
    QVERIFY(!fx.program().errorWindow());
    QVERIFY(!fx.mainWidget().isEnabled());
    if (shown.count(u'\n') > 100) {
        help.controls().helpTextEdit->show();
        QVERIFY(help.controls().helpTextEdit->verticalScrollBar()->maximum() > 0);
    }
}

// The help text as the program ships it: Windows-1251 with CR LF, shown whole, and naming every
// command of the main window's menus (with its key, as "Найти (F3)") and every command-line option.
void TestHelpAndAbout::shippedHelpNamesEveryCommand()
{
    QFile shipped(QString::fromUtf8(LISTOVED_FIRST_RUN_DIR "/Справка.txt"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray bytes = shipped.readAll();
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\r'));

    ProgramFixture fx;
    fx.write(u"Справка.txt", bytes);
    HelpWindow& help = openHelp(fx);
    const QString shown = help.controls().helpTextEdit->toPlainText();
    QCOMPARE(shown, LineFile::decode(bytes).replace(u"\r\n"_s, u"\n"_s));

    const QStringList missing = UnnamedCommands(fx, shown);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
}

void TestHelpAndAbout::helpFileOfTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("helpCaption");
    QTest::addColumn<QString>("aboutCaption");
    QTest::addColumn<QString>("programName");

    const QStringList all{u"Справка.txt"_s, u"Справка.uk.txt"_s, u"Справка.en.txt"_s};
    const auto ru = int(InterfaceLanguage::Russian);
    const auto uk = int(InterfaceLanguage::Ukrainian);
    const auto en = int(InterfaceLanguage::English);
    QTest::newRow("Russian: Справка.txt beside the others")
        << ru << all << u"Русская справка\n"_s << u"Справка"_s << u"О программе"_s << u"Листовед"_s;
    QTest::newRow("Ukrainian: Справка.uk.txt")
        << uk << all << u"Українська довідка\n"_s << u"Довідка"_s << u"Про програму"_s << u"Листовед"_s;
    QTest::newRow("English: Справка.en.txt")
        << en << all << u"English help\n"_s << u"Help"_s << u"About"_s << u"Listoved"_s;
    QTest::newRow("Ukrainian without its file: Справка.txt, not the English one")
        << uk << QStringList{u"Справка.txt"_s, u"Справка.en.txt"_s} << u"Русская справка\n"_s << u"Довідка"_s
        << u"Про програму"_s << u"Листовед"_s;
    QTest::newRow("English without its file: Справка.txt")
        << en << QStringList{u"Справка.txt"_s, u"Справка.uk.txt"_s} << u"Русская справка\n"_s << u"Help"_s << u"About"_s
        << u"Listoved"_s;
}

// The help window reads the file of the interface's language where the folder has one; its caption
// and the About window's are the language's own.
void TestHelpAndAbout::helpFileOfTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, files);
    QFETCH(QString, shown);
    QFETCH(QString, helpCaption);
    QFETCH(QString, aboutCaption);
    QFETCH(QString, programName);

    const LanguageScope scope{InterfaceLanguage(language)};
    ProgramFixture fx;
    const std::pair<QString, QString> texts[] = {{u"Справка.txt"_s, u"Русская справка\r\n"_s},
                                                 {u"Справка.uk.txt"_s, u"Українська довідка\r\n"_s},
                                                 {u"Справка.en.txt"_s, u"English help\r\n"_s}};
    for (const auto& [name, text] : texts) {
        if (files.contains(name))
            fx.write(name, cp1251(text));
        else
            fx.remove(name);
    }
    HelpWindow& help = openHelp(fx);
    QVERIFY(!fx.program().errorWindow());
    QCOMPARE(help.windowTitle(), helpCaption);
    QCOMPARE(help.controls().helpTextEdit->toPlainText(), shown);
    QVERIFY(help.controls().descriptionLabel->text().startsWith(programName));
    help.close();

    fx.trigger(u"Опрограмме");
    AboutWindow* about = fx.program().existing<AboutWindow>();
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), aboutCaption);
    QVERIFY(about->controls().descriptionLabel->text().startsWith(programName));
}

void TestHelpAndAbout::missingHelpInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("errorTitle");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Ukrainian") << int(InterfaceLanguage::Ukrainian) << u"Увага  ПОМИЛКА"_s << u"Довідка "_s;
    QTest::newRow("English") << int(InterfaceLanguage::English) << u"Attention  ERROR"_s << u"Help "_s;
}

// With no help file at all the report names the help window in the interface's language, with the
// caption's trailing blank, in the error window's own captions.
void TestHelpAndAbout::missingHelpInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, errorTitle);
    QFETCH(QString, caption);

    const LanguageScope scope{InterfaceLanguage(language)};
    ProgramFixture fx;
    for (const QString& name : {u"Справка.txt"_s, u"Справка.uk.txt"_s, u"Справка.en.txt"_s})
        fx.remove(name);
    openHelp(fx);
    ErrorWindow* error = fx.program().errorWindow();
    QVERIFY(error);
    QCOMPARE(error->windowTitle(), errorTitle);
    QCOMPARE(error->controls().windowCaptionLabel->text(), caption);
}

void TestHelpAndAbout::shippedHelpInEachLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("Ukrainian") << int(InterfaceLanguage::Ukrainian) << u"Справка.uk.txt"_s << u"ЛИСТОВЕД - ДОВІДКА"_s;
    QTest::newRow("English") << int(InterfaceLanguage::English) << u"Справка.en.txt"_s << u"LISTOVED - HELP"_s;
}

// The translated help texts as the program ships them: Windows-1251 with CR LF like the Russian one,
// shown whole in that language (its own letters included), naming itself and every command as the
// menus read in that language.
void TestHelpAndAbout::shippedHelpInEachLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, file);
    QFETCH(QString, title);

    QFile shipped(QString::fromUtf8(LISTOVED_FIRST_RUN_DIR "/") + file);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray bytes = shipped.readAll();
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\r'));
    QCOMPARE(LineFile::encode(LineFile::decode(bytes)), bytes);

    const LanguageScope scope{InterfaceLanguage(language)};
    ProgramFixture fx;
    fx.write(file, bytes);
    HelpWindow& help = openHelp(fx);
    const QString shown = help.controls().helpTextEdit->toPlainText();
    QCOMPARE(shown, LineFile::decode(bytes).replace(u"\r\n"_s, u"\n"_s));
    QVERIFY(shown.startsWith(title + u'\n'));
    QVERIFY(shown.contains(file));
    const QStringList missing = UnnamedCommands(fx, shown);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
}

void TestHelpAndAbout::helpIsReadAfreshAndNeverSaved()
{
    ProgramFixture fx;
    const QByteArray first = cp1251(u"Первая справка\r\n");
    fx.write(u"Справка.txt", first);
    HelpWindow& help = openHelp(fx);
    help.controls().helpTextEdit->setPlainText(u"исправлено в окне"_s);
    help.close();
    QVERIFY(fx.mainWidget().isEnabled());
    QCOMPARE(fx.read(u"Справка.txt"), first);

    fx.write(u"Справка.txt", cp1251(u"Вторая справка\r\n"));
    QTRY_VERIFY(!fx.program().existing<HelpWindow>());
    fx.trigger(u"Справка");
    QCOMPARE(fx.program().existing<HelpWindow>()->controls().helpTextEdit->toPlainText(), u"Вторая справка\n"_s);
}

void TestHelpAndAbout::installedRunShowsTheInstalledHelp()
{
    // The user's folder still holds the help an earlier tools/install put there; the installed
    // program shows its own.
    QTemporaryDir shipped;
    QVERIFY(shipped.isValid());
    writeFile(shipped.filePath(u"Справка.txt"_s), cp1251(u"Справка пакета\r\n"));
    ProgramFixture fx;
    fx.write(u"Справка.txt", cp1251(u"Старая справка\r\n"));
    fx.shipFilesFrom(shipped.path());
    HelpWindow& help = openHelp(fx);
    QCOMPARE(help.controls().helpTextEdit->toPlainText(), u"Справка пакета\n"_s);
    QVERIFY(!fx.program().errorWindow());
}

void TestHelpAndAbout::missingHelpFile()
{
    ProgramFixture fx;
    fx.remove(u"Справка.txt");
    HelpWindow& help = openHelp(fx);
    ErrorWindow* error = fx.program().errorWindow();
    QVERIFY(error);
    QCOMPARE(error->controls().codeLabel->text(), u"Справка.txt не найден"_s);
    QCOMPARE(error->controls().windowCaptionLabel->text(), u"Справка "_s);
    QCOMPARE(error->controls().detailsEdit->toPlainText(),
             u"Файл справки (Справка.txt) не доступен. Возможно его нет в основной папке программы."_s);
    QCOMPARE(QString::number(fx.program().errors().lastNumber()), u"9"_s);
    QVERIFY(help.isVisible());
    QVERIFY(!help.isEnabled());
    // The words are whole on screen, and a window manager keeps the report above the help window.
    for (QLabel* label : {error->controls().codeLabel, error->controls().windowCaptionLabel}) {
        const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text());
        QVERIFY2(label->contentsRect().contains(needed),
                 qPrintable(u"%1 needs %2x%3"_s.arg(label->objectName()).arg(needed.width()).arg(needed.height())));
    }
    QVERIFY(error->windowHandle() && help.windowHandle());
    QCOMPARE(error->windowHandle()->transientParent(), help.windowHandle());

    fx.program().errors().Skip();
    QVERIFY(help.isEnabled());
    QCOMPARE(help.controls().helpTextEdit->toPlainText(), QString());
    QVERIFY(!fx.mainWidget().isEnabled());
    help.close();
    QVERIFY(fx.mainWidget().isEnabled());
}

void TestHelpAndAbout::helpAndAboutEntryPoints_data()
{
    // The way is the literal F1, the object name of a tool button, or the name of a menu action;
    // the test picks the means of opening from its spelling.
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("window");
    QTest::newRow("F1") << u"F1"_s << u"Form9"_s;
    QTest::newRow("menu Справка") << u"Справка"_s << u"Form9"_s;
    QTest::newRow("Toolbar9") << u"Toolbar9"_s << u"Form9"_s;
    QTest::newRow("menu О программе") << u"Опрограмме"_s << u"frmAbout"_s;
    QTest::newRow("Toolbar19") << u"Toolbar19"_s << u"frmAbout"_s;
}

void TestHelpAndAbout::helpAndAboutEntryPoints()
{
    QFETCH(QString, way);
    QFETCH(QString, window);

    ProgramFixture fx;
    fx.write(u"Справка.txt", cp1251(u"Текст\r\n"));
    QWidget& form = fx.mainWidget();
    fx.program().start();
    fx.trigger(u"Показатьдополнительноеменю");
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (way == u"F1")
        QTest::keyClick(&fx.mainControl<QTextEdit>(u"RichTextBox1"_s), Qt::Key_F1);
    else if (way.startsWith(u"Toolbar"))
        form.findChild<QToolButton*>(way)->click();
    else
        fx.trigger(way);

    QWidget* opened = window == u"Form9" ? static_cast<QWidget*>(fx.program().existing<HelpWindow>())
                                         : fx.program().existing<AboutWindow>();
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), window);
    QVERIFY(opened->isVisible());
    QVERIFY(!form.isEnabled());
    opened->close();
    QVERIFY(form.isEnabled());
}

void TestHelpAndAbout::aboutClosesOnEnterAndEsc_data()
{
    QTest::addColumn<int>("key");
    // Qt has separate codes for the main Enter key and the keypad's, so each gets a row.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestHelpAndAbout::aboutClosesOnEnterAndEsc()
{
    QFETCH(int, key);

    ProgramFixture fx;
    AboutWindow& about = openAbout(fx);
    QCOMPARE(about.windowTitle(), u"О программе"_s);
    QVERIFY(about.controls().descriptionLabel->text().contains(u"Листовед"_s));
    QCOMPARE(about.controls().versionLabel->text(), u"Версия 1,0"_s);
    QVERIFY(about.controls().closeButton->isDefault());
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!about.isVisible());
    QVERIFY(fx.mainWidget().isEnabled());
    QCOMPARE(fx.starter.started, QStringList());
}

void TestHelpAndAbout::systemInformation_data()
{
    QTest::addColumn<QString>("registeredPath");
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<bool>("unavailable");

    QTest::newRow("registry names a program that starts") << u"/usr/bin/hardinfo"_s << true << false;
    // The null path stands for a registry without the entry. The starter would succeed here, so
    // the message can come just from the missing path.
    QTest::newRow("no system-information program") << QString() << true << true;
    QTest::newRow("start fails") << u"/usr/bin/hardinfo"_s << false << true;
}

void TestHelpAndAbout::systemInformation()
{
    QFETCH(QString, registeredPath);
    QFETCH(bool, startSucceeds);
    QFETCH(bool, unavailable);

    ProgramFixture fx;
    if (!registeredPath.isNull())
        fx.registry.values.insert(kMsinfoPath, registeredPath);
    fx.starter.succeeds = startSucceeds;
    AboutWindow& about = openAbout(fx);
    about.controls().systemInfoButton->click();

    QCOMPARE(fx.starter.started, registeredPath.isNull() ? QStringList() : QStringList{registeredPath});
    QCOMPARE(fx.prompts.messages.size(), unavailable ? 1 : 0);
    if (unavailable) {
        const MessageRequest& told = fx.prompts.messages.first();
        QCOMPARE(told.text, u"System Information Is Unavailable At This Time"_s);
        QCOMPARE(told.title, u"Пометник"_s);
        QCOMPARE(told.icon, QMessageBox::NoIcon);
        QCOMPARE(told.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QVERIFY(about.isVisible());
    QVERIFY(!fx.mainWidget().isEnabled());
}

QTEST_MAIN(TestHelpAndAbout)
#include "tst_help_and_about.moc"
