// pages/CellarPage.cpp: the cellar page's controls, exchange, picks, equivalent U-values, wall
// area and difference frames, and the cellar's side of the exchange.
#include "pages/CellarPage.h"

#include "envelope/Cellar.h"
#include "model/Rounding.h"
#include "pages/ShownValues.h"
#include "platform/Numbers.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/GroundCondition.h"

#include <cmath>

namespace {

// Lets the user edit a copy of a cellar's size, walls, floor and ground, and shows two equivalent
// U-values and a wall area worked out from it. CCellar::FillPage copies the values shown into the
// page and starts the exchange that writes the controls; CCellar::TakeFromPage validates, copies
// them back and marks the document when something changed. In between, typing, picks and own-value
// switches update the page's fields and end in OnCtrlChanged, which recalculates and sets what is
// enabled. Layers, constructions and ground share one pattern: either a picked item supplies the
// value, or the own-value flag is set and the user types it.
constexpr int kArea = 1091;
constexpr int kWallLength = 1300;
constexpr int kWallHeight = 1301;
constexpr int kWallThickness = 1299;
constexpr int kWallArea = 2624;
constexpr int kWallLayers = 1056;
constexpr int kOwnWallLayer = 1197;
constexpr int kWallCapacity = 1057;
constexpr int kWallConstructions = 1039;
constexpr int kOwnWallConstruction = 1196;
constexpr int kWallU = 1042;
constexpr int kFloorLayers = 1306;
constexpr int kOwnFloorLayer = 1307;
constexpr int kFloorCapacity = 1311;
constexpr int kFloorConstructions = 1302;
constexpr int kOwnFloorConstruction = 1303;
constexpr int kFloorU = 1305;
constexpr int kGrounds = 1054;
constexpr int kOwnGround = 1382;
constexpr int kGroundCapacity = 1055;
constexpr int kGroundConductivity = 1383;
constexpr int kFloorEquivalentU = 2140;
constexpr int kWallEquivalentU = 2139;
// The list numbers tell FillItemCombo and RefillItemCombo which reference items a combo box
// offers. Filling and refilling must use the same number for the same box.
constexpr int kFloorLayerList = 3;
constexpr int kFloorConstructionList = 8;
constexpr int kWallLayerList = 1;
constexpr int kWallConstructionList = 5;
constexpr int kGroundList = 17;
constexpr int kFloorVariant = 2; // of global changes of constructions
constexpr float kPi = 3.1415927f;
// Text 1507.
constexpr const char* kWallAreaText = "Veggareal med gitt lengde/høyde: %.1f m²";
// Group boxes of our own, which the frames surround.
constexpr int kHeadGroup = 3501;
constexpr int kSizeGroup = 3502;
constexpr int kGroundGroup = 3503;

// Controls of one tab. The difference frames are not listed here; kFrames pairs each of them with
// its tab instead.
constexpr int kSizeTab[] = {kSizeGroup,  1559, kArea, 1560, kWallLength, 1561, 2400, kWallHeight,
                            1562, kWallThickness, kWallArea};
constexpr int kWallTab[] = {1563, kWallLayers,        kOwnWallLayer,        1120, kWallCapacity,
                            1179, kWallConstructions, kOwnWallConstruction, 1119, kWallU};
constexpr int kFloorTab[] = {1564, kFloorLayers,        kOwnFloorLayer,        1310, kFloorCapacity,
                             1565, kFloorConstructions, kOwnFloorConstruction, 1304, kFloorU};
constexpr int kGroundTab[] = {kGroundGroup, kGrounds, kOwnGround, 1384, kGroundConductivity, 1118, kGroundCapacity};
constexpr int kCommentTab[] = {PageControl::kComment};
// The position in this table is the tab's index. The tab numbers in kControls and kFrames count
// the same way, from 0 for size to 4 for the comment, so reordering the tabs means changing all
// three.
constexpr CPageTab kPageTabs[] = {
    {"Størrelse", kSizeTab},       {"Veggkonstruksjon", kWallTab}, {"Gulvkonstruksjon", kFloorTab},
    {"Grunnforhold", kGroundTab}, {"Kommentar", kCommentTab},
};

// In the order the page checks them when it is left. Length and height are typed for the wall
// area; the U-values read them with ranges of their own.
constexpr CPageFloatField<CCellarPage> kFields[] = {
    {kFloorU, &CCellarPage::floorU, 2, 0, 10, 0.22f, 0.001f, 20, "Uverdi kjellergulv"},
    {kWallU, &CCellarPage::wallU, 2, 0, 10, 0.22f, 0.001f, 20, "Uverdi kjellervegger"},
    {kFloorCapacity, &CCellarPage::floorCapacity, 1, 0, 500, 10, 0.1f, 200, "Varmekapasitet innv. sjikt gulv"},
    {kWallCapacity, &CCellarPage::wallCapacity, 1, 0, 500, 10, 0.1f, 200, "Varmekapasitet innv. sjikt vegg"},
    {kArea, &CCellarPage::area, 1, 0, 100000, 100, 0.1f, 100000, "Gulvareal"},
    {kWallLength, &CCellarPage::wallLength, 2, 0.1f, 10000, 3, 0.1f, 10000, "Lengde yttervegger"},
    {kWallHeight, &CCellarPage::wallHeight, 2, 0.01f, 10000, 3, 0.01f, 10000, "Midlere høyde yttervegger"},
    {kWallThickness, &CCellarPage::wallThickness, 2, 0, 10, 0.3f, 0.01f, 10, "Tykkelse vegger"},
    {kGroundCapacity, &CCellarPage::groundCapacity, 2, 100, 10000, 800, 100, 1000, "Varmekapasitet grunn"},
    {kGroundConductivity, &CCellarPage::groundConductivity, 2, 0, 100, 2.5f, 0.1f, 10, "Varmeledningsevne grunn"},
};

// Floor area, wall length, mean height, wall thickness, wall U-value and heat capacity, floor
// U-value and heat capacity, ground.
constexpr CDifferenceFrame kFrames[] = {{2523, 0}, {2524, 0}, {2525, 0}, {2526, 0}, {2552, 1},
                                        {2553, 1}, {2550, 2}, {2551, 2}, {2546, 3}};

// The number after the braces is the control's tab, with -1 for the head and its equivalent
// U-values, which belong to no tab. The id that follows is the group box around the control.
// Difference frames start hidden.
constexpr auto kControls = WithNavigation({
    {kHeadGroup, ControlKind::GroupBox, ""},
    {IDC_STATIC, ControlKind::Static, "Navn:", 0, {}, -1, kHeadGroup},
    {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kHeadGroup},
    {IDC_STATIC, ControlKind::Static, "Ekvivalent U-verdi gulv [W/m²K]:", 0, {}, -1, kHeadGroup},
    {kFloorEquivalentU, ControlKind::Static, "", 0, {}, -1, kHeadGroup},
    {IDC_STATIC, ControlKind::Static, "Ekvivalent U-verdi vegg [W/m²K]:", 0, {}, -1, kHeadGroup},
    {kWallEquivalentU, ControlKind::Static, "", 0, {}, -1, kHeadGroup},
    {1549, ControlKind::TabControl, ""},
    {kSizeGroup, ControlKind::GroupBox, "", 0, {}, 0},
    {1559, ControlKind::Static, "Gulvareal [m²]:", 0, {}, 0, kSizeGroup},
    {kArea, ControlKind::Edit, "", 0, {}, 0, kSizeGroup},
    {2523, ControlKind::Frame, "", kHidden, {}, 0, kSizeGroup},
    {1560, ControlKind::Static, "Lengde yttervegger [m]:", 0, {}, 0, kSizeGroup},
    {kWallLength, ControlKind::Edit, "", 0, {}, 0, kSizeGroup},
    {2524, ControlKind::Frame, "", kHidden, {}, 0, kSizeGroup},
    {1561, ControlKind::Static, "Midlere høyde vegger* [m]:", 0, {}, 0, kSizeGroup},
    {kWallHeight, ControlKind::Edit, "", 0, {}, 0, kSizeGroup},
    {2525, ControlKind::Frame, "", kHidden, {}, 0, kSizeGroup},
    {1562, ControlKind::Static, "Tykkelse vegger [m]:", 0, {}, 0, kSizeGroup},
    {kWallThickness, ControlKind::Edit, "", 0, {}, 0, kSizeGroup},
    {2526, ControlKind::Frame, "", kHidden, {}, 0, kSizeGroup},
    {kWallArea, ControlKind::Static, "", 0, {}, 0, kSizeGroup},
    {2400, ControlKind::Static, "* Gjennomsnittlig høyde fra kjellergulv til terrengnivå", 0, {}, 0, kSizeGroup},
    {1563, ControlKind::GroupBox, "Varmelagring innvendig sjikt vegg", 0, {}, 1},
    {kWallLayers, ControlKind::ComboBox, "", kSorted, {}, 1, 1563},
    {kOwnWallLayer, ControlKind::CheckBox, "Egendefinert sjikt", 0, {}, 1, 1563},
    {1120, ControlKind::Static, "Effektiv varmekapasitet [Wh/m²K]:", 0, {}, 1, 1563},
    {kWallCapacity, ControlKind::Edit, "", 0, {}, 1, 1563},
    {2553, ControlKind::Frame, "", kHidden, {}, 1, 1563},
    {1179, ControlKind::GroupBox, "Veggkonstruksjon", 0, {}, 1},
    {kWallConstructions, ControlKind::ComboBox, "", kSorted, {}, 1, 1179},
    {kOwnWallConstruction, ControlKind::CheckBox, "Egendefinert konstruksjon", 0, {}, 1, 1179},
    {1119, ControlKind::Static, "Uverdi [W/m²K]:", 0, {}, 1, 1179},
    {kWallU, ControlKind::Edit, "", 0, {}, 1, 1179},
    {2552, ControlKind::Frame, "", kHidden, {}, 1, 1179},
    {1564, ControlKind::GroupBox, "Varmelagring i innvendig sjikt gulv", 0, {}, 2},
    {kFloorLayers, ControlKind::ComboBox, "", kSorted, {}, 2, 1564},
    {kOwnFloorLayer, ControlKind::CheckBox, "Egendefinert sjikt", 0, {}, 2, 1564},
    {1310, ControlKind::Static, "Effektiv varmekapasitet [Wh/m²K]:", 0, {}, 2, 1564},
    {kFloorCapacity, ControlKind::Edit, "", 0, {}, 2, 1564},
    {2551, ControlKind::Frame, "", kHidden, {}, 2, 1564},
    {1565, ControlKind::GroupBox, "Gulvkonstruksjon", 0, {}, 2},
    {kFloorConstructions, ControlKind::ComboBox, "", kSorted, {}, 2, 1565},
    {kOwnFloorConstruction, ControlKind::CheckBox, "Egendefinert gulvkonstruksjon:", 0, {}, 2, 1565},
    {1304, ControlKind::Static, "Uverdi [W/m²K]:", 0, {}, 2, 1565},
    {kFloorU, ControlKind::Edit, "", 0, {}, 2, 1565},
    {2550, ControlKind::Frame, "", kHidden, {}, 2, 1565},
    {kGroundGroup, ControlKind::GroupBox, "", 0, {}, 3},
    {kGrounds, ControlKind::ComboBox, "", kSorted, {}, 3, kGroundGroup},
    {kOwnGround, ControlKind::CheckBox, "Egendefinerte grunnforhold:", 0, {}, 3, kGroundGroup},
    {1384, ControlKind::Static, "Varmeledningsevne [W/mK]:", 0, {}, 3, kGroundGroup},
    {kGroundConductivity, ControlKind::Edit, "", 0, {}, 3, kGroundGroup},
    {1118, ControlKind::Static, "Varmekapasitet [Wh/m³K]:", 0, {}, 3, kGroundGroup},
    {kGroundCapacity, ControlKind::Edit, "", 0, {}, 3, kGroundGroup},
    {2546, ControlKind::Frame, "", kHidden, {}, 3, kGroundGroup},
    {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, 4},
    {PageControl::kHelp, ControlKind::PushButton, "Hjelp"},
});

constexpr CDialogTemplate kTemplate{225, "Kjeller", {345, 268}, kControls, kDialogChild};

// Catches both infinities and NaN. A wall height of 0, for instance, makes EquivalentU multiply an
// infinite factor by log(1) = 0, which is NaN.
float Finite(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

// The cellar's wall and ground values with those of their items in force, as the page shows them.
CCellar::CInputs ShownInputs(CCellar::CInputs inputs) {
    // The record came in by value, so filling in the items' numbers leaves the caller's stored
    // inputs as they were. FillPage passes the cellar's own inputs and relies on this. The wall
    // sizes pass through unchanged.
    inputs.wall = ShownConstruction(inputs.wall);
    inputs.ground = ShownGround(inputs.ground);
    return inputs;
}

} // namespace

CCellarPage::CCellarPage(CUiContext& ui, IInputView& view)
    : CElementPage(ui, kTemplate, view, "cellar", 1549, kPageTabs) {
    // These edits need no more than the common handling. Wall length and height get a handler of
    // their own because the wall-area text depends on them as well.
    for (int id : {kArea, kWallThickness, kWallU, kFloorU, kGroundCapacity, kGroundConductivity, kFloorCapacity,
                   kWallCapacity}) {
        On(id, Notification::EditChange, &CCellarPage::OnTyped);
    }
    On(kWallLength, Notification::EditChange, &CCellarPage::OnSizeTyped);
    On(kWallHeight, Notification::EditChange, &CCellarPage::OnSizeTyped);
    On(kWallLayers, Notification::SelChange, &CCellarPage::OnSelectWallLayer);
    On(kFloorLayers, Notification::SelChange, &CCellarPage::OnSelectFloorLayer);
    On(kWallConstructions, Notification::SelChange, &CCellarPage::OnSelectWallConstruction);
    On(kFloorConstructions, Notification::SelChange, &CCellarPage::OnSelectFloorConstruction);
    On(kGrounds, Notification::SelChange, &CCellarPage::OnSelectGround);
    On(kOwnWallLayer, Notification::Clicked, &CCellarPage::OnOwnWallLayer);
    On(kOwnFloorLayer, Notification::Clicked, &CCellarPage::OnOwnFloorLayer);
    On(kOwnWallConstruction, Notification::Clicked, &CCellarPage::OnOwnWallConstruction);
    On(kOwnFloorConstruction, Notification::Clicked, &CCellarPage::OnOwnFloorConstruction);
    On(kOwnGround, Notification::Clicked, &CCellarPage::OnOwnGround);
}

void CCellarPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    DDX_Control(dx, kWallLayers, wallLayers);
    DDX_Control(dx, kWallConstructions, wallConstructions);
    DDX_Control(dx, kFloorLayers, floorLayers);
    DDX_Control(dx, kFloorConstructions, floorConstructions);
    DDX_Control(dx, kGrounds, grounds);
    DDX_Check(dx, kOwnFloorConstruction, ownFloorConstruction);
    DDX_Check(dx, kOwnFloorLayer, ownFloorLayer);
    DDX_Check(dx, kOwnGround, ownGround);
    DDX_Check(dx, kOwnWallConstruction, ownWallConstruction);
    DDX_Check(dx, kOwnWallLayer, ownWallLayer);
    // Leaving the page only checks the numbers. The item pointers are set by picks, not read from
    // the combo boxes here, so there is nothing more to fetch.
    if (dx.saveAndValidate) {
        ValidateFloats(dx, kFields);
        return;
    }
    // The edits are written before CalcEquivalentU, which reads its numbers back from them. The
    // combo boxes are bound above, before they are filled and before EnableControls uses them.
    WriteFloats(kFields);
    FillItemCombo(*floorLayers, kFloorLayerList, ItemName(floorLayer));
    FillItemCombo(*floorConstructions, kFloorConstructionList, ItemName(floorConstruction));
    FillItemCombo(*wallLayers, kWallLayerList, ItemName(wallLayer));
    FillItemCombo(*wallConstructions, kWallConstructionList, ItemName(wallConstruction));
    FillItemCombo(*grounds, kGroundList, ItemName(ground));
    EnableControls();
    CalcEquivalentU();
    ShowWallArea();
}

