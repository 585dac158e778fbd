// The words the program makes itself in each of its languages, with the language installed as the
// program installs it: counts in the language's plural forms, file sizes in its numbers, and the
// error window's explanation with the window it names in that language's words.

#include "data/contacts_texts.h"
#include "data/interface_language.h"
#include "errors/error_code.h"
#include "errors/error_explanation.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(InterfaceLanguage)

class TestCoreTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void wordsOfTheInstalledLanguage_data();
    void wordsOfTheInstalledLanguage();
};

// The next row installs its language afresh: the translators of this one go (deleting one takes it
// out of the application).
void TestCoreTexts::cleanup()
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
}

void TestCoreTexts::wordsOfTheInstalledLanguage_data()
{
    QTest::addColumn<InterfaceLanguage>("language");
    // Of 2 bytes, 512 bytes and 174.5 KiB.
    QTest::addColumn<QStringList>("sizes");
    // Of 1, 3 and 21 entries.
    QTest::addColumn<QStringList>("counts");
    // The end of the explanation of a full disk while the autosave setting was written.
    QTest::addColumn<QString>("explanationEnd");

    QTest::newRow("Russian") << InterfaceLanguage::Russian << QStringList{u"2 байта"_s, u"512 байт"_s, u"174,5 КБ"_s}
                             << QStringList{u"1 запись"_s, u"3 записи"_s, u"21 запись"_s}
                             << u"сохраните его ещё раз в окне «Параметры сохранения». Кнопка «Закрыть» завершает "
                                u"программу без сохранения.\nФайл: /папка/Save"_s;
    QTest::newRow("Ukrainian") << InterfaceLanguage::Ukrainian
                               << QStringList{u"2 байти"_s, u"512 байтів"_s, u"174,5 КБ"_s}
                               << QStringList{u"1 запис"_s, u"3 записи"_s, u"21 запис"_s}
                               << u"збережіть його ще раз у вікні «Параметри збереження». Кнопка «Закрити» завершує "
                                  u"програму без збереження.\nФайл: /папка/Save"_s;
    QTest::newRow("English") << InterfaceLanguage::English << QStringList{u"2 bytes"_s, u"512 bytes"_s, u"174.5 KB"_s}
                             << QStringList{u"1 entry"_s, u"3 entries"_s, u"21 entries"_s}
                             << u"save it again in the window “Saving options”. The Close button ends the program "
                                u"without saving.\nFile: /папка/Save"_s;
}

void TestCoreTexts::wordsOfTheInstalledLanguage()
{
    QFETCH(InterfaceLanguage, language);
    QFETCH(QStringList, sizes);
    QFETCH(QStringList, counts);
    QFETCH(QString, explanationEnd);

    InstallInterfaceLanguage(*QCoreApplication::instance(), language, false);
    QCOMPARE((QStringList{FileSizeText(2), FileSizeText(512), FileSizeText(174 * 1024 + 512)}), sizes);
    QCOMPARE((QStringList{RecordsCount(1), RecordsCount(3), RecordsCount(21)}), counts);
    const QString explanation = ErrorExplanation(ErrorCode::DiskFull, u"/папка/Save"_s, u"/папка"_s);
    QVERIFY2(explanation.endsWith(explanationEnd), qPrintable(explanation));
}

QTEST_MAIN(TestCoreTexts)
#include "tst_core_texts.moc"
