// pages/EnergyPage.cpp: the energy-supply page's controls, exchange of the shown carrier, calculators,
// coverage totals and difference frames, and the energy supply's side of the exchange.
#include "pages/EnergyPage.h"

#include "model/Project.h"
#include "model/Rounding.h"
#include "services/InfoCoolingFactorDlg.h"
#include "ui/DecimalComma.h"
#include "ui/TabCtrl.h"

namespace {

constexpr int kCarrierTabs = 1549;
constexpr int kSubTabs = 2422;
constexpr int kCoolingFactors = 1771;
constexpr int kElNote = 2073;
constexpr int kSolarNote = 2072;
constexpr int kPrice = 1998;
constexpr int kPriceLabel = 2006;
constexpr int kActiveGroup = 3601; // group boxes of our own
constexpr int kDataGroup = 3602;
constexpr int kCoverageGroup = 3603;
// Applied through DDV_MaxChars in the exchange, not while the user types.
constexpr int kMaxCommentChars = 2048;

// The position is the carrier's index and the ids do not ascend with it: 1805 is carrier 1 and
// 1802 carrier 4. `carriers`, kCarrierTabCaptions and the first eight entries of kFrames follow
// the same order.
constexpr std::array<int, Carrier::kCount> kUsedIds{1798, 1805, 1804, 1803, 1802, 1807, 1806, 1808};
// The carrier tabs are inserted in this order, so the selected tab's number is used directly as
// the index into `carriers`.
constexpr std::array<std::string_view, Carrier::kCount> kCarrierTabCaptions{
    "El.", "Olje", "Gass", "Fjernvarme", "Biobrensel", "Varmepumpe", "Sol", "Annen"};

// A value of the shown carrier: a member, or a coverage (`value` null); read while typing in
// [0, typedMax] (else `fallback`), checked against [minimum, maximum] under `name` when the page
// is left; its difference frame compares it at `decimals`.
struct CCarrierField {
    int id;
    // Null exactly for the coverages, which ValueOf then finds through `coverage`.
    float CCarrierValues::*value;
    // An index into CCarrierValues::coverage, or -1 for a member; OnValueTyped refreshes the
    // totals only when it is 0 or more.
    int coverage;
    // Used both for showing the value and for comparing it, so a difference that cannot be seen in
    // the edit gives no frame.
    int decimals;
    // Looser or tighter than `maximum`, as the two limits serve different moments: a price of 50
    // is kept while typing but refused when the page is left, where the limit is 10.
    float typedMax;
    float fallback;
    // Typing starts from 0 regardless, so that "0" can stand for a moment on the way to "0,85"
    // although an efficiency must end at 0.1 or more.
    float minimum;
    float maximum;
    std::string_view name;
    // The id that ShowFrames looks for in kFrames to connect a value with its frame.
    int frame;
};

// In the order the page checks them when it is left.
constexpr CCarrierField kFields[] = {
    {1997, &CCarrierValues::roomHeating, -1, 2, 100, 1, 0.1f, 1000, "Systemvirkningsgrad oppvarming", 2515},
    {2030, &CCarrierValues::tapWater, -1, 2, 100, 1, 0.1f, 1000, "Systemvirkningsgrad oppvarming", 2516},
    {2032, &CCarrierValues::heatingCoil, -1, 2, 100, 1, 0.1f, 1000, "Systemvirkningsgrad oppvarming", 2517},
    {1764, &CCarrierValues::roomCooling, -1, 2, 100, 2, 0.1f, 1000, "Systemeffektfaktor kjøling", 2518},
    {1765, &CCarrierValues::coolingCoil, -1, 2, 100, 2, 0.1f, 1000, "Systemeffektfaktor kjøling", 2519},
    {1999, nullptr, Coverage::kRoomHeating, 1, 100, 0, 0, 100, "Dekningsgrad romoppvarming", 2523},
    {2000, nullptr, Coverage::kTapWater, 1, 100, 0, 0, 100, "Dekningsgrad oppv. av tappevann", 2524},
    {2001, nullptr, Coverage::kHeatingCoil, 1, 100, 0, 0, 100, "Dekningsgrad varmebatterier ventilasjon", 2525},
    {2002, nullptr, Coverage::kCoolingCoil, 1, 100, 0, 0, 100, "Dekningsgrad kjølebatterier ventilasjon", 2526},
    {2023, nullptr, Coverage::kElSpecific, 1, 100, 0, 0, 100, "Dekningsgrad el. spesifikk energibehov", 2528},
    {2003, nullptr, Coverage::kRoomCooling, 1, 100, 0, 0, 100, "Dekningsgrad lokal romkjøling", 2527},
    {kPrice, &CCarrierValues::price, -1, 2, 100, 1, 0, 10, "Energipris", 2521},
    {2028, &CCarrierValues::co2, -1, 0, 5000, 355, 0, 5000, "CO2-utslipp", 2520},
};

// The totals over the carriers in use, by coverage.
constexpr std::array<int, Coverage::kCount> kTotalIds{2013, 2014, 2015, 2016, 2017, 2025};

// The carriers' check boxes on every sub-tab, then each value's frame on its sub-tab.
constexpr CDifferenceFrame kFrames[] = {
    {2522, -1}, {2534, -1}, {2535, -1}, {2538, -1}, {2536, -1}, {2539, -1}, {2537, -1}, {2540, -1},
    {2515, 0},  {2516, 0},  {2517, 0},  {2518, 0},  {2519, 0},  {2520, 0},  {2521, 0},
    {2523, 1},  {2524, 1},  {2525, 1},  {2526, 1},  {2527, 1},  {2528, 1},
};

// Enabled while the shown carrier is in use.
constexpr int kDataControls[] = {1997, 2030, 2032, 1764, 1765, 2028, kPrice, 2005, 2026, 2031,
                                 1859, 1860, kPriceLabel, 2027, 2497, 2498, 2499, kCoolingFactors};
// The totals and their captions are left out on purpose: they sum over all carriers in use and
// stay readable when the shown carrier is not one of them.
constexpr int kCoverageControls[] = {1999, 2000, 2001, 2002, 2003, 2023, 2007, 2008,
                                     2009, 2010, 2011, 2022, 2071, kElNote};

// The frames are not listed, as ShowFrames decides about them from the differences.
constexpr int kDataTab[] = {kDataGroup, 2005, 1997, 2497, 2026, 2030, 2498, 2031, 2032, 2499,
                            1859, 1764, kCoolingFactors, 1860, 1765, 2027, 2028, kPriceLabel, kPrice};
// Holds the totals too, since they are hidden with the sub-tab even though they are not disabled
// with the carrier. The solar note is missing because its visibility also depends on the carrier;
// EnableControls sets it.
constexpr int kCoverageTab[] = {kCoverageGroup, 2007, 1999, 2012, 2013, 2008, 2000, 2018, 2014, 2009, 2001, 2019,
                                2015, 2010, 2002, 2020, 2016, 2011, 2003, 2021, 2017, 2022, 2023, 2024, 2025,
                                2071, kElNote};
constexpr int kCommentTab[] = {PageControl::kComment};
// The position is the sub-tab number used in kFrames, in the controls' tab field and in
// EnableControls, where 1 means the coverages.
constexpr CPageTab kSubTabPages[] = {
    {"Data energikilde", kDataTab}, {"Dekningsgrad energibehov", kCoverageTab}, {"Kommentar", kCommentTab}};

// Shared by the three calculator buttons; OnCalculator tells them apart by id.
constexpr const char* kCalculate = "Beregning av systemvirkningsgrad...";

// The number after the empty braces is the sub-tab: 0 data, 1 coverage, 2 comment, and -1 for what
// stands outside the sub-tabs. The edits exist once and serve all carriers, so switching carrier
// rewrites their contents instead of showing other controls.
constexpr auto kControls = WithNavigation({
    {kActiveGroup, ControlKind::GroupBox, "Aktive energikilder"},
    {1798, ControlKind::CheckBox, "Elektrisitet", 0, {}, -1, kActiveGroup},
    {1805, ControlKind::CheckBox, "Olje", 0, {}, -1, kActiveGroup},
    {1804, ControlKind::CheckBox, "Gass", 0, {}, -1, kActiveGroup},
    {1803, ControlKind::CheckBox, "Fjernvarme", 0, {}, -1, kActiveGroup},
    {1802, ControlKind::CheckBox, "Biobrensel", 0, {}, -1, kActiveGroup},
    {1807, ControlKind::CheckBox, "Varmepumpe", 0, {}, -1, kActiveGroup},
    {1806, ControlKind::CheckBox, "Sol", 0, {}, -1, kActiveGroup},
    {1808, ControlKind::CheckBox, "Annen", 0, {}, -1, kActiveGroup},
    {2522, ControlKind::Frame, "", kHidden, {}, -1, kActiveGroup},
    {2534, ControlKind::Frame, "", kHidden, {}, -1, kActiveGroup},
    {2535, ControlKind::Frame, "", kHidden, {}, -1, kActiveGroup},
    {2538, ControlKind::Frame, "", kHidden, {}, -1, kActiveGroup},
    {2536, ControlKind::Frame, "", kHidden, {}, -1, kActiveGroup},
    {2539, ControlKind::Frame, "", kHidden, {}, -1, kActiveGroup},
    {2537, ControlKind::Frame, "", kHidden, {}, -1, kActiveGroup},
    {2540, ControlKind::Frame, "", kHidden, {}, -1, kActiveGroup},
    {kCarrierTabs, ControlKind::TabControl, ""},
    {kSubTabs, ControlKind::TabControl, ""},
    // Data energikilde
    {kDataGroup, ControlKind::GroupBox, "", 0, {}, 0},
    {2005, ControlKind::Static, "Systemvirkningsgrad romoppvarming:", 0, {}, 0, kDataGroup},
    {1997, ControlKind::Edit, "", 0, {}, 0, kDataGroup},
    {2497, ControlKind::PushButton, kCalculate, 0, {}, 0, kDataGroup},
    {2026, ControlKind::Static, "Systemvirkningsgrad varmtvann:", 0, {}, 0, kDataGroup},
    {2030, ControlKind::Edit, "", 0, {}, 0, kDataGroup},
    {2498, ControlKind::PushButton, kCalculate, 0, {}, 0, kDataGroup},
    {2031, ControlKind::Static, "Systemvirkningsgrad varmebatterier:", 0, {}, 0, kDataGroup},
    {2032, ControlKind::Edit, "", 0, {}, 0, kDataGroup},
    {2499, ControlKind::PushButton, kCalculate, 0, {}, 0, kDataGroup},
    {1859, ControlKind::Static, "Gjennomsnittlig kjølefaktor romkjøling:", 0, {}, 0, kDataGroup},
    {1764, ControlKind::Edit, "", 0, {}, 0, kDataGroup},
    {kCoolingFactors, ControlKind::PushButton, "Typiske kjølefaktorer...", 0, {}, 0, kDataGroup},
    {1860, ControlKind::Static, "Gjennomsnittlig kjølefaktor kjølebatterier:", 0, {}, 0, kDataGroup},
    {1765, ControlKind::Edit, "", 0, {}, 0, kDataGroup},
    {2027, ControlKind::Static, "CO2-faktor (CO2-ekv.)  [g/kWh]:", 0, {}, 0, kDataGroup},
    {2028, ControlKind::Edit, "", 0, {}, 0, kDataGroup},
    {kPriceLabel, ControlKind::Static, "Energipris [kr/kWh]:", 0, {}, 0, kDataGroup},
    {kPrice, ControlKind::Edit, "", 0, {}, 0, kDataGroup},
    {2515, ControlKind::Frame, "", kHidden, {}, 0, kDataGroup},
    {2516, ControlKind::Frame, "", kHidden, {}, 0, kDataGroup},
    {2517, ControlKind::Frame, "", kHidden, {}, 0, kDataGroup},
    {2518, ControlKind::Frame, "", kHidden, {}, 0, kDataGroup},
    {2519, ControlKind::Frame, "", kHidden, {}, 0, kDataGroup},
    {2520, ControlKind::Frame, "", kHidden, {}, 0, kDataGroup},
    {2521, ControlKind::Frame, "", kHidden, {}, 0, kDataGroup},
    // Dekningsgrad energibehov
    {kCoverageGroup, ControlKind::GroupBox, "", 0, {}, 1},
    {2007, ControlKind::Static, "Romoppvarming [%]:", 0, {}, 1, kCoverageGroup},
    {1999, ControlKind::Edit, "", 0, {}, 1, kCoverageGroup},
    {2012, ControlKind::Static, "Total dekningsgrad romoppv. [%] :", 0, {}, 1, kCoverageGroup},
    {2013, ControlKind::Static, "", 0, {}, 1, kCoverageGroup},
    {2008, ControlKind::Static, "Oppvarming av tappevann [%]:", 0, {}, 1, kCoverageGroup},
    {2000, ControlKind::Edit, "", 0, {}, 1, kCoverageGroup},
    {2018, ControlKind::Static, "Total dekningsgrad tappevann [%]:", 0, {}, 1, kCoverageGroup},
    {2014, ControlKind::Static, "", 0, {}, 1, kCoverageGroup},
    {2009, ControlKind::Static, "Varmebatterier ventilasjon [%]:", 0, {}, 1, kCoverageGroup},
    {2001, ControlKind::Edit, "", 0, {}, 1, kCoverageGroup},
    {2019, ControlKind::Static, "Total dekningsgrad varmebatterier [%]:", 0, {}, 1, kCoverageGroup},
    {2015, ControlKind::Static, "", 0, {}, 1, kCoverageGroup},
    {2010, ControlKind::Static, "Kjølebatterier ventilasjon [%]:", 0, {}, 1, kCoverageGroup},
    {2002, ControlKind::Edit, "", 0, {}, 1, kCoverageGroup},
    {2020, ControlKind::Static, "Total dekningsgrad kjølebatterier [%]:", 0, {}, 1, kCoverageGroup},
    {2016, ControlKind::Static, "", 0, {}, 1, kCoverageGroup},
    {2011, ControlKind::Static, "Lokal kjøling (romkjøling) [%]:", 0, {}, 1, kCoverageGroup},
    {2003, ControlKind::Edit, "", 0, {}, 1, kCoverageGroup},
    {2021, ControlKind::Static, "Total dekningsgrad romkjøling [%]:", 0, {}, 1, kCoverageGroup},
    {2017, ControlKind::Static, "", 0, {}, 1, kCoverageGroup},
    {2022, ControlKind::Static, "El. spesifikt energibehov* [%]:", 0, {}, 1, kCoverageGroup},
    {2023, ControlKind::Edit, "", 0, {}, 1, kCoverageGroup},
    {2024, ControlKind::Static, "Total dekningsgrad el. spesifikt [%]:", 0, {}, 1, kCoverageGroup},
    {2025, ControlKind::Static, "", 0, {}, 1, kCoverageGroup},
    {2523, ControlKind::Frame, "", kHidden, {}, 1, kCoverageGroup},
    {2524, ControlKind::Frame, "", kHidden, {}, 1, kCoverageGroup},
    {2525, ControlKind::Frame, "", kHidden, {}, 1, kCoverageGroup},
    {2526, ControlKind::Frame, "", kHidden, {}, 1, kCoverageGroup},
    {2527, ControlKind::Frame, "", kHidden, {}, 1, kCoverageGroup},
    {2528, ControlKind::Frame, "", kHidden, {}, 1, kCoverageGroup},
    {2071, ControlKind::Static,
     "* Under el. spesifikt energibehov regnes energibruk til belysning, utstyr, vifter og pumper", 0, {}, 1},
    {kElNote, ControlKind::Static, "", 0, {}, 1},
    {kSolarNote, ControlKind::Static,
     "* For energiproduksjon fra solcellepaneler kan nå legges inn i et eget element, se hjelp", 0, {}, 1},
    // Kommentar
    {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn | kGroup, {}, 2},
    {PageControl::kHelp, ControlKind::PushButton, "Hjelp", kGroup},
});

constexpr CDialogTemplate kTemplate{398, "Energiforsyning", {345, 339}, kControls, kDialogChild};

// Lets the table-driven code treat members and coverages alike. It returns a reference into
// `carrier`, so assigning to the result changes the stored value. The coverage index is used only
// when `value` is null, which keeps the -1 of the other rows from becoming an index.
float& ValueOf(CCarrierValues& carrier, const CCarrierField& field) {
    return field.value != nullptr ? carrier.*field.value : carrier.coverage[static_cast<std::size_t>(field.coverage)];
}

// The read-only counterpart, needed for the carrier of the element compared with.
float ValueOf(const CCarrierValues& carrier, const CCarrierField& field) {
    return field.value != nullptr ? carrier.*field.value : carrier.coverage[static_cast<std::size_t>(field.coverage)];
}

// The constructor connects OnValueTyped to the ids of kFields alone, so the exception means that a
// handler and the table no longer agree.
const CCarrierField& FieldOf(int id) {
    for (const CCarrierField& field : kFields) {
        if (field.id == id) {
            return field;
        }
    }
    throw std::logic_error("no carrier value " + std::to_string(id));
}

// An unknown id gives 0, which is also the first carrier's index, so the caller must pass an id
// that is in the list, as OnCarrierUsed does.
int IndexOf(const std::array<int, Carrier::kCount>& ids, int id) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == id) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// The three texts are compared besides IsDifferent, so a changed text alone is enough to count as
// a change.
bool SameFactors(const CCalcEfficiency& a, const CCalcEfficiency& b) {
    const CEfficiencyFactors& x = a.GetFactors();
    const CEfficiencyFactors& y = b.GetFactors();
    return !a.IsDifferent(b) && x.productionText == y.productionText &&
           x.distributionText == y.distributionText && x.emissionText == y.emissionText;
}