void CCellarPage::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    // The equivalent U-values follow each change of an input, whether it was typed, picked or
    // restored from an item.
    CalcEquivalentU();
    EnableControls();
}

void CCellarPage::OnTyped(CNotify& notify) {
    // One handler serves all these edits; the notification's id selects the row of kFields and
    // with it the field and its limits.
    ReadTypedFloat(kFields, notify.id);
    OnCtrlChanged();
}

void CCellarPage::OnSizeTyped(CNotify& notify) {
    // The field must be updated before ShowWallArea, which multiplies the fields and does not read
    // the edits.
    ReadTypedFloat(kFields, notify.id);
    ShowWallArea();
    OnCtrlChanged();
}

// Shared by wall and floor. The item and the capacity are references to the page's own fields, so
// a pick changes the page directly; the edit id says where to show the result.
void CCellarPage::PickLayer(const CComboBox& combo, int own, CAccLayer*& item, float& capacity, int edit) {
    if (!PickItem(combo, own, item)) {
        return;
    }
    // With no item chosen the capacity so far is kept and merely written again.
    capacity = item != nullptr ? item->GetHeatCapacity() : capacity;
    SetFloatValue(capacity, edit, 2);
    OnCtrlChanged();
}

// The counterpart of PickLayer for constructions: the item supplies a U-value instead of a heat
// capacity. When PickItem refuses the pick, neither the field nor the edit changes and
// OnCtrlChanged does not run.
void CCellarPage::PickConstruction(const CComboBox& combo, int own, CConstruction*& item, float& uValue, int edit) {
    if (!PickItem(combo, own, item)) {
        return;
    }
    uValue = item != nullptr ? item->GetUValue() : uValue;
    SetFloatValue(uValue, edit, 2);
    OnCtrlChanged();
}

