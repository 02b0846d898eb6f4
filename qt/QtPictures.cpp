// qt/QtPictures.cpp: drawings as SVG, images and PNG files.
#include "qt/QtPictures.h"

#include "qt/QtCanvas.h"
#include "ui/UserFileWrites.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>

namespace {

// An inch is 0.0254 metres, and adding 0.5 before the cut rounds to the nearest whole number: 96
// dpi gives 3779.53, which becomes 3780.
int DotsPerMetre(int dpi) {
    return static_cast<int>(dpi / 0.0254 + 0.5);
}

} // namespace

std::string DrawSvg(CSize size, int dpi, const CQtImages& images, const CDrawing& draw) {
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(size.cx, size.cy));
    // With the view box equal to the size, one SVG unit is one device unit; RenderSvg takes its
    // pixel size from this box.
    generator.setViewBox(QRect(0, 0, size.cx, size.cy));
    generator.setResolution(dpi);
    generator.setTitle(QStringLiteral("TERVAK"));
    {
        // The inner block ends the painting before the buffer is read. The generator writes the
        // document out when its painter ends, so reading earlier would miss the drawing.
        QPainter painter(&generator);
        CQtCanvas canvas(painter, CanvasDevice::Vector, images);
        draw(canvas);
    }
    return buffer.data().toStdString();
}

QImage PaintImage(CSize size, int dpi, CanvasDevice device, const CQtImages& images, const CDrawing& draw) {
    // An image with a zero side is null and cannot be painted on, so each side is at least one
    // pixel.
    QImage image(std::max(1, size.cx), std::max(1, size.cy), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(DotsPerMetre(dpi));
    image.setDotsPerMeterY(DotsPerMetre(dpi));
    image.fill(Qt::white);
    QPainter painter(&image);
    CQtCanvas canvas(painter, device, images);
    draw(canvas);
    return image;
}

// A failed encoding shows only as an empty string, which WritePng turns into its error text.
std::string EncodePng(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data().toStdString();
}

bool WritePng(const CCheckedFile& target, const QImage& image, std::string& error) {
    const std::string png = EncodePng(image);
    if (png.empty()) {
        error = "the image could not be encoded as PNG";
        return false;
    }
    return target.Write(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()), error);
}

QImage RenderSvg(const std::string& svg) {
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    // The view box holds the device units the picture was drawn in; the document's width and
    // height are physical lengths.
    const QSize size = renderer.viewBox().isValid() ? renderer.viewBox().size() : renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty()) {
        return QImage();
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}
