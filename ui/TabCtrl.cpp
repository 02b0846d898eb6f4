// ui/TabCtrl.cpp: the tab control.
#include "ui/TabCtrl.h"

#include "ui/ItemIndex.h"

#include <algorithm>

// Keeps a list of tabs and the index of the selected one, -1 when there is none. Inserting and
// deleting shift that index along with the list. Code selects through SetCurSel, which cannot be
// vetoed; clicks and arrow keys go through UserSelect, where a listener may refuse the change
// before it happens.
int CTabCtrl::InsertItem(int index, std::string_view itemText, std::string_view tip) {
    if (index < 0) {
        return -1;
    }
    // An index past the end appends: inserting at 9 into 2 tabs puts the new one at 2, which is
    // also the value returned.
    index = std::min(index, GetItemCount());
    items.insert(items.begin() + index, CTabItem{std::string(itemText), std::string(tip)});
    // The first tab is selected as soon as there is one.
    selection = selection < 0 ? 0 : IndexAfterInsert(selection, index);
    Changed(WndAspect::Items);
    return index;
}

bool CTabCtrl::DeleteItem(int index) {
    if (index < 0 || index >= GetItemCount()) {
        return false;
    }
    items.erase(items.begin() + index);
    selection = IndexAfterDelete(selection, index);
    Changed(WndAspect::Items);
    return true;
}

bool CTabCtrl::DeleteAllItems() {
    items.clear();
    selection = -1;
    Changed(WndAspect::Items);
    return true;
}

std::string CTabCtrl::GetItemText(int index) const {
    return index >= 0 && index < GetItemCount() ? items[static_cast<std::size_t>(index)].text : std::string();
}

std::string CTabCtrl::GetItemTip(int index) const {
    return index >= 0 && index < GetItemCount() ? items[static_cast<std::size_t>(index)].tip : std::string();
}

int CTabCtrl::SetCurSel(int index) {
    if (index < 0 || index >= GetItemCount()) {
        return -1;
    }
    // Returned even when the selection does not change, so -1 can mean a bad index or that nothing
    // was selected before.
    const int previous = selection;
    if (index != selection) {
        selection = index;
        Changed(WndAspect::Selection);
        RaiseChange(StateChange::TabSelection, Origin::Code, CNotify{.item = index});
    }
    return previous;
}

void CTabCtrl::SetItemSize(CSize size) {
    itemSize = size;
    Changed(WndAspect::Format);
}

void CTabCtrl::UserSelect(int index) {
    RequireUserInput();
    if (index < 0 || index >= GetItemCount()) {
        throw CUserInputRefused("no tab " + std::to_string(index) + " in control " +
                                std::to_string(GetDlgCtrlID()));
    }
    // The control takes the focus even if the tab is already selected or the change is then
    // refused.
    SetFocus();
    // The question before the change carries the tab being left, the notification after it the new
    // one. A refusal returns with the selection untouched.
    if (index == selection ||
        !RaisePreChange(StateChange::TabSelection, Origin::User, CNotify{.item = selection})) {
        return;
    }
    selection = index;
    Changed(WndAspect::Selection);
    RaiseChange(StateChange::TabSelection, Origin::User, CNotify{.item = index});
}

void CTabCtrl::OnKeyDown(const CKeyEvent& key) {
    if (!key.IsPlain() || GetItemCount() == 0) {
        return;
    }
    // The arrows stop at the ends instead of wrapping: with 3 tabs and the last selected, 2 + 1 <
    // 3 fails and Right does nothing.
    if (key.key == Key::Right && selection + 1 < GetItemCount()) {
        UserSelect(selection + 1);
    } else if (key.key == Key::Left && selection > 0) {
        UserSelect(selection - 1);
    }
}

void CTabCtrl::TakeOver(CWnd& placeholder) {
    CWnd::TakeOver(placeholder);
    TakeMembers(*this, placeholder, &CTabCtrl::items, &CTabCtrl::selection, &CTabCtrl::itemSize);
}
