// qt/QtCanvas.cpp: canvas calls as QPainter calls.
#include "qt/QtCanvas.h"

#include "qt/QtConvert.h"
#include "qt/QtImages.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

QPolygon ToQPolygon(std::span<const CPoint> points) {
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (CPoint p : points) {
        polygon.append(ToQPoint(p));
    }
    return polygon;
}

Qt::PenStyle ToQtPenStyle(PenStyle style) {
    switch (style) {
    case PenStyle::Solid:
        return Qt::SolidLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::None:
        return Qt::NoPen;
    }
    return Qt::SolidLine;
}

// The angle of the ray from the centre of `box` through `p`, counter-clockwise from three
// o'clock as seen on the page (y grows downwards) [degrees].
double RayAngle(const CRect& box, CPoint p) {
    const double cx = (box.left + box.right) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    return std::atan2(cy - p.y, p.x - cx) * 180.0 / 3.14159265358979323846;
}

// Antialiasing for the duration of one curved or slanted shape.
class CSmoothShape {
public:
    explicit CSmoothShape(QPainter& painter)
        : painter(painter), was(painter.testRenderHint(QPainter::Antialiasing)) {
        painter.setRenderHint(QPainter::Antialiasing, true);
    }
    ~CSmoothShape() { painter.setRenderHint(QPainter::Antialiasing, was); }
    CSmoothShape(const CSmoothShape&) = delete;
    CSmoothShape& operator=(const CSmoothShape&) = delete;

private:
    QPainter& painter;
    bool was;
};

// Faces the reports name, with a free face of the same metrics that Linux systems carry, so
// that tables measure as they were meant to.
struct CFaceSubstitute {
    std::string_view face;
    const char* substitute;
};
constexpr CFaceSubstitute kFaceSubstitutes[] = {{"Arial", "Liberation Sans"}};

} // namespace

