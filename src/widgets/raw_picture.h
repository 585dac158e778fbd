#pragma once

// The program's own pictures as the build stores them: the width and the height as two 32-bit
// numbers in the byte order of the machine, then the rows of premultiplied ARGB32 pixels without
// padding. Reading one is a copy; a PNG costs a decoder set up and torn down per picture, which at
// start-up, for a toolbar of small pictures, is most of their cost.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <cstdint>
#include <cstring>

namespace RawPicture {

inline QByteArray Encode(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::uint32_t size[2] = {static_cast<std::uint32_t>(pixels.width()),
                                   static_cast<std::uint32_t>(pixels.height())};
    QByteArray bytes(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype{pixels.width()} * 4);
    return bytes;
}

// A null picture when the bytes are not one.
inline QImage Decode(QByteArrayView bytes)
{
    std::uint32_t size[2] = {};
    if (bytes.size() < qsizetype{sizeof size})
        return {};
    std::memcpy(size, bytes.data(), sizeof size);
    const std::uint32_t maxSide = 4096;
    if (size[0] == 0 || size[1] == 0 || size[0] > maxSide || size[1] > maxSide ||
        bytes.size() != qsizetype{sizeof size} + qsizetype{size[0]} * size[1] * 4)
        return {};
    QImage picture(static_cast<int>(size[0]), static_cast<int>(size[1]), QImage::Format_ARGB32_Premultiplied);
    const qsizetype row = qsizetype{size[0]} * 4;
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(picture.scanLine(y), bytes.data() + sizeof size + y * row, static_cast<std::size_t>(row));
    return picture;
}

} // namespace RawPicture
