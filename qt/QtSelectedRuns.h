// qt/QtSelectedRuns.h: a list's selected rows handed to its view as one selection.
#pragma once

#include <QAbstractItemModel>
#include <QItemSelection>

#include <algorithm>

// The rows among the first `count` of `model` for which `selected(row)` holds, as runs of whole
// rows: selecting thousands of rows one by one would take a view a time that grows with the
// square of their number.
template <class IsSelected>
QItemSelection SelectedRuns(const QAbstractItemModel& model, int count, IsSelected selected) {
    QItemSelection runs;
    const int lastColumn = std::max(0, model.columnCount() - 1);
    int first = -1;
    for (int row = 0; row <= count; ++row) {
        const bool on = row < count && selected(row);
        if (on && first < 0) {
            first = row;
        } else if (!on && first >= 0) {
            runs.select(model.index(first, 0), model.index(row - 1, lastColumn));
            first = -1;
        }
    }
    return runs;
}
