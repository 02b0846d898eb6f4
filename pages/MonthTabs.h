// pages/MonthTabs.h: the twelve month tabs of the pages whose values may differ by month.
#pragma once

#include "ui/TabCtrl.h"

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 12> kMonthTabCaptions{
    "Jan", "Feb", "Mar", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Des"};

// Once per tab control: the first fill finds it empty.
inline void InsertMonthTabs(CTabCtrl& tabs) {
    if (tabs.GetItemCount() != 0) {
        return;
    }
    for (std::size_t month = 0; month < kMonthTabCaptions.size(); ++month) {
        tabs.InsertItem(static_cast<int>(month), kMonthTabCaptions[month]);
    }
}

// Holds a page's one-group exchange flag while an exchange of that group alone runs.
class CGroupOnlyScope {
public:
    CGroupOnlyScope(int& flag, int group) : flag(flag) { flag = group; }
    ~CGroupOnlyScope() { flag = -1; }
    CGroupOnlyScope(const CGroupOnlyScope&) = delete;
    CGroupOnlyScope& operator=(const CGroupOnlyScope&) = delete;

private:
    int& flag;
};
