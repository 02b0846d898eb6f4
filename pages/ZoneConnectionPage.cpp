// pages/ZoneConnectionPage.cpp: the zone-connection page's controls, exchange, zone and type
// choices, picks, hour controls and difference frames, and the connection's side of the exchange.
#include "pages/ZoneConnectionPage.h"

#include "envelope/ZoneConnection.h"
#include "model/ElementDocument.h"
#include "model/ElementType.h"
#include "model/Project.h"
#include "model/Rounding.h"
#include "model/SelectInputView.h"
#include "model/Zone.h"
#include "pages/ShownValues.h"
#include "reference/AccLayer.h"

#include <array>

namespace {

constexpr int kArea = 1064;
constexpr int kZones = 1346;
// These four ids don't follow the type order: the radio group goes by the template's order, wall,
// window, ceiling, floor, which is also the row order of kTypeLists.
constexpr int kWall = 1160;
constexpr int kWindow = 1161;
constexpr int kCeiling = 1159;
constexpr int kFloor = 1158;
constexpr int kConstructions = 1038;
constexpr int kOwnConstruction = 1194;
constexpr int kUValue = 1041;
constexpr int kInnerLayers = 1052;
constexpr int kOwnInner = 1193;
constexpr int kInnerCapacity = 1053;
constexpr int kOuterLayers = 1054;
constexpr int kOwnOuter = 1195;
constexpr int kOuterCapacity = 1055;
constexpr int kOpeningArea = 1379;
constexpr int kOpeningHeight = 1327;
constexpr int kPercentOpen = 1378;
constexpr int kPermanent = 1763;
constexpr int kOpeningHours = 1974;
constexpr int kInfiltration = 1328;
constexpr int kUnbalanced = 1760;
constexpr int kInto = 1719;
constexpr int kOutOf = 1720;
constexpr int kFlowOperating = 1723;
constexpr int kFlowOutside = 1724;
constexpr int kFlowOffDays = 1734;
constexpr int kVentilationHours = 1976;
// Group boxes of our own, which the frames surround.
constexpr int kSizeGroup = 3701;
constexpr int kOpeningGroup = 3702;
constexpr int kInfiltrationGroup = 3703;
constexpr int kVentilationGroup = 3704;

// The lists a type's layers and construction come from: panes for a window.
struct CTypeLists {
    int innerList;
    int outerList;
    int constructionList;
};
// Rows stand in type order: wall, window, ceiling, floor. Ceiling and floor share construction
// list 9 but swap their layer lists, because one zone's ceiling is the other's floor: 2 inside and
// 3 outside becomes 3 inside and 2 outside.
constexpr std::array<CTypeLists, 4> kTypeLists{{{1, 1, 6}, {1, 1, 11}, {2, 3, 9}, {3, 2, 9}}};

// A type outside 0 to 3 falls back to the wall's row, so -1 or 4 gives lists 1, 1 and 6 instead of
// reading past the table.
const CTypeLists& ListsOf(int type) {
    return kTypeLists[static_cast<std::size_t>(type >= 0 && type < 4 ? type : 0)];
}

// What the page shows of the values the connection's items give while they are in force.
struct CShownItemValues {
    float uValue;        // [W/(m²K)]
    float innerCapacity; // this side's layer [Wh/(m²K)]
    float outerCapacity; // the twin's layer [Wh/(m²K)]
};

// The inner layer comes from this connection and the outer one from the twin's side. FillPage and
// ShowFrames both go through here, so the page's numbers and the model's are worked out the same
// way before they are compared.
CShownItemValues ShownItemValues(const CZoneConnection& connection) {
    CConstructionData data;
    connection.GetConstructionData(data);
    const CZoneConnection::CLayerSide outer = connection.GetTwinLayerSide();
    const bool window = connection.GetConnectionType() == CZoneConnection::kWindow;
    const CPaneOrConstruction items{data.construction, connection.GetWindowType()};
    return {items.ShownUValue(window, data.ownConstruction, data.uValue),
            ShownValue(data.ownLayer, data.layer, data.heatCapacity, &CAccLayer::GetHeatCapacity),
            ShownValue(outer.ownLayer, outer.layer, outer.heatCapacity, &CAccLayer::GetHeatCapacity)};
}

// These arrays name the controls that belong to a tab. The difference frames are left out, because
// kFrames gives them their own tab number and ShowFrames handles them.
constexpr int kConstructionTab[] = {1568, kWall, kWindow, kCeiling, kFloor, 1178, kConstructions, kOwnConstruction,
                                    1116, kUValue};
constexpr int kLayerTab[] = {1471, kInnerLayers, kOwnInner, 1117, kInnerCapacity,
                             1472, kOuterLayers, kOwnOuter, 1118, kOuterCapacity};
constexpr int kOpeningTab[] = {kOpeningGroup, 1566, kOpeningArea,  1567, kOpeningHeight, 1443,
                               kPercentOpen,  kOpeningHours, 1975, kPermanent};
constexpr int kInfiltrationTab[] = {kInfiltrationGroup, 1571, kInfiltration, 1572};
constexpr int kVentilationTab[] = {kVentilationGroup, kUnbalanced,  kInto, kOutOf, kFlowOperating, kFlowOutside,
                                   1721,              1722,         kFlowOffDays, 1725, kVentilationHours, 1977};
constexpr int kCommentTab[] = {PageControl::kComment};
// The position here is the tab number used in the second column of kFrames and in the tab column
// of kControls. Moving a tab means changing all three, or controls and frames turn up on the wrong
// tab.
constexpr CPageTab kPageTabs[] = {
    {"Inndata konstruksjon", kConstructionTab}, {"Akkumulerende sjikt", kLayerTab},
    {"Åpninger", kOpeningTab},                  {"Infiltrasjon", kInfiltrationTab},
    {"Ventilasjon", kVentilationTab},           {"Kommentar", kCommentTab},
};

// In the order the page checks them when it is left.
constexpr CPageFloatField<CZoneConnectionPage> kFields[] = {
    {kUValue, &CZoneConnectionPage::uValue, 2, 0, 10, 0.2f, 0.001f, 20, "U-verdi"},
    {kInnerCapacity, &CZoneConnectionPage::innerCapacity, 1, 0, 200, 13, 0.1f, 200, "Varmekapasitet innv. sjikt"},
    {kOuterCapacity, &CZoneConnectionPage::outerCapacity, 1, 0, 200, 13, 0.1f, 200, "Varmekapasitet ytre sjikt"},
    {kArea, &CZoneConnectionPage::area, 1, 0, 100000, 10, 0, 100000, "Areal"},
    {kOpeningArea, &CZoneConnectionPage::openingArea, 2, 0, 10000, 2, 0, 5000, "Åpningsareal"},
    {kOpeningHeight, &CZoneConnectionPage::openingHeight, 2, 0, 100, 2, 0, 100, "Åpningshøyde"},
    {kPercentOpen, &CZoneConnectionPage::percentOpen, 1, 0, 100, 25, 0, 100, "Prosent åpen i driftstiden"},
    {kInfiltration, &CZoneConnectionPage::infiltration, 1, 0, 100000, 25, 0, 100000,
     "Luftskifte pga. infiltrasjon"},
    {kFlowOperating, &CZoneConnectionPage::flowOperating, 0, 0, 200000, 100, 0, 1000000, "Luftmengde i driftstiden"},
    {kFlowOutside, &CZoneConnectionPage::flowOutside, 0, 0, 200000, 0, 0, 1000000, "Luftmengde utenfor driftstiden"},
    {kFlowOffDays, &CZoneConnectionPage::flowOffDays, 0, 0, 200000, 0, 0, 1000000, "Luftmengde helg/feriedager"},
};

// Area, U-value, inner and outer heat capacity, opening area, height, percent, permanence and
// hours, infiltration, unbalanced flag, the three flows, direction, ventilation hours.
constexpr CDifferenceFrame kFrames[] = {{2664, -1}, {2660, 0}, {2658, 1}, {2659, 1}, {2661, 2},
                                        {2662, 2},  {2663, 2}, {2665, 2}, {2672, 3}, {2671, 4},
                                        {2668, 4},  {2669, 4}, {2670, 4}, {2667, 4}, {2666, 4}};

// After the empty braces come the tab number, with -1 for controls outside the tabs, and the group
// box that surrounds the control. kGroup starts a radio group, and the next kGroup ends it: kWall
// to kFloor stops at 1178, kInto and kOutOf stop at frame 2667. The radio exchange counts buttons
// in this order, so they can't be rearranged freely. Frames start hidden until ShowFrames finds a
// difference.
constexpr auto kControls = WithNavigation({
    {kSizeGroup, ControlKind::GroupBox, "Størrelse"},
    {IDC_STATIC, ControlKind::Static, "Navn:", 0, {}, -1, kSizeGroup},
    {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kSizeGroup},
    {IDC_STATIC, ControlKind::Static, "Koblet areal [m²]:", 0, {}, -1, kSizeGroup},
    {kArea, ControlKind::Edit, "", 0, {}, -1, kSizeGroup},
    {2664, ControlKind::Frame, "", kHidden, {}, -1, kSizeGroup},
    {IDC_STATIC, ControlKind::GroupBox, "Koblet til sone:"},
    {kZones, ControlKind::ComboBox, "", kSorted},
    {1549, ControlKind::TabControl, ""},
    {1568, ControlKind::GroupBox, "Konstruksjonstype", 0, {}, 0},
    {kWall, ControlKind::RadioButton, "Vegg/dør", kGroup, {}, 0, 1568},
    {kWindow, ControlKind::RadioButton, "Vindu", 0, {}, 0, 1568},
    {kCeiling, ControlKind::RadioButton, "Himling", 0, {}, 0, 1568},
    {kFloor, ControlKind::RadioButton, "Gulv", 0, {}, 0, 1568},
    {1178, ControlKind::GroupBox, "Konstruksjon", kGroup, {}, 0},
    {kConstructions, ControlKind::ComboBox, "", kSorted, {}, 0, 1178},
    {kOwnConstruction, ControlKind::CheckBox, "Egendefinert konstruksjon:", 0, {}, 0, 1178},
    {1116, ControlKind::Static, "Uverdi [W/(m²K)]:", 0, {}, 0, 1178},
    {kUValue, ControlKind::Edit, "", 0, {}, 0, 1178},
    {2660, ControlKind::Frame, "", kHidden, {}, 0, 1178},
    {1471, ControlKind::GroupBox, "Varmelagring Innvendig sjikt", 0, {}, 1},
    {kInnerLayers, ControlKind::ComboBox, "", kSorted, {}, 1, 1471},
    {kOwnInner, ControlKind::CheckBox, "Egendefinert sjikt", 0, {}, 1, 1471},
    {1117, ControlKind::Static, "Effektiv varmekapasitet [Wh/m²K]:", 0, {}, 1, 1471},
    {kInnerCapacity, ControlKind::Edit, "", 0, {}, 1, 1471},
    {2658, ControlKind::Frame, "", kHidden, {}, 1, 1471},
    {1472, ControlKind::GroupBox, "Varmelagring utvendig sjikt (i koblet sone)", 0, {}, 1},
    {kOuterLayers, ControlKind::ComboBox, "", kSorted, {}, 1, 1472},
    {kOwnOuter, ControlKind::CheckBox, "Egendefinert sjikt", 0, {}, 1, 1472},
    {1118, ControlKind::Static, "Effektiv varmekapasitet [Wh/m²K]:", 0, {}, 1, 1472},
    {kOuterCapacity, ControlKind::Edit, "", 0, {}, 1, 1472},
    {2659, ControlKind::Frame, "", kHidden, {}, 1, 1472},
    {kOpeningGroup, ControlKind::GroupBox, "", 0, {}, 2},
    {1566, ControlKind::Static, "Åpningsareal [m²]:", 0, {}, 2, kOpeningGroup},
    {kOpeningArea, ControlKind::Edit, "", 0, {}, 2, kOpeningGroup},
    {2661, ControlKind::Frame, "", kHidden, {}, 2, kOpeningGroup},
    {1567, ControlKind::Static, "Åpningshøyde [m]:", 0, {}, 2, kOpeningGroup},
    {kOpeningHeight, ControlKind::Edit, "", 0, {}, 2, kOpeningGroup},
    {2662, ControlKind::Frame, "", kHidden, {}, 2, kOpeningGroup},
    {1443, ControlKind::Static, "Prosent åpen i driftstiden:", 0, {}, 2, kOpeningGroup},
    {kPercentOpen, ControlKind::Edit, "", 0, {}, 2, kOpeningGroup},
    {2663, ControlKind::Frame, "", kHidden, {}, 2, kOpeningGroup},
    {kPermanent, ControlKind::CheckBox, "Åpningen mellom sonene er permanent (alltid åpen)", 0, {}, 2,
     kOpeningGroup},
    {1975, ControlKind::Static, "Driftstid:", 0, {}, 2, kOpeningGroup},
    {kOpeningHours, ControlKind::Bitmap, "", 0, {}, 2, kOpeningGroup, COpHoursCtrl::kDialsId, OpHoursGeometry::kSize},
    {2665, ControlKind::Frame, "", kHidden, {}, 2, kOpeningGroup},
    {kInfiltrationGroup, ControlKind::GroupBox, "", 0, {}, 3},
    {1571, ControlKind::Static, "Luftskifte pga. infiltrasjon [m³/h]:", 0, {}, 3, kInfiltrationGroup},
    {kInfiltration, ControlKind::Edit, "", 0, {}, 3, kInfiltrationGroup},
    {2672, ControlKind::Frame, "", kHidden, {}, 3, kInfiltrationGroup},
    {1572, ControlKind::Static,
     "Luftskifte som angis her er ukontrollert lufskifte mellom de to sonene. Det antas at infiltrasjonen er "
     "balansert og konstant over året.",
     0, {}, 3, kInfiltrationGroup},
    {kVentilationGroup, ControlKind::GroupBox, "", 0, {}, 4},
    {kUnbalanced, ControlKind::CheckBox, "Ubalansert ventilasjon mellom soner", 0, {}, 4, kVentilationGroup},
    {2671, ControlKind::Frame, "", kHidden, {}, 4, kVentilationGroup},
    {kInto, ControlKind::RadioButton, "Luft stømmer inn i denne sonen", kGroup, {}, 4, kVentilationGroup},
    {kOutOf, ControlKind::RadioButton, "Luft strømmer ut fra denne sonen", 0, {}, 4, kVentilationGroup},
    {2667, ControlKind::Frame, "", kHidden | kGroup, {}, 4, kVentilationGroup},
    {1721, ControlKind::Static, "Luftmengde i driftstiden [m³/h]:", 0, {}, 4, kVentilationGroup},
    {kFlowOperating, ControlKind::Edit, "", 0, {}, 4, kVentilationGroup},
    {2668, ControlKind::Frame, "", kHidden, {}, 4, kVentilationGroup},
    {1722, ControlKind::Static, "Luftmengde utenfor driftstiden [m³/h]:", 0, {}, 4, kVentilationGroup},
    {kFlowOutside, ControlKind::Edit, "", 0, {}, 4, kVentilationGroup},
    {2669, ControlKind::Frame, "", kHidden, {}, 4, kVentilationGroup},
    {1725, ControlKind::Static, "Luftmengde helg/feriedager [m³/h]:", 0, {}, 4, kVentilationGroup},
    {kFlowOffDays, ControlKind::Edit, "", 0, {}, 4, kVentilationGroup},
    {2670, ControlKind::Frame, "", kHidden, {}, 4, kVentilationGroup},
    {1977, ControlKind::Static, "Driftstid:", 0, {}, 4, kVentilationGroup},
    {kVentilationHours, ControlKind::Bitmap, "", 0, {}, 4, kVentilationGroup, COpHoursCtrl::kDialsId,
     OpHoursGeometry::kSize},
    {2666, ControlKind::Frame, "", kHidden, {}, 4, kVentilationGroup},
    {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, 5},
    {PageControl::kHelp, ControlKind::PushButton, "Hjelp"},
});

constexpr CDialogTemplate kTemplate{233, "Sonekobling", {345, 268}, kControls, kDialogChild};

// Rounding to one decimal keeps float noise and digits beyond it from raising a frame: 13.02 and
// 13.04 both count as 13.0. The U-value is compared separately with two decimals.
bool Differs(float a, float b) {
    return CompareRounded(a, b, 1) != 0;
}

} // namespace

