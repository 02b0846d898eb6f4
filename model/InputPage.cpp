// model/InputPage.cpp: the element tree: building it, finding elements, keys and the base operations.
#include "model/InputPage.h"

#include "model/ChildIteration.h"
#include "model/ElementDocument.h"
#include "model/ElementType.h"
#include "model/Project.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace {

// The tree shows at most this many characters of a name.
constexpr std::size_t kTreeTextLength = 62;
// Selected icons follow the normal ones at this distance in the tree's image list.
constexpr int kSelectedImageOffset = 31;

// A prefix "abc" and id 12 give "abc#12". HasEffectiveKey compares against this format without
// building it, so the two must change together. The prefix is copied into a string because %s
// needs a terminating zero, which a string_view does not promise.
std::string KeyOf(int type, int id) {
    const std::string prefix(GetElementTypeInfo(type).keyPrefix);
    return FormatString("%s#%d", prefix.c_str(), id);
}

} // namespace

// constinit makes the compiler refuse an initialiser that would have to run at start-up, so the
// record is ready before any dynamic initialisation reads it.
constinit const CRuntimeClass CInputPage::runtimeClass{"CInputPage", 1, &CObject::runtimeClass,
                                                       &CreateObject<CInputPage>};

CInputPage::CInputPage() = default;

CInputPage::CInputPage(IElementDocument* document, CInputPage* parent, int type)
    : type(type), parent(parent), document(document) {
    // Without a document the id stays 0 until Adopt draws one or a reader stores one.
    if (document != nullptr) {
        id = document->NewElementId();
    }
}

CInputPage& CInputPage::AddChild(std::unique_ptr<CInputPage> child, int afterId) {
    // The reference is taken first, because `child` is empty once it has been moved into the list.
    CInputPage& added = *child;
    added.parent = this;
    auto position = children.end();
    if (afterId != -1) {
        // The search covers whole subtrees: when `afterId` belongs to a grandchild, the new child
        // goes after the direct child above that grandchild.
        const auto holder = std::find_if(children.begin(), children.end(), [afterId](const auto& c) {
            return c->FindById(afterId) != nullptr;
        });
        if (holder != children.end()) {
            position = holder + 1;
        }
    }
    // Computed before the insert, which invalidates `position`. The siblings behind the new child
    // now hold hints one too low; GetChildIndex notices that and corrects them.
    added.placeHint = static_cast<std::size_t>(position - children.begin());
    children.insert(position, std::move(child));
    ChildrenChanged(&added);
    return added;
}

std::unique_ptr<CInputPage> CInputPage::RemoveChild(const CInputPage* child) {
    const auto matches = [child](const auto& c) { return c.get() == child; };
    const auto inList = std::find_if(children.rbegin(), children.rend(), matches);
    if (inList != children.rend()) {
        std::unique_ptr<CInputPage> removed = std::move(*inList);
        // A reverse iterator's base() points one place further on. With children A, B, C and
        // `inList` at B, inList.base() is C and std::next(inList).base() is B, the slot to erase.
        // The pointer was moved out before, so the erase destroys no element.
        children.erase(std::next(inList).base());
        ChildrenChanged(removed.get());
        return removed;
    }
    // A child waiting for undo is no longer in the live list, so taking it out from here does not
    // call ChildrenChanged.
    const auto held = std::find_if(removedChildren.begin(), removedChildren.end(), matches);
    if (held == removedChildren.end()) {
        return nullptr;
    }
    std::unique_ptr<CInputPage> removed = std::move(*held);
    removedChildren.erase(held);
    return removed;
}

int CInputPage::ReplaceChild(std::unique_ptr<CInputPage>&& element) {
    const int replacedId = element->id;
    const auto old = std::find_if(children.begin(), children.end(),
                                  [replacedId](const auto& c) { return c->id == replacedId; });
    if (old == children.end()) {
        return 0;
    }
    element->parent = this;
    // The old child lives in `replaced` until the function returns, so ChildrenChanged runs with
    // the new child in place and the old one not yet destroyed.
    const std::unique_ptr<CInputPage> replaced = std::exchange(*old, std::move(element));
    ChildrenChanged(nullptr);
    return 1;
}

