// pages/VentilationPage.cpp: the ventilation page's controls, exchange, enabling and difference
// frames, and the constant-air-volume element's side of the exchange.
#include "pages/VentilationPage.h"

#include "model/Calendar.h"
#include "model/Rounding.h"
#include "pages/AirUnitControls.h"
#include "pages/OpHoursGeometry.h"
#include "ventilation/CAV.h"

namespace {

using namespace AirUnitControls;

// The page is built from constant tables: the control list, the ids on each tab, the fields,
// sliders and check boxes with the values they edit, and the difference frames. CCAV::FillPage
// puts the element's values on the page, DoDataExchange moves them between the page and its
// controls, and TakeFromPage brings them back to the element. The handlers store a choice in
// values, and EnableControls works from there, disabling what the type and the switches rule out
// and renewing the frames around parts that differ from the model element. The same ids occur in
// several tables, which have to agree.
constexpr int kTabs = 1549;
// OnType gets the type by subtracting this id from the clicked one, so the three type ids must
// stay consecutive and in this order: 1356 gives 0, 1357 gives 1 and 1358 gives 2.
constexpr int kBalanced = 1356;
constexpr int kExtractOnly = 1357;
constexpr int kNatural = 1358;
constexpr int kConstantTemp = 1422;
constexpr int kVariableTemp = 1432;
constexpr int kPartYear = 1634;
constexpr int kTypeGroup = 3801; // group boxes of our own
constexpr int kNameGroup = 3802;
constexpr int kInformationIcon = 32516;

// The lists from here to kEvaluation are groups that EnableControls switches together. A check box
// that governs a group is kept out of it, or it could not be ticked again once the group was
// disabled: 1634 is missing from kPartYearControls, 2505 from kReduced and 2507 from kEvaluation.
constexpr int kSupplySide[] = {1592, 1078, 1593, 1079, 1594, 1092, 1618, 1619, 1620, 1624, 1625, 1626};
constexpr int kSummer[] = {1083, 1598, 1109, 1511, 1364, 1510};
constexpr int kSummerSliders[] = {1483, 1486};
constexpr int kPartYearControls[] = {1463, 1637, 1217, 1638, 1210, 1636};
// 1366, the check box for a separate summer temperature, belongs here and not in kSummer: it can
// be used whenever the constant temperature can, while kSummer also needs the summer switch to be
// on.
constexpr int kConstant[] = {1363, 1084, 1366};
constexpr int kVariable[] = {1425, 1424, 1429, 1428, 1426, 1427, 1430, 1431, 1433};
constexpr int kReduced[] = {2506, 1600, 1081, 1632, 1633};
constexpr int kReducedSupply[] = {1599, 1080, 1630, 1631};
constexpr int kEvaluation[] = {1601, 1602, 1082, 1096, 2647, 2649, 2648, 2650};

// A control's tab is given both in its template and in one of these lists, so a new control goes
// in both places. Difference frames such as 2563 are in none of the tab lists; kFrames names them
// with their tab number.
constexpr int kFlowTab[] = {1592, 1078, 1593, 1079, 1594, 1092, 1595, 1093, 1596, 1094, 1597, 1095,
                            1624, 1618, 1619, 1625, 1620, 1626, 1627, 1621, 1622, 1628, 1623, 1629,
                            2505, 2506, 1599, 1080, 1600, 1081, 1630, 1631, 1632, 1633, 2507, 1601,
                            1082, 1602, 1096, 2644, 2652, 2647, 2649, 2648, 2650};
constexpr int kTemperatureTab[] = {1422, 1363, 1084, 1366, 1598, 1083, 1364, 1109, 1483, 1510, 1511,
                                   1486, 1432, 1428, 1424, 1429, 1425, 1430, 1426, 1431, 1427, 1433};
constexpr int kTimeTab[] = {1881, 1634, 1463, 1217, 1210, 1637, 1638, 1636, 2104, 2236};
constexpr int kComponentsTabIds[] = {1987, 1087, 1948, 1090, 2628, 2627, 1993, 1986, 1992, 1985, 1981,
                                     1988, 1088, 1949, 1091, 2629, 2630, 1995, 1326, 1994, 1325, 1982,
                                     1089, 1454, 1989, 1085, 1186, 1086, 1452, 2080, 1588, 2100, 1488,
                                     1591, 1489, 2503, 2501, 2504, 2502, 1453, 2359};
constexpr int kHeatPumpTabIds[] = {2377, 2378, 2379, 2380, 1097, 2601, 1768,
                                   1769, 2381, 2382, 2383, 2600, 2384, 2385};
constexpr int kNightTabIds[] = {1735, 1736, 1330, 2084, 2087, 2085, 2088, 2086, 1746, 1733, 1734, 1747, 1748,
                                2097, 2099, 2096, 2098, 2089, 2092, 2090, 1760, 2095, 1641, 1642, 2094, 1737};
constexpr int kCommentTab[] = {PageControl::kComment};
// The position in this table is the tab number used in the control templates and in kFrames: flows
// are 0, supply temperature 1 and night cooling 5. Moving a tab means changing those numbers too.
constexpr CPageTab kPageTabs[] = {
    {"Luftmengde", kFlowTab},           {"Tilluftstemp.", kTemperatureTab}, {"Driftstid", kTimeTab},
    {"Komponenter", kComponentsTabIds}, {"Avtrekksvp.", kHeatPumpTabIds},   {"Nattkjøling", kNightTabIds},
    {"Kommentar", kCommentTab},
};

using V = CCavValues;
// In the order the page checks them when it is left.
constexpr auto kFields = Joined(
    Joined(Joined(std::to_array<CPageFloatField<V>>({
                      {1078, &V::supplyAirOn, 2, 0, 500, 10, 0, 500, "Tilluft i driftstiden"},
                      {1079, &V::supplyAirOff, 2, 0, 500, 10, 0, 500, "Tilluft utenfor driftstiden"},
                      {1092, &V::supplyAirHoliday, 2, 0, 500, 10, 0, 500, "Tilluft helg/ferie"},
                      {1080, &V::supplyAirReduced, 2, 0, 500, 10, 0, 500, "Redusert tilluftsmengde"},
                      {1093, &V::extractAirOn, 2, 0, 500, 10, 0, 500, "Avtrekk i driftstiden"},
                      {1094, &V::extractAirOff, 2, 0, 500, 10, 0, 500, "Avtrekk utenfor driftstiden"},
                      {1095, &V::extractAirHoliday, 2, 0, 500, 10, 0, 500, "Avtrekk helg/ferie"},
                      {1081, &V::extractAirReduced, 2, 0, 500, 10, 0, 500, "Redusert avtrekksmengde"},
                      {1082, &V::normAirOn, 2, 0, 500, 10, 0, 500, "luftmengde ventilasjon"},
                      {1096, &V::normAirOff, 2, 0, 500, 10, 0, 500, "luftmengde ventilasjon"},
                      {2647, &V::normSfpOn, 2, 0, 20, 1.5f, 0, 20, "SFP-faktor vifter"},
                      {2648, &V::normSfpOff, 2, 0, 20, 1.5f, 0, 20, "SFP-faktor vifter"},
                  }),
                  ComponentFields<V>(1089)),
           std::to_array<CPageFloatField<V>>({
               {1425, &V::minSupplyTemp, 1, -40, 50, 20, 0, 50, "Min. tilluftstemperatur"},
               {1424, &V::maxSupplyTemp, 1, -40, 50, 20, 0, 50, "Maks. tilluftstemperatur"},
               {1426, &V::highExtractTemp, 1, -20, 50, 20, -20, 50, "Høy avtrekkstemperatur"},
               {1427, &V::lowExtractTemp, 1, -20, 50, 20, -20, 50, "Lav avtrekkstemperatur"},
               {2506, &V::reducedExtTemp, 1, -50, 10, -10, -50, 10, "Utemperatur redusert luftmengde"},
           })),
    Joined(NightLimitFields<V>(),
           std::to_array<CPageFloatField<V>>({
               {1733, &V::supplyAirNightCooling, 2, 0, 500, 10, 0, 1000, "Luftmengde tilluft (nattkjøling)"},
               {1734, &V::extractAirNightCooling, 2, 0, 500, 10, 0, 1000, "Luftmengde avtrekk (nattkjøling)"},
           })));
// Checked last; typing in them only marks the page.
constexpr CPageFloatField<CExtractHeatPump> kHeatPumpFields[] = {
    {2378, &CExtractHeatPump::minTemp, 1, -30, 20, 0, -30, 20, "Minimum avkasttemperatur"},
    {1097, &CExtractHeatPump::efficiency, 2, 0, 20, 0, 0, 20, "Effektfaktor avtrekksvarmepumpe"},
    {1768, &CExtractHeatPump::lossFactorRoomHeating, 2, 0, 1, 0, 0, 1, "tapsfaktor avtrekksvarmepumpe"},
    {2601, &CExtractHeatPump::lossFactorTapWater, 2, 0, 1, 0, 0, 1, "tapsfaktor avtrekksvarmepumpe"},
    {1769, &CExtractHeatPump::lossFactorHeatingCoil, 2, 0, 1, 0, 0, 1, "tapsfaktor avtrekksvarmepumpe"},
};
// Pairs the edit of a flow per square metre with the text for the flow at the given floor area, so
// 1078 goes with 1624. The evaluation flows, 1082 and 1096, have no such text and therefore no
// pair.
constexpr CFlowDisplay kFlowDisplays[] = {{1078, 1624}, {1079, 1625}, {1092, 1626}, {1093, 1627},
                                          {1094, 1628}, {1095, 1629}, {1080, 1631}, {1081, 1633},
                                          {1733, 2097}, {1734, 2099}};
constexpr auto kChecks =
    Joined(SharedChecks<V>(), std::to_array<CCheckField<V>>({{kPartYear, &V::operatingMonthsOn, false}}));
// The summer limits read as month names; the operating period, whose labels ask for a start and a
// stop date, uses the month-start texts.
constexpr CMonthSlider<V> kSliders[] = {{1483, &V::firstSummerMonth, 1109, kMonthNames},
                                        {1486, &V::lastSummerMonth, 1511, kMonthNames},
                                        {1210, &V::firstOperatingMonth, 1217, kMonthStartTexts},
                                        {1636, &V::lastOperatingMonth, 1638, kMonthStartTexts}};
constexpr int kFlowEdits[] = {1078, 1079, 1092, 1093, 1094, 1095};
// Holds the ids of kHeatPumpTabIds except 2377, so switching this list leaves that control alone;
// kNightControls leaves out 1735 from kNightTabIds in the same way. A control added to either tab
// must be added here too if it is to follow the rest.
constexpr int kHeatPumpControls[] = {2378, 2379, 2380, 1097, 2601, 1768, 1769,
                                     2381, 2382, 2383, 2600, 2384, 2385};
constexpr int kNightControls[] = {1736, 1330, 2084, 2087, 2085, 2088, 2086, 1746, 1733,
                                  1734, 1747, 1748, 2097, 2099, 2096, 2098, 2089, 2092,
                                  2090, 1760, 2095, 1641, 1642, 2094, 1737};

// The lists are told apart by position alone, and several hold plain ids, so keep the order when
// adding one. The closing 1089 is the id also given to ComponentFields and ComponentsTab, and the
// three must agree.
const CAirUnitLayout<V> kLayout{kFields,    kHeatPumpFields,   kFlowDisplays,  kChecks, kSliders,
                                kFlowEdits, kHeatPumpControls, kNightControls, 1089};

// Type; flows; supply temperature; operating time; heating coil; cooling coil; fans; heat
// recovery; contamination; heat pump; night cooling.
constexpr CDifferenceFrame kFrames[] = {{2555, -1}, {2563, 0}, {2556, 1}, {2557, 2}, {2558, 3}, {2559, 3},
                                        {2560, 3},  {2561, 3}, {2562, 3}, {2598, 4}, {2564, 5}};

// The count is written out by hand: 46 controls for the flow tab and 14 for the temperature tab.
// With more entries than that the code does not compile, while with fewer the rest are filled with
// default templates without an error, so change the number together with the list. The temperature
// tab is not complete here; kControls goes on with the edits for variable supply temperature.
constexpr std::array<CControlTemplate, 60> FlowAndTemperatureTabs() {
    return {{
        {1592, ControlKind::Static, "Tilluft i driftstiden [m³/hm²]:", kGroup, {}, 0},
        {1078, ControlKind::Edit, "", 0, {}, 0},
        {1618, ControlKind::Static, "Luftmengde ved gitt gulvareal:", 0, {}, 0},
        {1624, ControlKind::Static, "", 0, {}, 0},
        {1593, ControlKind::Static, "Tilluft utenfor driftstiden [m³/hm²]:", 0, {}, 0},
        {1079, ControlKind::Edit, "", 0, {}, 0},
        {1619, ControlKind::Static, "Luftmengde ved gitt gulvareal:", 0, {}, 0},
        {1625, ControlKind::Static, "", 0, {}, 0},
        {1594, ControlKind::Static, "Tilluft helg/ferie [m³/hm²]:", 0, {}, 0},
        {1092, ControlKind::Edit, "", 0, {}, 0},
        {1620, ControlKind::Static, "Luftmengde ved gitt gulvareal:", 0, {}, 0},
        {1626, ControlKind::Static, "", 0, {}, 0},
        {1595, ControlKind::Static, "Avtrekk i driftstiden [m³/hm²]:", 0, {}, 0},
        {1093, ControlKind::Edit, "", 0, {}, 0},
        {1621, ControlKind::Static, "Luftmengde ved gitt gulvareal:", 0, {}, 0},
        {1627, ControlKind::Static, "", 0, {}, 0},
        {1596, ControlKind::Static, "Avtrekk utenfor driftstiden [m³/hm²]:", 0, {}, 0},
        {1094, ControlKind::Edit, "", 0, {}, 0},
        {1622, ControlKind::Static, "Luftmengde ved gitt gulvareal:", 0, {}, 0},
        {1628, ControlKind::Static, "", 0, {}, 0},
        {1597, ControlKind::Static, "Avtrekk helg/ferie [m³/hm²]:", 0, {}, 0},
        {1095, ControlKind::Edit, "", 0, {}, 0},
        {1623, ControlKind::Static, "Luftmengde ved gitt gulvareal:", 0, {}, 0},
        {1629, ControlKind::Static, "", 0, {}, 0},
        {2505, ControlKind::CheckBox, "Redusert luftmengde når utetemperaturen er under [°C]:", 0, {}, 0},
        {2506, ControlKind::Edit, "", 0, {}, 0},
        {1599, ControlKind::Static, "Redusert tilluftsmengde [m³/hm²]:", 0, {}, 0},
        {1080, ControlKind::Edit, "", 0, {}, 0},
        {1630, ControlKind::Static, "Luftmengde ved gitt gulvareal:", 0, {}, 0},
        {1631, ControlKind::Static, "", 0, {}, 0},
        {1600, ControlKind::Static, "Redusert avtrekksmengde [m³/hm²]:", 0, {}, 0},
        {1081, ControlKind::Edit, "", 0, {}, 0},
        {1632, ControlKind::Static, "Luftmengde ved gitt gulvareal:", 0, {}, 0},
        {1633, ControlKind::Static, "", 0, {}, 0},
        {2507,
         ControlKind::CheckBox,
         "Separate luftmengder og SFP-faktor for bruk under evaluering og energimerking",
         0,
         {},
         0},
        {1601, ControlKind::Static, "Luftmengde i driftstiden [m³/hm²]:", 0, {}, 0},
        {1082, ControlKind::Edit, "", 0, {}, 0},
        {1602, ControlKind::Static, "Luftmengde utenfor driftstiden [m³/hm²]:", 0, {}, 0},
        {1096, ControlKind::Edit, "", 0, {}, 0},
        {2649, ControlKind::Static, "SFP-faktor i driftstiden [kW/m³/s]:", 0, {}, 0},
        {2647, ControlKind::Edit, "", 0, {}, 0},
        {2650, ControlKind::Static, "SFP utenfor driftstiden [kW/m³/s]:", 0, {}, 0},
        {2648, ControlKind::Edit, "", 0, {}, 0},
        {2644, ControlKind::Static, "", 0, {}, 0},
        {2652, ControlKind::Static, "", 0, {}, 0},
        {2563, ControlKind::Frame, "", kHidden, {}, 0},
        // Tilluftstemp.
        {kConstantTemp, ControlKind::RadioButton, "Konstant tilluftstemperatur", kGroup, {}, 1},
        {1363, ControlKind::Static, "Normal tilluftstemperatur [°C]:", 0, {}, 1},
        {1084, ControlKind::Edit, "", 0, {}, 1},
        {1366, ControlKind::CheckBox, "Annen tilluftstemp. sommer", 0, {}, 1},
        {1598, ControlKind::Static, "Tilluftstemp. sommer [°C]:", 0, {}, 1},
        {1083, ControlKind::Edit, "", 0, {}, 1},
        {1364, ControlKind::Static, "Første sommermåned:", 0, {}, 1},
        {1109, ControlKind::Static, "", 0, {}, 1},
        {1483, ControlKind::Slider, "", 0, {}, 1},
        {1510, ControlKind::Static, "Siste sommermåned:", 0, {}, 1},
        {1511, ControlKind::Static, "", 0, {}, 1},
        {1486, ControlKind::Slider, "", 0, {}, 1},
        {kVariableTemp, ControlKind::RadioButton, "Variabel tilluftstemperatur", 0, {}, 1},
        {2556, ControlKind::Frame, "", kHidden, {}, 1},
    }};
}

// The type buttons stand in the order 0, 1, 2 that OnType stores, the first carrying kGroup to
// open their group and the tab control's kGroup closing it. Ids handed to the shared builders must
// match other tables: 1097 is the heat pump's efficiency in kHeatPumpFields, and 2561, 2562 and
// 2564 are the frames for heat recovery, contamination and night cooling in kFrames.
constexpr auto kControls = Joined(
    Joined(
        Joined(
            Joined(WithNavigation({
                       {kNameGroup, ControlKind::GroupBox, "Navn"},
                       {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kNameGroup},
                       {kTypeGroup, ControlKind::GroupBox, "Type"},
                       {kBalanced,
                        ControlKind::RadioButton,
                        "Balansert ventilasjon",
                        kGroup,
                        {},
                        -1,
                        kTypeGroup},
                       {kExtractOnly, ControlKind::RadioButton, "Avtrekksventilasjon", 0, {}, -1, kTypeGroup},
                       {kNatural, ControlKind::RadioButton, "Naturlig ventilasjon", 0, {}, -1, kTypeGroup},
                       {2555, ControlKind::Frame, "", kHidden, {}, -1, kTypeGroup},
                       {kTabs, ControlKind::TabControl, "", kGroup},
                   }),
                   FlowAndTemperatureTabs()),
            std::to_array<CControlTemplate>({
                {1428, ControlKind::Static, "Maks. tilluftstemperatur [°C]:", 0, {}, 1},
                {1424, ControlKind::Edit, "", 0, {}, 1},
                {1429, ControlKind::Static, "Min. tilluftstemperatur [°C]:", 0, {}, 1},
                {1425, ControlKind::Edit, "", 0, {}, 1},
                {1430, ControlKind::Static, "Høy avtrekkstemperatur [°C]:", 0, {}, 1},
                {1426, ControlKind::Edit, "", 0, {}, 1},
                {1431, ControlKind::Static, "Lav avtrekkstemperatur [°C]:", 0, {}, 1},
                {1427, ControlKind::Edit, "", 0, {}, 1},
                {1433,
                 ControlKind::Static,
                 "Ved høy avtrekkstemperatur brukes min. tilluftstemperatur, ved lav avtrekkstemperatur "
                 "maks. "
                 "tilluftstemperatur, og lineært mellom disse.",
                 0,
                 {},
                 1},
                // Driftstid
                {1881,
                 ControlKind::Bitmap,
                 "",
                 kGroup,
                 {},
                 2,
                 0,
                 COpHoursCtrl::kDialsId,
                 OpHoursGeometry::kSize},
                {kPartYear,
                 ControlKind::CheckBox,
                 "Ventilasjonssystemet er i drift bare deler av året.",
                 0,
                 {},
                 2},
                {1463, ControlKind::Static, "Startdato:", 0, {}, 2},
                {1217, ControlKind::Static, "", 0, {}, 2},
                {1210, ControlKind::Slider, "", 0, {}, 2},
                {1637, ControlKind::Static, "Stoppdato:", 0, {}, 2},
                {1638, ControlKind::Static, "", 0, {}, 2},
                {1636, ControlKind::Slider, "", 0, {}, 2},
                {2557, ControlKind::Frame, "", kHidden, {}, 2},
                {2236, ControlKind::Icon, "", 0, {}, 2, 0, kInformationIcon, {32, 32}},
                {2104,
                 ControlKind::Static,
                 "Ved evaluering mot byggeforskrifter og energimerking vil programmet bruke driftstiden gitt "
                 "i "
                 "tillegg A i NS 3031:2014. Ved andre simuleringer brukes driftstiden gitt her.",
                 0,
                 {},
                 2},
            })),
        Joined(Joined(ComponentsTab(1089, 2561, 2562), ComponentFrames()), HeatPumpTab(1097))),
    Joined(
        Joined(NightTabHead("Tilluft [m³/hm²]:"),
               std::to_array<CControlTemplate>({
                   {1748, ControlKind::Static, "Avtrekk [m³/hm²]:", 0, {}, 5, kNightFlowGroup},
                   {1734, ControlKind::Edit, "", 0, {}, 5, kNightFlowGroup},
                   {2098, ControlKind::Static, "Luftmengde ved gitt gulvareal:", 0, {}, 5, kNightFlowGroup},
                   {2099, ControlKind::Static, "", 0, {}, 5, kNightFlowGroup},
               })),
        NightTabTail(2564)));

constexpr CDialogTemplate kTemplate{135, "Ventilasjon", {345, 340}, kControls, kDialogChild};

} // namespace

