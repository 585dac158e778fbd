// Rasterises an SVG picture to a square of a given size, at build time, so the program never parses
// SVG at start-up. An output named *.pixels gets the program's raw form (widgets/raw_picture.h),
// any other a PNG (for the desktop's icon theme).
//
//   svg_to_png <in.svg> <out.png|out.pixels> <pixels>

#include "widgets/raw_picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: svg_to_png <in.svg> <out.png> <pixels>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const int size = std::atoi(argv[3]);

    QSvgRenderer svg(in);
    if (!svg.isValid() || size <= 0) {
        std::fprintf(stderr, "svg_to_png: cannot render %s\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    bool written = false;
    if (out.endsWith(u".pixels")) {
        const QByteArray pixels = RawPicture::Encode(image);
        QFile file(out);
        written = file.open(QIODevice::WriteOnly) && file.write(pixels) == pixels.size() && file.flush();
    } else {
        written = image.save(out, "PNG");
    }
    if (!written) {
        std::fprintf(stderr, "svg_to_png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
