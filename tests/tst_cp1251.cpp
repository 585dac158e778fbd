// The line files read and write Windows-1251 through tables written at build time; they must agree
// with Qt's own converter, from which they were made, on every byte and every character.

#include "data/line_file.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCp1251 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyByteReadsAsQtReadsIt();
    void everyCharacterIsWrittenAsQtWritesIt();
};

void TestCp1251::everyByteReadsAsQtReadsIt()
{
    QStringDecoder qt("windows-1251");
    QVERIFY(qt.isValid());
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, static_cast<char>(b));
        QCOMPARE(LineFile::decode(byte), qt.decode(byte));
    }
    QCOMPARE(LineFile::decode("\x98"), QString(QChar(0x98)));
}

void TestCp1251::everyCharacterIsWrittenAsQtWritesIt()
{
    QStringDecoder qtDecoder("windows-1251");
    QStringEncoder qtEncoder("windows-1251");
    int written = 0;
    for (int u = 0; u < 0x10000; ++u) {
        const QChar c(static_cast<char16_t>(u));
        if (c.isSurrogate())
            continue;
        // A character is written as Qt writes it when that byte reads back as the character; any
        // other as a question mark.
        const QByteArray qtByte = qtEncoder.encode(QString(c));
        const bool roundTrip = qtByte.size() == 1 && qtDecoder.decode(qtByte) == QString(c);
        const QByteArray expected = roundTrip ? qtByte : "?"_ba;
        if (LineFile::encode(QString(c)) != expected)
            QFAIL(qPrintable(u"U+%1 is written as %2, Qt writes %3"_s.arg(u, 4, 16, QChar(u'0'))
                                 .arg(QString::fromLatin1(LineFile::encode(QString(c)).toHex()),
                                      QString::fromLatin1(expected.toHex()))));
        written += roundTrip;
    }
    QCOMPARE(written, 256);
    QCOMPARE(LineFile::encode(QString(QChar(0x98))), "\x98"_ba);
    QCOMPARE(LineFile::encode(u"Ёё€№"_s), "\xA8\xB8\x88\xB9"_ba);
}

QTEST_GUILESS_MAIN(TestCp1251)
#include "tst_cp1251.moc"
