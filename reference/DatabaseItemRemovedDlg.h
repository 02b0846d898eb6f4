// reference/DatabaseItemRemovedDlg.h: dialog 174: a project item that the database does not have.
#pragma once

#include "reference/ReconciliationReplaceDlg.h"

#include <string_view>

class CDatabase;
class CDatabaseItem;

// Choice 0 adds the project's item to the database; choice 1 takes another item of the same
// list, chosen in the combo box. An item that does not belong to the list (BelongsToList: a
// wall's layer asked for in the floor layers' list) cannot be added, nor any item while the
// database's file is not written (CDatabase::MaySaveFile, and the note under choice 0 says so):
// only choice 1 is offered, the list's first item chosen.
class CDatabaseItemRemovedDlg : public CReconciliationReplaceDlg {
public:
    CDatabaseItemRemovedDlg(CUiContext& ui, const CDatabase& database, const CDatabaseItem& projectItem,
                            std::string_view listCaption, int listIndex, CWnd* parentWindow = nullptr);

    // The item chosen with choice 1; null otherwise.
    CDatabaseItem* GetChosenItem() const { return static_cast<CDatabaseItem*>(GetChosen()); }

protected:
    void FillChoices(CComboBox& choices) const override;
    bool MayAdd() const override;
    std::string WhyNotOffered(int id) const override;
    CChoice FallbackChoice() const override;

private:
    const CDatabase& database;
    const CDatabaseItem& projectItem;
    int listIndex;
};
