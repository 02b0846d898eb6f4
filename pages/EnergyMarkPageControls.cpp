// pages/EnergyMarkPageControls.cpp: the energy label page's enabling, its inner tabs and the
// air-flow note of residential projects.
#include "pages/EnergyMarkPage.h"

#include "model/Project.h"
#include "model/Zone.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

using namespace EnergyMarkControl;

// Dwellings of at least this floor area need the fixed minimum flow [m²].
constexpr float kLargeDwellingArea = 110.0f;
constexpr float kLargeDwellingFlow = 1.2f; // [m³/hm²]

// The minimum mean flow [m³/hm²] of dwellings with floor area `area` [m²].
float RequiredResidentialFlow(float area) {
    // Below 110 m² the requirement falls by 0.007 per m² from 1.6 at 50 m²: 80 m² gives 1.6 - 30 *
    // 0.007 = 1.39. Nothing clamps the line under 50 m², so 30 m² gives 1.74.
    return area >= kLargeDwellingArea ? kLargeDwellingFlow : 1.6f - (area - 50.0f) * 0.007f;
}

} // namespace

// Works from `values` and not from the controls, so `values` must hold the latest input before
// this runs.
void CEnergyMarkPage::UpdateControls() {
    const auto enable = [this](int id, bool on) { GetDlgItem(id)->EnableWindow(on); };
    for (int id : {kLightingPower, kLightingPowerLabel}) {
        enable(id, values.lightingGiven != 0);
    }
    for (int id : {kCertificatePath, kSetCertificatePath}) {
        enable(id, values.writeCertificate != 0);
    }
    for (int id : {kLeakageDateLabel, kLeakageDate}) {
        enable(id, values.airtightnessDateGiven != 0);
    }
    const bool existing = values.projectType == 0;
    for (int id : {kYearBuiltLabel, kYearBuilt, kYearBuiltText}) {
        enable(id, existing);
    }
    for (int id : {kRulesGroup, kRules, 2620, 2621, 2622}) {
        enable(id, !existing);
    }
    EnableMeasured();
    EnableAssessments();
    EnableCadastre();
    // Has to precede the next line, which reads the `airflowLow` that this call refreshes.
    CheckResidentialAirflow();
    GetDlgItem(kAirflowNote)->ShowWindow(currentTab == IncludedZoneControl::kZoneTab && airflowLow);
}

// Three nested conditions: an existing building opens the check box, measured use opens the first
// year's column, and complete data open the other two years.
void CEnergyMarkPage::EnableMeasured() {
    const bool existing = values.projectType == 0;
    const bool measured = existing && values.measuredGiven != 0;
    const bool allYears = measured && values.measuredIncomplete == 0;
    GetDlgItem(kMeasured)->EnableWindow(existing);
    for (int id : {kIncomplete, kMeasuredGroup, kYears[0], kMeasuredNote}) {
        GetDlgItem(id)->EnableWindow(measured);
    }
    for (int id : {kYears[1], kYears[2]}) {
        GetDlgItem(id)->EnableWindow(allYears);
    }
    for (std::size_t row = 0; row < kMeasuredAmounts; ++row) {
        GetDlgItem(kRowLabels[row])->EnableWindow(measured);
        GetDlgItem(kAmounts[row][0])->EnableWindow(measured);
        GetDlgItem(kAmounts[row][1])->EnableWindow(allYears);
        GetDlgItem(kAmounts[row][2])->EnableWindow(allYears);
    }
}

// The enabling cascades: the duty opens the installations, a ticked installation opens its done
// box, and a ticked done box opens its date.
void CEnergyMarkPage::EnableAssessments() {
    const bool duty = values.techCheckGiven != 0;
    for (std::size_t i = 0; i < kAssessmentCount; ++i) {
        const bool installation = duty && values.assessed[i] != 0;
        GetDlgItem(kInstallations[i])->EnableWindow(duty);
        GetDlgItem(kDone[i])->EnableWindow(installation);
        GetDlgItem(kDates[i])->EnableWindow(installation && values.assessmentDone[i] != 0);
    }
}