bool SameCalculators(const CCarrierCalculators& a, const CCarrierCalculators& b) {
    return SameFactors(a.roomHeating, b.roomHeating) && SameFactors(a.tapWater, b.tapWater) &&
           SameFactors(a.heatingCoil, b.heatingCoil);
}

} // namespace

// The handlers are connected from the same tables that describe the controls, so a new row in
// kFields or kUsedIds gets its handler without a change here. The comment edit is connected
// separately because it holds the shown carrier's comment.
CEnergyPage::CEnergyPage(CUiContext& ui, IInputView& view)
    : CElementPage(ui, kTemplate, view, "energy", kSubTabs, kSubTabPages) {
    SetNoName();
    SetNoComment();
    On(kCarrierTabs, Notification::SelChange, &CEnergyPage::OnCarrierTab);
    On(kSubTabs, Notification::SelChange, &CEnergyPage::OnSubTab);
    for (int id : kUsedIds) {
        On(id, Notification::Clicked, &CEnergyPage::OnCarrierUsed);
    }
    for (const CCarrierField& field : kFields) {
        On(field.id, Notification::EditChange, &CEnergyPage::OnValueTyped);
    }
    On(PageControl::kComment, Notification::EditChange, &CEnergyPage::OnCommentTyped);
    for (int id : {2497, 2498, 2499}) {
        On(id, Notification::Clicked, &CEnergyPage::OnCalculator);
    }
    On(kCoolingFactors, Notification::Clicked, &CEnergyPage::OnTypicalCoolingFactors);
}

