// qt/QtCanvas.h: the canvas on a QPainter, for widgets, printers, PDF, SVG and images.
#pragma once

#include "ui/Canvas.h"

#include <QFont>
#include <QRect>
#include <QRegion>

#include <optional>

#include <vector>

class CQtImages;
class QPainter;

// Draws in the painter's coordinates: without a transformation the device units of its device
// (pixels on the screen and in images, printer dots on paper and in PDF). Fonts are given in
// points and take the device's resolution, or, with `unitsPerInch`, are sized for that many
// canvas units per inch whatever the device: the viewer's pages measure and draw their text at
// 100 units per inch on the screen, and on paper where the painter scales those units to dots.
// Outlines stay crisp as on the screen and are one unit wide at least; pies and polygons are
// antialiased. The painter's own state is left as the canvas found it once the canvas goes.
class CQtCanvas : public CCanvas {
public:
    CQtCanvas(QPainter& painter, CanvasDevice device, const CQtImages& images, int unitsPerInch = 0);
    ~CQtCanvas() override;
    CQtCanvas(const CQtCanvas&) = delete;
    CQtCanvas& operator=(const CQtCanvas&) = delete;

    CanvasDevice GetDevice() const override { return device; }
    int GetDpiX() const override;
    int GetDpiY() const override;

    void SelectFont(const CFontSpec& font) override;
    CTextMetrics GetTextMetrics() override;
    void SetTextAlign(TextAlignX x, TextAlignY y) override;
    void SetTextColour(COLORREF colour) override;

    void SelectPen(const CPen& pen) override;
    void SelectBrush(const CBrush& brush) override;
    void DrawLine(CPoint from, CPoint to) override;
    void DrawPolyline(std::span<const CPoint> points) override;
    void DrawRectangle(const CRect& rect) override;
    void DrawPolygon(std::span<const CPoint> points) override;
    void DrawPie(const CRect& box, CPoint start, CPoint end) override;
    void FillRect(const CRect& rect, COLORREF colour) override;
    void FrameRect(const CRect& rect, COLORREF colour) override;
    void InvertPolygon(std::span<const CPoint> points) override;
    void DrawImage(const CImage& image, const CRect& dest) override;
    void PushClip(const CRect& rect) override;
    void PopClip() override;

protected:
    CSize MeasureText(std::string_view text) override;
    void PaintText(CPoint anchor, std::string_view text) override;

private:
    // The rectangle that an outline of the pen covers exactly `rect` with.
    QRect OutlineRect(const CRect& rect) const;

    QPainter& painter;
    CanvasDevice device;
    const CQtImages& images;
    int unitsPerInch; // 0: the device's own resolution
    QFont font;
    TextAlignX alignX = TextAlignX::Left;
    TextAlignY alignY = TextAlignY::Top;
    COLORREF textColour = RGB(0, 0, 0);
    CPen pen;
    std::optional<QRegion> ownerClip; // the painter's clip before the canvas came
    std::vector<QRegion> clips;
};

// The Qt font for a canvas font: the face (Arial falls back to Liberation Sans, of the same
// metrics; another family the system lacks to a similar one), the size in points, the styles.
QFont ToQFont(const CFontSpec& fontSpec);
