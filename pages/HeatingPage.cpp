// pages/HeatingPage.cpp: the heating page's controls, exchange, notes, global changes and
// difference frames, and the heating element's side of the exchange.
#include "pages/HeatingPage.h"

#include "model/Calendar.h"
#include "model/Project.h"
#include "model/Rounding.h"
#include "pages/OpHoursGeometry.h"

namespace {

constexpr int kTabs = 1549;
constexpr int kSummerStrategy = 1501;
constexpr int kWaterBorne = 1979;
constexpr int kPowerText = 1609;
constexpr int kSetPointOn = 1411;
constexpr int kSetPointOff = 1326;
constexpr int kSummerSetPointOn = 1412;
constexpr int kSummerSetPointOff = 1327;
constexpr int kFirstMonth = 1483;
constexpr int kFirstMonthText = 1484;
constexpr int kLastMonth = 1486;
constexpr int kLastMonthText = 1485;
constexpr int kOpHours = 1881;
constexpr int kSummerOpHours = 1883;
constexpr int kScheduleNote = 2105;
constexpr int kScheduleIcon = 2237;
constexpr int kSetPointNote = 2106;
constexpr int kSetPointIcon = 2238;
constexpr int kSummerNote = 2104;
constexpr int kSummerIcon = 2236;
constexpr int kNameGroup = 3501; // group boxes of our own
constexpr int kCapacityGroup = 3502;
constexpr int kWaterGroup = 3503;
constexpr int kStrategyGroup = 3504;
constexpr int kSummerGroup = 3505;
constexpr int kInformationIcon = 32516;

// The global changes' group and kinds that reach heating.
constexpr int kChangeGroup = 0;
constexpr int kChangeSetPoints = 2;
constexpr int kChangeCapacity = 3;
constexpr int kChangeOperatingTime = 4;

// The labels are listed along with their fields, so both follow the water-borne setting. The check
// box kWaterBorne is not in the list; the constructor passes it to the base separately.
constexpr int kWaterControls[] = {CRoomUnitPage::kSupplyTemp, 1991, CRoomUnitPage::kReturnTemp, 1323,
                                  CRoomUnitPage::kPumpPower,  1322};
constexpr int kCapacityTab[] = {kCapacityGroup,
                                1608,
                                CRoomUnitPage::kCapacity,
                                1610,
                                kPowerText,
                                1611,
                                CRoomUnitPage::kConvective,
                                kWaterGroup,
                                kWaterBorne,
                                1991,
                                CRoomUnitPage::kSupplyTemp,
                                1323,
                                CRoomUnitPage::kReturnTemp,
                                1322,
                                CRoomUnitPage::kPumpPower};
// The notes and their icons belong to the tab here, but ShowNotes has the final say on whether
// they appear.
constexpr int kStrategyTab[] = {kStrategyGroup, 1413,          kSetPointOn,   1414,          kSetPointOff,
                                kOpHours,       kScheduleNote, kScheduleIcon, kSetPointNote, kSetPointIcon};
constexpr int kSummerTab[] = {kSummerGroup,
                              1415,
                              kFirstMonthText,
                              kFirstMonth,
                              1416,
                              kLastMonthText,
                              kLastMonth,
                              1417,
                              kSummerSetPointOn,
                              1418,
                              kSummerSetPointOff,
                              kSummerOpHours,
                              kSummerNote,
                              kSummerIcon};
constexpr int kCommentTab[] = {PageControl::kComment};
// Positions count from 0 and are used as tab numbers in the control templates, kFrames and
// ShowNotes, where 1 is the operating strategy and 2 the summer strategy.
constexpr CPageTab kPageTabs[] = {{"Kapasitet oppvarmingsystem", kCapacityTab},
                                  {"Driftsstrategi", kStrategyTab},
                                  {"Driftsstrategi sommer", kSummerTab},
                                  {"Kommentar", kCommentTab}};

// Two field tables are needed because the members belong to two structures: these five to the unit
// values nested in the heating values, the four set points below to the heating values themselves.
constexpr CPageFloatField<CRoomUnitValues> kUnitFields[] = {
    {CRoomUnitPage::kCapacity, &CRoomUnitValues::capacity, 1, 0, 5000, 40, 0, 100000,
     "Maksimal avgitt effekt"},
    {CRoomUnitPage::kSupplyTemp, &CRoomUnitValues::supplyTemp, 1, 0, 100, 12, -20, 100, "Turtemperatur"},
    {CRoomUnitPage::kReturnTemp, &CRoomUnitValues::returnTemp, 1, 0, 100, 17, -20, 100, "Returtemperatur"},
    {CRoomUnitPage::kPumpPower, &CRoomUnitValues::pumpPower, 2, 0, 10, 0.5f, 0.1f, 5,
     "Spesifikk pumpeeffekt"},
    {CRoomUnitPage::kConvective, &CRoomUnitValues::convectiveShare, 1, 0, 1, 0.5f, 0, 1,
     "Konvektiv andel avgitt effekt"},
};
constexpr CPageFloatField<CHeatingValues> kOwnFields[] = {
    {kSetPointOn, &CHeatingValues::setPointOn, 1, 0, 500, 22, -20, 100, "Settpunkttemperatur i driftstiden"},
    {kSetPointOff, &CHeatingValues::setPointOff, 1, 0, 500, 22, -20, 100,
     "Settpunkttemperatur utenfor driftstiden"},
    {kSummerSetPointOn, &CHeatingValues::summerSetPointOn, 1, 0, 500, 22, -20, 100,
     "Settpunkttemperatur i driftstiden (sommer)"},
    {kSummerSetPointOff, &CHeatingValues::summerSetPointOff, 1, 0, 500, 22, -20, 100,
     "Settpunkttemperatur utenfor driftstiden (sommer)"},
};

// Each slider is tied to the month member it changes, the text that displays it and the names to
// display.
constexpr CMonthSlider<CHeatingValues> kSliders[] = {
    {kFirstMonth, &CHeatingValues::firstSummerMonth, kFirstMonthText, kMonthNames},
    {kLastMonth, &CHeatingValues::lastSummerMonth, kLastMonthText, kMonthNames},
};

// The check box kSummerStrategy is left out, since disabling it along with the rest would leave no
// way to switch the summer strategy on.
constexpr int kSummerControls[] = {1415,           kFirstMonthText,    kFirstMonth,    1416,
                                   kLastMonthText, kLastMonth,         1417,           kSummerSetPointOn,
                                   1418,           kSummerSetPointOff, kSummerOpHours, kSummerNote,
                                   kSummerIcon};

// Summer strategy; set points and hours; summer set points, months and hours; capacity,
// convective share, water-borne flag, supply, return, pump power.
constexpr CDifferenceFrame kFrames[] = {{2575, -1}, {2576, 1}, {2585, 1}, {2557, 1}, {2588, 2},
                                        {2589, 2},  {2584, 2}, {2583, 2}, {2577, 0}, {2578, 0},
                                        {2582, 0},  {2579, 0}, {2580, 0}, {2581, 0}};

// The list is joined from three parts so that the shared water-borne controls land between the
// capacity controls and the strategy tab. Their group box is the page's own kWaterGroup, and their
// check box gets the difference frame 2582.
constexpr auto kControls = Joined(
    Joined(
        WithNavigation({
            {kNameGroup, ControlKind::GroupBox, "Navn"},
            {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kNameGroup},
            {kSummerStrategy,
             ControlKind::CheckBox,
             "Annen driftsstrategi i sommermåneder",
             0,
             {},
             -1,
             kNameGroup},
            {2575, ControlKind::Frame, "", kHidden, {}, -1, kNameGroup},
            {kTabs, ControlKind::TabControl, ""},
            // Kapasitet oppvarmingsystem
            {kCapacityGroup, ControlKind::GroupBox, "", 0, {}, 0},
            {1608, ControlKind::Static, "Maksimal avgitt effekt [W/m²]:", 0, {}, 0, kCapacityGroup},
            {CRoomUnitPage::kCapacity, ControlKind::Edit, "", 0, {}, 0, kCapacityGroup},
            {2577, ControlKind::Frame, "", kHidden, {}, 0, kCapacityGroup},
            {1610, ControlKind::Static, "Maksimal effekt med gitt gulvareal:", 0, {}, 0, kCapacityGroup},
            {kPowerText, ControlKind::Static, "", 0, {}, 0, kCapacityGroup},
            {1611, ControlKind::Static, "Konvektiv andel avgitt effekt:", 0, {}, 0, kCapacityGroup},
            {CRoomUnitPage::kConvective, ControlKind::Edit, "", 0, {}, 0, kCapacityGroup},
            {2578, ControlKind::Frame, "", kHidden, {}, 0, kCapacityGroup},
        }),
        WaterGroupControls(kWaterGroup, kWaterBorne, "Oppvarming med vannbårent distribusjonsanlegg", 2582)),
    std::to_array<CControlTemplate>({
        // Driftsstrategi
        {kStrategyGroup, ControlKind::GroupBox, "", 0, {}, 1},
        {1413, ControlKind::Static, "Settpunkttemperatur i driftstiden [°C]:", 0, {}, 1, kStrategyGroup},
        {kSetPointOn, ControlKind::Edit, "", 0, {}, 1, kStrategyGroup},
        {2576, ControlKind::Frame, "", kHidden, {}, 1, kStrategyGroup},
        {1414, ControlKind::Static, "Settpunkttemp. utenfor driftstiden [°C]:", 0, {}, 1, kStrategyGroup},
        {kSetPointOff, ControlKind::Edit, "", 0, {}, 1, kStrategyGroup},
        {2585, ControlKind::Frame, "", kHidden, {}, 1, kStrategyGroup},
        {kOpHours,
         ControlKind::Bitmap,
         "",
         0,
         {},
         1,
         kStrategyGroup,
         COpHoursCtrl::kDialsId,
         OpHoursGeometry::kSize},
        {2557, ControlKind::Frame, "", kHidden, {}, 1, kStrategyGroup},
        {kScheduleIcon, ControlKind::Icon, "", 0, {}, 1, 0, kInformationIcon, {32, 32}},
        {kScheduleNote,
         ControlKind::Static,
         "Ved evaluering mot byggeforskrifter og energimerking vil programmet bruke driftstiden gitt i "
         "tillegg A "
         "i "
         "NS 3031:2014. Ved andre simuleringer brukes driftstiden gitt her.",
         0,
         {},
         1},
        {kSetPointIcon, ControlKind::Icon, "", 0, {}, 1, 0, kInformationIcon, {32, 32}},
        {kSetPointNote,
         ControlKind::Static,
         "Ved evaluering mot byggeforskrifter og energimerking vil programmet bruke settpunkttempraturene "
         "gitt i "
         "tillegg A i NS 3031:2014. Ved andre simuleringer brukes temperaturene gitt her.",
         0,
         {},
         1},
        // Driftsstrategi sommer
        {kSummerGroup, ControlKind::GroupBox, "", 0, {}, 2},
        {1415, ControlKind::Static, "Første sommermåned:", 0, {}, 2, kSummerGroup},
        {kFirstMonthText, ControlKind::Static, "", 0, {}, 2, kSummerGroup},
        {kFirstMonth, ControlKind::Slider, "", 0, {}, 2, kSummerGroup},
        {1416, ControlKind::Static, "Siste sommermåned:", 0, {}, 2, kSummerGroup},
        {kLastMonthText, ControlKind::Static, "", 0, {}, 2, kSummerGroup},
        {kLastMonth, ControlKind::Slider, "", 0, {}, 2, kSummerGroup},
        {2584, ControlKind::Frame, "", kHidden, {}, 2, kSummerGroup},
        {1417, ControlKind::Static, "Settpunkttemperatur i driftstiden [°C]:", 0, {}, 2, kSummerGroup},
        {kSummerSetPointOn, ControlKind::Edit, "", 0, {}, 2, kSummerGroup},
        {2588, ControlKind::Frame, "", kHidden, {}, 2, kSummerGroup},
        {1418, ControlKind::Static, "Settpunkttemp. utenfor driftstiden [°C]:", 0, {}, 2, kSummerGroup},
        {kSummerSetPointOff, ControlKind::Edit, "", 0, {}, 2, kSummerGroup},
        {2589, ControlKind::Frame, "", kHidden, {}, 2, kSummerGroup},
        {kSummerOpHours,
         ControlKind::Bitmap,
         "",
         0,
         {},
         2,
         kSummerGroup,
         COpHoursCtrl::kDialsId,
         OpHoursGeometry::kSize},
        {2583, ControlKind::Frame, "", kHidden, {}, 2, kSummerGroup},
        {kSummerIcon, ControlKind::Icon, "", 0, {}, 2, 0, kInformationIcon, {32, 32}},
        {kSummerNote,
         ControlKind::Static,
         "Ved evaluering mot byggeforskrifter og energimerking vil programmet bruke driftstiden og "
         "settpunkttemperaturene gitt i tillegg A i NS 3031:2014.",
         0,
         {},
         2},
        {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn | kGroup, {}, 3},
        {PageControl::kHelp, ControlKind::PushButton, "Hjelp", kGroup},
    }));

constexpr CDialogTemplate kTemplate{137, "Oppvarming", {345, 320}, kControls, kDialogChild};

} // namespace