void CCellarPage::OnSelectWallLayer() {
    PickLayer(*wallLayers, ownWallLayer, wallLayer, wallCapacity, kWallCapacity);
}

void CCellarPage::OnSelectFloorLayer() {
    PickLayer(*floorLayers, ownFloorLayer, floorLayer, floorCapacity, kFloorCapacity);
}

void CCellarPage::OnSelectWallConstruction() {
    PickConstruction(*wallConstructions, ownWallConstruction, wallConstruction, wallU, kWallU);
}

void CCellarPage::OnSelectFloorConstruction() {
    PickConstruction(*floorConstructions, ownFloorConstruction, floorConstruction, floorU, kFloorU);
}

void CCellarPage::OnSelectGround() {
    // Ground has no helper like PickLayer because one item supplies two values; ShowGround copies
    // both.
    if (PickItem(*grounds, ownGround, ground)) {
        ShowGround(2);
        OnCtrlChanged();
    }
}

// Switched off, the item's value comes back; without an item the typed value stays.
template <class Item>
void CCellarPage::Restore(int checkId, int& own, const Item* item, float (Item::*get)() const, float& value, int edit,
                          int decimals) {
    // The flag is read straight from the check box, since no exchange runs on a click. The field
    // must be current before OnCtrlChanged, because EnableControls decides from it.
    own = IsChecked(checkId);
    // Switching the own value on copies nothing: the item's last number stays in the edit as the
    // starting point for typing.
    if (own == 0 && item != nullptr) {
        // The getter comes in as a member pointer, so the same code serves layers, which give a
        // heat capacity, and constructions, which give a U-value.
        value = (item->*get)();
        SetFloatValue(value, edit, decimals);
    }
    OnCtrlChanged();
}

