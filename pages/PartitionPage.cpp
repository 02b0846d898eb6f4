// pages/PartitionPage.cpp: the partition page's controls, exchange, type and facing buttons,
// picks and difference frames, and the partition's side of the exchange.
#include "pages/PartitionPage.h"

#include "envelope/Partition.h"
#include "model/Rounding.h"
#include "pages/ShownValues.h"
#include "reference/AccLayer.h"
#include "reference/UnheatedZone.h"

#include <array>

namespace {

// Carries a partition's data between the model and a page with three tabs. CPartition::FillPage
// copies the partition into the page's public members, and DoDataExchange writes those members to
// the controls. A click on facing or type and a pick in a combo change both the member and the
// partition at once. Typed numbers and the own-value checkboxes change only the members, until
// CPartition::TakeFromPage validates and stores them. The handlers end in OnCtrlChanged, which
// works out enabling and difference frames from the members, so a member must be up to date before
// that call.
constexpr int kArea = 1064;
constexpr int kSameTemperature = 1348;
constexpr int kDefinedHere = 1347;
constexpr int kUnheated = 2038;
constexpr int kSummerTemp = 1048;
constexpr int kWinterTemp = 1054;
constexpr int kAirExchange = 1042;
constexpr int kSummerHumidity = 1049;
constexpr int kWinterHumidity = 1055;
constexpr int kCo2 = 1043;
constexpr int kUnheatedNote = 2393;
constexpr int kUnheatedZones = 2040;
constexpr int kOwnUnheated = 2039;
constexpr int kLossFactor = 1044;
constexpr int kWall = 1160;
constexpr int kWindow = 1161;
constexpr int kCeiling = 1159;
constexpr int kFloor = 1158;
constexpr int kConstructions = 1038;
constexpr int kOwnConstruction = 1194;
constexpr int kUValue = 1041;
constexpr int kLayers = 1052;
constexpr int kOwnLayer = 1193;
constexpr int kCapacity = 1053;
constexpr int kUnheatedList = 19;
// Group boxes of our own, which the frames surround.
constexpr int kSizeGroup = 3601;
constexpr int kSameGroup = 3602;
constexpr int kDefinedGroup = 3603;
constexpr int kUnheatedGroup = 3604;
constexpr int kTypeGroup = 3605;
constexpr int kConstructionGroup = 3606;
constexpr int kLayerGroup = 3607;

// The lists a type's layer and construction come from: panes for a window or door.
struct CTypeLists {
    int layerList;
    int constructionList;
};
// Indexed by partition type: wall, window or door, ceiling, floor. A ceiling and a floor share
// construction list 9 but have layer lists of their own, 2 and 3. A window keeps the wall's layer
// list 1 and takes its panes from list 11.
constexpr std::array<CTypeLists, 4> kTypeLists{{{1, 6}, {1, 11}, {2, 9}, {3, 9}}};

// A type outside 0 to 3, such as the -1 the page starts with, gets the wall's row, so the index
// stays inside the table.
const CTypeLists& ListsOf(int type) {
    return kTypeLists[static_cast<std::size_t>(type >= 0 && type < 4 ? type : 0)];
}

// What the page shows of the values the partition's items give while they are in force.
struct CShownItemValues {
    float uValue;       // [W/(m²K)]
    float heatCapacity; // [Wh/(m²K)]
    float lossFactor;   // [-]
};

// FillPage uses this for the partition itself and ShowFrames for the one it is compared with, so
// both sides of a comparison follow the same rule for when an item's value replaces the stored
// one.
CShownItemValues ShownItemValues(const CPartition& partition) {
    CConstructionData data;
    partition.GetConstructionData(data);
    const bool window = partition.GetPartitionType() == PartitionType::kWindow;
    // Filled by position, construction first and pane second. Both are passed whatever the type
    // is; the window flag then decides which of them counts.
    const CPaneOrConstruction items{data.construction, partition.GetWindowType()};
    return {items.ShownUValue(window, data.ownConstruction, data.uValue),
            ShownValue(data.ownLayer, data.layer, data.heatCapacity, &CAccLayer::GetHeatCapacity),
            ShownValue(partition.IsOwnHeatLossFactor(), partition.GetUnheatedZone(), partition.GetHeatLossCoeff(),
                       &CUnheatedZone::GetHeatLossFactor)};
}

// The difference frames 2554 to 2556 sit on this tab too but are left out of the list, because
// ShowFrames decides about them. A control added to tab 0 of the template belongs here as well.
constexpr int kFacingTab[] = {kSameGroup,     kDefinedGroup,  kUnheatedGroup, kSameTemperature, kDefinedHere,
                              kUnheated,      1177,           kSummerTemp,    1118,             kWinterTemp,
                              1119,           kAirExchange,   1179,           kSummerHumidity,  1120,
                              kWinterHumidity, 1121,          kCo2,           kUnheatedNote,    kUnheatedZones,
                              kOwnUnheated,   1122,           kLossFactor};
constexpr int kConstructionTab[] = {kTypeGroup,       kConstructionGroup, kLayerGroup, 2041,      kWall,
                                    kWindow,          kCeiling,           kFloor,      2044,      kConstructions,
                                    kOwnConstruction, 1116,               kUValue,     2043,      kLayers,
                                    kOwnLayer,        1117,               kCapacity};
constexpr int kCommentTab[] = {PageControl::kComment};
// The position of a tab here is the number that the control templates and kFrames use for it: 0
// facing, 1 construction, 2 comment. Moving a row means renumbering both.
constexpr CPageTab kPageTabs[] = {
    {"Skillekonstruksjonen vender mot", kFacingTab},
    {"Inndata konstruksjon", kConstructionTab},
    {"Kommentar", kCommentTab},
};

// In the order the page checks them when it is left, whatever the type and facing.
constexpr CPageFloatField<CPartitionPage> kFields[] = {
    {kUValue, &CPartitionPage::uValue, 2, 0.01f, 20, 0.5f, 0.001f, 20, "U-verdi"},
    {kCapacity, &CPartitionPage::heatCapacity, 1, 0, 500, 10, 0.1f, 200, "Varmekapasitet innv. sjikt"},
    {kArea, &CPartitionPage::area, 1, 0, 100000, 100, 0, 100000, "Areal"},
    {kSummerTemp, &CPartitionPage::summerTemp, 1, -50, 50, 10, -40, 100, "Temperatur sommer (annen sone)"},
    {kWinterTemp, &CPartitionPage::winterTemp, 1, -50, 50, 10, -40, 100, "Temperatur vinter (annen sone)"},
    {kSummerHumidity, &CPartitionPage::summerHumidity, 1, 0, 100, 50, 0, 100,
     "Relativ luftfuktighet sommer (annen sone)"},
    {kWinterHumidity, &CPartitionPage::winterHumidity, 1, 0, 100, 50, 0, 100,
     "Relativ luftfuktighet vinter (annen sone)"},
    {kAirExchange, &CPartitionPage::airExchange, 0, 0, 1000000, 0, 0, 100000, "Luftskifte (annen sone)"},
    {kCo2, &CPartitionPage::co2, 0, 380, 10000, 400, 200, 10000, "CO2-konsentrasjon (annen sone)"},
    {kLossFactor, &CPartitionPage::lossFactor, 2, 0, 1, 0.9f, 0, 1, "Varmetapsfaktor"},
};

// Area, the three facings, type, U-value, heat capacity.
constexpr CDifferenceFrame kFrames[] = {{2529, -1}, {2554, 0}, {2555, 0}, {2556, 0},
                                        {2532, 1},  {2530, 1}, {2531, 1}};

// The order of the radio buttons carries meaning, since DDX_Radio turns a position within a group
// into a number. kGroup on kSameTemperature starts the facings 0, 1 and 2, and kGroup on
// kUnheatedZones ends them. kWall starts the types 0 to 3, and the hidden frame 2532 carries
// kGroup to end that run. A new radio button in between would shift the stored numbers.
constexpr auto kControls = WithNavigation({
    {kSizeGroup, ControlKind::GroupBox, "Størrelse"},
    {IDC_STATIC, ControlKind::Static, "Navn:", 0, {}, -1, kSizeGroup},
    {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kSizeGroup},
    {IDC_STATIC, ControlKind::Static, "Areal [m²]:", 0, {}, -1, kSizeGroup},
    {kArea, ControlKind::Edit, "", 0, {}, -1, kSizeGroup},
    {2529, ControlKind::Frame, "", kHidden, {}, -1, kSizeGroup},
    {1549, ControlKind::TabControl, ""},
    {kSameGroup, ControlKind::GroupBox, "", 0, {}, 0},
    {kSameTemperature, ControlKind::RadioButton, "Rom/sone med samme temperatur", kGroup, {}, 0, kSameGroup},
    {2554, ControlKind::Frame, "", kHidden, {}, 0, kSameGroup},
    {kDefinedGroup, ControlKind::GroupBox, "", 0, {}, 0},
    {kDefinedHere, ControlKind::RadioButton, "Rom/sone definert her:", 0, {}, 0, kDefinedGroup},
    {1177, ControlKind::Static, "Temperatur sommer [°C]:", 0, {}, 0, kDefinedGroup},
    {kSummerTemp, ControlKind::Edit, "", 0, {}, 0, kDefinedGroup},
    {1118, ControlKind::Static, "Temperatur vinter [°C]:", 0, {}, 0, kDefinedGroup},
    {kWinterTemp, ControlKind::Edit, "", 0, {}, 0, kDefinedGroup},
    {1119, ControlKind::Static, "Luftskifte m. soner [m³/h]:", 0, {}, 0, kDefinedGroup},
    {kAirExchange, ControlKind::Edit, "", 0, {}, 0, kDefinedGroup},
    {1179, ControlKind::Static, "Relativ luftfuktighet sommer [%]:", 0, {}, 0, kDefinedGroup},
    {kSummerHumidity, ControlKind::Edit, "", 0, {}, 0, kDefinedGroup},
    {1120, ControlKind::Static, "Relativ luftfuktighet vinter [%]:", 0, {}, 0, kDefinedGroup},
    {kWinterHumidity, ControlKind::Edit, "", 0, {}, 0, kDefinedGroup},
    {1121, ControlKind::Static, "CO2 konsentrasjon [PPM]:", 0, {}, 0, kDefinedGroup},
    {kCo2, ControlKind::Edit, "", 0, {}, 0, kDefinedGroup},
    {kUnheatedNote, ControlKind::Static,
     "Denne sonetypen skal primært brukes for rom/soner der temperaturen ikke svinger med utetemperaturen. I "
     "evalueringer blir ikke skillekonstruksjoner mot denne typen soner tatt med ved sammenligning mot "
     "U-verdikrav eller i varmetapsbudsjettet.",
     0, {}, 0, kDefinedGroup},
    {2555, ControlKind::Frame, "", kHidden, {}, 0, kDefinedGroup},
    {kUnheatedGroup, ControlKind::GroupBox, "", 0, {}, 0},
    {kUnheated, ControlKind::RadioButton, "Uoppvarmet rom/sone:", 0, {}, 0, kUnheatedGroup},
    {kUnheatedZones, ControlKind::ComboBox, "", kSorted | kGroup, {}, 0, kUnheatedGroup},
    {kOwnUnheated, ControlKind::CheckBox, "Egendefinert uoppvarmet sone", 0, {}, 0, kUnheatedGroup},
    {1122, ControlKind::Static, "Varmetapsfaktor:", 0, {}, 0, kUnheatedGroup},
    {kLossFactor, ControlKind::Edit, "", 0, {}, 0, kUnheatedGroup},
    {2556, ControlKind::Frame, "", kHidden, {}, 0, kUnheatedGroup},
    {kTypeGroup, ControlKind::GroupBox, "", 0, {}, 1},
    {2041, ControlKind::Static, "Type:", 0, {}, 1, kTypeGroup},
    {kWall, ControlKind::RadioButton, "Vegg", kGroup, {}, 1, kTypeGroup},
    {kWindow, ControlKind::RadioButton, "Vindu/dør", 0, {}, 1, kTypeGroup},
    {kCeiling, ControlKind::RadioButton, "Himling", 0, {}, 1, kTypeGroup},
    {kFloor, ControlKind::RadioButton, "Gulv", 0, {}, 1, kTypeGroup},
    {2532, ControlKind::Frame, "", kHidden | kGroup, {}, 1, kTypeGroup},
    {kConstructionGroup, ControlKind::GroupBox, "", 0, {}, 1},
    {2044, ControlKind::Static, "Konstruksjon:", 0, {}, 1, kConstructionGroup},
    {kConstructions, ControlKind::ComboBox, "", kSorted, {}, 1, kConstructionGroup},
    {kOwnConstruction, ControlKind::CheckBox, "Egendefinert konstruksjon:", 0, {}, 1, kConstructionGroup},
    {1116, ControlKind::Static, "Uverdi [W/m²K]:", 0, {}, 1, kConstructionGroup},
    {kUValue, ControlKind::Edit, "", 0, {}, 1, kConstructionGroup},
    {2530, ControlKind::Frame, "", kHidden, {}, 1, kConstructionGroup},
    {kLayerGroup, ControlKind::GroupBox, "", 0, {}, 1},
    {2043, ControlKind::Static, "Varmelagring innvendig sjikt:", 0, {}, 1, kLayerGroup},
    {kLayers, ControlKind::ComboBox, "", kSorted, {}, 1, kLayerGroup},
    {kOwnLayer, ControlKind::CheckBox, "Egendefinert sjikt:", 0, {}, 1, kLayerGroup},
    {1117, ControlKind::Static, "Effektiv varmekapasitet [Wh/m²K]:", 0, {}, 1, kLayerGroup},
    {kCapacity, ControlKind::Edit, "", 0, {}, 1, kLayerGroup},
    {2531, ControlKind::Frame, "", kHidden, {}, 1, kLayerGroup},
    {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, 2},
    {PageControl::kHelp, ControlKind::PushButton, "Hjelp"},
});

constexpr CDialogTemplate kTemplate{228, "Skillevegger/tak/gulv", {345, 268}, kControls, kDialogChild};

} // namespace

