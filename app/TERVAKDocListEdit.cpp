// app/TERVAKDocListEdit.cpp: "Listebasert redigering...", the list-editing dialog on the project.
#include "app/TERVAKDoc.h"

#include "app/InputView.h"
#include "app/ListEditDlg.h"
#include "app/TERVAKApp.h"
#include "ui/FrameWnd.h"

// The shown page accepts its values first; the dialog's changes are in force at once.
void CTERVAKDoc::OnListEdit() {
    if (IsEditingBlocked() || !AcceptCurrentPage()) {
        return;
    }
    auto* view = dynamic_cast<CInputView*>(GetInputView());
    CListEditDlg dialog(app.Ui(), *this, view != nullptr ? view->GetCurrentPage() : nullptr,
                        app.GetMainWnd());
    if (dialog.DoModal() == IDOK && dialog.HasChanged()) {
        modified = true;
    }
}

// Deletions and imports would change the tree whose zones a run steps.
void CTERVAKDoc::OnUpdateListEdit(CCmdUI& cmdUi) {
    cmdUi.Enable(project != nullptr && !IsEditingBlocked());
}
