// xml/XmlElemEdit.cpp: editing an element by index: children (owned, borrowed, unloaded),
// attributes and items, transient sweeps, merging and sorting.
#include "xml/XmlElem.h"

#include "xml/XmlEscape.h"
#include "xml/XmlVector.h"

#include <algorithm>
#include <strings.h>

// Names that differ only in case compare as 0, so the stable sort in SortChildren keeps them in
// their existing order.
int CompareElementNames(const XmlElem& a, const XmlElem& b) {
    return ::strcasecmp(a.GetName().c_str(), b.GetName().c_str());
}

int CompareAttributeNames(const XmlAttr& a, const XmlAttr& b) {
    return ::strcasecmp(a.GetName().c_str(), b.GetName().c_str());
}

// An index that names no slot, such as the child count itself, hands the element to AddChild
// instead. The parent then owns the element.
XmlElem* XmlElem::InsertChildAt(int index, std::unique_ptr<XmlElem> element) {
    if (!element || !HasChildIndex(index)) {
        return AddChild(std::move(element));
    }
    element->parent = this;
    return children.emplace(children.begin() + index, element.release())->get();
}

// What happens depends on the slot: an unloaded child loses its file, an owned one is destroyed
// with its subtree, and a borrowed one only leaves the list. An invalid index changes nothing and
// returns the count.
int XmlElem::RemoveChildAt(int index) {
    if (!HasChildIndex(index)) {
        return GetChildCount();
    }
    XmlChildPtr& slot = children[static_cast<std::size_t>(index)];
    // A null slot stands for an unloaded child. Its file name is built from the index, so the file
    // must go before the slot is erased.
    if (!slot) {
        DeleteUnloadedFile(index);
    } else if (!slot.get_deleter().borrowed) {
        // The subtree goes while its place in the tree still names its unloaded files.
        slot->DeleteChildren();
    }
    return EraseAt(children, index);
}

int XmlElem::RemoveChild(const XmlElem* element) {
    const int index = IndexOfChild(element);
    return index < 0 ? -1 : RemoveChildAt(index);
}

// The slot goes in each case, but the result is null for a borrowed child, which the caller could
// not own.
std::unique_ptr<XmlElem> XmlElem::DetachChildAt(int index) {
    if (!HasChildIndex(index)) {
        return nullptr;
    }
    // Without this an unloaded child would come out as null instead of as an element.
    ReloadChild(index);
    XmlChildPtr& slot = children[static_cast<std::size_t>(index)];
    std::unique_ptr<XmlElem> detached;
    if (slot && !slot.get_deleter().borrowed) {
        detached.reset(slot.release());
        detached->parent = nullptr;
    }
    EraseAt(children, index);
    return detached;
}

bool XmlElem::ReplaceChildAt(int index, std::unique_ptr<XmlElem> element, std::unique_ptr<XmlElem>* old) {
    if (!HasChildIndex(index)) {
        return false;
    }
    const bool reloaded = ReloadChild(index) == 1;
    std::unique_ptr<XmlElem> previous = DetachChildAt(index);
    if (!reloaded) {
        return false;
    }
    if (old != nullptr) {
        *old = std::move(previous);
    }
    // If the last child was replaced, the index now equals the count: with three children, index 2
    // is out of range after the detach, and InsertChildAt passes the element to AddChild.
    InsertChildAt(index, std::move(element));
    return true;
}

// The target index is the one the child has afterwards. Moving 0 to 2 in A, B, C, D first leaves
// B, C, D and then gives B, C, A, D. The slot is moved whole, so a borrowed child stays borrowed.
XmlElem* XmlElem::MoveChild(int from, int to) {
    if (!HasChildIndex(from) || !HasChildIndex(to)) {
        return nullptr;
    }
    XmlChildPtr moved = std::move(children[static_cast<std::size_t>(from)]);
    children.erase(children.begin() + from);
    const auto at = children.begin() + std::min(to, GetChildCount());
    return children.insert(at, std::move(moved))->get();
}

