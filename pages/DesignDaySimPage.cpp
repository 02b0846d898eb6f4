// pages/DesignDaySimPage.cpp: the design-day pages' shared exchange, zones, sliders and enabling,
// and what both design-day runs give their pages and take back.
#include "pages/DesignDaySimPage.h"

#include "model/Calendar.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "platform/Numbers.h"
#include "simulation/DesignDaySim.h"
#include "ui/DataExchange.h"
#include "ui/DateTimeCtrl.h"
#include "ui/ItemsCtrl.h"
#include "ui/SliderCtrl.h"

#include <algorithm>
#include <array>

namespace {

using namespace DesignDayControl;

// Runs what the design-day pages have in common and moves the shared inputs between a run and its
// page. FillDesignDayPage copies the inputs and the project's zones into the page, and
// DoDataExchange writes them to the controls or, when saving, validates and reads them;
// TakeFromDesignDayPage then stores what changed. CKind and the functions for own fields, choices
// and controls supply what differs between the pages. The start temperature goes another way: it
// belongs to the zones, and the two set buttons write it there at once.
constexpr std::array<std::string_view, 7> kTabTitles{"Simuleringsdata", "Inneklima", "Klimadata", "Dok.",
                                                     "Resultater",      "Feil",      "Kommentar"};
constexpr float kMinStartTemperature = -50.0f; // [°C]
constexpr float kMaxStartTemperature = 50.0f;
constexpr std::string_view kStartTemperatureLabel = "Romtemperatur ved simuleringsstart";
constexpr int kMaxDays = 20; // on the slider; a stored run may hold more
// Days count from 0, so 364 is the last day of a year of 365. It ends the date slider and limits
// DayOfYearText.
constexpr int kLastDay = 364;
// Enabled only with a typed-in climate, beside each page's own.
constexpr int kTypedClimateControls[] = {
    kGroundReflectance, kCO2, kWindSpeed, kTransmissivity, kMaxTemperatureTime, 1470, 1264, 1929, 1468, 1228};

} // namespace

// A day outside the year still gives a date: -3 is shown as day 0 and 400 as day 364. The stored
// number itself is not corrected.
std::string DayOfYearText(int dayOfYear) {
    return DayMonthText(std::clamp(dayOfYear, 0, kLastDay));
}

CDesignDaySimPage::CDesignDaySimPage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                                     std::string_view helpTopic, const CKind& kind)
    : CSimPropertyPage(ui, dialogTemplate, view, helpTopic), kind(kind) {
    // The source is stored at the click because UpdateControls depends on it; the day kind and the
    // power limit can wait for the exchange.
    OnNotification(kClimateSource, kClimateSource, Notification::Clicked,
                   [this](CNotify&) { ChooseClimateSource(0); });
    OnNotification(kTypedClimate, kTypedClimate, Notification::Clicked,
                   [this](CNotify&) { ChooseClimateSource(1); });
    for (int id : {kDayKind, kHoliday, kNoPowerLimit}) {
        On(id, Notification::Clicked, &CDesignDaySimPage::OnCtrlChanged);
    }
    // The water content's id comes from the kind, as the pages use different controls for it.
    for (int id : {kStartTemperature, kTransmissivity, kGroundReflectance, kCO2, kWindSpeed, kClothing,
                   kActivity, kind.waterContentId}) {
        On(id, Notification::EditChange, &CDesignDaySimPage::OnCtrlChanged);
    }
    // An unmodified page is refilled from the run when it is left, so a new time alone must
    // mark the page modified or it would be lost.
    On(kMaxTemperatureTime, Notification::DateTimeChange, &CDesignDaySimPage::OnCtrlChanged);
    On(kDateSlider, Notification::Scroll, &CDesignDaySimPage::OnDateScroll);
    On(kDaysSlider, Notification::Scroll, &CDesignDaySimPage::OnDaysScroll);
    On(kSetAllZones, Notification::Clicked, &CDesignDaySimPage::OnSetAllZones);
    On(kSetSelectedZone, Notification::Clicked, &CDesignDaySimPage::OnSetSelectedZone);
}

