// pages/CoolingPage.cpp: the cooling page's controls, exchange, notes and difference frames,
// and the cooling element's side of the exchange.
#include "pages/CoolingPage.h"

#include "model/Calendar.h"
#include "model/Rounding.h"
#include "pages/OpHoursGeometry.h"

#include <algorithm>

namespace {

// Builds the local cooling's page from constant tables and keeps one CCoolingValues in step
// between the controls and the cooling element. FillPage brings the element's values,
// DoDataExchange writes them to the controls, and the handlers store a user's change in the values
// at once. They then pass through OnCtrlChanged to EnableControls, which redoes the enabling, the
// difference frames and the notes. When saving, DoDataExchange validates and TakeFromPage hands
// the values back. SetNormativeValues goes round OnCtrlChanged, so that the standard values do not
// count as a user's change.
constexpr int kTabs = 1549;
constexpr int kAirControl = 2653;
constexpr int kOperativeControl = 2654;
constexpr int kSetPoint = 1110;
constexpr int kWaterBorne = 1980;
constexpr int kPowerText = 1607;
constexpr int kNoCoolingOnHolidays = 1241;
constexpr int kMonthWindow = 1799;
constexpr int kStart = 1210;
constexpr int kStartText = 1217;
constexpr int kStop = 1636;
constexpr int kStopText = 1638;
constexpr int kOpHours = 1881;
constexpr int kSetPointNote = 2105;
constexpr int kSetPointIcon = 2237;
constexpr int kScheduleNote = 2104;
constexpr int kScheduleIcon = 2236;
constexpr int kSystemGroup = 3401; // group boxes of our own
constexpr int kWaterGroup = 3402;
constexpr int kTimeGroup = 3403;
constexpr int kInformationIcon = 32516;
// Decides on the set point note and is also what SetNormativeValues writes, so the note goes away
// once the standard values are in.
constexpr float kNormSetPoint = 22.0f; // [°C]

constexpr const char* kScheduleNoteText = "Ved evaluering mot byggeforskrifter og energimerking vil "
                                          "programmet bruke driftstiden gitt i tillegg A i "
                                          "NS 3031:2014. Ved andre simuleringer brukes driftstiden gitt her.";

// Ties a slider to the month it edits and to the text beside it. A further slider needs a row here
// and its scroll handler in the constructor.
constexpr CMonthSlider<CCoolingValues> kSliders[] = {
    {kStart, &CCoolingValues::startMonth, kStartText, kMonthStartTexts},
    {kStop, &CCoolingValues::stopMonth, kStopText, kMonthStartTexts},
};

// Goes to the base constructor as the controls of the water side. The captions 1991, 1323 and 1322
// are listed with their edits so that they follow them.
constexpr int kWaterControls[] = {CRoomUnitPage::kSupplyTemp, 1991, CRoomUnitPage::kReturnTemp, 1323,
                                  CRoomUnitPage::kPumpPower,  1322};
// Greyed by EnableControls unless the cooling is limited to part of the year; the months keep
// their values meanwhile.
constexpr int kMonthControls[] = {1802, kStartText, kStart, 1803, kStopText, kStop};

// The controls of tab 0. The frames are left out because ShowFrames decides on them; the note and
// its icon are listed, and ShowNotes corrects them afterwards. A new control on the tab needs an
// entry here as well as in kControls.
constexpr int kSystemTab[] = {kSystemGroup,
                              kAirControl,
                              kOperativeControl,
                              1801,
                              kSetPoint,
                              1804,
                              CRoomUnitPage::kCapacity,
                              1806,
                              kPowerText,
                              1805,
                              CRoomUnitPage::kConvective,
                              kWaterGroup,
                              kWaterBorne,
                              1991,
                              CRoomUnitPage::kSupplyTemp,
                              1323,
                              CRoomUnitPage::kReturnTemp,
                              1322,
                              CRoomUnitPage::kPumpPower,
                              kSetPointNote,
                              kSetPointIcon};
constexpr int kTimeTab[] = {
    kTimeGroup, kNoCoolingOnHolidays, kMonthWindow, 1802, kStartText, kStart, 1803, kStopText, kStop,
    kOpHours,   kScheduleNote,        kScheduleIcon};
constexpr int kCommentTab[] = {PageControl::kComment};
// The position in this table is the tab number. ShowNotes tests for 0 and 1, and kFrames and
// kControls count the same way, so reordering the tabs means changing all of them.
constexpr CPageTab kPageTabs[] = {
    {"Inndata kjølesystem", kSystemTab}, {"Driftstid", kTimeTab}, {"Kommentar", kCommentTab}};

// Kept apart from kOwnFields because a row holds a pointer to a member of CRoomUnitValues, the
// part of the values that the base handles through Unit().
constexpr CPageFloatField<CRoomUnitValues> kUnitFields[] = {
    {CRoomUnitPage::kCapacity, &CRoomUnitValues::capacity, 1, 0, 5000, 40, 0, 100000,
     "Maksimal levert effekt"},
    {CRoomUnitPage::kSupplyTemp, &CRoomUnitValues::supplyTemp, 1, 0, 100, 12, -50, 100, "Turtemperatur"},
    {CRoomUnitPage::kReturnTemp, &CRoomUnitValues::returnTemp, 1, 0, 100, 17, -50, 100, "Returtemperatur"},
    {CRoomUnitPage::kPumpPower, &CRoomUnitValues::pumpPower, 2, 0, 10, 0.5f, 0.1f, 1,
     "Spesifikk pumpeeffekt"},
    {CRoomUnitPage::kConvective, &CRoomUnitValues::convectiveShare, 1, 0, 1, 0.5f, 0, 1,
     "Konvektiv andel kjøling"},
};
// The set point lives in CCoolingValues itself, outside the unit, so DoDataExchange and OnTyped
// have to handle this table in a step of their own.
constexpr CPageFloatField<CCoolingValues> kOwnFields[] = {
    {kSetPoint, &CCoolingValues::setPoint, 1, 0, 500, 22, -50, 100, "Settpunkttemperatur"},
};

// Mode, set point, capacity, convective share, water-borne flag, supply, return, pump power,
// no cooling on holidays, part year, its months, operating hours.
constexpr CDifferenceFrame kFrames[] = {{2588, 0}, {2582, 0}, {2577, 0}, {2578, 0}, {2587, 0}, {2579, 0},
                                        {2580, 0}, {2581, 0}, {2586, 1}, {2576, 1}, {2585, 1}, {2557, 1}};

// Three parts joined at compile time: the head with the system group, the water group made by
// WaterGroupControls, and the rest. The name, the tab control and the help button carry no tab
// number, as they belong to no single tab.
constexpr auto kControls = Joined(
    Joined(WithNavigation({
               {IDC_STATIC, ControlKind::Static, "Navn:"},
               {PageControl::kName, ControlKind::Edit},
               {kTabs, ControlKind::TabControl, ""},
               // Inndata kjølesystem
               {kSystemGroup, ControlKind::GroupBox, "", 0, {}, 0},
               {kAirControl,
                ControlKind::RadioButton,
                "Kjølingen reguleres etter lufttemperaturen i sonen",
                kGroup,
                {},
                0,
                kSystemGroup},
               {kOperativeControl,
                ControlKind::RadioButton,
                "Kjølingen reguleres etter operativ (følt) temperatur i sonen",
                0,
                {},
                0,
                kSystemGroup},
               {2588, ControlKind::Frame, "", kHidden, {}, 0, kSystemGroup},
               {1801, ControlKind::Static, "Settpunkttemperatur [°C]:", kGroup, {}, 0, kSystemGroup},
               {kSetPoint, ControlKind::Edit, "", 0, {}, 0, kSystemGroup},
               {2582, ControlKind::Frame, "", kHidden, {}, 0, kSystemGroup},
               {1804, ControlKind::Static, "Maksimal levert effekt [W/m²]:", 0, {}, 0, kSystemGroup},
               {CRoomUnitPage::kCapacity, ControlKind::Edit, "", 0, {}, 0, kSystemGroup},
               {2577, ControlKind::Frame, "", kHidden, {}, 0, kSystemGroup},
               {1806, ControlKind::Static, "Kjøleeffekt ved gitt gulvareal:", 0, {}, 0, kSystemGroup},
               {kPowerText, ControlKind::Static, "", 0, {}, 0, kSystemGroup},
               {1805, ControlKind::Static, "Konvektiv andel kjøling:", 0, {}, 0, kSystemGroup},
               {CRoomUnitPage::kConvective, ControlKind::Edit, "", 0, {}, 0, kSystemGroup},
               {2578, ControlKind::Frame, "", kHidden, {}, 0, kSystemGroup},
           }),
           WaterGroupControls(kWaterGroup, kWaterBorne, "Kjøling via vannbårent distribusjonsanlegg", 2587)),
    std::to_array<CControlTemplate>({
        {kSetPointIcon, ControlKind::Icon, "", 0, {}, 0, 0, kInformationIcon, {32, 32}},
        {kSetPointNote,
         ControlKind::Static,
         "Ved evaluering mot byggeforskrifter og energimerking vil programmet bruke settpunkttempraturen "
         "gitt i "
         "tillegg A i NS 3031:2014. Ved andre simuleringer brukes temperaturen gitt her.",
         0,
         {},
         0},
        // Driftstid
        {kTimeGroup, ControlKind::GroupBox, "", 0, {}, 1},
        {kNoCoolingOnHolidays,
         ControlKind::CheckBox,
         "Ingen kjøling på dager uten drift",
         0,
         {},
         1,
         kTimeGroup},
        {2586, ControlKind::Frame, "", kHidden, {}, 1, kTimeGroup},
        {kMonthWindow,
         ControlKind::CheckBox,
         "Kjølesystemet er bare aktivt i en del av året",
         0,
         {},
         1,
         kTimeGroup},
        {2576, ControlKind::Frame, "", kHidden, {}, 1, kTimeGroup},
        {1802, ControlKind::Static, "Startdato:", 0, {}, 1, kTimeGroup},
        {kStartText, ControlKind::Static, "", 0, {}, 1, kTimeGroup},
        {kStart, ControlKind::Slider, "", 0, {}, 1, kTimeGroup},
        {1803, ControlKind::Static, "Stoppdato:", 0, {}, 1, kTimeGroup},
        {kStopText, ControlKind::Static, "", 0, {}, 1, kTimeGroup},
        {kStop, ControlKind::Slider, "", 0, {}, 1, kTimeGroup},
        {2585, ControlKind::Frame, "", kHidden, {}, 1, kTimeGroup},
        {kOpHours,
         ControlKind::Bitmap,
         "",
         0,
         {},
         1,
         kTimeGroup,
         COpHoursCtrl::kDialsId,
         OpHoursGeometry::kSize},
        {2557, ControlKind::Frame, "", kHidden, {}, 1, kTimeGroup},
        {kScheduleIcon, ControlKind::Icon, "", 0, {}, 1, 0, kInformationIcon, {32, 32}},
        {kScheduleNote, ControlKind::Static, kScheduleNoteText, 0, {}, 1},
        {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn | kGroup, {}, 2},
        {PageControl::kHelp, ControlKind::PushButton, "Hjelp", kGroup},
    }));

constexpr CDialogTemplate kTemplate{138, "Kjøling", {345, 300}, kControls, kDialogChild};

} // namespace

