// ui/TreeCtrl.cpp: the tree view: items, navigation, selection with its cause, expansion.
#include "ui/TreeCtrl.h"

#include <algorithm>

// Keeps the items in one map from handle to Node, while their order lives in lists of handles:
// roots for the top level, children in each node. Handle 0 means no item and, as a parent, the top
// level, so walks towards the root end at 0. Keyboard and mouse input goes through UserSelect to
// ChangeSelection, which SelectItem uses too and where a handler may refuse. Deleting the selected
// item moves the selection without asking and only reports it.
const CTreeCtrl::Node* CTreeCtrl::Find(HTREEITEM item) const {
    auto it = nodes.find(item);
    return it == nodes.end() ? nullptr : &it->second;
}

CTreeCtrl::Node* CTreeCtrl::Find(HTREEITEM item) {
    auto it = nodes.find(item);
    return it == nodes.end() ? nullptr : &it->second;
}

// Takes 0 for the top level, not TVI_ROOT. An unknown parent makes nodes.at throw, so callers pass
// a parent they have checked or one read from a live node.
std::vector<HTREEITEM>& CTreeCtrl::SiblingsOf(HTREEITEM parentItem) {
    return parentItem == 0 ? roots : nodes.at(parentItem).children;
}

const std::vector<HTREEITEM>& CTreeCtrl::SiblingsOf(HTREEITEM parentItem) const {
    return parentItem == 0 ? roots : nodes.at(parentItem).children;
}

void CTreeCtrl::SetImageList(const CImageList* list) {
    imageList = list;
    Changed(WndAspect::Image);
}

void CTreeCtrl::SetBkColor(COLORREF colour) {
    background = colour;
    Changed(WndAspect::Format);
}

HTREEITEM CTreeCtrl::InsertItem(const CTreeInsert& insert) {
    // Stored parents use 0 for the top level, which is what lets the loops over GetParentItem
    // stop.
    const HTREEITEM parentItem = insert.parent == TVI_ROOT ? 0 : insert.parent;
    if (parentItem != 0 && !Find(parentItem)) {
        return 0;
    }
    std::vector<HTREEITEM>& siblings = SiblingsOf(parentItem);
    std::size_t position = siblings.size();
    if (insert.insertAfter == TVI_FIRST) {
        position = 0;
    } else if (insert.insertAfter != TVI_LAST && (siblings.empty() || siblings.back() != insert.insertAfter)) {
        // Searched unless it is the last: a tree filled element by element inserts after the last.
        auto after = std::find(siblings.begin(), siblings.end(), insert.insertAfter);
        if (after == siblings.end()) {
            return 0;
        }
        // With siblings 4, 7, 9 and insertAfter 4, the index found is 0 and the position 1, giving
        // 4, new, 7, 9. After 9 no search runs and the position stays 3.
        position = static_cast<std::size_t>(after - siblings.begin()) + 1;
    }
    // Taken only once parent and position are known to be good. DeleteAllItems does not reset the
    // counter, so a handle kept from before does not come to name a newer item.
    const HTREEITEM handle = nextHandle++;
    // TVIS_SELECTED is masked out because the flag must agree with the selected member, which an
    // insert does not touch.
    Node node{insert.text,
              insert.image,
              insert.selectedImage,
              insert.data,
              insert.state & insert.stateMask & ~TVIS_SELECTED,
              parentItem,
              {}};
    // The siblings reference may point into another node; it stays valid because std::map does not
    // move its elements on insertion.
    nodes.emplace(handle, std::move(node));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(position), handle);
    Changed(WndAspect::Items);
    return handle;
}

HTREEITEM CTreeCtrl::InsertItem(std::string_view itemText, HTREEITEM parentItem, HTREEITEM after) {
    CTreeInsert insert;
    insert.parent = parentItem;
    insert.insertAfter = after;
    insert.text = itemText;
    return InsertItem(insert);
}

// Erases children before their parent, since the loop reads the parent's own list. The item's
// entry in its sibling list is left for the caller to remove.
void CTreeCtrl::EraseSubtree(HTREEITEM item) {
    for (HTREEITEM child : nodes.at(item).children) {
        EraseSubtree(child);
    }
    nodes.erase(item);
}

