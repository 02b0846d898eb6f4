// reference/DatabaseItemRemovedDlg.h: dialog 174: a project item that the database does not have.
#pragma once

#include "reference/ReconciliationReplaceDlg.h"

#include <string_view>

class CDatabase;
class CDatabaseItem;

// Choice 0 adds the project's item to the database; choice 1 takes another item of the same
// list, chosen in the combo box.
class CDatabaseItemRemovedDlg : public CReconciliationReplaceDlg {
public:
    CDatabaseItemRemovedDlg(CUiContext& ui, const CDatabase& database, const CDatabaseItem& projectItem,
                            std::string_view listCaption, int listIndex, CWnd* parentWindow = nullptr);

    // The item chosen with choice 1; null otherwise.
    CDatabaseItem* GetChosenItem() const { return static_cast<CDatabaseItem*>(GetChosen()); }

protected:
    void FillChoices(CComboBox& choices) const override;

private:
    const CDatabase& database;
    int listIndex;
};