// The values member is constructed after the base, so the base constructor must not reach for it
// through Unit(); it gets the tables and ids it needs as arguments instead.
CCoolingPage::CCoolingPage(CUiContext& ui, IInputView& view)
    : CRoomUnitPage(ui, kTemplate, view, "cooling", kPageTabs, kUnitFields, kWaterBorne, kPowerText,
                    kWaterControls) {
    // Selects neither radio button until FillPage brings the element's mode, 0 for air and 1 for
    // operative temperature.
    values.operativeControl = -1;
    // One handler serves the set point and the unit's five edits. An id added here is read only if
    // kUnitFields or kOwnFields has a row for it.
    for (int id : {kSetPoint, kCapacity, kSupplyTemp, kReturnTemp, kPumpPower, kConvective}) {
        On(id, Notification::EditChange, &CCoolingPage::OnTyped);
    }
    On(kAirControl, Notification::Clicked, &CCoolingPage::OnMode);
    On(kOperativeControl, Notification::Clicked, &CCoolingPage::OnMode);
    On(kNoCoolingOnHolidays, Notification::Clicked, &CCoolingPage::OnNoCoolingOnHolidays);
    On(kMonthWindow, Notification::Clicked, &CCoolingPage::OnMonthWindow);
    On(kStart, Notification::Scroll, &CCoolingPage::OnSlider);
    On(kStop, Notification::Scroll, &CCoolingPage::OnSlider);
}

