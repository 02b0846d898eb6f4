// ui/ListCtrl.h: the report-style list view: columns, rows of cells, item states and checks.
#pragma once

#include "ui/Wnd.h"

#include <algorithm>
#include <cstdint>
#include <span>

class CImageList;

// Item states, in the values the list view uses.
constexpr unsigned LVIS_FOCUSED = 0x0001;
constexpr unsigned LVIS_SELECTED = 0x0002;
constexpr unsigned LVIS_STATEIMAGEMASK = 0xF000;
constexpr unsigned INDEXTOSTATEIMAGEMASK(int index) {
    return static_cast<unsigned>(index) << 12;
}
// Check boxes are state images: 1 unchecked, 2 checked.
constexpr unsigned kUncheckedState = INDEXTOSTATEIMAGEMASK(1);
constexpr unsigned kCheckedState = INDEXTOSTATEIMAGEMASK(2);

// Extended styles.
constexpr unsigned LVS_EX_CHECKBOXES = 0x4;
constexpr unsigned LVS_EX_FULLROWSELECT = 0x20;

// `GetNextItem` flags.
constexpr unsigned LVNI_ALL = 0x0;
constexpr unsigned LVNI_FOCUSED = 0x1;
constexpr unsigned LVNI_SELECTED = 0x2;

enum class ColumnAlign { Left, Right, Center };

struct CListColumn {
    std::string heading{};
    ColumnAlign align = ColumnAlign::Left;
    int width = 0; // [px]
};

// Every change of an item's state (selection, focus, check) notifies item-changed, from code
// as well as from the user, with the states before and after. Only one item has the focus; a
// single-selection list keeps at most one item selected.
class CListCtrl : public CWnd {
public:
    ControlKind GetKind() const override { return ControlKind::ListView; }

    void SetSingleSelection(bool on) { singleSelection = on; }
    bool IsSingleSelection() const { return singleSelection; }
    void SetExtendedStyle(unsigned styles);
    unsigned GetExtendedStyle() const { return extendedStyle; }
    void SetImageList(const CImageList* list);
    const CImageList* GetImageList() const { return imageList; }

    // Columns
    int InsertColumn(int column, std::string_view heading, ColumnAlign align = ColumnAlign::Left,
                     int width = 0);
    bool DeleteColumn(int column);
    int GetColumnCount() const { return static_cast<int>(columns.size()); }
    const CListColumn& GetColumn(int column) const { return columns.at(static_cast<std::size_t>(column)); }

    // Rows: the index of the inserted item, or -1.
    int InsertItem(int index, std::string_view itemText, int image = 0);
    bool DeleteItem(int index);
    bool DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(rows.size()); }
    // The rows take a new order: row i becomes what row `order[i]` was, with its cells, image,
    // data and states; false (and nothing moves) unless `order` names every row once. The
    // selection mark and the row last made visible keep their indices.
    bool ReorderItems(std::span<const int> order);
    bool SetItemText(int index, int subItem, std::string_view cellText);
    std::string GetItemText(int index, int subItem) const;
    bool SetItemImage(int index, int image);
    int GetItemImage(int index) const;
    bool SetItemData(int index, std::uintptr_t data);
    std::uintptr_t GetItemData(int index) const;
    bool SetItemDataPtr(int index, void* data) {
        return SetItemData(index, reinterpret_cast<std::uintptr_t>(data));
    }
    void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }

    // States: index -1 sets every item.
    bool SetItemState(int index, unsigned state, unsigned mask);
    unsigned GetItemState(int index, unsigned mask) const;
    bool SetCheck(int index, bool check = true);
    bool GetCheck(int index) const;
    // The next item after `start` (-1: from the first) with all of `flags`, or -1.
    int GetNextItem(int start, unsigned flags) const;
    int GetSelectedCount() const;
    int GetSelectionMark() const { return selectionMark; }
    int SetSelectionMark(int index);
    bool EnsureVisible(int index);
    int GetLastEnsuredVisible() const { return ensuredVisible; }
    // How many rows the view shows at once: what Page Up and Page Down move by. The backend tells
    // it as the view's height changes; at least 1.
    void SetRowsPerPage(int rows) { rowsPerPage = std::max(rows, 1); }
    int GetRowsPerPage() const { return rowsPerPage; }

    // User input. A click selects the item and gives it the focus and the selection mark;
    // without Ctrl every other item loses its selection, with Ctrl (in a multi-selection list)
    // the item's selection toggles. Up, Down, Page Up, Page Down, Home and End move the current
    // row as a click on the row they reach would, and make it visible; Space toggles its check.
    void UserClickItem(int index, unsigned flags = 0);
    void UserDoubleClickItem(int index);
    void UserToggleCheck(int index);
    void UserClickHeader(int column);
    void OnKeyDown(const CKeyEvent& key) override;

protected:
    void TakeOver(CWnd& placeholder) override;

private:
    struct Row {
        std::vector<std::string> cells{};
        int image = 0;
        std::uintptr_t data = 0;
        unsigned state = 0;
    };
    bool IsValid(int index) const { return index >= 0 && index < GetItemCount(); }
    Row& RowAt(int index) { return rows[static_cast<std::size_t>(index)]; }
    const Row& RowAt(int index) const { return rows[static_cast<std::size_t>(index)]; }
    void ApplyState(int index, unsigned state, unsigned mask, Origin origin);
    void StoreState(int index, unsigned newState, Origin origin);
    void RequireItem(int index) const;
    // The row a moving key takes the current row `focused` (-1: none) to, or -1 for another key.
    int KeyTarget(Key key, int focused) const;

    std::vector<CListColumn> columns;
    std::vector<Row> rows;
    unsigned extendedStyle = 0;
    bool singleSelection = false;
    const CImageList* imageList = nullptr;
    int selectionMark = -1;
    int ensuredVisible = -1;
    int rowsPerPage = 1;
};
