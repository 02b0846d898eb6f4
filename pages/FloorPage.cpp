// pages/FloorPage.cpp: the floor page's controls, exchange, picks, equivalent U-value and
// difference frames, and the floor's side of the exchange.
#include "pages/FloorPage.h"

#include "envelope/Floor.h"
#include "model/Rounding.h"
#include "pages/ShownValues.h"
#include "reference/EdgeInsulation.h"
#include "reference/GroundCondition.h"
#include "reference/UnheatedZone.h"

#include <cmath>

namespace {

// Both ids come from the base page, so the tables here and the base's own handling of the
// construction address the same two edit fields.
constexpr int kUValue = CConstructionPage::kUValue;
constexpr int kCapacity = CConstructionPage::kCapacity;
constexpr int kOnGround = 1401;
constexpr int kOverOutdoorAir = 1402;
constexpr int kOverUnheated = 2038;
constexpr int kArea = 1064;
constexpr int kPerimeter = 1297;
constexpr int kFoundation = 1298;
constexpr int kHintFirst = 2663;
constexpr int kHintSecond = 2664;
constexpr int kGrounds = 1054;
constexpr int kOwnGround = 1382;
constexpr int kGroundConductivity = 1383;
constexpr int kGroundCapacity = 1055;
constexpr int kEdgeInsulation = 1286;
constexpr int kHorizontalEdge = 1288;
constexpr int kVerticalEdge = 1289;
constexpr int kEdgeDepth = 1290;
constexpr int kInsulations = 1287;
constexpr int kOwnInsulation = 1291;
constexpr int kEdgeConductivity = 1049;
constexpr int kEdgeThickness = 1056;
constexpr int kUnheatedZones = 2040;
constexpr int kOwnUnheated = 2039;
constexpr int kLossFactor = 1044;
constexpr int kEquivalentU = 2138;
constexpr int kGroundList = 17;
constexpr int kInsulationList = 16;
constexpr int kUnheatedList = 19;
constexpr float kPi = 3.1415927f;
// Group boxes of our own, which the frames surround.
constexpr int kTypeGroup = 3401;
constexpr int kSizeGroup = 3402;
constexpr int kConstructionGroup = 3403;
constexpr int kLayerGroup = 3404;
constexpr int kGroundGroup = 3405;
constexpr int kEdgeGroup = 3406;
constexpr int kUnheatedGroup = 3407;
constexpr int kNameGroup = 3408;
// Heat-storing floor layers, floor-on-ground constructions; floors are variant 2 of global changes.
constexpr CConstructionPage::CLists kLists{3, 8, 2};

// The difference frames and the two hints are not listed, although they sit on this tab. The
// frames get their tab number from kFrames, and ShowHints tests the current tab itself, since the
// hints depend on the typed values as well.
constexpr int kSizeTab[] = {kSizeGroup, 1558, kArea, 1409, kPerimeter, 1410, kFoundation};
constexpr int kConstructionTab[] = {kConstructionGroup, 2044, 1038, 1194, 1116, kUValue,
                                    kLayerGroup,        2043, 1052, 1193, 1117, kCapacity};
constexpr int kGroundTab[] = {kGroundGroup, kGrounds, kOwnGround, 1384, kGroundConductivity, 1118, kGroundCapacity};
constexpr int kEdgeTab[] = {kEdgeGroup,   kEdgeInsulation, kHorizontalEdge,    kVerticalEdge, 1292, kEdgeDepth, 2045,
                            kInsulations, kOwnInsulation,  1179, kEdgeConductivity, 1119, kEdgeThickness};
constexpr int kUnheatedTab[] = {kUnheatedGroup, kUnheatedZones, kOwnUnheated, 1122, kLossFactor};
constexpr int kCommentTab[] = {PageControl::kComment};
// The position in this table, counted from 0, is the tab number used elsewhere: in the control
// templates, in kFrames and in ShowHints. "Grunnforhold" is third, so its controls and its frame
// 2546 carry 2. Moving a tab means renumbering all of these.
constexpr CPageTab kPageTabs[] = {
    {"Størrelse", kSizeTab},           {"Inndata konstruksjon", kConstructionTab},
    {"Grunnforhold", kGroundTab},      {"Kantisolasjon", kEdgeTab},
    {"Uoppvarmet sone", kUnheatedTab}, {"Kommentar", kCommentTab},
};

// In the order the page checks them when it is left, whatever the floor type.
constexpr CPageFloatField<CFloorPage> kFields[] = {
    {kUValue, &CFloorPage::uValue, 2, 0, 10, 0.22f, 0.001f, 20, "U-verdi"},
    {kCapacity, &CFloorPage::heatCapacity, 1, 0, 500, 10, 0.1f, 200, "Varmekapasitet innv. sjikt"},
    {kArea, &CFloorPage::area, 1, 0, 100000, 100, 0.1f, 100000, "Areal"},
    // From 0, as the floor's readers take it: a room with no edge to the outside has none.
    {kPerimeter, &CFloorPage::perimeter, 2, 0, 10000, 40, 0, 10000, "Utvendig omkrets"},
    {kFoundation, &CFloorPage::foundation, 1, 0, 10, 0.3f, 0.01f, 10, "Tykkelse grunnmur"},
    {kGroundCapacity, &CFloorPage::groundCapacity, 2, 0, 2000, 556, 100, 1000, "Varmekapasitet grunn"},
    {kGroundConductivity, &CFloorPage::groundConductivity, 2, 0, 100, 2, 0.1f, 10, "Varmeledningsevne grunn"},
    {kEdgeConductivity, &CFloorPage::edgeConductivity, 3, 0, 100, 0.037f, 0.001f, 1,
     "Varmeledningsevne kantisolasjon"},
    {kEdgeThickness, &CFloorPage::edgeThickness, 1, 0, 1000, 5, 1, 1000, "Tykkelse kantisolasjon"},
    {kEdgeDepth, &CFloorPage::edgeDepth, 2, 0, 100, 0.6f, 0.1f, 10, "Dybde kantisolasjon"},
    {kLossFactor, &CFloorPage::lossFactor, 2, 0, 1, 0.9f, 0, 1, "Varmetapsfaktor"},
};

// Floor type, area, perimeter, foundation, U-value, heat capacity, ground, edge insulation,
// unheated zone.
constexpr CDifferenceFrame kFrames[] = {{2549, -1}, {2529, 0}, {2532, 0}, {2533, 0}, {2530, 1},
                                        {2531, 1},  {2546, 2}, {2547, 3}, {2548, 4}};

// The order of the radio buttons is part of the data. DDX_Radio numbers the buttons from the first
// one, which carries kGroup, so the three floor types give 0, 1 and 2 and the two edge
// orientations 0 and 1. The next control with kGroup ends the run: frame 2549 after the floor
// types, label 1292 after the orientations. The number after the empty braces is the tab, with -1
// for controls outside the tabs, and the last one names the surrounding group box.
constexpr auto kControls = WithNavigation({
    {kNameGroup, ControlKind::GroupBox, "Navn"},
    {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kNameGroup},
    {kTypeGroup, ControlKind::GroupBox, "Gulvtype"},
    {kOnGround, ControlKind::RadioButton, "Gulv på grunn", kGroup, {}, -1, kTypeGroup},
    {kOverOutdoorAir, ControlKind::RadioButton, "Gulv mot friluft", 0, {}, -1, kTypeGroup},
    {kOverUnheated, ControlKind::RadioButton, "Gulv mot uoppvarmet rom/sone", 0, {}, -1, kTypeGroup},
    {2549, ControlKind::Frame, "", kHidden | kGroup, {}, -1, kTypeGroup},
    {IDC_STATIC, ControlKind::Static, "Ekvivalent U-verdi [W/m²K]:", 0, {}, -1, kTypeGroup},
    {kEquivalentU, ControlKind::Static, "", 0, {}, -1, kTypeGroup},
    {1549, ControlKind::TabControl, ""},
    {kSizeGroup, ControlKind::GroupBox, "", 0, {}, 0},
    {1558, ControlKind::Static, "Totalt gulvareal [m²]:", 0, {}, 0, kSizeGroup},
    {kArea, ControlKind::Edit, "", 0, {}, 0, kSizeGroup},
    {2529, ControlKind::Frame, "", kHidden, {}, 0, kSizeGroup},
    {1409, ControlKind::Static, "Utvendig omkrets [m]:", 0, {}, 0, kSizeGroup},
    {kPerimeter, ControlKind::Edit, "", 0, {}, 0, kSizeGroup},
    {2532, ControlKind::Frame, "", kHidden, {}, 0, kSizeGroup},
    {1410, ControlKind::Static, "Tykkelse grunnmur [m]:", 0, {}, 0, kSizeGroup},
    {kFoundation, ControlKind::Edit, "", 0, {}, 0, kSizeGroup},
    {2533, ControlKind::Frame, "", kHidden, {}, 0, kSizeGroup},
    {kHintFirst, ControlKind::Static,
     "Beregningen av varmetap mot grunn underestimerer varmetapet dersom gulvet har lite eller ingen "
     "yttekant (f.eks. pga. soning).",
     kHidden, {}, 0, kSizeGroup},
    {kHintSecond, ControlKind::Static,
     "I slike tilfeller kan gulvet legges inn som en skillekonstruksjon. Temperaturen under gulvet kan settes "
     "lik utetemperaturen. Ved beregning av U-verdien tas varmemotstanden 1 meter ned i grunnen med.",
     kHidden, {}, 0, kSizeGroup},
    {kConstructionGroup, ControlKind::GroupBox, "", 0, {}, 1},
    {2044, ControlKind::Static, "Konstruksjon:", 0, {}, 1, kConstructionGroup},
    {1038, ControlKind::ComboBox, "", kSorted, {}, 1, kConstructionGroup},
    {1194, ControlKind::CheckBox, "Egendefinert konstruksjon:", 0, {}, 1, kConstructionGroup},
    {1116, ControlKind::Static, "Uverdi [W/m²K]:", 0, {}, 1, kConstructionGroup},
    {kUValue, ControlKind::Edit, "", 0, {}, 1, kConstructionGroup},
    {2530, ControlKind::Frame, "", kHidden, {}, 1, kConstructionGroup},
    {kLayerGroup, ControlKind::GroupBox, "", 0, {}, 1},
    {2043, ControlKind::Static, "Varmelagring i innvendig sjikt:", 0, {}, 1, kLayerGroup},
    {1052, ControlKind::ComboBox, "", kSorted, {}, 1, kLayerGroup},
    {1193, ControlKind::CheckBox, "Egendefinert sjikt:", 0, {}, 1, kLayerGroup},
    {1117, ControlKind::Static, "Effektiv varmekapasitet [Wh/m²K]:", 0, {}, 1, kLayerGroup},
    {kCapacity, ControlKind::Edit, "", 0, {}, 1, kLayerGroup},
    {2531, ControlKind::Frame, "", kHidden, {}, 1, kLayerGroup},
    {kGroundGroup, ControlKind::GroupBox, "", 0, {}, 2},
    {kGrounds, ControlKind::ComboBox, "", kSorted, {}, 2, kGroundGroup},
    {kOwnGround, ControlKind::CheckBox, "Egendefinerte grunnforhold:", 0, {}, 2, kGroundGroup},
    {1384, ControlKind::Static, "Varmeledningsevne [W/mK]:", 0, {}, 2, kGroundGroup},
    {kGroundConductivity, ControlKind::Edit, "", 0, {}, 2, kGroundGroup},
    {1118, ControlKind::Static, "Varmekapasitet [Wh/m³K]:", 0, {}, 2, kGroundGroup},
    {kGroundCapacity, ControlKind::Edit, "", 0, {}, 2, kGroundGroup},
    {2546, ControlKind::Frame, "", kHidden, {}, 2, kGroundGroup},
    {kEdgeGroup, ControlKind::GroupBox, "", 0, {}, 3},
    {kEdgeInsulation, ControlKind::CheckBox, "Ekstra isolering langs gulvets ytterkant", 0, {}, 3, kEdgeGroup},
    {kHorizontalEdge, ControlKind::RadioButton, "Horisontal kantisolering", kGroup, {}, 3, kEdgeGroup},
    {kVerticalEdge, ControlKind::RadioButton, "Vertikal kantisolering", 0, {}, 3, kEdgeGroup},
    {1292, ControlKind::Static, "Isolasjonsdybde/bredde [m]:", kGroup, {}, 3, kEdgeGroup},
    {kEdgeDepth, ControlKind::Edit, "", 0, {}, 3, kEdgeGroup},
    {2045, ControlKind::Static, "Isolasjonstype:", 0, {}, 3, kEdgeGroup},
    {kInsulations, ControlKind::ComboBox, "", 0, {}, 3, kEdgeGroup},
    {kOwnInsulation, ControlKind::CheckBox, "Egendefinert isolasjonstype", 0, {}, 3, kEdgeGroup},
    {1179, ControlKind::Static, "Varmeledningsevne [W/mK]:", 0, {}, 3, kEdgeGroup},
    {kEdgeConductivity, ControlKind::Edit, "", 0, {}, 3, kEdgeGroup},
    {1119, ControlKind::Static, "Isolasjonstykkelse [cm]:", 0, {}, 3, kEdgeGroup},
    {kEdgeThickness, ControlKind::Edit, "", 0, {}, 3, kEdgeGroup},
    {2547, ControlKind::Frame, "", kHidden, {}, 3, kEdgeGroup},
    {kUnheatedGroup, ControlKind::GroupBox, "", 0, {}, 4},
    {kUnheatedZones, ControlKind::ComboBox, "", kSorted, {}, 4, kUnheatedGroup},
    {kOwnUnheated, ControlKind::CheckBox, "Egendefinert uoppvarmet sone", 0, {}, 4, kUnheatedGroup},
    {1122, ControlKind::Static, "Varmetapsfaktor:", 0, {}, 4, kUnheatedGroup},
    {kLossFactor, ControlKind::Edit, "", 0, {}, 4, kUnheatedGroup},
    {2548, ControlKind::Frame, "", kHidden, {}, 4, kUnheatedGroup},
    {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, 5},
    {PageControl::kHelp, ControlKind::PushButton, "Hjelp"},
});

constexpr CDialogTemplate kTemplate{132, "Gulv/Gulv på grunn", {345, 268}, kControls, kDialogChild};

// The ground's edge correction ψ [W/(mK)] of insulation reaching `reach` [m] from the edge.
float EdgeCorrection(float lambda, float dt, float extra, float reach) {
    // Negative while extra is above 0, because the thicker term makes the second logarithm
    // smaller; the edge insulation then lowers the loss. With lambda 2, dt 9.39, extra 2.65 and
    // reach 0.6 the logarithms are about 0.0619 and 0.0486, which gives about -0.0085. With extra
    // 0 they cancel and the correction is 0.
    return -lambda / kPi * (std::log(reach / dt + 1) - std::log(reach / (dt + extra) + 1));
}

// Compares the floats exactly, unlike ShowFrames, which rounds them: here the question is whether
// the stored record moves at all, there whether the user would see a difference.
bool EdgeDiffers(const CEdgeInsulationInputs& a, const CEdgeInsulationInputs& b) {
    return a.present != b.present || a.vertical != b.vertical || a.depth != b.depth || a.own != b.own ||
           a.conductivity != b.conductivity || a.thickness != b.thickness;
}

// The floor's values with those of its items in force, as the page shows them.
CFloor::CInputs ShownInputs(CFloor::CInputs inputs) {
    // The parameter is a copy, so the floor's stored values stay as they are. FillPage fills the
    // page from the result and ShowFrames compares with it, so a measure whose item is in force is
    // compared by the item's values and not by the numbers stored beside it.
    inputs.ground = ShownGround(inputs.ground);
    CEdgeInsulationInputs& edge = inputs.edge;
    edge.conductivity = ShownValue(edge.own, edge.item, edge.conductivity, &CEdgeInsulation::GetConductivity);
    edge.thickness = ShownValue(edge.own, edge.item, edge.thickness, &CEdgeInsulation::GetThickness);
    CUnheatedZoneInputs& unheated = inputs.unheated;
    unheated.factor = ShownValue(unheated.own, unheated.item, unheated.factor, &CUnheatedZone::GetHeatLossFactor);
    return inputs;
}

// The values the page gives back; the items are the floor's own business.
bool FloorValuesDiffer(const CFloor::CInputs& a, const CFloor::CInputs& b) {
    // Area, U-value and the inner layer's heat capacity are not compared here; TakeFromPage
    // combines this result with what GiveBack reports.
    return a.floorType != b.floorType || a.perimeter != b.perimeter || a.foundation != b.foundation ||
           a.ground.own != b.ground.own || a.ground.heatCapacity != b.ground.heatCapacity ||
           a.ground.conductivity != b.ground.conductivity || EdgeDiffers(a.edge, b.edge) ||
           a.unheated.own != b.unheated.own || a.unheated.factor != b.unheated.factor;
}

} // namespace

