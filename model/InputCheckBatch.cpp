// model/InputCheckBatch.cpp: the input check after removals, held back to the end of a batch.
#include "model/InputCheckBatch.h"

#include "model/ElementDocument.h"

// Brackets a command with HoldChecks and ReleaseChecks on the document's error list, so that
// removals in between leave one owed check for the destructor.
CInputCheckBatch::CInputCheckBatch(IElementDocument* document) : document(document) {
    if (document != nullptr) {
        document->GetInputErrors().HoldChecks();
    }
}

CInputCheckBatch::~CInputCheckBatch() {
    // ReleaseChecks stands before IsClosing, so that a closing document still gets its hold
    // released.
    if (document != nullptr && document->GetInputErrors().ReleaseChecks() && !document->IsClosing()) {
        document->CheckInput(0);
    }
}

void CInputCheckBatch::AfterRemoval(IElementDocument& document, const CInputPage& element) {
    CErrorList& errors = document.GetInputErrors();
    errors.RemoveRecordsOf(&element);
    if (errors.OweCheck()) {
        return;
    }
    document.CheckInput(0).RemoveRecordsOf(&element);
}
