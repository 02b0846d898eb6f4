// qt/QtTreeBinding.cpp: tree items matched by handle, selection, expansion.
#include "qt/QtTreeBinding.h"

#include "qt/QtConvert.h"
#include "qt/QtImages.h"
#include "qt/QtWindowHost.h"
#include "ui/ImageList.h"
#include "ui/TreeCtrl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

#include <set>
#include <vector>

namespace {

constexpr int kHandleRole = Qt::UserRole + 1;
constexpr int kImagesRole = Qt::UserRole + 2; // the image and the selected image the icon shows
// Shown for an item without text (a new project has no name yet), which would otherwise be an
// icon alone.
constexpr const char* kUnnamedItem = "(uten navn)";

} // namespace

CQtTreeBinding::CQtTreeBinding(CQtWindowHost& host, CTreeCtrl& tree, QWidget* parentArea)
    : CQtBinding(host, tree, new QTreeWidget(parentArea)), tree(tree),
      view(static_cast<QTreeWidget&>(*Widget())) {
    view.setHeaderHidden(true);
    view.setColumnCount(1);
    view.setUniformRowHeights(true);
    view.setExpandsOnDoubleClick(true);
    viewport = view.viewport();
    Watch(*viewport);
    connect(&view, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        const HTREEITEM handle = HandleOf(current);
        if (handle != 0 && handle != this->tree.GetSelectedItem()) {
            UserInput([this, handle] { this->tree.UserSelect(handle, SelectionCause::Mouse); },
                      {WndAspect::Selection});
            if (handle != this->tree.GetSelectedItem()) {
                // Refused: the click that is still under way would select its item after all.
                QTimer::singleShot(0, this, [this] { Refresh(WndAspect::Selection); });
            }
        }
    });
    connect(&view, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { OnExpanded(item, true); });
    connect(&view, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { OnExpanded(item, false); });
}

QTreeWidgetItem* CQtTreeBinding::ItemOf(HTREEITEM handle) const {
    auto it = items.find(handle);
    return it == items.end() ? nullptr : it->second;
}

HTREEITEM CQtTreeBinding::HandleOf(const QTreeWidgetItem* item) const {
    return item ? item->data(0, kHandleRole).toUInt() : 0;
}

void CQtTreeBinding::OnExpanded(QTreeWidgetItem* item, bool expanded) {
    const HTREEITEM handle = HandleOf(item);
    if (handle == 0 || tree.IsExpanded(handle) == expanded) {
        return;
    }
    UserInput(
        [this, handle, expanded] {
            tree.RequireUserInput();
            tree.Expand(handle, expanded ? TreeExpand::Expand : TreeExpand::Collapse);
        },
        {WndAspect::Items});
}

bool CQtTreeBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport && event->type() == QEvent::MouseButtonDblClick) {
        auto& mouse = static_cast<QMouseEvent&>(*event);
        const HTREEITEM handle = HandleOf(view.itemAt(mouse.position().toPoint()));
        if (mouse.button() == Qt::LeftButton && handle != 0) {
            UserInput([this, handle] { tree.UserDoubleClick(handle); });
        }
    }
    if (watched == viewport && event->type() == QEvent::MouseButtonPress &&
        !SelectForRightClick(static_cast<QMouseEvent&>(*event))) {
        return true;
    }
    return CQtBinding::eventFilter(watched, event); // the tree still expands or collapses it
}

// As the desktop's trees do, a right click selects the item under the mouse first, as a left
// click would; its popup then acts on that item. False when the selection was refused: the
// click ends there.
bool CQtTreeBinding::SelectForRightClick(const QMouseEvent& mouse) {
    const HTREEITEM handle = HandleOf(view.itemAt(mouse.position().toPoint()));
    if (mouse.button() != Qt::RightButton || handle == 0 || handle == tree.GetSelectedItem()) {
        return true;
    }
    UserInput([this, handle] { tree.UserSelect(handle, SelectionCause::Mouse); }, {WndAspect::Selection});
    return Window() != nullptr && tree.GetSelectedItem() == handle;
}

void CQtTreeBinding::Sync(WndAspect aspect) {
    if (aspect == WndAspect::Items) {
        ItemsChanged();
    } else if (aspect == WndAspect::Image) {
        icons.clear();
        ItemsChanged();
    } else if (aspect == WndAspect::Selection) {
        SyncPendingItems();
        SyncSelection();
    } else if (aspect == WndAspect::Format) {
        QPalette palette = view.palette();
        palette.setColor(QPalette::Base, ToQColor(tree.GetBkColor()));
        view.setPalette(palette);
    } else {
        CQtBinding::Sync(aspect);
    }
}

