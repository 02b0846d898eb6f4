// qt/QtItemsBinding.h: combo boxes, list boxes and check-list boxes.
#pragma once

#include "qt/QtBinding.h"

class CComboBox;
class CItemsCtrl;
class CListBox;
class QComboBox;
class QListWidget;

// A drop-down list: choosing an item in the open list selects it in the model. The arrow keys on
// the closed box go to the model; Space, F4 and Alt+Down open the list as usual.
class CQtComboBinding : public CQtBinding {
public:
    CQtComboBinding(CQtWindowHost& host, CComboBox& combo, QWidget* parentArea);

    bool IsNativeKey(const QKeyEvent& event) const override;

protected:
    void Sync(WndAspect aspect) override;

private:
    CComboBox& combo;
    QComboBox& box;
};

// A list box, with check boxes for a check-list box: clicks select, double clicks and check
// toggles go to the model; keys go to the model's list.
class CQtListBoxBinding : public CQtBinding {
public:
    CQtListBoxBinding(CQtWindowHost& host, CListBox& list, QWidget* parentArea);

protected:
    void Sync(WndAspect aspect) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SyncChecks();

    CListBox& list;
    QListWidget& view;
    QWidget* viewport;
};
