// app/TERVAKAppGlobalChanges.cpp: the global-change command and what the dialog asks of the application.
#include "app/TERVAKApp.h"

#include "app/DocumentViews.h"
#include "app/GlobalChangeDlg.h"
#include "app/TERVAKDoc.h"
#include "model/Project.h"
#include "reference/Climate.h"
#include "shell/CommandIds.h"
#include "ui/FrameWnd.h"

// Opens the dialog for global changes and carries out what it asks for on the open project. The
// menu entry is greyed without a project, while the project holds measure values, and while
// editing is blocked. Counting goes to the project alone, while replacing values and setting
// normative ones also reach the page on screen.
void CTERVAKApp::AddGlobalChangeCommand() {
    OnCommand(kCmdGlobalChanges, &CTERVAKApp::OnGlobalChanges);
    AddUpdate(kCmdGlobalChanges, kCmdGlobalChanges, [this](CCmdUI& state) {
        const CProject* project = document != nullptr ? document->GetProject() : nullptr;
        state.Enable(project != nullptr && !project->HoldsMeasureValues() && !IsEditingBlocked());
    });
}

void CTERVAKApp::OnGlobalChanges() {
    // AcceptCurrentPage comes last because it changes the document's current element id, which a
    // refused command should leave alone. It fails when no page shows an element, and then the
    // dialog does not open.
    if (document == nullptr || IsEditingBlocked() || !document->AcceptCurrentPage()) {
        return;
    }
    CGlobalChangeDlg(ui, *this, GetMainWnd()).DoModal();
}

int CTERVAKApp::CountGlobalChange(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                                  float oldValue, float newValue, float oldValue2, float newValue2) const {
    CProject* project = document != nullptr ? document->GetProject() : nullptr;
    if (project == nullptr) {
        return 0;
    }
    return project->CountValue(kind, field, oldItem, newItem, oldValue, newValue, oldValue2, newValue2);
}

int CTERVAKApp::ApplyGlobalChange(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                                  float oldValue, float newValue, float oldValue2, float newValue2) {
    CProject* project = document != nullptr ? document->GetProject() : nullptr;
    if (project == nullptr) {
        return 0;
    }
    // The page gets the change before the project, but nothing from it enters the result: the
    // number returned is the project's.
    if (IInputView* view = document->GetInputView()) {
        view->ReplaceValueOnPage(kind, field, oldItem, newItem, oldValue, newValue, oldValue2, newValue2);
    }
    return project->ReplaceValue(kind, field, oldItem, newItem, oldValue, newValue, oldValue2, newValue2);
}

void CTERVAKApp::SetNormativeValues() {
    if (document == nullptr) {
        return;
    }
    // Project, climate and page are tested separately, so one that is absent does not keep the
    // others from getting their values.
    if (CProject* project = document->GetProject()) {
        project->SetStandardValues();
    }
    if (CClimate* climate = document->GetClimate()) {
        climate->SetStandardValues();
    }
    if (IInputView* view = document->GetInputView()) {
        view->SetNormativeValuesOnPage();
    }
}
