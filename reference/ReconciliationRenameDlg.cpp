// reference/ReconciliationRenameDlg.cpp: choosing between the installed data and the project's under a new
// name.
#include "reference/ReconciliationRenameDlg.h"

#include "ui/DataExchange.h"

namespace {

// Lets the user take the installed data or keep the project's under another name. The edit starts
// with the old name, and `DoDataExchange` moves it and the choice between controls and members.
// `OnOK` passes the name to `AcceptNewName`, which a derived dialog supplies, before closing.
constexpr int kMaxNameChars = 255;

} // namespace

CReconciliationRenameDlg::CReconciliationRenameDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate,
                                                   std::vector<std::string> textValues, std::string oldName,
                                                   CWnd* parentWindow)
    : CReconciliationDlg(ui, dialogTemplate, std::move(textValues), parentWindow),
      newName(std::move(oldName)) {}

bool CReconciliationRenameDlg::OnInitDialog() {
    const bool result = CReconciliationDlg::OnInitDialog();
    GetDlgItem(kNewNameId)->EnableWindow(Offers(kRenameChoiceId));
    ShowWhyNotOffered(kRenameChoiceId, kRenameNoteId);
    return result;
}

void CReconciliationRenameDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kUseInstalledChoiceId, choice);
    DDX_Text(dx, kNewNameId, newName);
    DDV_MaxChars(dx, newName, kMaxNameChars);
}

void CReconciliationRenameDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    // `AcceptNewName` has already applied the name when it returns true, so it is called last,
    // after the length check in `UpdateData`.
    if (choice == 1 && !AcceptNewName(newName)) {
        return;
    }
    EndDialog(IDOK);
}