CZoneConnectionPage::CZoneConnectionPage(CUiContext& ui, IInputView& view)
    : CElementPage(ui, kTemplate, view, "zone_con", 1549, kPageTabs) {
    // The loop runs over the field table, so a new row in kFields gets its typing handler without
    // a line here.
    for (const auto& field : kFields) {
        On(field.id, Notification::EditChange, &CZoneConnectionPage::OnTyped);
    }
    On(kZones, Notification::SelChange, &CZoneConnectionPage::OnSelectZone);
    for (int id : {kWall, kWindow, kCeiling, kFloor}) {
        On(id, Notification::Clicked, &CZoneConnectionPage::OnType);
    }
    On(kInnerLayers, Notification::SelChange, &CZoneConnectionPage::OnSelectInner);
    On(kOuterLayers, Notification::SelChange, &CZoneConnectionPage::OnSelectOuter);
    On(kConstructions, Notification::SelChange, &CZoneConnectionPage::OnSelectConstruction);
    // The three boxes share one handler, which tells them apart by the notification's id.
    for (int id : {kOwnInner, kOwnOuter, kOwnConstruction}) {
        On(id, Notification::Clicked, &CZoneConnectionPage::OnOwnValue);
    }
    On(kPermanent, Notification::Clicked, &CZoneConnectionPage::OnPermanent);
    On(kUnbalanced, Notification::Clicked, &CZoneConnectionPage::OnUnbalanced);
    On(kInto, Notification::Clicked, &CZoneConnectionPage::OnDirection);
    On(kOutOf, Notification::Clicked, &CZoneConnectionPage::OnDirection);
}

