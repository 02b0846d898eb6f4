// pages/VAVPage.cpp: the VAV page's controls, exchange, enabling and difference frames, and the
// variable-air-volume element's side of the exchange.
#include "pages/VAVPage.h"

#include "model/Calendar.h"
#include "model/Rounding.h"
#include "pages/AirUnitControls.h"
#include "pages/OpHoursGeometry.h"
#include "ventilation/VAV.h"

namespace {

using namespace AirUnitControls;

constexpr int kTabs = 1549;
constexpr int kCo2Control = 2054;
constexpr int kCo2Level = 1089;
constexpr int kTempControl = 2055;
constexpr int kRoomTemp = 1094;
constexpr int kControlGroup = 3901; // group box of our own
constexpr int kInformationIcon = 32516;

// What follows the check box for a separate summer temperature: its edit, both sliders, their
// labels and month texts. The check box, 1366, is left out, since greying it would leave no way to
// switch the group on again.
constexpr int kSummer[] = {1083, 1109, 1511, 1364, 1510, 1483, 1486};
// Follows check box 2505, which is left out for the same reason.
constexpr int kReduced[] = {2506, 2509, 2508, 2511, 2510};
// Follows check box 2507: the two flows and two SFP factors for evaluation, with their labels.
constexpr int kEvaluation[] = {1600, 1601, 1082, 1093, 2647, 2649, 2648, 2650};

// The tab lists name the controls that change with the tab. The hidden difference frames, such as
// 2565, are not among them; kFrames gives their tab instead.
constexpr int kFlowTab[] = {2105, 1419, 2107, 1421, 1418, 1422, 1420, 1423, 1627, 1626, 1629, 1628,
                            1631, 1630, 1633, 1632, 2505, 2506, 2509, 2508, 2511, 2510, 2101, 2507,
                            1600, 1082, 1601, 1093, 2644, 2652, 2647, 2649, 2648, 2650};
constexpr int kTemperatureTab[] = {1363, 1084, 1366, 1083, 1364, 1109, 1483, 1510, 1511, 1486};
constexpr int kTimeTab[] = {1881, 2104, 2236};
constexpr int kComponentsTabIds[] = {1987, 1087, 1948, 1090, 2628, 2627, 1993, 1986, 1992, 1985, 1981,
                                     1988, 1088, 1949, 1091, 2629, 2630, 1995, 1326, 1994, 1325, 1982,
                                     1989, 1085, 1186, 1086, 1454, 1092, 1452, 2080, 1588, 2100, 1488,
                                     1591, 1489, 2501, 2503, 2502, 2504, 1453, 2359};
constexpr int kHeatPumpTabIds[] = {2377, 2378, 2379, 2380, 1095, 2601, 1768,
                                   1769, 2381, 2382, 2383, 2600, 2384, 2385};
constexpr int kNightTabIds[] = {1735, 1736, 1330, 2084, 2087, 2085, 2088, 2086, 1746, 1733, 1747,
                                2097, 2096, 2089, 2092, 2090, 1760, 2095, 1641, 1642, 2094, 1737};
constexpr int kCommentTab[] = {PageControl::kComment};
// The position here is the tab number used in kControls and kFrames, from 0 for "Luftmengde" to 5
// for "Nattkjøling" and 6 for "Kommentar". A tab inserted in the middle shifts the numbers in
// both.
constexpr CPageTab kPageTabs[] = {
    {"Luftmengde", kFlowTab},           {"Tilluftstemp.", kTemperatureTab}, {"Driftstid", kTimeTab},
    {"Komponenter", kComponentsTabIds}, {"Avtrekksvp.", kHeatPumpTabIds},   {"Nattkjøling", kNightTabIds},
    {"Kommentar", kCommentTab},
};

using V = CVavValues;
// In the order the page checks them when it is left.
constexpr auto kFields =
    Joined(Joined(std::to_array<CPageFloatField<V>>({
                      {kCo2Level, &V::co2Level, 0, 0, 10000, 800, 100, 5000, "Grenseveride CO2-nivå"},
                      {kRoomTemp, &V::roomTemp, 1, 0, 100, 23, 0, 50, "Grenseverdi romlufttemperatur"},
                      {1419, &V::maxAirflow, 2, 0, 500, 10, 0, 500, "Maks. luftmengde i driftstid"},
                      {1421, &V::minAirflow, 2, 0, 500, 10, 0, 500, "Min. luftmengde i driftstid"},
                      {1422, &V::airflowOutside, 2, 0, 500, 10, 0, 500, "Luftmengden utenfor driftstid"},
                      {1423, &V::airflowHoliday, 2, 0, 500, 10, 0, 500, "Luftmengde helg/ferie"},
                      {2508, &V::airflowReduced, 2, 0, 500, 10, 0, 500, "redusert luftmengde"},
                      {1082, &V::normAirOn, 2, 0, 500, 10, 0, 500, "luftmengde ventilasjon"},
                      {1093, &V::normAirOff, 2, 0, 500, 10, 0, 500, "luftmengde ventilasjon"},
                      {2647, &V::normSfpOn, 2, 0, 20, 1.5f, 0, 20, "SFP-faktor vifter"},
                      {2648, &V::normSfpOff, 2, 0, 20, 1.5f, 0, 20, "SFP-faktor vifter"},
                      {2506, &V::reducedExtTemp, 1, -50, 10, -10, -50, 10, "Utemperatur redusert luftmengde"},
                  }),
                  ComponentFields<V>(1092)),
           Joined(NightLimitFields<V>(),
                  std::to_array<CPageFloatField<V>>({
                      {1733, &V::airflowNightCooling, 2, 0, 500, 10, 0, 1000, "Luftmengder ved nattkjøling"},
                  })));
// Checked last; typing in them only marks the page.
constexpr CPageFloatField<CExtractHeatPump> kHeatPumpFields[] = {
    {2378, &CExtractHeatPump::minTemp, 1, -30, 20, 0, -30, 20, "Minimum avkasttemperatur"},
    {1095, &CExtractHeatPump::efficiency, 2, 0, 20, 0, 0, 20, "Effektfaktor avtrekksvarmepumpe"},
    {2601, &CExtractHeatPump::lossFactorTapWater, 2, 0, 1, 0, 0, 1, "tapsfaktor avtrekksvarmepumpe"},
    {1768, &CExtractHeatPump::lossFactorRoomHeating, 2, 0, 1, 0, 0, 1, "tapsfaktor avtrekksvarmepumpe"},
    {1769, &CExtractHeatPump::lossFactorHeatingCoil, 2, 0, 1, 0, 0, 1, "tapsfaktor avtrekksvarmepumpe"},
};
// Pairs an airflow edit, typed per square metre, with the text that shows the flow for the floor
// area: 1419 is shown in 1627, 2508 in 2510. The evaluation flows 1082 and 1093 have no such text.
constexpr CFlowDisplay kFlowDisplays[] = {{1419, 1627}, {1421, 1629}, {1422, 1631},
                                          {1423, 1633}, {2508, 2510}, {1733, 2097}};
// Adds the two regulation choices, CO2 and room temperature, to the check boxes the air unit pages
// share.
constexpr auto kChecks = Joined(SharedChecks<V>(), std::to_array<CCheckField<V>>({
                                                       {kCo2Control, &V::co2ControlOn, false},
                                                       {kTempControl, &V::tempControlOn, false},
                                                   }));
// An entry ties a slider to its month value and to the text that names the month: slider 1483 sets
// firstSummerMonth and its name appears in 1109.
constexpr CMonthSlider<V> kSliders[] = {{1483, &V::firstSummerMonth, 1109, kMonthNames},
                                        {1486, &V::lastSummerMonth, 1511, kMonthNames}};
constexpr int kFlowEdits[] = {1419, 1421, 1422, 1423};
// The heat pump tab's ids without the first, 2377, which therefore stays out of what is enabled
// and disabled as a group. A control added to the tab list must be added here too if it is to
// follow the group.
constexpr int kHeatPumpControls[] = {2378, 2379, 2380, 1095, 2601, 1768, 1769,
                                     2381, 2382, 2383, 2600, 2384, 2385};
// Likewise the night cooling tab's ids without the first, 1735.
constexpr int kNightControls[] = {1736, 1330, 2084, 2087, 2085, 2088, 2086, 1746, 1733, 1747, 2097,
                                  2096, 2089, 2092, 2090, 1760, 2095, 1641, 1642, 2094, 1737};

// Gathers the tables above for the base class. The entries are matched by position, so their order
// must follow CAirUnitLayout. The closing 1092 is the id also given to ComponentFields and
// ComponentsTab; the three must stay the same.
const CAirUnitLayout<V> kLayout{kFields,    kHeatPumpFields,   kFlowDisplays,  kChecks, kSliders,
                                kFlowEdits, kHeatPumpControls, kNightControls, 1092};

// CO2 limit; room-temperature limit; flows; supply temperature; operating time; heating coil;
// cooling coil; fans; heat recovery; contamination; heat pump; night cooling.
constexpr CDifferenceFrame kFrames[] = {{2561, -1}, {2562, -1}, {2565, 0}, {2556, 1}, {2557, 2}, {2558, 3},
                                        {2559, 3},  {2560, 3},  {2563, 3}, {2564, 3}, {2598, 4}, {2566, 5}};

// Joined takes two tables at a time, hence the nesting. The ids passed to the shared builders must
// agree with the tables above: 2563 and 2564 are the heat recovery and contamination frames of
// kFrames, 2566 its night cooling frame, and 1095 the efficiency edit of kHeatPumpFields. Entries
// with -1 belong to no tab and stay visible beside them.
constexpr auto kControls = Joined(
    Joined(
        WithNavigation({
            {IDC_STATIC, ControlKind::Static, "Navn:"},
            {PageControl::kName, ControlKind::Edit},
            {kControlGroup, ControlKind::GroupBox, "Luftmengde reguleres for å:"},
            {kCo2Control, ControlKind::CheckBox, "Holde CO2-nivået under [PPM]:", 0, {}, -1, kControlGroup},
            {kCo2Level, ControlKind::Edit, "", 0, {}, -1, kControlGroup},
            {2561, ControlKind::Frame, "", kHidden, {}, -1, kControlGroup},
            {kTempControl, ControlKind::CheckBox, "Holde romlufttemp. under [°C]:", 0, {}, -1, kControlGroup},
            {kRoomTemp, ControlKind::Edit, "", 0, {}, -1, kControlGroup},
            {2562, ControlKind::Frame, "", kHidden, {}, -1, kControlGroup},
            {kTabs, ControlKind::TabControl, ""},
            // Luftmengde
            {2105, ControlKind::Static, "Maks. luftmengde i driftstid [m³/hm²]:", 0, {}, 0},
            {1419, ControlKind::Edit, "", 0, {}, 0},
            {1626, ControlKind::Static, "Luftmengde ved gitt gulvareal:", 0, {}, 0},
            {1627, ControlKind::Static, "", 0, {}, 0},
            {2107, ControlKind::Static, "Min. luftmengde i driftstid [m³/hm²]:", 0, {}, 0},
            {1421, ControlKind::Edit, "", 0, {}, 0},
            {1628, ControlKind::Static, "Luftmengde ved gitt gulvareal:", 0, {}, 0},
            {1629, ControlKind::Static, "", 0, {}, 0},
            {1418, ControlKind::Static, "Luftmengde utenfor driftstid [m³/hm²]:", 0, {}, 0},
            {1422, ControlKind::Edit, "", 0, {}, 0},
            {1630, ControlKind::Static, "Luftmengde ved gitt gulvareal:", 0, {}, 0},
            {1631, ControlKind::Static, "", 0, {}, 0},
            {1420, ControlKind::Static, "Luftmengde helg/ferie [m³/hm²]:", 0, {}, 0},
            {1423, ControlKind::Edit, "", 0, {}, 0},
            {1632, ControlKind::Static, "Luftmengde ved gitt gulvareal:", 0, {}, 0},
            {1633, ControlKind::Static, "", 0, {}, 0},
            {2505, ControlKind::CheckBox, "Redusert luftmengde når utetemperaturen er under [°C]:", 0, {}, 0},
            {2506, ControlKind::Edit, "", 0, {}, 0},
            {2509, ControlKind::Static, "Redusert luftmengde [m³/hm²]:", 0, {}, 0},
            {2508, ControlKind::Edit, "", 0, {}, 0},
            {2511, ControlKind::Static, "Luftmengde ved gitt gulvareal:", 0, {}, 0},
            {2510, ControlKind::Static, "", 0, {}, 0},
            {2101,
             ControlKind::Static,
             "For at programmet skal beregne realistiske luftmengder for VAV-anlegget bør bygningen deles "
             "opp i "
             "enkeltrom eller soner.",
             0,
             {},
             0},
            {2507,
             ControlKind::CheckBox,
             "Separate luftmengder for bruk under evaluering og energimerking",
             0,
             {},
             0},
            {1600, ControlKind::Static, "Luftmengde i driftstiden [m³/hm²]:", 0, {}, 0},
            {1082, ControlKind::Edit, "", 0, {}, 0},
            {1601, ControlKind::Static, "Luftmengde utenfor driftstiden [m³/hm²]:", 0, {}, 0},
            {1093, ControlKind::Edit, "", 0, {}, 0},
            {2649, ControlKind::Static, "SFP-faktor i driftstiden [kW/m³/s]:", 0, {}, 0},
            {2647, ControlKind::Edit, "", 0, {}, 0},
            {2650, ControlKind::Static, "SFP utenfor driftstiden [kW/m³/s]:", 0, {}, 0},
            {2648, ControlKind::Edit, "", 0, {}, 0},
            {2644, ControlKind::Static, "", 0, {}, 0},
            {2652, ControlKind::Static, "", 0, {}, 0},
            {2565, ControlKind::Frame, "", kHidden, {}, 0},
            // Tilluftstemp.
            {1363, ControlKind::Static, "Normal tillufttemperatur [°C]:", 0, {}, 1},
            {1084, ControlKind::Edit, "", 0, {}, 1},
            {1366, ControlKind::CheckBox, "Annen tillufttemp. sommer [°C]:", 0, {}, 1},
            {1083, ControlKind::Edit, "", 0, {}, 1},
            {1364, ControlKind::Static, "Første sommermåned:", 0, {}, 1},
            {1109, ControlKind::Static, "", 0, {}, 1},
            {1483, ControlKind::Slider, "", 0, {}, 1},
            {1510, ControlKind::Static, "Siste sommermåned:", 0, {}, 1},
            {1511, ControlKind::Static, "", 0, {}, 1},
            {1486, ControlKind::Slider, "", 0, {}, 1},
            {2556, ControlKind::Frame, "", kHidden, {}, 1},
            // Driftstid
            {1881, ControlKind::Bitmap, "", 0, {}, 2, 0, COpHoursCtrl::kDialsId, OpHoursGeometry::kSize},
            {2557, ControlKind::Frame, "", kHidden, {}, 2},
            {2236, ControlKind::Icon, "", 0, {}, 2, 0, kInformationIcon, {32, 32}},
            {2104,
             ControlKind::Static,
             "Ved evaluering mot byggeforskrifter og energimerking vil programmet bruke driftstiden gitt i "
             "tillegg A i NS 3031:2014. Ved andre simuleringer brukes driftstiden gitt her.",
             0,
             {},
             2},
        }),
        Joined(Joined(ComponentsTab(1092, 2563, 2564), ComponentFrames()), HeatPumpTab(1095))),
    Joined(NightTabHead("Luftmengde [m³/hm²]:"), NightTabTail(2566)));

constexpr CDialogTemplate kTemplate{235, "VAV Ventilasjon", {345, 360}, kControls, kDialogChild};

} // namespace

