// model/InputPageIds.cpp: ids and keys that name one element each, whatever file the elements came from.
#include "model/InputPage.h"

#include "model/ElementDocument.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <set>

namespace {

// The number that ends a key written as MakeKey writes it ("sone#40" gives 40); none for any
// other key and for a number no int holds.
std::optional<int> KeyNumber(std::string_view key) {
    const std::size_t mark = key.rfind('#');
    if (mark == std::string_view::npos || mark + 1 == key.size() ||
        std::isdigit(static_cast<unsigned char>(key[mark + 1])) == 0) {
        return std::nullopt;
    }
    const char* last = key.data() + key.size();
    int number = 0;
    const auto [end, error] = std::from_chars(key.data() + mark + 1, last, number);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return number;
}

} // namespace

void CInputPage::ReserveKeyNumber() {
    if (document == nullptr) {
        return;
    }
    if (const std::optional<int> number = KeyNumber(key)) {
        document->ReserveElementId(*number);
    }
}

void CInputPage::CollectSubtree(std::vector<CInputPage*>& list) {
    list.push_back(this);
    for (const auto& child : children) {
        child->CollectSubtree(list);
    }
}

// A key number the counter cannot pass is no id the counter gives either; it is left alone.
bool CInputPage::MakeIdsUnique(std::span<CInputPage* const> roots, int& counter) {
    if (counter > kLastElementCounter) {
        return false;
    }
    std::vector<CInputPage*> elements;
    for (CInputPage* root : roots) {
        root->CollectSubtree(elements);
    }
    for (const CInputPage* element : elements) {
        if (!MoveCounterPast(counter, element->id)) {
            return false;
        }
        if (const std::optional<int> number = KeyNumber(element->key)) {
            MoveCounterPast(counter, *number);
        }
    }
    std::set<int> ids;
    std::set<std::string> keys;
    for (CInputPage* element : elements) {
        const bool keyTaken = keys.contains(element->EffectiveKey());
        const bool idTaken = ids.contains(element->id);
        if (keyTaken) {
            element->key.clear();
        } else if (idTaken) {
            element->GetKey();
        }
        if (keyTaken || idTaken) {
            const int fresh = counter;
            if (!MoveCounterPast(counter, fresh)) {
                return false;
            }
            element->id = fresh;
        }
        ids.insert(element->id);
        keys.insert(element->EffectiveKey());
    }
    return true;
}
