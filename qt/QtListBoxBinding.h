// qt/QtListBoxBinding.h: list boxes and check-list boxes.
#pragma once

#include "qt/QtBinding.h"

class CListBox;
class QListWidget;

// A list box, with check boxes for a check-list box: clicks select (with Ctrl and Shift in a
// list of extended selection), double clicks and check toggles go to the model; keys go to the
// model's list. An item added, removed, checked or selected alone is shown alone, so a list
// filled item by item costs time in proportion to its items.
class CQtListBoxBinding : public CQtBinding {
public:
    CQtListBoxBinding(CQtWindowHost& host, CListBox& list, QWidget* parentArea);

protected:
    void Sync(WndAspect aspect) override;
    void SyncRow(const CRowChange& change) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnExtendedClick(QEvent& event);
    void SyncItems();
    void InsertRow(int row);
    void SyncSelection();
    // The item the model's current selection names, without selecting anything more.
    void SyncCurrentRow();
    void SyncChecks();
    void ShowCheck(int row);

    CListBox& list;
    QListWidget& view;
    QWidget* viewport;
};
