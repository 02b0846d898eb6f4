// model/InputPageDeletion.cpp: delete and undo, measure copies and their model elements, destruction.
#include "model/InputPage.h"

#include "model/ChildIteration.h"
#include "model/ElementDocument.h"
#include "model/InputCheckBatch.h"
#include "model/SelectInputView.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

ISelectInputView* ViewOf(IElementDocument* document) {
    return document != nullptr ? document->GetSelectInputView() : nullptr;
}

} // namespace

// A deleted element destroys the copies that left their measures with it; a live element only
// unlinks its copies, which their measures still own. Nothing here calls a virtual operation of
// an element, and the input check runs only for an element that has left a live tree.
CInputPage::~CInputPage() {
    DestroyMeasureCopies();
    if (document != nullptr) {
        DropErrorRecords(deleted == 0 && parent != nullptr);
        document->ElementDestroyed(*this);
    }
    if (modelElement != nullptr) {
        modelElement->RemoveReference(this);
    }
    DestroyAll(children);
    DestroyAll(removedChildren);
}

// The children are out of the list, and no longer know this element as parent, before the
// first of them is destroyed: none of them can reach a half-destroyed tree.
void CInputPage::DestroyAll(std::vector<std::unique_ptr<CInputPage>>& list) {
    std::vector<std::unique_ptr<CInputPage>> doomed = std::move(list);
    list.clear();
    for (const auto& element : doomed) {
        element->parent = nullptr;
    }
    for (auto& element : doomed) {
        element.reset();
    }
}

// The list is read afresh for every copy: destroying one copy destroys the copies below it,
// which leave the list themselves.
void CInputPage::DestroyMeasureCopies() {
    while (!measureCopies.empty()) {
        CInputPage* copy = measureCopies.front();
        measureCopies.erase(measureCopies.begin());
        copy->modelElement = nullptr;
        const bool heldWithThis = deleted != 0 && copy->deleted != 0 && copy->parent != nullptr;
        if (heldWithThis) {
            copy->parent->RemoveChild(copy);
        }
    }
}

void CInputPage::DropErrorRecords(bool recheck) {
    if (document == nullptr) {
        return;
    }
    if (recheck && !document->IsClosing()) {
        CInputCheckBatch::AfterRemoval(*document, *this);
        return;
    }
    document->GetInputErrors().RemoveRecordsOf(this);
}

// Moves this element from its parent's children to those waiting for undo.
void CInputPage::LeaveParentList() {
    const int index = parent != nullptr ? parent->GetChildIndex(this) : -1;
    if (index < 0) {
        return;
    }
    if (parent->deleted == 0) {
        if (ISelectInputView* view = ViewOf(document)) {
            view->DeleteElement(*this);
        }
    }
    deletedIndex = index;
    parent->removedChildren.push_back(parent->RemoveChild(this));
}

// Moves this element back to its place among its parent's children (at the end when the list
// has become shorter) and shows it again while the parent is in the tree.
void CInputPage::ReenterParentList() {
    std::unique_ptr<CInputPage> self;
    if (parent != nullptr && parent->GetChildIndex(this) < 0) {
        self = parent->RemoveChild(this);
    }
    if (self == nullptr) {
        return;
    }
    auto& list = parent->children;
    const auto index = static_cast<std::size_t>(std::clamp(deletedIndex, 0, static_cast<int>(list.size())));
    placeHint = index;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    parent->ChildrenChanged(this);
    if (parent->deleted == 0) {
        if (ISelectInputView* view = ViewOf(document)) {
            view->InsertElement(*this, true);
        }
    }
}

// The subtree and the copies leave under one check of the project, not one each.
void CInputPage::Delete() {
    const CInputCheckBatch batch(document);
    if (parent != nullptr && parent->deleted == 0) {
        LeaveParentList();
    }
    deleted = 1;
    ForEachChild(children, [](CInputPage& child) { child.Delete(); });
    const std::vector<CInputPage*> copies = measureCopies;
    for (CInputPage* copy : copies) {
        copy->DetachFromParent();
    }
    DropErrorRecords(true);
}

