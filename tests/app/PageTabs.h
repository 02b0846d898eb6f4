// Clicking through every tab of a page as a user does.
#pragma once

#include "ui/TabCtrl.h"

#include <functional>
#include <set>
#include <vector>

namespace app_test {

// Every tab control below `window`, in tab order.
inline void CollectTabs(CWnd& window, std::vector<CTabCtrl*>& all) {
    for (CWnd* child : window.GetChildren()) {
        if (auto* tabs = dynamic_cast<CTabCtrl*>(child)) {
            all.push_back(tabs);
        }
        CollectTabs(*child, all);
    }
}

// Clicks, as a user does, each tab of every tab control a user can reach, also those that
// another tab reveals, and ends each control on the tab it started on. `shown` runs after each
// click, with the page as that tab shows it.
inline void ClickEveryTab(CWnd& page, std::set<CTabCtrl*>& clicked, const std::function<void()>& shown = {}) {
    std::vector<CTabCtrl*> all;
    CollectTabs(page, all);
    for (CTabCtrl* tabs : all) {
        if (clicked.contains(tabs) || !tabs->CanTakeInput() || tabs->GetItemCount() < 2) {
            continue;
        }
        clicked.insert(tabs);
        const int start = tabs->GetCurSel() >= 0 ? tabs->GetCurSel() : 0;
        for (int step = 1; step <= tabs->GetItemCount(); ++step) {
            tabs->UserSelect((start + step) % tabs->GetItemCount());
            if (shown) {
                shown();
            }
            ClickEveryTab(page, clicked, shown);
        }
    }
}

} // namespace app_test
