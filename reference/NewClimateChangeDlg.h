// reference/NewClimateChangeDlg.h: dialog 383: a project's location differs from the list's location of its
// name.
#pragma once

#include "reference/ReconciliationRenameDlg.h"

class CClimateList;
class CNewClimate;

// Choice 0 uses the list's location; choice 1 keeps the project's location under a new name,
// which OK refuses while the list has a location of that name (or it is the placeholder's)
// and otherwise gives to the project's location. While the climate file is not saved, a note
// under choice 1 says so.
class CNewClimateChangeDlg : public CReconciliationRenameDlg {
public:
    CNewClimateChangeDlg(CUiContext& ui, const CClimateList& list, CNewClimate& projectLocation,
                         CWnd* parentWindow = nullptr);

protected:
    bool OnInitDialog() override;
    bool AcceptNewName(const std::string& name) override;

private:
    const CClimateList& list;
    CNewClimate& projectLocation;
};
