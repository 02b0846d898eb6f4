// xml/XmlElemCopy.cpp: deep copies, comparison, the structural check and compaction.
#include "xml/XmlElem.h"

#include <algorithm>

namespace {

// Equal counts and equal stored texts, index by index.
template <class Item>
bool SameTexts(std::span<const std::unique_ptr<Item>> a, std::span<const std::unique_ptr<Item>> b) {
    // Positions are not compared, so two items with equal text placed before different children
    // still count as the same.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x->GetStoredText() == y->GetStoredText(); });
}

// Adds clones of the items to an element at their positions.
template <class Item, class Add>
void CloneItems(std::span<const std::unique_ptr<Item>> items, Add add) {
    for (const auto& item : items) {
        add(item->Clone(), item->GetPosition());
    }
}

} // namespace

// Unloaded children are read back first, since a null slot has nothing to clone. The copy is not
// inserted anywhere: it only names newParent, and the caller has to add it there.
std::unique_ptr<XmlElem> XmlElem::Clone(XmlElem* newParent) {
    ReloadAllChildren();
    auto copy = std::make_unique<XmlElem>();
    copy->parent = newParent;
    copy->SetName(GetName());
    for (const auto& attribute : attributes) {
        copy->AddAttribute(attribute->Clone());
    }
    CloneItems(GetTextItems(), [&](auto item, int position) { copy->AddTextItem(std::move(item), position); });
    CloneItems(GetComments(), [&](auto item, int position) { copy->AddComment(std::move(item), position); });
    CloneItems(GetCData(), [&](auto item, int position) { copy->AddCData(std::move(item), position); });
    for (const auto& child : children) {
        // A child that could not be reloaded is left out, so the copy can hold fewer children than
        // its source.
        if (child) {
            copy->AddChild(child->Clone(copy.get()));
        }
    }
    return copy;
}

// The result is 0 or 1 and gives no order to sort by. Attributes and children must match index by
// index, so the same attributes in another order differ.
int XmlElem::Compare(const XmlElem& other) const {
    const auto sameAttribute = [](const auto& a, const auto& b) { return a->Compare(*b) == 0; };
    // An unloaded child on either side passes as equal, because its content is not in memory to
    // compare.
    const auto sameChild = [](const XmlChildPtr& a, const XmlChildPtr& b) { return !a || !b || a->Compare(*b) == 0; };
    const bool same =
        name == other.name &&
        std::equal(attributes.begin(), attributes.end(), other.attributes.begin(), other.attributes.end(),
                   sameAttribute) &&
        SameTexts(GetComments(), other.GetComments()) && SameTexts(GetCData(), other.GetCData()) &&
        SameTexts(GetTextItems(), other.GetTextItems()) &&
        std::equal(children.begin(), children.end(), other.children.begin(), other.children.end(), sameChild);
    return same ? 0 : 1;
}

// False as soon as a slot at some depth is unloaded; an element without children is valid.
// UnloadChild relies on this before it writes a subtree to a file.
bool XmlElem::IsValid() const {
    return std::all_of(children.begin(), children.end(), [](const XmlChildPtr& child) { return child && child->IsValid(); });
}

void XmlElem::Compact() {
    comments.shrink_to_fit();
    attributes.shrink_to_fit();
    children.shrink_to_fit();
    for (const auto& child : children) {
        if (child) {
            child->Compact();
        }
    }
}