// The result is null when the page has no element or an element of another kind, so callers test
// it before use.
CZoneConnection* CZoneConnectionPage::Connection() const {
    return dynamic_cast<CZoneConnection*>(GetElement());
}

// Attaching the combo boxes comes before anything that fills them. On saving, checks and number
// fields are read and validated; type, direction, zone and items need no reading, because their
// handlers keep the members up to date as the user chooses.
void CZoneConnectionPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    DDX_Control(dx, kConstructions, constructions);
    DDX_Control(dx, kInnerLayers, innerLayers);
    DDX_Control(dx, kOuterLayers, outerLayers);
    DDX_Control(dx, kZones, zones);
    DDX_Check(dx, kOwnInner, ownInner);
    DDX_Check(dx, kOwnOuter, ownOuter);
    DDX_Check(dx, kOwnConstruction, ownConstruction);
    DDX_Check(dx, kUnbalanced, unbalanced);
    DDX_Check(dx, kPermanent, permanent);
    if (dx.saveAndValidate) {
        ValidateFloats(dx, kFields);
        return;
    }
    DDX_Radio(dx, kWall, connectionType);
    DDX_Radio(dx, kInto, direction);
    WriteFloats(kFields);
    FillTypeCombos();
    FillZoneCombo();
    // The hour controls are set up during the first load only. Later loads, such as when another
    // connection is shown, just hand them the new schedules below.
    if (hourControlsCreated == 0) {
        openingHours.Init(kOpeningHours, *this, openingSchedule);
        ventilationHours.Init(kVentilationHours, *this, ventilationSchedule);
        hourControlsCreated = 1;
    }
    openingHours.SetData(openingSchedule);
    ventilationHours.SetData(ventilationSchedule);
    const CZoneConnection* connection = Connection();
    const bool measureCopy = connection != nullptr && connection->IsMeasureCopy();
    // A measure copy keeps the zone and type of its model, so those controls are locked.
    // EnableControls, called next, doesn't touch these ids and so can't unlock them again.
    EnableAll({kZones, kWall, kWindow, kCeiling, kFloor}, !measureCopy);
    EnableControls();
}