// The unit's steps are called one by one because the page's own set point is validated between two
// of them. Saving ends after the validation; the other direction fills the controls and then
// derives what depends on them.
void CCoolingPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    ExchangeUnitChecks(dx);
    DDX_Check(dx, kNoCoolingOnHolidays, values.noCoolingOnHolidays);
    DDX_Check(dx, kMonthWindow, values.monthWindow);
    // Index 0 is kAirControl and 1 is kOperativeControl, the same numbers that OnMode stores. The
    // radio group starts at kAirControl and ends where caption 1801 opens the next group, so that
    // kGroup has to stay.
    DDX_Radio(dx, kAirControl, values.operativeControl);
    if (dx.saveAndValidate) {
        ValidateUnitBefore(dx);
        ValidateFloats(dx, values, kOwnFields);
        ValidateUnitAfter(dx);
        return;
    }
    WriteUnit();
    WriteFloats(values, kOwnFields);
    SetupMonthSliders(values, kSliders);
    ShowPower();
    opHours.Init(kOpHours, *this, values.schedule);
    // Comes last because the frames and notes are worked out from the values and the current tab,
    // once the controls have been filled.
    EnableControls();
}

// The handlers end here: the base deals with the change first, then the dependent controls follow.
// EnableControls must not call back into this method, or the two would recurse.
void CCoolingPage::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    EnableControls();
}

