// ui/ListCtrl.cpp: the report list view.
#include "ui/ListCtrl.h"

#include "ui/ItemIndex.h"

#include <algorithm>

// Holds a report list's columns and rows in memory and turns edits, state changes and user input
// into change announcements and notifications. Edits from code check their indices and refuse bad
// ones through the return value, while user input that names a missing row or column throws. State
// changes from SetItemState, clicks and check toggles all end in StoreState, which writes the new
// bits and notifies; ApplyState sits before it wherever one row may take the focus or selection
// from others. Keys are translated into clicks or check toggles, so they follow the same path as
// the mouse.
void CListCtrl::SetExtendedStyle(unsigned styles) {
    extendedStyle = styles;
    if (styles & LVS_EX_CHECKBOXES) {
        for (Row& row : rows) {
            // Rows that already carry a state image keep it, so setting the style again does not
            // reset existing checks.
            if ((row.state & LVIS_STATEIMAGEMASK) == 0) {
                row.state |= kUncheckedState;
            }
        }
    }
    Changed(WndAspect::Format);
}

void CListCtrl::SetImageList(const CImageList* list) {
    imageList = list;
    Changed(WndAspect::Image);
}

int CListCtrl::InsertColumn(int column, std::string_view heading, ColumnAlign align, int width) {
    if (column < 0) {
        return -1;
    }
    column = std::min(column, GetColumnCount());
    columns.insert(columns.begin() + column, CListColumn{std::string(heading), align, width});
    // Each row holds max(1, column count) cells. A row made before any column existed already has
    // one cell, so the first column adopts it (1 < 1 is false); going from 2 to 3 columns, each
    // row gets an empty cell at the new position.
    for (Row& row : rows) {
        if (static_cast<int>(row.cells.size()) < GetColumnCount()) {
            row.cells.insert(row.cells.begin() + std::min(column, static_cast<int>(row.cells.size())),
                             std::string());
        }
    }
    Changed(WndAspect::Columns);
    return column;
}

bool CListCtrl::DeleteColumn(int column) {
    if (column < 0 || column >= GetColumnCount()) {
        return false;
    }
    columns.erase(columns.begin() + column);
    for (Row& row : rows) {
        // The last cell is kept even when the last column goes, because a row must have a cell 0.
        // Its text reappears under the next column inserted.
        if (column < static_cast<int>(row.cells.size()) && row.cells.size() > 1) {
            row.cells.erase(row.cells.begin() + column);
        }
    }
    Changed(WndAspect::Columns);
    return true;
}

int CListCtrl::InsertItem(int index, std::string_view itemText, int image) {
    if (index < 0) {
        return -1;
    }
    // An index past the end appends; only a negative one is refused.
    index = std::min(index, GetItemCount());
    Row row;
    row.cells.assign(static_cast<std::size_t>(std::max(1, GetColumnCount())), std::string());
    row.cells[0] = itemText;
    row.image = image;
    row.state = (extendedStyle & LVS_EX_CHECKBOXES) ? kUncheckedState : 0;
    rows.insert(rows.begin() + index, std::move(row));
    // Both members store row indices, which an insertion can make stale, so they are recomputed
    // from the place of the new row.
    selectionMark = IndexAfterInsert(selectionMark, index);
    ensuredVisible = IndexAfterInsert(ensuredVisible, index);
    RowChanged(WndAspect::Items, RowEdit::Inserted, index);
    return index;
}

bool CListCtrl::DeleteItem(int index) {
    if (!IsValid(index)) {
        return false;
    }
    rows.erase(rows.begin() + index);
    selectionMark = IndexAfterDelete(selectionMark, index);
    ensuredVisible = IndexAfterDelete(ensuredVisible, index);
    RowChanged(WndAspect::Items, RowEdit::Removed, index);
    return true;
}

bool CListCtrl::DeleteAllItems() {
    rows.clear();
    selectionMark = -1;
    ensuredVisible = -1;
    Changed(WndAspect::Items);
    return true;
}

bool CListCtrl::ReorderItems(std::span<const int> order) {
    if (order.size() != rows.size()) {
        return false;
    }
    // With the sizes equal, refusing invalid and repeated indices is enough to prove that every
    // row is named once. For three rows, {2, 0, 1} passes and turns A, B, C into C, A, B, while
    // {0, 0, 1} fails at the second 0. The check finishes before the first move, so a refusal
    // leaves the rows intact.
    std::vector<bool> taken(rows.size());
    for (int from : order) {
        if (!IsValid(from) || taken[static_cast<std::size_t>(from)]) {
            return false;
        }
        taken[static_cast<std::size_t>(from)] = true;
    }
    std::vector<Row> arranged;
    arranged.reserve(rows.size());
    for (int from : order) {
        arranged.push_back(std::move(RowAt(from)));
    }
    rows = std::move(arranged);
    Changed(WndAspect::Items);
    return true;
}