// Runs in two forms. A full exchange covers the base page, the check boxes and the tabs as well;
// during a switch of carrier only the sub-tab exchange, the comment and the shown carrier's
// numbers take part.
void CEnergyPage::DoDataExchange(CDataExchange& dx) {
    if (switching == 0) {
        CInputPropPage::DoDataExchange(dx);
        for (std::size_t c = 0; c < Carrier::kCount; ++c) {
            DDX_Check(dx, kUsedIds[c], carriers[c].used);
        }
        DDX_Control(dx, kCarrierTabs, carrierTabs);
    }
    ExchangeTabs(dx);
    // Only this carrier has its values in the edits, so the comment and the range checks below
    // concern it alone.
    CCarrierValues& shown = carriers[static_cast<std::size_t>(currentCarrier)];
    DDX_Text(dx, PageControl::kComment, shown.comment);
    DDV_MaxChars(dx, shown.comment, kMaxCommentChars);
    if (dx.saveAndValidate) {
        for (const CCarrierField& field : kFields) {
            // As in MFC, the edit is named first so that a failure can be tied to it.
            dx.PrepareEditCtrl(field.id);
            if (ValidateFloat(ValueOf(shown, field), field.id, field.minimum, field.maximum, field.name) == 0) {
                dx.Fail();
            }
        }
        return;
    }
    for (const CCarrierField& field : kFields) {
        SetFloatValue(ValueOf(shown, field), field.id, field.decimals);
    }
    if (switching != 0) {
        return;
    }
    // The tabs are inserted at the first full fill only; repeating it would add the eight captions
    // again. It must happen before SetCurSel, which needs the tab to exist.
    if (carrierTabsMade == 0) {
        for (std::size_t c = 0; c < kCarrierTabCaptions.size(); ++c) {
            carrierTabs->InsertItem(static_cast<int>(c), kCarrierTabCaptions[c]);
        }
        carrierTabsMade = 1;
    }
    carrierTabs->SetCurSel(currentCarrier);
    ShowCoverageTotals();
    EnableControls();
}