void CCellarPage::OnOwnWallLayer() {
    // The capacity comes back with 1 decimal, while PickLayer writes it with 2; the stored float
    // is the same either way.
    Restore(kOwnWallLayer, ownWallLayer, wallLayer, &CAccLayer::GetHeatCapacity, wallCapacity, kWallCapacity, 1);
}

void CCellarPage::OnOwnFloorLayer() {
    Restore(kOwnFloorLayer, ownFloorLayer, floorLayer, &CAccLayer::GetHeatCapacity, floorCapacity, kFloorCapacity,
            1);
}

void CCellarPage::OnOwnWallConstruction() {
    Restore(kOwnWallConstruction, ownWallConstruction, wallConstruction, &CConstruction::GetUValue, wallU, kWallU,
            2);
}

void CCellarPage::OnOwnFloorConstruction() {
    Restore(kOwnFloorConstruction, ownFloorConstruction, floorConstruction, &CConstruction::GetUValue, floorU,
            kFloorU, 2);
}

void CCellarPage::OnOwnGround() {
    ownGround = IsChecked(kOwnGround);
    // Back on the item, both ground values are fetched again. Switched on, the numbers stay and
    // become editable.
    if (ownGround == 0) {
        ShowGround(0);
    }
    OnCtrlChanged();
}