void CCoolingPage::OnOpHoursChanged() {
    OnCtrlChanged();
}

void CCoolingPage::OnTyped(CNotify& notify) {
    // Writing the set point's edit from SetNormativeValues raises the same notification as typing.
    // Without this test the page would count as changed by the user.
    if (writingNormative != 0) {
        return;
    }
    // The unit's table is tried first. For kSetPoint it has no row, so the own table is read
    // instead.
    if (!ReadTypedUnit(notify.id)) {
        ReadTypedFloat(values, kOwnFields, notify.id);
    }
    OnCtrlChanged();
}

// The selected radio clicked again changes nothing.
void CCoolingPage::OnMode(CNotify& notify) {
    const int mode = notify.id == kOperativeControl ? 1 : 0;
    if (mode == values.operativeControl) {
        return;
    }
    values.operativeControl = mode;
    OnCtrlChanged();
}

// Flips the stored flag instead of reading the check box, so the two must agree beforehand: code
// that sets the box has to set the flag too, as SetNormativeValues does.
void CCoolingPage::OnNoCoolingOnHolidays() {
    values.noCoolingOnHolidays = values.noCoolingOnHolidays != 0 ? 0 : 1;
    OnCtrlChanged();
}

// Flips like the holiday flag. The call to OnCtrlChanged then enables or greys the month controls
// and decides anew whether differing months count.
void CCoolingPage::OnMonthWindow() {
    values.monthWindow = values.monthWindow != 0 ? 0 : 1;
    OnCtrlChanged();
}

void CCoolingPage::OnSlider(CNotify& notify) {
    ReadMonthSlider(values, kSliders, notify.id);
    OnCtrlChanged();
}

// The order matters: the tab tables contain the notes, so ShowNotes has to follow ShowTabControls
// and hide those that do not apply.
void CCoolingPage::EnableControls() {
    EnableWater();
    EnableAll(kMonthControls, values.monthWindow != 0);
    ShowFrames();
    ShowTabControls();
    ShowNotes();
}