int XmlElem::IndexOfChild(const XmlElem* element) const { return element ? IndexOfPointer(children, element) : -1; }

XmlElem* XmlElem::HasChild(const XmlElem* element) const { return GetChild(IndexOfChild(element)); }

XmlElem* XmlElem::FindChild(std::string_view childName, bool create, std::string_view createText, bool transientFlag) {
    const int index = IndexOfChildByName(childName);
    if (index >= 0 || !create) {
        return GetChild(index);
    }
    // A non-empty createText builds the new element in place of childName. A later search by
    // childName finds it only if that text gives it the same name.
    auto child = std::make_unique<XmlElem>(createText.empty() ? childName : createText, this, false, transientFlag);
    return AddChild(std::move(child));
}

// The first match wins. An unloaded child is passed over, since its name is only in its file.
int XmlElem::IndexOfChildByName(std::string_view childName) const {
    for (int i = 0; i < GetChildCount(); ++i) {
        const XmlElem* child = GetChild(i);
        if (child != nullptr && UnescapedEquals(child->GetName(true), childName)) {
            return i;
        }
    }
    return -1;
}

XmlElem* XmlElem::AddChildNamed(std::string_view startTag) { return AddChild(std::make_unique<XmlElem>(startTag)); }

// Returns the free slots after growing. With 10 children, capacity 10 and n = 5, capacity becomes
// 30; with n = 50 those 20 free slots are too few, so it becomes 10 + 50 + 10 = 70.
int XmlElem::ReserveChildren(int n) {
    const auto free = [this] { return static_cast<int>(children.capacity() - children.size()); };
    if (free() < n) {
        std::size_t capacity = children.capacity() + 20;
        if (capacity - children.size() < static_cast<std::size_t>(n)) {
            capacity = children.size() + static_cast<std::size_t>(n) + 10;
        }
        children.reserve(capacity);
    }
    return free();
}

// A root has depth 0. Only parent pointers are followed, so a clone not yet inserted already
// counts the parent it names.
int XmlElem::GetDepth() const {
    int depth = 0;
    for (const XmlElem* up = parent; up != nullptr; up = up->parent) {
        ++depth;
    }
    return depth;
}

// Works from the back so that the children still waiting keep their indexes, and with them the
// names of their unloaded files.
void XmlElem::DeleteChildren() {
    while (!children.empty()) {
        RemoveChildAt(GetChildCount() - 1);
    }
}

// The element's own parent pointer is left alone, and its owner must keep it alive until the slot
// is released. An index that names no slot appends.
int XmlElem::InsertBorrowedChild(XmlElem* element, int index) {
    if (element == nullptr) {
        return -1; // a null slot would read as an unloaded child
    }
    const int at = HasChildIndex(index) ? index : GetChildCount();
    children.emplace(children.begin() + at, element, XmlChildRelease{true});
    return at;
}

// Drops only the slots, not the elements. Null slots are kept, since they stand for unloaded
// children.
int XmlElem::ReleaseBorrowedChildren() {
    return static_cast<int>(std::erase_if(children, [](const XmlChildPtr& slot) { return slot && slot.get_deleter().borrowed; }));
}

int XmlElem::RemoveAttributeAt(int index) { return EraseAt(attributes, index); }

int XmlElem::RemoveAttribute(const XmlAttr* attribute) {
    const int index = IndexOfAttribute(attribute);
    return index < 0 ? -1 : RemoveAttributeAt(index);
}

std::unique_ptr<XmlAttr> XmlElem::DetachAttributeAt(int index) {
    if (index < 0 || index >= GetAttributeCount()) {
        return nullptr;
    }
    std::unique_ptr<XmlAttr> detached = std::move(attributes[static_cast<std::size_t>(index)]);
    EraseAt(attributes, index);
    return detached;
}

int XmlElem::IndexOfAttribute(const XmlAttr* attribute) const {
    return attribute ? IndexOfPointer(attributes, attribute) : -1;
}

XmlAttr* XmlElem::HasAttribute(const XmlAttr* attribute) const {
    const int index = IndexOfAttribute(attribute);
    return index < 0 ? nullptr : attributes[static_cast<std::size_t>(index)].get();
}

