// qt/QtComboBinding.cpp: items and the chosen one.
#include "qt/QtComboBinding.h"

#include "qt/QtConvert.h"
#include "ui/ItemsCtrl.h"

#include <QComboBox>
#include <QKeyEvent>

CQtComboBinding::CQtComboBinding(CQtWindowHost& host, CComboBox& combo, QWidget* parentArea)
    : CQtBinding(host, combo, new QComboBox(parentArea)), combo(combo),
      box(static_cast<QComboBox&>(*Widget())) {
    // It asks for the width of its longest item, so a dialog with room shows every name whole,
    // and gives way down to twelve characters where there is none.
    box.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box.setMinimumContentsLength(12);
    connect(&box, &QComboBox::activated, this, [this](int index) {
        if (index != this->combo.GetCurSel()) {
            UserInput([this, index] { this->combo.UserSelect(index); }, {WndAspect::Selection});
        }
    });
}

bool CQtComboBinding::IsNativeKey(const QKeyEvent& event) const {
    const bool alt = event.modifiers() & Qt::AltModifier;
    return event.key() == Qt::Key_F4 || event.key() == Qt::Key_Space ||
           (alt && (event.key() == Qt::Key_Down || event.key() == Qt::Key_Up));
}

void CQtComboBinding::Sync(WndAspect aspect) {
    if (aspect == WndAspect::Items) {
        SyncItems();
    } else if (aspect == WndAspect::Selection) {
        box.setCurrentIndex(combo.GetCurSel());
    } else {
        CQtBinding::Sync(aspect);
    }
}

void CQtComboBinding::SyncItems() {
    box.clear();
    for (int i = 0; i < combo.GetCount(); ++i) {
        box.addItem(ToQString(combo.GetLBText(i)));
    }
    box.setCurrentIndex(combo.GetCurSel());
}

// The box makes its first item current by itself: the model's choice is shown again after each.
void CQtComboBinding::SyncRow(const CRowChange& change) {
    if (change.edit == RowEdit::Changed || !IsRowChangeInStep(change, box.count(), combo.GetCount())) {
        Sync(change.aspect);
        return;
    }
    if (change.edit == RowEdit::Inserted) {
        box.insertItem(change.row, ToQString(combo.GetLBText(change.row)));
    } else {
        box.removeItem(change.row);
    }
    box.setCurrentIndex(combo.GetCurSel());
}
