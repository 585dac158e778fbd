// Import and export in the main window: the menu commands of "Добавления" with their file dialogs,
// the summary they show, the refusal of a file past 1000 records, the bytes an export writes, and the
// question that "listoved FILE" asks once the book is shown.

#include "data/contacts_texts.h"
#include "data/contacts_transfer.h"
#include "errors/error_explanation.h"
#include "main_window/main_window.h"
#include "support/card_identity.h"
#include "support/file_bytes.h"
#include "support/main_window_driver.h"
#include "support/main_window_view.h"
#include "support/program_fixture.h"
#include "windows/error_window.h"
#include "windows/password_prompt.h"
#include "windows/save_parameters_window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// The filter both file dialogs are expected to receive: a caption and its patterns alternate,
// separated by bars, with the patterns of one entry separated by blanks.
const QString kFilter = u"Визитные карточки (*.vcf *.vcard)|*.vcf *.vcard|Таблицы CSV (*.csv)|*.csv"_s;

// Two cards; the second holds a letter the code page lacks, and the first is Ф1 of bookOf() as the
// book holds it.
const QByteArray kCards =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ф1;Имя1;;;\r\nADR:;;Адрес1;;;;\r\nTEL:10\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8:Петрова;Мария\r\nTEL;CELL:8 (495) 765-43-21\r\n"
    "NOTE:Любит ☕\r\nEND:VCARD\r\n";

// Produces Ф1 to Фn, the surnames under which bookOf() books can match the first card.
QStringList numbered(int count)
{
    QStringList s;
    for (int i = 1; i <= count; ++i)
        s << u"Ф%1"_s.arg(i);
    return s;
}

// Joining the texts lets one comparison check both wording and number: no message gives an empty
// string, and an unexpected second one shows up behind a bar.
QString texts(const QList<MessageRequest>& messages)
{
    QStringList out;
    for (const MessageRequest& m : messages)
        out << m.text;
    return out.join(u" | ");
}

} // namespace

class TestContactsWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuPlace();
    void importFromTheMenu_data();
    void importFromTheMenu();
    void importSaysWhatItCouldNotKeep();
    void importCancelledDoesNothing();
    void importRefusedPast1000Records();
    void importOfAFileThatCannotBeRead_data();
    void importOfAFileThatCannotBeRead();
    void importReadsOnlyARegularFileOfAtMostTheLimit_data();
    void importReadsOnlyARegularFileOfAtMostTheLimit();
    void importThatRunsOutOfMemoryLeavesTheBookAsItWas();
    void exportWritesTheBook_data();
    void exportWritesTheBook();
    void saveDialogTellsTheChosenFilter_data();
    void saveDialogTellsTheChosenFilter();
    void exportFailureIsReported();
    void fileFromTheCommandLineIsOfferedOnceTheBookIsShown_data();
    void fileFromTheCommandLineIsOfferedOnceTheBookIsShown();
    void fileFromTheCommandLineWaitsForThePassword();
    void filesHandedOverMeanwhileAreAskedAboutOnceTheWindowIsUsable_data();
    void filesHandedOverMeanwhileAreAskedAboutOnceTheWindowIsUsable();
};

void TestContactsWindow::menuPlace()
{
    ProgramFixture fx;
    MainWindow& form = fx.mainWindow();
    QStringList items;
    QStringList names;
    for (QAction* a : form.findChild<QMenu*>(u"Добавления"_s)->actions()) {
        items << a->text();
        names << a->objectName();
    }
    QCOMPARE(items, (QStringList{u"Добавить новую базу к старой"_s, u"Пароль"_s, u"Импорт контактов..."_s,
                                 u"Экспорт книги..."_s}));
    QCOMPARE(names.mid(2), (QStringList{u"Импортконтактов"_s, u"Экспорткниги"_s}));
    QCOMPARE(form.controls().importContactsAction, form.action(u"Импортконтактов"_s));
    QCOMPARE(form.controls().exportBookAction, form.action(u"Экспорткниги"_s));
    for (QToolButton* b : form.findChildren<QToolButton*>())
        QVERIFY(b->toolTip() != u"Импорт контактов"_s && b->toolTip() != u"Экспорт книги"_s);
}