// The third combo changes meaning with the type: panes for a window, constructions otherwise. The
// current choice is found by name, so the item members must be set before this runs.
void CZoneConnectionPage::FillTypeCombos() {
    const CTypeLists& lists = ListsOf(connectionType);
    FillItemCombo(*innerLayers, lists.innerList, ItemName(innerLayer));
    FillItemCombo(*outerLayers, lists.outerList, ItemName(outerLayer));
    FillItemCombo(*constructions, lists.constructionList,
                  constructionOrPane.Name(connectionType == CZoneConnection::kWindow));
}

// Every zone of the project but the one that holds the connection; a measure copy's parent is
// its measure, so that it lists them all.
void CZoneConnectionPage::FillZoneCombo() {
    zones->ResetContent();
    const CZoneConnection* connection = Connection();
    IElementDocument* document = connection != nullptr ? connection->GetDocument() : nullptr;
    const auto* project = document != nullptr ? dynamic_cast<const CProject*>(document->GetProject()) : nullptr;
    if (project == nullptr) {
        return;
    }
    std::vector<CInputPage*> all;
    project->GetZones(all);
    for (CInputPage* zone : all) {
        // A zone can't be connected to itself, so the holder is left out.
        if (zone == connection->GetParent()) {
            continue;
        }
        // The combo is sorted, so the text may land anywhere; the returned index is the one that
        // ties the zone to its own line.
        const int index = zones->AddString(zone->GetNameText());
        zones->SetItemDataPtr(index, zone);
    }
    // Selection waits until the list is complete, as later sorted insertions could shift an index
    // chosen earlier. The cast brings connectedZone to the same base pointer that was stored as
    // item data; compared as a plain CZone pointer, the address could differ.
    for (int i = 0; i < zones->GetCount(); ++i) {
        if (zones->GetItemDataPtr(i) == static_cast<CInputPage*>(connectedZone)) {
            zones->SetCurSel(i);
        }
    }
}