CPartitionPage::CPartitionPage(CUiContext& ui, IInputView& view)
    : CElementPage(ui, kTemplate, view, "part_con", 1549, kPageTabs) {
    // One handler serves every number field and finds the row by control id, so a new row in
    // kFields is connected without more code here.
    for (const auto& field : kFields) {
        On(field.id, Notification::EditChange, &CPartitionPage::OnTyped);
    }
    // These buttons share a handler that tells them apart by id, as do the four type buttons
    // below.
    for (int id : {kSameTemperature, kDefinedHere, kUnheated}) {
        On(id, Notification::Clicked, &CPartitionPage::OnFacing);
    }
    for (int id : {kWall, kWindow, kCeiling, kFloor}) {
        On(id, Notification::Clicked, &CPartitionPage::OnType);
    }
    On(kLayers, Notification::SelChange, &CPartitionPage::OnSelectLayer);
    On(kConstructions, Notification::SelChange, &CPartitionPage::OnSelectConstruction);
    On(kUnheatedZones, Notification::SelChange, &CPartitionPage::OnSelectUnheated);
    On(kOwnLayer, Notification::Clicked, &CPartitionPage::OnOwnLayer);
    On(kOwnConstruction, Notification::Clicked, &CPartitionPage::OnOwnConstruction);
    On(kOwnUnheated, Notification::Clicked, &CPartitionPage::OnOwnUnheated);
}