void TestContactsWindow::importFromTheMenu_data()
{
    QTest::addColumn<QStringList>("book");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("summary");

    // Ф1 equals the first card and is skipped, so of two cards one is added and the book grows
    // from 2 to 3. The changed entry is Петрова, whose note holds a character the code page lacks.
    QTest::newRow("into a book: the equal entry skipped")
        << QStringList{u"Ф1"_s, u"Ф2"_s} << QStringList{u"Ф1  10"_s, u"Ф2  20"_s, u"Петрова  8 (495) 765-43-21"_s}
        << QStringList{u"Ф1"_s, u"Имя1"_s, u"Адрес1"_s, u"10"_s, QString()} << u"Запись №  1  из  3"_s
        << u"Из файла «контакты.vcf» добавлено: 1 запись, уже были в книге: 1 запись, изменено для кодировки "
           u"книги: 1 запись."_s;
    // With nothing to match, both cards are added and the count of entries already present is 0.
    // The replaced character still counts as one change.
    QTest::newRow("into an empty book: both added")
        << QStringList{} << QStringList{u"Ф1  10"_s, u"Петрова  8 (495) 765-43-21"_s}
        << QStringList{u"Ф1"_s, u"Имя1"_s, u"Адрес1"_s, u"10"_s, QString()} << u"Запись №  1  из  2"_s
        << u"Из файла «контакты.vcf» добавлено: 2 записи, уже были в книге: 0 записей, изменено для кодировки "
           u"книги: 1 запись."_s;
}

void TestContactsWindow::importFromTheMenu()
{
    QFETCH(QStringList, book);
    QFETCH(QStringList, list);
    QFETCH(QStringList, shown);
    QFETCH(QString, label);
    QFETCH(QString, summary);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf(book));
    fx.write(u"контакты.vcf", kCards);
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    if (!book.isEmpty())
        runStep(form, u"click 1"_s);

    fx.prompts.nextFileNames << fx.path(u"контакты.vcf");
    form.controls().importContactsAction->trigger();

    QCOMPARE(fx.prompts.fileDialogKinds, QStringList{u"open"_s});
    QCOMPARE(fx.prompts.fileDialogTitles, QStringList{u"Импорт контактов"_s});
    QCOMPARE(fx.prompts.fileDialogFilters, QStringList{kFilter});
    QCOMPARE(fx.prompts.fileDialogParents, QList<QWidget*>{&form});
    QCOMPARE(listLines(form), list);
    QCOMPARE(selectedLine(form), 0);
    QCOMPARE(shownFields(form), shown);
    QCOMPARE(form.controls().recordLabel->text(), label);
    QVERIFY(!form.controls().backButton->isEnabled());
    QCOMPARE(form.forwardPicture(), MainWindow::ForwardPicture::Arrow);
    QCOMPARE(fx.prompts.messages.size(), 1);
    QCOMPARE(fx.prompts.messages[0].title, u"Импорт контактов"_s);
    QCOMPARE(fx.prompts.messages[0].text, summary);
    QCOMPARE(fx.prompts.messages[0].icon, QMessageBox::Information);
    QCOMPARE(form.table()[form.table().RecordCount].PersonalData, u"Любит ?"_s);
    QVERIFY(!fx.program().errorWindow());
    // The book reaches the disk on exit, as every change does.
    QCOMPARE(fx.read(u"datebase/База.Datebase"), bookOf(book));
}

// The summary names what the book could not keep and the values it holds as empty.
void TestContactsWindow::importSaysWhatItCouldNotKeep()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Ф1"_s}));
    fx.write(u"фото.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ким;nothing;;;\r\nPHOTO;ENCODING=b:AAAA\r\nX-FOO:1\r\n"
                          "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nN:Зуев;;;;\r\nPHOTO;ENCODING=b:AAAA\r\n"
                          "END:VCARD\r\n");
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    fx.prompts.nextFileNames << fx.path(u"фото.vcf");
    form.controls().importContactsAction->trigger();
    QCOMPARE(texts(fx.prompts.messages),
             u"Из файла «фото.vcf» добавлено: 2 записи, уже были в книге: 0 записей, изменено для кодировки книги: "
             u"0 записей, пустым стало значение «nothing»: 1 запись, без фотографий: 2 записи, без неизвестных полей "
             u"(X-…): 1 запись."_s);
    QCOMPARE(form.table().RecordCount, 3);
    QCOMPARE(form.table()[2].FirstName, QString());
}

