// ui/TreeCtrl.h: the tree view: items with text, images, data, parent, order and one selection.
#pragma once

#include "platform/Colour.h"
#include "ui/Wnd.h"

#include <cstdint>
#include <map>

class CImageList;

// Insert positions and the root, in the places of real handles.
constexpr HTREEITEM TVI_ROOT = 0xFFFF0000u;
constexpr HTREEITEM TVI_FIRST = 0xFFFF0001u;
constexpr HTREEITEM TVI_LAST = 0xFFFF0002u;

constexpr unsigned TVIS_SELECTED = 0x0002;
constexpr unsigned TVIS_BOLD = 0x0010;
constexpr unsigned TVIS_EXPANDED = 0x0020;
constexpr unsigned TVIS_STATEIMAGEMASK = 0xF000;

enum class TreeExpand { Expand, Collapse, Toggle };

struct CTreeInsert {
    HTREEITEM parent = TVI_ROOT;
    HTREEITEM insertAfter = TVI_LAST; // TVI_FIRST, TVI_LAST or a child of `parent`
    std::string text{};
    int image = 0;
    int selectedImage = 0;
    std::uintptr_t data = 0;
    unsigned state = 0;
    unsigned stateMask = 0;
};

// Every selection change notifies (selection-changing, which may refuse, then
// selection-changed) with its cause: code, mouse or keyboard. When the selected item is
// deleted, the selection moves to its next sibling, else its previous sibling, else its
// parent, as a change by code.
class CTreeCtrl : public CWnd {
public:
    ControlKind GetKind() const override { return ControlKind::TreeView; }

    void SetImageList(const CImageList* list);
    const CImageList* GetImageList() const { return imageList; }
    void SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const { return background; }

    // Items: 0 when the parent or the insert position is not an item here.
    HTREEITEM InsertItem(const CTreeInsert& insert);
    HTREEITEM InsertItem(std::string_view itemText, HTREEITEM parentItem = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    bool DeleteItem(HTREEITEM item);
    bool DeleteAllItems();
    int GetCount() const { return static_cast<int>(nodes.size()); }
    bool ItemExists(HTREEITEM item) const { return nodes.count(item) != 0; }

    bool SetItemText(HTREEITEM item, std::string_view itemText);
    std::string GetItemText(HTREEITEM item) const;
    bool SetItemImage(HTREEITEM item, int image, int selectedImage);
    int GetItemImage(HTREEITEM item) const;
    int GetItemSelectedImage(HTREEITEM item) const;
    bool SetItemData(HTREEITEM item, std::uintptr_t data);
    std::uintptr_t GetItemData(HTREEITEM item) const;
    bool SetItemState(HTREEITEM item, unsigned state, unsigned mask);
    unsigned GetItemState(HTREEITEM item, unsigned mask) const;

    // Navigation
    HTREEITEM GetRootItem() const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    // The children of `item` (of TVI_ROOT: the root items) in order, for a walk over a whole
    // level; none for an item that does not exist.
    const std::vector<HTREEITEM>& GetChildItems(HTREEITEM item) const;
    // Items whose ancestors are all expanded, in display order.
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const;
    HTREEITEM GetPrevVisibleItem(HTREEITEM item) const;

    // Selection and expansion from code.
    bool SelectItem(HTREEITEM item);
    HTREEITEM GetSelectedItem() const { return selected; }
    bool Expand(HTREEITEM item, TreeExpand how);
    bool IsExpanded(HTREEITEM item) const { return GetItemState(item, TVIS_EXPANDED) != 0; }
    // Expands the item's ancestors and scrolls it into view.
    bool EnsureVisible(HTREEITEM item);
    HTREEITEM GetLastEnsuredVisible() const { return ensuredVisible; }

    // User input: a click on an item (mouse) or a selection by the arrow keys (keyboard).
    void UserSelect(HTREEITEM item, SelectionCause cause = SelectionCause::Mouse);
    void UserDoubleClick(HTREEITEM item);
    void OnKeyDown(const CKeyEvent& key) override;

protected:
    void TakeOver(CWnd& placeholder) override;

private:
    struct Node {
        std::string text{};
        int image = 0;
        int selectedImage = 0;
        std::uintptr_t data = 0;
        unsigned state = 0;
        HTREEITEM parent = 0;
        std::vector<HTREEITEM> children{};
    };
    const Node* Find(HTREEITEM item) const;
    Node* Find(HTREEITEM item);
    std::vector<HTREEITEM>& SiblingsOf(HTREEITEM parentItem);
    const std::vector<HTREEITEM>& SiblingsOf(HTREEITEM parentItem) const;
    bool ChangeSelection(HTREEITEM item, SelectionCause cause, Origin origin);
    void SetSelectedFlag(HTREEITEM item, bool on);
    void EraseSubtree(HTREEITEM item);
    HTREEITEM LastVisibleDescendant(HTREEITEM item) const;
    // Where an arrow, Home or End key moves the selection (0: nowhere); Left and Right may
    // collapse or expand instead.
    HTREEITEM KeyTarget(Key key);

    std::map<HTREEITEM, Node> nodes;
    std::vector<HTREEITEM> roots;
    HTREEITEM nextHandle = 1;
    HTREEITEM selected = 0;
    HTREEITEM ensuredVisible = 0;
    const CImageList* imageList = nullptr;
    COLORREF background = RGB(255, 255, 255);
};