// The index changes first, because the exchange picks the carrier by it. `switching` is set just
// for this call, so that the exchange leaves out the check boxes and the tab control; the caller
// refreshes the enabling afterwards.
void CEnergyPage::SwitchTo(int carrier) {
    currentCarrier = carrier;
    switching = 1;
    SafeUpdateData(false);
    switching = 0;
}

// A switch reads nothing: the change handlers have kept every typed value.
void CEnergyPage::OnCarrierTab() {
    const int selected = carrierTabs->GetCurSel();
    // A negative number means that no tab is selected, and choosing the shown carrier again needs
    // no rewrite.
    if (selected < 0 || selected == currentCarrier) {
        return;
    }
    SwitchTo(selected);
    EnableControls();
}

void CEnergyPage::OnSubTab() {
    // The frames and the solar note depend on the sub-tab, so they are set anew once the tab has
    // been taken.
    if (TakeSelectedTab()) {
        EnableControls();
    }
}

// A carrier just ticked becomes the shown one.
void CEnergyPage::OnCarrierUsed(CNotify& notify) {
    const int carrier = IndexOf(kUsedIds, notify.id);
    CCarrierValues& values = carriers[static_cast<std::size_t>(carrier)];
    // The flag is flipped and not read from the box, so the two agree only as long as each click
    // arrives here once.
    values.used = values.used != 0 ? 0 : 1;
    if (values.used != 0) {
        // Setting the selection from code sends no change notification in Windows, so SwitchTo has
        // to be called here too. Unticking a carrier leaves the shown one as it is.
        carrierTabs->SetCurSel(carrier);
        SwitchTo(carrier);
    }
    CInputPropPage::OnCtrlChanged();
    // A carrier's coverages count only while it is in use, so the tick alone changes the totals.
    ShowCoverageTotals();
    EnableControls();
}