void CCoolingPage::ShowFrames() {
    const CInputPage* element = GetElement();
    // The cast covers two cases at once: no measure to compare with, and a measure that is not a
    // cooling.
    const auto* model = element != nullptr ? dynamic_cast<const CCooling*>(element->GetMeasure()) : nullptr;
    if (model == nullptr) {
        // An empty list marks no value as different.
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    const CCoolingValues& stored = model->GetValues();
    bool unit[6] = {};
    // Fills the six flags in the order of kFrames from its third entry: capacity, convective
    // share, water-borne flag, supply, return, pump power.
    CompareUnit(stored.unit, unit);
    const bool months = values.startMonth != stored.startMonth || values.stopMonth != stored.stopMonth;
    // An entry belongs to the frame at the same position in kFrames, so differs[2], the capacity,
    // goes with frame 2577. Both lists have to be extended together. Months count only while the
    // page's own part-year flag is set: with 0 here and 1 in the stored cooling, frame 2576 marks
    // the flag and frame 2585 stays off, whatever the months are.
    const bool differs[] = {
        values.operativeControl != stored.operativeControl,
        Differs(values.setPoint, stored.setPoint, 1),
        unit[0],
        unit[1],
        unit[2],
        unit[3],
        unit[4],
        unit[5],
        values.noCoolingOnHolidays != stored.noCoolingOnHolidays,
        values.monthWindow != stored.monthWindow,
        values.monthWindow != 0 && months,
        values.schedule != stored.schedule,
    };
    ShowDifferenceFrames(kFrames, differs);
}

// The standard cooling is set to 22 °C, all day, all year.
void CCoolingPage::ShowNotes() {
    const int tab = GetCurrentTab();
    // Compared exactly, which works because a float holds 22 without rounding. Both 21.5 and 22.04
    // bring up the note.
    const bool setPointNote = tab == 0 && values.setPoint != kNormSetPoint;
    ShowAll(std::to_array({kSetPointNote, kSetPointIcon}), setPointNote);
    // A single zero entry is enough for the note. A schedule of ones with both flags at 0, as
    // SetNormativeValues writes it, gives none.
    const bool allDay =
        std::all_of(values.schedule.begin(), values.schedule.end(), [](int f) { return f != 0; });
    const bool scheduleNote =
        tab == 1 && (!allDay || values.noCoolingOnHolidays != 0 || values.monthWindow != 0);
    ShowAll(std::to_array({kScheduleNote, kScheduleIcon}), scheduleNote);
}

// The element has taken the same values already; the page only shows them and stays unmodified.
void CCoolingPage::SetNormativeValues() {
    if (GetElement() == nullptr) {
        return;
    }
    // Only the set point and the availability have standard values here; control mode, unit values
    // and months stay as they are.
    values.setPoint = kNormSetPoint;
    values.noCoolingOnHolidays = 0;
    values.monthWindow = 0;
    values.schedule.fill(1);
    // Must enclose the write to the edit and be cleared right after it, or later typing would be
    // ignored by OnTyped.
    writingNormative = 1;
    SetFloatValue(kNormSetPoint, kSetPoint, 1);
    writingNormative = 0;
    // The boxes are set alongside the flags above, since the click handlers flip the flags and
    // rely on both being equal.
    SetChecked(kNoCoolingOnHolidays, 0);
    SetChecked(kMonthWindow, 0);
    opHours.SetData(values.schedule);
    // Called directly, because OnCtrlChanged would also run the base's handling of a user's
    // change.
    EnableControls();
}

void CCooling::FillPage(CInputPropPage& page) {
    FillValuesPage<CCoolingPage>(*this, page, [](CCoolingPage&) {});
}

// The clipboard's spare schedule entry is no value of the page.
int CCooling::TakeFromPage(CInputPropPage& page) {
    // With this captured, values means the element's own values, while taken holds those coming
    // from the page. The copy keeps the element's spare entry from being replaced by the page's.
    return TakeValuesPage<CCoolingPage>(*this, page, [this](CCoolingPage&, CCoolingValues& taken) {
        taken.scheduleExtra = values.scheduleExtra;
        return false;
    });
}
