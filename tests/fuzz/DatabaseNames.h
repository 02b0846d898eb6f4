// The names of the component database's items, each with the item that bears it, and what a
// saved edit renamed: the editor keeps each item it edits, so an item that bears another name
// after the edit than when the editor opened was renamed.
#pragma once

#include "ProjectRecords.h"

#include "reference/DatabaseLists.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace fuzzing {

using CListNames = std::array<std::vector<std::pair<const CDatabaseItem*, std::string>>, kDatabaseListCount>;

inline CListNames NamesOf(const DatabaseItemLists& lists) {
    CListNames names;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        for (const auto& item : lists[i]) {
            names[i].emplace_back(item.get(), item->GetName());
        }
    }
    return names;
}

// Whether `item` is one of the items `names` lists.
inline bool Holds(const CListNames& names, const CDatabaseItem* item) {
    return std::ranges::any_of(names, [item](const auto& list) {
        return std::ranges::any_of(list, [item](const auto& named) { return named.first == item; });
    });
}

// The items of `after` that bore another name in `opened`. One of `opened` that `after` lacks
// was deleted and one of `after` that `opened` lacks is new: no link may hold either.
inline CItemChanges Renames(const CListNames& opened, const CListNames& after) {
    CItemChanges renames;
    for (std::size_t i = 0; i < after.size(); ++i) {
        for (const auto& [item, name] : after[i]) {
            for (const auto& [openedItem, openedName] : opened[i]) {
                if (openedItem == item && openedName != name) {
                    renames.push_back({static_cast<int>(i), openedName, name});
                }
            }
        }
    }
    return renames;
}

} // namespace fuzzing
