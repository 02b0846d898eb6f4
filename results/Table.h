// results/Table.h: a result table: a title, a header row and rows of texts under one label column.
#pragma once

#include "platform/Colour.h"
#include "results/FittedText.h"
#include "results/GraphicsItem.h"
#include "results/TableVal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The plain table of the reports. It owns its cells, row by row, the header row first; after
// every fill and every load the cells are exactly rows × columns. Every number is formatted by
// a builder before it becomes a cell. Base of the evaluation and the multi-line tables.
// The viewer measures, lays out, shades and draws it in TableDraw.cpp and gives its clipboard
// text in TableText.cpp.
class CTable : public CGraphicsItem {
public:
    CTable() = default;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Builders. Each replaces title and cells: one header cell per text of `headers` (the label
    // column's first), then per row label that label and its value cells. The value of row r
    // (from 0) and value column c (from 0) is entry r × (columns − 1) + c.
    //
    // Numbers: value column c is formatted with formats[c]; a column past the end of `formats`
    // takes the last format, and an empty list "%.0f" (see CTableVal for the decimal comma).
    void FillNumbers(std::string_view title, const std::vector<std::string>& headers,
                     const std::vector<std::string>& rowLabels, const std::vector<std::string>& formats,
                     std::span<const float> values);
    // Texts: the value cells are the texts of `cells`.
    void FillTexts(std::string_view title, const std::vector<std::string>& headers,
                   const std::vector<std::string>& rowLabels, const std::vector<std::string>& cells);

    // Stored layout: cells (object list), title, columns, rows; no base part. The cells come
    // before the counts that would refuse them, so loading refuses a list of more than kMaxCells
    // cells first: a report's table holds a few thousand at most.
    static constexpr std::size_t kMaxCells = 65536;
    void Serialize(CArchive& ar) override;

    std::int32_t GetColumns() const { return columns; }
    std::int32_t GetRows() const { return rows; } // the header row included
    const std::vector<std::unique_ptr<CTableVal>>& GetCells() const { return cells; }
    const std::string& GetCell(std::int32_t row, std::int32_t column) const;

    // Viewer: one title band as tall as the title, one band per row as tall as its text in the
    // body font, column 0 widened to the width offered; continued over pages, each page's piece
    // begins with the title and heading rows. The title, in its own font whatever the page makes
    // the table, is made smaller where it is wider than the width offered (FitText) and cut short
    // only below 5 pt; a table wider than the page may make smaller (down to
    // kSmallestBodyTextTenthsPt) cuts its widest columns' texts short, so that one long name never
    // makes its values smaller than that                                          (TableDraw.cpp)
    int Layout(CPoint topLeft, int width, CCanvas& canvas) override;
    void Draw(CCanvas& canvas, const CRect& visible) override;
    bool KeepsWidthWhenSmaller() const override { return true; }
    bool ContinuesOverPages() const override { return true; }
    int BreakOverPages(const CPageBands& bands) override;
    int GetTallestPart() const override;
    int GetHeadHeight() const override;
    std::vector<CRect> GetParts() const override;
    const std::vector<std::int32_t>& GetColumnWidths() const { return widths; }
    // Laid out, the height of row `row`'s band (row 0 the heading row), and the first row of each
    // part that GetParts gives [device units].
    int GetRowBandHeight(std::int32_t row) const { return BandHeight(row + 1); }
    std::vector<std::int32_t> GetFirstRowOfParts() const;

    // Clipboard text: title, then one line per row, columns padded and parted by tabs, the
    // data columns' "1.5 kWh" as "1,5<tab>kWh"                                (TableText.cpp)
    std::string GetText() const override;

protected:
    // The table on one page [page space]: its title and heading rows, then its bands from
    // `firstBand` to before `endBand` (band 1 + i being row i).
    struct CPiece {
        int top = 0;
        int bottom = 0;
        int firstBand = 2;
        int endBand = 2;
    };

    CSize CopySize() const override;
    void DrawCopy(CCanvas& canvas) override;

    // Cell margins from millimetres, the horizontal one at least a share of the body text's
    // height: at any font size the columns keep a gap. Then the column widths and the row height
    // from the cells, the heading row's too, each measured in the body font it is drawn in: a row
    // is as tall as a line of it, whatever the headings' size.
    void SetCellMargins(CCanvas& canvas);
    void MeasureColumns(CCanvas& canvas);
    // Sum of the column widths and the margins between and beside them.
    int TableWidth() const;
    // Gives column 0 whatever `width` has beyond the table; false when it has nothing more.
    bool WidenFirstColumn(int width);
    // The title as drawn, fitted (FitText) to `width` or the table, whichever is wider, less the
    // margins beside it, and its band's text height: in the title font, or smaller where it is
    // wider than that.
    void FitTitle(CCanvas& canvas, int width);
    // The text of a cell as drawn: cut short where its column was.
    const std::string& ShownCell(std::int32_t row, std::int32_t column) const;
    // The narrowest a column is made for the texts it cuts short: 24 figures of the body font,
    // which it selects [device units].
    int LeastCutWidth(CCanvas& canvas) const;
    // x where column `column` begins, for a table whose left edge is `left`.
    int ColumnLeft(int left, int column) const;
    // The laid-out rectangle, the whole table one piece; its bottom.
    int SetLaidOut(const CRect& laidOut);
    // The bands, frame and rule, and the title centred at the top of `piece`, then the body
    // font; the piece's box in output coordinates, or nothing when it is not in `visible`.
    std::optional<CRect> DrawBackground(CCanvas& canvas, const CRect& visible, const CPiece& piece) const;
    // Fills the piece's bands, frames `box` (output coordinates) and rules under the heading row.
    void DrawRowShading(CCanvas& canvas, const CRect& box, const CPiece& piece) const;
    // The texts of the rows of `piece`, drawn in `box`.
    virtual void DrawRows(CCanvas& canvas, const CRect& box, const CPiece& piece) const;
    // Calls `visit` with each band of `piece` and that band's top, the first band's being `top`.
    void ForEachBand(const CPiece& piece, int top, const std::function<void(int band, int top)>& visit) const;
    // Band 0 is the title, band 1 + i row i (the heading row is row 0) [device units].
    virtual int BandHeight(int band) const;
    virtual COLORREF BandColour(int band, bool selectedOnScreen) const;

    std::int32_t padX = 0;              // [device units] horizontal cell margin
    std::int32_t padY = 0;              // [device units] vertical cell margin
    std::int32_t rowHeight = 0;         // [device units] text height of a row, in the body font
    std::int32_t titleHeight = 0;       // [device units] of the title as drawn
    std::vector<std::int32_t> widths{}; // [device units] one per column
    CFittedText shownTitle;             // the title as drawn, and its font

private:
    // How wide the table may be laid out in `width`: as much wider as the page may make it smaller.
    int WidthBeforeCutting(int width) const;
    // Where the table is wider than `width`, its widest columns are made as narrow as one another
    // until it is not, but none narrower than LeastCutWidth; the cells of the columns cut are cut
    // short to that width.
    void CutWideColumns(CCanvas& canvas, int width);
    void DrawPieces(CCanvas& canvas, const CRect& visible, std::span<const CPiece> shown) const;
    // The title band and the heading row's, which begin every piece (fewer in a table without rows).
    int HeadBands() const;
    // The rows under the heading row, in one piece [device units].
    int RowsHeight() const;

    // Makes the value cell at value index `index` for value column `column` (from 0).
    using ValueCellMaker = std::function<std::unique_ptr<CTableVal>(std::size_t index, std::size_t column)>;
    void Fill(std::string_view title, const std::vector<std::string>& headers,
              const std::vector<std::string>& rowLabels, std::size_t valuesGiven,
              const ValueCellMaker& makeCell);

    std::int32_t columns = 0; // the label column included
    std::int32_t rows = 0;    // the header row included
    std::vector<std::unique_ptr<CTableVal>> cells;

    std::vector<std::string> shownCells; // set by Layout: row by row where a column is cut, else empty
    // Viewer layout, set by SetLaidOut and BreakOverPages
    int wholeHeight = 0;        // [device units] of the table in one piece
    std::vector<CPiece> pieces; // one per page it lies on, from the first
};
