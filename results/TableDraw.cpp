// results/TableDraw.cpp: how the viewer measures, lays out, shades and draws a table.
#include "results/Table.h"

#include "results/ItemView.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

constexpr double kCellMarginXMm = 2;
constexpr double kCellMarginYMm = 0.5;

constexpr COLORREF kLight = RGB(224, 224, 224);
constexpr COLORREF kDark = RGB(208, 208, 208);
constexpr COLORREF kSelectedLight = RGB(238, 238, 0);
constexpr COLORREF kSelectedDark = RGB(221, 221, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

} // namespace

void CTable::SetCellMargins() {
    padX = View().MmToDeviceX(kCellMarginXMm);
    padY = View().MmToDeviceY(kCellMarginYMm);
}

void CTable::MeasureColumns(CCanvas& canvas) {
    const CReportFonts& fonts = View().GetFonts();
    widths.assign(static_cast<std::size_t>(GetColumns()), 0);
    rowHeight = 0;
    canvas.SelectFont(fonts.heading2);
    for (std::int32_t c = 0; c < GetColumns(); ++c) {
        const CSize size = canvas.GetTextExtent(GetCell(0, c));
        widths[static_cast<std::size_t>(c)] = size.cx;
        rowHeight = size.cy;
    }
    canvas.SelectFont(fonts.body);
    for (std::int32_t r = 1; r < GetRows(); ++r) {
        for (std::int32_t c = 0; c < GetColumns(); ++c) {
            const CSize size = canvas.GetTextExtent(GetCell(r, c));
            std::int32_t& w = widths[static_cast<std::size_t>(c)];
            w = std::max(w, size.cx);
            rowHeight = std::max(rowHeight, size.cy);
        }
    }
}

int CTable::TableWidth() const {
    return std::accumulate(widths.begin(), widths.end(), 0) + (GetColumns() + 1) * padX;
}

bool CTable::WidenFirstColumn(int width) {
    const int spare = width - TableWidth();
    if (spare <= 0 || widths.empty()) {
        return false;
    }
    widths.front() += spare;
    return true;
}

int CTable::ColumnLeft(int left, int column) const {
    int x = left + padX;
    for (int c = 0; c < column; ++c) {
        x += widths[static_cast<std::size_t>(c)] + padX;
    }
    return x;
}

int CTable::Layout(CPoint topLeft, int width, CCanvas& canvas) {
    SetCellMargins();
    MeasureColumns(canvas);
    WidenFirstColumn(width);
    const int pitch = rowHeight + padY;
    rect = CRect(topLeft.x, topLeft.y, topLeft.x + TableWidth(), topLeft.y + (GetRows() + 1) * pitch + padY);
    return rect.bottom;
}

std::optional<CRect> CTable::DrawBackground(CCanvas& canvas, const CRect& visible) const {
    if (!rect.Meets(visible)) {
        return std::nullopt;
    }
    const CRect box = rect.Offset(CPoint() - visible.TopLeft());
    const CReportFonts& fonts = View().GetFonts();
    canvas.SelectFont(fonts.heading2);
    DrawRowShading(canvas, box);
    canvas.SetTextAlign(TextAlignX::Center, TextAlignY::Top);
    canvas.DrawText({(box.left + box.right) / 2, box.top + padY}, title);
    canvas.SelectFont(fonts.body);
    return box;
}

void CTable::Draw(CCanvas& canvas, const CRect& visible) {
    const std::optional<CRect> shown = DrawBackground(canvas, visible);
    if (!shown) {
        return;
    }
    const CRect& box = *shown;
    const int pitch = rowHeight + padY;
    int y = box.top + pitch + padY;
    for (std::int32_t r = 0; r < GetRows() && GetColumns() > 0; ++r, y += pitch) {
        canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
        canvas.DrawText({ColumnLeft(box.left, 0), y}, GetCell(r, 0));
        canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Top);
        for (std::int32_t c = 1; c < GetColumns(); ++c) {
            canvas.DrawText({ColumnLeft(box.left, c) + widths[static_cast<std::size_t>(c)], y},
                            GetCell(r, c));
        }
    }
}

int CTable::BandHeight(int) const {
    return rowHeight + padY;
}

COLORREF CTable::BandColour(int band, bool selectedOnScreen) const {
    const bool light = band == 0 || (band - 1) % 2 == 0;
    if (selectedOnScreen) {
        return light ? kSelectedLight : kSelectedDark;
    }
    return light ? kLight : kDark;
}

void CTable::DrawRowShading(CCanvas& canvas, const CRect& box) const {
    const bool selectedOnScreen = ShowsSelection(canvas);
    int top = box.top;
    for (int band = 0; band <= GetRows(); ++band) {
        const int bottom = top + BandHeight(band);
        canvas.FillRect(CRect(box.left, top, box.right, bottom), BandColour(band, selectedOnScreen));
        top = bottom;
    }
    canvas.FrameRect(box, kBlack);
    canvas.SelectPen(CPen{PenStyle::Solid, 1, kBlack});
    const int ruleY = box.top + BandHeight(0) + BandHeight(1);
    canvas.DrawLine({box.left, ruleY}, {box.right, ruleY});
}