int XmlElem::IndexOfAttributeByName(std::string_view attributeName) const {
    for (int i = 0; i < GetAttributeCount(); ++i) {
        if (UnescapedEquals(attributes[static_cast<std::size_t>(i)]->GetName(true), attributeName)) {
            return i;
        }
    }
    return -1;
}

int XmlElem::AddAttributeNamed(std::string_view attributeName, std::string_view value) {
    return AddAttribute(std::make_unique<XmlAttr>(attributeName, value));
}

int XmlElem::RemoveCommentAt(int index) { return EraseAt(comments, index); }

int XmlElem::RemoveCDataAt(int index) { return EraseAt(cdataItems, index); }

int XmlElem::RemoveTextItemAt(int index) { return EraseAt(textItems, index); }

// withChildren reaches one level further: the children sweep their own children, but pass false,
// so nothing deeper is visited. Unloaded children are not examined.
int XmlElem::RemoveTransientChildren(bool withChildren) {
    int removed = 0;
    // Counting down keeps a removal from shifting children not yet visited.
    for (int i = GetChildCount() - 1; i >= 0; --i) {
        const XmlElem* child = GetChild(i);
        if (child != nullptr && child->IsTransient()) {
            RemoveChildAt(i);
            ++removed;
        }
    }
    if (!withChildren) {
        return removed;
    }
    for (const auto& child : children) {
        removed += child ? child->RemoveTransientChildren(false) : 0;
    }
    return removed;
}

// Covers the same levels as RemoveTransientChildren: this element and, if asked, its direct
// children.
int XmlElem::RemoveTransientAttributes(bool withChildren) {
    int removed = static_cast<int>(std::erase_if(attributes, [](const auto& a) { return a->IsTransient(); }));
    if (!withChildren) {
        return removed;
    }
    for (const auto& child : children) {
        removed += child ? child->RemoveTransientAttributes(false) : 0;
    }
    return removed;
}

// Takes over attributes and children only, not text items, comments or CDATA. Values already
// present change only with overwrite; missing attributes and children are cloned either way.
void XmlElem::Merge(const XmlElem& source, bool overwrite) {
    for (const auto& attribute : source.attributes) {
        XmlAttr* own = FindAttribute(attribute->GetName());
        if (own == nullptr) {
            AddAttribute(attribute->Clone());
        } else if (overwrite) {
            own->SetValue(attribute->GetValue());
        }
    }
    const int sourceCount = source.GetChildCount(); // a merge into itself must not see its own clones
    for (int i = 0; i < sourceCount; ++i) {
        XmlElem* sourceChild = source.GetChild(i);
        if (sourceChild == nullptr) {
            continue;
        }
        // Children are matched by name alone, and clones just added can match too. If the source
        // has two children of one name and this element none, the first is cloned and the second
        // is merged into that clone.
        if (XmlElem* own = FindChild(sourceChild->GetName())) {
            own->Merge(*sourceChild, overwrite);
        } else {
            AddChild(sourceChild->Clone(this));
        }
    }
}

void XmlElem::SortChildren(XmlElemComparison comparison) {
    // Files of unloaded children are named by index, so children must be in memory before they
    // change places. If one cannot be reloaded, the order stays as it is, because the comparison
    // dereferences each slot.
    ReloadAllChildren();
    if (std::any_of(children.begin(), children.end(), [](const XmlChildPtr& slot) { return !slot; })) {
        return;
    }
    const XmlElemComparison compare = comparison ? comparison : CompareElementNames;
    std::stable_sort(children.begin(), children.end(),
                     [compare](const XmlChildPtr& a, const XmlChildPtr& b) { return compare(*a, *b) < 0; });
}

void XmlElem::SortAttributes(XmlAttrComparison comparison) {
    const XmlAttrComparison compare = comparison ? comparison : CompareAttributeNames;
    std::stable_sort(attributes.begin(), attributes.end(),
                     [compare](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
}
