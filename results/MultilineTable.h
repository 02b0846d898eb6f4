// results/MultilineTable.h: a table whose cells the viewer may break over several lines.
#pragma once

#include "results/Table.h"

#include <cstdint>
#include <vector>

// Shares the table's builders and stored layout (under its own class name), but its run-time
// class declares CGraphicsItem as its base: a kind-of test for CTable answers no, in both
// programs, and the viewer measures and draws it in its own way (MultilineTableDraw.cpp):
// cells may hold line breaks, and a table too wide for the page wraps its last column.
class CMultilineTable : public CTable {
public:
    CMultilineTable() = default;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    int Layout(CPoint topLeft, int width, CCanvas& canvas) override;
    // Entry 0 the title, 1 the heading row, k + 1 data row k [device units].
    const std::vector<std::int32_t>& GetRowHeights() const { return rowHeights; }

protected:
    int BandHeight(int band) const override;
    // Every cell, the heading row's too, word-wrapped in its column and its row's height.
    void DrawRows(CCanvas& canvas, const CRect& box, const CPiece& piece) const override;

private:
    // Every cell, the heading row's too, in the body font it is drawn in; the title's entry is
    // set where the title is fitted.
    void MeasureCells(CCanvas& canvas);
    // Narrows the last column by what the table has beyond `width` and grows the rows whose
    // last cell then wraps; a word wider than the column is cut short where it is drawn.
    void WrapLastColumn(CCanvas& canvas, int width);

    std::vector<std::int32_t> rowHeights{};
};
