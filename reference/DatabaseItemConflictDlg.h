// reference/DatabaseItemConflictDlg.h: dialog 173: a project item differs from the database item of its name.
#pragma once

#include "reference/ReconciliationRenameDlg.h"

#include <string>
#include <string_view>
#include <vector>

class CAppContext;
class CDatabaseItem;

// How many of the values that differ the question names; "og N til" counts the rest.
constexpr std::size_t kItemDifferencesShown = 6;

// Choice 0 uses the database's item; choice 1 adds the project's item under a new name, which OK
// trims and checks against the item's list (a name of blanks or a clash keeps the dialog open) and
// then gives to the item.
// An item that does not belong to list `listIndex` (BelongsToList) cannot be added, nor any item
// while the database's file is not written (CDatabase::MaySaveFile, and the note under choice 1
// says so): only choice 0 is offered. Below the question, in its text, a line names each value
// that differs, the project's against the database's item's (`databaseItem`, of the same name).
class CDatabaseItemConflictDlg : public CReconciliationRenameDlg {
public:
    CDatabaseItemConflictDlg(CUiContext& ui, CAppContext& context, CDatabaseItem& projectItem,
                             const CDatabaseItem& databaseItem, std::string_view listCaption, int listIndex,
                             CWnd* parentWindow = nullptr);

    // One line per value that differs (DescribeDifferences).
    const std::vector<std::string>& GetDifferences() const { return differences; }

protected:
    bool OnInitDialog() override;
    bool AcceptNewName(const std::string& name) override;
    bool Offers(int id) const override;
    std::string WhyNotOffered(int id) const override;

private:
    CAppContext& context;
    CDatabaseItem& projectItem;
    int listIndex;
    std::vector<std::string> differences;
};