CFloorPage::CFloorPage(CUiContext& ui, IInputView& view)
    : CConstructionPage(ui, kTemplate, view, "floor", kPageTabs, kLists) {
    SetPickedCapacityDecimals(2);
    // These are the same eleven ids as in kFields. OnTyped looks the field up there by its id, so
    // a new edit field needs an entry in both places.
    for (int id : {kArea, kPerimeter, kFoundation, kUValue, kGroundCapacity, kGroundConductivity, kEdgeConductivity,
                   kEdgeThickness, kEdgeDepth, kLossFactor, kCapacity}) {
        On(id, Notification::EditChange, &CFloorPage::OnTyped);
    }
    // One handler serves the three buttons and tells them apart by the notification's id.
    for (int id : {kOnGround, kOverOutdoorAir, kOverUnheated}) {
        On(id, Notification::Clicked, &CFloorPage::OnFloorType);
    }
    On(kHorizontalEdge, Notification::Clicked, &CFloorPage::OnOrientation);
    On(kVerticalEdge, Notification::Clicked, &CFloorPage::OnOrientation);
    // Needs no handler of its own, because OnCtrlChanged reads this box back into edgeInsulation.
    On(kEdgeInsulation, Notification::Clicked, &CFloorPage::OnCtrlChanged);
    On(kGrounds, Notification::SelChange, &CFloorPage::OnSelectGround);
    On(kInsulations, Notification::SelChange, &CFloorPage::OnSelectInsulation);
    On(kUnheatedZones, Notification::SelChange, &CFloorPage::OnSelectUnheated);
    On(kOwnGround, Notification::Clicked, &CFloorPage::OnOwnGround);
    On(kOwnInsulation, Notification::Clicked, &CFloorPage::OnOwnInsulation);
    On(kOwnUnheated, Notification::Clicked, &CFloorPage::OnOwnUnheated);
}

void CFloorPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    ExchangeConstruction(dx);
    // The combo pointers are null until this exchange has run. EnableControls uses them without a
    // test, so it may be called only afterwards; OnDatabaseChanged tests for null before it
    // refills the lists.
    DDX_Control(dx, kGrounds, grounds);
    DDX_Control(dx, kInsulations, insulations);
    DDX_Control(dx, kUnheatedZones, unheatedZones);
    DDX_Check(dx, kOwnGround, ownGround);
    DDX_Check(dx, kOwnInsulation, ownInsulation);
    DDX_Check(dx, kEdgeInsulation, edgeInsulation);
    DDX_Check(dx, kOwnUnheated, ownUnheated);
    // The id given is the first button of the run, and the member receives the position of the
    // checked one: 0 for horizontal, 1 for vertical, -1 for none.
    DDX_Radio(dx, kHorizontalEdge, vertical);
    DDX_Radio(dx, kOnGround, floorType);
    if (dx.saveAndValidate) {
        // When saving, the exchange ends after validation; refilling the lists and recomputing
        // belong to the other direction only.
        ValidateFloats(dx, kFields);
        return;
    }
    WriteFloats(kFields);
    FillItemCombo(*unheatedZones, kUnheatedList, unheated != nullptr ? unheated->GetName() : std::string());
    FillItemCombo(*grounds, kGroundList, ground != nullptr ? ground->GetName() : std::string());
    FillItemCombo(*insulations, kInsulationList, insulation != nullptr ? insulation->GetName() : std::string());
    EnableControls();
    // Must follow WriteFloats, since the computation reads its fields back from the controls
    // rather than trusting the members.
    CalcEquivalentU();
}