// Runs in both directions. Reading stops after the checks and the float validation; filling goes
// on to the radio buttons, numbers and combos. The DDX_Control calls must come first, because the
// fill and EnableControls use the combo pointers.
void CPartitionPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    DDX_Control(dx, kConstructions, constructions);
    DDX_Control(dx, kLayers, layers);
    DDX_Control(dx, kUnheatedZones, unheatedZones);
    DDX_Check(dx, kOwnLayer, ownLayer);
    DDX_Check(dx, kOwnConstruction, ownConstruction);
    DDX_Check(dx, kOwnUnheated, ownUnheated);
    // Facing and type are not read back here, since OnFacing and OnType have already put them in
    // the members.
    if (dx.saveAndValidate) {
        ValidateFloats(dx, kFields);
        return;
    }
    DDX_Radio(dx, kSameTemperature, facing);
    DDX_Radio(dx, kWall, partitionType);
    WriteFloats(kFields);
    FillItemCombo(*unheatedZones, kUnheatedList, ItemName(unheated));
    FillTypeCombos();
    // Comes last, because it needs the bound combos and compares the members that were just shown.
    EnableControls();
}

// Both lists depend on partitionType, so a caller sets the type first. The selection is made by
// name; for a window the construction combo looks for the pane's name among the panes.
void CPartitionPage::FillTypeCombos() {
    const CTypeLists& lists = ListsOf(partitionType);
    FillItemCombo(*layers, lists.layerList, ItemName(layer));
    FillItemCombo(*constructions, lists.constructionList,
                  constructionOrPane.Name(partitionType == PartitionType::kWindow));
}