// Most handlers end here. The own-value flags are read again before EnableControls, which decides
// from them what is open for typing and also refreshes the difference frames.
void CZoneConnectionPage::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    ownInner = IsChecked(kOwnInner);
    ownOuter = IsChecked(kOwnOuter);
    ownConstruction = IsChecked(kOwnConstruction);
    EnableControls();
}

// The schedules take part in the comparison with the model, so a change of hours has to go through
// EnableControls to update their frames.
void CZoneConnectionPage::OnOpHoursChanged() {
    CInputPropPage::OnOpHoursChanged();
    EnableControls();
}

// The typed number must reach its member first, because OnCtrlChanged leads to ShowFrames, which
// compares the members and not the text in the controls.
void CZoneConnectionPage::OnTyped(CNotify& notify) {
    ReadTypedFloat(kFields, notify.id);
    OnCtrlChanged();
}

void CZoneConnectionPage::OnSelectZone() {
    const int selected = zones->GetCurSel();
    if (selected < 0) {
        return;
    }
    // Item data comes back as an untyped pointer and must first be cast to CInputPage, the type it
    // was stored as, before it may be narrowed to CZone.
    auto* zone = dynamic_cast<CZone*>(static_cast<CInputPage*>(zones->GetItemDataPtr(selected)));
    if (zone == nullptr) {
        return;
    }
    connectedZone = zone;
    if (CZoneConnection* connection = Connection()) {
        // The zone goes to the connection at once; TakeFromPage doesn't carry it over later.
        connection->SetConnectedZone(zone);
    }
    // The base version is enough, since no frame and no enabled state on this page depends on the
    // zone.
    CInputPropPage::OnCtrlChanged();
}

// A wall, ceiling or floor takes the first layers and construction of its lists at once; a
// window keeps its layers and shows its pane. The fields show the values of the items now in
// force.
void CZoneConnectionPage::OnType(CNotify& notify) {
    const int type = notify.id == kWall      ? CZoneConnection::kWall
                     : notify.id == kWindow  ? CZoneConnection::kWindow
                     : notify.id == kCeiling ? CZoneConnection::kCeiling
                                             : CZoneConnection::kFloor;
    // Clicking the type already chosen must change nothing; otherwise the user's layers and
    // construction would be replaced by the first ones of the lists.
    if (type == connectionType) {
        return;
    }
    connectionType = type;
    CZoneConnection* connection = Connection();
    if (type != CZoneConnection::kWindow) {
        const CTypeLists& lists = ListsOf(type);
        innerLayer = dynamic_cast<CAccLayer*>(FirstItem(lists.innerList));
        outerLayer = dynamic_cast<CAccLayer*>(FirstItem(lists.outerList));
        CDatabaseItem* construction = FirstItem(lists.constructionList);
        constructionOrPane.Take(construction, false);
        // The three items take different routes: the inner layer belongs to this connection, the
        // outer layer to the twin, and the construction to both.
        if (connection != nullptr && innerLayer != nullptr) {
            connection->SetDatabaseItem(innerLayer);
        }
        GiveOuterLayer(outerLayer);
        GiveConstruction(construction);
    }
    // The combos look up their selection by the names of the items, so they are refilled after the
    // new items are in place, and the value fields follow from the same items.
    FillTypeCombos();
    ShowItemValues();
    if (connection != nullptr) {
        // The type is handed over here because TakeFromPage doesn't set it; it reads the
        // connection's type to decide whether a construction or a pane is in force.
        connection->SetType(type);
    }
    OnCtrlChanged();
}

// Switched off, the value shows its item's again: that is the one in force now.
void CZoneConnectionPage::OnOwnValue(CNotify& notify) {
    // The order matters: OnCtrlChanged reads the box into its flag, and ShowItemValue then tests
    // that flag.
    OnCtrlChanged();
    ShowItemValue(notify.id);
}