// The address and cadastral numbers are typed only when the data do not come from a file; the
// description of the simulated part is the label's own in either case.
void CEnergyMarkPage::EnableCadastre() {
    const bool included = values.idInputGiven != 0;
    const bool manual = included && values.idInputMode == 0;
    for (int id : EnergyMarkInnerTabControls(kCadastreTabs, 0)) {
        GetDlgItem(id)->EnableWindow(included);
    }
    // The button is among the ids of inner tab 0 enabled above, so this narrower condition must
    // come after that loop.
    GetDlgItem(kImportCadastre)->EnableWindow(included && values.idInputMode == 1);
    for (int tab : {1, 2}) {
        for (int id : EnergyMarkInnerTabControls(kCadastreTabs, tab)) {
            GetDlgItem(id)->EnableWindow(manual);
        }
    }
    // The description stands on inner tab 1, which the loop above disables for file input; this
    // turns it on again.
    for (int id : {kDescriptionLabel, kDescription}) {
        GetDlgItem(id)->EnableWindow(included);
    }
    const bool typed = values.municipalityGiven != 0;
    // The number is either typed or follows from the two lists, so only one of the ways is open at
    // a time.
    GetDlgItem(kMunicipalityNumber)->EnableWindow(manual && typed);
    for (int id : {kCounty, kMunicipality}) {
        GetDlgItem(id)->EnableWindow(manual && !typed);
    }
}

// Tells whether a control of the current outer tab is to be seen now; an id that belongs to no
// inner tab is shown.
bool CEnergyMarkPage::IsShownWithinTab(int id) const {
    if (id == kAirflowNote) {
        return airflowLow;
    }
    for (const auto& [tabControl, current] :
         {std::pair{kInfoTabs, currentInfoTab}, std::pair{kCadastreTabs, currentCadastreTab}}) {
        // Has no fixed count: EnergyMarkInnerTabControls gives an empty span past the last inner
        // tab, which ends the search.
        for (int index = 0;; ++index) {
            const std::span<const int> ids = EnergyMarkInnerTabControls(tabControl, index);
            if (ids.empty()) {
                break;
            }
            if (std::ranges::find(ids, id) != ids.end()) {
                return index == current;
            }
        }
    }
    return true;
}

// Returns false only when the mean flow is below the requirement, and leaves the same answer in
// `airflowLow` for UpdateControls and IsShownWithinTab.
bool CEnergyMarkPage::CheckResidentialAirflow() {
    airflowLow = false;
    const CProject* project = GetProject();
    if (project == nullptr || project->IsDwelling() == 0) {
        return true;
    }
    float area = 0.0f;
    float flow = 0.0f;
    for (const CIncludedZone& entry : includedZones) {
        // The cast gives null for a missing zone or one of another type, and such entries add
        // neither area nor flow.
        const auto* zone = dynamic_cast<const CZone*>(entry.zone);
        if (entry.included && zone != nullptr) {
            area += zone->GetFloorArea();
            flow += zone->GetMaxAirFlow();
        }
    }
    // With no area there is no mean to judge; written as a negation, the test also stops a NaN
    // before the division.
    if (!(area > 0.0f)) {
        return true;
    }
    const float mean = flow / area;
    const float required = RequiredResidentialFlow(area);
    // A mean equal to the requirement passes. For 80 m² and 100 m³/h the mean is 1.25 against
    // 1.39, so the note is due.
    if (!(required > mean)) {
        return true;
    }
    GetDlgItem(kAirflowNote)
        ->SetWindowText(WithDecimalComma(
            FormatString("Luftmengde i valgte soner er lavere enn minimum tillatt\nKrav: %.2f m³/hm²; "
                         "Gjennomsnittlig luftmengde: %.2f m³/hm²",
                         static_cast<double>(required), static_cast<double>(mean))));
    airflowLow = true;
    return false;
}

// Passes the page's own zone selection, so the check follows the ticks on the page.
int CEnergyMarkPage::IsAirFlowTooLow(const CProject& project) const {
    const int dwellingRule = 1;
    const int perDwelling = 1;
    return project.CheckMinimumAirFlows(0, dwellingRule, &includedZones, perDwelling, -1.0f, -1.0f);
}