// Only the pointer changes, for the children waiting for undo too; ids and keys stay as they are.
// Adopt is the way into a document that needs new ids.
void CInputPage::SetDocument(IElementDocument* newDocument) {
    document = newDocument;
    for (const auto& child : children) {
        child->SetDocument(newDocument);
    }
    for (const auto& child : removedChildren) {
        child->SetDocument(newDocument);
    }
}

void CInputPage::SetIncluded(int flag) {
    included = flag;
    for (const auto& child : children) {
        child->SetIncluded(flag);
    }
}

void CInputPage::InsertIntoTree(CTreeInsertRecord& record, ITreeControl& tree) {
    GetTreeInsertStruct(record);
    // The handle must be stored before the children are inserted: each child reads it from its
    // parent in GetTreeInsertStruct, and the next sibling reads it as the item to follow. One
    // record serves the whole subtree, each element overwriting it.
    treeItem = tree.InsertItem(record);
    tree.SetCheck(treeItem, included != 0);
    for (const auto& child : children) {
        child->InsertIntoTree(record, tree);
    }
}

// The walk goes through `children` only, so elements waiting below for undo are not found by any
// of the lookups built on it.
template <class Visit> CInputPage* CInputPage::FindFirst(Visit visit) {
    if (visit(*this)) {
        return this;
    }
    for (const auto& child : children) {
        if (CInputPage* found = child->FindFirst(visit)) {
            return found;
        }
    }
    return nullptr;
}

CInputPage* CInputPage::FindById(int wanted) {
    return FindFirst([wanted](const CInputPage& e) { return e.id == wanted; });
}

CInputPage* CInputPage::FindByTreeItem(HTREEITEM item) {
    // Every element not yet shown in the tree holds kNoTreeItem, so without this test the search
    // would return the first of those.
    if (item == kNoTreeItem) {
        return nullptr;
    }
    return FindFirst([item](const CInputPage& e) { return e.treeItem == item; });
}

CInputPage* CInputPage::FindByKey(std::string_view wanted) {
    // Only the element found takes its key for good: a search leaves the others' keys unmade, so
    // that a project read from a file stores as it was stored.
    CInputPage* found = FindFirst([wanted](const CInputPage& e) { return e.HasEffectiveKey(wanted); });
    if (found != nullptr) {
        found->GetKey();
    }
    return found;
}

CInputPage* CInputPage::FindByStoredKey(std::string_view wanted) {
    // No key is worked out from the id here: an element whose key has not been made holds an empty
    // text and matches only an empty `wanted`.
    return FindFirst([wanted](const CInputPage& e) { return e.key == wanted; });
}

CInputPage* CInputPage::FindDescendantByKey(std::string_view wanted) {
    for (const auto& child : children) {
        if (CInputPage* found = child->FindByKey(wanted)) {
            return found;
        }
    }
    return nullptr;
}

void CInputPage::CollectByType(int wanted, std::vector<CInputPage*>& list) {
    if (type == wanted) {
        list.push_back(this);
        return;
    }
    for (const auto& child : children) {
        child->CollectByType(wanted, list);
    }
}

int CInputPage::HasChildOfType(int wanted) const {
    return std::any_of(children.begin(), children.end(),
                       [wanted](const auto& c) { return c->type == wanted; })
               ? 1
               : 0;
}

int CInputPage::GetChildIndex(const CInputPage* element) const {
    // The hint is only a guess, proved by comparing the pointer in that slot. If the first of five
    // children is removed, the child with hint 3 now stands at 2; slot 3 holds its sibling, so the
    // search below finds 2 and stores it. `element` is read here, so it must be null or still
    // alive.
    if (element != nullptr && element->placeHint < children.size() &&
        children[element->placeHint].get() == element) {
        return static_cast<int>(element->placeHint);
    }
    const auto found = std::find_if(children.begin(), children.end(),
                                    [element](const auto& c) { return c.get() == element; });
    if (found == children.end()) {
        return -1;
    }
    (*found)->placeHint = static_cast<std::size_t>(found - children.begin());
    return static_cast<int>((*found)->placeHint);
}

void CInputPage::ChildrenChanged(const CInputPage*) {}

