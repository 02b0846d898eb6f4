// qt/QtTreeBinding.h: the tree view.
#pragma once

#include "qt/QtBinding.h"

#include "ui/Notification.h"

#include <QIcon>

#include <map>
#include <unordered_map>
#include <utility>

class CTreeCtrl;
class QTreeWidget;
class QMouseEvent;
class QTreeWidgetItem;

// The model's items appear in the same places with their texts, images (the selected image on
// the selected item), bold state and expansion. The items are matched by handle, so that a
// change touches only what changed; an item without text shows "(uten navn)". Changes of the
// items reach the widget together once the event loop runs again, or at once when the selection
// changes: a project of thousands of elements, inserted one by one, then costs one pass over the
// tree rather than one per element. A click selects through the model (which may refuse it, and
// the highlight then stays where the model keeps it), a right click too before the model hears
// it; the arrow keys go to the model's tree; expanding or collapsing with the mouse expands or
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
    // Marks the items changed and asks the event loop for one pass over them.
    void ItemsChanged();
    // The pass, when the items changed since the last one.
    void SyncPendingItems();
    void SyncItems();
    void SyncChildren(HTREEITEM parent, QTreeWidgetItem* parentItem);
    void ShowItem(HTREEITEM handle, QTreeWidgetItem& item);
    // The icon of an item with these images, made once for each pair.
    const QIcon& IconOf(int image, int selectedImage);
    void SyncSelection();
    HTREEITEM HandleOf(const QTreeWidgetItem* item) const;
    bool SelectForRightClick(const QMouseEvent& mouse);
    void OnExpanded(QTreeWidgetItem* item, bool expanded);

    CTreeCtrl& tree;
    QTreeWidget& view;
    QWidget* viewport;
    std::unordered_map<HTREEITEM, QTreeWidgetItem*> items;
    std::map<std::pair<int, int>, QIcon> icons; // of the image list now set
    bool itemsPending = false;
};