void TestContactsWindow::importCancelledDoesNothing()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Ф1"_s}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    form.controls().importContactsAction->trigger();
    QCOMPARE(fx.prompts.fileDialogKinds, QStringList{u"open"_s});
    QCOMPARE(fx.prompts.messages.size(), 0);
    QCOMPARE(listLines(form), QStringList{u"Ф1  10"_s});
}

void TestContactsWindow::importRefusedPast1000Records()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf(numbered(999)));
    // Ф1 is there already; the other two would make 1001.
    fx.write(u"контакты.vcf", kCards + "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Яшин;Яков;;;\r\nEND:VCARD\r\n");
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    runStep(form, u"click 1"_s);
    const QStringList before = listLines(form);

    fx.prompts.nextFileNames << fx.path(u"контакты.vcf");
    form.controls().importContactsAction->trigger();

    QCOMPARE(texts(fx.prompts.messages),
             u"Файл «контакты.vcf»: новых для книги записей в файле: 2 записи, а места в ней осталось на 1 запись: "
             u"книга вмещает не более 1000 записей. Ничего не добавлено."_s);
    QCOMPARE(fx.prompts.messages[0].icon, QMessageBox::Warning);
    QCOMPARE(form.table().RecordCount, 999);
    QCOMPARE(form.table()[1000], Record{});
    QCOMPARE(listLines(form), before);
    QCOMPARE(form.table().CurrentIndex, 2);
    QCOMPARE(form.controls().surnameEdit->text(), u"Ф2"_s);
    QVERIFY(!fx.program().errorWindow());
}

void TestContactsWindow::importOfAFileThatCannotBeRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("code");

    QTest::newRow("a card cut off names its line")
        << u"обрывок.vcf"_s << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Петров;Пётр\r\nEND:VCARD\r\nхвост\r\n")
        << u"Файл «обрывок.vcf»: строка 5 не читается как визитные карточки. Ничего не добавлено."_s << QString();
    QTest::newRow("a name of no format")
        << u"контакты.txt"_s << kCards
        << u"Файл «контакты.txt»: имя файла должно кончаться на .vcf или .vcard (визитные карточки) или на .csv "
           u"(таблица CSV). Ничего не добавлено."_s
        << QString();
    QTest::newRow("a table of no known column names some it knows")
        << u"таблица.csv"_s << QByteArray("Кто;Куда\r\nОрлов;Тула\r\n")
        << u"Файл «таблица.csv»: в строке 1 нет ни одного известного заголовка столбца; известны, например: "
           u"«Фамилия», «Имя», «Отчество», «Адрес», «Телефон», «Мобильный», «Эл. почта», «Личные данные», "
           u"«Last Name», «First Name», «E-mail», «Given Name», «Family Name», «Phone 1 - Value». Ничего не "
           u"добавлено."_s
        << QString();
    QTest::newRow("a missing file goes to the error window") << u"нет.csv"_s << QByteArray() << QString() << u"53"_s;
}

void TestContactsWindow::importOfAFileThatCannotBeRead()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(QString, code);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Ф1"_s, u"Ф2"_s}));
    if (!bytes.isEmpty())
        fx.write(file, bytes);
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    fx.prompts.nextFileNames << fx.path(file);
    form.controls().importContactsAction->trigger();

    QCOMPARE(texts(fx.prompts.messages), message);
    ErrorWindow* error = fx.program().errorWindow();
    QCOMPARE(error ? error->controls().codeLabel->text() : QString(), code);
    QCOMPARE(listLines(form), (QStringList{u"Ф1  10"_s, u"Ф2  20"_s}));
    QCOMPARE(form.table().RecordCount, 2);
}

