// qt/QtListBoxBinding.cpp: items, selection, double clicks and checks.
#include "qt/QtListBoxBinding.h"

#include "qt/QtConvert.h"
#include "qt/QtSelectedRuns.h"
#include "ui/ItemsCtrl.h"

#include <QListWidget>
#include <QMouseEvent>

// Shows the model's list box in a QListWidget and passes clicks, double clicks and check toggles
// to the model through UserInput. Model changes arrive in Sync for a whole aspect or in SyncRow
// for one row, which refills the list when the row cannot be applied alone. In a single-selection
// list the view selects and currentRowChanged reports it; with extended selection the event filter
// takes left clicks on items before the view gets them. The signal handlers report only a row or
// check state that differs from the model's.
CQtListBoxBinding::CQtListBoxBinding(CQtWindowHost& host, CListBox& list, QWidget* parentArea)
    : CQtBinding(host, list, new QListWidget(parentArea)), list(list),
      view(static_cast<QListWidget&>(*Widget())) {
    view.setSelectionMode(list.HasExtendedSelection() ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection);
    // Mouse events of a scrolling view arrive at its viewport, so eventFilter recognises them by
    // this pointer.
    viewport = view.viewport();
    Watch(*viewport);
    connect(&view, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means the view has no current item, as after a clear, and is no choice by the
        // user. A row equal to the model's selection is only the view catching up with it.
        if (row >= 0 && row != this->list.GetCurSel() && !this->list.HasExtendedSelection()) {
            UserInput([this, row] { this->list.UserSelect(row); }, {WndAspect::Selection});
        }
    });
    connect(&view, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        auto* checks = dynamic_cast<CCheckListBox*>(&this->list);
        const int row = view.row(item);
        // itemChanged also fires for changes of text or flags, so the check state is compared with
        // the model's. If GetCheck(3) is 0 and the item now shows Checked, row 3 is toggled in the
        // model.
        if (checks && (item->checkState() == Qt::Checked) != (checks->GetCheck(row) != 0)) {
            UserInput([checks, row] { checks->UserToggleCheck(row); }, {WndAspect::Check});
        }
    });
}

bool CQtListBoxBinding::eventFilter(QObject* watched, QEvent* event) {
    // The model's list may be gone while the widget still sees events.
    if (watched == viewport && Window() != nullptr && list.HasExtendedSelection() &&
        OnExtendedClick(*event)) {
        return true;
    }
    // Reached in lists of extended selection too, since OnExtendedClick takes presses and releases
    // but leaves double clicks alone.
    if (watched == viewport && event->type() == QEvent::MouseButtonDblClick) {
        auto& mouse = static_cast<QMouseEvent&>(*event);
        const int row = view.row(view.itemAt(mouse.position().toPoint()));
        // A point below the last item hits no item and gives row -1; such a double click goes on
        // to the base class.
        if (mouse.button() == Qt::LeftButton && row >= 0) {
            UserInput([this, row] { list.UserDoubleClick(row); }, {WndAspect::Selection});
            return true;
        }
    }
    return CQtBinding::eventFilter(watched, event);
}

// With extended selection the view selects nothing itself: the model decides, the view shows it.
bool CQtListBoxBinding::OnExtendedClick(QEvent& event) {
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonRelease) {
        return false;
    }
    auto& mouse = static_cast<QMouseEvent&>(event);
    const int row = view.row(view.itemAt(mouse.position().toPoint()));
    // Other buttons and clicks on empty space are left to the usual handling.
    if (mouse.button() != Qt::LeftButton || row < 0) {
        return false;
    }
    if (event.type() == QEvent::MouseButtonPress) {
        unsigned flags = (mouse.modifiers() & Qt::ControlModifier) ? MK_CONTROL : 0u;
        flags |= (mouse.modifiers() & Qt::ShiftModifier) ? MK_SHIFT : 0u;
        UserInput([this, row, flags] { list.UserClick(row, flags); }, {WndAspect::Selection});
    }
    // The release is consumed as well as the press, so the view never sees half a click and starts
    // no selection of its own.
    return true;
}

