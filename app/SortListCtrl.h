// app/SortListCtrl.h: a report list that sorts its rows by the column whose header is clicked.
#pragma once

#include "ui/ListCtrl.h"

#include <span>
#include <string>

// A click on a header sorts the rows by that column, ascending, or the other way round when it
// was the sorted column already. The last row stays last (the list-editing table's sum row), and
// a list of one row does not sort. Columns marked numeric compare by their leading numbers, a
// cell without one after them; others by their bytes. Column and direction outlive a refill of
// the rows, which does not sort. The order is worked out on the cells' keys and the rows take it
// in one move, so a sort costs N log N comparisons and one showing of the rows.
class CSortListCtrl : public CListCtrl {
public:
    // One flag per column (non-zero: numeric), kept by the caller.
    void SetNumericColumns(std::span<const bool> flags) { numericColumns = flags; }
    int GetSortedColumn() const { return sortedColumn; }
    bool IsAscending() const { return ascending; }
    // Sorts rows `low` to `high` by `column` in the current direction.
    void SortRows(int column, int low, int high);

protected:
    bool OnReflectedNotify(CNotify& notify) override;

private:
    bool IsNumeric(int column) const;

    std::span<const bool> numericColumns; // not owned
    int sortedColumn = -1;
    bool ascending = true;
};