CVentilationPage::CVentilationPage(CUiContext& ui, IInputView& view)
    : CAirUnitPage<CCavValues>(ui, kTemplate, view, "cav", kPageTabs, kLayout) {
    // No type and no temperature mode are chosen until the element fills the page. With -1,
    // EnableControls treats the system as not balanced, and enables neither kConstant nor
    // kVariable.
    values.type = -1;
    values.variableSupplyTemp = -1;
    for (int id : {kBalanced, kExtractOnly, kNatural}) {
        On(id, Notification::Clicked, &CVentilationPage::OnType);
    }
    On(kConstantTemp, Notification::Clicked, &CVentilationPage::OnMode);
    On(kVariableTemp, Notification::Clicked, &CVentilationPage::OnMode);
}

// The enabling comes last and only when the page is being shown, because it depends on the type,
// mode and switches in values, which must be in place by then.
void CVentilationPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    DDX_Radio(dx, kBalanced, values.type);
    // The index of the button is the stored value, so the constant button must stay first in its
    // group: 0 is constant and 1 variable, as OnMode also stores them.
    DDX_Radio(dx, kConstantTemp, values.variableSupplyTemp);
    ExchangeShared(dx);
    if (!dx.saveAndValidate) {
        EnableControls();
    }
}

// Balanced gives 1; the two other types share 0, and so does the unset type -1.
int CVentilationPage::PictureState() const {
    return values.type == CavType::kBalanced ? 1 : 0;
}