// A pick shows the heat capacity with 2 decimals, the own-value switch with none.
void CCellarPage::ShowGround(int capacityDecimals) {
    // Without an item the ground values and their edits stay as they are.
    if (ground == nullptr) {
        return;
    }
    groundCapacity = ground->GetHeatCapacity();
    groundConductivity = ground->GetConductivity();
    SetFloatValue(groundCapacity, kGroundCapacity, capacityDecimals);
    SetFloatValue(groundConductivity, kGroundConductivity, 2);
}

// The heated-basement method on the fields as typed, with ranges of its own; a value that divides
// by a zero typed so far shows as 0 rather than as no number.
CCellarPage::CEquivalentU CCellarPage::EquivalentU() const {
    // The numbers come from the edits, not from the page's fields, so the edits must have been
    // written before this runs. Lengths are in metres, U-values in W/m²K and the conductivity in
    // W/mK.
    const float a = GetFloat(kArea, 0, 100000, 100);
    const float z = GetFloat(kWallHeight, 0, 100, 1);
    const float p = GetFloat(kWallLength, 0, 10000, 30);
    const float w = GetFloat(kWallThickness, 0, 10, 0.3f);
    const float lambda = GetFloat(kGroundConductivity, 0, 100, 2.5f);
    const float uf = GetFloat(kFloorU, 0, 10, 0.22f);
    const float uw = GetFloat(kWallU, 0, 10, 0.22f);
    // The wall's resistance expressed as a thickness of ground: with conductivity 2.5 and a
    // U-value of 0.22 it is 2.5 / 0.22 = 11.36 m.
    const float dw = lambda / uw;
    // Area over half the wall length: 100 m² with 40 m of wall gives 5 m. A small or narrow floor
    // gets a small b and so loses more heat per square metre.
    const float b = a / (p / 2);
    // The same conversion for the floor, with the wall thickness added: 11.36 + 0.3 = 11.66 m.
    const float dt = lambda / uf + w;
    // The wall formula takes the smaller of the two thicknesses. With the numbers above that is
    // the wall's 11.36 m.
    const float t = dw < dt ? dw : dt;
    // Continuing with a height of 3 m: 5 / (3.14 · 3) = 0.53, times 1 + 0.5 · 11.36 / 14.36 =
    // 1.40, times log(1.264) = 0.234, gives about 0.17 W/m²K.
    const float wall = 2 * lambda / (kPi * z) * (1 + 0.5f * t / (t + z)) * std::log(z / dw + 1);
    // Half the wall height counts as extra ground thickness under the floor: 11.66 + 1.5 = 13.16
    // m.
    const float depth = dt + z / 2;
    // A floor wide compared with its insulation and depth takes the logarithmic form, others the
    // simple quotient. Here 5 is not above 13.16, so the result is 2.5 / (0.457 · 5 + 13.16) =
    // 0.16 W/m²K.
    const float floor = b > depth ? 2 * lambda / (kPi * b + depth) * std::log(kPi * b / depth + 1)
                                  : lambda / (0.457f * b + depth);
    // Cleaned one by one, so a zero that spoils the wall's value leaves a valid floor value
    // standing.
    return {Finite(floor), Finite(wall)};
}

