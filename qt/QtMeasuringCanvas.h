// qt/QtMeasuringCanvas.h: a canvas that only measures text, for laying pages out.
#pragma once

#include "qt/QtCanvas.h"

#include <QImage>
#include <QPainter>

class CQtImages;

// The screen's text metrics at `unitsPerInch`, without a window: the viewer lays its pages out
// on it, and so does every other output of them (print, preview, PDF and pictures), so that all
// break their pages alike.
class CQtMeasuringCanvas {
public:
    CQtMeasuringCanvas(const CQtImages& images, int unitsPerInch)
        : canvas(painter, CanvasDevice::Screen, images, unitsPerInch) {}
    CQtMeasuringCanvas(const CQtMeasuringCanvas&) = delete;
    CQtMeasuringCanvas& operator=(const CQtMeasuringCanvas&) = delete;

    CCanvas& Canvas() { return canvas; }

private:
    QImage image{1, 1, QImage::Format_ARGB32};
    QPainter painter{&image};
    CQtCanvas canvas;
};
