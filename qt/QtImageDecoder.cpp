// qt/QtImageDecoder.cpp: bytes to pixels through QImageReader, size checked before decoding.
#include "qt/QtImageDecoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

// Decodes an encoded picture into ARGB pixels, row after row from the top, and gives an empty
// image when it cannot be read or a side exceeds kMaxSide.
CImage CQtImageDecoder::Decode(std::span<const std::uint8_t> bytes) const {
    // Wraps the caller's bytes without copying, so they must stay in place until decoding ends.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // A format that does not tell its size gives -1 x -1 and passes here, hence the second check
    // on the decoded image.
    const QSize size = reader.size();
    if (size.width() > kMaxSide || size.height() > kMaxSide) {
        return {};
    }
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() || image.width() > kMaxSide || image.height() > kMaxSide) {
        return {};
    }
    CImage decoded{0, image.width(), image.height()};
    decoded.pixels.reserve(static_cast<std::size_t>(image.width()) *
                           static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        decoded.pixels.insert(decoded.pixels.end(), row, row + image.width());
    }
    return decoded;
}