// Every change may enter the equivalent U-value: it is computed again after each.
void CFloorPage::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    // The edge insulation box is bound straight to this method, so its state is fetched here,
    // before the two calls below use it. For the other controls the handler has already updated
    // its member when it arrives here.
    edgeInsulation = IsChecked(kEdgeInsulation);
    CalcEquivalentU();
    EnableControls();
}

void CFloorPage::OnTyped(CNotify& notify) {
    // Updates only the member behind the field that changed, then joins the common path, so the
    // frames, hints and equivalent U-value follow each keystroke.
    ReadTypedFloat(kFields, notify.id);
    OnCtrlChanged();
}

void CFloorPage::OnFloorType(CNotify& notify) {
    // The last branch needs no test, because the constructor binds this handler to three buttons
    // only. The values match the positions DDX_Radio gives, so a click and an exchange store the
    // same number.
    floorType = notify.id == kOnGround ? FloorType::kGround
                : notify.id == kOverOutdoorAir ? FloorType::kOutdoorAir
                                               : FloorType::kUnheatedZone;
    OnCtrlChanged();
}

void CFloorPage::OnOrientation(CNotify& notify) {
    vertical = notify.id == kVerticalEdge ? 1 : 0;
    OnCtrlChanged();
}

void CFloorPage::OnSelectGround() {
    // Nothing is rewritten unless PickItem reports a pick. OnDatabaseChanged calls this handler
    // too, after refilling the list, so that edited values of the item reach the fields.
    if (PickItem(*grounds, ownGround, ground)) {
        ShowGround();
        OnCtrlChanged();
    }
}