// Connects no notifications of its own; the base class learns the page's controls from kLayout and
// kPageTabs.
CVAVPage::CVAVPage(CUiContext& ui, IInputView& view)
    : CAirUnitPage<CVavValues>(ui, kTemplate, view, "vav", kPageTabs, kLayout) {}

void CVAVPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    // Moves the values between controls and members in the direction dx gives. It must come before
    // EnableControls, which decides from the members and not from the controls.
    ExchangeShared(dx);
    // Enabling is redone only when the page is filled; while values are being read back the
    // controls keep their state.
    if (!dx.saveAndValidate) {
        EnableControls();
    }
}

// Brings the page in line with values: first what can be edited, then the frames, the tab and the
// note. It reads the switches from values, so these must be up to date when it is called. With
// reducedAirOn at 0, for example, 2506 and 2508 are greyed with their labels while the check box
// 2505 stays usable.
void CVAVPage::EnableControls() {
    GetDlgItem(kCo2Level)->EnableWindow(values.co2ControlOn != 0);
    GetDlgItem(kRoomTemp)->EnableWindow(values.tempControlOn != 0);
    EnableCoils(true);
    EnableRecovery(true);
    EnableAll(kSummer, values.summerSupplyTempOn != 0);
    EnableHeatPump(true);
    EnableNightCooling(true);
    EnableAll(kReduced, values.reducedAirOn != 0);
    EnableAll(kEvaluation, values.normValuesOn != 0);
    ShowFrames();
    ShowTabControls();
    ShowNormNote();
}