CHeatingPage::CHeatingPage(CUiContext& ui, IInputView& view)
    : CRoomUnitPage(ui, kTemplate, view, "heating", kPageTabs, kUnitFields, kWaterBorne, kPowerText,
                    kWaterControls) {
    // The first five ids are those of kUnitFields, the other four those of kOwnFields. An edit
    // field missing here would be written and validated but not followed while the user types.
    for (int id : {kCapacity, kSupplyTemp, kReturnTemp, kPumpPower, kConvective, kSetPointOn, kSetPointOff,
                   kSummerSetPointOn, kSummerSetPointOff}) {
        On(id, Notification::EditChange, &CHeatingPage::OnTyped);
    }
    On(kSummerStrategy, Notification::Clicked, &CHeatingPage::OnSummerStrategy);
    On(kFirstMonth, Notification::Scroll, &CHeatingPage::OnSlider);
    On(kLastMonth, Notification::Scroll, &CHeatingPage::OnSlider);
}

void CHeatingPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    ExchangeUnitChecks(dx);
    DDX_Check(dx, kSummerStrategy, values.summerStrategy);
    if (dx.saveAndValidate) {
        // The unit's checks are split in two so that the set points are checked between them; the
        // order decides which field is dealt with first when several are out of range.
        ValidateUnitBefore(dx);
        ValidateFloats(dx, values, kOwnFields);
        ValidateUnitAfter(dx);
        return;
    }
    WriteUnit();
    WriteFloats(values, kOwnFields);
    SetupMonthSliders(values, kSliders);
    ShowPower();
    // The operating-hours controls are set up with the page's own schedules, so the values must be
    // in place before this.
    opHours.Init(kOpHours, *this, values.schedule);
    summerOpHours.Init(kSummerOpHours, *this, values.summerSchedule);
    // A page without an element, or an element without a project, gets default normative values to
    // compare with.
    const CProject* project = GetElement() != nullptr ? ProjectOf(*GetElement()) : nullptr;
    norm = project != nullptr ? project->GetNormHeatingValues() : CNormHeatingValues{};
    // Has to follow the assignment of norm, because ShowNotes, called from there, compares the
    // schedule and set points with it.
    EnableControls();
}