void CFloorPage::OnSelectInsulation() {
    if (PickItem(*insulations, ownInsulation, insulation)) {
        ShowInsulation();
        OnCtrlChanged();
    }
}

void CFloorPage::OnSelectUnheated() {
    if (PickItem(*unheatedZones, ownUnheated, unheated)) {
        ShowLossFactor();
        OnCtrlChanged();
    }
}

// Switched off, the item's values come back; without an item the typed values stay.
void CFloorPage::OnOwnGround() {
    // The flag is set before OnCtrlChanged, because EnableControls uses it to choose between the
    // list and the typed fields. Switching it on rewrites nothing: the fields keep the item's
    // numbers as a starting point for the user.
    ownGround = IsChecked(kOwnGround);
    if (ownGround == 0) {
        ShowGround();
    }
    OnCtrlChanged();
}

void CFloorPage::OnOwnInsulation() {
    ownInsulation = IsChecked(kOwnInsulation);
    // With the box cleared the fields are locked again, so they must show the picked insulation's
    // values and not the last typed ones.
    if (ownInsulation == 0) {
        ShowInsulation();
    }
    OnCtrlChanged();
}

void CFloorPage::OnOwnUnheated() {
    ownUnheated = IsChecked(kOwnUnheated);
    if (ownUnheated == 0) {
        ShowLossFactor();
    }
    OnCtrlChanged();
}