void CCellarPage::CalcEquivalentU() {
    const CEquivalentU u = EquivalentU();
    SetFloatValue(u.floor, kFloorEquivalentU, 2);
    SetFloatValue(u.wall, kWallEquivalentU, 2);
}

void CCellarPage::ShowWallArea() {
    // Uses the two fields, so a length of 40 and a height of 2.5 show 100 m². The product is only
    // displayed; it is not stored with the cellar.
    GetDlgItem(kWallArea)->SetWindowText(FormatDecimalComma(kWallAreaText, wallLength * wallHeight));
}

void CCellarPage::EnableControls() {
    // Each flag switches a pair in opposite directions: with 0 the list is open and the value edit
    // with its label is grey, otherwise the reverse. The user can therefore type a number only
    // where no item supplies it.
    floorLayers->EnableWindow(ownFloorLayer == 0);
    EnableAll({kFloorCapacity, 1310}, ownFloorLayer != 0);
    wallLayers->EnableWindow(ownWallLayer == 0);
    EnableAll({kWallCapacity, 1120}, ownWallLayer != 0);
    wallConstructions->EnableWindow(ownWallConstruction == 0);
    EnableAll({kWallU, 1119}, ownWallConstruction != 0);
    floorConstructions->EnableWindow(ownFloorConstruction == 0);
    EnableAll({kFloorU, 1304}, ownFloorConstruction != 0);
    grounds->EnableWindow(ownGround == 0);
    // One flag governs both ground values, because they come from the same item.
    EnableAll({kGroundCapacity, 1118, kGroundConductivity, 1384}, ownGround != 0);
    ShowFrames();
    ShowTabControls();
    for (CComboBox* combo : {floorLayers, wallLayers, wallConstructions, floorConstructions, grounds}) {
        combo->Invalidate();
    }
}

