// reference/ReconciliationReplaceDlg.cpp: choosing between adding the project's data and taking another
// entry.
#include "reference/ReconciliationReplaceDlg.h"

#include "ui/Button.h"
#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"
#include "ui/UiContext.h"

// Asks whether to add the project's data or take another entry in its place. A derived dialog
// supplies the entries through `FillChoices`, and `MayAdd` and `FallbackChoice` decide what
// happens when adding is ruled out. Clicks on either choice only switch which controls are
// enabled; `choice` and `chosen` are settled in `OnOK`, or in `TakeUnattendedAnswer` without the
// combo box.
CReconciliationReplaceDlg::CReconciliationReplaceDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate,
                                                     std::vector<std::string> textValues, CWnd* parentWindow)
    : CReconciliationDlg(ui, dialogTemplate, std::move(textValues), parentWindow) {
    On(kAddChoiceId, Notification::Clicked, &CReconciliationReplaceDlg::OnChoice);
    On(kOtherChoiceId, Notification::Clicked, &CReconciliationReplaceDlg::OnChoice);
}

bool CReconciliationReplaceDlg::OnInitDialog() {
    const bool result = CReconciliationDlg::OnInitDialog();
    FillChoices(*combo);
    // No entry is selected at first, so `OnOK` can tell that the user has not picked one.
    combo->SetCurSel(-1);
    if (!MayAdd()) {
        // The fallback is found by its object's address, not its name, so `FillChoices` must add
        // an entry with that same pointer; otherwise nothing is selected.
        const void* fallback = FallbackChoice().data;
        for (int i = 0; i < combo->GetCount(); ++i) {
            if (combo->GetItemDataPtr(i) == fallback) {
                combo->SetCurSel(i);
            }
        }
    }
    ShowWhyNotOffered(kAddChoiceId, kAddNoteId);
    EnableForChoice(choice);
    return result;
}

bool CReconciliationReplaceDlg::Offers(int id) const {
    return id != kAddChoiceId || MayAdd();
}

std::string CReconciliationReplaceDlg::TakeUnattendedAnswer() {
    std::string answer = CReconciliationDlg::TakeUnattendedAnswer();
    if (choice == 1) {
        const CChoice fallback = FallbackChoice();
        chosen = fallback.data;
        answer += " " + fallback.name;
    }
    return answer;
}

void CReconciliationReplaceDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kAddChoiceId, choice);
    DDX_Control(dx, kOtherComboId, combo);
}

void CReconciliationReplaceDlg::OnChoice() {
    // The button is asked directly because `choice` still holds its earlier value until
    // `UpdateData(true)` runs in `OnOK`.
    EnableForChoice(static_cast<CButton*>(GetDlgItem(kOtherChoiceId))->GetCheck() ? 1 : 0);
}

void CReconciliationReplaceDlg::EnableForChoice(int selected) {
    GetDlgItem(kAddNoteId)->EnableWindow(selected == 0);
    combo->EnableWindow(selected == 1);
}

void CReconciliationReplaceDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    if (choice == 1) {
        const int selected = combo->GetCurSel();
        if (selected < 0) {
            Ui().ShowMessage("Velg et element i listeboksen");
            return;
        }
        // Set only for choice 1, so with choice 0 `GetChosen` keeps returning the initial null.
        chosen = combo->GetItemDataPtr(selected);
    }
    EndDialog(IDOK);
}
