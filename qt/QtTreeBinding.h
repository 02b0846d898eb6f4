// qt/QtTreeBinding.h: the tree view.
#pragma once

#include "qt/QtBinding.h"

#include "ui/Notification.h"

#include <map>

class CTreeCtrl;
class QTreeWidget;
class QTreeWidgetItem;

// The model's items appear in the same places with their texts, images (the selected image on
// the selected item), bold state and expansion. The items are matched by handle, so that a
// change touches only what changed; an item without text shows "(uten navn)". A click selects
// through the model (which may refuse it, and the highlight then stays where the model keeps it);
// the arrow keys go to the model's tree; expanding or collapsing with the mouse expands or
// collapses the model's item.
class CQtTreeBinding : public CQtBinding {
public:
    CQtTreeBinding(CQtWindowHost& host, CTreeCtrl& tree, QWidget* parentArea);

    // The widget's item of a model item, or null.
    QTreeWidgetItem* ItemOf(HTREEITEM handle) const;

protected:
    void Sync(WndAspect aspect) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SyncItems();
    void SyncChildren(HTREEITEM parent, QTreeWidgetItem* parentItem);
    void ShowItem(HTREEITEM handle, QTreeWidgetItem& item);
    void SyncSelection();
    HTREEITEM HandleOf(const QTreeWidgetItem* item) const;
    void OnExpanded(QTreeWidgetItem* item, bool expanded);

    CTreeCtrl& tree;
    QTreeWidget& view;
    QWidget* viewport;
    std::map<HTREEITEM, QTreeWidgetItem*> items;
};