bool CTreeCtrl::DeleteItem(HTREEITEM item) {
    if (item == TVI_ROOT) {
        return DeleteAllItems();
    }
    const Node* node = Find(item);
    if (!node) {
        return false;
    }
    // Climbs from h to the top level and counts the item itself as inside; h of 0 gives false.
    auto inSubtree = [&](HTREEITEM h) {
        for (; h != 0; h = GetParentItem(h)) {
            if (h == item) {
                return true;
            }
        }
        return false;
    };
    const bool movesSelection = selected != 0 && inSubtree(selected);
    // Successor and parent are read while the item is still linked; after EraseSubtree the node
    // pointer dangles. With siblings 4, 7, 9, deleting 7 picks 9, deleting 9 picks 7, and deleting
    // an only child picks its parent. An only root item leaves 0, no selection.
    HTREEITEM successor = GetNextSiblingItem(item);
    successor = successor ? successor : GetPrevSiblingItem(item);
    successor = successor ? successor : node->parent;
    if (inSubtree(ensuredVisible)) {
        ensuredVisible = 0;
    }
    std::erase(SiblingsOf(node->parent), item);
    EraseSubtree(item);
    Changed(WndAspect::Items);
    if (movesSelection) {
        // The old node is gone, so only the successor's flag needs setting. There is no pre-change
        // call, so a handler cannot refuse this move.
        const HTREEITEM old = selected;
        selected = successor;
        SetSelectedFlag(successor, true);
        Changed(WndAspect::Selection);
        RaiseChange(StateChange::TreeSelection, Origin::Code, CNotify{.oldItem = old, .newItem = successor});
    }
    return true;
}

bool CTreeCtrl::DeleteAllItems() {
    // Kept so that the notification can name the old selection once the tree is already empty;
    // handlers may look that handle up but will not find it.
    const HTREEITEM old = selected;
    nodes.clear();
    roots.clear();
    selected = 0;
    ensuredVisible = 0;
    Changed(WndAspect::Items);
    if (old != 0) {
        Changed(WndAspect::Selection);
        RaiseChange(StateChange::TreeSelection, Origin::Code, CNotify{.oldItem = old, .newItem = 0});
    }
    return true;
}

bool CTreeCtrl::SetItemText(HTREEITEM item, std::string_view itemText) {
    Node* node = Find(item);
    if (!node) {
        return false;
    }
    node->text = itemText;
    Changed(WndAspect::Items);
    return true;
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
    const Node* node = Find(item);
    return node ? node->text : std::string();
}

bool CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
    Node* node = Find(item);
    if (!node) {
        return false;
    }
    node->image = image;
    node->selectedImage = selectedImage;
    Changed(WndAspect::Items);
    return true;
}

int CTreeCtrl::GetItemImage(HTREEITEM item) const {
    const Node* node = Find(item);
    return node ? node->image : -1;
}

int CTreeCtrl::GetItemSelectedImage(HTREEITEM item) const {
    const Node* node = Find(item);
    return node ? node->selectedImage : -1;
}

bool CTreeCtrl::SetItemData(HTREEITEM item, std::uintptr_t data) {
    Node* node = Find(item);
    if (!node) {
        return false;
    }
    // Unlike text, images and state, a new data value raises no Changed.
    node->data = data;
    return true;
}

std::uintptr_t CTreeCtrl::GetItemData(HTREEITEM item) const {
    const Node* node = Find(item);
    return node ? node->data : 0;
}

bool CTreeCtrl::SetItemState(HTREEITEM item, unsigned state, unsigned mask) {
    Node* node = Find(item);
    if (!node) {
        return false;
    }
    mask &= ~TVIS_SELECTED; // the selection changes only through SelectItem
    // Bits outside the mask survive. State 0x0022 with new bits 0x0010 and mask 0x0032 first
    // narrows the mask to 0x0030, then gives 0x0012: bold, collapsed and still selected.
    node->state = (node->state & ~mask) | (state & mask);
    Changed(WndAspect::Items);
    return true;
}