void CHeatingPage::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    EnableControls();
}

void CHeatingPage::OnOpHoursChanged() {
    OnCtrlChanged();
}

void CHeatingPage::OnTyped(CNotify& notify) {
    // ReadTypedUnit answers false for an id that is not one of the unit's fields; the number is
    // then looked up among the set points.
    if (!ReadTypedUnit(notify.id)) {
        ReadTypedFloat(values, kOwnFields, notify.id);
    }
    OnCtrlChanged();
}

void CHeatingPage::OnSummerStrategy() {
    // Flips the member instead of reading the box, so the two must agree before the click.
    // DDX_Check brings them together when the page is filled, and SetNormativeValues writes both.
    values.summerStrategy = values.summerStrategy != 0 ? 0 : 1;
    // Redrawn here because the hours control depends on the strategy flag, which has just changed
    // without its schedule being touched.
    summerOpHours.Invalidate();
    OnCtrlChanged();
}

void CHeatingPage::OnSlider(CNotify& notify) {
    ReadMonthSlider(values, kSliders, notify.id);
    OnCtrlChanged();
}

void CHeatingPage::EnableControls() {
    EnableAll(kSummerControls, values.summerStrategy != 0);
    EnableWater();
    ShowFrames();
    ShowTabControls();
    // Comes after ShowTabControls on purpose: the tab tables contain the notes, and this call then
    // hides those whose condition does not hold.
    ShowNotes();
}

