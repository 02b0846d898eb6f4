// reference/ClimateDialogs.cpp: the change and unknown-location dialogs as the answers of a project load.
#include "reference/ClimateDialogs.h"

#include "reference/NewClimateChangeDlg.h"
#include "reference/NonExistingNewClimateDlg.h"

bool CClimateDialogs::AskForNewName(CNewClimate& projectLocation) {
    CNewClimateChangeDlg dialog(ui, list, projectLocation, parentWindow);
    dialog.DoModal();
    return dialog.GetChoice() == 1;
}

CNewClimate* CClimateDialogs::AskForReplacement(const CNewClimate& projectLocation) {
    CNonExistingNewClimateDlg dialog(ui, list, projectLocation, parentWindow);
    dialog.DoModal();
    return dialog.GetChosenLocation();
}