QFont ToQFont(const CFontSpec& fontSpec) {
    QFont font(QString::fromStdString(fontSpec.face));
    for (const CFaceSubstitute& s : kFaceSubstitutes) {
        if (fontSpec.face == s.face) {
            font.setFamilies({QString::fromStdString(fontSpec.face), QString::fromUtf8(s.substitute)});
        }
    }
    font.setPointSizeF(fontSpec.heightTenthsPt / 10.0);
    font.setBold(fontSpec.bold);
    font.setItalic(fontSpec.italic);
    font.setUnderline(fontSpec.underline);
    font.setStrikeOut(fontSpec.strikeOut);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

CQtCanvas::CQtCanvas(QPainter& painter, CanvasDevice device, const CQtImages& images, int unitsPerInch)
    : painter(painter), device(device), images(images), unitsPerInch(std::max(0, unitsPerInch)) {
    painter.save();
    if (painter.hasClipping()) {
        ownerClip = painter.clipRegion();
    }
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    SelectFont(CFontSpec{});
    SelectPen(CPen{});
    SelectBrush(CBrush{});
}

CQtCanvas::~CQtCanvas() {
    painter.restore();
}

int CQtCanvas::GetDpiX() const {
    return unitsPerInch > 0 ? unitsPerInch : painter.device()->logicalDpiX();
}

int CQtCanvas::GetDpiY() const {
    return unitsPerInch > 0 ? unitsPerInch : painter.device()->logicalDpiY();
}

// Qt sizes a font for the device's resolution; a canvas of its own units asks for the points
// that give the font's height in those units on this device.
void CQtCanvas::SelectFont(const CFontSpec& fontSpec) {
    font = ToQFont(fontSpec);
    if (unitsPerInch > 0) {
        font.setPointSizeF(font.pointSizeF() * unitsPerInch / painter.device()->logicalDpiY());
    }
    painter.setFont(font);
}

CSize CQtCanvas::MeasureText(std::string_view text) {
    const QFontMetrics metrics = painter.fontMetrics();
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

CTextMetrics CQtCanvas::GetTextMetrics() {
    const QFontMetrics metrics = painter.fontMetrics();
    return {metrics.height(), metrics.ascent(), metrics.descent()};
}

void CQtCanvas::SetTextAlign(TextAlignX x, TextAlignY y) {
    alignX = x;
    alignY = y;
}

void CQtCanvas::SetTextColour(COLORREF colour) {
    textColour = colour;
}

void CQtCanvas::PaintText(CPoint anchor, std::string_view text) {
    const QString shown = ToQString(text);
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = metrics.horizontalAdvance(shown);
    int x = anchor.x;
    if (alignX == TextAlignX::Center) {
        x -= width / 2;
    } else if (alignX == TextAlignX::Right) {
        x -= width;
    }
    int baseline = anchor.y;
    if (alignY == TextAlignY::Top) {
        baseline += metrics.ascent();
    } else if (alignY == TextAlignY::Bottom) {
        baseline -= metrics.descent();
    }
    const QPen outline = painter.pen();
    painter.setPen(ToQColor(textColour));
    painter.drawText(QPoint(x, baseline), shown);
    painter.setPen(outline);
}

void CQtCanvas::SelectPen(const CPen& newPen) {
    pen = newPen;
    QPen qtPen(ToQColor(pen.colour));
    qtPen.setStyle(ToQtPenStyle(pen.style));
    qtPen.setWidth(std::max(1, pen.width)); // 0: one unit, also where the painter scales units
    qtPen.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::FlatCap);
    qtPen.setJoinStyle(pen.width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    painter.setPen(qtPen);
}

void CQtCanvas::SelectBrush(const CBrush& brush) {
    painter.setBrush(brush.style == BrushStyle::Hollow ? QBrush(Qt::NoBrush)
                                                       : QBrush(ToQColor(brush.colour)));
}

void CQtCanvas::DrawLine(CPoint from, CPoint to) {
    if (from.x != to.x && from.y != to.y) {
        CSmoothShape smooth(painter);
        painter.drawLine(ToQPoint(from), ToQPoint(to));
        return;
    }
    painter.drawLine(ToQPoint(from), ToQPoint(to));
}

void CQtCanvas::DrawPolyline(std::span<const CPoint> points) {
    CSmoothShape smooth(painter);
    painter.drawPolyline(ToQPolygon(points));
}

QRect CQtCanvas::OutlineRect(const CRect& rect) const {
    // A stroked QRect covers its size plus the pen; the model's rectangle ends before its right
    // and bottom edges.
    return QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
}

void CQtCanvas::DrawRectangle(const CRect& rect) {
    if (rect.IsRectEmpty()) {
        return;
    }
    if (pen.style == PenStyle::None) {
        painter.fillRect(ToQRect(rect), painter.brush());
        return;
    }
    painter.drawRect(OutlineRect(rect));
}

void CQtCanvas::DrawPolygon(std::span<const CPoint> points) {
    CSmoothShape smooth(painter);
    painter.drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
}

void CQtCanvas::DrawPie(const CRect& box, CPoint start, CPoint end) {
    if (box.IsRectEmpty()) {
        return;
    }
    const double from = RayAngle(box, start);
    double span = RayAngle(box, end) - from;
    while (span <= 0) {
        span += 360; // equal rays make the whole ellipse
    }
    CSmoothShape smooth(painter);
    painter.drawPie(OutlineRect(box), static_cast<int>(std::lround(from * 16)),
                    static_cast<int>(std::lround(span * 16)));
}

void CQtCanvas::FillRect(const CRect& rect, COLORREF colour) {
    if (!rect.IsRectEmpty()) {
        painter.fillRect(ToQRect(rect), ToQColor(colour));
    }
}

// An outline of a one-unit pen along the inside of the rectangle: where the painter scales the
// units down (a preview of the paper), a frame stays one pixel wide instead of thinning away.
void CQtCanvas::FrameRect(const CRect& rect, COLORREF colour) {
    if (rect.IsRectEmpty()) {
        return;
    }
    painter.save();
    QPen outline(ToQColor(colour));
    outline.setWidth(1);
    outline.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect.left + 0.5, rect.top + 0.5, rect.Width() - 1, rect.Height() - 1));
    painter.restore();
}

// Only raster engines (the screen's backing store, images) have pixels to invert.
void CQtCanvas::InvertPolygon(std::span<const CPoint> points) {
    const QPaintEngine* engine = painter.paintEngine();
    if (points.empty() || engine == nullptr || engine->type() != QPaintEngine::Raster) {
        return;
    }
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
    painter.restore();
}

void CQtCanvas::DrawImage(const CImage& image, const CRect& dest) {
    const QImage picture = images.ToQImage(image);
    if (picture.isNull() || dest.IsRectEmpty()) {
        return;
    }
    painter.drawImage(ToQRect(dest), picture);
}

void CQtCanvas::PushClip(const CRect& rect) {
    const QRegion wanted(ToQRect(rect));
    const std::optional<QRegion> outer = clips.empty() ? ownerClip : clips.back();
    clips.push_back(outer ? outer->intersected(wanted) : wanted);
    painter.setClipRegion(clips.back());
}

void CQtCanvas::PopClip() {
    if (!clips.empty()) {
        clips.pop_back();
    }
    if (!clips.empty()) {
        painter.setClipRegion(clips.back());
    } else if (ownerClip) {
        painter.setClipRegion(*ownerClip);
    } else {
        painter.setClipping(false);
    }
}
