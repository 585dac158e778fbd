/*
 * Checks a background picture at three stages: the one-line text file that stores its path, the
 * cache that decodes it and the panel that paints it, and then measures the bitmaps in the program
 * folder. Slots ending in _data fill a table, and Qt Test runs the slot of the matching name once
 * per row. Files go into one temporary directory shared by the whole run, so a test that expects a
 * missing file needs a name no other test writes. Failures are compared as numeric codes, with 0
 * for success.
 */
#include "data/background_file.h"
#include "errors/app_error.h"
#include "support/file_bytes.h"
#include "widgets/background_panel.h"
#include "widgets/picture_cache.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A picture whose corners differ from its inside, so a shift, a stretch or a tiling shows.
const QColor kInside(200, 180, 40);
const QColor kTopLeft(250, 0, 0);
const QColor kBottomRight(0, 0, 250);

// The size must be at least 1 x 1, since both corners are set unconditionally. The fill has to
// come first, because it would wipe out the corners.
QImage markedPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kInside);
    image.setPixelColor(0, 0, kTopLeft);
    image.setPixelColor(size.width() - 1, size.height() - 1, kBottomRight);
    return image;
}

QByteArray bmpBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Relative luminance as the accessibility guidelines define it: 0 for black, 1 for white.
double luminance(QRgb pixel)
{
    // Undoes the sRGB gamma of one channel. Values up to 10 fall on the straight part (10 / 255 =
    // 0.0392, giving about 0.0030); from 11 (0.0431) the power curve applies.
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

} // namespace

class TestBackgrounds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void backgroundFileRoundTrip_data();
    void backgroundFileRoundTrip();
    void backgroundFileReading_data();
    void backgroundFileReading();
    void shippedBackgroundFileHoldsNone();
    void panelPaintsPictureAtTopLeft_data();
    void panelPaintsPictureAtTopLeft();
    void loaderFailures_data();
    void loaderFailures();
    void loaderDecodesOncePerFile();
    void loaderReadsChangedFileAgain();
    void shippedBitmaps_data();
    void shippedBitmaps();

private:
    QTemporaryDir dir_;
};

void TestBackgrounds::backgroundFileRoundTrip_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QByteArray>("bytes");

    const QString odd = u"/home/user/Мои рисунки/лето, море.bmp"_s;
    // The path is expected in code page 1251 without quotes, although it holds a comma and blanks.
    QTest::newRow("path with a comma, blanks and Cyrillic") << odd << cp1251(odd) + "\r\n";
    QTest::newRow("no background is an empty line") << QString() << QByteArray("\r\n");
}

void TestBackgrounds::backgroundFileRoundTrip()
{
    QFETCH(QString, picture);
    QFETCH(QByteArray, bytes);

    const QString path = dir_.filePath(u"bkground.file"_s);
    // The old content has two lines, so a write that appended or left the tail in place would fail
    // the byte comparison.
    writeFile(path, "old picture path\r\nsecond line\r\n");
    WriteBackgroundFile(path, picture);
    QCOMPARE(fileBytes(path), bytes);
    QCOMPARE(ReadBackgroundFile(path), picture);
}

void TestBackgrounds::backgroundFileReading_data()
{
    QTest::addColumn<QByteArray>("bytes"); // null: no file
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("code");

    QTest::newRow("blanks around the path are not part of it")
        << cp1251(u"  /фон/Вода.bmp  \r\n") << true << u"/фон/Вода.bmp"_s << 0;
    QTest::newRow("only the first line counts") << QByteArray("/a.bmp\r\n/b.bmp\r\n") << true << u"/a.bmp"_s << 0;
    QTest::newRow("last line without CR LF") << QByteArray("/a.bmp") << true << u"/a.bmp"_s << 0;
    QTest::newRow("blank line means none") << QByteArray("   \r\n") << true << QString() << 0;
    QTest::newRow("empty file, as earlier versions shipped it, means none") << QByteArray("") << true << QString() << 0;
    // The folder exists but the file does not, which gives 53; in the next row the folder is
    // absent too and the code becomes 76.
    QTest::newRow("missing file") << QByteArray() << true << QString() << 53;
    QTest::newRow("missing folder") << QByteArray() << false << QString() << 76;
}

void TestBackgrounds::backgroundFileReading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folderExists);
    QFETCH(QString, picture);
    QFETCH(int, code);

    // The row's tag names its folder, so no row finds a bkground.file left by another. The rows
    // without a file depend on that.
    const QString folder = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()));
    if (folderExists)
        QVERIFY(QDir().mkpath(folder));
    const QString path = folder + u"/bkground.file"_s;
    if (!bytes.isNull())
        writeFile(path, bytes);

    QString read;
    QCOMPARE(codeOf([&] { read = ReadBackgroundFile(path); }), code);
    QCOMPARE(read, picture);
}