// Each text written raises its change, which reads the page's fields again: the values come from
// the item, not from members that reading has overwritten.
void CFloorPage::ShowGround() {
    if (ground != nullptr) {
        // The members end up with what the text says: a heat capacity of 555.6 is written without
        // decimals and read back as 556. ShowFrames therefore compares the capacity at 0 decimals,
        // where both round alike.
        ShowPair(kGroundCapacity, ground->GetHeatCapacity(), 0, kGroundConductivity, ground->GetConductivity(), 2);
    }
}

void CFloorPage::ShowInsulation() {
    if (insulation != nullptr) {
        // The 3 and 1 decimals are the same ones ShowFrames rounds to when it compares these two
        // values.
        ShowPair(kEdgeConductivity, insulation->GetConductivity(), 3, kEdgeThickness, insulation->GetThickness(), 1);
    }
}

void CFloorPage::ShowPair(int firstId, float first, int firstDecimals, int secondId, float second,
                          int secondDecimals) {
    // Writing the first text already runs OnTyped and with it the whole computation, while the
    // second field still shows its old number. The second write runs it again with both in place,
    // so an equivalent U-value from a mixed pair does not remain on the page.
    SetFloatValue(first, firstId, firstDecimals);
    SetFloatValue(second, secondId, secondDecimals);
    // Both fields are read back at the end, so the members agree with the two texts whatever the
    // handlers did in between.
    ReadTypedFloat(kFields, firstId);
    ReadTypedFloat(kFields, secondId);
}

void CFloorPage::ShowLossFactor() {
    if (unheated == nullptr) {
        return;
    }
    // The member holds the exact factor only briefly. Both callers go on to OnCtrlChanged, whose
    // computation reads the field again, so a factor of 0.876 ends up as the shown 0.88.
    lossFactor = unheated->GetHeatLossFactor();
    SetFloatValue(lossFactor, kLossFactor, 2);
}

// The fields it uses are read first, each with its typing range.
void CFloorPage::CalcEquivalentU() {
    // Reading from the controls lets a half-typed number take part at once, without waiting for
    // the page to be validated.
    for (int id : {kUValue, kLossFactor, kPerimeter, kGroundConductivity, kGroundCapacity, kEdgeDepth,
                   kEdgeConductivity, kEdgeThickness, kArea, kFoundation}) {
        ReadTypedFloat(kFields, id);
    }
    // The target is a static text with no change handler, so writing it does not start another
    // computation.
    SetFloatValue(EquivalentU(), kEquivalentU, 2);
}

// Over the ground by the slab-on-ground method with its edge correction; a value that divides
// by a zero typed so far shows as 0 rather than as no number.
float CFloorPage::EquivalentU() const {
    float result = 0;
    // A floor type that is not set, -1, matches no case and gives 0.
    switch (floorType) {
    case FloorType::kOutdoorAir:
        result = uValue;
        break;
    case FloorType::kUnheatedZone:
        // The unheated zone dampens the loss by its factor: a U-value of 0.22 with factor 0.9
        // gives 0.198, shown as 0.20.
        result = uValue * lossFactor;
        break;
    case FloorType::kGround: {
        const float lambda = groundConductivity;
        // The characteristic dimension is the area over half the exposed perimeter: 100 m² with 40
        // m gives 5 m. With a perimeter of 0 the division gives infinity or no number, and the
        // check at the end turns the outcome into 0.
        const float b = area / (perimeter / 2);
        // The floor's resistance expressed as metres of ground, plus the foundation wall. With
        // conductivity 2, U-value 0.22 and foundation 0.3 it is 9.09 + 0.3 = 9.39 m.
        const float dt = lambda / uValue + foundation;
        // The first formula is for a poorly insulated floor, the second for a well insulated one;
        // equal lengths take the second. With b 5 and dt 9.39 it gives 2 / (2.285 + 9.39), about
        // 0.171. At a U-value of 1, dt is 2.3, and the first formula gives about 0.457.
        const float u0 = b > dt ? 2 * lambda / (kPi * b + dt) * std::log(kPi * b / dt + 1)
                                : lambda / (0.457f * b + dt);
        float psi = 0;
        if (edgeInsulation != 0) {
            // The extra equivalent thickness is that of the insulation measured as ground, less
            // the ground it replaces. The thickness is typed in centimetres, hence the division by
            // 100: 5 cm at 0.037 in ground of 2 gives (54.05 - 1) * 0.05, about 2.65 m.
            const float extra = (lambda / edgeConductivity - 1) * edgeThickness / 100;
            // Vertical insulation counts with twice its depth, so 0.6 m reaches 1.2 m. An
            // orientation of -1, nothing chosen, is computed like horizontal.
            psi = EdgeCorrection(lambda, dt, extra, vertical == 1 ? 2 * edgeDepth : edgeDepth);
        }
        // The correction is per metre of edge, so it is multiplied by the perimeter and spread
        // over the area. In the running example, 40 m times -0.0085 over 100 m² lowers 0.171 to
        // about 0.168.
        result = (u0 * area + perimeter * psi) / area;
        break;
    }
    default:
        break;
    }
    // Catches infinities as well as results that are no number, for example the division by an
    // area of 0 just above.
    return std::isfinite(result) ? result : 0.0f;
}