bool CListCtrl::SetItemText(int index, int subItem, std::string_view cellText) {
    // The limit is the row's own cell count, so column 0 can be written even in a list without
    // columns.
    if (!IsValid(index) || subItem < 0 || subItem >= static_cast<int>(RowAt(index).cells.size())) {
        return false;
    }
    RowAt(index).cells[static_cast<std::size_t>(subItem)] = cellText;
    RowChanged(WndAspect::Items, RowEdit::Changed, index, subItem);
    return true;
}

std::string CListCtrl::GetItemText(int index, int subItem) const {
    if (!IsValid(index) || subItem < 0 || subItem >= static_cast<int>(RowAt(index).cells.size())) {
        return {};
    }
    return RowAt(index).cells[static_cast<std::size_t>(subItem)];
}

bool CListCtrl::SetItemImage(int index, int image) {
    if (!IsValid(index)) {
        return false;
    }
    RowAt(index).image = image;
    RowChanged(WndAspect::Items, RowEdit::Changed, index, 0); // the image stands in the first cell
    return true;
}

int CListCtrl::GetItemImage(int index) const {
    return IsValid(index) ? RowAt(index).image : -1;
}

bool CListCtrl::SetItemData(int index, std::uintptr_t data) {
    if (!IsValid(index)) {
        return false;
    }
    // Unlike text and image, the data value is stored without announcing a change.
    RowAt(index).data = data;
    return true;
}

// An invalid index gives 0, which a caller cannot tell from a stored 0.
std::uintptr_t CListCtrl::GetItemData(int index) const {
    return IsValid(index) ? RowAt(index).data : 0;
}

void CListCtrl::StoreState(int index, unsigned newState, Origin origin) {
    // An unchanged state ends here without a notification. ApplyState relies on this, as it passes
    // every other row through, changed or not.
    if (!IsValid(index) || RowAt(index).state == newState) {
        return;
    }
    const unsigned oldState = RowAt(index).state;
    RowAt(index).state = newState;
    // The XOR leaves just the bits that differ: 0x1003 to 0x2003 gives 0x3000, a check change,
    // while 0x1000 to 0x1003 gives 0x0003, a selection change. If both kinds differ, the check
    // aspect is announced.
    RowChanged((oldState ^ newState) & LVIS_STATEIMAGEMASK ? WndAspect::Check : WndAspect::Selection,
               RowEdit::Changed, index);
    RaiseChange(
        StateChange::ListViewItemState, origin,
        CNotify{
            .item = index, .oldState = oldState, .newState = newState, .changedState = oldState ^ newState});
}

// Only bits set in both `mask` and `state` are taken from other rows; clearing a bit on this row
// leaves the others alone. The others are cleared first, so two rows never hold the focus at once
// on the way.
void CListCtrl::ApplyState(int index, unsigned state, unsigned mask, Origin origin) {
    const bool takesFocus = (mask & state & LVIS_FOCUSED) != 0;
    const bool takesSelection = singleSelection && (mask & state & LVIS_SELECTED) != 0;
    for (int other = 0; other < GetItemCount(); ++other) {
        unsigned cleared = RowAt(other).state;
        if (other != index && takesFocus) {
            cleared &= ~LVIS_FOCUSED;
        }
        if (other != index && takesSelection) {
            cleared &= ~LVIS_SELECTED;
        }
        StoreState(other, cleared, origin);
    }
    // Tested after the loop, when other rows have already notified, so the row is not touched if
    // the index no longer exists by then.
    if (IsValid(index)) {
        // Bits outside `mask` survive: state 0x1003 with mask 0xF000 and new bits 0x2000 becomes
        // 0x2003.
        StoreState(index, (RowAt(index).state & ~mask) | (state & mask), origin);
    }
}

bool CListCtrl::SetItemState(int index, unsigned state, unsigned mask) {
    if (index == -1) {
        const CWholeChange whole(*this);
        for (int i = 0; i < GetItemCount(); ++i) {
            StoreState(i, (RowAt(i).state & ~mask) | (state & mask), Origin::Code);
        }
        return true;
    }
    if (!IsValid(index)) {
        return false;
    }
    ApplyState(index, state, mask, Origin::Code);
    return true;
}

unsigned CListCtrl::GetItemState(int index, unsigned mask) const {
    return IsValid(index) ? RowAt(index).state & mask : 0;
}

// Goes through SetItemState, so index -1 checks or unchecks every row.
bool CListCtrl::SetCheck(int index, bool check) {
    return SetItemState(index, check ? kCheckedState : kUncheckedState, LVIS_STATEIMAGEMASK);
}

bool CListCtrl::GetCheck(int index) const {
    return GetItemState(index, LVIS_STATEIMAGEMASK) == kCheckedState;
}

int CListCtrl::GetNextItem(int start, unsigned flags) const {
    for (int index = std::max(start + 1, 0); index < GetItemCount(); ++index) {
        // The LVNI flags have the same values as the matching LVIS bits, so they test the state
        // directly. LVNI_ALL is 0 and matches any row, which makes the result simply the row after
        // `start`. The search does not wrap.
        if ((RowAt(index).state & flags) == flags) {
            return index;
        }
    }
    return -1;
}

