// The component database's items, each with its name and values, and what a saved edit changed:
// the editor keeps each item it edits, so an item that bears another name or other values after
// the edit than when the editor opened was edited.
#pragma once

#include "ProjectRecords.h"

#include "reference/DatabaseLists.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace fuzzing {

struct CNamedItem {
    const CDatabaseItem* item = nullptr;
    std::string name;
    CItemValues values;
    bool operator==(const CNamedItem&) const = default;
};

using CListNames = std::array<std::vector<CNamedItem>, kDatabaseListCount>;

inline CListNames NamesOf(const DatabaseItemLists& lists) {
    CListNames names;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        for (const auto& item : lists[i]) {
            names[i].push_back({item.get(), item->GetName(), ValuesOf(*item)});
        }
    }
    return names;
}

// Whether `item` is one of the items `names` lists.
inline bool Holds(const CListNames& names, const CDatabaseItem* item) {
    return std::ranges::any_of(names, [item](const auto& list) {
        return std::ranges::any_of(list, [item](const CNamedItem& named) { return named.item == item; });
    });
}

inline const CNamedItem* Find(const std::vector<CNamedItem>& list, const CDatabaseItem* item) {
    const auto found = std::ranges::find(list, item, &CNamedItem::item);
    return found != list.end() ? &*found : nullptr;
}

// The items of `after` that bore another name or other values in `opened`. One of `opened` that
// `after` lacks was deleted and one of `after` that `opened` lacks is new: no link may hold either.
inline CItemChanges Edits(const CListNames& opened, const CListNames& after) {
    CItemChanges edits;
    for (std::size_t i = 0; i < after.size(); ++i) {
        for (const CNamedItem& named : after[i]) {
            const CNamedItem* before = Find(opened[i], named.item);
            if (before != nullptr && *before != named) {
                edits.push_back({static_cast<int>(i), before->name, named.name});
            }
        }
    }
    return edits;
}

} // namespace fuzzing