void CInputPage::Undelete() {
    if (parent != nullptr && parent->deleted == 0) {
        ReenterParentList();
    }
    ForEachChild(children, [](CInputPage& child) { child.Undelete(); });
    const std::vector<CInputPage*> copies = measureCopies;
    for (CInputPage* copy : copies) {
        copy->ReattachToParent();
    }
    deleted = 0;
}

void CInputPage::DetachFromParent() {
    const CInputCheckBatch batch(document);
    LeaveParentList();
    deleted = 1;
    DropErrorRecords(true);
}

void CInputPage::ReattachToParent() {
    ReenterParentList();
    deleted = 0;
}

bool CInputPage::HasReferencesInSubtree() const {
    return !measureCopies.empty() ||
           std::any_of(children.begin(), children.end(), [](const auto& c) { return c->HasReferencesInSubtree(); });
}

void CInputPage::AddReference(CInputPage* copy) {
    if (std::find(measureCopies.begin(), measureCopies.end(), copy) == measureCopies.end()) {
        measureCopies.push_back(copy);
    }
}

void CInputPage::RemoveReference(const CInputPage* copy) { std::erase(measureCopies, copy); }

bool CInputPage::IsAncestorOf(const CInputPage& element) const {
    for (const CInputPage* above = element.parent; above != nullptr; above = above->parent) {
        if (above == this) {
            return true;
        }
    }
    return false;
}

int CInputPage::CountAncestors() const {
    int count = 0;
    for (const CInputPage* above = parent; above != nullptr; above = above->parent) {
        ++count;
    }
    return count;
}

// A copy stands for an element elsewhere in the tree, never for itself, its own ancestors or
// descendants, or an element that (through its own model) stands for this one: deleting and
// destroying such links would reach the element twice.
bool CInputPage::CanStandFor(const CInputPage& model) const {
    if (&model == this || IsAncestorOf(model) || model.IsAncestorOf(*this)) {
        return false;
    }
    for (const CInputPage* link = model.modelElement; link != nullptr; link = link->modelElement) {
        if (link == this) {
            return false;
        }
    }
    return true;
}

int CInputPage::LinkToModel(CInputPage* model) {
    const bool allowed = model == nullptr || CanStandFor(*model);
    if (modelElement != nullptr) {
        modelElement->RemoveReference(this);
    }
    modelElement = allowed ? model : nullptr;
    if (modelElement != nullptr) {
        modelElement->AddReference(this);
    }
    return allowed ? 1 : 0;
}

void CInputPage::ResolveMeasureLink() {
    if (!measureId.empty()) {
        LinkToModel(Root().FindByKey(measureId));
    }
    ForEachChild(children, [](CInputPage& child) { child.ResolveMeasureLink(); });
}

// A key that names no element, or an element this one may not stand for, ends the read.
int CInputPage::ResolveMeasureLinkXml() {
    if (!measureId.empty()) {
        LinkToModel(Root().FindByKey(measureId));
        if (modelElement == nullptr) {
            if (document != nullptr) {
                document->ShowMessage(
                    FormatString("Feil ved lesing av xml-fil: Referanse til ukjent tiltak (%s)", measureId.c_str()));
            }
            return 0;
        }
    }
    return UntilFirstZero(children, [](CInputPage& child) { return child.ResolveMeasureLinkXml(); });
}

void CInputPage::ApplyMeasure(CInputPage& copy) {
    keptName = name;
    keptComment = comment;
    name = copy.name;
    comment = copy.comment;
    measureApplied = 1;
}

// Without a measure in force there is nothing kept to put back.
void CInputPage::UndoMeasure() {
    if (measureApplied == 0) {
        return;
    }
    name = keptName;
    comment = keptComment;
    measureApplied = 0;
}

bool CInputPage::HoldsMeasureValues() const {
    return measureApplied != 0 ||
           std::any_of(children.begin(), children.end(), [](const auto& c) { return c->HoldsMeasureValues(); });
}