unsigned CTreeCtrl::GetItemState(HTREEITEM item, unsigned mask) const {
    const Node* node = Find(item);
    return node ? node->state & mask : 0;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    return roots.empty() ? 0 : roots.front();
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    const Node* node = Find(item);
    return node ? node->parent : 0;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    if (item == TVI_ROOT) {
        return GetRootItem();
    }
    const Node* node = Find(item);
    return node && !node->children.empty() ? node->children.front() : 0;
}

// Returns the tree's own list, not a copy, so inserting or deleting on that level during a walk
// invalidates its iterators.
const std::vector<HTREEITEM>& CTreeCtrl::GetChildItems(HTREEITEM item) const {
    static const std::vector<HTREEITEM> kNone;
    if (item == TVI_ROOT) {
        return roots;
    }
    const Node* node = Find(item);
    return node != nullptr ? node->children : kNone;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    const Node* node = Find(item);
    if (!node) {
        return 0;
    }
    const auto& siblings = SiblingsOf(node->parent);
    auto at = std::find(siblings.begin(), siblings.end(), item);
    // The item is always found, because each node is listed under its parent; only the end of the
    // list needs a test.
    return at + 1 == siblings.end() ? 0 : *(at + 1);
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
    const Node* node = Find(item);
    if (!node) {
        return 0;
    }
    const auto& siblings = SiblingsOf(node->parent);
    auto at = std::find(siblings.begin(), siblings.end(), item);
    return at == siblings.begin() ? 0 : *(at - 1);
}

// Follows the last child down for as long as the item is expanded and has children; a collapsed
// item or a leaf is its own answer.
HTREEITEM CTreeCtrl::LastVisibleDescendant(HTREEITEM item) const {
    for (const Node* node = Find(item); node && IsExpanded(item) && !node->children.empty();
         node = Find(item)) {
        item = node->children.back();
    }
    return item;
}

HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const {
    const Node* node = Find(item);
    if (!node) {
        return 0;
    }
    if (IsExpanded(item) && !node->children.empty()) {
        return node->children.front();
    }
    // Without open children, the next row is the nearest following sibling of the item or of an
    // ancestor. For root A with only child B, followed by root C, the item after B is C: B has no
    // next sibling, A has.
    for (HTREEITEM h = item; h != 0; h = GetParentItem(h)) {
        if (HTREEITEM next = GetNextSiblingItem(h)) {
            return next;
        }
    }
    return 0;
}

HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM item) const {
    if (!Find(item)) {
        return 0;
    }
    // The row above is the deepest open last descendant of the previous sibling, or the parent for
    // a first child.
    if (HTREEITEM previous = GetPrevSiblingItem(item)) {
        return LastVisibleDescendant(previous);
    }
    return GetParentItem(item);
}

void CTreeCtrl::SetSelectedFlag(HTREEITEM item, bool on) {
    if (Node* node = Find(item)) {
        node->state = on ? node->state | TVIS_SELECTED : node->state & ~TVIS_SELECTED;
    }
}

bool CTreeCtrl::ChangeSelection(HTREEITEM item, SelectionCause cause, Origin origin) {
    if (item == selected) {
        return true;
    }
    const CNotify notify{.oldItem = selected, .newItem = item, .cause = cause};
    // The item is looked up again after the pre-change handlers, which may have deleted it. Item 0
    // is allowed and clears the selection.
    if (!RaisePreChange(StateChange::TreeSelection, origin, notify) || (item != 0 && !Find(item))) {
        return false;
    }
    SetSelectedFlag(selected, false);
    selected = item;
    SetSelectedFlag(item, true);
    // Opens the ancestors so that the new selection is not hidden in a collapsed branch; the
    // item's own expansion is left alone.
    for (HTREEITEM up = GetParentItem(item); up != 0; up = GetParentItem(up)) {
        Find(up)->state |= TVIS_EXPANDED;
    }
    Changed(WndAspect::Selection);
    RaiseChange(StateChange::TreeSelection, origin, notify);
    return true;
}

bool CTreeCtrl::SelectItem(HTREEITEM item) {
    if (item != 0 && !Find(item)) {
        return false;
    }
    return ChangeSelection(item, SelectionCause::Code, Origin::Code);
}