void CHeatingPage::ShowFrames() {
    const CInputPage* element = GetElement();
    const auto* model = element != nullptr ? dynamic_cast<const CHeating*>(element->GetMeasure()) : nullptr;
    // No measure, or one that is not a heating element, means there is nothing to compare, and an
    // empty list is passed.
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    const CHeatingValues& stored = model->GetValues();
    // The page's flag decides, not the measure's. When the page has no summer strategy, only the
    // flag itself can differ, and the summer set points, months and hours raise no frames.
    const bool summer = values.summerStrategy != 0;
    // The six results come in the order capacity, convective share, water-borne flag, supply,
    // return and pump power, which is also the order of the last six frames.
    bool unit[6] = {};
    CompareUnit(stored.unit, unit);
    // Matched with kFrames by position, so a new comparison needs its frame at the same place
    // there. Set points are compared at 1 decimal, as the fields show them, while the schedules
    // must be equal throughout.
    const bool differs[] = {
        values.summerStrategy != stored.summerStrategy,
        Differs(values.setPointOn, stored.setPointOn, 1),
        Differs(values.setPointOff, stored.setPointOff, 1),
        values.schedule != stored.schedule,
        summer && Differs(values.summerSetPointOn, stored.summerSetPointOn, 1),
        summer && Differs(values.summerSetPointOff, stored.summerSetPointOff, 1),
        summer && (values.firstSummerMonth != stored.firstSummerMonth ||
                   values.lastSummerMonth != stored.lastSummerMonth),
        summer && values.summerSchedule != stored.summerSchedule,
        unit[0],
        unit[1],
        unit[2],
        unit[3],
        unit[4],
        unit[5],
    };
    ShowDifferenceFrames(kFrames, differs);
}