void TestContactsWindow::importReadsOnlyARegularFileOfAtMostTheLimit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    const auto refused = [](const QString& why) { return u"Файл «контакты.vcf»: %1. Ничего не добавлено."_s.arg(why); };
    QTest::newRow("a FIFO no one writes into") << u"FIFO"_s << refused(u"это канал (FIFO), а не обычный файл"_s);
    QTest::newRow("a file one byte past 128 MiB")
        << u"too large"_s << refused(u"файл больше 128 МБ, а импорт читает файлы не больше 128 МБ"_s);
}

void TestContactsWindow::importReadsOnlyARegularFileOfAtMostTheLimit()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Ф1"_s, u"Ф2"_s}));
    const QString file = fx.path(u"контакты.vcf");
    makeFileStandIn(file, kind, kCards);
    MainWindow& form = fx.mainWindow();
    fx.program().start();

    fx.prompts.nextFileNames << file;
    readingWithoutHanging(file, [&] { form.controls().importContactsAction->trigger(); });

    QCOMPARE(texts(fx.prompts.messages), message);
    QVERIFY(!fx.program().errorWindow());
    QVERIFY(form.isEnabled());
    QCOMPARE(listLines(form), (QStringList{u"Ф1  10"_s, u"Ф2  20"_s}));
}

void TestContactsWindow::importThatRunsOutOfMemoryLeavesTheBookAsItWas()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's allocator ends the process where the memory runs out");
#endif
    ProgramFixture fx;
    const QByteArray book = bookOf({u"Ф1"_s, u"Ф2"_s, u"Ф3"_s});
    fx.write(u"datebase/База.Datebase", book);
    // 100 MiB that take no disk blocks: reading them needs more memory than the process is let have.
    QFile big(fx.path(u"большой.vcf"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(100 * 1024 * 1024));
    big.close();
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    // What is not saved yet: a deletion, which "Вернуть удалённое" takes back.
    runStep(form, u"click 1"_s);
    runStep(form, u"delete"_s);
    const QStringList unsaved = listLines(form);
    QCOMPARE(unsaved, (QStringList{u"Ф1  10"_s, u"Ф3  30"_s}));

    // The address space the process has now and 32 MiB more, for the length of the import.
    QFile status(u"/proc/self/status"_s);
    QVERIFY(status.open(QIODevice::ReadOnly));
    const QByteArray text = status.readAll();
    const qsizetype at = text.indexOf("VmSize:");
    QVERIFY(at >= 0);
    // "VmSize:    123456 kB"
    const rlim_t inUse = text.sliced(at + 7, text.indexOf("kB", at) - at - 7).trimmed().toULongLong() * 1024;
    QVERIFY(inUse > 0);
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_AS, &before), 0);
    rlimit tight = before;
    tight.rlim_cur = inUse + 32 * 1024 * 1024;
    fx.prompts.nextFileNames << fx.path(u"большой.vcf");
    QCOMPARE(::setrlimit(RLIMIT_AS, &tight), 0);
    form.controls().importContactsAction->trigger();
    QCOMPARE(::setrlimit(RLIMIT_AS, &before), 0);

    ErrorWindow* error = fx.program().errorWindow();
    QVERIFY(error);
    QCOMPARE(error->controls().codeLabel->text(), u"7"_s);
    error->Form_Activate();
    // The advice of a user's file: the book in memory is untouched.
    QCOMPARE(error->controls().detailsEdit->toPlainText(), ErrorExplanation(7, fx.path(u"большой.vcf"), fx.path(u"")));
    QVERIFY(error->controls().detailsEdit->toPlainText().startsWith(u"Не хватило памяти: "_s));
    QCOMPARE(texts(fx.prompts.messages), QString());
    QCOMPARE(listLines(form), unsaved);
    QCOMPARE(form.table().RecordCount, 2);
    QCOMPARE(fx.read(u"datebase/База.Datebase"), book);
    error->controls().skipButton->click();
    QVERIFY(form.isEnabled());
    QVERIFY(form.controls().restoreDeletedAction->isEnabled());
    form.controls().restoreDeletedAction->trigger();
    QCOMPARE(listLines(form), (QStringList{u"Ф1  10"_s, u"Ф2  20"_s, u"Ф3  30"_s}));
}

