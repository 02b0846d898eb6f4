// ui/SplitterWnd.cpp: the static splitter.
#include "ui/SplitterWnd.h"

#include <algorithm>

// Lays out views in a fixed grid and keeps a preferred and a minimum width for each column.
// CreateStatic must come first: until it has sized the grid there are no rows or columns, so
// CreateView throws and the getters return null or 0. Later width changes, by code or by the user,
// are reported as geometry changes.
bool CSplitterWnd::CreateStatic(CWnd& parentWindow, int rowCount, int columnCount) {
    if (rowCount < 1 || columnCount < 1) {
        return false;
    }
    rows = rowCount;
    columns = columnCount;
    panes.assign(static_cast<std::size_t>(rows * columns), nullptr);
    widths.assign(static_cast<std::size_t>(columns), Column{});
    parentWindow.AttachChild(*this);
    return true;
}

CWnd& CSplitterWnd::CreateView(int row, int column, std::unique_ptr<CWnd> view, CSize initialSize) {
    if (row < 0 || row >= rows || column < 0 || column >= columns) {
        throw std::logic_error("no such pane in the splitter");
    }
    CWnd& added = AddChild(std::move(view));
    // The panes lie row by row: with 3 columns, row 1, column 2 is entry 1 * 3 + 2 = 5. The entry
    // is a plain pointer; ownership went to AddChild.
    panes[static_cast<std::size_t>(row * columns + column)] = &added;
    if (initialSize.cx > 0) {
        widths[static_cast<std::size_t>(column)].ideal = initialSize.cx;
    }
    return added;
}

CWnd* CSplitterWnd::GetPane(int row, int column) const {
    if (row < 0 || row >= rows || column < 0 || column >= columns) {
        return nullptr;
    }
    // Also null for a pane inside the grid that has no view yet.
    return panes[static_cast<std::size_t>(row * columns + column)];
}

void CSplitterWnd::SetColumnInfo(int column, int ideal, int minimum) {
    if (column < 0 || column >= columns) {
        return;
    }
    widths[static_cast<std::size_t>(column)] = {ideal, minimum};
    Changed(WndAspect::Geometry);
}

int CSplitterWnd::GetColumnWidth(int column) const {
    return column >= 0 && column < columns ? widths[static_cast<std::size_t>(column)].ideal : 0;
}

int CSplitterWnd::GetColumnMinimum(int column) const {
    return column >= 0 && column < columns ? widths[static_cast<std::size_t>(column)].minimum : 0;
}

void CSplitterWnd::UserMoveBar(int column, int width) {
    RequireUserInput();
    // The last column has no bar to its right: with 3 columns only 0 and 1 can be dragged.
    if (column < 0 || column + 1 >= columns) {
        throw CUserInputRefused("no bar right of column " + std::to_string(column));
    }
    Column& c = widths[static_cast<std::size_t>(column)];
    // A drag stops at the minimum: width 30 with a minimum of 50 gives 50.
    c.ideal = std::max(width, c.minimum);
    Changed(WndAspect::Geometry);
}
