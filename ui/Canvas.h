// ui/Canvas.h: the one drawing interface of custom controls and result items.
#pragma once

#include "platform/Colour.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// A font by face and size in tenths of a point; each canvas scales it for its own device.
struct CFontSpec {
    std::string face = "Arial";
    int heightTenthsPt = 100;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const CFontSpec&, const CFontSpec&) = default;
};

enum class PenStyle { Solid, Dot, None };
struct CPen {
    PenStyle style = PenStyle::Solid;
    int width = 1; // [device units]; 0 draws one unit wide
    COLORREF colour = RGB(0, 0, 0);
};

// A hollow brush fills nothing.
enum class BrushStyle { Solid, Hollow };
struct CBrush {
    BrushStyle style = BrushStyle::Solid;
    COLORREF colour = RGB(255, 255, 255);
};

// Where the anchor point of a text lies on the text's box.
enum class TextAlignX { Left, Center, Right };
enum class TextAlignY { Top, Baseline, Bottom };

struct CTextMetrics {
    int height = 0;  // [device units]
    int ascent = 0;  // [device units], top to baseline
    int descent = 0; // [device units], baseline to bottom
};

// What the canvas draws on: items shade differently on screen than on paper or in copies.
enum class CanvasDevice { Screen, Printer, Vector };

// State (font, pen, brush, text alignment and colour, clip) stays selected until changed.
// Text is always drawn with a transparent background. Coordinates are device units, y down.
class CCanvas {
public:
    virtual ~CCanvas() = default;

    virtual CanvasDevice GetDevice() const = 0;
    virtual int GetDpiX() const = 0;
    virtual int GetDpiY() const = 0;

    // Text. A text of more than kMostShownChars characters (code points) is measured and drawn
    // as its first kMostShownChars - 1 and "…": no page shows more of one text, and a text of
    // millions of letters (a name read from a file) would take seconds at every measuring.
    static constexpr std::size_t kMostShownChars = 4096;
    virtual void SelectFont(const CFontSpec& font) = 0;
    CSize GetTextExtent(std::string_view text);
    virtual CTextMetrics GetTextMetrics() = 0;
    virtual void SetTextAlign(TextAlignX x, TextAlignY y) = 0;
    virtual void SetTextColour(COLORREF colour) = 0;
    void DrawText(CPoint anchor, std::string_view text);

    // Lines and shapes: outlines with the pen, insides with the brush
    virtual void SelectPen(const CPen& pen) = 0;
    virtual void SelectBrush(const CBrush& brush) = 0;
    virtual void DrawLine(CPoint from, CPoint to) = 0;
    virtual void DrawPolyline(std::span<const CPoint> points) = 0;
    virtual void DrawRectangle(const CRect& rect) = 0;
    // A closed polygon filled by the alternate (even-odd) rule.
    virtual void DrawPolygon(std::span<const CPoint> points) = 0;
    // The sector of the ellipse in `box` from the ray through `start` counter-clockwise to the
    // ray through `end`, as seen on the page.
    virtual void DrawPie(const CRect& box, CPoint start, CPoint end) = 0;
    // Fills with a colour, or draws a one-unit frame in it; neither uses the pen or brush.
    virtual void FillRect(const CRect& rect, COLORREF colour) = 0;
    virtual void FrameRect(const CRect& rect, COLORREF colour) = 0;

    // Inverts every pixel inside the closed polygon (alternate rule): white becomes black and
    // black white, so that inverting twice restores the picture. Devices without pixels (paper,
    // vector files) keep their picture.
    virtual void InvertPolygon(std::span<const CPoint> points) = 0;

    // The whole image stretched into `dest`.
    virtual void DrawImage(const CImage& image, const CRect& dest) = 0;

    // Clipping: each push narrows the clip to its intersection with `rect`; pop restores.
    virtual void PushClip(const CRect& rect) = 0;
    virtual void PopClip() = 0;

protected:
    // The device's own measuring and drawing of a text of at most kMostShownChars characters.
    virtual CSize MeasureText(std::string_view text) = 0;
    virtual void PaintText(CPoint anchor, std::string_view text) = 0;
};