void TestContactsWindow::exportWritesTheBook_data()
{
    QTest::addColumn<QString>("chosen");
    // The filter the dialog showed when the name was chosen.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<ContactsFormat>("format");
    QTest::addColumn<QByteArray>("start");

    const QString cards = u"Визитные карточки (*.vcf *.vcard)|*.vcf *.vcard"_s;
    const QString table = u"Таблицы CSV (*.csv)|*.csv"_s;
    const QByteArray cardStart("BEGIN:VCARD\r\nVERSION:3.0\r\n");
    const QByteArray tableStart =
        QByteArray("\xEF\xBB\xBF") + u"Фамилия;Имя;Адрес;Телефон;Личные данные\r\n"_s.toUtf8();

    QTest::newRow("a card file") << u"книга.vcf"_s << cards << u"книга.vcf"_s << ContactsFormat::VCard << cardStart;
    QTest::newRow("a table") << u"книга.csv"_s << table << u"книга.csv"_s << ContactsFormat::Csv << tableStart;
    QTest::newRow("no extension, the cards' filter gets .vcf")
        << u"книга"_s << cards << u"книга.vcf"_s << ContactsFormat::VCard << cardStart;
    QTest::newRow("no extension, the tables' filter gets .csv")
        << u"книга"_s << table << u"книга.csv"_s << ContactsFormat::Csv << tableStart;
    QTest::newRow("no extension, a filter of no format gets .vcf")
        << u"книга"_s << u"Все файлы (*)|*"_s << u"книга.vcf"_s << ContactsFormat::VCard << cardStart;
    QTest::newRow("a table's name wins over the cards' filter")
        << u"книга.csv"_s << cards << u"книга.csv"_s << ContactsFormat::Csv << tableStart;
    QTest::newRow("a card name wins over the tables' filter")
        << u"книга.vcard"_s << table << u"книга.vcard"_s << ContactsFormat::VCard << cardStart;
}

void TestContactsWindow::exportWritesTheBook()
{
    QFETCH(QString, chosen);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(ContactsFormat, format);
    QFETCH(QByteArray, start);

    ProgramFixture fx;
    const QByteArray book = bookOf({u"Иванов"_s, u"Петрова"_s});
    fx.write(u"datebase/База.Datebase", book);
    QDir(fx.path(u"")).mkpath(u"мои"_s);
    const QString file = u"мои/"_s + written;
    fx.write(file, "an older file");
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    fx.prompts.nextFileNames << fx.path(QString(u"мои/"_s + chosen));
    fx.prompts.nextChosenFilters << filter;
    form.controls().exportBookAction->trigger();

    QCOMPARE(fx.prompts.fileDialogKinds, QStringList{u"save"_s});
    QCOMPARE(fx.prompts.fileDialogTitles, QStringList{u"Экспорт книги"_s});
    QCOMPARE(fx.prompts.fileDialogFilters, QStringList{kFilter});
    QVERIFY(!fx.program().errorWindow());
    // The one file, and no other beside it.
    QCOMPARE(QDir(fx.path(u"мои")).entryList(QDir::Files), QStringList{written});
    const QByteArray bytes = fx.read(file);
    QCOMPARE(WithoutIdentityValues(bytes), WithoutIdentityValues(ExportBook(form.table(), format, VCardVersion::V3)));
    QVERIFY2(bytes.startsWith(start), bytes.constData());
    QVERIFY(bytes.contains(u"Петрова"_s.toUtf8()));
    // Exported and imported into an empty book, the book comes back.
    RecordTable again;
    QCOMPARE(ImportContacts(bytes, format, again).added, 2);
    QCOMPARE(surnamesOf(again), (QStringList{u"Иванов"_s, u"Петрова"_s}));
    QCOMPARE(fx.read(u"datebase/База.Datebase"), book);

    QCOMPARE(fx.prompts.messages.size(), 1);
    QCOMPARE(fx.prompts.messages[0].title, u"Экспорт книги"_s);
    QCOMPARE(fx.prompts.messages[0].icon, QMessageBox::Information);
    const QString kind = format == ContactsFormat::Csv ? u"таблица CSV"_s : u"визитные карточки vCard 3.0"_s;
    QCOMPARE(fx.prompts.messages[0].text, u"В файл «%1» записана книга, 2 записи (%2)."_s.arg(written, kind));
}