void CCellarPage::ShowFrames() {
    const CCellar* cellar = dynamic_cast<const CCellar*>(GetElement());
    // The cellar to compare with. An element of another type or a cellar without one gives null,
    // and an empty list of differences is passed on.
    const auto* model = cellar != nullptr ? dynamic_cast<const CCellar*>(cellar->GetMeasure()) : nullptr;
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    // The model's numbers are brought to the form the page shows, with those of its items in
    // force. Comparing the raw stored ones could report a difference where both cellars use the
    // same item.
    const CCellar::CInputs stored = ShownInputs(model->GetInputs());
    CConstructionData floorData;
    model->GetConstructionData(floorData);
    floorData = ShownConstruction(floorData);
    // The results must stand in the order of kFrames, since nothing but position ties a result to
    // its frame. The last one covers both ground values, which share a frame. Each pair is
    // compared at a fixed number of decimals, not exactly.
    const bool differs[] = {
        CompareRounded(area, model->GetArea(), 1) != 0,
        CompareRounded(wallLength, stored.wallLength, 2) != 0,
        CompareRounded(wallHeight, stored.wallHeight, 2) != 0,
        CompareRounded(wallThickness, stored.wallThickness, 2) != 0,
        CompareRounded(wallU, stored.wall.uValue, 2) != 0,
        CompareRounded(wallCapacity, stored.wall.heatCapacity, 1) != 0,
        CompareRounded(floorU, floorData.uValue, 2) != 0,
        CompareRounded(floorCapacity, floorData.heatCapacity, 1) != 0,
        CompareRounded(groundConductivity, stored.ground.conductivity, 1) != 0 ||
            CompareRounded(groundCapacity, stored.ground.heatCapacity, 0) != 0,
    };
    ShowDifferenceFrames(kFrames, differs);
}

// A page not shown forgets its items: its cellar may be gone; the next fill brings them back.
void CCellarPage::OnDatabaseChanged() {
    const auto* cellar = dynamic_cast<const CCellar*>(GetElement());
    if (!IsShownWithElement() || cellar == nullptr) {
        wallConstruction = floorConstruction = nullptr;
        wallLayer = floorLayer = nullptr;
        ground = nullptr;
        return;
    }
    // The combo boxes are bound by the first exchange. The ground box is bound last of the five,
    // so once it exists the others do too.
    if (grounds == nullptr) {
        return;
    }
    // The entries to select are given by the names the cellar holds; the page's earlier item
    // pointers are not followed to find them.
    RefillItemCombo(*floorLayers, kFloorLayerList, cellar->GetLayerName(), floorLayer);
    RefillItemCombo(*floorConstructions, kFloorConstructionList, cellar->GetConstructionName(), floorConstruction);
    RefillItemCombo(*wallLayers, kWallLayerList, cellar->GetWallLayerName(), wallLayer);
    RefillItemCombo(*wallConstructions, kWallConstructionList, cellar->GetWallConstructionName(), wallConstruction);
    RefillItemCombo(*grounds, kGroundList, cellar->GetGroundConditionName(), ground);
    // Running the pick handlers brings the values of the reselected items into the fields and
    // edits, just as if the user had chosen them. This has to come after the refills, because the
    // handlers read the combo boxes.
    OnSelectFloorLayer();
    OnSelectFloorConstruction();
    OnSelectWallLayer();
    OnSelectWallConstruction();
    OnSelectGround();
}

// Only the floor's construction answers; the walls keep theirs.
void CCellarPage::ReplaceValue(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                               float newValue, float, float) {
    // Also stops when the page's controls have not been bound yet, as the code below selects in
    // the combo box.
    if (kind != 1 || field != kFloorVariant || floorConstructions == nullptr) {
        return;
    }
    // The null test matters: without it, a change that names no old item would match a page that
    // has no floor construction either.
    if (oldItem != nullptr && oldItem == floorConstruction) {
        floorConstruction = dynamic_cast<CConstruction*>(newItem);
        floorConstructions->SelectString(-1, ItemName(floorConstruction));
        // With an own U-value only the selection changes; the typed number stays.
        if (ownFloorConstruction == 0 && floorConstruction != nullptr) {
            floorU = floorConstruction->GetUValue();
            SetFloatValue(floorU, kFloorU, 2);
            OnCtrlChanged();
        }
        return;
    }
    // Reached when the page's construction is not the one replaced. The comparison is exact: with
    // an old value of 0.22, an edit holding 0.22 is changed and one holding 0.221 is not.
    if (GetFloat(kFloorU, 0, 20, 0.2f) == oldValue) {
        SetFloatValue(newValue, kFloorU, 2);
        OnCtrlChanged();
    }
}