// An own value that is switched on is left as typed. With ownInner at 0 and a layer of 13
// Wh/(m²K), the inner field is set to 13; with ownInner at 1, or without a layer, it keeps its
// number.
void CZoneConnectionPage::ShowItemValue(int ownId) {
    switch (ownId) {
    case kOwnConstruction:
        if (ownConstruction == 0 &&
            constructionOrPane.GetUValue(connectionType == CZoneConnection::kWindow, uValue)) {
            WriteFloat(kFields, kUValue);
        }
        break;
    case kOwnInner:
        if (ownInner == 0 && innerLayer != nullptr) {
            innerCapacity = innerLayer->GetHeatCapacity();
            WriteFloat(kFields, kInnerCapacity);
        }
        break;
    case kOwnOuter:
        if (ownOuter == 0 && outerLayer != nullptr) {
            outerCapacity = outerLayer->GetHeatCapacity();
            WriteFloat(kFields, kOuterCapacity);
        }
        break;
    }
}

void CZoneConnectionPage::ShowItemValues() {
    for (int id : {kOwnConstruction, kOwnInner, kOwnOuter}) {
        ShowItemValue(id);
    }
}

// What this page calls the outer layer is the inner layer of the twin in the connected zone, so an
// existing twin takes the item directly. Without one the item is kept in this connection's pending
// outer side, with the flag and capacity already there left unchanged. A null item is ignored, so
// an empty list doesn't clear the present layer.
void CZoneConnectionPage::GiveOuterLayer(CAccLayer* item) {
    CZoneConnection* connection = Connection();
    if (connection == nullptr || item == nullptr) {
        return;
    }
    if (CZoneConnection* twin = connection->GetTwin()) {
        twin->SetDatabaseItem(item);
        return;
    }
    CZoneConnection::CLayerSide side = connection->GetTwinLayerSide();
    side.layer = item;
    connection->SetTwinLayerSide(side);
}

// Both zones share one physical construction, so the twin gets the same item; otherwise the two
// sides would calculate with different U-values.
void CZoneConnectionPage::GiveConstruction(CDatabaseItem* item) {
    CZoneConnection* connection = Connection();
    if (connection == nullptr || item == nullptr) {
        return;
    }
    connection->SetDatabaseItem(item);
    if (CZoneConnection* twin = connection->GetTwin()) {
        twin->SetDatabaseItem(item);
    }
}

void CZoneConnectionPage::OnSelectInner() {
    if (!PickItem(*innerLayers, ownInner, innerLayer)) {
        return;
    }
    // Without a layer the field keeps its present number instead of dropping to zero.
    innerCapacity = innerLayer != nullptr ? innerLayer->GetHeatCapacity() : innerCapacity;
    WriteFloat(kFields, kInnerCapacity);
    OnCtrlChanged();
}

void CZoneConnectionPage::OnSelectOuter() {
    // While an own capacity is in force the list has no say, and an index below zero means that
    // nothing is selected.
    if (ownOuter != 0 || outerLayers->GetCurSel() < 0) {
        return;
    }
    outerLayer = static_cast<CAccLayer*>(SelectedItem(*outerLayers));
    GiveOuterLayer(outerLayer);
    outerCapacity = outerLayer != nullptr ? outerLayer->GetHeatCapacity() : outerCapacity;
    WriteFloat(kFields, kOuterCapacity);
    OnCtrlChanged();
}

void CZoneConnectionPage::OnSelectConstruction() {
    if (ownConstruction != 0 || constructions->GetCurSel() < 0) {
        return;
    }
    CDatabaseItem* item = SelectedItem(*constructions);
    const bool window = connectionType == CZoneConnection::kWindow;
    // The window flag tells whether the item is a pane or a construction. It must match the list
    // the combo was filled from, and both follow connectionType.
    constructionOrPane.Take(item, window);
    GiveConstruction(item);
    constructionOrPane.GetUValue(window, uValue);
    WriteFloat(kFields, kUValue);
    OnCtrlChanged();
}

void CZoneConnectionPage::OnPermanent() {
    // OnCtrlChanged rereads just the three own-value flags, so this one has to be read before it;
    // EnableControls and the frames depend on it. The hour dial is redrawn afterwards, once its
    // enabled state has changed.
    permanent = IsChecked(kPermanent);
    OnCtrlChanged();
    openingHours.Invalidate();
}

void CZoneConnectionPage::OnUnbalanced() {
    // The flag is read before the controls are enabled from it, and the ventilation dial is
    // redrawn after that.
    unbalanced = IsChecked(kUnbalanced);
    OnCtrlChanged();
    ventilationHours.Invalidate();
}

void CZoneConnectionPage::OnDirection(CNotify& notify) {
    // Direction 0 is air into this zone and 1 is air out of it, the same order as the two radio
    // buttons.
    const int value = notify.id == kOutOf ? 1 : 0;
    if (value == direction) {
        return;
    }
    direction = value;
    OnCtrlChanged();
}

