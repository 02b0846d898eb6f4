// results/TableDraw.cpp: how the viewer measures, lays out, shades and draws a table.
#include "results/Table.h"

#include "results/FittedText.h"
#include "results/ItemView.h"
#include "ui/CanvasText.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>

namespace {

// Measures a table's cells in device units, cuts columns that are too wide, splits the rows over
// pages and paints the result. Layout must run first: it fills the widths, heights and title that
// the other methods read, and leaves the table as one piece. BreakOverPages may then replace that
// piece with one per page, and Draw paints whatever pieces there are. Rows are counted in bands:
// band 0 is the title, band 1 is cell row 0, and body rows start at band 2, so a band's cell row
// is band - 1. Bands 0 and 1 form the head, which is repeated on top of each piece.
constexpr double kCellMarginYMm = 0.5;
// A cut column still shows as much of its text as this many figures take.
constexpr int kLeastCutFigures = 24;

constexpr COLORREF kLight = RGB(224, 224, 224);
constexpr COLORREF kDark = RGB(208, 208, 208);
constexpr COLORREF kSelectedLight = RGB(238, 238, 0);
constexpr COLORREF kSelectedDark = RGB(221, 221, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The widest width to which the columns wider than it are cut that takes `excess` from them, but
// no less than `least` [device units].
int WidthToCutTo(const std::vector<std::int32_t>& widths, int excess, int least) {
    // The cut shrinks or stays equal as the cap grows, which is what lets the search below halve
    // its range.
    const auto cutBy = [&widths](int cap) {
        int cut = 0;
        for (const std::int32_t w : widths) {
            cut += std::max(0, w - cap);
        }
        return cut;
    };
    int cap = least;
    int tooWide = *std::max_element(widths.begin(), widths.end()); // cuts nothing
    // Inside the loop `cap` always cuts enough and `tooWide` never does, until they are
    // neighbours. Widths 100, 300 and 200 with an excess of 120 give 190, which cuts 110 + 10; 191
    // would cut only 118. If even `least` cuts too little, the loop is skipped and the table stays
    // wider than asked.
    while (cutBy(cap) >= excess && tooWide - cap > 1) {
        const int middle = cap + (tooWide - cap) / 2;
        (cutBy(middle) >= excess ? cap : tooWide) = middle;
    }
    return cap;
}

} // namespace

void CTable::SetCellMargins(CCanvas& canvas) {
    padX = TextMarginX(canvas, View());
    padY = View().MmToDeviceY(kCellMarginYMm);
}

void CTable::MeasureColumns(CCanvas& canvas) {
    widths.assign(static_cast<std::size_t>(GetColumns()), 0);
    canvas.SelectFont(View().GetFonts().body);
    // The font's own height is the floor, so rows of empty cells still get a full line. One height
    // serves all rows.
    rowHeight = canvas.GetTextMetrics().height;
    for (std::int32_t r = 0; r < GetRows(); ++r) {
        for (std::int32_t c = 0; c < GetColumns(); ++c) {
            const CSize size = canvas.GetTextExtent(GetCell(r, c));
            std::int32_t& w = widths[static_cast<std::size_t>(c)];
            w = std::max(w, size.cx);
            rowHeight = std::max(rowHeight, size.cy);
        }
    }
}

// A margin stands before each column and after the last: widths 100 and 50 with padX 4 give 150 +
// 3 * 4 = 162.
int CTable::TableWidth() const {
    return std::accumulate(widths.begin(), widths.end(), 0) + (GetColumns() + 1) * padX;
}

// All spare width goes to the first column, so the others keep their measured or cut widths.
bool CTable::WidenFirstColumn(int width) {
    const int spare = width - TableWidth();
    if (spare <= 0 || widths.empty()) {
        return false;
    }
    widths.front() += spare;
    return true;
}

// Dividing by a scale below 1 gives a larger width: with 0.75, 600 becomes 800. Columns are cut
// only beyond that, so Layout can leave a table wider than its `width`.
int CTable::WidthBeforeCutting(int width) const {
    const IItemView& view = View();
    const double smallest =
        ScaleDownTo(kSmallestBodyTextTenthsPt, view.GetFonts().body.heightTenthsPt, view.GetUnitsPerInch());
    // The limit is applied while the number is still a double, since converting one beyond int's
    // range is undefined.
    return static_cast<int>(std::min(width / smallest, static_cast<double>(std::numeric_limits<int>::max())));
}

void CTable::CutWideColumns(CCanvas& canvas, int width) {
    // An empty shownCells tells ShownCell to use the full texts, so each early return below leaves
    // the table uncut.
    shownCells.clear();
    const int excess = TableWidth() - width;
    if (excess <= 0 || widths.empty()) {
        return;
    }
    const int cap = WidthToCutTo(widths, excess, LeastCutWidth(canvas));
    if (cap >= *std::max_element(widths.begin(), widths.end())) {
        return;
    }
    shownCells.reserve(static_cast<std::size_t>(GetRows()) * static_cast<std::size_t>(GetColumns()));
    // Cells are stored row by row, the order in which ShownCell indexes them. The widths must stay
    // uncut until this loop ends, because they decide which columns are cut.
    for (std::int32_t r = 0; r < GetRows(); ++r) {
        for (std::int32_t c = 0; c < GetColumns(); ++c) {
            const bool cut = widths[static_cast<std::size_t>(c)] > cap;
            shownCells.push_back(cut ? ElideText(canvas, GetCell(r, c), cap) : GetCell(r, c));
        }
    }
    for (std::int32_t& w : widths) {
        w = std::min(w, cap);
    }
}

int CTable::LeastCutWidth(CCanvas& canvas) const {
    canvas.SelectFont(View().GetFonts().body);
    return canvas.GetTextExtent(std::string(kLeastCutFigures, '0')).cx;
}

// Needs the final column widths, and sets the titleHeight that BandHeight(0) uses. The larger of
// the two widths matters when there are no columns, as TableWidth is then a single margin.
void CTable::FitTitle(CCanvas& canvas, int width) {
    shownTitle = FitText(canvas, View().GetTitleFont(), title, std::max(width, TableWidth()) - 2 * padX,
                         GetSharedTitleBeginning());
    titleHeight = canvas.GetTextExtent(shownTitle.text).cy;
}

const std::string& CTable::ShownCell(std::int32_t row, std::int32_t column) const {
    if (shownCells.empty()) {
        return GetCell(row, column);
    }
    return shownCells[static_cast<std::size_t>(row) * static_cast<std::size_t>(GetColumns()) +
                      static_cast<std::size_t>(column)];
}

// With left 10, padX 4 and a first width of 100, column 0 starts at 14 and column 1 at 14 + 100 +
// 4 = 118.
int CTable::ColumnLeft(int left, int column) const {
    int x = left + padX;
    for (int c = 0; c < column; ++c) {
        x += widths[static_cast<std::size_t>(c)] + padX;
    }
    return x;
}

// The order counts: TableWidth needs the margins and measured widths, cutting comes before
// widening, and the title is fitted to the outcome. The last padY is the strip under the last row.
// A title of 20, three rows of 12 and padY 2 give 22 + 42 + 2 = 66.
int CTable::Layout(CPoint topLeft, int width, CCanvas& canvas) {
    SetCellMargins(canvas);
    MeasureColumns(canvas);
    CutWideColumns(canvas, WidthBeforeCutting(width));
    WidenFirstColumn(width);
    FitTitle(canvas, width);
    const int height = BandHeight(0) + GetRows() * (rowHeight + padY) + padY;
    return SetLaidOut(CRect(topLeft.x, topLeft.y, topLeft.x + TableWidth(), topLeft.y + height));
}

int CTable::SetLaidOut(const CRect& laidOut) {
    rect = laidOut;
    // Kept apart from rect, whose height also takes in page gaps and repeated heads once the table
    // is broken over pages.
    wholeHeight = rect.Height();
    pieces.assign(1, CPiece{rect.top, rect.bottom, 2, GetRows() + 1});
    return rect.bottom;
}

// A table without rows has only its title as head.
int CTable::HeadBands() const {
    return std::clamp(GetRows() + 1, 0, 2);
}

int CTable::GetHeadHeight() const {
    int height = 0;
    for (int band = 0; band < HeadBands(); ++band) {
        height += BandHeight(band);
    }
    return height;
}

int CTable::RowsHeight() const {
    int rows = 0;
    for (int band = 2; band <= GetRows(); ++band) {
        rows += BandHeight(band);
    }
    return rows;
}

int CTable::GetTallestPart() const {
    int tallest = 0;
    for (int band = 2; band <= GetRows(); ++band) {
        tallest = std::max(tallest, BandHeight(band));
    }
    // The whole table, less its rows, is the head and what lies under the last row.
    return wholeHeight - RowsHeight() + tallest;
}

// Each piece holds at least one row: a row taller than a page's band begins a band and is cut at
// its foot.
int CTable::BreakOverPages(const CPageBands& bands) {
    // Without a page height the table stays in one piece; this also keeps pageTop from dividing by
    // zero.
    if (bands.pageHeight <= 0) {
        return rect.bottom;
    }
    const int head = GetHeadHeight();
    // Rounds down to the start of the page: with pages of 1000, y 2350 gives 2000.
    const auto pageTop = [&bands](int y) { return y / bands.pageHeight * bands.pageHeight; };
    const int below = wholeHeight - head - RowsHeight(); // under the last band
    pieces.clear();
    CPiece piece{rect.top, 0, 2, 2};
    int y = rect.top + head;
    for (int band = 2; band <= GetRows(); ++band) {
        const int height = BandHeight(band);
        const bool alone = band == piece.firstBand;
        const bool atBandTop = piece.top == pageTop(piece.top) + bands.top;
        // With a band of 50 to 950, table top 850, head 36, rows of 14 and 2 below, four rows end
        // at 942. A fifth would need 958, so the piece closes at 944 and the next starts at 1050.
        // If not even the first row fits, the whole piece moves on, unless it already starts at a
        // band's top, where moving gains nothing.
        if (y + height + below > pageTop(piece.top) + bands.bottom && !(alone && atBandTop)) {
            if (!alone) {
                piece.bottom = y + below;
                pieces.push_back(piece);
                piece.firstBand = band;
            }
            piece.top = pageTop(piece.top) + bands.pageHeight + bands.top;
            y = piece.top + head;
        }
        y += height;
        piece.endBand = band + 1;
    }
    piece.bottom = y + below;
    pieces.push_back(piece);
    // rect now runs from the first piece to the last, gaps between pages included.
    rect.top = pieces.front().top;
    rect.bottom = piece.bottom;
    return rect.bottom;
}

std::vector<CRect> CTable::GetParts() const {
    std::vector<CRect> parts;
    for (const CPiece& piece : pieces) {
        parts.emplace_back(rect.left, piece.top, rect.right, piece.bottom);
    }
    return parts;
}

std::vector<std::int32_t> CTable::GetFirstRowOfParts() const {
    std::vector<std::int32_t> rows;
    for (const CPiece& piece : pieces) {
        rows.push_back(piece.firstBand - 1);
    }
    return rows;
}

CSize CTable::CopySize() const {
    return {rect.Width(), wholeHeight};
}

void CTable::DrawCopy(CCanvas& canvas) {
    const CPiece whole{rect.top, rect.top + wholeHeight, 2, GetRows() + 1};
    // Passing the table's own corner as the visible origin puts the copy at the canvas's origin,
    // as one piece even when the table is broken over pages.
    DrawPieces(canvas, CRect(rect.TopLeft(), CopySize()), std::span(&whole, 1));
}

void CTable::ForEachBand(const CPiece& piece, int top,
                         const std::function<void(int band, int top)>& visit) const {
    const auto next = [&](int band) {
        visit(band, top);
        top += BandHeight(band);
    };
    for (int band = 0; band < HeadBands(); ++band) {
        next(band);
    }
    for (int band = piece.firstBand; band < piece.endBand; ++band) {
        next(band);
    }
}

std::optional<CRect> CTable::DrawBackground(CCanvas& canvas, const CRect& visible,
                                            const CPiece& piece) const {
    const CRect part(rect.left, piece.top, rect.right, piece.bottom);
    if (!part.Meets(visible)) {
        return std::nullopt;
    }
    // Moves the piece from document to canvas coordinates: a top of 1050 seen from 1000 is drawn
    // at 50.
    const CRect box = part.Offset(CPoint() - visible.TopLeft());
    canvas.SelectFont(shownTitle.font);
    // The shading fills whole bands, so it has to come before the title text.
    DrawRowShading(canvas, box, piece);
    canvas.SetTextAlign(TextAlignX::Center, TextAlignY::Top);
    canvas.DrawText({(box.left + box.right) / 2, box.top + padY}, shownTitle.text);
    // DrawRows relies on the body font being selected here.
    canvas.SelectFont(View().GetFonts().body);
    return box;
}

void CTable::Draw(CCanvas& canvas, const CRect& visible) {
    DrawPieces(canvas, visible, pieces);
}

void CTable::DrawPieces(CCanvas& canvas, const CRect& visible, std::span<const CPiece> shown) const {
    for (const CPiece& piece : shown) {
        if (const std::optional<CRect> box = DrawBackground(canvas, visible, piece)) {
            DrawRows(canvas, *box, piece);
        }
    }
}

void CTable::DrawRows(CCanvas& canvas, const CRect& box, const CPiece& piece) const {
    // Column 0 is drawn without a check of its own below.
    if (GetColumns() <= 0) {
        return;
    }
    ForEachBand(piece, box.top, [&](int band, int top) {
        if (band == 0) {
            return;
        }
        const int row = band - 1;
        const int y = top + padY;
        canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
        canvas.DrawText({ColumnLeft(box.left, 0), y}, ShownCell(row, 0));
        canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Top);
        for (std::int32_t c = 1; c < GetColumns(); ++c) {
            // Right-aligned text is placed by its right edge, hence the column's width added to
            // its left.
            canvas.DrawText({ColumnLeft(box.left, c) + widths[static_cast<std::size_t>(c)], y},
                            ShownCell(row, c));
        }
    });
}

int CTable::BandHeight(int band) const {
    return (band == 0 ? titleHeight : rowHeight) + padY;
}

COLORREF CTable::BandColour(int band, bool selectedOnScreen) const {
    // Bands 0 and 1 are both light, 2 is dark, 3 light. The shade follows the band's number in the
    // table, so a row keeps it wherever a page break falls.
    const bool light = band == 0 || (band - 1) % 2 == 0;
    if (selectedOnScreen) {
        return light ? kSelectedLight : kSelectedDark;
    }
    return light ? kLight : kDark;
}

void CTable::DrawRowShading(CCanvas& canvas, const CRect& box, const CPiece& piece) const {
    const bool selectedOnScreen = ShowsSelection(canvas);
    ForEachBand(piece, box.top, [&](int band, int top) {
        canvas.FillRect(CRect(box.left, top, box.right, top + BandHeight(band)),
                        BandColour(band, selectedOnScreen));
    });
    canvas.FrameRect(box, kBlack);
    canvas.SelectPen(CPen{PenStyle::Solid, 1, kBlack});
    const int ruleY = box.top + BandHeight(0) + BandHeight(1);
    canvas.DrawLine({box.left, ruleY}, {box.right, ruleY});
}
