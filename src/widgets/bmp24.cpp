#include "widgets/bmp24.h"

#include <cstdint>
#include <cstring>

namespace {

std::uint32_t le32(const unsigned char* p)
{
    // Widened before shifting, since a top byte of 128 or more shifted by 24 would not fit an int.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

} // namespace

QImage ReadBmp24(QByteArrayView bytes)
{
    constexpr qsizetype kFileHeader = 14;
    constexpr qsizetype kInfoHeader = 40;
    if (bytes.size() < kFileHeader + kInfoHeader)
        return {};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (p[0] != 'B' || p[1] != 'M' || le32(p + 14) != kInfoHeader || le16(p + 26) != 1 || le16(p + 28) != 24 ||
        le32(p + 30) != 0)
        return {};
    const auto offset = static_cast<qint64>(le32(p + 10));
    const auto width = static_cast<std::int32_t>(le32(p + 18));
    const auto signedHeight = static_cast<std::int32_t>(le32(p + 22));
    // Qt's own limits stand: what it would refuse, or read some other way, goes to it.
    if (width <= 0 || width > 32767 || signedHeight == 0 || signedHeight < -32767 || signedHeight > 32767)
        return {};
    const bool topDown = signedHeight < 0;
    const int height = topDown ? -signedHeight : signedHeight;
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    if (offset < kFileHeader + kInfoHeader || offset + stride * height > bytes.size())
        return {};

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = p + offset + stride * (topDown ? y : height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Four pixels are three little-endian words: their blue, green and red bytes are taken out
        // of the words with shifts and the alpha put over them, a third of the work of qRgb a pixel.
        // The pixels past the last four go byte by byte.
        int x = 0;
        for (; x + 4 <= width; x += 4, row += 12) {
            const std::uint32_t a = le32(row);
            const std::uint32_t b = le32(row + 4);
            const std::uint32_t c = le32(row + 8);
            out[x] = a | 0xff000000u;
            out[x + 1] = a >> 24 | b << 8 | 0xff000000u;
            out[x + 2] = b >> 16 | c << 16 | 0xff000000u;
            out[x + 3] = c >> 8 | 0xff000000u;
        }
        for (; x < width; ++x, row += 3)
            out[x] = qRgb(row[2], row[1], row[0]);
    }
    return image;
}
