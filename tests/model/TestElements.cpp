// Test doubles of the element tree.
#include "TestElements.h"

#include "model/ElementType.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <utility>

namespace testing_model {

namespace {

using CMaker = std::unique_ptr<CInputPage> (*)(IElementDocument*, CInputPage*);

// Each type code gets its own function with the same signature, which lets a code known only at
// run time select a class fixed at compile time.
template <int Type> std::unique_ptr<CInputPage> Make(IElementDocument* document, CInputPage* parent) {
    return std::make_unique<CTestNode<Type>>(document, parent);
}

// The pack expands in ascending order, so the entry at index n makes the element of type n.
template <std::size_t... Types> constexpr std::array<CMaker, sizeof...(Types)> MakersOf(std::index_sequence<Types...>) {
    return {&Make<static_cast<int>(Types)>...};
}

// The count 28 must agree with the sequence in TestRegistry, the bound in ReadText and the length
// of kTestClassNames.
constexpr auto kMakers = MakersOf(std::make_index_sequence<28>());

template <std::size_t... Types> void RegisterAll(CClassRegistry& registry, std::index_sequence<Types...>) {
    (registry.Register(CTestNode<static_cast<int>(Types)>::runtimeClass), ...);
}

} // namespace

CTestElement::~CTestElement() {
    // RemoveChild shrinks the list that this loop tests, so the last child is fetched anew on each
    // pass. Without the flag the children are left to the base class.
    while (releaseChildrenFirst && HasChildren()) {
        RemoveChild(GetChildren().back().get());
    }
}

void CTestElement::Serialize(CArchive& ar) {
    // The base part comes first and the area after it in both directions; reading depends on the
    // same order as writing.
    CInputPage::Serialize(ar);
    if (ar.IsStoring()) {
        ar << area;
    } else {
        ar >> area;
    }
}

int CTestElement::Validate(CErrorList& errors, int mode) {
    int added = GetNameText().starts_with('!') ? AddValidationMessage(errors, kBadNameMessage, 0) : 0;
    for (const auto& child : GetChildren()) {
        // The results are combined with a bitwise or, which does not short-circuit: the children
        // are still validated after a message has been added.
        added |= child->Validate(errors, mode);
    }
    return added;
}

int CTestElement::CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                             float newValue, float oldValue2, float newValue2) {
    // The number is compared as text, so an old value of 3 matches an element named "3" but not
    // one named "3.0".
    const bool matches = kind == kCountNamesKind && GetNameText() == FormatNumber("%g", oldValue);
    return CInputPage::CountValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2, newValue2) +
           (matches ? 1 : 0);
}

void CTestElement::WriteText(std::string& text) { text += FormatNumber("%g", area) + '\n'; }

bool CTestElement::ReadText(std::string_view& text) {
    std::string_view areaLine;
    // The base part must be consumed first, as the area is the next line after it. If either is
    // missing, reading stops before any children are built.
    if (!CInputPage::ReadText(text) || !TakeLine(text, areaLine)) {
        return false;
    }
    // A line that is no number gives an area of 0 and does not fail the read.
    area = static_cast<float>(ParseDecimal(areaLine).value_or(0.0));
    return ReadChildrenText(text, [this](int type) -> CInputPage* {
        // The code comes from the text, and MakeElement would throw for one outside the table, so
        // it is turned into a null result here.
        if (type < 0 || type >= 28) {
            return nullptr;
        }
        return &AddChild(MakeElement(type, GetDocument(), this), -1);
    });
}

std::unique_ptr<CInputPage> MakeElement(int type, IElementDocument* document, CInputPage* parent) {
    // The checked access throws std::out_of_range for a bad code. A negative code becomes a very
    // large index in the cast and throws as well.
    return kMakers.at(static_cast<std::size_t>(type))(document, parent);
}

CInputPage& AddElement(CInputPage& parent, int type, const std::string& name, int afterId) {
    // The parent owns the new element, so the returned reference is valid only as long as the
    // parent keeps that child.
    CInputPage& added = parent.AddChild(MakeElement(type, parent.GetDocument(), &parent), afterId);
    added.SetName(name);
    return added;
}

CClassRegistry TestRegistry() {
    CClassRegistry registry;
    registry.Register(CInputPage::runtimeClass);
    RegisterAll(registry, std::make_index_sequence<28>());
    return registry;
}

CErrorList& CLoggingDocument::CheckInput(int mode) {
    ++checks;
    return CSimpleDocument::CheckInput(mode);
}

void CLoggingDocument::ElementDestroyed(CInputPage& element) {
    // The id is logged before the base class handles the call, so destroyedIds follows the order
    // in which the notifications arrive.
    destroyedIds.push_back(element.GetId());
    CSimpleDocument::ElementDestroyed(element);
}

CProjectDocument::CProjectDocument()
    : project(document.SetProject(MakeElement(ElementType::Project, &document, nullptr))) {}

HTREEITEM CFakeTree::InsertItem(const CTreeInsertRecord& record) {
    // Handles count up from 1 and are not reused after a deletion, so an old handle cannot come to
    // mean a newer item.
    const auto handle = static_cast<HTREEITEM>(nextHandle++);
    items[handle] = {record.parent, record.text, record.image, record.selectedImage, false, record.element};
    std::vector<HTREEITEM>& siblings = order[record.parent];
    auto position = siblings.begin();
    if (record.insertAfter != TVI_FIRST) {
        position = std::find(siblings.begin(), siblings.end(), record.insertAfter);
        // With siblings A, B and C, inserting after A gives position 1. A handle that is not among
        // the siblings puts the item last.
        position = position == siblings.end() ? siblings.end() : position + 1;
    }
    siblings.insert(position, handle);
    return handle;
}

void CFakeTree::DeleteItem(HTREEITEM item) {
    const auto found = items.find(item);
    if (found == items.end()) {
        return;
    }
    // The loop runs over a copy because each recursive call erases its own handle from
    // order[item]. The iterator in found stays valid, since erasing other map entries does not
    // affect it.
    for (const HTREEITEM child : std::vector<HTREEITEM>(order[item])) {
        DeleteItem(child);
    }
    order.erase(item);
    std::erase(order[found->second.parent], item);
    items.erase(found);
}

std::vector<std::string> CFakeTree::ChildTexts(HTREEITEM parent) const {
    std::vector<std::string> texts;
    // A lookup with find leaves the map unchanged; a parent that never had sub-items gives an
    // empty list.
    const auto found = order.find(parent);
    if (found != order.end()) {
        for (const HTREEITEM item : found->second) {
            texts.push_back(items.at(item).text);
        }
    }
    return texts;
}

void CFakeView::InsertElement(CInputPage& element, bool select) {
    CTreeInsertRecord record;
    // The element gets its tree item during this call, so the selection can only be taken
    // afterwards.
    element.InsertIntoTree(record, tree);
    if (select) {
        selected = element.GetTreeItem();
    }
}

std::vector<std::string> ChildNames(const CInputPage& element) {
    std::vector<std::string> names;
    for (const auto& child : element.GetChildren()) {
        names.push_back(child->GetNameText());
    }
    return names;
}

} // namespace testing_model
