// model/FindItemByName.h: finding a component-database item of a list by its name.
#pragma once

#include <iterator>
#include <memory>
#include <string_view>

// The first item of `items` (pointers or owning pointers to items with GetName) named exactly
// `itemName`, or null.
template <class Items> auto FindItemByName(std::string_view itemName, const Items& items) {
    using Pointer = decltype(std::to_address(*std::begin(items)));
    for (const auto& item : items) {
        if (item != nullptr && item->GetName() == itemName) {
            return static_cast<Pointer>(std::to_address(item));
        }
    }
    return static_cast<Pointer>(nullptr);
}