// Keeps the number at each edit, which is why a switch of carrier can overwrite the edits without
// losing input. An efficiency typed as 120 lies above the limit of 100 and is kept as the fallback
// 1; a coverage of 120 is kept as 0.
void CEnergyPage::OnValueTyped(CNotify& notify) {
    const CCarrierField& field = FieldOf(notify.id);
    ValueOf(carriers[static_cast<std::size_t>(currentCarrier)], field) =
        GetFloat(field.id, 0, field.typedMax, field.fallback);
    if (field.coverage >= 0) {
        ShowCoverageTotals();
    }
    EnableControls();
    CInputPropPage::OnCtrlChanged();
}

// Stored with the shown carrier at once, for the same reason as the numbers.
void CEnergyPage::OnCommentTyped() {
    carriers[static_cast<std::size_t>(currentCarrier)].comment = GetDlgItem(PageControl::kComment)->GetWindowText();
    CInputPropPage::OnCtrlChanged();
}

// The total goes into the edit, whose change handler keeps it.
void CEnergyPage::OnCalculator(CNotify& notify) {
    // Each carrier has its own three calculators, so what was entered for one does not turn up
    // under another.
    CCarrierCalculators& own = calculators[static_cast<std::size_t>(currentCarrier)];
    // The casts give the branches of the conditional one common type, so the rest of the method
    // can work through the base class.
    CCalcEfficiency& calculator = notify.id == 2497   ? static_cast<CCalcEfficiency&>(own.roomHeating)
                                  : notify.id == 2498 ? static_cast<CCalcEfficiency&>(own.tapWater)
                                                      : static_cast<CCalcEfficiency&>(own.heatingCoil);
    // Without an accepted result the edit keeps its number and the page is not marked as changed.
    if (!calculator.Edit(Ui(), currentCarrier, IsSmallHouse(), this)) {
        return;
    }
    // Leads from the button to the edit of the same demand: 2497 to 1997 for rooms, 2498 to 2030
    // for tap water and 2499 to 2032 for heating coils.
    const int edit = notify.id == 2497 ? 1997 : notify.id == 2498 ? 2030 : 2032;
    SetFloatValue(calculator.GetTotal(), edit, 2);
    EnableControls();
    CInputPropPage::OnCtrlChanged();
}

