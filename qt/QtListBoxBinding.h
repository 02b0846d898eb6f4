// qt/QtListBoxBinding.h: list boxes and check-list boxes.
#pragma once

#include "qt/QtBinding.h"

class CListBox;
class QItemSelection;
class QListWidget;

// A list box, with check boxes for a check-list box: clicks select (with Ctrl and Shift in a
// list of extended selection), double clicks and check toggles go to the model; keys go to the
// model's list.
class CQtListBoxBinding : public CQtBinding {
public:
    CQtListBoxBinding(CQtWindowHost& host, CListBox& list, QWidget* parentArea);

protected:
    void Sync(WndAspect aspect) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnExtendedClick(QEvent& event);
    void SyncSelection();
    QItemSelection SelectedRows() const;
    void SyncChecks();

    CListBox& list;
    QListWidget& view;
    QWidget* viewport;
};
