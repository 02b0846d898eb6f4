// reference/DatabaseItemConflictDlg.h: dialog 173: a project item differs from the database item of its name.
#pragma once

#include "reference/ReconciliationDlg.h"

class CAppContext;

// Choice 0 uses the database's item; choice 1 adds the project's item under a new name, which
// OK checks against the item's list (a clash keeps the dialog open) and then gives to the item.
class CDatabaseItemConflictDlg : public CReconciliationDlg {
public:
    CDatabaseItemConflictDlg(CUiContext& ui, CAppContext& context, CDatabaseItem& projectItem,
                             std::string_view listCaption, CWnd* parentWindow = nullptr);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    CAppContext& context;
    CDatabaseItem& projectItem;
    std::string newName; // at most 255 characters
};