void CEnergyPage::OnTypicalCoolingFactors() {
    CInfoCoolingFactorDlg dialog(Ui(), this);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    // Only the room cooling factor is taken from the dialog; the one for cooling coils keeps its
    // value. The member is set here directly, in addition to the edit.
    carriers[static_cast<std::size_t>(currentCarrier)].roomCooling = dialog.GetValue();
    SetFloatValue(dialog.GetValue(), 1764, 2);
    EnableControls();
    CInputPropPage::OnCtrlChanged();
}

// Climbs from the page's element through its parents to the nearest project. The answer is 1 for
// building type 0, and 0 for other types or when there is no project above.
int CEnergyPage::IsSmallHouse() const {
    for (const CInputPage* up = GetElement(); up != nullptr; up = up->GetParent()) {
        if (const auto* project = dynamic_cast<const CProject*>(up)) {
            return project->GetBuildingType() == 0 ? 1 : 0;
        }
    }
    return 0;
}

// Sums one coverage at a time over the carriers in use. Electricity at 60 and a heat pump at 40
// give 100; an unticked carrier with 30 adds nothing but keeps its number. Totals have no
// decimals, so three carriers at 33.3 show 100, and a sum other than 100 is shown as it is.
void CEnergyPage::ShowCoverageTotals() {
    for (std::size_t coverage = 0; coverage < Coverage::kCount; ++coverage) {
        float total = 0;
        for (const CCarrierValues& carrier : carriers) {
            total += carrier.used != 0 ? carrier.coverage[coverage] : 0;
        }
        GetDlgItem(kTotalIds[coverage])->SetWindowText(FormatFloatComma(total, 0));
    }
}

