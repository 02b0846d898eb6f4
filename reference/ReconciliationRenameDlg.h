// reference/ReconciliationRenameDlg.h: the question about changed project data: the installed version, or the
// project's under a new name.
#pragma once

#include "reference/ReconciliationDlg.h"

// The two choices and the new name's edit.
constexpr int kUseInstalledChoiceId = 1179;
constexpr int kRenameChoiceId = 1180;
constexpr int kNewNameId = 1181;
// The note under choice 1, which says what it does, or why it is not offered.
constexpr int kRenameNoteId = 1278;

// Choice 0 uses what the program has under the name; choice 1 keeps the project's data under a
// new name (at most 255 characters, the old name at first). OK takes the new name only when
// AcceptNewName does; a name refused keeps the dialog open. Where choice 1 is not offered, the
// new name's edit is disabled with it.
class CReconciliationRenameDlg : public CReconciliationDlg {
public:
    const std::string& GetNewName() const { return newName; }

protected:
    CReconciliationRenameDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate,
                             std::vector<std::string> textValues, std::string oldName, CWnd* parentWindow);

    // True when the project's data may take `name` and have been given it; false once the
    // refusal has been shown.
    virtual bool AcceptNewName(const std::string& name) = 0;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    std::string newName;
};
