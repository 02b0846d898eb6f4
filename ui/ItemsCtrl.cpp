// ui/ItemsCtrl.cpp: combo boxes, list boxes and check-list boxes.
#include "ui/ItemsCtrl.h"

#include "ui/Collate.h"
#include "ui/ItemIndex.h"

#include <algorithm>

// Keeps the items of combo and list boxes in one vector, with `selection` as the current index or
// -1. Inserts and deletes shift that index so it stays on the same item. Calls from code report
// bad indexes by return value, while the User methods throw, and change notices carry which of the
// two caused them. An extended list box also keeps a selected flag in each item, and a check-list
// box a check state.
int CItemsCtrl::AddString(std::string_view itemText) {
    if (!sorted) {
        return InsertString(-1, itemText);
    }
    // Finds the place after any equal texts, so duplicates stay in order of arrival. The search
    // needs the items to be in CompareUiText order already.
    auto at =
        std::upper_bound(items.begin(), items.end(), itemText, [](std::string_view t, const Item& item) {
            return CompareUiText(t, item.text) < 0;
        });
    return InsertString(static_cast<int>(at - items.begin()), itemText);
}

int CItemsCtrl::InsertString(int index, std::string_view itemText) {
    // A negative index appends, as does an index equal to the count; anything larger is refused
    // with -1.
    if (index < 0) {
        index = GetCount();
    }
    if (index > GetCount()) {
        return -1;
    }
    items.insert(items.begin() + index, Item{std::string(itemText)});
    // With item 2 selected, an insert at 1 or 2 makes the selection 3, and an insert at 3 leaves
    // it at 2. It is adjusted before RowChanged, so the row and the selection agree when the
    // change is announced.
    selection = IndexAfterInsert(selection, index);
    RowChanged(WndAspect::Items, RowEdit::Inserted, index);
    return index;
}

int CItemsCtrl::DeleteString(int index) {
    if (!IsValid(index)) {
        return -1;
    }
    items.erase(items.begin() + index);
    // Deleting the selected item leaves no selection, and no selection notice is raised.
    selection = IndexAfterDelete(selection, index);
    RowChanged(WndAspect::Items, RowEdit::Removed, index);
    return GetCount();
}

void CItemsCtrl::ResetContent() {
    items.clear();
    selection = -1;
    Changed(WndAspect::Items);
}

std::string CItemsCtrl::GetText(int index) const {
    return IsValid(index) ? ItemAt(index).text : std::string();
}

// The search begins after `start` and wraps, testing `start` itself last. With 4 items and start 2
// the order is 3, 0, 1, 2; a negative start gives 0, 1, 2, 3. An empty list skips the loop and so
// the division by its count.
int CItemsCtrl::FindStringExact(int start, std::string_view itemText) const {
    const int count = GetCount();
    for (int step = 1; step <= count; ++step) {
        const int index = ((start < 0 ? -1 : start) + step) % count;
        if (EqualsIgnoringCase(ItemAt(index).text, itemText)) {
            return index;
        }
    }
    return -1;
}

int CItemsCtrl::SetItemData(int index, std::uintptr_t data) {
    if (!IsValid(index)) {
        return -1;
    }
    ItemAt(index).data = data;
    return 0;
}

std::uintptr_t CItemsCtrl::GetItemData(int index) const {
    return IsValid(index) ? ItemAt(index).data : 0;
}

int CItemsCtrl::SetCurSel(int index) {
    // An index out of range clears the selection, and the method then returns -1. A notice goes
    // out only if the selection really changes.
    const int newSelection = IsValid(index) ? index : -1;
    if (newSelection != selection) {
        selection = newSelection;
        Changed(WndAspect::Selection);
        RaiseChange(GetKind() == ControlKind::ComboBox ? StateChange::ComboSelection
                                                       : StateChange::ListBoxSelection,
                    Origin::Code);
    }
    return IsValid(index) ? index : -1;
}

int CItemsCtrl::SelectString(int start, std::string_view itemText) {
    const int index = FindStringExact(start, itemText);
    // A text that is not found leaves the current selection alone, whereas SetCurSel(-1) would
    // clear it.
    return index < 0 ? -1 : SetCurSel(index);
}

void CItemsCtrl::UserSelectIndex(int index, StateChange change) {
    RequireUserInput();
    if (!IsValid(index)) {
        throw CUserInputRefused("no item " + std::to_string(index) + " in control " +
                                std::to_string(GetDlgCtrlID()));
    }
    SetFocus();
    // The new index is stored before the notice, so a handler that asks for the selection gets the
    // new one. Unlike SetCurSel, this raises the notice even when the same item is chosen again.
    selection = index;
    Changed(WndAspect::Selection);
    RaiseChange(change, Origin::User);
}

void CItemsCtrl::TakeOver(CWnd& placeholder) {
    CWnd::TakeOver(placeholder);
    // The base class takes its part first; these are the fields this level adds, and a new field
    // must be listed here to be carried over.
    TakeMembers(*this, placeholder, &CItemsCtrl::sorted, &CItemsCtrl::items, &CItemsCtrl::selection);
}

namespace {

// The item an arrow key moves to, or -1 when it stays.
int ArrowTarget(const CKeyEvent& key, int selection, int count) {
    if (!key.IsPlain() || count == 0) {
        return -1;
    }
    if (key.key == Key::Down) {
        // Without a selection, -1 + 1 moves to item 0; at the last item the target is the item
        // itself, which the callers treat as no move.
        return std::min(selection + 1, count - 1);
    }
    if (key.key == Key::Up) {
        return std::max(selection - 1, 0);
    }
    return -1;
}

} // namespace

