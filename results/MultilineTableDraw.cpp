// results/MultilineTableDraw.cpp: the multi-line table's measuring, wrapping and drawing.
#include "results/MultilineTable.h"

#include "results/ItemView.h"
#include "ui/CanvasText.h"

#include <algorithm>
#include <numeric>
#include <optional>

// Starts both lists again from zero, so a new layout is not held to the column width or row
// heights that an earlier WrapLastColumn left. Row r goes to entry r + 1, and entry 0 stays 0
// until Layout puts the title's height there.
void CMultilineTable::MeasureCells(CCanvas& canvas) {
    widths.assign(static_cast<std::size_t>(GetColumns()), 0);
    rowHeights.assign(static_cast<std::size_t>(GetRows()) + 1, 0);
    canvas.SelectFont(View().GetFonts().body);
    for (std::int32_t r = 0; r < GetRows(); ++r) {
        std::int32_t& height = rowHeights[static_cast<std::size_t>(r) + 1];
        for (std::int32_t c = 0; c < GetColumns(); ++c) {
            const CSize size = MeasureLines(canvas, GetCell(r, c));
            std::int32_t& w = widths[static_cast<std::size_t>(c)];
            w = std::max(w, size.cx);
            height = std::max(height, size.cy);
        }
    }
}

void CMultilineTable::WrapLastColumn(CCanvas& canvas, int width) {
    if (widths.empty()) {
        return;
    }
    // Never narrower than its widest word, which stands alone on its line, up to LeastCutWidth (a
    // longer word is cut short where it is drawn), nor than one unit: the table is then as wide as
    // it is drawn, even where that is more than `width`.
    const int least = LeastCutWidth(canvas);
    std::int32_t& last = widths.back();
    // With a TableWidth() of 700, a `width` of 600 and a last column of 300, `asked` is 200. Where
    // the excess is as large as the column itself, it stops at 1.
    const std::int32_t asked = std::max(1, last - (TableWidth() - width));
    last = asked;
    for (std::int32_t r = 0; r < GetRows(); ++r) {
        // With `asked` 200 and `least` 250, a word 230 wide raises the column to 230, but one 400
        // wide raises it only to 250.
        last = std::max(last, std::min(least, MeasureWrapped(canvas, GetCell(r, GetColumns() - 1), asked).cx));
    }
    // Heights need a pass of their own: the loop above may widen the column until its last row,
    // and a wider column can take fewer lines.
    for (std::int32_t r = 0; r < GetRows(); ++r) {
        const CSize wrapped = MeasureWrapped(canvas, GetCell(r, GetColumns() - 1), last);
        std::int32_t& height = rowHeights[static_cast<std::size_t>(r) + 1];
        height = std::max(height, wrapped.cy);
    }
}

int CMultilineTable::Layout(CPoint topLeft, int width, CCanvas& canvas) {
    SetCellMargins(canvas);
    MeasureCells(canvas);
    if (!WidenFirstColumn(width)) {
        WrapLastColumn(canvas, width);
    }
    // The title is fitted only after the columns have their final widths, and its height then
    // fills the entry that MeasureCells left at 0.
    FitTitle(canvas, width);
    rowHeights.front() = titleHeight;
    // Each band, the title's included, adds one padY, as in BandHeight: heights of 20, 15 and 30
    // with a padY of 4 give 65 + 12 = 77.
    const int height =
        std::accumulate(rowHeights.begin(), rowHeights.end(), 0) + static_cast<int>(rowHeights.size()) * padY;
    return SetLaidOut(CRect(topLeft.x, topLeft.y, topLeft.x + TableWidth(), topLeft.y + height));
}

int CMultilineTable::BandHeight(int band) const {
    const auto index = static_cast<std::size_t>(band);
    // A band beyond the measured rows counts as padY alone instead of reading past the end.
    return (index < rowHeights.size() ? rowHeights[index] : 0) + padY;
}

void CMultilineTable::DrawRows(CCanvas& canvas, const CRect& box, const CPiece& piece) const {
    ForEachBand(piece, box.top, [&](int band, int top) {
        // Band 0 is the title, which is no cell; band b shows data row b - 1.
        if (band == 0) {
            return;
        }
        const int height = rowHeights[static_cast<std::size_t>(band)];
        for (std::int32_t c = 0; c < GetColumns(); ++c) {
            const CRect cell(CPoint(ColumnLeft(box.left, c), top),
                             CSize(widths[static_cast<std::size_t>(c)], height));
            DrawWrapped(canvas, GetCell(band - 1, c), cell);
        }
    });
}
