// The stored backgrounds are read by a direct 24-bit bitmap reader; whatever it reads must come out
// as Qt's reader gives it, and whatever it does not read must fare as it fares with Qt's reader.

#include "errors/app_error.h"
#include "widgets/bmp24.h"
#include "widgets/picture_cache.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The bytes are taken by value because QBuffer wants a non-const array. The format is detected
// from the content, and a failed read returns a null image.
QImage qtRead(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).read();
}

void put16(QByteArray& b, int v)
{
    b += char(v & 0xFF);
    b += char((v >> 8) & 0xFF);
}

// Writes the low four bytes, lowest first. A negative value comes out in two's complement: -4
// becomes FC FF FF FF.
void put32(QByteArray& b, qint64 v)
{
    for (int i = 0; i < 4; ++i)
        b += char((v >> (8 * i)) & 0xFF);
}

// A 24-bit bitmap written by hand; pixel (x, y) is colour(x, y), y counted from the top.
QRgb colour(int x, int y)
{
    // Red depends on x and green on y, so swapped or flipped pixels show. Both stay within 0 to
    // 255 up to x = 6 and y = 6, enough for the sizes used here.
    return qRgb(10 + 40 * x, 200 - 30 * y, (x * 7 + y * 13) % 256);
}

QByteArray handBitmap(int width, int height, bool topDown)
{
    // Bitmap rows are padded to a multiple of four bytes: width 4 takes 12 bytes and needs no
    // padding, width 5 takes 15 and is rounded up to 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    QByteArray b = "BM";
    put32(b, 54 + stride * height);
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, width);
    // A negative height marks rows stored from the top down.
    put32(b, topDown ? -height : height);
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);
    put32(b, stride * height);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    for (int row = 0; row < height; ++row) {
        // Turns file order into picture rows: bottom-up with height 3 writes y = 2, 1, 0.
        const int y = topDown ? row : height - 1 - row;
        QByteArray line;
        for (int x = 0; x < width; ++x) {
            const QRgb c = colour(x, y);
            line += char(qBlue(c));
            line += char(qGreen(c));
            line += char(qRed(c));
        }
        line += QByteArray(stride - line.size(), '\xEE'); // padding, never a pixel
        b += line;
    }
    return b;
}

} // namespace

class TestBmp24 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shippedBitmapsReadAsQtReadsThem_data();
    void shippedBitmapsReadAsQtReadsThem();
    void handMadeBitmaps_data();
    void handMadeBitmaps();
    void othersFareAsWithQtsReader_data();
    void othersFareAsWithQtsReader();
};

void TestBmp24::shippedBitmapsReadAsQtReadsThem_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(LISTOVED_PROGRAM_DIR) + u"/bkground"_s);
    const QStringList names = folder.entryList({u"*.bmp"_s}, QDir::Files, QDir::Name);
    // Fails on a missing or nearly empty folder, where the test would otherwise have few or no
    // rows to check.
    QVERIFY(names.size() >= 4);
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void TestBmp24::shippedBitmapsReadAsQtReadsThem()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QImage direct = ReadBmp24(bytes);
    QVERIFY(!direct.isNull());
    const QImage qt = qtRead(bytes);
    // Format and size are compared before the pixels, so a mismatch there is reported as such.
    QCOMPARE(direct.format(), qt.format());
    QCOMPARE(direct.size(), qt.size());
    QCOMPARE(direct, qt);
}

void TestBmp24::handMadeBitmaps_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("topDown");
    QTest::newRow("bottom-up, rows without padding") << 4 << 3 << false;
    QTest::newRow("bottom-up, two runs of four pixels and one more") << 9 << 2 << false;
    QTest::newRow("bottom-up, one byte of padding") << 5 << 3 << false;
    QTest::newRow("bottom-up, three bytes of padding") << 3 << 2 << false;
    QTest::newRow("top-down, two bytes of padding") << 2 << 4 << true;
    QTest::newRow("top-down, one pixel") << 1 << 1 << true;
}

void TestBmp24::handMadeBitmaps()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, topDown);
    const QByteArray bytes = handBitmap(width, height, topDown);
    const QImage direct = ReadBmp24(bytes);
    QCOMPARE(direct.size(), QSize(width, height));
    // The known colours are checked first, so the result does not rest on Qt's reader alone.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            QCOMPARE(direct.pixel(x, y), colour(x, y));
    QCOMPARE(direct, qtRead(bytes));
}

void TestBmp24::othersFareAsWithQtsReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // 5 x 3 pixels make 54 header bytes and 3 rows of 16, 102 bytes in all.
    const QByteArray good = handBitmap(5, 3, false);
    QByteArray eightBit = good;
    eightBit[28] = 8;
    QByteArray compressed = good;
    compressed[30] = 1;
    QByteArray wide = good;
    // Sets the low two bytes of the little-endian width to 0x7FFF, or 32767 pixels a row, far more
    // than the data holds.
    wide[18] = char(0xFF);
    wide[19] = char(0x7F);
    QTest::newRow("header without pixels") << good.left(54);
    QTest::newRow("pixels cut short") << good.left(good.size() - 5);
    QTest::newRow("8 bits a pixel, no palette") << eightBit;
    QTest::newRow("compressed") << compressed;
    QTest::newRow("wider than its pixels") << wide;
    QTest::newRow("text") << "Иванов\r\n"_ba;
    QTest::newRow("empty") << QByteArray("");
}

void TestBmp24::othersFareAsWithQtsReader()
{
    QFETCH(QByteArray, bytes);
    // The direct reader declines with a null image; the rest of the test checks what the cache
    // then makes of the same bytes.
    QVERIFY(ReadBmp24(bytes).isNull());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"фон.bmp"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closed before loading, so that buffered bytes are in the file when the cache reads it by
    // path.
    file.close();

    const QImage qt = qtRead(bytes);
    // Stays empty when load returns, which keeps success apart from any error code.
    std::optional<int> code;
    QImage loaded;
    try {
        loaded = PictureCache().load(path).toImage();
    } catch (const AppError& e) {
        code = e.code();
    }
    if (qt.isNull()) {
        QCOMPARE(code, std::optional<int>(ErrorCode::InvalidPicture));
    } else {
        // Qt's reader takes some damaged bitmaps and leaves what it could not read undefined, so
        // only the outcome and the size can be compared.
        QCOMPARE(code, std::nullopt);
        QCOMPARE(loaded.size(), qt.size());
    }
}

QTEST_MAIN(TestBmp24)
#include "tst_bmp24.moc"