// The program starts without a background: the first-run file is one empty line.
void TestBackgrounds::shippedBackgroundFileHoldsNone()
{
    const QString path = QString::fromUtf8(LISTOVED_FIRST_RUN_DIR "/bkground/bkground.file");
    // The bytes are checked as well, since a zero-byte file would also read as no background.
    QCOMPARE(fileBytes(path), QByteArray("\r\n"));
    QCOMPARE(ReadBackgroundFile(path), QString());
}

void TestBackgrounds::panelPaintsPictureAtTopLeft_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QSize>("panelSize");

    QTest::newRow("picture smaller than the panel") << QSize(120, 80) << QSize(300, 200);
    QTest::newRow("picture wider, lower than the panel") << QSize(400, 50) << QSize(300, 200);
    QTest::newRow("picture larger than the panel") << QSize(640, 520) << QSize(300, 200);
    // A default QSize is -1 by -1 and so invalid: setPicture is skipped and the probes expect the
    // background colour.
    QTest::newRow("no picture") << QSize() << QSize(300, 200);
}

void TestBackgrounds::panelPaintsPictureAtTopLeft()
{
    QFETCH(QSize, pictureSize);
    QFETCH(QSize, panelSize);

    const QColor back(10, 120, 30);
    BackgroundPanel panel;
    panel.resize(panelSize);
    panel.setBackColour(back);
    if (pictureSize.isValid())
        panel.setPicture(QPixmap::fromImage(markedPicture(pictureSize)));
    // A label over the picture lets it show through.
    auto* label = new QLabel(&panel);
    // The probe at (30, 30) falls inside this label, so it fails if the label paints a background
    // of its own.
    label->setGeometry(20, 20, 60, 30);

    const QImage shot = panel.grab().toImage();
    QCOMPARE(shot.size(), panelSize);
    const QRect picture(QPoint(0, 0), pictureSize);
    // The part of the picture that fits the panel. For 400 x 50 on 300 x 200 it ends at (299, 49),
    // where the inside colour is expected, because the marked corner at (399, 49) is cut off.
    const QRect shown = picture.intersected(shot.rect());
    auto expected = [&](QPoint at) {
        if (!shown.contains(at))
            return back;
        if (at == picture.topLeft())
            return kTopLeft;
        if (at == picture.bottomRight())
            return kBottomRight;
        return kInside;
    };
    QList<QPoint> probes{
        {0, 0}, {30, 30}, {shot.width() - 1, shot.height() - 1}, {shot.width() - 1, 0}, {0, shot.height() - 1}};
    // Probes both sides of the edge. For 120 x 80 these are the marked corner at (119, 79),
    // background at (120, 79) and (119, 80), and the inside colour at (118, 78). Stretching or
    // tiling would put picture colours on the outer two.
    if (!shown.isEmpty())
        probes += {shown.bottomRight(), shown.bottomRight() + QPoint(1, 0), shown.bottomRight() + QPoint(0, 1),
                   shown.bottomRight() - QPoint(1, 1)};
    for (QPoint at : probes) {
        if (!shot.rect().contains(at))
            continue;
        QCOMPARE(shot.pixelColor(at), expected(at));
    }
}

void TestBackgrounds::loaderFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: nothing there
    QTest::addColumn<int>("code");

    const QByteArray bitmap = bmpBytes(markedPicture(QSize(8, 6)));
    QTest::newRow("missing file") << u"нет такого.bmp"_s << QByteArray() << 53;
    QTest::newRow("missing folder") << u"нет папки/Вода.bmp"_s << QByteArray() << 53;
    QTest::newRow("text named as a bitmap") << u"текст.bmp"_s << cp1251(u"Иванов\r\n") << 481;
    QTest::newRow("empty file") << u"пусто.bmp"_s << QByteArray("") << 481;
    // These 54 bytes are the 14-byte file header and the 40-byte info header, so the file
    // announces 8 x 6 pixels that are not there.
    QTest::newRow("bitmap header without pixels") << u"обрезан.bmp"_s << bitmap.left(54) << 481;
    QTest::newRow("bitmap") << u"рисунок, 8 на 6.bmp"_s << bitmap << 0;
}

void TestBackgrounds::loaderFailures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);

    const QString path = dir_.filePath(name);
    if (!bytes.isNull())
        writeFile(path, bytes);
    PictureCache cache;
    QPixmap picture;
    QCOMPARE(codeOf([&] { picture = cache.load(path); }), code);
    if (code == 0) {
        QCOMPARE(picture.size(), QSize(8, 6));
        QCOMPARE(picture.toImage().pixelColor(7, 5), kBottomRight);
    }
}