// Refreshes what depends on the shown carrier, its use or the sub-tab: enabling, notes, frames and
// visibility. It reads `carriers` and `currentCarrier`, so both must be updated before the call.
void CEnergyPage::EnableControls() {
    const bool used = carriers[static_cast<std::size_t>(currentCarrier)].used != 0;
    for (int id : kDataControls) {
        GetDlgItem(id)->EnableWindow(used);
    }
    for (int id : kCoverageControls) {
        GetDlgItem(id)->EnableWindow(used);
    }
    // The price of electricity stays open even when the carrier is not in use. This must follow
    // the loop above, which has just disabled it along with the other data.
    if (currentCarrier == Carrier::kElectricity) {
        GetDlgItem(kPrice)->EnableWindow(true);
        GetDlgItem(kPriceLabel)->EnableWindow(true);
    }
    GetDlgItem(kElNote)->SetWindowText(
        currentCarrier == Carrier::kElectricity
            ? "* For energikilden elektrisitet brukes en virkningsgrad på 1.0 for el. spesifikt energibehov."
            : "* For el. spesifikt energibehov brukes systemvirkningsgrad oppvarming.");
    ShowFrames();
    ShowTabControls();
    CWnd& solarNote = *GetDlgItem(kSolarNote);
    // The note is in none of the sub-tab lists, so it is shown from here: on the coverage sub-tab
    // and only with solar as the shown carrier.
    solarNote.ShowWindow(GetCurrentTab() == 1 && currentCarrier == Carrier::kSolar);
    solarNote.EnableWindow(carriers[Carrier::kSolar].used != 0);
}