// Built anew for a call, with pointers into this page, and used both for writing and for
// validating. The page's own rows come before and after the shared ones, as OwnFields is asked
// with true and then false, so the order of this list is the order of the fields.
std::vector<CDesignDaySimPage::CNumberField> CDesignDaySimPage::Fields() {
    std::vector<CNumberField> fields = OwnFields(true);
    const CNumberField shared[] = {
        {kCO2, &outdoorCO2, 200.0f, 1000.0f, 0, "CO2 konsentrasjon [PPM]"},
        {kGroundReflectance, &groundReflectance, 0.0f, 1.0f, 2, "Markrefleksjonskoeffisient"},
        {kWindSpeed, &windSpeed, 0.0f, 25.0f, 1, "Vindhastighet"},
        {kTransmissivity, &transmissivity, 0.0f, 1.0f, 2, "Transmissivitet atmosfære"},
        {kind.waterContentId, &waterContent, 0.0f, 20.0f, 2, "Vanndampinnhold [g/kg]"},
        {kClothing, &clothing, 0.0f, 10.0f, 1, "Bekledning [clo]"},
        {kActivity, &activity, 0.0f, 20.0f, 1, "Aktivitetsnivå personer [met]"},
    };
    fields.insert(fields.end(), std::begin(shared), std::end(shared));
    const std::vector<CNumberField> trailing = OwnFields(false);
    fields.insert(fields.end(), trailing.begin(), trailing.end());
    return fields;
}

// Greyed values are validated too: the run keeps them for when the user types in a climate.
void CDesignDaySimPage::DoDataExchange(CDataExchange& dx) {
    CSimPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, kMaxTemperatureTime, timePicker);
    DDX_Control(dx, kDateSlider, dateSlider);
    DDX_Control(dx, kDaysSlider, daysSlider);
    DDX_Radio(dx, kDayKind, dayKind);
    DDX_Radio(dx, kClimateSource, climateSource);
    DDX_Check(dx, kNoPowerLimit, noPowerLimit);
    ExchangeOwnChoices(dx);
    DDX_Control(dx, kZones, zoneCombo);
    if (dx.saveAndValidate) {
        // The day and the number of days are missing here because the scroll handlers have stored
        // them already. The start temperature is missing too: it is checked when a set button is
        // pressed.
        ValidateNumbers(dx, Fields());
        TakeChecks(*resultList, resultFlags);
        maxTemperatureTime = timePicker->GetTime();
        return;
    }
    WriteNumbers(Fields());
    InsertTabs(kTabTitles);
    FillZoneCombo(0);
    // The edit starts with the first zone's temperature. Without zones it shows the value the page
    // already has.
    if (!zones.empty()) {
        startTemperature = ZoneStartTemperature(*zones.front());
    }
    SetFloat(kStartTemperature, startTemperature, 1);
    SetupSlider(*daysSlider, 1, kMaxDays, 1, 5, numberOfDays);
    // Taken from the value and not from the slider: a stored run of 25 days reads 25 here although
    // the slider ends at 20, and it keeps 25 until the slider is moved.
    GetDlgItem(kDaysText)->SetWindowText(std::to_string(numberOfDays));
    SetupSlider(*dateSlider, 0, kLastDay, 1, 30, dayOfYear);
    GetDlgItem(kDateText)->SetWindowText(DayOfYearText(dayOfYear));
    // HH counts to 24 hours with a leading zero, and the quotes make the colon literal text, so
    // half past two in the afternoon is shown as 14:30.
    timePicker->SetFormat("HH':'mm");
    timePicker->SetTime(maxTemperatureTime);
    FillCheckList(*resultList, kind.resultTexts, resultFlags);
    RefreshControls();
}

// The climate values can be edited only when the source is 1, typed in. The shared controls and
// the kind's own are handled alike, then the page adds its own rules.
void CDesignDaySimPage::UpdateControls() {
    for (std::span<const int> ids :
         {std::span<const int>(kTypedClimateControls), kind.typedClimateControls}) {
        for (int id : ids) {
            GetDlgItem(id)->EnableWindow(climateSource == 1);
        }
    }
    UpdateOwnControls();
}

// For options on which the enabling depends: the member is flipped at once, so it must agree with
// the check box before the click.
void CDesignDaySimPage::ToggleOption(int& flag) {
    flag = flag != 0 ? 0 : 1;
    OnCtrlChanged();
    RefreshControls();
}

void CDesignDaySimPage::ChooseClimateSource(int source) {
    climateSource = source;
    OnCtrlChanged();
    RefreshControls();
}

// A zone keeps a start temperature for each kind of run, and the page's kind selects which one. An
// entry that is not a CZone counts as 0.
float CDesignDaySimPage::ZoneStartTemperature(const CInputPage& zone) const {
    const auto* asZone = dynamic_cast<const CZone*>(&zone);
    return asZone != nullptr ? asZone->GetStartTemperature(kind.startTemperatureKind) : 0.0f;
}

