// reference/DatabaseItemRemovedDlg.h: dialog 174: a project item that the database does not have.
#pragma once

#include "reference/ReconciliationDlg.h"

class CComboBox;
class CDatabase;

// Choice 0 adds the project's item to the database; choice 1 takes another item of the same
// list, chosen in the combo box (OK refuses without one). The note of choice 0 and the combo
// box are enabled only while their choice is made.
class CDatabaseItemRemovedDlg : public CReconciliationDlg {
public:
    CDatabaseItemRemovedDlg(CUiContext& ui, const CDatabase& database, const CDatabaseItem& projectItem,
                            std::string_view listCaption, int listIndex, CWnd* parentWindow = nullptr);

    // The item chosen with choice 1; null otherwise.
    CDatabaseItem* GetChosenItem() const { return chosenItem; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    void OnChoice();
    void EnableForChoice(int selected);

    const CDatabase& database;
    int listIndex;
    CComboBox* combo = nullptr;
    CDatabaseItem* chosenItem = nullptr; // link: an item of the list, not owned
};