void CInputPage::MakeKey() {
    // Replaces any key the element had, so the id must be final by now. A later change of id does
    // not alter the key.
    key = KeyOf(type, id);
}

const std::string& CInputPage::GetKey() {
    if (key.empty()) {
        MakeKey();
    }
    return key;
}

const std::string& CInputPage::GetLinkKey() {
    // While the link is set, the model's present key replaces the stored one, and GetKey makes
    // that key for good if the model had none. Without a link the stored text is returned
    // unchanged.
    if (modelElement != nullptr) {
        measureId = modelElement->GetKey();
    }
    return measureId;
}

std::string_view CInputPage::GetTypeTitle() const {
    return GetElementTypeInfo(type).title;
}

std::string CInputPage::GetShownName() const {
    if (!name.empty()) {
        return name;
    }
    constexpr std::string_view kPlural = "(er)";
    std::string_view title = GetTypeTitle();
    if (title.ends_with(kPlural)) {
        title.remove_suffix(kPlural.size());
    }
    return std::string(title);
}

void CInputPage::CopyNameAndComment(CInputPage& target) const {
    target.name = name;
    target.comment = comment;
}

int CInputPage::AddValidationMessage(CErrorList& errors, int messageId, int value) {
    if (CTERVAKError* same = errors.FindSame(this, messageId, value)) {
        same->SetFound(1);
        return 0;
    }
    // The record refers to this element, so it has to leave the list when the element leaves the
    // tree; CInputCheckBatch::AfterRemoval sees to that.
    errors.push_back(std::make_unique<CTERVAKError>(messageId, this, value));
    return 1;
}

CInputPage& CInputPage::Root() {
    CInputPage* root = this;
    while (root->parent != nullptr) {
        root = root->parent;
    }
    return *root;
}

std::string CInputPage::EffectiveKey() const {
    return key.empty() ? KeyOf(type, id) : key;
}

// Compared without making the key the id gives: a search passes every element.
bool CInputPage::HasEffectiveKey(std::string_view wanted) const {
    if (!key.empty()) {
        return key == wanted;
    }
    const std::string_view prefix = GetElementTypeInfo(type).keyPrefix;
    // The length is tested first, so that reading the character after the prefix stays inside
    // `wanted`.
    if (wanted.size() <= prefix.size() || !wanted.starts_with(prefix) || wanted[prefix.size()] != '#') {
        return false;
    }
    std::array<char, 16> digits{};
    // to_chars writes no terminating zero, so the digits are taken up to `end`. For prefix "abc"
    // and id 12, "abc#12" matches, while "abc#012" does not, since the text is compared and not
    // the number.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), id).ptr;
    return wanted.substr(prefix.size() + 1) == std::string_view(digits.data(), end);
}

// Visits the same elements as IsKeyTaken, the ones waiting for undo included, so that a set filled
// here can answer in its place.
void CInputPage::CollectKeys(std::unordered_set<std::string>& keys) const {
    keys.insert(EffectiveKey());
    for (const auto& child : children) {
        child->CollectKeys(keys);
    }
    for (const auto& child : removedChildren) {
        child->CollectKeys(keys);
    }
}

// Compares with the key every element has or would get on first use; elements waiting for undo
// count too, since they may come back. This element's own subtree is left out: it is being
// given new ids.
bool CInputPage::IsKeyTaken(const CInputPage& node, const std::string& candidate) const {
    if (&node == this) {
        return false;
    }
    if (node.EffectiveKey() == candidate) {
        return true;
    }
    const auto taken = [this, &candidate](const auto& c) { return IsKeyTaken(*c, candidate); };
    return std::any_of(node.children.begin(), node.children.end(), taken) ||
           std::any_of(node.removedChildren.begin(), node.removedChildren.end(), taken);
}