// EnableControls also redraws the difference frames, so each change on the page is compared with
// the model again at once.
void CPartitionPage::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    EnableControls();
}

// The typed text goes into its member first, because the frames are worked out from the members
// and not from the edit boxes.
void CPartitionPage::OnTyped(CNotify& notify) {
    ReadTypedFloat(kFields, notify.id);
    OnCtrlChanged();
}

// Any id other than the first two counts as unheated, so only the three facing buttons may be
// connected to this handler.
void CPartitionPage::OnFacing(CNotify& notify) {
    facing = notify.id == kSameTemperature ? PartitionFacing::kSameTemperature
             : notify.id == kDefinedHere   ? PartitionFacing::kDefinedHere
                                           : PartitionFacing::kUnheated;
    // The facing has to be stored now, because TakeFromPage does not carry it over. Without a
    // partition only the page's own member changes.
    if (auto* partition = dynamic_cast<CPartition*>(GetElement())) {
        partition->SetFacing(facing);
    }
    OnCtrlChanged();
}

// A wall, ceiling or floor takes the first layer and construction of its lists at once; a
// window or door keeps its layer and shows its pane. The fields show the values of the items
// now in force.
void CPartitionPage::OnType(CNotify& notify) {
    const int type = notify.id == kWall ? PartitionType::kWall
                     : notify.id == kWindow ? PartitionType::kWindow
                     : notify.id == kCeiling ? PartitionType::kCeiling
                                             : PartitionType::kFloor;
    // A click on the type already chosen must stop here. Otherwise the first layer and
    // construction of the lists would replace the ones the user had picked.
    if (type == partitionType) {
        return;
    }
    partitionType = type;
    auto* partition = dynamic_cast<CPartition*>(GetElement());
    // A window skips this block, so the pane remembered in constructionOrPane is used again. Going
    // from wall to window and then to floor ends with the first layer of list 3 and the first
    // construction of list 9, not with the wall's earlier picks.
    if (type != PartitionType::kWindow) {
        layer = dynamic_cast<CAccLayer*>(FirstItem(ListsOf(type).layerList));
        CDatabaseItem* construction = FirstItem(ListsOf(type).constructionList);
        constructionOrPane.Take(construction, false);
        // An item can be null when its list gives none; it is then skipped, and the partition is
        // not handed a null item.
        for (CDatabaseItem* item : {static_cast<CDatabaseItem*>(layer), construction}) {
            if (item != nullptr && partition != nullptr) {
                partition->SetDatabaseItem(item);
            }
        }
    }
    FillTypeCombos();
    // A U-value of the user's own survives the change of type. With the checkbox on and 0.30 typed
    // for a wall, a click on floor leaves 0.30 in the field; with it off, the field takes the
    // U-value of the floor's first construction.
    if (ownConstruction == 0) {
        ShowItemUValue();
    }
    if (ownLayer == 0) {
        ShowLayerCapacity();
    }
    if (partition != nullptr) {
        partition->SetType(type);
    }
    OnCtrlChanged();
}