bool CTreeCtrl::Expand(HTREEITEM item, TreeExpand how) {
    Node* node = Find(item);
    if (!node) {
        return false;
    }
    const bool expand =
        how == TreeExpand::Toggle ? !(node->state & TVIS_EXPANDED) : how == TreeExpand::Expand;
    node->state = expand ? node->state | TVIS_EXPANDED : node->state & ~TVIS_EXPANDED;
    Changed(WndAspect::Items);
    bool selectionInside = false;
    // Starts at the parent of the selection, so collapsing the selected item itself moves nothing.
    // Collapsing one of its ancestors asks to select that ancestor, as a change by code even when
    // a key or double click caused it.
    for (HTREEITEM up = GetParentItem(selected); up != 0; up = GetParentItem(up)) {
        selectionInside = selectionInside || up == item;
    }
    if (!expand && selectionInside) {
        ChangeSelection(item, SelectionCause::Code, Origin::Code);
    }
    return true;
}

bool CTreeCtrl::EnsureVisible(HTREEITEM item) {
    if (!Find(item)) {
        return false;
    }
    for (HTREEITEM up = GetParentItem(item); up != 0; up = GetParentItem(up)) {
        Find(up)->state |= TVIS_EXPANDED;
    }
    ensuredVisible = item;
    // Raised under the Selection aspect although the selected item stays the same.
    Changed(WndAspect::Selection);
    return true;
}

void CTreeCtrl::UserSelect(HTREEITEM item, SelectionCause cause) {
    RequireUserInput();
    if (!Find(item)) {
        throw CUserInputRefused("no item " + std::to_string(item) + " in tree " +
                                std::to_string(GetDlgCtrlID()));
    }
    SetFocus();
    ChangeSelection(item, cause, Origin::User);
}

void CTreeCtrl::UserDoubleClick(HTREEITEM item) {
    UserSelect(item, SelectionCause::Mouse);
    // Toggled before the notification, so a double-click handler sees the new expansion state. An
    // unknown item has already thrown in UserSelect.
    Expand(item, TreeExpand::Toggle);
    RaiseUser(Notification::DoubleClick, CNotify{.newItem = item, .cause = SelectionCause::Mouse});
}

HTREEITEM CTreeCtrl::KeyTarget(Key key) {
    const Node* node = Find(selected);
    const bool hasChildren = node && !node->children.empty();
    if (key == Key::Down) {
        return selected ? GetNextVisibleItem(selected) : GetRootItem();
    }
    if (key == Key::Up) {
        return selected ? GetPrevVisibleItem(selected) : GetRootItem();
    }
    if (key == Key::Home) {
        return GetRootItem();
    }
    if (key == Key::End) {
        // roots.back() needs a root item; OnKeyDown returns early on an empty tree.
        return LastVisibleDescendant(roots.back());
    }
    // Right first opens a collapsed item and only on the next press enters its first child. Left
    // mirrors this: it closes an open item, then goes to the parent, and at a closed root item
    // gives 0.
    if (key == Key::Right && hasChildren && !IsExpanded(selected)) {
        Expand(selected, TreeExpand::Expand);
        return 0;
    }
    if (key == Key::Right && hasChildren) {
        return node->children.front();
    }
    if (key == Key::Left && hasChildren && IsExpanded(selected)) {
        Expand(selected, TreeExpand::Collapse);
        return 0;
    }
    return key == Key::Left ? GetParentItem(selected) : 0;
}

void CTreeCtrl::OnKeyDown(const CKeyEvent& key) {
    if (!key.IsPlain() || roots.empty()) {
        return;
    }
    // A target of 0 means there is nowhere to go or that KeyTarget has already expanded or
    // collapsed the item.
    if (const HTREEITEM target = KeyTarget(key.key)) {
        UserSelect(target, SelectionCause::Keyboard);
    }
}

void CTreeCtrl::TakeOver(CWnd& placeholder) {
    CWnd::TakeOver(placeholder);
    // nextHandle has to come along with nodes, or new items could get handles already in use.
    TakeMembers(*this, placeholder, &CTreeCtrl::nodes, &CTreeCtrl::roots, &CTreeCtrl::nextHandle,
                &CTreeCtrl::selected, &CTreeCtrl::imageList, &CTreeCtrl::background);
}
