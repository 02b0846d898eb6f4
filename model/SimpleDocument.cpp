// model/SimpleDocument.cpp: the in-memory document: its roots, current element and input check.
#include "model/SimpleDocument.h"

#include <utility>

// The closing state is set before the tree goes, so that no element re-validates a tree that
// is being destroyed.
CSimpleDocument::~CSimpleDocument() {
    closing = true;
    project.reset();
    climate.reset();
}

CInputPage& CSimpleDocument::SetProject(std::unique_ptr<CInputPage> root) {
    DiscardDeleted();
    project = std::move(root);
    project->SetDocument(this);
    return *project;
}

CInputPage& CSimpleDocument::SetClimate(std::unique_ptr<CInputPage> root) {
    climate = std::move(root);
    climate->SetDocument(this);
    return *climate;
}

void CSimpleDocument::SetCurrentElement(const CInputPage* element) {
    if (element != nullptr) {
        currentElementId = element->GetId();
    }
}

CErrorList& CSimpleDocument::CheckInput(int mode) {
    inputErrors.StartCheck();
    if (project != nullptr) {
        project->Validate(inputErrors, mode);
    }
    return inputErrors;
}
