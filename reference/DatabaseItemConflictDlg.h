// reference/DatabaseItemConflictDlg.h: dialog 173: a project item differs from the database item of its name.
#pragma once

#include "reference/ReconciliationRenameDlg.h"

#include <string_view>

class CAppContext;
class CDatabaseItem;

// Choice 0 uses the database's item; choice 1 adds the project's item under a new name, which
// OK checks against the item's list (a clash keeps the dialog open) and then gives to the item.
class CDatabaseItemConflictDlg : public CReconciliationRenameDlg {
public:
    CDatabaseItemConflictDlg(CUiContext& ui, CAppContext& context, CDatabaseItem& projectItem,
                             std::string_view listCaption, CWnd* parentWindow = nullptr);

protected:
    bool AcceptNewName(const std::string& name) override;

private:
    CAppContext& context;
    CDatabaseItem& projectItem;
};
