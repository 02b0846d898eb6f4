// reference/ReconciliationDlg.h: what the two questions of a project load share.
#pragma once

#include "ui/HlpDlg.h"

#include <string>
#include <string_view>

class CDatabaseItem;

// The static that names the item and its list.
constexpr int kReconciliationTextId = 1182;

// A question about one item read from a project. Its text (control 1182) holds two "%s": the
// item's name and the list's caption go there when the dialog opens. The question must be
// answered: Cancel and Escape do nothing, only OK ends it.
class CReconciliationDlg : public CHlpDlg {
public:
    // 0 or 1 as the dialog's radio buttons say; 0 until the user chose otherwise.
    int GetChoice() const { return choice; }

protected:
    CReconciliationDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate,
                       const CDatabaseItem& projectItem, std::string_view listCaption, CWnd* parentWindow);

    bool OnInitDialog() override;
    void OnCancel() override {}

    int choice = 0;

private:
    std::string itemName;
    std::string listCaption;
};