// A window has no storing layers, so its layer controls are closed. For the rest, list and number
// field exclude each other: with ownInner at 0 the layer list is open and the capacity field
// closed, and with 1 it is the other way round. The flows need unbalanced ventilation, and a
// permanent opening has no use for a percentage or hours. Frames and tab controls come last, so
// callers get them updated too.
void CZoneConnectionPage::EnableControls() {
    const bool stores = connectionType != CZoneConnection::kWindow;
    EnableAll({1471, kOwnInner, 1472, kOwnOuter}, stores);
    innerLayers->EnableWindow(stores && ownInner == 0);
    EnableAll({kInnerCapacity, 1117}, stores && ownInner != 0);
    outerLayers->EnableWindow(stores && ownOuter == 0);
    EnableAll({kOuterCapacity, 1118}, stores && ownOuter != 0);
    constructions->EnableWindow(ownConstruction == 0);
    EnableAll({kUValue, 1116}, ownConstruction != 0);
    EnableAll({kInto, kOutOf, kFlowOffDays, kFlowOperating, kFlowOutside, 1721, 1722, 1725, kVentilationHours, 1977},
              unbalanced != 0);
    EnableAll({1443, kPercentOpen, kOpeningHours, 1975}, permanent == 0);
    ShowFrames();
    ShowTabControls();
}

// The outer heat capacity is compared with the model's twin, the side that holds it.
void CZoneConnectionPage::ShowFrames() {
    const CZoneConnection* connection = Connection();
    const auto* model = connection != nullptr ? dynamic_cast<const CZoneConnection*>(connection->GetMeasure()) : nullptr;
    // A connection without a model has nothing to differ from, and the empty list leaves no frame
    // marked.
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    const CShownItemValues stored = ShownItemValues(*model);
    const CZoneConnection::COpening& opening = model->GetOpening();
    const CZoneConnection::CTransfer& transfer = model->GetTransfer();
    // The fifteen results must stand in the row order of kFrames, since a result is matched to its
    // frame by position. Permanence and opening hours share one frame, so they are joined into a
    // single result.
    const bool differs[] = {
        Differs(area, model->GetArea()),
        CompareRounded(uValue, stored.uValue, 2) != 0,
        Differs(innerCapacity, stored.innerCapacity),
        Differs(outerCapacity, stored.outerCapacity),
        Differs(openingArea, opening.area),
        Differs(openingHeight, opening.height),
        Differs(percentOpen, opening.percentOpen),
        permanent != opening.alwaysOpen || openingSchedule != opening.schedule,
        Differs(infiltration, transfer.infiltration),
        unbalanced != transfer.overflow,
        Differs(flowOperating, transfer.operatingHours),
        Differs(flowOutside, transfer.nonOperatingHours),
        Differs(flowOffDays, transfer.offDays),
        direction != transfer.direction,
        ventilationSchedule != transfer.schedule,
    };
    ShowDifferenceFrames(kFrames, differs);
}

// A page not shown forgets its items: its connection may be gone; the next fill brings them back.
void CZoneConnectionPage::OnDatabaseChanged() {
    const CZoneConnection* connection = Connection();
    if (!IsShownWithElement() || connection == nullptr) {
        innerLayer = outerLayer = nullptr;
        constructionOrPane = {};
        return;
    }
    // The combos are null until the first exchange has attached them, so there is nothing to
    // refill yet.
    if (innerLayers == nullptr) {
        return;
    }
    const CTypeLists& lists = ListsOf(connectionType);
    const CZoneConnection::CLayerSide outer = connection->GetTwinLayerSide();
    // The items are found again by the names that the connection and its twin hold, not by the
    // page's own members, which may date from before the change.
    RefillItemCombo(*innerLayers, lists.innerList, connection->GetLayerName(), innerLayer);
    RefillItemCombo(*outerLayers, lists.outerList, ItemName(outer.layer), outerLayer);
    const bool window = connectionType == CZoneConnection::kWindow;
    FillItemCombo(*constructions, lists.constructionList,
                  window ? connection->GetWindowTypeName() : connection->GetConstructionName());
    constructionOrPane.Take(SelectedItem(*constructions), window);
    // Running the pick handlers again brings new item values to the fields and the refilled items
    // to the model. The outer and construction handlers return at once where an own value is in
    // force, so typed numbers survive.
    OnSelectInner();
    OnSelectOuter();
    OnSelectConstruction();
}

void CZoneConnection::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CZoneConnectionPage*>(&page);
    if (own == nullptr) {
        return;
    }
    CConstructionData data;
    GetConstructionData(data);
    const CLayerSide outer = GetTwinLayerSide();
    const CShownItemValues shown = ShownItemValues(*this);
    own->name = GetNameText();
    own->comment = GetComment();
    own->area = GetArea();
    own->connectionType = type;
    own->openingArea = opening.area;
    own->openingHeight = opening.height;
    own->percentOpen = opening.percentOpen;
    own->infiltration = transfer.infiltration;
    own->innerCapacity = shown.innerCapacity;
    own->ownInner = data.ownLayer;
    own->innerLayer = data.layer;
    own->outerCapacity = shown.outerCapacity;
    own->ownOuter = outer.ownLayer;
    own->outerLayer = outer.layer;
    own->uValue = shown.uValue;
    own->ownConstruction = data.ownConstruction;
    // Both the construction and the pane are handed over, so the page still has the other one when
    // the type changes.
    own->constructionOrPane = {data.construction, windowType};
    own->connectedZone = connectedZone;
    own->unbalanced = transfer.overflow;
    own->direction = transfer.direction;
    own->flowOperating = transfer.operatingHours;
    own->flowOutside = transfer.nonOperatingHours;
    own->flowOffDays = transfer.offDays;
    own->permanent = opening.alwaysOpen;
    own->openingSchedule = opening.schedule;
    own->ventilationSchedule = transfer.schedule;
    // This must follow the assignments, as the load exchange fills combos, dials and frames from
    // those members.
    page.SafeUpdateData(false);
}