// Runs for a pick by the user and also from OnDatabaseChanged. When PickItem reports no pick, the
// heat capacity and the frames stay as they are.
void CPartitionPage::OnSelectLayer() {
    if (!PickItem(*layers, ownLayer, layer)) {
        return;
    }
    ShowLayerCapacity();
    OnCtrlChanged();
}

// Member and edit box are set together: the frames and TakeFromPage read the member, while the
// user sees the box. Without a layer both keep their last value.
void CPartitionPage::ShowLayerCapacity() {
    if (layer != nullptr) {
        heatCapacity = layer->GetHeatCapacity();
        WriteFloat(kFields, kCapacity);
    }
}

void CPartitionPage::OnSelectConstruction() {
    // While the user's own U-value is on, or nothing is selected (a negative index), the current
    // item and the partition must stay untouched. OnDatabaseChanged relies on this when it calls
    // the handler without a click.
    if (ownConstruction != 0 || constructions->GetCurSel() < 0) {
        return;
    }
    CDatabaseItem* item = SelectedItem(*constructions);
    // The same combo lists panes or constructions, so the current type decides which of the two
    // members receives the item. The other one is kept for a later change of type.
    constructionOrPane.Take(item, partitionType == PartitionType::kWindow);
    if (GetElement() != nullptr) {
        GetElement()->SetDatabaseItem(item);
    }
    ShowItemUValue();
    OnCtrlChanged();
}

