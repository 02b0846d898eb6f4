// tests/qt/TextTally.h: a canvas that draws through another and keeps each text it drew with the
// box the text covers (and each of its words), and its size, and each rule and frame it drew, for
// the tests that look for texts lost at a page's margins, drawn over one another or over a rule, or
// too small to read.
#pragma once

#include "results/DrawnTexts.h"
#include "ui/Canvas.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

class CTextTally : public CCanvas {
public:
    struct CDrawn {
        std::string text;
        CRect box;                // [device units] where the text lies, from its anchor, alignment and extent
        bool whole;               // inside every clip pushed at the time
        int clipDepth;            // how many clips were pushed
        int fontTenthsPt;         // the size it was drawn at
        std::vector<CRect> words; // the box of each run between spaces, in order
    };

    // Without `keepWords`, the words' boxes are left empty: measuring them is most of a tally's
    // work, which a test that only counts texts need not do.
    explicit CTextTally(CCanvas& inner, bool keepWords = true) : inner(inner), keepWords(keepWords) {}

    const std::vector<CDrawn>& GetDrawn() const { return drawn; }
    // The boxes of the straight lines and of the frames' sides drawn (AddRule, AddFrame).
    const std::vector<CRect>& GetRules() const { return rules; }
    void Clear() {
        drawn.clear();
        rules.clear();
    }
    // How often each non-empty text was drawn whole, under at least `depth` clips.
    std::map<std::string, int> WholeTexts(int depth) const {
        std::map<std::string, int> texts;
        for (const CDrawn& d : drawn) {
            if (d.whole && d.clipDepth >= depth && !d.text.empty()) {
                ++texts[d.text];
            }
        }
        return texts;
    }

    CanvasDevice GetDevice() const override { return inner.GetDevice(); }
    int GetDpiX() const override { return inner.GetDpiX(); }
    int GetDpiY() const override { return inner.GetDpiY(); }
    void SelectFont(const CFontSpec& font) override {
        fontTenthsPt = font.heightTenthsPt;
        inner.SelectFont(font);
    }
    CTextMetrics GetTextMetrics() override { return inner.GetTextMetrics(); }
    void SetTextAlign(TextAlignX x, TextAlignY y) override {
        alignX = x;
        alignY = y;
        inner.SetTextAlign(x, y);
    }
    void SetTextColour(COLORREF colour) override { inner.SetTextColour(colour); }
    void SelectPen(const CPen& pen) override {
        penWidth = pen.width;
        inner.SelectPen(pen);
    }
    void SelectBrush(const CBrush& brush) override { inner.SelectBrush(brush); }
    void DrawLine(CPoint from, CPoint to) override {
        AddRule(rules, from, to, penWidth);
        inner.DrawLine(from, to);
    }
    void DrawPolyline(std::span<const CPoint> points) override { inner.DrawPolyline(points); }
    void DrawRectangle(const CRect& rect) override { inner.DrawRectangle(rect); }
    void DrawPolygon(std::span<const CPoint> points) override { inner.DrawPolygon(points); }
    void DrawPie(const CRect& box, CPoint start, CPoint end) override { inner.DrawPie(box, start, end); }
    void FillRect(const CRect& rect, COLORREF colour) override { inner.FillRect(rect, colour); }
    void FrameRect(const CRect& rect, COLORREF colour) override {
        AddFrame(rules, rect);
        inner.FrameRect(rect, colour);
    }
    void InvertPolygon(std::span<const CPoint> points) override { inner.InvertPolygon(points); }
    void DrawImage(const CImage& image, const CRect& dest) override { inner.DrawImage(image, dest); }
    void PushClip(const CRect& rect) override {
        clips.push_back(clips.empty() ? rect : clips.back().Intersect(rect));
        inner.PushClip(rect);
    }
    void PopClip() override {
        if (!clips.empty()) {
            clips.pop_back();
        }
        inner.PopClip();
    }

protected:
    CSize MeasureText(std::string_view text) override { return inner.GetTextExtent(text); }
    void PaintText(CPoint anchor, std::string_view text) override {
        const CSize size = inner.GetTextExtent(text);
        CPoint topLeft = anchor;
        if (alignX != TextAlignX::Left) {
            topLeft.x -= alignX == TextAlignX::Center ? size.cx / 2 : size.cx;
        }
        if (alignY == TextAlignY::Baseline) {
            topLeft.y -= inner.GetTextMetrics().ascent;
        } else if (alignY == TextAlignY::Bottom) {
            topLeft.y -= size.cy;
        }
        const CRect box(topLeft, size);
        const bool whole = clips.empty() || clips.back().Intersect(box) == box;
        drawn.push_back({std::string(text), box, whole, static_cast<int>(clips.size()), fontTenthsPt,
                         keepWords ? Words(text, box) : std::vector<CRect>{}});
        inner.DrawText(anchor, text);
    }

private:
    // Each word's share of the text's box, from the width of the text before it.
    std::vector<CRect> Words(std::string_view text, const CRect& box) {
        std::vector<CRect> words;
        for (std::size_t begin = 0; begin < text.size();) {
            const std::size_t end = std::min(text.find(' ', begin), text.size());
            if (end > begin) {
                words.emplace_back(box.left + inner.GetTextExtent(text.substr(0, begin)).cx, box.top,
                                   box.left + inner.GetTextExtent(text.substr(0, end)).cx, box.bottom);
            }
            begin = end + 1;
        }
        return words;
    }

    CCanvas& inner;
    bool keepWords;
    int fontTenthsPt = 0;
    int penWidth = 0;
    TextAlignX alignX = TextAlignX::Left;
    TextAlignY alignY = TextAlignY::Top;
    std::vector<CRect> clips; // each the intersection of those pushed so far
    std::vector<CDrawn> drawn;
    std::vector<CRect> rules;
};