int CListCtrl::GetSelectedCount() const {
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.state & LVIS_SELECTED; }));
}

int CListCtrl::SetSelectionMark(int index) {
    const int previous = selectionMark;
    // An invalid index clears the mark instead of being refused.
    selectionMark = IsValid(index) ? index : -1;
    return previous;
}

bool CListCtrl::EnsureVisible(int index) {
    if (!IsValid(index)) {
        return false;
    }
    // Only records the row and announces it, even when the same row was recorded before.
    ensuredVisible = index;
    RowChanged(WndAspect::Selection, RowEdit::Changed, index);
    return true;
}

void CListCtrl::RequireItem(int index) const {
    RequireUserInput();
    if (!IsValid(index)) {
        throw CUserInputRefused("no row " + std::to_string(index) + " in list " +
                                std::to_string(GetDlgCtrlID()));
    }
}

void CListCtrl::UserClickItem(int index, unsigned flags) {
    RequireItem(index);
    SetFocus();
    const bool toggle = (flags & MK_CONTROL) && !singleSelection;
    // ApplyState clears other selections only in a single-selection list, so a plain click in a
    // multi-selection list has to do it here.
    if (!toggle) {
        for (int other = 0; other < GetItemCount(); ++other) {
            if (other != index) {
                StoreState(other, RowAt(other).state & ~LVIS_SELECTED, Origin::User);
            }
        }
    }
    // For a toggle, a selected row gives ~0x2 & 0x2 = 0 and an unselected one 0x2. LVIS_SELECTED
    // is in the mask below either way, so 0 removes the selection while the row still takes the
    // focus.
    const unsigned selected = toggle ? (~GetItemState(index, LVIS_SELECTED) & LVIS_SELECTED) : LVIS_SELECTED;
    ApplyState(index, selected | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED, Origin::User);
    selectionMark = index;
}

void CListCtrl::UserDoubleClickItem(int index) {
    // The click comes first, so its state changes are raised before the double click.
    UserClickItem(index);
    RaiseUser(Notification::DoubleClick, CNotify{.item = index});
}

void CListCtrl::UserToggleCheck(int index) {
    RequireItem(index);
    if (!(extendedStyle & LVS_EX_CHECKBOXES)) {
        throw CUserInputRefused("list " + std::to_string(GetDlgCtrlID()) + " has no check boxes");
    }
    SetFocus();
    // The mask covers only the check bits, so toggling moves neither selection nor focus between
    // rows.
    ApplyState(index, GetCheck(index) ? kUncheckedState : kCheckedState, LVIS_STATEIMAGEMASK, Origin::User);
}

void CListCtrl::UserClickHeader(int column) {
    RequireUserInput();
    if (column < 0 || column >= GetColumnCount()) {
        throw CUserInputRefused("no column " + std::to_string(column) + " in list " +
                                std::to_string(GetDlgCtrlID()));
    }
    RaiseUser(Notification::ColumnClick, CNotify{.item = column});
}

// Targets are cut to the list: with 25 rows, 10 per page and row 20 current, Page Down gives 24
// and Page Up 10. Without a current row (-1), Down and Up both give 0. The list must not be empty,
// since `last` would then be -1.
int CListCtrl::KeyTarget(Key key, int focused) const {
    const int last = GetItemCount() - 1;
    const struct {
        Key key;
        int target;
    } moves[] = {
        {Key::Down, std::min(focused + 1, last)},
        {Key::Up, std::max(focused - 1, 0)},
        {Key::PageDown, std::min(focused + rowsPerPage, last)},
        {Key::PageUp, std::max(focused - rowsPerPage, 0)},
        {Key::Home, 0},
        {Key::End, last},
    };
    for (const auto& move : moves) {
        if (move.key == key) {
            return move.target;
        }
    }
    return -1;
}

void CListCtrl::OnKeyDown(const CKeyEvent& key) {
    if (!key.IsPlain() || GetItemCount() == 0) {
        return;
    }
    const int focused = GetNextItem(-1, LVNI_FOCUSED);
    // Without check boxes or a focused row, Space falls through to KeyTarget, which returns -1,
    // and nothing happens.
    if (key.key == Key::Space && focused >= 0 && (extendedStyle & LVS_EX_CHECKBOXES)) {
        UserToggleCheck(focused);
        return;
    }
    const int target = KeyTarget(key.key, focused);
    if (target >= 0) {
        // At either end the target can be the current row itself; it is still clicked, which
        // leaves it as the only selected row.
        UserClickItem(target);
        EnsureVisible(target);
    }
}

void CListCtrl::TakeOver(CWnd& placeholder) {
    CWnd::TakeOver(placeholder);
    // Columns and rows go together because the cell count of each row depends on the columns. The
    // selection mark, the last row made visible and the page size are not in the list and keep
    // this control's own values.
    TakeMembers(*this, placeholder, &CListCtrl::columns, &CListCtrl::rows, &CListCtrl::extendedStyle,
                &CListCtrl::singleSelection, &CListCtrl::imageList);
}