void CQtListBoxBinding::Sync(WndAspect aspect) {
    if (aspect == WndAspect::Items) {
        SyncItems();
    } else if (aspect == WndAspect::Check) {
        SyncChecks();
    } else if (aspect == WndAspect::Selection) {
        SyncSelection();
    } else {
        CQtBinding::Sync(aspect);
    }
}

void CQtListBoxBinding::SyncItems() {
    QStringList texts;
    texts.reserve(list.GetCount());
    for (int i = 0; i < list.GetCount(); ++i) {
        texts.append(ToQString(list.GetText(i)));
    }
    // Clearing drops the check marks and the selection along with the items, so both have to be
    // shown again, and only once the new items exist.
    view.clear();
    view.addItems(texts);
    SyncChecks();
    SyncSelection();
}

// A new item is neither checked nor selected; the view's selection moves with the items, as the
// model's does, and only the current item is shown again.
void CQtListBoxBinding::SyncRow(const CRowChange& change) {
    // A row number is of use only while view and model agree on the rows. Otherwise the refill
    // shows everything, this change included, and nothing remains to be done for it.
    if (!IsRowChangeInStep(change, view.count(), list.GetCount())) {
        SyncItems();
        return;
    }
    switch (change.edit) {
    case RowEdit::Inserted:
        InsertRow(change.row);
        SyncCurrentRow();
        return;
    case RowEdit::Removed:
        // takeItem hands the item over to the caller, so it must be deleted here or it would leak.
        delete view.takeItem(change.row);
        SyncCurrentRow();
        return;
    case RowEdit::Changed:
        if (change.aspect == WndAspect::Check) {
            ShowCheck(change.row);
        } else if (change.aspect == WndAspect::Selection && list.HasExtendedSelection()) {
            // Select and Deselect touch this one row and leave the rest of the selection standing,
            // where ClearAndSelect would drop it.
            view.selectionModel()->select(view.model()->index(change.row, 0),
                                          list.GetSel(change.row) > 0 ? QItemSelectionModel::Select
                                                                      : QItemSelectionModel::Deselect);
        } else {
            Sync(change.aspect);
        }
        return;
    }
}

void CQtListBoxBinding::InsertRow(int row) {
    view.insertItem(row, ToQString(list.GetText(row)));
    // Must follow the insertion, because ShowCheck fetches the item by its row.
    ShowCheck(row);
}

void CQtListBoxBinding::SyncSelection() {
    if (!list.HasExtendedSelection()) {
        SyncCurrentRow();
        return;
    }
    // ClearAndSelect replaces the old selection in one step, so rows the model no longer selects
    // lose their highlight too.
    view.selectionModel()->select(
        SelectedRuns(*view.model(), view.count(), [this](int row) { return list.GetSel(row) > 0; }),
        QItemSelectionModel::ClearAndSelect);
    SyncCurrentRow();
}

void CQtListBoxBinding::SyncCurrentRow() {
    if (list.HasExtendedSelection()) {
        if (list.GetCurSel() >= 0 && list.GetCurSel() < view.count()) {
            // NoUpdate moves only the current item. Without it, making row 5 current would select
            // row 5 and drop the other selected rows.
            view.setCurrentRow(list.GetCurSel(), QItemSelectionModel::NoUpdate);
        }
        return;
    }
    view.setCurrentRow(list.GetCurSel());
    // With no selection in the model, setCurrentRow(-1) takes away the current item; the highlight
    // is cleared separately so that none stays behind.
    if (list.GetCurSel() < 0) {
        view.clearSelection();
    }
}

void CQtListBoxBinding::SyncChecks() {
    for (int i = 0; i < view.count(); ++i) {
        ShowCheck(i);
    }
}

void CQtListBoxBinding::ShowCheck(int row) {
    // A plain list box fails this cast and gets no check boxes, so callers need not ask which kind
    // they have.
    auto* checks = dynamic_cast<CCheckListBox*>(&list);
    if (!checks) {
        return;
    }
    QListWidgetItem* item = view.item(row);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Every nonzero check value shows as Checked; the view has no third state.
    item->setCheckState(checks->GetCheck(row) ? Qt::Checked : Qt::Unchecked);
}