void CHeatingPage::ShowNotes() {
    const int tab = GetCurrentTab();
    // The note tells the user that an evaluation will use other hours, so it is pointless while
    // the page's schedule equals the normative one.
    const bool scheduleNote = tab == 1 && values.schedule != norm.schedule;
    ShowAll(std::to_array({kScheduleNote, kScheduleIcon}), scheduleNote);
    const bool setPointNote =
        tab == 1 && (values.setPointOn != norm.setPointOn || values.setPointOff != norm.setPointOff);
    ShowAll(std::to_array({kSetPointNote, kSetPointIcon}), setPointNote);
    // Unlike the two notes above, this one compares nothing: a summer strategy that is switched on
    // is enough.
    ShowAll(std::to_array({kSummerNote, kSummerIcon}), tab == 2 && values.summerStrategy != 0);
}

// The summer values are never replaced.
void CHeatingPage::ReplaceValue(int kind, int field, CDatabaseItem*, CDatabaseItem*, float oldValue,
                                float newValue, float oldValue2, float newValue2) {
    // Changes of another group, or a page without an element, leave the values alone.
    if (kind != kChangeGroup || GetElement() == nullptr) {
        return;
    }
    if (field == kChangeSetPoints) {
        // The match is exact, and the two set points are tested separately: changing 22 to 21 on a
        // page with 22 and 19 replaces the first only. Writing the text raises OnTyped, which
        // updates the member and marks the page. It reads just the field that changed, so the
        // second test still sees the old value.
        if (values.setPointOn == oldValue) {
            SetFloatValue(newValue, kSetPointOn, 1);
        }
        if (values.setPointOff == oldValue) {
            SetFloatValue(newValue, kSetPointOff, 1);
        }
    } else if (field == kChangeCapacity) {
        if (values.unit.capacity == oldValue) {
            SetFloatValue(newValue, kCapacity, 1);
        }
    } else if (field == kChangeOperatingTime &&
               ScheduleMatchesPeriod(values.schedule, oldValue, oldValue2) != 0) {
        // For operating time the first and second values together describe the period, old and
        // new. A schedule that does not match the old period is kept, so hours the user has shaped
        // differently survive.
        FillSchedule(values.schedule, newValue, newValue2);
        opHours.SetData(values.schedule);
        // Called explicitly, because the schedule is filled directly and does not pass through
        // OnTyped as the set points do.
        OnCtrlChanged();
    }
}

// The set point in operating time shows without decimals: the categories' are whole degrees.
// Writing the set points goes through their handlers, which mark the page modified.
void CHeatingPage::SetNormativeValues() {
    if (GetElement() == nullptr) {
        return;
    }
    // The members and the schedule are all assigned before the texts are written. Each write runs
    // EnableControls through its handler, and the frames and notes would otherwise be judged on a
    // mixture of old and new values. The norm itself dates from the last time the page was filled.
    values.setPointOn = norm.setPointOn;
    values.setPointOff = norm.setPointOff;
    // Only the flag is cleared; the summer set points, months and hours remain and return if the
    // strategy is switched on again.
    values.summerStrategy = 0;
    SetChecked(kSummerStrategy, 0);
    values.schedule = norm.schedule;
    opHours.SetData(values.schedule);
    SetFloatValue(values.setPointOn, kSetPointOn, 0);
    SetFloatValue(values.setPointOff, kSetPointOff, 1);
    EnableControls();
}

void CHeating::FillPage(CInputPropPage& page) {
    // The empty function means that heating has nothing to add beyond its values.
    FillValuesPage<CHeatingPage>(*this, page, [](CHeatingPage&) {});
}

// The clipboard's spare schedule entries are no values of the page.
int CHeating::TakeFromPage(CInputPropPage& page) {
    return TakeValuesPage<CHeatingPage>(*this, page, [this](CHeatingPage&, CHeatingValues& taken) {
        // Here values are the heating element's own, not the page's. Copying the spare entries
        // across keeps them from being overwritten by the page's copy, and false reports that this
        // step adds no change.
        taken.scheduleExtra = values.scheduleExtra;
        taken.summerScheduleExtra = values.summerScheduleExtra;
        return false;
    });
}