// Both twins take the shared values; this side keeps its inner layer values and its comment, the
// twin takes the outer ones and the opposite direction. Without a twin the outer values stay
// pending.
int CZoneConnection::TakeFromPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CZoneConnectionPage*>(&page);
    if (own == nullptr) {
        return 1;
    }
    if (!page.SafeUpdateData(true)) {
        // A rejected field ends the take before anything in the model has been touched, and 0
        // tells the caller so.
        return 0;
    }
    // Starting from copies keeps members the page doesn't show, and leaves the stored opening and
    // transfer untouched for the comparison below.
    COpening typedOpening = opening;
    typedOpening.area = own->openingArea;
    typedOpening.height = own->openingHeight;
    typedOpening.percentOpen = own->percentOpen;
    typedOpening.alwaysOpen = own->permanent;
    typedOpening.schedule = own->openingSchedule;
    CTransfer typedTransfer = transfer;
    typedTransfer.infiltration = own->infiltration;
    typedTransfer.overflow = own->unbalanced;
    // The value is held to 0 or 1, because the twin's direction is later worked out as 1 minus
    // this.
    typedTransfer.direction = own->direction == 1 ? 1 : 0;
    typedTransfer.operatingHours = own->flowOperating;
    typedTransfer.nonOperatingHours = own->flowOutside;
    typedTransfer.offDays = own->flowOffDays;
    typedTransfer.schedule = own->ventilationSchedule;
    CConstructionData data;
    GetConstructionData(data);
    const CConstructionData before = data;
    const CLayerSide outerBefore = GetTwinLayerSide();
    // The number fields may be showing an item's value instead of an own one. TakenValue is
    // therefore told whether an item is in force and gets both the page's number and the stored
    // one.
    const bool constructionInForce = own->constructionOrPane.IsInForce(type == kWindow, own->ownConstruction);
    data.uValue = TakenValue(page, kUValue, constructionInForce, own->uValue, data.uValue);
    data.ownConstruction = own->ownConstruction;
    data.heatCapacity = TakenValue(page, kInnerCapacity, ItemInForce(own->ownInner, own->innerLayer),
                                   own->innerCapacity, data.heatCapacity);
    data.ownLayer = own->ownInner;
    const float outerCapacity = TakenValue(page, kOuterCapacity, ItemInForce(own->ownOuter, own->outerLayer),
                                           own->outerCapacity, outerBefore.heatCapacity);
    // The comparison must come before the setters; once they have run, the stored values equal the
    // typed ones and no change would be found. Zone and type are missing here because the page
    // hands them over when they are chosen.
    const bool changed =
        own->name != GetNameText() || own->comment != GetComment() || own->area != GetArea() ||
        data.uValue != before.uValue || data.ownConstruction != before.ownConstruction ||
        data.heatCapacity != before.heatCapacity || data.ownLayer != before.ownLayer ||
        outerCapacity != outerBefore.heatCapacity || own->ownOuter != outerBefore.ownLayer ||
        typedOpening.area != opening.area || typedOpening.height != opening.height ||
        typedOpening.percentOpen != opening.percentOpen || typedOpening.alwaysOpen != opening.alwaysOpen ||
        typedOpening.schedule != opening.schedule || typedTransfer.infiltration != transfer.infiltration ||
        typedTransfer.overflow != transfer.overflow || typedTransfer.direction != transfer.direction ||
        typedTransfer.operatingHours != transfer.operatingHours ||
        typedTransfer.nonOperatingHours != transfer.nonOperatingHours ||
        typedTransfer.offDays != transfer.offDays || typedTransfer.schedule != transfer.schedule;
    SetConstructionData(data);
    // The outer layer itself stays as it was, since GiveOuterLayer has already delivered a new
    // choice; the own-value flag and capacity are what changes here.
    SetTwinLayerSide({outerBefore.layer, own->ownOuter, outerCapacity});
    SetComment(own->comment);
    // The twin may be null, and then this side alone takes the shared values.
    for (CZoneConnection* side : {this, twin}) {
        if (side == nullptr) {
            continue;
        }
        side->SetName(own->name);
        side->SetArea(own->area);
        side->SetOpening(typedOpening);
        side->SetTransfer(typedTransfer);
    }
    if (twin != nullptr) {
        CConstructionData twinData;
        // The twin's data is read after SetTwinLayerSide has run, so writing it back keeps the
        // outer capacity just taken. Read earlier, it would restore the old one.
        twin->GetConstructionData(twinData);
        twinData.uValue = TakenValue(page, kUValue, constructionInForce, own->uValue, twinData.uValue);
        twinData.ownConstruction = own->ownConstruction;
        twin->SetConstructionData(twinData);
        // The loop gave both sides the same direction, so the twin's is turned here: air out of
        // this zone, 1, is air into the other, 0. Done before the loop, it would be overwritten.
        twin->transfer.direction = 1 - typedTransfer.direction;
        if (ISelectInputView* view = GetDocument() != nullptr ? GetDocument()->GetSelectInputView() : nullptr) {
            // The twin has taken the new name too, so its text in the input view is refreshed when
            // the document has such a view.
            view->UpdateElementText(*twin);
        }
    }
    // Leaving the page without a change must not mark the document as modified, even though the
    // setters above have run.
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