// A key kept from another project that an element of this project already has, or would get,
// is made again from the new id; ids are drawn until the key is free, so that FindByKey never
// resolves to another element. A kept key's number is reserved, so that no element made later
// gets the same key.
void CInputPage::Adopt(CInputPage* newParent, IElementDocument* newDocument) {
    // The parent is set before Root is called below, because Root climbs through it to reach the
    // tree whose keys are compared.
    parent = newParent;
    document = newDocument;
    if (document != nullptr) {
        id = document->NewElementId();
        const CInputPage& root = Root();
        const auto* project = dynamic_cast<const CProject*>(&root);
        // A root that is not a project, or a project without a key set at the moment, leaves
        // `keys` null, and each test then walks the tree.
        std::unordered_set<std::string>* keys = project != nullptr ? project->GetAdoptionKeys() : nullptr;
        const auto taken = [&](const std::string& candidate) {
            return keys != nullptr ? keys->contains(candidate) : IsKeyTaken(root, candidate);
        };
        const bool remake = !key.empty() && taken(key);
        if (remake) {
            key.clear();
        }
        // Runs only for an element without a key, or one that has just lost it. If id 7 would give
        // "abc#7" and another element holds that as a kept key, the next id is drawn, until the
        // key it gives is free.
        while (key.empty() && taken(EffectiveKey())) {
            id = document->NewElementId();
        }
        // Only an element that came with a key gets one stored again; one that came without stays
        // so, with its id settled.
        if (remake) {
            MakeKey();
        }
        ReserveKeyNumber();
        if (keys != nullptr) {
            // The set does not follow the tree by itself, so the key is added before the children
            // below are tested against it.
            keys->insert(EffectiveKey());
        }
    }
    // Runs without a document too; then only the parent and document pointers change and the ids
    // and keys stay.
    for (const auto& child : children) {
        child->Adopt(this, newDocument);
    }
}

int CInputPage::Validate(CErrorList&, int) {
    return 0;
}

void CInputPage::ResolveLinks() {
    ForEachChild(children, [](CInputPage& child) { child.ResolveLinks(); });
}

// The base is never a partner itself; it passes the question down and returns the first answer
// that is not null.
CInputPage* CInputPage::FindConnectionPartner(CZoneConnection& connection) {
    for (const auto& child : children) {
        if (CInputPage* partner = child->FindConnectionPartner(connection)) {
            return partner;
        }
    }
    return nullptr;
}

void CInputPage::SetDatabaseItem(CDatabaseItem*) {}

void CInputPage::MarkDocumentModified() {
    if (document != nullptr) {
        document->SetModifiedFlag();
    }
}

void CInputPage::FillPage(CInputPropPage&) {}

int CInputPage::TakeFromPage(CInputPropPage&) {
    return 1;
}

// The base run hooks are empty and do not go on to the children, unlike ResolveLinks or
// SetStandardValues.
void CInputPage::InitSummerRun(IZoneRun&) {}

void CInputPage::InitWinterRun(IZoneRun&) {}

void CInputPage::InitYearRun(IZoneRun&, int) {}

void CInputPage::StartMonth(IZoneRun&) {}

void CInputPage::StepSummer(IZoneRun&) {}

void CInputPage::StepWinter(IZoneRun&) {}

void CInputPage::StepYear(IZoneRun&) {}

CTreeInsertRecord& CInputPage::GetTreeInsertStruct(CTreeInsertRecord& record) {
    record.parent = parent != nullptr ? parent->treeItem : TVI_ROOT;
    const int index = parent != nullptr ? parent->GetChildIndex(this) : -1;
    // The previous sibling must already have its item, which holds when siblings are inserted from
    // first to last. Index 0, and -1 for an element without a parent or not in its list, both give
    // TVI_FIRST.
    record.insertAfter =
        index > 0 ? parent->children[static_cast<std::size_t>(index - 1)]->treeItem : TVI_FIRST;
    treeText = Utf8Left(name, kTreeTextLength);
    record.text = treeText;
    record.image = type;
    // The type code is the image index itself: type 5 shows image 5, and image 36 when selected.
    record.selectedImage = type + kSelectedImageOffset;
    record.element = this;
    return record;
}

void CInputPage::AddCertificateFigures(CEnergyMark&, std::span<float>, std::span<std::string>) {}

int CInputPage::IsBuildingBody() {
    return 0;
}

CInputPage* CInputPage::Clone(CInputPage*, int, int, int) {
    return nullptr;
}

CInputPage* CInputPage::CloneInto(IElementDocument*, CInputPage*, int) {
    return nullptr;
}

