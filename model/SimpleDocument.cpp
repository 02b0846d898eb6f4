// model/SimpleDocument.cpp: the in-memory document: element services, input check and undo slot.
#include "model/SimpleDocument.h"

#include <utility>

// The closing state is set before the tree goes, so that no element re-validates a tree that
// is being destroyed.
CSimpleDocument::~CSimpleDocument() {
    closing = true;
    project.reset();
}

CInputPage& CSimpleDocument::SetProject(std::unique_ptr<CInputPage> root) {
    DiscardDeleted();
    project = std::move(root);
    project->SetDocument(this);
    return *project;
}

void CSimpleDocument::HoldDeleted(CInputPage& element) {
    if (&element != deletedElement) {
        DiscardDeleted();
    }
    deletedElement = &element;
}

CInputPage* CSimpleDocument::TakeDeleted() { return std::exchange(deletedElement, nullptr); }

void CSimpleDocument::DiscardDeleted() {
    CInputPage* held = std::exchange(deletedElement, nullptr);
    if (held != nullptr && held->GetParent() != nullptr) {
        held->GetParent()->RemoveChild(held);
    }
}

void CSimpleDocument::SetCurrentElement(const CInputPage* element) {
    if (element != nullptr) {
        currentElementId = element->GetId();
    }
}

CErrorList& CSimpleDocument::CheckInput(int mode) {
    inputErrors.clear();
    if (project != nullptr) {
        project->Validate(inputErrors, mode);
    }
    return inputErrors;
}

void CSimpleDocument::ElementDestroyed(CInputPage& element) {
    if (&element == deletedElement) {
        deletedElement = nullptr;
    }
}