// When the item that the type uses is missing, GetUValue returns false and the box is not
// rewritten. A change to window without a pane therefore leaves the previous number standing.
void CPartitionPage::ShowItemUValue() {
    if (constructionOrPane.GetUValue(partitionType == PartitionType::kWindow, uValue)) {
        WriteFloat(kFields, kUValue);
    }
}

void CPartitionPage::OnSelectUnheated() {
    if (!PickItem(*unheatedZones, ownUnheated, unheated)) {
        return;
    }
    // A pick can leave no zone; the loss factor then keeps its value and the box is written with
    // that same number.
    lossFactor = unheated != nullptr ? unheated->GetHeatLossFactor() : lossFactor;
    WriteFloat(kFields, kLossFactor);
    OnCtrlChanged();
}

// Switched off, the item's value comes back; without an item the typed value stays.
void CPartitionPage::OnOwnLayer() {
    ownLayer = IsChecked(kOwnLayer);
    if (ownLayer == 0) {
        ShowLayerCapacity();
    }
    OnCtrlChanged();
}

// Switching the checkbox on leaves the item's number as a starting point. With a construction of
// 0.22, the field still shows 0.22 and becomes editable, provided the facing is not the same
// temperature. Switching it off brings 0.22 back, whatever was typed in between.
void CPartitionPage::OnOwnConstruction() {
    ownConstruction = IsChecked(kOwnConstruction);
    if (ownConstruction == 0) {
        ShowItemUValue();
    }
    OnCtrlChanged();
}

void CPartitionPage::OnOwnUnheated() {
    // The flag is read before anything else, because both the test below and EnableControls depend
    // on it.
    ownUnheated = IsChecked(kOwnUnheated);
    if (ownUnheated == 0 && unheated != nullptr) {
        lossFactor = unheated->GetHeatLossFactor();
        WriteFloat(kFields, kLossFactor);
    }
    OnCtrlChanged();
}

// Each block offers either its combo or its number field, depending on the own-value checkbox, and
// neither when the block does not apply. For a window towards an unheated room with only the own
// loss factor checked, the whole layer block is off, the pane combo is on, the zone combo is off
// and the loss factor can be typed. The combos must have been bound by DoDataExchange before this
// runs.
void CPartitionPage::EnableControls() {
    // A window or door has no heat-storing layer to choose.
    const bool stores = partitionType != PartitionType::kWindow;
    // Towards a room at the same temperature the construction and its U-value do not apply, so
    // that block is switched off.
    const bool conducts = facing != PartitionFacing::kSameTemperature;
    const bool overUnheated = facing == PartitionFacing::kUnheated;
    EnableAll({2043, kOwnLayer}, stores);
    layers->EnableWindow(stores && ownLayer == 0);
    EnableAll({kCapacity, 1117}, stores && ownLayer != 0);
    EnableAll({2044, kOwnConstruction}, conducts);
    constructions->EnableWindow(conducts && ownConstruction == 0);
    EnableAll({kUValue, 1116}, conducts && ownConstruction != 0);
    // Despite its name, kUnheatedNote belongs to the facing defined here: it is the explanatory
    // text in that group and follows its fields.
    EnableAll({kSummerTemp, 1177, kWinterTemp, 1118, kAirExchange, 1119, kSummerHumidity, 1179, kWinterHumidity, 1120,
               kCo2, 1121, kUnheatedNote},
              facing == PartitionFacing::kDefinedHere);
    unheatedZones->EnableWindow(overUnheated && ownUnheated == 0);
    GetDlgItem(kOwnUnheated)->EnableWindow(overUnheated);
    EnableAll({kLossFactor, 1122}, overUnheated && ownUnheated != 0);
    ShowFrames();
    ShowTabControls();
    for (CComboBox* combo : {constructions, layers, unheatedZones}) {
        combo->Invalidate();
    }
}

