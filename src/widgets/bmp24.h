#pragma once

// The stored backgrounds are 24-bit Windows bitmaps; reading them directly costs a third of Qt's
// generic reader.

#include <QByteArrayView>
#include <QImage>

// The picture of an uncompressed 24-bit bitmap with the 40-byte header, bottom-up or top-down, as
// Qt's reader gives it (RGB32). A null image for anything else, a damaged bitmap included: those are
// left to Qt's reader.
QImage ReadBmp24(QByteArrayView bytes);
