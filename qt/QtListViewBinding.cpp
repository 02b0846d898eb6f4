// qt/QtListViewBinding.cpp: list-view columns, rows, states and clicks.
#include "qt/QtListViewBinding.h"

#include "qt/QtConvert.h"
#include "qt/QtImages.h"
#include "qt/QtSelectedRuns.h"
#include "qt/QtWindowHost.h"
#include "ui/ImageList.h"
#include "ui/ListCtrl.h"
#include "ui/UiContext.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSet>
#include <QStyle>
#include <QTreeWidget>

namespace {

Qt::Alignment ToQtAlignment(ColumnAlign align) {
    switch (align) {
    case ColumnAlign::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case ColumnAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlign::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

CQtListViewBinding::CQtListViewBinding(CQtWindowHost& host, CListCtrl& list, QWidget* parentArea)
    : CQtBinding(host, list, new QTreeWidget(parentArea)), list(list),
      view(static_cast<QTreeWidget&>(*Widget())) {
    view.setRootIsDecorated(false);
    view.setUniformRowHeights(true);
    view.setAllColumnsShowFocus(true);
    view.header()->setSectionsMovable(false);
    view.header()->setStretchLastSection(false);
    view.header()->setSectionsClickable(true);
    viewport = view.viewport();
    viewport->installEventFilter(this);
    connect(view.header(), &QHeaderView::sectionClicked, this,
            [this](int column) { UserInput([this, column] { this->list.UserClickHeader(column); }); });
}

void CQtListViewBinding::Sync(WndAspect aspect) {
    if (aspect == WndAspect::Columns) {
        SyncColumns();
    } else if (aspect == WndAspect::Items || aspect == WndAspect::Image) {
        SyncRows();
    } else if (aspect == WndAspect::Check || aspect == WndAspect::Selection) {
        SyncStates();
    } else if (aspect == WndAspect::Format) {
        view.setSelectionMode(list.IsSingleSelection() ? QAbstractItemView::SingleSelection
                                                       : QAbstractItemView::ExtendedSelection);
        SyncRows();
    } else {
        CQtBinding::Sync(aspect);
    }
}

void CQtListViewBinding::SyncRow(const CRowChange& change) {
    if (!IsRowChangeInStep(change, view.topLevelItemCount(), list.GetItemCount())) {
        SyncRows();
        return;
    }
    switch (change.edit) {
    case RowEdit::Inserted:
        view.insertTopLevelItem(change.row, MakeRow(change.row));
        for (int column = 0; column < list.GetColumnCount(); ++column) {
            FitCell(change.row, column);
        }
        return;
    case RowEdit::Removed:
        delete view.takeTopLevelItem(change.row);
        return;
    case RowEdit::Changed:
        if (change.aspect != WndAspect::Items) {
            ShowState(change.row);
            return;
        }
        for (int column = 0; column < list.GetColumnCount(); ++column) {
            if (change.column < 0 || change.column == column) {
                ShowCell(change.row, column);
            }
        }
        return;
    }
}

void CQtListViewBinding::SyncColumns() {
    const int count = list.GetColumnCount();
    view.setColumnCount(std::max(1, count));
    QTreeWidgetItem* header = view.headerItem();
    for (int column = 0; column < count; ++column) {
        const CListColumn& c = list.GetColumn(column);
        header->setText(column, ToQString(c.heading));
        header->setTextAlignment(column, ToQtAlignment(c.align));
    }
    SyncRows();
}

void CQtListViewBinding::FitColumns() {
    // Widths were chosen for the dialog font of 6 pixels per 4 dialog units; the heading and
    // every cell show whole. The last column's width needs no such floor: it takes the room left.
    const double scale = host.Ui().GetDialogBaseUnits().cx / 6.0;
    const QFontMetrics metrics(view.header()->font());
    const int count = list.GetColumnCount();
    fittedColumns = count;
    for (int column = 0; column < count; ++column) {
        const CListColumn& c = list.GetColumn(column);
        const int heading = metrics.horizontalAdvance(ToQString(c.heading)) + 16;
        const int given = column + 1 < count ? static_cast<int>(c.width * scale) : 0;
        lastFittedWidth = std::max({given, heading, WidestCell(column)});
        view.setColumnWidth(column, lastFittedWidth);
    }
    StretchLastColumn();
}

// Every row's cell, as FitCell measures one: the tree view's own hint for a column looks at some
// thousand rows around those shown, which leaves a long text further down cut after a sort. Past the
// first column (which holds the icon and the check box) a cell is its text alone, so each text is
// measured once: a table's columns repeat their constructions and values row after row.
int CQtListViewBinding::WidestCell(int column) const {
    view.ensurePolished();
    const QAbstractItemModel& model = *view.model();
    QSet<QString> measured;
    int widest = 0;
    for (int row = 0; row < view.topLevelItemCount(); ++row) {
        if (column > 0) {
            const qsizetype before = measured.size();
            measured.insert(view.topLevelItem(row)->text(column));
            if (measured.size() == before) {
                continue;
            }
        }
        widest = std::max(widest, view.sizeHintForIndex(model.index(row, column)).width());
    }
    return widest;
}

// The cell is measured as WidestCell measures each of its column's cells.
void CQtListViewBinding::FitCell(int row, int column) {
    if (fittedColumns != list.GetColumnCount()) {
        FitColumns();
        return;
    }
    view.ensurePolished();
    const int needed = view.sizeHintForIndex(view.model()->index(row, column)).width();
    if (column + 1 == fittedColumns) {
        if (needed > lastFittedWidth) {
            lastFittedWidth = needed;
            StretchLastColumn();
        }
    } else if (needed > view.columnWidth(column)) {
        view.setColumnWidth(column, needed);
        StretchLastColumn();
    }
}

void CQtListViewBinding::StretchLastColumn() {
    if (fittedColumns == 0) {
        return;
    }
    const int last = fittedColumns - 1;
    int others = 0;
    for (int column = 0; column < last; ++column) {
        others += view.columnWidth(column);
    }
    view.setColumnWidth(last, std::max(lastFittedWidth, viewport->width() - others));
}

QTreeWidgetItem* CQtListViewBinding::MakeRow(int row) const {
    auto* item = new QTreeWidgetItem;
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        item->setText(column, ToQString(list.GetItemText(row, column)));
        item->setTextAlignment(column, ToQtAlignment(list.GetColumn(column).align));
    }
    if (const CImageList* images = list.GetImageList()) {
        item->setIcon(0, host.Images().ToQIcon(*images, list.GetItemImage(row)));
    }
    if (list.GetExtendedStyle() & LVS_EX_CHECKBOXES) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, list.GetCheck(row) ? Qt::Checked : Qt::Unchecked);
    }
    return item;
}