// Compares the page's members with the partition that GetMeasure returns, so the frames follow
// unsaved typing as well.
void CPartitionPage::ShowFrames() {
    const CPartition* partition = dynamic_cast<const CPartition*>(GetElement());
    const auto* model = partition != nullptr ? dynamic_cast<const CPartition*>(partition->GetMeasure()) : nullptr;
    // Without a partition to compare with, an empty set of differences is passed on, so that no
    // frames remain from an earlier comparison.
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    const CPartitionConditions& other = model->GetConditions();
    const CShownItemValues stored = ShownItemValues(*model);
    // Values are compared after rounding to the given number of decimals. Temperatures of 20.04
    // and 20.01 both round to 20.0 and do not count as different.
    const bool conditionsDiffer = CompareRounded(summerTemp, other.summerTemp, 1) != 0 ||
                                  CompareRounded(winterTemp, other.winterTemp, 1) != 0 ||
                                  CompareRounded(summerHumidity, other.summerHumidity, 0) != 0 ||
                                  CompareRounded(winterHumidity, other.winterHumidity, 0) != 0 ||
                                  CompareRounded(airExchange, other.airExchange, 0) != 0 ||
                                  CompareRounded(co2, other.co2, 0) != 0;
    const int modelFacing = model->GetFacing();
    // The entries must stay in the order of kFrames: area, three facings, type, U-value, heat
    // capacity. Only the facing chosen on the page can be marked, so at most one of its three
    // entries is true. With the page at 1 and the model at 0 they are false, true, false. With
    // both at 1, a winter temperature of 20 against 18 marks the same entry through
    // conditionsDiffer.
    const bool differs[] = {
        CompareRounded(area, model->GetArea(), 1) != 0,
        facing == PartitionFacing::kSameTemperature && modelFacing != facing,
        facing == PartitionFacing::kDefinedHere && (modelFacing != facing || conditionsDiffer),
        facing == PartitionFacing::kUnheated &&
            (modelFacing != facing || CompareRounded(lossFactor, stored.lossFactor, 2) != 0),
        partitionType != model->GetPartitionType(),
        facing != PartitionFacing::kSameTemperature && CompareRounded(uValue, stored.uValue, 2) != 0,
        CompareRounded(heatCapacity, stored.heatCapacity, 1) != 0,
    };
    ShowDifferenceFrames(kFrames, differs);
}

// A page not shown forgets its items: its partition may be gone; the next fill brings them back.
void CPartitionPage::OnDatabaseChanged() {
    const auto* partition = dynamic_cast<const CPartition*>(GetElement());
    // Pointers held here may refer to items that the database change removed, so they are cleared
    // and not looked at.
    if (!IsShownWithElement() || partition == nullptr) {
        layer = nullptr;
        constructionOrPane = {};
        unheated = nullptr;
        return;
    }
    // The combos are not bound yet, so there is nothing to refill.
    if (layers == nullptr) {
        return;
    }
    const CTypeLists& lists = ListsOf(partitionType);
    // The names come from the partition and not from the page's item pointers, which may no longer
    // be valid after the change.
    RefillItemCombo(*unheatedZones, kUnheatedList, partition->GetUnheatedZoneName(), unheated);
    RefillItemCombo(*layers, lists.layerList, partition->GetLayerName(), layer);
    const bool window = partitionType == PartitionType::kWindow;
    // This combo fills one of two members, so it is refilled by name and the selected item is then
    // handed to Take, instead of going through RefillItemCombo with a single pointer.
    FillItemCombo(*constructions, lists.constructionList,
                  window ? partition->GetWindowTypeName() : partition->GetConstructionName());
    constructionOrPane.Take(SelectedItem(*constructions), window);
    // The pick handlers run as if the user had chosen, so that changed item values reach the
    // fields and the partition gets the new items. With an own U-value, OnSelectConstruction
    // returns at once and the number stays.
    OnSelectLayer();
    OnSelectConstruction();
    OnSelectUnheated();
}

