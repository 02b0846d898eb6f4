// import/gbXMLDlg.cpp: the building and room choice of the gbXML import.
#include "import/gbXMLDlg.h"

#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"

namespace {

// These ids tie the template's controls to the handlers set in the constructor and to the pointers
// bound in DoDataExchange, so all three must use the same ones.
constexpr int kBuildingCombo = 2373;
constexpr int kSpaceList = 2374;
constexpr int kSelectAllButton = 1768;

// The combo box is sorted, so its positions differ from file order and buildings are found through
// item data. Extended selection lets several rooms be marked at once, which OnSelectAll and OnOK
// build on.
constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static, "Velg bygning:"},
    {kBuildingCombo, ControlKind::ComboBox, "", kSorted},
    {IDC_STATIC, ControlKind::Static, "Velg rom som skal importeres:"},
    {kSpaceList, ControlKind::ListBox, "", kExtendedSel},
    {kSelectAllButton, ControlKind::PushButton, "Velg alle rom"},
    {IDOK, ControlKind::DefPushButton, "OK"},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{775, "Importering fra gbXML-fil", {260, 220}, kControls};

} // namespace

CgbXMLDlg::CgbXMLDlg(CUiContext& ui, CWnd* parentWindow) : CHlpDlg(ui, kTemplate, parentWindow) {
    AppendHelpTopic("::/html/gbxml.htm");
    On(kBuildingCombo, Notification::SelChange, &CgbXMLDlg::OnSelchangeBuilding);
    On(kSelectAllButton, Notification::Clicked, &CgbXMLDlg::OnSelectAll);
}

// The controls are bound first because FillBuildings uses them. The test for empty `buildings`
// keeps a later exchange from reading the file again, which would free the objects that `current`
// and the item data point to.
void CgbXMLDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kBuildingCombo, buildingCombo);
    DDX_Control(dx, kSpaceList, spaceList);
    if (!dx.saveAndValidate && buildings.empty() && root != nullptr) {
        FillBuildings();
    }
}

// The combo box sorts the display names; its first entry is the building listed at the start.
void CgbXMLDlg::FillBuildings() {
    buildings = ReadGbXmlBuildings(*root);
    for (const auto& building : buildings) {
        // AddString returns the place the sorting gave the entry, and the pointer must go there:
        // adding "B" and then "A" yields index 0 both times.
        const int index = buildingCombo->AddString(building->GetDisplayName());
        buildingCombo->SetItemDataPtr(index, building.get());
    }
    // The handler is called directly after the selection is set, so that `current` and the room
    // list match the first entry from the start.
    buildingCombo->SetCurSel(0);
    OnSelchangeBuilding();
}

void CgbXMLDlg::OnSelchangeBuilding() {
    current = static_cast<CgbXMLBuilding*>(buildingCombo->GetItemDataPtr(buildingCombo->GetCurSel()));
    FillSpaces();
}

// A building may have thousands of rooms: the list is shown once when it is full, not once a room.
void CgbXMLDlg::FillSpaces() {
    // Refilling drops the selection in the list. Rooms selected for another building are lost on a
    // switch, since only OnOK carries the selection over to the spaces.
    spaceList->SetRedraw(false);
    spaceList->ResetContent();
    if (current != nullptr) {
        for (const auto& space : current->GetSpaces()) {
            const int index = spaceList->AddString(space->GetDisplayName());
            spaceList->SetItemDataPtr(index, space.get());
        }
    }
    spaceList->SetRedraw(true);
}

void CgbXMLDlg::OnSelectAll() {
    // The last index is inclusive: five rooms are selected as 0 to 4.
    spaceList->SelItemRange(true, 0, spaceList->GetCount() - 1);
}

// Only rooms of the building now listed are marked, before the base class handles OK. Marks are
// set here but not cleared, so a space marked earlier stays marked.
void CgbXMLDlg::OnOK() {
    for (int index = 0; index < spaceList->GetCount(); ++index) {
        if (spaceList->GetSel(index) > 0) {
            static_cast<CgbXMLSpace*>(spaceList->GetItemDataPtr(index))->SetSelected(1);
        }
    }
    CHlpDlg::OnOK();
}