// The texts contain the temperatures, so the list is rebuilt after a change. A zone at 20.5 reads
// as its name followed by ": 20,5°C".
void CDesignDaySimPage::FillZoneCombo(int selection) {
    zoneCombo->ResetContent();
    for (CInputPage* zone : zones) {
        const int item = zoneCombo->AddString(zone->GetNameText() + ": " +
                                              FormatDecimalComma("%.1f°C", ZoneStartTemperature(*zone)));
        // Attached at the index AddString returned, so the pointer stays with its text. The combo
        // does not own the zone.
        zoneCombo->SetItemDataPtr(item, zone);
    }
    zoneCombo->SetCurSel(selection);
}

// False when the typed value is no number from -50 to 50; both set buttons then leave the zones
// untouched.
bool CDesignDaySimPage::TakeStartTemperature() {
    return ValidateFloat(startTemperature, kStartTemperature, kMinStartTemperature, kMaxStartTemperature,
                         kStartTemperatureLabel) != 0;
}

void CDesignDaySimPage::OnSetAllZones() {
    if (!TakeStartTemperature()) {
        return;
    }
    for (CInputPage* zone : zones) {
        if (auto* asZone = dynamic_cast<CZone*>(zone)) {
            asZone->SetStartTemperature(kind.startTemperatureKind, startTemperature);
        }
    }
    // The selection is read before FillZoneCombo empties the list, so the user's zone stays
    // selected.
    FillZoneCombo(zoneCombo->GetCurSel());
    OnCtrlChanged();
}

void CDesignDaySimPage::OnSetSelectedZone() {
    if (!TakeStartTemperature()) {
        return;
    }
    const int selected = zoneCombo->GetCurSel();
    // Without a selection the index is negative, and no item may be asked for its pointer.
    if (!zones.empty() && selected >= 0) {
        // The pointer was stored as CInputPage*, so it has to come back as that type before the
        // cast to CZone.
        if (auto* zone = static_cast<CInputPage*>(zoneCombo->GetItemDataPtr(selected));
            auto* asZone = dynamic_cast<CZone*>(zone)) {
            asZone->SetStartTemperature(kind.startTemperatureKind, startTemperature);
        }
        FillZoneCombo(selected);
    }
    OnCtrlChanged();
}

void CDesignDaySimPage::OnDateScroll() {
    dayOfYear = dateSlider->GetPos();
    GetDlgItem(kDateText)->SetWindowText(DayOfYearText(dayOfYear));
    OnCtrlChanged();
}

// From here on the slider's position replaces the stored number, including one beyond the slider's
// end.
void CDesignDaySimPage::OnDaysScroll() {
    numberOfDays = daysSlider->GetPos();
    GetDlgItem(kDaysText)->SetWindowText(std::to_string(numberOfDays));
    OnCtrlChanged();
}

void CDesignDaySim::FillDesignDayPage(CDesignDaySimPage& page) const {
    FillSimPage(page);
    page.dayKind = dayType;
    page.noPowerLimit = noPowerLimit;
    page.climateSource = climateType;
    page.transmissivity = transmissivity;
    page.waterContent = waterContent;
    page.outdoorCO2 = outdoorCO2;
    page.groundReflectance = groundReflection;
    page.windSpeed = windSpeed;
    page.clothing = clothing;
    page.activity = metabolism;
    page.dayOfYear = dayOfYear;
    page.numberOfDays = numberOfDays;
    page.maxTemperatureTime = maxTemperatureTime;
    // Cleared first so that filling the page again cannot list a zone twice, and so that a run
    // without a project leaves no old pointers.
    page.zones.clear();
    if (const CProject* project = GetProject()) {
        project->GetZones(page.zones);
    }
}

bool CDesignDaySim::TakeFromDesignDayPage(const CDesignDaySimPage& page) {
    // Joined with |= and not ||, which would stop at the first change and leave the remaining
    // values untaken.
    bool changed = TakeFromSimPage(page);
    changed |= TakeChanged(dayType, page.dayKind);
    changed |= TakeChanged(noPowerLimit, page.noPowerLimit);
    changed |= TakeChanged(climateType, page.climateSource);
    changed |= TakeChanged(transmissivity, page.transmissivity);
    changed |= TakeChanged(waterContent, page.waterContent);
    changed |= TakeChanged(outdoorCO2, page.outdoorCO2);
    changed |= TakeChanged(groundReflection, page.groundReflectance);
    changed |= TakeChanged(windSpeed, page.windSpeed);
    changed |= TakeChanged(clothing, page.clothing);
    changed |= TakeChanged(metabolism, page.activity);
    changed |= TakeChanged(dayOfYear, page.dayOfYear);
    changed |= TakeChanged(numberOfDays, page.numberOfDays);
    changed |= TakeChanged(maxTemperatureTime, page.maxTemperatureTime);
    return changed;
}
