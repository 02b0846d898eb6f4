// reference/ItemUsers.cpp: registering and removing the users of a database item.
#include "reference/ItemUsers.h"

// Keeps the users in a vector in order of registration and each one's index in a map, so that
// adding and removing need no search.
bool CItemUsers::Add(CInputPage* element) {
    if (!places.try_emplace(element, order.size()).second) {
        return false;
    }
    order.push_back(element);
    return true;
}

void CItemUsers::Remove(const CInputPage* element) {
    const auto found = places.find(element);
    if (found == places.end()) {
        return;
    }
    order[found->second] = nullptr;
    places.erase(found);
    // With 10 users left, the gaps are closed once `order` exceeds 36 places. More than half the
    // places are then gaps, so the pass is paid for by the removals before it.
    if (order.size() > 2 * places.size() + 16) {
        CloseGaps();
    }
}

void CItemUsers::Clear() {
    order.clear();
    places.clear();
}

std::vector<CInputPage*> CItemUsers::InOrder() const {
    std::vector<CInputPage*> users;
    users.reserve(places.size());
    for (CInputPage* user : order) {
        if (user != nullptr) {
            users.push_back(user);
        }
    }
    return users;
}

void CItemUsers::CloseGaps() {
    order = InOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        places[order[i]] = i;
    }
}