// A system that runs only part of the year differs from the norm whatever its schedule, so the
// base class is asked only when the part-year switch is off. SetNormativeValues clears that
// switch, after which the base class's answer decides.
bool CVentilationPage::DiffersFromNormSchedule() const {
    return values.operatingMonthsOn != 0 || CAirUnitPage::DiffersFromNormSchedule();
}

// The type is stored before anything is refreshed, since PictureState and EnableControls both read
// values.type and would otherwise go by the old choice.
void CVentilationPage::OnType(CNotify& notify) {
    values.type = notify.id - kBalanced;
    UpdatePicture();
    OnCtrlChanged();
}

void CVentilationPage::OnMode(CNotify& notify) {
    values.variableSupplyTemp = notify.id == kVariableTemp ? 1 : 0;
    OnCtrlChanged();
}

// The conditions come from values, not from the controls, so a handler has to store its change
// before this runs. For an extract-only system with reduced flow switched on, for example, the
// controls in kReduced are enabled and the heat pump is allowed, while kSupplySide, both
// temperature modes and kReducedSupply are disabled.
void CVentilationPage::EnableControls() {
    const bool balanced = values.type == CavType::kBalanced;
    // Tested against 0, and the variable mode against 1 further down, so the unset -1 turns on
    // neither.
    const bool constant = values.variableSupplyTemp == 0;
    const bool summer = values.summerSupplyTempOn != 0;
    const bool reduced = values.reducedAirOn != 0;
    EnableAll(kSupplySide, balanced);
    EnableAll(std::to_array({kConstantTemp, kVariableTemp}), balanced);
    EnableCoils(balanced);
    EnableRecovery(balanced);
    EnableAll(kSummer, balanced && summer && constant);
    EnableAll(kSummerSliders, balanced && summer);
    EnableAll(kPartYearControls, values.operatingMonthsOn != 0);
    EnableAll(kConstant, balanced && constant);
    EnableAll(kVariable, balanced && values.variableSupplyTemp == 1);
    EnableNightCooling(balanced);
    // Does not depend on the type: the list holds the outdoor temperature limit and the extract
    // side, while the supply side has its own list and also needs a balanced system.
    EnableAll(kReduced, reduced);
    EnableAll(kReducedSupply, balanced && reduced);
    // Natural ventilation and the unset type are the cases left without a heat pump.
    EnableHeatPump(values.type == CavType::kBalanced || values.type == CavType::kExtract);
    EnableAll(kEvaluation, values.normValuesOn != 0);
    ShowFrames();
    ShowTabControls();
    ShowNormNote();
}

