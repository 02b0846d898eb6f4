// qt/QtItemsBinding.cpp: the items, selection and checks of combo and list boxes.
#include "qt/QtItemsBinding.h"

#include "qt/QtConvert.h"
#include "ui/ItemsCtrl.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

// Keeps combo and list boxes in step with the model. Sync rewrites the widget from the model, and
// the signal handlers send the user's choices back through UserInput. Each handler first compares
// with the model, so that a value it already holds is not reported as a new choice.
CQtComboBinding::CQtComboBinding(CQtWindowHost& host, CComboBox& combo, QWidget* parentArea)
    : CQtBinding(host, combo, new QComboBox(parentArea)), combo(combo), box(static_cast<QComboBox&>(*Widget())) {
    // The width follows a fixed count of characters, not the longest item.
    box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box.setMinimumContentsLength(12);
    connect(&box, &QComboBox::activated, this, [this](int index) {
        if (index != this->combo.GetCurSel()) {
            UserInput([this, index] { this->combo.UserSelect(index); }, {WndAspect::Selection});
        }
    });
}

// Names the keys that open or close the drop-down list; Up and Down count only together with Alt.
bool CQtComboBinding::IsNativeKey(const QKeyEvent& event) const {
    const bool alt = event.modifiers() & Qt::AltModifier;
    return event.key() == Qt::Key_F4 || event.key() == Qt::Key_Space ||
           (alt && (event.key() == Qt::Key_Down || event.key() == Qt::Key_Up));
}

void CQtComboBinding::Sync(WndAspect aspect) {
    if (aspect == WndAspect::Items) {
        box.clear();
        for (int i = 0; i < combo.GetCount(); ++i) {
            box.addItem(ToQString(combo.GetLBText(i)));
        }
        // Qt selects the first item added to an empty box, so the model's choice is set
        // afterwards; -1 leaves nothing selected.
        box.setCurrentIndex(combo.GetCurSel());
    } else if (aspect == WndAspect::Selection) {
        box.setCurrentIndex(combo.GetCurSel());
    } else {
        CQtBinding::Sync(aspect);
    }
}

CQtListBoxBinding::CQtListBoxBinding(CQtWindowHost& host, CListBox& list, QWidget* parentArea)
    : CQtBinding(host, list, new QListWidget(parentArea)), list(list), view(static_cast<QListWidget&>(*Widget())) {
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    viewport = view.viewport();
    // Mouse events of a list arrive at its viewport, not at the view, so eventFilter has to watch
    // that.
    Watch(*viewport);
    connect(&view, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when no item is current, which is no choice by the user.
        if (row >= 0 && row != this->list.GetCurSel()) {
            UserInput([this, row] { this->list.UserSelect(row); }, {WndAspect::Selection});
        }
    });
    connect(&view, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        auto* checks = dynamic_cast<CCheckListBox*>(&this->list);
        const int row = view.row(item);
        // The signal comes for any change to an item; only a tick that differs from the model's is
        // a toggle.
        if (checks && (item->checkState() == Qt::Checked) != (checks->GetCheck(row) != 0)) {
            UserInput([checks, row] { checks->UserToggleCheck(row); }, {WndAspect::Check});
        }
    });
}

bool CQtListBoxBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport && event->type() == QEvent::MouseButtonDblClick) {
        auto& mouse = static_cast<QMouseEvent&>(*event);
        // Below the last item there is nothing to hit and the row is -1; the click then goes to
        // the base.
        const int row = view.row(view.itemAt(mouse.position().toPoint()));
        if (mouse.button() == Qt::LeftButton && row >= 0) {
            UserInput([this, row] { list.UserDoubleClick(row); }, {WndAspect::Selection});
            return true;
        }
    }
    return CQtBinding::eventFilter(watched, event);
}

void CQtListBoxBinding::Sync(WndAspect aspect) {
    if (aspect == WndAspect::Items) {
        view.clear();
        for (int i = 0; i < list.GetCount(); ++i) {
            view.addItem(ToQString(list.GetText(i)));
        }
        SyncChecks();
        view.setCurrentRow(list.GetCurSel());
    } else if (aspect == WndAspect::Check) {
        SyncChecks();
    } else if (aspect == WndAspect::Selection) {
        view.setCurrentRow(list.GetCurSel());
        // Having no current row does not by itself deselect, so the highlight is removed
        // separately.
        if (list.GetCurSel() < 0) {
            view.clearSelection();
        }
    } else {
        CQtBinding::Sync(aspect);
    }
}

void CQtListBoxBinding::SyncChecks() {
    auto* checks = dynamic_cast<CCheckListBox*>(&list);
    // A plain list box has no checks and its items stay without boxes.
    if (!checks) {
        return;
    }
    for (int i = 0; i < view.count(); ++i) {
        QListWidgetItem* item = view.item(i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item shows its box only once it has a check state, so unchecked items are given one
        // too.
        item->setCheckState(checks->GetCheck(i) ? Qt::Checked : Qt::Unchecked);
    }
}