void CComboBox::UserSelect(int index) {
    UserSelectIndex(index, StateChange::ComboSelection);
}

void CComboBox::OnKeyDown(const CKeyEvent& key) {
    const int target = ArrowTarget(key, GetCurSel(), GetCount());
    // Skips the selection when the arrow key cannot move further, so no notice is raised at either
    // end of the list.
    if (target >= 0 && target != GetCurSel()) {
        UserSelect(target);
    }
}

// Works only on an extended list box. Index -1 addresses all items, and the flags change without
// moving the current item or the anchor.
int CListBox::SetSel(int index, bool select) {
    if (!extended || index < -1 || index >= GetCount()) {
        return -1;
    }
    if (index >= 0) {
        ItemAt(index).selected = select;
        RowChanged(WndAspect::Selection, RowEdit::Changed, index);
        return 0;
    }
    return SetRange(select, 0, GetCount() - 1);
}

int CListBox::SelItemRange(bool select, int first, int last) {
    if (!extended || GetCount() == 0) {
        return -1;
    }
    // The ends may come in either order and are cut to the list: with 5 items, 7 and 2 select
    // items 2 to 4.
    const int low = std::clamp(std::min(first, last), 0, GetCount() - 1);
    const int high = std::clamp(std::max(first, last), 0, GetCount() - 1);
    return SetRange(select, low, high);
}

int CListBox::SetRange(bool select, int first, int last) {
    for (int index = first; index <= last; ++index) {
        ItemAt(index).selected = select;
    }
    Changed(WndAspect::Selection);
    return 0;
}

int CListBox::GetSel(int index) const {
    if (!IsValid(index)) {
        return -1;
    }
    // An extended list box answers from the item's flag, a plain one from the single current
    // index.
    return (extended ? ItemAt(index).selected : index == GetCurSel()) ? 1 : 0;
}

int CListBox::GetSelCount() const {
    if (!extended) {
        return GetCurSel() >= 0 ? 1 : 0;
    }
    int count = 0;
    for (int index = 0; index < GetCount(); ++index) {
        count += ItemAt(index).selected ? 1 : 0;
    }
    return count;
}

// Sets the flags of an extended list box first and then goes through UserSelectIndex, so handlers
// see the finished selection. A bad index changes no flag and is refused there.
void CListBox::UserClick(int index, unsigned flags) {
    RequireUserInput();
    if (extended && IsValid(index)) {
        if ((flags & MK_SHIFT) && anchor >= 0) {
            // The anchor can lie past the end after deletions, so it is cut to the last item. With
            // anchor 4, a Shift click on 1 selects 1 to 4 and clears the rest; the anchor stays,
            // so a Shift click on 6 then selects 4 to 6.
            const int first = std::min(anchor, GetCount() - 1);
            for (int other = 0; other < GetCount(); ++other) {
                ItemAt(other).selected = other >= std::min(first, index) && other <= std::max(first, index);
            }
        } else if (flags & MK_CONTROL) {
            // Control flips this one item, keeps the others and makes it the anchor of the next
            // Shift click.
            ItemAt(index).selected = !ItemAt(index).selected;
            anchor = index;
        } else {
            SelectOnly(index);
            anchor = index;
        }
    }
    UserSelectIndex(index, StateChange::ListBoxSelection);
}

void CListBox::SelectOnly(int index) {
    for (int other = 0; other < GetCount(); ++other) {
        ItemAt(other).selected = other == index;
    }
}

void CListBox::UserSelect(int index) {
    UserClick(index);
}

void CListBox::UserDoubleClick(int index) {
    // The selection and its notice come before the double-click notice, so a handler finds the
    // item already current.
    UserSelect(index);
    RaiseUser(Notification::DoubleClick, CNotify{.item = index});
}

void CListBox::OnKeyDown(const CKeyEvent& key) {
    const int target = ArrowTarget(key, GetCurSel(), GetCount());
    if (target >= 0 && target != GetCurSel()) {
        UserSelect(target);
    }
}

void CListBox::TakeOver(CWnd& placeholder) {
    CItemsCtrl::TakeOver(placeholder);
    TakeMembers(*this, placeholder, &CListBox::extended, &CListBox::anchor);
}

int CCheckListBox::SetCheck(int index, int check) {
    if (!IsValid(index)) {
        return -1;
    }
    // Setting the state an item already has raises nothing.
    if (ItemAt(index).check != check) {
        ItemAt(index).check = check;
        RowChanged(WndAspect::Check, RowEdit::Changed, index);
        RaiseChange(StateChange::CheckListCheck, Origin::Code, CNotify{.item = index});
    }
    return 0;
}

int CCheckListBox::GetCheck(int index) const {
    return IsValid(index) ? ItemAt(index).check : 0;
}

void CCheckListBox::UserToggleCheck(int index) {
    RequireUserInput();
    if (!IsValid(index)) {
        throw CUserInputRefused("no item " + std::to_string(index) + " in control " +
                                std::to_string(GetDlgCtrlID()));
    }
    SetFocus();
    // Any non-zero state turns to 0, so a state of 2 set by code is cleared by one toggle.
    ItemAt(index).check = ItemAt(index).check ? 0 : 1;
    RowChanged(WndAspect::Check, RowEdit::Changed, index);
    RaiseChange(StateChange::CheckListCheck, Origin::User, CNotify{.item = index});
}

void CCheckListBox::OnKeyDown(const CKeyEvent& key) {
    // Space acts on the current item and needs one; other keys, and Space without a current item,
    // go to the list box.
    if (key.key == Key::Space && key.IsPlain() && GetCurSel() >= 0) {
        UserToggleCheck(GetCurSel());
        return;
    }
    CListBox::OnKeyDown(key);
}
