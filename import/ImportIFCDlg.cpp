// import/ImportIFCDlg.cpp: the choices of an IFC import.
#include "import/ImportIFCDlg.h"

#include "import/IFCSpatial.h"
#include "model/BuildingCategories.h"
#include "reference/ClimateList.h"
#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"
#include "ui/UiContext.h"

namespace {

// Fills the lists of the import dialog and takes the user's choices out of them. DoDataExchange
// binds the controls to the member pointers and then, unless values are being taken back, fills
// the lists from the buildings, the category table and the climate list. From then on the handlers
// copy a choice into the public members or the storeys' flags as it is made. Rows for buildings,
// storeys and locations carry a pointer or a position as item data, so their handlers do not
// depend on row order. The buildings must stay alive while the dialog is in use.
constexpr int kNameGroup = 2073;
constexpr int kBuildingGroup = 2074;
constexpr int kStoreyGroup = 2075;
constexpr int kCategoryGroup = 2076;
constexpr int kLocationGroup = 2077;

// The last field of a row names the group box it belongs to. Only the location list is sorted; the
// category list must keep its filling order, because its row number is used directly as the
// category index.
constexpr CControlTemplate kControls[] = {
    {kNameGroup, ControlKind::GroupBox, "Prosjektnavn"},
    {CImportIFCDlg::kProjectName, ControlKind::Edit, "", 0, {}, -1, kNameGroup},
    {kBuildingGroup, ControlKind::GroupBox, "Velg bygningen som skal importeres"},
    {CImportIFCDlg::kBuildings, ControlKind::ComboBox, "", 0, {}, -1, kBuildingGroup},
    {IDC_STATIC, ControlKind::Static,
     "IFC-filer kan inneholde data for flere bygninger. TERVAK kan bare importere en bygning av gangen, du må "
     "derfor velge en av bygningene i nedtrekkslista over.",
     0, {}, -1, kBuildingGroup},
    {kStoreyGroup, ControlKind::GroupBox, "Velg etasjer som skal importeres fra valgt bygning"},
    {CImportIFCDlg::kStoreys, ControlKind::CheckListBox, "", 0, {}, -1, kStoreyGroup},
    {kCategoryGroup, ControlKind::GroupBox, "Velg bygningskategori"},
    {CImportIFCDlg::kCategories, ControlKind::ComboBox, "", 0, {}, -1, kCategoryGroup},
    {IDC_STATIC, ControlKind::Static,
     "Ved å velge bygningskategori for bygningen som skal importeres settes fornuftige verdier for inndata som "
     "ikke finnes i IFC-filen. Bygningskategorien brukes også ved evaluering mot byggeforskrifter.",
     0, {}, -1, kCategoryGroup},
    {kLocationGroup, ControlKind::GroupBox, "Velg klimasted"},
    {CImportIFCDlg::kLocations, ControlKind::ComboBox, "", kSorted, {}, -1, kLocationGroup},
    {IDC_STATIC, ControlKind::Static,
     "IFC-filen inneholder ikke klimadata, du må derfor velge klimasted for bygningen her.", 0, {}, -1,
     kLocationGroup},
    {IDOK, ControlKind::DefPushButton, "OK"},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{452, "Importering av IFC-fil", {260, 330}, kControls};

} // namespace

// `climates` is kept as a reference, so the climate list must outlive the dialog.
CImportIFCDlg::CImportIFCDlg(CUiContext& ui, const CClimateList& climates, CWnd* parentWindow)
    : CHlpDlg(ui, kTemplate, parentWindow), climates(climates) {
    AppendHelpTopic("::/html/ifcimport.htm");
    On(kBuildings, Notification::SelChange, &CImportIFCDlg::OnSelchangeBuilding);
    On(kCategories, Notification::SelChange, &CImportIFCDlg::OnSelchangeCategory);
    On(kLocations, Notification::SelChange, &CImportIFCDlg::OnSelchangeLocation);
    On(kStoreys, Notification::CheckChange, &CImportIFCDlg::OnCheckChangeStorey);
}

// Taking values back stops after the name: the lists' choices were taken as they were made.
void CImportIFCDlg::DoDataExchange(CDataExchange& dx) {
    // The Fill functions dereference these pointers, which are null at construction, so the
    // binding comes first.
    DDX_Control(dx, kBuildings, buildingCombo);
    DDX_Control(dx, kStoreys, storeyList);
    DDX_Control(dx, kCategories, categoryCombo);
    DDX_Control(dx, kLocations, locationCombo);
    DDX_Text(dx, kProjectName, projectName);
    if (dx.saveAndValidate) {
        return;
    }
    FillBuildings();
    FillCategories();
    FillLocations();
}

void CImportIFCDlg::FillBuildings() {
    buildingCombo->ResetContent();
    for (CIFCBuilding* building : buildings) {
        buildingCombo->SetItemDataPtr(buildingCombo->AddString(building->GetName()), building);
    }
    // With no building chosen yet the first one is taken and its storeys are listed here, without
    // waiting for the selection handler. An empty `buildings` leaves currentBuilding null.
    if (currentBuilding == nullptr && !buildings.empty()) {
        currentBuilding = buildings.front();
        buildingCombo->SetCurSel(0);
        FillStoreys();
    }
}

void CImportIFCDlg::FillCategories() {
    categoryCombo->ResetContent();
    for (const CBuildingCategory& category : kBuildingCategories) {
        categoryCombo->AddString(category.name);
    }
    categoryCombo->SetCurSel(categoryIndex);
}

// The list sorts the names; each entry carries its location's position in the climate list.
void CImportIFCDlg::FillLocations() {
    locationCombo->ResetContent();
    const auto& locations = climates.GetLocations();
    for (std::size_t position = 0; position < locations.size(); ++position) {
        // AddString returns the row the sorting gave the name, which can differ from `position`:
        // if "Oslo" is position 0 and "Bergen" position 1, "Bergen" goes into row 0 but carries 1.
        const int index = locationCombo->AddString(locations[position]->GetName());
        locationCombo->SetItemData(index, position);
        if (static_cast<int>(position) == locationIndex) {
            locationCombo->SetCurSel(index);
        }
    }
}

// The list is emptied before the null check, so that no storeys of an earlier building remain when
// there is none.
void CImportIFCDlg::FillStoreys() {
    storeyList->ResetContent();
    if (currentBuilding == nullptr) {
        return;
    }
    for (CIFCStorey* storey : currentBuilding->GetStoreys()) {
        const int index = storeyList->AddString(storey->GetName());
        // OnCheckChangeStorey dereferences the pointer of every row, so no row may be added
        // without one.
        storeyList->SetItemDataPtr(index, storey);
        storeyList->SetCheck(index, storey->IsSelected() ? 1 : 0);
    }
}

void CImportIFCDlg::OnSelchangeBuilding() {
    const int selected = buildingCombo->GetCurSel();
    if (selected >= 0) {
        currentBuilding = static_cast<CIFCBuilding*>(buildingCombo->GetItemDataPtr(selected));
        // The check marks are rebuilt from the flags kept in the storeys themselves, so going to
        // another building and back shows the earlier marks again.
        FillStoreys();
    }
}

void CImportIFCDlg::OnSelchangeCategory() {
    categoryIndex = categoryCombo->GetCurSel();
}

void CImportIFCDlg::OnSelchangeLocation() {
    const int selected = locationCombo->GetCurSel();
    if (selected >= 0) {
        // The row's item data is stored, not the row number, since the sorted rows do not follow
        // the climate list.
        locationIndex = static_cast<int>(locationCombo->GetItemData(selected));
    }
}

// Writes the flags of all rows again, whichever mark changed; rows that did not change just get
// the value they had.
void CImportIFCDlg::OnCheckChangeStorey() {
    for (int index = 0; index < storeyList->GetCount(); ++index) {
        static_cast<CIFCStorey*>(storeyList->GetItemDataPtr(index))->SetSelected(storeyList->GetCheck(index) > 0);
    }
}
