// qt/QtListBoxBinding.cpp: items, selection, double clicks and checks.
#include "qt/QtListBoxBinding.h"

#include "qt/QtConvert.h"
#include "ui/ItemsCtrl.h"

#include <QItemSelection>
#include <QListWidget>
#include <QMouseEvent>

CQtListBoxBinding::CQtListBoxBinding(CQtWindowHost& host, CListBox& list, QWidget* parentArea)
    : CQtBinding(host, list, new QListWidget(parentArea)), list(list),
      view(static_cast<QListWidget&>(*Widget())) {
    view.setSelectionMode(list.HasExtendedSelection() ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection);
    viewport = view.viewport();
    Watch(*viewport);
    connect(&view, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != this->list.GetCurSel() && !this->list.HasExtendedSelection()) {
            UserInput([this, row] { this->list.UserSelect(row); }, {WndAspect::Selection});
        }
    });
    connect(&view, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        auto* checks = dynamic_cast<CCheckListBox*>(&this->list);
        const int row = view.row(item);
        if (checks && (item->checkState() == Qt::Checked) != (checks->GetCheck(row) != 0)) {
            UserInput([checks, row] { checks->UserToggleCheck(row); }, {WndAspect::Check});
        }
    });
}

bool CQtListBoxBinding::eventFilter(QObject* watched, QEvent* event) {
    // The model's list may be gone while the widget still sees events.
    if (watched == viewport && Window() != nullptr && list.HasExtendedSelection() && OnExtendedClick(*event)) {
        return true;
    }
    if (watched == viewport && event->type() == QEvent::MouseButtonDblClick) {
        auto& mouse = static_cast<QMouseEvent&>(*event);
        const int row = view.row(view.itemAt(mouse.position().toPoint()));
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
    if (mouse.button() != Qt::LeftButton || row < 0) {
        return false;
    }
    if (event.type() == QEvent::MouseButtonPress) {
        unsigned flags = (mouse.modifiers() & Qt::ControlModifier) ? MK_CONTROL : 0u;
        flags |= (mouse.modifiers() & Qt::ShiftModifier) ? MK_SHIFT : 0u;
        UserInput([this, row, flags] { list.UserClick(row, flags); }, {WndAspect::Selection});
    }
    return true;
}

void CQtListBoxBinding::Sync(WndAspect aspect) {
    if (aspect == WndAspect::Items) {
        QStringList texts;
        texts.reserve(list.GetCount());
        for (int i = 0; i < list.GetCount(); ++i) {
            texts.append(ToQString(list.GetText(i)));
        }
        view.clear();
        view.addItems(texts);
        SyncChecks();
        SyncSelection();
    } else if (aspect == WndAspect::Check) {
        SyncChecks();
    } else if (aspect == WndAspect::Selection) {
        SyncSelection();
    } else {
        CQtBinding::Sync(aspect);
    }
}

void CQtListBoxBinding::SyncSelection() {
    if (!list.HasExtendedSelection()) {
        view.setCurrentRow(list.GetCurSel());
        if (list.GetCurSel() < 0) {
            view.clearSelection();
        }
        return;
    }
    view.selectionModel()->select(SelectedRows(), QItemSelectionModel::ClearAndSelect);
    if (list.GetCurSel() >= 0 && list.GetCurSel() < view.count()) {
        view.setCurrentRow(list.GetCurSel(), QItemSelectionModel::NoUpdate);
    }
}

// The model's selected items as runs of rows: selecting thousands of items one by one would take
// the view a time that grows with the square of their number.
QItemSelection CQtListBoxBinding::SelectedRows() const {
    QItemSelection rows;
    int first = -1;
    for (int i = 0; i <= view.count(); ++i) {
        const bool selected = i < view.count() && list.GetSel(i) > 0;
        if (selected && first < 0) {
            first = i;
        } else if (!selected && first >= 0) {
            rows.select(view.model()->index(first, 0), view.model()->index(i - 1, 0));
            first = -1;
        }
    }
    return rows;
}

void CQtListBoxBinding::SyncChecks() {
    auto* checks = dynamic_cast<CCheckListBox*>(&list);
    if (!checks) {
        return;
    }
    for (int i = 0; i < view.count(); ++i) {
        QListWidgetItem* item = view.item(i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checks->GetCheck(i) ? Qt::Checked : Qt::Unchecked);
    }
}
