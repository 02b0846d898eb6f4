// ui/RecordingCanvas.h: a canvas for tests that logs every drawing and state call.
#pragma once

#include "ui/Canvas.h"

#include <string>
#include <vector>

// Fixed metrics: a font of h tenths of a point is H = round(h × dpiY / 720) units high, every
// character (code point) is max(1, H / 2) units wide, the ascent is H − H / 5. Queries are
// not logged; each other call appends one line, for example "text 10,20 \"Side 1 av 3\"".
class CRecordingCanvas : public CCanvas {
public:
    explicit CRecordingCanvas(CanvasDevice device = CanvasDevice::Screen, int dpiX = 96, int dpiY = 96);

    const std::vector<std::string>& GetLog() const { return log; }
    void ClearLog() { log.clear(); }
    const CFontSpec& GetFont() const { return font; }
    int GetClipDepth() const { return static_cast<int>(clips.size()); }

    CanvasDevice GetDevice() const override { return device; }
    int GetDpiX() const override { return dpiX; }
    int GetDpiY() const override { return dpiY; }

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
    int FontHeight() const;

    CanvasDevice device;
    int dpiX;
    int dpiY;
    CFontSpec font;
    std::vector<CRect> clips;
    std::vector<std::string> log;
};
