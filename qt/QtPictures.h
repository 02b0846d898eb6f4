// qt/QtPictures.h: a drawing on the canvas as an SVG document, an image or a PNG file.
#pragma once

#include "ui/Canvas.h"

#include <QImage>

#include <functional>
#include <string>

class CCheckedFile;

class CQtImages;

using CDrawing = std::function<void(CCanvas&)>;

// The drawing as an SVG document of `size` device units at `dpi` (the vector picture of a copy).
std::string DrawSvg(CSize size, int dpi, const CQtImages& images, const CDrawing& draw);

// The drawing on a white image of `size` pixels at `dpi`.
QImage PaintImage(CSize size, int dpi, CanvasDevice device, const CQtImages& images, const CDrawing& draw);

// The image as PNG bytes, and as a PNG file written at the checked `target` (CCheckedFile::Write;
// false with `error` on failure).
std::string EncodePng(const QImage& image);
bool WritePng(const CCheckedFile& target, const QImage& image, std::string& error);

// An SVG document drawn on a white image, one pixel per unit of its view box (the bitmap beside a
// vector copy); a null image when the bytes hold no picture.
QImage RenderSvg(const std::string& svg);
