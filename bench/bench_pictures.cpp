// A background bitmap as large as the shipped ones: decoded from the file the first time, handed out
// from the cache every further time (one per panel that shows it).

#include "bench_book.h"

#include "widgets/picture_cache.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Owns the bitmap file for one benchmark run: the temporary folder is removed with this object, so
// it must outlive every load from path().
class BenchBitmap {
public:
    BenchBitmap()
    {
        QImage image(640, 520, QImage::Format_RGB32);
        // Keeps each channel light and varied: red 200 to 249, green 210 to 249, blue 180 to 239.
        // Pixel (10, 3) gets 200 + 73 % 50 = 223, 219 and 180 + 9 = 189.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(200 + (x * 7 + y) % 50, 210 + (y * 3) % 40, 180 + (x ^ y) % 60));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        path_ = dir_.filePath(u"Вода.bmp"_s);
        WriteBenchFile(path_, bytes);
    }
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

void BM_LoadPictureFirst(benchmark::State& state)
{
    const BenchBitmap bitmap;
    for (auto _ : state) {
        // A new cache in each iteration has no picture to hand out, so the load has to decode;
        // making and destroying the cache is timed too.
        PictureCache cache;
        benchmark::DoNotOptimize(cache.load(bitmap.path()).cacheKey());
    }
}

void BM_LoadPictureCached(benchmark::State& state)
{
    const BenchBitmap bitmap;
    PictureCache cache;
    // Loaded before the loop, so the decoding stays out of the measured time.
    const qint64 first = cache.load(bitmap.path()).cacheKey();
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.load(bitmap.path()).cacheKey());
    // Copies of one picture share a cacheKey while a newly decoded one gets another, so an equal
    // key shows the cache was used.
    if (cache.load(bitmap.path()).cacheKey() != first)
        state.SkipWithError("the cache decoded the picture again");
}

} // namespace

BENCHMARK(BM_LoadPictureFirst)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadPictureCached)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