void CQtTreeBinding::ItemsChanged() {
    if (itemsPending) {
        return;
    }
    itemsPending = true;
    // Through the selection, which shows the pending items first; nothing once the window is gone.
    QTimer::singleShot(0, this, [this] { Refresh(WndAspect::Selection); });
}

void CQtTreeBinding::SyncPendingItems() {
    if (!itemsPending) {
        return;
    }
    itemsPending = false;
    SyncItems();
}

void CQtTreeBinding::SyncItems() {
    std::set<HTREEITEM> gone;
    for (const auto& [handle, item] : items) {
        if (!tree.ItemExists(handle)) {
            gone.insert(handle);
        }
    }
    // An item goes with its children: delete only the topmost of every gone subtree.
    std::vector<QTreeWidgetItem*> topmost;
    for (HTREEITEM handle : gone) {
        if (!gone.count(HandleOf(items[handle]->parent()))) {
            topmost.push_back(items[handle]);
        }
    }
    for (HTREEITEM handle : gone) {
        items.erase(handle);
    }
    for (QTreeWidgetItem* item : topmost) {
        delete item;
    }
    SyncChildren(TVI_ROOT, nullptr);
}

// Each item is compared with the widget's item at its place, so that one in place costs no search.
void CQtTreeBinding::SyncChildren(HTREEITEM parent, QTreeWidgetItem* parentItem) {
    int position = 0;
    for (const HTREEITEM child : tree.GetChildItems(parent)) {
        QTreeWidgetItem* item = ItemOf(child);
        if (!item) {
            item = new QTreeWidgetItem;
            item->setData(0, kHandleRole, child);
            items[child] = item;
        }
        QTreeWidgetItem* there = parentItem ? parentItem->child(position) : view.topLevelItem(position);
        if (there != item) {
            if (QTreeWidgetItem* holder = item->parent()) {
                holder->removeChild(item);
            } else if (const int at = view.indexOfTopLevelItem(item); at >= 0) {
                view.takeTopLevelItem(at);
            }
            parentItem ? parentItem->insertChild(position, item) : view.insertTopLevelItem(position, item);
        }
        ShowItem(child, *item);
        SyncChildren(child, item);
        const bool expanded = tree.IsExpanded(child);
        if (item->isExpanded() != expanded) {
            item->setExpanded(expanded);
        }
        ++position;
    }
}

// Only what differs is set: every change of a widget item makes the view lay out again.
void CQtTreeBinding::ShowItem(HTREEITEM handle, QTreeWidgetItem& item) {
    const QString text = ToQString(tree.GetItemText(handle));
    const QString shown = text.isEmpty() ? QString::fromUtf8(kUnnamedItem) : text;
    if (item.text(0) != shown) {
        item.setText(0, shown);
    }
    const bool bold = tree.GetItemState(handle, TVIS_BOLD) != 0;
    if (item.font(0).bold() != bold) {
        QFont font = item.font(0);
        font.setBold(bold);
        item.setFont(0, font);
    }
    if (!tree.GetImageList()) {
        return;
    }
    const QVariant images = QPoint(tree.GetItemImage(handle), tree.GetItemSelectedImage(handle));
    if (item.data(0, kImagesRole) != images) {
        item.setData(0, kImagesRole, images);
        item.setIcon(0, IconOf(images.toPoint().x(), images.toPoint().y()));
    }
}

const QIcon& CQtTreeBinding::IconOf(int image, int selectedImage) {
    const auto [found, added] = icons.try_emplace({image, selectedImage});
    if (!added) {
        return found->second;
    }
    const CImageList& images = *tree.GetImageList();
    QIcon icon = host.Images().ToQIcon(images, image);
    const QIcon selected = host.Images().ToQIcon(images, selectedImage);
    for (const QSize& size : selected.availableSizes()) {
        icon.addPixmap(selected.pixmap(size), QIcon::Selected);
    }
    found->second = icon;
    return found->second;
}

void CQtTreeBinding::SyncSelection() {
    view.setCurrentItem(ItemOf(tree.GetSelectedItem()));
    if (QTreeWidgetItem* shown = ItemOf(tree.GetLastEnsuredVisible())) {
        view.scrollToItem(shown);
    }
}