// Compares the page's current values with the energy supply that the element's GetMeasure gives.
// If there is none, or it is not an energy supply, the frames get an empty list of differences.
void CEnergyPage::ShowFrames() {
    const CInputPage* element = GetElement();
    const auto* model = element != nullptr ? dynamic_cast<const CEnergy*>(element->GetMeasure()) : nullptr;
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    // Runs parallel to kFrames and starts as false, so a frame that no field names stays without a
    // difference.
    std::array<bool, std::size(kFrames)> differs{};
    for (int c = 0; c < Carrier::kCount; ++c) {
        // The first entries of kFrames stand in carrier order, so `c` serves as the index for
        // both. All carriers are compared here, as their boxes are visible together.
        differs[static_cast<std::size_t>(c)] = carriers[static_cast<std::size_t>(c)].used != model->GetCarrier(c).used;
    }
    const CCarrierValues& shown = carriers[static_cast<std::size_t>(currentCarrier)];
    const CCarrierValues& other = model->GetCarrier(currentCarrier);
    // The remaining frames belong to the shown carrier's values and are found by id, because
    // kFrames and kFields list them in different orders.
    for (std::size_t i = Carrier::kCount; i < std::size(kFrames); ++i) {
        for (const CCarrierField& field : kFields) {
            if (field.frame == kFrames[i].id) {
                // Rounding comes first: 0.851 and 0.849 are both 0.85 at two decimals and give no
                // frame.
                differs[i] = CompareRounded(ValueOf(shown, field), ValueOf(other, field), field.decimals) != 0;
            }
        }
    }
    ShowDifferenceFrames(kFrames, differs);
}

// The page works on copies of all carriers and calculators, so edits reach the energy supply only
// through TakeFromPage. The copies must be in place before SafeUpdateData writes the shown carrier
// to the controls.
void CEnergy::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CEnergyPage*>(&page);
    if (own == nullptr) {
        return;
    }
    for (int c = 0; c < Carrier::kCount; ++c) {
        own->carriers[static_cast<std::size_t>(c)] = GetCarrier(c);
        own->calculators[static_cast<std::size_t>(c)] = GetCalculators(c);
    }
    page.SafeUpdateData(false);
}

// Returns 0 only when the page's input is refused, and then nothing has been stored. A page of
// another kind is ignored and answered with 1.
int CEnergy::TakeFromPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CEnergyPage*>(&page);
    if (own == nullptr) {
        return 1;
    }
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    bool changed = false;
    for (int c = 0; c < Carrier::kCount; ++c) {
        const auto index = static_cast<std::size_t>(c);
        // The comparison must come before the two assignments below, after which both sides would
        // be equal. Once a change is found the later comparisons are skipped, but the copying goes
        // on for the remaining carriers.
        changed = changed || !(own->carriers[index] == GetCarrier(c)) ||
                  !SameCalculators(own->calculators[index], GetCalculators(c));
        SetCarrier(c, own->carriers[index]);
        GetCalculators(c) = own->calculators[index];
    }
    // Leaving the page without changes keeps the document unmodified.
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