void TestBackgrounds::loaderDecodesOncePerFile()
{
    const QString path = dir_.filePath(u"Дерево.bmp"_s);
    writeFile(path, bmpBytes(markedPicture(QSize(30, 20))));
    const QString other = dir_.filePath(u"Трава.bmp"_s);
    // Both files hold identical bytes, so the different keys below show that the cache goes by
    // file and not by content.
    writeFile(other, bmpBytes(markedPicture(QSize(30, 20))));

    PictureCache cache;
    const QPixmap first = cache.load(path);
    // Copies of a QPixmap share a cacheKey and a newly decoded one gets another, so equal keys
    // mean the stored picture was returned.
    QCOMPARE(cache.load(path).cacheKey(), first.cacheKey());
    QCOMPARE(cache.load(dir_.path() + u"/./Дерево.bmp"_s).cacheKey(), first.cacheKey());
    QVERIFY(cache.load(other).cacheKey() != first.cacheKey());

    // A cached picture is no excuse for a file that is gone.
    QVERIFY(QFile::remove(path));
    QCOMPARE(codeOf([&] { cache.load(path); }), 53);
}

void TestBackgrounds::loaderReadsChangedFileAgain()
{
    const QString path = dir_.filePath(u"меняется.bmp"_s);
    writeFile(path, bmpBytes(markedPicture(QSize(30, 20))));
    PictureCache cache;
    const QPixmap before = cache.load(path);

    // Same size in bytes, other pixels, a later modification time.
    QImage changed = markedPicture(QSize(30, 20));
    changed.fill(Qt::white);
    const QByteArray bytes = bmpBytes(changed);
    // Confirms the premise of the test: the file's length cannot give the change away.
    QCOMPARE(bytes.size(), fileBytes(path).size());
    QFile file(path);
    // Taken before the rewrite, so that adding two seconds gives a clearly later time even where
    // file times are coarse.
    const QDateTime modified = QFileInfo(path).lastModified();
    writeFile(path, bytes);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Set after the new bytes are written, because writing stamps the file with the current time.
    // setFileTime needs an open file, and ReadWrite keeps the content that WriteOnly alone would
    // truncate.
    QVERIFY(file.setFileTime(modified.addSecs(2), QFileDevice::FileModificationTime));
    file.close();

    const QPixmap after = cache.load(path);
    QVERIFY(after.cacheKey() != before.cacheKey());
    QCOMPARE(after.toImage().pixelColor(15, 10), QColor(Qt::white));
    QCOMPARE(cache.load(path).cacheKey(), after.cacheKey());
    // A pixmap handed out earlier keeps its pixels when the file is read anew.
    QCOMPARE(before.toImage().pixelColor(15, 10), kInside);
}

void TestBackgrounds::shippedBitmaps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("maxSpread");

    // "нет" is a plain surface; the others are textures, but subdued ones.
    QTest::newRow("нет") << u"нет.bmp"_s << 0.02;
    QTest::newRow("Дерево") << u"Дерево.bmp"_s << 0.08;
    QTest::newRow("Трава") << u"Трава.bmp"_s << 0.08;
    QTest::newRow("Вода") << u"Вода.bmp"_s << 0.08;
}

// The bitmaps the build puts into the program folder: large enough to fill the main window, 24-bit
// BMP files that any picture reader takes, and light enough for black text. Black on a luminance of
// 0.30 is the 7:1 contrast asked of body text for the best readability, so no pixel may be darker;
// the mean stays above 0.5, lighter than any mid tone.
void TestBackgrounds::shippedBitmaps()
{
    QFETCH(QString, name);
    QFETCH(double, maxSpread);

    const QString path = QString::fromUtf8(LISTOVED_PROGRAM_DIR "/bkground/") + name;
    const QByteArray bytes = fileBytes(path);
    QVERIFY2(bytes.size() > 54, qPrintable(path));
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    // Bits per pixel is a little-endian 16-bit field at offset 28, so its low byte holds the 24.
    // The size check above makes the index valid.
    QCOMPARE(static_cast<quint8>(bytes[28]), quint8(24));

    PictureCache cache;
    const QImage image = cache.load(path).toImage();
    QVERIFY2(image.width() >= 600 && image.height() >= 500,
             qPrintable(u"%1 x %2"_s.arg(image.width()).arg(image.height())));

    double darkest = 1;
    double sum = 0;
    double squares = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Reading the line as QRgb relies on the image having four bytes a pixel, whatever the
        // depth in the file.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double l = luminance(line[x]);
            darkest = std::min(darkest, l);
            sum += l;
            squares += l * l;
        }
    }
    const double count = static_cast<double>(image.width()) * image.height();
    const double mean = sum / count;
    // Standard deviation, as the root of the mean square less the squared mean. Half the pixels at
    // 0.5 and half at 0.7 give 0.37 - 0.36 = 0.01, a spread of 0.1, too much for any row. On a
    // flat picture rounding can push the difference just below zero, and max keeps the root from
    // becoming NaN.
    const double spread = std::sqrt(std::max(0.0, squares / count - mean * mean));
    // Contrast with black is (0.30 + 0.05) / 0.05 = 7.
    QVERIFY2(darkest >= 0.30, qPrintable(u"darkest %1"_s.arg(darkest)));
    QVERIFY2(mean >= 0.5, qPrintable(u"mean %1"_s.arg(mean)));
    QVERIFY2(spread <= maxSpread, qPrintable(u"spread %1"_s.arg(spread)));
}

QTEST_MAIN(TestBackgrounds)
#include "tst_backgrounds.moc"
