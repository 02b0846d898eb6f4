// reference/NonExistingNewClimateDlg.h: dialog 384: a project's location that the list does not have.
#pragma once

#include "reference/ReconciliationReplaceDlg.h"

class CClimateList;
class CNewClimate;

// Choice 0 adds the project's location to the list; choice 1 takes another location of the
// list, chosen in the combo box. While the climate file is not saved, the note of choice 0 says so.
class CNonExistingNewClimateDlg : public CReconciliationReplaceDlg {
public:
    CNonExistingNewClimateDlg(CUiContext& ui, const CClimateList& list, const CNewClimate& projectLocation,
                              CWnd* parentWindow = nullptr);

    // The location chosen with choice 1; null otherwise.
    CNewClimate* GetChosenLocation() const { return static_cast<CNewClimate*>(GetChosen()); }

protected:
    bool OnInitDialog() override;
    void FillChoices(CComboBox& choices) const override;

private:
    const CClimateList& list;
};