CInputPage* CInputPage::GetCopyParent(CInputPage* newParent, int noDefaultParent) const {
    // The condition covers the whole `||`: a null `newParent` gives this element's parent when
    // `noDefaultParent` is 0, and stays null otherwise.
    return newParent != nullptr || noDefaultParent != 0 ? newParent : parent;
}

void CInputPage::CloneChildrenReversed(const std::vector<CInputPage*>& sources, CInputPage& copy,
                                       int detached) {
    for (auto child = sources.rbegin(); child != sources.rend(); ++child) {
        // The base Clone returns null, so a child whose class does not override it is passed over.
        if (CInputPage* childCopy = (*child)->Clone(&copy, 0, detached, 0)) {
            childCopy->SetName((*child)->GetNameText());
        }
    }
}

void CInputPage::CloneChildrenIntoReversed(const std::vector<CInputPage*>& sources,
                                           IElementDocument* newDocument, CInputPage& copy) {
    for (auto child = sources.rbegin(); child != sources.rend(); ++child) {
        (*child)->CloneInto(newDocument, &copy, -1);
    }
}

void CInputPage::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>&) {}

void CInputPage::AddKeyFigures(std::span<float>, std::span<CDaySchedule>, int) {}

CInputPage* CInputPage::GetNext() {
    if (!children.empty()) {
        return children.front().get();
    }
    if (parent == nullptr) {
        return nullptr;
    }
    const int index = parent->GetChildIndex(this);
    const auto next = static_cast<std::size_t>(index + 1);
    // An element missing from its parent's list has index -1, which makes `next` 0; the test on
    // `index` keeps the first child from being returned. The last child without children gives
    // null, as the step does not climb to the parent's next sibling.
    return index >= 0 && next < parent->children.size() ? parent->children[next].get() : nullptr;
}

CInputPage* CInputPage::GetPrevious() {
    if (parent == nullptr) {
        return nullptr;
    }
    const int index = parent->GetChildIndex(this);
    // The previous sibling itself is returned, not its last descendant, so this is not the exact
    // reverse of GetNext. The first child leads to the parent.
    return index > 0 ? parent->children[static_cast<std::size_t>(index - 1)].get() : parent;
}

void CInputPage::AddUA(std::span<float, 4>) {}

// The base counts nothing of its own and only adds up its children. ReplaceValue passes the same
// arguments down in the same way.
int CInputPage::CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                           float oldValue, float newValue, float oldValue2, float newValue2) {
    return SumOver(children, [&](CInputPage& child) {
        return child.CountValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2, newValue2);
    });
}

int CInputPage::ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                             float oldValue, float newValue, float oldValue2, float newValue2) {
    return SumOver(children, [&](CInputPage& child) {
        return child.ReplaceValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2, newValue2);
    });
}

void CInputPage::SetStandardValues() {
    ForEachChild(children, [](CInputPage& child) { child.SetStandardValues(); });
}

int CInputPage::FinishXmlRead() {
    return UntilFirstZero(children, [](CInputPage& child) { return child.FinishXmlRead(); });
}

void CInputPage::OnLoaded(int) {}

// The base takes nothing from the XML element; it only hands it on to its children, as the layer
// and material versions do.
int CInputPage::ApplyGbXmlConstruction(const XmlElem& element) {
    return UntilFirstZero(children,
                          [&element](CInputPage& child) { return child.ApplyGbXmlConstruction(element); });
}

int CInputPage::ApplyGbXmlLayer(const XmlElem& element) {
    return UntilFirstZero(children, [&element](CInputPage& child) { return child.ApplyGbXmlLayer(element); });
}

int CInputPage::ApplyGbXmlMaterial(const XmlElem& element) {
    return UntilFirstZero(children,
                          [&element](CInputPage& child) { return child.ApplyGbXmlMaterial(element); });
}

// Passing the zone on is the base's whole part, so an override with children that need the notice
// has to pass it on as well.
void CInputPage::OnZoneAdded(CZone& zone) {
    ForEachChild(children, [&zone](CInputPage& child) { child.OnZoneAdded(zone); });
}

void CInputPage::OnZoneRemoved(CZone& zone) {
    ForEachChild(children, [&zone](CInputPage& child) { child.OnZoneRemoved(zone); });
}