// Works out one flag for each entry in kFrames by comparing the page's current values, whether or
// not the element has taken them, with the model element. Settings behind a switch count only
// while it is on: two systems with part-year operation off are equal here even if their first
// operating months are 3 and 5.
void CVentilationPage::ShowFrames() {
    // The cast gives null both when there is no model element and when it is not a CCAV; the empty
    // list then leaves no difference to mark.
    const auto* model = dynamic_cast<const CCAV*>(ModelElement());
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    const V& m = model->GetValues();
    const V& v = values;
    // The normal supply flows count only for a balanced system. The last argument of Differs
    // follows the decimals in kFields, 2 for flows and SFP factors and 1 for temperatures, so that
    // the comparison matches the precision of the fields.
    const bool flows =
        (v.type == CavType::kBalanced &&
         (Differs(v.supplyAirOn, m.supplyAirOn, 2) || Differs(v.supplyAirOff, m.supplyAirOff, 2) ||
          Differs(v.supplyAirHoliday, m.supplyAirHoliday, 2))) ||
        Differs(v.extractAirOn, m.extractAirOn, 2) || Differs(v.extractAirOff, m.extractAirOff, 2) ||
        Differs(v.extractAirHoliday, m.extractAirHoliday, 2) || v.reducedAirOn != m.reducedAirOn ||
        (v.reducedAirOn != 0 && (Differs(v.extractAirReduced, m.extractAirReduced, 2) ||
                                 Differs(v.reducedExtTemp, m.reducedExtTemp, 1) ||
                                 Differs(v.supplyAirReduced, m.supplyAirReduced, 2))) ||
        v.normValuesOn != m.normValuesOn ||
        (v.normValuesOn != 0 &&
         (Differs(v.normAirOn, m.normAirOn, 2) || Differs(v.normAirOff, m.normAirOff, 2) ||
          Differs(v.normSfpOn, m.normSfpOn, 2) || Differs(v.normSfpOff, m.normSfpOff, 2)));
    // Different modes settle the matter at once. When they agree, only the fields of that mode are
    // compared: with both at 1 the four variable limits count and a different supplyTemp is
    // ignored, with both at 0 it is the other way round.
    bool temperatures = v.variableSupplyTemp != m.variableSupplyTemp;
    if (!temperatures && v.variableSupplyTemp == 1) {
        temperatures = Differs(v.minSupplyTemp, m.minSupplyTemp, 1) ||
                       Differs(v.maxSupplyTemp, m.maxSupplyTemp, 1) ||
                       Differs(v.highExtractTemp, m.highExtractTemp, 1) ||
                       Differs(v.lowExtractTemp, m.lowExtractTemp, 1);
    } else if (!temperatures) {
        temperatures = Differs(v.supplyTemp, m.supplyTemp, 1) ||
                       v.summerSupplyTempOn != m.summerSupplyTempOn ||
                       (v.summerSupplyTempOn != 0 &&
                        (Differs(v.supplyTempSummer, m.supplyTempSummer, 1) ||
                         v.firstSummerMonth != m.firstSummerMonth || v.lastSummerMonth != m.lastSummerMonth));
    }
    const bool time =
        v.operatingSchedule != m.operatingSchedule || v.operatingMonthsOn != m.operatingMonthsOn ||
        (v.operatingMonthsOn != 0 &&
         (v.firstOperatingMonth != m.firstOperatingMonth || v.lastOperatingMonth != m.lastOperatingMonth));
    // The flows and limits are reached only when night cooling is on at both sides, since a
    // difference in the switch already decides the result.
    const bool night =
        v.nightCoolingOn != m.nightCoolingOn ||
        (v.nightCoolingOn != 0 &&
         (Differs(v.extractAirNightCooling, m.extractAirNightCooling, 2) ||
          Differs(v.supplyAirNightCooling, m.supplyAirNightCooling, 2) || NightLimitsDiffer(m)));
    // Must keep the order and length of kFrames, 11 entries each, as flag and frame are matched by
    // position. The contamination risk and the heat pump have getters of their own because they
    // lie beside values on the page, not in CCavValues.
    const bool differs[] = {
        v.type != m.type,
        flows,
        temperatures,
        time,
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

// The element has taken the same values already; the page only shows them and stays unmodified.
void CVentilationPage::SetNormativeValues() {
    // Cleared before the base class runs, so that whatever it works out from values,
    // DiffersFromNormSchedule included, already sees year-round operation. The check box is set
    // separately, since changing values does not change the control.
    values.operatingMonthsOn = 0;
    SetChecked(kPartYear, 0);
    CAirUnitPage::SetNormativeValues();
}

// The lambda covers what CCavValues does not hold: the heat pump and the contamination risk go to
// the page through FillSharedPage.
void CCAV::FillPage(CInputPropPage& page) {
    FillValuesPage<CVentilationPage>(
        *this, page, [this](CVentilationPage& own) { FillSharedPage(own.heatPump, own.contamination); });
}

// The counterpart of FillPage: the lambda takes back the heat pump and the contamination risk, and
// hands the result of TakeSharedPage on to TakeValuesPage. It has no further use for the values,
// so that argument is unnamed.
int CCAV::TakeFromPage(CInputPropPage& page) {
    return TakeValuesPage<CVentilationPage>(*this, page, [this](CVentilationPage& own, CCavValues&) {
        return TakeSharedPage(own.heatPump, own.contamination);
    });
}
