// reference/DatabaseItemConflictDlg.h: dialog 173: a project item differs from the database item of its name.
#pragma once

#include "reference/ReconciliationRenameDlg.h"

#include <string_view>

class CAppContext;
class CDatabaseItem;

// Choice 0 uses the database's item; choice 1 adds the project's item under a new name, which
// OK checks against the item's list (a clash keeps the dialog open) and then gives to the item.
// An item that does not belong to list `listIndex` (BelongsToList) cannot be added, nor any item
// while the database's file is not written (CDatabase::MaySaveFile, and the note under choice 1
// says so): only choice 0 is offered.
class CDatabaseItemConflictDlg : public CReconciliationRenameDlg {
public:
    CDatabaseItemConflictDlg(CUiContext& ui, CAppContext& context, CDatabaseItem& projectItem,
                             std::string_view listCaption, int listIndex, CWnd* parentWindow = nullptr);

protected:
    bool AcceptNewName(const std::string& name) override;
    bool Offers(int id) const override;
    std::string WhyNotOffered(int id) const override;

private:
    CAppContext& context;
    CDatabaseItem& projectItem;
    int listIndex;
};
