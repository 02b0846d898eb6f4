// reference/ItemUsers.h: the elements that use a database item, in the order they registered.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

class CInputPage;

// Each element at most once. Adding and removing one cost the same however many there are: a
// project of thousands of zones registers each of them with the same few items, and a closed
// project removes them all. A removed element leaves a gap that a later pass closes.
class CItemUsers {
public:
    // False when `element` was a user already.
    bool Add(CInputPage* element);
    // Nothing when `element` is no user.
    void Remove(const CInputPage* element);
    void Clear();
    std::size_t Count() const { return places.size(); }
    // The users in the order they registered.
    std::vector<CInputPage*> InOrder() const;

private:
    void CloseGaps();

    std::vector<CInputPage*> order;                          // null where a user left
    std::unordered_map<const CInputPage*, std::size_t> places; // each user's place in `order`
};
