// qt/QtListViewBinding.h: the report-style list view.
#pragma once

#include "qt/QtBinding.h"

class CListCtrl;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;

// Columns with their headings, alignments and widths; rows of cells with the image of the
// list's image list and, with check boxes, their checks. A column is at least as wide as its
// heading and its widest cell, and the last one takes the room the list has left, so no text is
// cut while the list has room. A change of one row shows that row alone and widens the columns
// its cells need, so a list filled row by row costs time in proportion to its cells; a change of
// the whole list (columns, styles, images, a sort, every row cleared) shows every row again and
// fits every column to them. A click goes to the model (which selects as the list view does, Ctrl
// toggling in a multi-selection list) and the view then shows the model's selection; a click on a
// row's check box toggles its check. The keys go to the model's list, which learns from the view
// how many rows a page holds.
class CQtListViewBinding : public CQtBinding {
public:
    CQtListViewBinding(CQtWindowHost& host, CListCtrl& list, QWidget* parentArea);

protected:
    void Sync(WndAspect aspect) override;
    void SyncRow(const CRowChange& change) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SyncColumns();
    void SyncRows();
    QTreeWidgetItem* MakeRow(int row) const;
    void ShowCell(int row, int column);
    void SyncStates();
    void ShowState(int row);
    void FitColumns();
    int WidestCell(int column) const;
    // Widens a column to a cell that needs more room than it has.
    void FitCell(int row, int column);
    void StretchLastColumn();
    // Tells the list how many rows the viewport shows, for Page Up and Page Down.
    void TellRowsPerPage();
    bool IsOnCheckBox(const QTreeWidgetItem& item, const QPoint& point) const;
    bool OnViewportMouse(QEvent& event);

    CListCtrl& list;
    QTreeWidget& view;
    QWidget* viewport;
    // What FitColumns last found: how many columns, and the last one's width before it stretches [pixels].
    int fittedColumns = 0;
    int lastFittedWidth = 0;
};
