// app/ConstrDlg.cpp: the construction and layer chosen for several construction elements at once.
#include "app/ConstrDlg.h"

#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "ui/DataExchange.h"

namespace {

// Edits one record that holds two independent pairs: a construction with its U-value, and an inner
// layer with its heat capacity. In each pair a flag decides whether the number comes from the
// chosen list item or is the user's own. The handlers keep record, field and enabled controls in
// step, and report which members changed, so that the caller can pass just those on to the
// elements. The record must be filled before the dialog opens, since the opening reads its items
// and flags.
constexpr int kConstructions = 1038;
constexpr int kOwnConstruction = 1194;
constexpr int kUValue = 1041;
constexpr int kUValueLabel = 1116;
constexpr int kLayers = 1052;
constexpr int kOwnLayer = 1193;
constexpr int kCapacity = 1053;
constexpr int kCapacityLabel = 1117;

constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static, "Velg konstruksjon som blir gjeldende for valgte elementer."},
    {kConstructions, ControlKind::ComboBox, "", kGroup | kSorted},
    {kOwnConstruction, ControlKind::CheckBox, "Egendefinert konstruksjon"},
    {kUValueLabel, ControlKind::Static, "Uverdi [W/m²K]:"},
    {kUValue, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Varmelagring i Innvendig sjikt:"},
    {kLayers, ControlKind::ComboBox, "", kGroup | kSorted},
    {kOwnLayer, ControlKind::CheckBox, "Egendefinert sjikt"},
    {kCapacityLabel, ControlKind::Static, "Effektiv varmekapasitet [Wh/m²K]:"},
    {kCapacity, ControlKind::Edit},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp..."},
};

constexpr CDialogTemplate kTemplate{1092, "Konstruksjonsdata", {260, 150}, kControls};

} // namespace

// The two list numbers are only kept here; OnInitDialog uses them to fill the combo boxes.
CConstrDlg::CConstrDlg(CUiContext& ui, const CDatabase* database, int constructionList, int layerList,
                       CWnd* parentWindow)
    : CListEditRecordDlg(ui, kTemplate, database, parentWindow), constructionList(constructionList),
      layerList(layerList) {
    AppendHelpTopic("::/html/constredit.html");
    On(kConstructions, Notification::SelChange, &CConstrDlg::OnConstructionChosen);
    On(kLayers, Notification::SelChange, &CConstrDlg::OnLayerChosen);
    // The U-value field keeps what it shows. The other elements keep their U-values and items:
    // ticked, the U-value each has becomes its own; unticked, each one's item is in force again.
    OnTicked(kOwnConstruction, &CConstructionData::ownConstruction, [this] { EnableControls(); });
    OnTicked(kOwnLayer, &CConstructionData::ownLayer, [this] { OnOwnLayer(); });
    OnTyped(kUValue, &CConstructionData::uValue, &CConstructionData::ownConstruction);
    OnTyped(kCapacity, &CConstructionData::heatCapacity, &CConstructionData::ownLayer);
}

// The fields show the values in force: a record without its own value shows its item's, as an
// element stores it.
bool CConstrDlg::OnInitDialog() {
    // Done before the base call, so that the record is right before the fields are first shown.
    // With the flag at 0, a stored 0.30 and an item of 0.18, the dialog opens with 0.18; with the
    // flag set, or without an item, 0.30 stays.
    if (data.ownConstruction == 0 && data.construction != nullptr) {
        data.uValue = data.construction->GetUValue();
    }
    if (data.ownLayer == 0 && data.layer != nullptr) {
        data.heatCapacity = data.layer->GetHeatCapacity();
    }
    const bool result = CListEditRecordDlg::OnInitDialog();
    FillItems(kConstructions, constructionList, data.construction);
    FillItems(kLayers, layerList, data.layer);
    EnableControls();
    return result;
}

void CConstrDlg::DoDataExchange(CDataExchange& dx) {
    CListEditRecordDlg::DoDataExchange(dx);
    DDX_Check(dx, kOwnConstruction, data.ownConstruction);
    DDX_Check(dx, kOwnLayer, data.ownLayer);
    // Each row gives the member, its control, the decimals, the lowest and highest value and the
    // name of the field. Both lower limits are above zero, so 0 lies outside either range.
    ExchangeFloats(dx, {{data.uValue, kUValue, 2, 0.01f, 20.0f, "U-verdi"},
                        {data.heatCapacity, kCapacity, 1, 0.1f, 200.0f, "Varmekapasitet innv. sjikt"}});
}

void CConstrDlg::OnConstructionChosen() {
    // The cast is unchecked: the list number given to the constructor must name a list of
    // CConstruction items.
    auto* item = static_cast<CConstruction*>(ChosenItem(kConstructions));
    // With an own U-value in force the choice must not overwrite the typed number, so the record
    // stays as it is.
    if (item == nullptr || data.ownConstruction != 0) {
        return;
    }
    data.construction = item;
    data.uValue = item->GetUValue();
    ShowItemValue(kUValue, data.uValue, 2);
    // The flag, which is 0 here, is reported together with the item and its value, so that the
    // three change as one set.
    Change(&CConstructionData::construction, &CConstructionData::uValue, &CConstructionData::ownConstruction);
}

void CConstrDlg::OnLayerChosen() {
    // As for the construction, the unchecked cast requires that layerList names a list of
    // CAccLayer items.
    auto* item = static_cast<CAccLayer*>(ChosenItem(kLayers));
    if (item == nullptr || data.ownLayer != 0) {
        return;
    }
    data.layer = item;
    data.heatCapacity = item->GetHeatCapacity();
    ShowItemValue(kCapacity, data.heatCapacity, 1);
    Change(&CConstructionData::layer, &CConstructionData::heatCapacity, &CConstructionData::ownLayer);
}

// Without its own value the layer shows its item's capacity again.
void CConstrDlg::OnOwnLayer() {
    // Ticking the box leaves the number alone, as a starting point for typing. Unticking it
    // without a layer also leaves the number, since there is no item to take one from.
    if (data.ownLayer == 0 && data.layer != nullptr) {
        data.heatCapacity = data.layer->GetHeatCapacity();
        ShowItemValue(kCapacity, data.heatCapacity, 1);
    }
    EnableControls();
}

// In each pair either the list or the number field with its label is enabled, not both. The
// record's flags decide, not the check boxes, so the record must be up to date before the call.
void CConstrDlg::EnableControls() {
    const bool ownConstruction = data.ownConstruction != 0;
    const bool ownLayer = data.ownLayer != 0;
    Enable(kConstructions, !ownConstruction);
    Enable(kUValue, ownConstruction);
    Enable(kUValueLabel, ownConstruction);
    Enable(kLayers, !ownLayer);
    Enable(kCapacity, ownLayer);
    Enable(kCapacityLabel, ownLayer);
}