void CCellar::FillPage(CInputPropPage& page) {
    // A page of another type is left untouched.
    auto* own = dynamic_cast<CCellarPage*>(&page);
    if (own == nullptr) {
        return;
    }
    CConstructionData floor;
    GetConstructionData(floor);
    // The floor's data is kept apart from the wall and ground inputs, so it gets its item values
    // separately. The local copy is changed, not the cellar.
    floor = ShownConstruction(floor);
    const CInputs shown = ShownInputs(inputs);
    own->name = GetNameText();
    own->comment = GetComment();
    own->area = GetArea();
    own->wallLength = shown.wallLength;
    own->wallHeight = shown.wallHeight;
    own->wallThickness = shown.wallThickness;
    own->ownFloorConstruction = floor.ownConstruction;
    own->floorU = floor.uValue;
    own->floorConstruction = floor.construction;
    own->ownFloorLayer = floor.ownLayer;
    own->floorCapacity = floor.heatCapacity;
    own->floorLayer = floor.layer;
    own->ownWallConstruction = shown.wall.ownConstruction;
    own->wallU = shown.wall.uValue;
    own->wallConstruction = shown.wall.construction;
    own->ownWallLayer = shown.wall.ownLayer;
    own->wallCapacity = shown.wall.heatCapacity;
    own->wallLayer = shown.wall.layer;
    own->ownGround = shown.ground.own;
    own->groundCapacity = shown.ground.heatCapacity;
    own->groundConductivity = shown.ground.conductivity;
    own->ground = shown.ground.item;
    // Must come last: this exchange writes the controls from the fields set above.
    page.SafeUpdateData(false);
}

// The items are not taken back: the cellar took them when they were picked.
int CCellar::TakeFromPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CCellarPage*>(&page);
    if (own == nullptr) {
        // A page of another type has nothing to hand over, which counts as success. Only a failed
        // validation returns 0.
        return 1;
    }
    // No setter has run yet, so a rejected page leaves the cellar unchanged.
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    CConstructionData floor;
    // Starts from the stored data so that members not assigned below, such as the item pointers,
    // go back as they were. The second copy is kept for the comparison further down.
    GetConstructionData(floor);
    const CConstructionData floorBefore = floor;
    floor.ownConstruction = own->ownFloorConstruction;
    // The stored value goes along with the page's, because with an item in force the number on the
    // page is the item's and not the cellar's own.
    floor.uValue = TakenValue(page, kFloorU, ItemInForce(own->ownFloorConstruction, own->floorConstruction),
                              own->floorU, floor.uValue);
    floor.ownLayer = own->ownFloorLayer;
    floor.heatCapacity = TakenValue(page, kFloorCapacity, ItemInForce(own->ownFloorLayer, own->floorLayer),
                                    own->floorCapacity, floor.heatCapacity);
    // The new values are collected in a copy; `inputs` must keep the old ones until they have been
    // compared.
    CInputs record = inputs;
    record.wallLength = own->wallLength;
    record.wallHeight = own->wallHeight;
    record.wallThickness = own->wallThickness;
    record.wall.ownConstruction = own->ownWallConstruction;
    record.wall.uValue =
        TakenValue(page, kWallU, ItemInForce(own->ownWallConstruction, own->wallConstruction), own->wallU,
                   inputs.wall.uValue);
    record.wall.ownLayer = own->ownWallLayer;
    record.wall.heatCapacity = TakenValue(page, kWallCapacity, ItemInForce(own->ownWallLayer, own->wallLayer),
                                          own->wallCapacity, inputs.wall.heatCapacity);
    // One ground item supplies both values, so a single test serves the two calls.
    const bool groundInForce = ItemInForce(own->ownGround, own->ground);
    record.ground.own = own->ownGround;
    record.ground.heatCapacity =
        TakenValue(page, kGroundCapacity, groundInForce, own->groundCapacity, inputs.ground.heatCapacity);
    record.ground.conductivity = TakenValue(page, kGroundConductivity, groundInForce, own->groundConductivity,
                                            inputs.ground.conductivity);
    // Has to be worked out before the setters below, which would make old and new equal. Item
    // pointers are not among the things compared.
    const bool changed =
        own->name != GetNameText() || own->comment != GetComment() || own->area != GetArea() ||
        floor.ownConstruction != floorBefore.ownConstruction || floor.uValue != floorBefore.uValue ||
        floor.ownLayer != floorBefore.ownLayer || floor.heatCapacity != floorBefore.heatCapacity ||
        record.wallLength != inputs.wallLength || record.wallHeight != inputs.wallHeight ||
        record.wallThickness != inputs.wallThickness || record.wall.ownConstruction != inputs.wall.ownConstruction ||
        record.wall.uValue != inputs.wall.uValue || record.wall.ownLayer != inputs.wall.ownLayer ||
        record.wall.heatCapacity != inputs.wall.heatCapacity || record.ground.own != inputs.ground.own ||
        record.ground.heatCapacity != inputs.ground.heatCapacity ||
        record.ground.conductivity != inputs.ground.conductivity;
    SetName(own->name);
    SetComment(own->comment);
    SetArea(own->area);
    SetConstructionData(floor);
    SetInputs(record);
    // Leaving a page on which nothing was altered therefore does not mark the document, although
    // the setters run in either case.
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