void CFloorPage::EnableControls() {
    const bool onGround = floorType == FloorType::kGround;
    const bool edge = onGround && edgeInsulation != 0;
    const bool overUnheated = floorType == FloorType::kUnheatedZone;
    EnableConstruction();
    // For the ground, the edge insulation and the unheated zone alike, the list and the typed
    // fields exclude each other: the list works while the own-values box is clear, the fields
    // while it is set. Both are off when the floor type has no use for them.
    grounds->EnableWindow(onGround && ownGround == 0);
    EnableAll({kGroundCapacity, 1118, kGroundConductivity, 1384}, onGround && ownGround != 0);
    // The heat loss to the ground is the only case that uses the perimeter and the foundation, so
    // these are locked for the other two floor types.
    EnableAll({kOwnGround, kEdgeInsulation, kPerimeter, 1409, kFoundation, 1410}, onGround);
    insulations->EnableWindow(edge && ownInsulation == 0);
    EnableAll({kEdgeConductivity, 1179, kEdgeThickness, 1119}, edge && ownInsulation != 0);
    EnableAll({2045, kOwnInsulation, kHorizontalEdge, kVerticalEdge, kEdgeDepth, 1292}, edge);
    unheatedZones->EnableWindow(overUnheated && ownUnheated == 0);
    GetDlgItem(kOwnUnheated)->EnableWindow(overUnheated);
    EnableAll({kLossFactor, 1122}, overUnheated && ownUnheated != 0);
    ShowFrames();
    ShowTabControls();
    // Called apart from ShowTabControls because the hints are in no tab table; their visibility is
    // decided here from the tab and the values together.
    ShowHints();
    for (CComboBox* combo : {grounds, insulations, unheatedZones}) {
        combo->Invalidate();
    }
}

// A floor whose edge is short for its area loses more than the method says.
void CFloorPage::ShowHints() {
    ReadTypedFloat(kFields, kArea);
    ReadTypedFloat(kFields, kPerimeter);
    // The limit is one side of a square of the same area. For 100 m² the hints appear with a
    // perimeter of 9 m but not with 10 m, while a free-standing square floor of that size has 40
    // m.
    const bool shown = GetCurrentTab() == 0 && floorType == FloorType::kGround && std::sqrt(area) > perimeter;
    GetDlgItem(kHintFirst)->ShowWindow(shown);
    GetDlgItem(kHintSecond)->ShowWindow(shown);
}

void CFloorPage::ShowFrames() {
    const CFloor* floor = dynamic_cast<const CFloor*>(GetElement());
    const auto* model = floor != nullptr ? dynamic_cast<const CFloor*>(floor->GetMeasure()) : nullptr;
    // Without a measure to compare with, or with one that is no floor, an empty list of
    // differences is passed.
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    const CFloor::CInputs stored = ShownInputs(model->GetInputs());
    const bool onGround = floorType == FloorType::kGround;
    // Entries 0, 1 and 3 feed the frames for area, U-value and heat capacity; entry 2 has no frame
    // on this page.
    bool construction[4] = {};
    CompareConstruction(*model, construction);
    const bool edgeDiffers = edgeInsulation != stored.edge.present || vertical != stored.edge.vertical ||
                             CompareRounded(edgeDepth, stored.edge.depth, 2) != 0 ||
                             CompareRounded(edgeConductivity, stored.edge.conductivity, 3) != 0 ||
                             CompareRounded(edgeThickness, stored.edge.thickness, 1) != 0;
    // The entries pair up with kFrames by position, so both must be changed together. Values that
    // the page's current floor type does not use are reported as equal: over outdoor air, a
    // different perimeter raises no frame.
    const bool differs[] = {
        floorType != stored.floorType,
        construction[0],
        onGround && CompareRounded(perimeter, stored.perimeter, 1) != 0,
        onGround && CompareRounded(foundation, stored.foundation, 2) != 0,
        construction[1],
        construction[3],
        onGround && (CompareRounded(groundConductivity, stored.ground.conductivity, 1) != 0 ||
                     CompareRounded(groundCapacity, stored.ground.heatCapacity, 0) != 0),
        onGround && edgeDiffers,
        floorType == FloorType::kUnheatedZone && CompareRounded(lossFactor, stored.unheated.factor, 2) != 0,
    };
    ShowDifferenceFrames(kFrames, differs);
}

