// ui/SplitterWnd.h: a static splitter: panes in rows and columns, each holding a view.
#pragma once

#include "ui/Wnd.h"

#include <memory>
#include <vector>

// The columns keep their widths when the frame grows; the last column takes what is left.
// The user moves the bar between two columns (`UserMoveBar`).
class CSplitterWnd : public CWnd {
public:
    ControlKind GetKind() const override { return ControlKind::Splitter; }

    bool CreateStatic(CWnd& parentWindow, int rows, int columns);
    // Puts `view` into the pane; `initialSize` gives the width of its column and the height of
    // its row (0 leaves them as they are). Returns the view.
    CWnd& CreateView(int row, int column, std::unique_ptr<CWnd> view, CSize initialSize);
    CWnd* GetPane(int row, int column) const;
    int GetRowCount() const { return rows; }
    int GetColumnCount() const { return columns; }

    void SetColumnInfo(int column, int ideal, int minimum);
    int GetColumnWidth(int column) const;
    int GetColumnMinimum(int column) const;

    // User input: drags the bar right of `column` so that the column is `width` wide.
    void UserMoveBar(int column, int width);

private:
    struct Column {
        int ideal = 0;
        int minimum = 0;
    };
    int rows = 0;
    int columns = 0;
    std::vector<CWnd*> panes;
    std::vector<Column> widths;
};