void CQtListViewBinding::SyncRows() {
    view.clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(list.GetItemCount());
    for (int row = 0; row < list.GetItemCount(); ++row) {
        rows.append(MakeRow(row));
    }
    view.addTopLevelItems(rows);
    SyncStates();
    FitColumns(); // after the checks: their boxes take room in the first column
    TellRowsPerPage();
}

// The rows are of one height; before the first one the font's line stands for it.
void CQtListViewBinding::TellRowsPerPage() {
    const int rowHeight = view.topLevelItemCount() > 0 ? view.sizeHintForRow(0) : view.fontMetrics().height();
    list.SetRowsPerPage(rowHeight > 0 ? viewport->height() / rowHeight : 1);
}

// Only a text that differs is set, and only then measured.
void CQtListViewBinding::ShowCell(int row, int column) {
    QTreeWidgetItem* item = view.topLevelItem(row);
    const QString text = ToQString(list.GetItemText(row, column));
    if (item->text(column) != text) {
        item->setText(column, text);
        FitCell(row, column);
    }
    if (column == 0 && list.GetImageList() != nullptr) {
        item->setIcon(0, host.Images().ToQIcon(*list.GetImageList(), list.GetItemImage(row)));
    }
}

void CQtListViewBinding::SyncStates() {
    const int count = std::min(view.topLevelItemCount(), list.GetItemCount());
    view.selectionModel()->select(
        SelectedRuns(*view.model(), count,
                     [this](int row) { return list.GetItemState(row, LVIS_SELECTED) != 0; }),
        QItemSelectionModel::ClearAndSelect);
    if (list.GetExtendedStyle() & LVS_EX_CHECKBOXES) {
        for (int row = 0; row < count; ++row) {
            const Qt::CheckState check = list.GetCheck(row) ? Qt::Checked : Qt::Unchecked;
            if (view.topLevelItem(row)->checkState(0) != check) {
                view.topLevelItem(row)->setCheckState(0, check);
            }
        }
    }
    const int focused = list.GetNextItem(-1, LVNI_FOCUSED);
    if (focused >= 0 && focused < count) {
        view.setCurrentItem(view.topLevelItem(focused), 0, QItemSelectionModel::NoUpdate);
    }
    if (list.GetLastEnsuredVisible() >= 0 && list.GetLastEnsuredVisible() < count) {
        view.scrollToItem(view.topLevelItem(list.GetLastEnsuredVisible()));
    }
}