void CPartition::FillPage(CInputPropPage& page) {
    // A page of another kind gives null and is left alone.
    auto* own = dynamic_cast<CPartitionPage*>(&page);
    if (own == nullptr) {
        return;
    }
    CConstructionData data;
    GetConstructionData(data);
    // The page gets the values in force and not simply the stored ones: with a construction chosen
    // and no own U-value, the field shows the construction's number.
    const CShownItemValues shown = ShownItemValues(*this);
    own->name = GetNameText();
    own->comment = GetComment();
    own->area = GetArea();
    own->partitionType = partitionType;
    own->heatCapacity = shown.heatCapacity;
    own->uValue = shown.uValue;
    own->ownLayer = data.ownLayer;
    own->ownConstruction = data.ownConstruction;
    own->layer = data.layer;
    // Both items go along, so that a later click on another type can show the pane without asking
    // the partition again.
    own->constructionOrPane = {data.construction, windowType};
    own->facing = facing;
    own->winterTemp = conditions.winterTemp;
    own->summerTemp = conditions.summerTemp;
    own->airExchange = conditions.airExchange;
    own->summerHumidity = conditions.summerHumidity;
    own->winterHumidity = conditions.winterHumidity;
    own->co2 = conditions.co2;
    own->unheated = unheatedZone;
    own->ownUnheated = ownHeatLossFactor;
    own->lossFactor = shown.lossFactor;
    // Must come last: this call runs DoDataExchange, which copies the members to the controls.
    page.SafeUpdateData(false);
}

// Type, facing and items are not taken back: the partition took them when they were clicked.
int CPartition::TakeFromPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CPartitionPage*>(&page);
    // There is nothing to take from a page of another kind, which counts as success; 0 is kept for
    // input that fails its checks.
    if (own == nullptr) {
        return 1;
    }
    // On a refused value the method leaves before any setter has run, so the partition keeps all
    // its former values.
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    // Starts from the stored data, so that the parts not set below, such as the layer and
    // construction, go back unchanged through SetConstructionData.
    CConstructionData data;
    GetConstructionData(data);
    const CConstructionData before = data;
    const bool window = partitionType == PartitionType::kWindow;
    // The field may show the layer's value and not one the user typed. TakenValue is therefore
    // told whether an item is in force and gets the stored value next to the page's.
    data.heatCapacity = TakenValue(page, kCapacity, ItemInForce(own->ownLayer, own->layer), own->heatCapacity,
                                   data.heatCapacity);
    // For a window only the pane counts here. With a pane and no own U-value the item is in force;
    // without a pane it is not, even if a construction is still remembered.
    data.uValue = TakenValue(page, kUValue, own->constructionOrPane.IsInForce(window, own->ownConstruction),
                             own->uValue, data.uValue);
    data.ownLayer = own->ownLayer;
    data.ownConstruction = own->ownConstruction;
    const float lossFactor = TakenValue(page, kLossFactor, ItemInForce(own->ownUnheated, own->unheated),
                                        own->lossFactor, heatLossCoeff);
    // Filled by position with winter before summer for the temperatures, but summer before winter
    // for the humidities. All are numbers, so a swap would compile unnoticed.
    const CPartitionConditions typed{own->winterTemp,     own->summerTemp,     own->airExchange,
                                     own->summerHumidity, own->winterHumidity, own->co2};
    // Must be worked out before the setters below, which overwrite the values it compares with.
    const bool changed =
        own->name != GetNameText() || own->comment != GetComment() || own->area != GetArea() ||
        data.heatCapacity != before.heatCapacity || data.uValue != before.uValue ||
        data.ownLayer != before.ownLayer || data.ownConstruction != before.ownConstruction ||
        own->ownUnheated != ownHeatLossFactor || lossFactor != heatLossCoeff ||
        typed.winterTemp != conditions.winterTemp || typed.summerTemp != conditions.summerTemp ||
        typed.airExchange != conditions.airExchange || typed.summerHumidity != conditions.summerHumidity ||
        typed.winterHumidity != conditions.winterHumidity || typed.co2 != conditions.co2;
    SetName(own->name);
    SetComment(own->comment);
    SetArea(own->area);
    SetConstructionData(data);
    SetConditions(typed);
    SetOwnHeatLossFactor(own->ownUnheated, lossFactor);
    // The setters run in any case, but leaving the page without a difference does not mark the
    // document as changed.
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
