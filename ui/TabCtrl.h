// ui/TabCtrl.h: the tab control: a row of tabs, one selected.
#pragma once

#include "ui/Wnd.h"

#include <string>
#include <string_view>
#include <vector>

// A tab's text, and the tip shown while the mouse rests on it (none where empty).
struct CTabItem {
    std::string text;
    std::string tip;

    bool operator==(const CTabItem&) const = default;
};

// Selecting a tab from code notifies nothing; a user's choice notifies selection-changing
// (which may refuse) and then selection-changed.
class CTabCtrl : public CWnd {
public:
    ControlKind GetKind() const override { return ControlKind::TabControl; }

    int InsertItem(int index, std::string_view itemText, std::string_view tip = {});
    bool DeleteItem(int index);
    bool DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(items.size()); }
    std::string GetItemText(int index) const;
    std::string GetItemTip(int index) const;
    const std::vector<CTabItem>& GetItems() const { return items; }
    // The previous selection; an index out of range gives -1 and changes nothing.
    int SetCurSel(int index);
    int GetCurSel() const { return selection; }
    void SetItemSize(CSize size);
    CSize GetItemSize() const { return itemSize; }

    // User input: a click on a tab, or the arrow keys.
    void UserSelect(int index);
    void OnKeyDown(const CKeyEvent& key) override;

protected:
    void TakeOver(CWnd& placeholder) override;

private:
    std::vector<CTabItem> items;
    int selection = -1;
    CSize itemSize;
};