// One row's selection, check and focus, and the scroll to it when it is the row last made visible.
void CQtListViewBinding::ShowState(int row) {
    QTreeWidgetItem* item = view.topLevelItem(row);
    const bool selected = list.GetItemState(row, LVIS_SELECTED) != 0;
    if (item->isSelected() != selected) {
        item->setSelected(selected);
    }
    const Qt::CheckState check = list.GetCheck(row) ? Qt::Checked : Qt::Unchecked;
    if ((list.GetExtendedStyle() & LVS_EX_CHECKBOXES) && item->checkState(0) != check) {
        item->setCheckState(0, check);
    }
    if (list.GetItemState(row, LVIS_FOCUSED) != 0) {
        view.setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    }
    if (list.GetLastEnsuredVisible() == row) {
        view.scrollToItem(item);
    }
}

bool CQtListViewBinding::eventFilter(QObject* watched, QEvent* event) {
    // Only the pointer is compared: the view may be half destroyed when its viewport goes.
    if (watched == viewport && event->type() == QEvent::Resize) {
        StretchLastColumn();
        TellRowsPerPage();
    }
    if (watched == viewport && OnViewportMouse(*event)) {
        return true;
    }
    return CQtBinding::eventFilter(watched, event);
}

bool CQtListViewBinding::IsOnCheckBox(const QTreeWidgetItem& item, const QPoint& point) const {
    if (!(list.GetExtendedStyle() & LVS_EX_CHECKBOXES)) {
        return false;
    }
    const int indicator = view.style()->pixelMetric(QStyle::PM_IndicatorWidth);
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    return point.x() < view.visualItemRect(&item).left() + indicator + 2 * margin;
}

bool CQtListViewBinding::OnViewportMouse(QEvent& event) {
    const QEvent::Type type = event.type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick) {
        return false;
    }
    auto& mouse = static_cast<QMouseEvent&>(event);
    const QPoint point = mouse.position().toPoint();
    QTreeWidgetItem* item = view.itemAt(point);
    if (mouse.button() != Qt::LeftButton || !item) {
        return false;
    }
    // The view selects and checks nothing itself: the model decides, the view shows it.
    const int row = view.indexOfTopLevelItem(item);
    if (type == QEvent::MouseButtonRelease) {
        return true;
    }
    // The view changed nothing itself: the rows the model changed are all it shows again.
    if (IsOnCheckBox(*item, point)) {
        if (type == QEvent::MouseButtonPress) {
            UserInput([this, row] { list.UserToggleCheck(row); });
        }
        return true;
    }
    const unsigned flags = (mouse.modifiers() & Qt::ControlModifier) ? MK_CONTROL : 0u;
    if (type == QEvent::MouseButtonDblClick) {
        UserInput([this, row] { list.UserDoubleClickItem(row); });
    } else {
        UserInput([this, row, flags] { list.UserClickItem(row, flags); });
    }
    return true;
}
