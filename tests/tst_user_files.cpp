// A file the user names for an import, read by LineFile::readUserFile: only a regular file (or a link to
// one) of at most the limit is read, anything else is refused by its kind before a byte of it is read,
// and the words a refusal is told in.

#include "data/contacts_texts.h"
#include "data/contacts_transfer.h"
#include "data/line_file.h"
#include "support/file_bytes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Refusal = LineFile::UserFile::Refusal;

Q_DECLARE_METATYPE(Refusal)

class TestUserFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyARegularFileOfAtMostTheLimitIsRead_data();
    void onlyARegularFileOfAtMostTheLimitIsRead();
};

void TestUserFiles::onlyARegularFileOfAtMostTheLimitIsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Refusal>("refusal");
    // The code thrown when the file cannot be opened, 0 when none is.
    QTest::addColumn<int>("code");
    // Why nothing was read, in the words the import tells it; empty when the file was read.
    QTest::addColumn<QString>("said");

    QTest::newRow("a FIFO no one writes into")
        << u"FIFO"_s << Refusal::Fifo << 0 << u"это канал (FIFO), а не обычный файл"_s;
    QTest::newRow("a link to /dev/zero") << u"device"_s << Refusal::Device << 0
                                         << u"это устройство, а не обычный файл"_s;
    QTest::newRow("a folder") << u"folder"_s << Refusal::Folder << 0 << u"это папка, а не файл"_s;
    QTest::newRow("a link to nothing") << u"dangling link"_s << Refusal::None << 53 << u"нет такого файла"_s;
    QTest::newRow("a file one byte past 128 MiB")
        << u"too large"_s << Refusal::TooLarge << 0 << u"файл больше 128 МБ, а импорт читает файлы не больше 128 МБ"_s;
    QTest::newRow("a link to a regular file is read") << u"link to a file"_s << Refusal::None << 0 << QString();
}

void TestUserFiles::onlyARegularFileOfAtMostTheLimitIsRead()
{
    QFETCH(QString, kind);
    QFETCH(Refusal, refusal);
    QFETCH(int, code);
    QFETCH(QString, said);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"контакты.vcf"_s);
    const QByteArray bytes = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Петрова;Мария;;;\r\nEND:VCARD\r\n";
    makeFileStandIn(path, kind, bytes);

    LineFile::UserFile read;
    int thrown = 0;
    readingWithoutHanging(path,
                          [&] { thrown = codeOf([&] { read = LineFile::readUserFile(path, ContactsFileLimit); }); });
    QCOMPARE(thrown, code);
    QCOMPARE(read.refusal, refusal);
    QCOMPARE(read.bytes, said.isEmpty() ? bytes : QByteArray());
    if (code != 0)
        QCOMPARE(FileFailureText(code), said);
    else if (refusal != Refusal::None)
        QCOMPARE(UnreadFileText(refusal), said);
}

QTEST_GUILESS_MAIN(TestUserFiles)
#include "tst_user_files.moc"