// Compares what the page holds now, not what the element last stored, with the model element. A
// setting governed by a switch counts only while the switch is on, so a leftover value behind an
// unticked box raises no frame.
void CVAVPage::ShowFrames() {
    // Null when there is no model element or it is not a CVAV. There is nothing to compare with
    // then, and an empty set of results is passed.
    const auto* model = dynamic_cast<const CVAV*>(ModelElement());
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    const V& m = model->GetValues();
    const V& v = values;
    // With the control on in both, 800 against 1000 PPM differs; with it off in both, the same
    // levels do not. If only one has it on, that alone is a difference. The last argument of
    // Differs matches the decimals kFields gives the value: 0 here, 1 for temperatures, 2 for
    // airflows.
    const bool co2 =
        v.co2ControlOn != m.co2ControlOn || (v.co2ControlOn != 0 && Differs(v.co2Level, m.co2Level, 0));
    const bool room =
        v.tempControlOn != m.tempControlOn || (v.tempControlOn != 0 && Differs(v.roomTemp, m.roomTemp, 1));
    // The four ordinary airflows are compared in any case. The reduced flow with its outdoor
    // limit, and the evaluation flows, are compared only when their own switch is on. The switches
    // are tested for being equal first, so looking at the page's switch alone is enough for the
    // values behind it.
    const bool flows = Differs(v.maxAirflow, m.maxAirflow, 2) || Differs(v.minAirflow, m.minAirflow, 2) ||
                       Differs(v.airflowOutside, m.airflowOutside, 2) ||
                       Differs(v.airflowHoliday, m.airflowHoliday, 2) || v.reducedAirOn != m.reducedAirOn ||
                       (v.reducedAirOn != 0 && (Differs(v.airflowReduced, m.airflowReduced, 2) ||
                                                Differs(v.reducedExtTemp, m.reducedExtTemp, 1))) ||
                       v.normValuesOn != m.normValuesOn ||
                       (v.normValuesOn != 0 &&
                        (Differs(v.normAirOn, m.normAirOn, 2) || Differs(v.normAirOff, m.normAirOff, 2)));
    // The normal supply temperature always counts; the summer temperature and its months count
    // only while the summer switch is on. Months are whole numbers and need no decimals.
    const bool temperatures =
        Differs(v.supplyTemp, m.supplyTemp, 1) || v.summerSupplyTempOn != m.summerSupplyTempOn ||
        (v.summerSupplyTempOn != 0 &&
         (Differs(v.supplyTempSummer, m.supplyTempSummer, 1) || v.firstSummerMonth != m.firstSummerMonth ||
          v.lastSummerMonth != m.lastSummerMonth));
    // The night airflow is compared here, and the remaining night limits by the shared
    // NightLimitsDiffer, both only when night cooling is on.
    const bool night = v.nightCoolingOn != m.nightCoolingOn ||
                       (v.nightCoolingOn != 0 &&
                        (Differs(v.airflowNightCooling, m.airflowNightCooling, 2) || NightLimitsDiffer(m)));
    // Only the position links a result to its frame, so the order must be that of kFrames: co2
    // belongs to 2561, flows to 2565 and night, the twelfth, to 2566. A new frame needs an entry
    // at the same place in both lists.
    const bool differs[] = {
        co2,
        room,
        flows,
        temperatures,
        v.operatingSchedule != m.operatingSchedule,
        HeatingCoilDiffers(m),
        CoolingCoilDiffers(m),
        FansDiffer(m),
        RecoveryDiffers(m),
        contamination != model->GetContaminationRisk(),
        HeatPumpDiffers(model->GetHeatPump()),
        night,
    };
    ShowDifferenceFrames(kFrames, differs);
}

// FillValuesPage handles the element's CVavValues; the function passed to it adds the heat pump
// and contamination risk, which the element keeps outside them. Both must be filled or the page
// would show and later give back old ones.
void CVAV::FillPage(CInputPropPage& page) {
    FillValuesPage<CVAVPage>(*this, page,
                             [this](CVAVPage& own) { FillSharedPage(own.heatPump, own.contamination); });
}

// The counterpart of FillPage: the heat pump and contamination risk are taken by the function
// passed in, and its result goes back to TakeValuesPage. A setting added to one of these two
// methods must be added to the other. The values parameter is unnamed because this element has
// nothing to adjust in them.
int CVAV::TakeFromPage(CInputPropPage& page) {
    return TakeValuesPage<CVAVPage>(*this, page, [this](CVAVPage& own, CVavValues&) {
        return TakeSharedPage(own.heatPump, own.contamination);
    });
}
