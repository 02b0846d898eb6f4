// import/ImportIFCDlg.h: dialog 452, the choice of the project's name, the building, its storeys,
// the building category and the climate location of an IFC import.
#pragma once

#include "ui/HlpDlg.h"

#include <string>
#include <vector>

class CCheckListBox;
class CClimateList;
class CComboBox;
class CIFCBuilding;

// The caller hands over the buildings of the resolved model (and may preset the other choices),
// opens the dialog modally and, after OK, reads the name, the current building, its storeys'
// selected flags, the category and the location. The storeys' flags follow the check marks at
// once; the other choices are taken as the user makes them.
class CImportIFCDlg : public CHlpDlg {
public:
    static constexpr int kProjectName = 1764;
    static constexpr int kBuildings = 2072;
    static constexpr int kStoreys = 1899;
    static constexpr int kCategories = 1847;
    static constexpr int kLocations = 1000;

    // `climates` lists the locations to choose from.
    CImportIFCDlg(CUiContext& ui, const CClimateList& climates, CWnd* parentWindow = nullptr);

    std::string projectName;
    std::vector<CIFCBuilding*> buildings; // not owned: the reader's model holds them
    CIFCBuilding* currentBuilding = nullptr;
    int categoryIndex = 0;
    int locationIndex = 0; // a position in the climate list

    // Lists the storeys of the current building with their selected flags as check marks.
    void FillStoreys();

    // Handlers of the building, category and location lists and of the check marks.
    void OnSelchangeBuilding();
    void OnSelchangeCategory();
    void OnSelchangeLocation();
    void OnCheckChangeStorey();

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void FillBuildings();
    void FillCategories();
    void FillLocations();

    const CClimateList& climates;
    CComboBox* buildingCombo = nullptr;
    CCheckListBox* storeyList = nullptr;
    CComboBox* categoryCombo = nullptr;
    CComboBox* locationCombo = nullptr;
};