void TestContactsWindow::saveDialogTellsTheChosenFilter_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("the first filter, as the dialog opens")
        << QString() << u"Визитные карточки (*.vcf *.vcard)|*.vcf *.vcard"_s;
    QTest::newRow("the tables picked") << u"Таблицы CSV (*.csv) (*.csv)"_s << u"Таблицы CSV (*.csv)|*.csv"_s;
}

// The real dialog, its filter picked and a name typed without an extension, as a user would.
void TestContactsWindow::saveDialogTellsTheChosenFilter()
{
    QFETCH(QString, picked);
    QFETCH(QString, chosen);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        dialog->setDirectory(folder.path());
        if (!picked.isEmpty())
            dialog->selectNameFilter(picked);
        dialog->selectFile(u"книга"_s);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    DialogPrompts prompts;
    QString filter = u"not set"_s;
    const QString path = prompts.saveFileName(nullptr, u"Экспорт книги"_s, kFilter, &filter);
    QVERIFY(seen);
    QCOMPARE(path, folder.filePath(u"книга"_s));
    QCOMPARE(filter, chosen);
}

void TestContactsWindow::exportFailureIsReported()
{
    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Иванов"_s}));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    fx.prompts.nextFileNames << fx.path(u"нет такой папки/книга.vcf");
    form.controls().exportBookAction->trigger();
    ErrorWindow* error = fx.program().errorWindow();
    QVERIFY(error);
    QCOMPARE(error->controls().codeLabel->text(), u"76"_s);
    QVERIFY(!form.isEnabled());
    // Nothing claims the book was written.
    QCOMPARE(texts(fx.prompts.messages), QString());
}

void TestContactsWindow::fileFromTheCommandLineIsOfferedOnceTheBookIsShown_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QStringList>("list");

    QTest::newRow("yes imports") << QMessageBox::Yes
                                 << QStringList{u"Ф1  10"_s, u"Ф2  20"_s, u"Петрова  8 (495) 765-43-21"_s};
    QTest::newRow("no leaves the book") << QMessageBox::No << QStringList{u"Ф1  10"_s, u"Ф2  20"_s};
}

void TestContactsWindow::fileFromTheCommandLineIsOfferedOnceTheBookIsShown()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QStringList, list);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Ф1"_s, u"Ф2"_s}));
    fx.write(u"контакты.vcf", kCards);
    fx.program().offerImport({fx.path(u"контакты.vcf")});
    fx.prompts.nextButtons << answer;
    fx.program().start();
    MainWindow& form = fx.mainWindow();
    QVERIFY(form.isVisible());
    QTRY_VERIFY(!fx.prompts.messages.isEmpty());

    const MessageRequest& question = fx.prompts.messages[0];
    QCOMPARE(question.title, u"Импорт контактов"_s);
    QCOMPARE(question.text, u"Добавить в книгу 2 контакта из файла «контакты.vcf»?"_s);
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(fx.prompts.fileDialogKinds, QStringList{});
    QCOMPARE(listLines(form), list);
    QCOMPARE(fx.prompts.messages.size(), answer == QMessageBox::Yes ? 2 : 1);
    if (answer == QMessageBox::Yes)
        QCOMPARE(fx.prompts.messages[1].text,
                 u"Из файла «контакты.vcf» добавлено: 1 запись, уже были в книге: 1 запись, изменено для кодировки "
                 u"книги: 1 запись."_s);
    // Asked once: showing the window again asks nothing more.
    fx.program().showMain();
    QTest::qWait(10);
    QCOMPARE(fx.prompts.messages.size(), answer == QMessageBox::Yes ? 2 : 1);
}

