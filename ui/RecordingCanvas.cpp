// ui/RecordingCanvas.cpp: the logging canvas with fixed font metrics.
#include "ui/RecordingCanvas.h"

#include "platform/Numbers.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

// Turns each drawing call into one text entry in a log instead of painting. The helpers here
// format points, rectangles and colours, and the drawing methods put a keyword in front. Measuring
// draws on no real font: sizes are computed from the selected font's height and the vertical dpi,
// so SelectFont must come before the measuring that depends on it. Besides the log, the font and a
// stack of clip rectangles carry over from call to call.
std::string Point(CPoint p) {
    return FormatString("%d,%d", p.x, p.y);
}
std::string Rect(const CRect& r) {
    return Point(r.TopLeft()) + " " + Point(r.BottomRight());
}
std::string Colour(COLORREF c) {
    return FormatString("rgb(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
}

// Puts a space before each point, so callers add none after their keyword: "polyline" with two
// points gives "polyline 0,0 10,5".
std::string Points(std::span<const CPoint> points) {
    std::string text;
    for (CPoint p : points) {
        text += ' ';
        text += Point(p);
    }
    return text;
}

// The three tables are indexed by enum value, so their order must follow the enums; an enumerator
// without an entry would read past the end.
constexpr const char* kAlignX[] = {"left", "center", "right"};
constexpr const char* kAlignY[] = {"top", "baseline", "bottom"};
constexpr const char* kPenStyles[] = {"solid", "dot", "none"};

} // namespace

CRecordingCanvas::CRecordingCanvas(CanvasDevice device, int dpiX, int dpiY)
    : device(device), dpiX(dpiX), dpiY(dpiY) {}

int CRecordingCanvas::FontHeight() const {
    // Converts tenths of a point to pixels, with 720 tenths to the inch; adding half of that
    // rounds to the nearest. A height of 110 at 96 dpi is 14.67 pixels and gives 15.
    return (font.heightTenthsPt * dpiY + 360) / 720;
}

void CRecordingCanvas::SelectFont(const CFontSpec& f) {
    font = f;
    log.push_back(FormatString("font %s %d%s%s%s%s", f.face.c_str(), f.heightTenthsPt, f.bold ? " bold" : "",
                               f.italic ? " italic" : "", f.underline ? " underline" : "",
                               f.strikeOut ? " strikeout" : ""));
}

CSize CRecordingCanvas::MeasureText(std::string_view text) {
    const int height = FontHeight();
    // Every character is half the font height wide, rounded down but at least 1, so that text in a
    // tiny font still takes up room.
    const int charWidth = std::max(1, height / 2);
    // Counts characters, not bytes: "på" is three bytes in UTF-8 but two characters, so at height
    // 15 it measures 2 * 7 = 14.
    return {static_cast<int>(Utf8Length(text)) * charWidth, height};
}

CTextMetrics CRecordingCanvas::GetTextMetrics() {
    const int height = FontHeight();
    // The last two values add up to the first despite the integer division: 15 gives 12 and 3.
    return {height, height - height / 5, height / 5};
}

void CRecordingCanvas::SetTextAlign(TextAlignX x, TextAlignY y) {
    log.push_back(std::string("align ") + kAlignX[static_cast<int>(x)] + " " + kAlignY[static_cast<int>(y)]);
}

void CRecordingCanvas::SetTextColour(COLORREF colour) {
    log.push_back("textcolour " + Colour(colour));
}

void CRecordingCanvas::PaintText(CPoint anchor, std::string_view text) {
    log.push_back("text " + Point(anchor) + " \"" + std::string(text) + "\"");
}

void CRecordingCanvas::SelectPen(const CPen& pen) {
    log.push_back(FormatString("pen %s %d ", kPenStyles[static_cast<int>(pen.style)], pen.width) +
                  Colour(pen.colour));
}

void CRecordingCanvas::SelectBrush(const CBrush& brush) {
    // The colour of a hollow brush is left out, so two that differ only in colour log alike.
    log.push_back(brush.style == BrushStyle::Hollow ? std::string("brush hollow")
                                                    : "brush " + Colour(brush.colour));
}

void CRecordingCanvas::DrawLine(CPoint from, CPoint to) {
    log.push_back("line " + Point(from) + " " + Point(to));
}

void CRecordingCanvas::DrawPolyline(std::span<const CPoint> points) {
    log.push_back("polyline" + Points(points));
}

void CRecordingCanvas::DrawRectangle(const CRect& rect) {
    log.push_back("rectangle " + Rect(rect));
}

void CRecordingCanvas::DrawPolygon(std::span<const CPoint> points) {
    log.push_back("polygon" + Points(points));
}

void CRecordingCanvas::DrawPie(const CRect& box, CPoint start, CPoint end) {
    log.push_back("pie " + Rect(box) + " " + Point(start) + " " + Point(end));
}

void CRecordingCanvas::FillRect(const CRect& rect, COLORREF colour) {
    log.push_back("fill " + Rect(rect) + " " + Colour(colour));
}

void CRecordingCanvas::FrameRect(const CRect& rect, COLORREF colour) {
    log.push_back("frame " + Rect(rect) + " " + Colour(colour));
}

void CRecordingCanvas::InvertPolygon(std::span<const CPoint> points) {
    log.push_back("invert" + Points(points));
}

void CRecordingCanvas::DrawImage(const CImage& image, const CRect& dest) {
    // Identifies the image by resource id and size; its pixels do not reach the log.
    log.push_back(FormatString("image %d %dx%d ", image.resourceId, image.width, image.height) + Rect(dest));
}

void CRecordingCanvas::PushClip(const CRect& rect) {
    // Stores each clip already cut to the one around it, so PopClip restores the outer clip by
    // dropping the last entry. After 0,0 100,100, pushing 50,50 150,150 logs "clip 50,50 100,100".
    clips.push_back(clips.empty() ? rect : clips.back().Intersect(rect));
    log.push_back("clip " + Rect(clips.back()));
}

void CRecordingCanvas::PopClip() {
    // A pop without a matching push leaves the stack empty but is still logged.
    if (!clips.empty()) {
        clips.pop_back();
    }
    log.push_back("unclip");
}