// A page not shown forgets its items: its floor may be gone; the next fill brings them back.
void CFloorPage::OnDatabaseChanged() {
    CConstructionPage::OnDatabaseChanged();
    const auto* floor = dynamic_cast<const CFloor*>(GetElement());
    if (!IsShownWithElement() || floor == nullptr) {
        // Clearing the three pointers matters because the page does not own the items and would
        // otherwise keep them past a change of the database.
        ground = nullptr;
        insulation = nullptr;
        unheated = nullptr;
        return;
    }
    // The page can have its element before its controls have been exchanged; there are then no
    // lists to refill.
    if (grounds == nullptr) {
        return;
    }
    RefillItemCombo(*grounds, kGroundList, floor->GetGroundConditionName(), ground);
    RefillItemCombo(*insulations, kInsulationList, floor->GetEdgeInsulationName(), insulation);
    RefillItemCombo(*unheatedZones, kUnheatedList, floor->GetUnheatedZoneName(), unheated);
    // The handlers run after all three lists are refilled, since each one that finds a pick goes
    // through OnCtrlChanged, which works on the whole page.
    OnSelectGround();
    OnSelectInsulation();
    OnSelectUnheated();
}

void CFloor::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CFloorPage*>(&page);
    if (own == nullptr) {
        return;
    }
    // The page receives the values in force and not the stored ones, so with an item picked its
    // fields open with the item's numbers.
    const CInputs shown = ShownInputs(inputs);
    own->CopyFrom(*this);
    own->floorType = shown.floorType;
    own->perimeter = shown.perimeter;
    own->foundation = shown.foundation;
    own->ownGround = shown.ground.own;
    own->groundCapacity = shown.ground.heatCapacity;
    own->groundConductivity = shown.ground.conductivity;
    own->ground = shown.ground.item;
    own->edgeInsulation = shown.edge.present;
    own->vertical = shown.edge.vertical;
    own->edgeDepth = shown.edge.depth;
    own->ownInsulation = shown.edge.own;
    own->edgeConductivity = shown.edge.conductivity;
    own->edgeThickness = shown.edge.thickness;
    own->insulation = shown.edge.item;
    own->ownUnheated = shown.unheated.own;
    own->lossFactor = shown.unheated.factor;
    own->unheated = shown.unheated.item;
    // Comes last, because it writes the members set above to the controls and fills the lists from
    // the three item pointers.
    page.SafeUpdateData(false);
}

// The items are not taken back: the floor took them when they were picked.
int CFloor::TakeFromPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CFloorPage*>(&page);
    // Another kind of page has nothing for the floor, which counts as success; 0 is kept for a
    // page whose values fail validation, and the floor is then left untouched.
    if (own == nullptr) {
        return 1;
    }
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    // Starting from a copy keeps whatever is not assigned below, the picked items among them.
    CInputs record = inputs;
    record.floorType = own->floorType;
    record.perimeter = own->perimeter;
    record.foundation = own->foundation;
    const bool groundInForce = ItemInForce(own->ownGround, own->ground);
    const bool insulationInForce = ItemInForce(own->ownInsulation, own->insulation);
    record.ground.own = own->ownGround;
    // With an item in force the field shows the item's number, not the floor's own. TakenValue is
    // therefore given that fact and the stored value along with the page's number.
    record.ground.heatCapacity =
        TakenValue(page, kGroundCapacity, groundInForce, own->groundCapacity, inputs.ground.heatCapacity);
    record.ground.conductivity = TakenValue(page, kGroundConductivity, groundInForce, own->groundConductivity,
                                            inputs.ground.conductivity);
    record.edge.present = own->edgeInsulation;
    record.edge.vertical = own->vertical;
    record.edge.depth = own->edgeDepth;
    record.edge.own = own->ownInsulation;
    record.edge.conductivity = TakenValue(page, kEdgeConductivity, insulationInForce, own->edgeConductivity,
                                          inputs.edge.conductivity);
    record.edge.thickness =
        TakenValue(page, kEdgeThickness, insulationInForce, own->edgeThickness, inputs.edge.thickness);
    record.unheated.own = own->ownUnheated;
    record.unheated.factor = TakenValue(page, kLossFactor, ItemInForce(own->ownUnheated, own->unheated),
                                        own->lossFactor, inputs.unheated.factor);
    bool changed = own->GiveBack(*this);
    // The comparison has to come before SetInputs, after which there would be no old values left
    // to compare with. GiveBack has its own statement above, so it runs whatever the comparison
    // says.
    changed = FloorValuesDiffer(record, inputs) || changed;
    SetInputs(record);
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