void TestContactsWindow::fileFromTheCommandLineWaitsForThePassword()
{
    ProgramFixture fx;
    fx.write(u"code", "secret\r\n");
    fx.write(u"контакты.vcf", kCards.first(kCards.indexOf("BEGIN:VCARD", 1)));
    fx.program().offerImport({fx.path(u"контакты.vcf")});
    fx.program().start();
    QTest::qWait(10);
    QVERIFY(fx.prompts.messages.isEmpty());
    PasswordPrompt* prompt = fx.program().existing<PasswordPrompt>();
    QVERIFY(prompt && prompt->isVisible());

    prompt->controls().passwordEdit->setText(u"secret"_s);
    prompt->controls().checkButton->click();
    QTRY_VERIFY(!fx.prompts.messages.isEmpty());
    QCOMPARE(fx.prompts.messages[0].text, u"Добавить в книгу 1 контакт из файла «контакты.vcf»?"_s);
    QTRY_COMPARE(listLines(fx.mainWindow()), QStringList{u"Ф1  10"_s});
}

void TestContactsWindow::filesHandedOverMeanwhileAreAskedAboutOnceTheWindowIsUsable_data()
{
    QTest::addColumn<QString>("keeping");

    QTest::newRow("a window over the main window") << u"window"_s;
    QTest::newRow("the error window") << u"error"_s;
    QTest::newRow("a modal dialog") << u"dialog"_s;
}

// Files handed to the running program while the user cannot act in the main window wait for it, and
// come as one question, asked the moment the window is usable again, of every file handed over once.
void TestContactsWindow::filesHandedOverMeanwhileAreAskedAboutOnceTheWindowIsUsable()
{
    QFETCH(QString, keeping);

    ProgramFixture fx;
    fx.write(u"datebase/База.Datebase", bookOf({u"Ф1"_s, u"Ф2"_s}));
    fx.write(u"контакты.vcf", kCards);
    fx.write(u"ещё.vcf", kCards.sliced(kCards.indexOf("BEGIN:VCARD", 1)));
    MainWindow& form = fx.mainWindow();
    fx.program().start();
    QVERIFY(form.isVisible());

    QDialog dialog(&form);
    std::function<void()> letGo;
    if (keeping == u"window") {
        form.action(u"Параметрысохранения"_s)->trigger();
        SaveParametersWindow* saving = fx.program().existing<SaveParametersWindow>();
        QVERIFY(saving && saving->isVisible() && !form.isEnabled());
        letGo = [saving] { saving->close(); };
    } else if (keeping == u"error") {
        fx.prompts.nextFileNames << fx.path(u"нет такой папки/книга.vcf");
        form.controls().exportBookAction->trigger();
        ErrorWindow* error = fx.program().errorWindow();
        QVERIFY(error && !form.isEnabled());
        letGo = [error] { error->controls().skipButton->click(); };
    } else {
        dialog.setModal(true);
        dialog.show();
        QCOMPARE(QApplication::activeModalWidget(), &dialog);
        letGo = [&dialog] { dialog.hide(); };
    }
    fx.prompts.messages.clear();
    fx.prompts.nextButtons << QMessageBox::No;

    fx.program().offerImport({fx.path(u"контакты.vcf")});
    fx.program().offerImport({fx.path(u"ещё.vcf"), fx.path(u"контакты.vcf")});
    QTest::qWait(10);
    QCOMPARE(texts(fx.prompts.messages), QString());

    letGo();
    QTRY_COMPARE(texts(fx.prompts.messages), u"Добавить в книгу 3 контакта из файлов «контакты.vcf» и «ещё.vcf»?"_s);
    QVERIFY(form.isEnabled());
    QCOMPARE(listLines(form), (QStringList{u"Ф1  10"_s, u"Ф2  20"_s}));
    // Asked once.
    fx.program().showMain();
    QTest::qWait(10);
    QCOMPARE(fx.prompts.messages.size(), 1);
}

QTEST_MAIN(TestContactsWindow)
#include "tst_contacts_window.moc"
