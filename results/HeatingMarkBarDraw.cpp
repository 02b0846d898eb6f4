// results/HeatingMarkBarDraw.cpp: how the viewer lays out and draws the heating-mark bar.
#include "results/HeatingMarkBar.h"

#include "platform/Numbers.h"
#include "results/HeatingMark.h"
#include "results/ItemView.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Colours of the cells, best first.
constexpr std::array<COLORREF, kHeatingMarkBounds.size()> kCellColours{
    RGB(16, 146, 59), RGB(77, 174, 48), RGB(247, 234, 24), RGB(249, 184, 19), RGB(224, 8, 15)};
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kCells = static_cast<int>(kHeatingMarkBounds.size());

// "< 30,0 %" … "< 82,5 %", and ">= 82,5 %" for the last cell.
// The building's share, printed under the bar.
std::string ShareText(float value) {
    return FormatDecimalComma(kHeatingShareFormat, value);
}

std::string CellLabel(int cell) {
    if (cell + 1 == kCells) {
        return FormatDecimalComma(">= %.1f %%", kHeatingMarkBounds[1]);
    }
    return FormatDecimalComma("< %.1f %%", kHeatingMarkBounds[static_cast<std::size_t>(kCells - 1 - cell)]);
}

} // namespace

// The cells' labels and the share's line are drawn in the heading-2 font under the title. Where the
// band is narrower than five cells as wide as their labels, or than the share's line, the item
// takes the width they need, so that the page makes it smaller as a whole; the title, at its own
// font, widens it as far as the page's room and is cut short beyond that. A cell is as tall as its
// label with half a body line above and below it.
int CHeatingMarkBar::Layout(CPoint topLeft, int width, CCanvas& canvas) {
    const IItemView& view = View();
    heights = MeasureTitle(canvas, view.GetFonts(), title);
    std::array<std::string, kCells> labels;
    for (int i = 0; i < kCells; ++i) {
        labels[static_cast<std::size_t>(i)] = CellLabel(i);
    }
    const int cellWidth = WidestText(canvas, labels) + 2 * view.MmToDeviceX(2);
    CChartTitle fitted =
        FitTitle(canvas, view, title, GetSharedTitleBeginning(),
                 std::max({width, kCells * cellWidth, canvas.GetTextExtent(ShareText(value)).cx}));
    shownTitle = std::move(fitted.shown);
    titleHeight = canvas.GetTextExtent(shownTitle.text).cy;
    cellHeight = std::max(heights.heading1, heights.heading2 + heights.body);
    rect = CRect(topLeft.x, topLeft.y, topLeft.x + fitted.width,
                 topLeft.y + titleHeight + heights.heading2 + cellHeight +
                     std::max(heights.heading1, 2 * heights.heading2));
    return rect.bottom;
}

void CHeatingMarkBar::Draw(CCanvas& canvas, const CRect& visible) {
    const std::optional<CRect> shown = BeginChart(canvas, rect, visible, ShowsSelection(canvas), shownTitle);
    if (!shown) {
        return;
    }
    canvas.SelectFont(View().GetFonts().heading2);
    const int width = shown->Width() / kCells;
    const int cellsTop = shown->top + titleHeight + heights.heading2;
    CRect cell(shown->left, cellsTop, shown->left + width, cellsTop + cellHeight);
    const CRect first = cell;
    canvas.SetTextColour(kWhite);
    canvas.SetTextAlign(TextAlignX::Center, TextAlignY::Top);
    for (int i = 0; i < kCells; ++i, cell = cell.Offset({width, 0})) {
        canvas.FillRect(cell, kCellColours[static_cast<std::size_t>(i)]);
        canvas.FrameRect(cell, kBlack);
        canvas.DrawText({(cell.left + cell.right) / 2, cell.top + heights.body / 2}, CellLabel(i));
    }
    if (const std::optional<int> at = HeatingMarkCell(value)) {
        const int centre = first.left + *at * width + width / 2;
        const int half = heights.heading2 / 2;
        const CPoint pointer[] = {{centre, first.top},
                                  {centre - half, first.top - heights.heading2},
                                  {centre + half, first.top - heights.heading2}};
        canvas.SelectPen(CPen{PenStyle::None, 0, kBlack});
        canvas.SelectBrush(CBrush{BrushStyle::Solid, kBlack});
        canvas.DrawPolygon(pointer);
    }
    canvas.SetTextColour(kBlack);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    canvas.DrawText({shown->left, first.bottom + heights.heading2}, ShareText(value));
}
