// ui/ItemsCtrl.h: the items of a combo box or list box: texts with data, sorting, selection.
#pragma once

#include "ui/Wnd.h"

#include <cstdint>

// The shared part of combo boxes and list boxes (their own classes add the notifications and
// the text accessor names). A sorted control inserts every added string at its place in the
// order of `CompareUiText`, after equal ones. Indices out of range are refused with -1 (CB_ERR).
class CItemsCtrl : public CWnd {
public:
    explicit CItemsCtrl(bool sorted = false) : sorted(sorted) {}

    bool IsSorted() const { return sorted; }
    int AddString(std::string_view itemText);
    // -1 appends; no sorting.
    int InsertString(int index, std::string_view itemText);
    // The number of items left, or -1.
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return static_cast<int>(items.size()); }
    std::string GetText(int index) const;
    // The first item after `start` (wrapping; -1 searches from the beginning) whose whole text
    // equals `itemText` without regard to case, or -1.
    int FindStringExact(int start, std::string_view itemText) const;

    int SetItemData(int index, std::uintptr_t data);
    std::uintptr_t GetItemData(int index) const;
    int SetItemDataPtr(int index, void* data) {
        return SetItemData(index, reinterpret_cast<std::uintptr_t>(data));
    }
    void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }

    // Selection from code: no notification. -1 clears; an index out of range clears and gives -1.
    int SetCurSel(int index);
    int GetCurSel() const { return selection; }
    // Selects the item `FindStringExact` finds; its index or -1.
    int SelectString(int start, std::string_view itemText);

protected:
    struct Item {
        std::string text{};
        std::uintptr_t data = 0;
        int check = 0;
        bool selected = false; // list boxes with extended selection
    };
    bool IsValid(int index) const { return index >= 0 && index < GetCount(); }
    Item& ItemAt(int index) { return items[static_cast<std::size_t>(index)]; }
    const Item& ItemAt(int index) const { return items[static_cast<std::size_t>(index)]; }
    // Selection by the user: the focus, the new selection, then the control's notification.
    void UserSelectIndex(int index, StateChange change);
    void TakeOver(CWnd& placeholder) override;

private:
    bool sorted;
    std::vector<Item> items;
    int selection = -1;
};

// A drop-down list combo box.
class CComboBox : public CItemsCtrl {
public:
    explicit CComboBox(bool sorted = false) : CItemsCtrl(sorted) {}
    ControlKind GetKind() const override { return ControlKind::ComboBox; }
    std::string GetLBText(int index) const { return GetText(index); }

    // User input: chooses an item from the list (or with the arrow keys).
    void UserSelect(int index);
    void OnKeyDown(const CKeyEvent& key) override;
};

// A list box; a double click selects first, then notifies. With extended selection each item is
// selected or not, and the current selection (`GetCurSel`) is the item the user last clicked
// (the caret); without it one item at most is selected.
class CListBox : public CItemsCtrl {
public:
    explicit CListBox(bool sorted = false, bool extendedSelection = false)
        : CItemsCtrl(sorted), extended(extendedSelection) {}
    ControlKind GetKind() const override { return ControlKind::ListBox; }
    bool HasExtendedSelection() const { return extended; }

    // Extended selection, from code without notification: selects or clears item `index`, or
    // every item for -1; -1 for an index out of range or a list without extended selection.
    int SetSel(int index, bool select);
    // Items `first` to `last` (in either order, cut to the list).
    int SelItemRange(bool select, int first, int last);
    // 1 when the item is selected (with or without extended selection), 0 when not, -1 out of range.
    int GetSel(int index) const;
    int GetSelCount() const;

    // A click: alone it selects only that item; with extended selection MK_CONTROL toggles the
    // item and MK_SHIFT selects the range from the last plain or Ctrl click.
    void UserClick(int index, unsigned flags = 0);
    // The same as a plain click.
    void UserSelect(int index);
    void UserDoubleClick(int index);
    void OnKeyDown(const CKeyEvent& key) override;

protected:
    void TakeOver(CWnd& placeholder) override;

private:
    void SelectOnly(int index);
    int SetRange(bool select, int first, int last);

    bool extended = false;
    int anchor = -1; // where a Shift click's range starts
};

// A list box with a check box per item; checks set by code notify nothing.
class CCheckListBox : public CListBox {
public:
    explicit CCheckListBox(bool sorted = false) : CListBox(sorted) {}
    ControlKind GetKind() const override { return ControlKind::CheckListBox; }

    int SetCheck(int index, int check);
    int GetCheck(int index) const;

    // User input: toggles the check of an item.
    void UserToggleCheck(int index);
    void OnKeyDown(const CKeyEvent& key) override;
};
