// evaluation/EnergyMarkGrade.cpp: the energy grade: the limits of grades A to F by building category,
// scale and floor area, the notices of the label service's rules and the label's report section.
#include "evaluation/EnergyMark.h"

#include "model/BuildingCategories.h"
#include "model/CertificateRecord.h"
#include "model/ElementDocument.h"
#include "results/EnergyMark2Chart.h"
#include "results/Header.h"
#include "results/MultilineTable.h"

#include <algorithm>
#include <cmath>

namespace {

using CGradeTable = std::array<CGradeLimits, kBuildingCategoryCount>;

constexpr int kLabelReportKind = 5;

// Scale 2 ("new2"), kWh/m² for grades A to F.
constexpr CGradeTable kNew2Limits{{{95, 120, 145, 175, 205, 250},
                                   {85, 95, 110, 135, 160, 200},
                                   {85, 115, 145, 180, 220, 275},
                                   {90, 115, 145, 180, 220, 275},
                                   {75, 105, 135, 175, 220, 280},
                                   {90, 125, 160, 200, 240, 300},
                                   {175, 240, 305, 360, 415, 505},
                                   {145, 195, 240, 295, 355, 440},
                                   {140, 190, 240, 290, 340, 415},
                                   {125, 165, 205, 275, 345, 440},
                                   {115, 160, 210, 255, 300, 375},
                                   {95, 135, 175, 215, 255, 320},
                                   {105, 145, 185, 250, 315, 405}}};

// Scale 1 ("new").
constexpr CGradeTable kNewLimits{{{85, 115, 145, 175, 205, 250},
                                  {75, 95, 110, 135, 160, 200},
                                  {80, 110, 145, 180, 220, 275},
                                  {85, 115, 145, 180, 220, 275},
                                  {70, 100, 135, 175, 220, 280},
                                  {85, 125, 160, 200, 240, 300},
                                  {165, 235, 305, 360, 415, 505},
                                  {140, 190, 240, 295, 355, 440},
                                  {125, 185, 240, 290, 340, 415},
                                  {115, 160, 205, 275, 345, 440},
                                  {105, 155, 210, 255, 300, 375},
                                  {85, 130, 175, 215, 255, 320},
                                  {100, 140, 185, 250, 315, 405}}};

// Scales 1 and 2: kWh a year, divided by the floor area and added; the dwellings' alone.
constexpr CGradeTable kAreaTerms{{{800, 1600, 2500, 4100, 5800, 8000}, {600, 1000, 1500, 2200, 3000, 4000}}};

// Scale 0 ("old").
constexpr CGradeTable kOldLimits{{{77, 115, 153, 229, 305, 458},
                                  {63, 94, 126, 180, 235, 353},
                                  {90, 135, 180, 228, 276, 414},
                                  {84, 126, 168, 215, 263, 395},
                                  {79, 118, 158, 208, 259, 389},
                                  {95, 143, 191, 240, 289, 434},
                                  {179, 268, 358, 416, 475, 713},
                                  {136, 203, 271, 328, 384, 576},
                                  {135, 202, 269, 321, 373, 560},
                                  {109, 164, 218, 272, 325, 488},
                                  {129, 194, 258, 309, 360, 540},
                                  {105, 158, 210, 256, 302, 453},
                                  {106, 159, 212, 270, 329, 494}}};
// Scale 0: the one area term of the small houses and of the blocks of flats [kWh].
constexpr std::array<float, 2> kOldAreaTerms{1600, 650};

// The certificate's system efficiencies of electric, gas, district-heating, biofuel and other
// heating; oil's takes no part in the notice.
constexpr std::array<std::size_t, 5> kLimitedEfficiencies{59, 67, 70, 73, 76};
// In percent, so the limit of 300 in ShowGradeNotices is a mean cooling factor of 3.
constexpr std::size_t kMeanCoolingFactor = 28; // [%]

// An area term per m²; a building without area has none.
float PerArea(float term, float bra) {
    return bra > 0.0f ? term / bra : 0.0f;
}

} // namespace

CGradeLimits CEnergyMark::ComputeThresholds(int category, int scale, float bra) {
    // A category outside the tables falls back to the first row, which keeps every index below in
    // range.
    const auto c =
        static_cast<std::size_t>(category >= 0 && category < kBuildingCategoryCount ? category : 0);
    // Each limit is a base value plus an area term, so small buildings get higher limits. For
    // category 0 on scale 2 with 160 m², grade A ends at 95 + 800 / 160 = 100 kWh/m².
    CGradeLimits limits{};
    for (std::size_t i = 0; i < limits.size(); ++i) {
        float t = 0.0f;
        if (scale == EnergyMarkScale::kOld) {
            // On this scale the first two categories add one term that is the same for all grades:
            // category 1 with 100 m² has 63 + 650 / 100 = 69.5 for grade A.
            t = kOldLimits[c][i] + (c < kOldAreaTerms.size() ? PerArea(kOldAreaTerms[c], bra) : 0.0f);
        } else {
            // A scale that is neither old nor new takes the new2 limits.
            const CGradeTable& base = scale == EnergyMarkScale::kNew ? kNewLimits : kNew2Limits;
            // No category check is needed here: the rows of kAreaTerms after the second are
            // zero-initialised and add nothing.
            t = PerArea(kAreaTerms[c][i], bra) + base[c][i];
        }
        // Rounds to two decimals: 95 + 800 / 130 = 101.1538 becomes 101.15. Adding 0.5 before
        // truncating is enough because the limits are positive.
        limits[i] = std::trunc(t * 100.0f + 0.5f) / 100.0f;
    }
    return limits;
}

// The notices come in the service's order, each a message box the run goes on after.
void CEnergyMark::ComputeGrade(CResultList& items, const std::string& sectionName) {
    // Builds the label's part of the report in order: header, chart, delivered energy, key figures
    // and, with a project, the input table. The results and the certificate record must be ready,
    // since the chart and the notices read them.
    const CProject* project = GetProject();
    if (project != nullptr) {
        project->WarnRoomTemperatures();
    }
    auto header = std::make_unique<CHeader>(kLabelReportKind);
    header->Fill(GetHeaderSource(), GetRunName(), project != nullptr ? project->GetNameText() : "",
                 sectionName);
    items.push_back(std::move(header));
    auto chart = std::make_unique<CEnergyMark2Chart>();
    // The area comes from the finished record and so includes the unheated floor area; before
    // FillCertificateRecord has run it would not be the label's area.
    chart->Set(results.specificDelivered, results.heatingGradeShare,
               ComputeThresholds(GetCategory(), values.scale, certificateNumbers[CertificateField::kArea]));
    // The letter is taken after Set and before the chart is moved into items, which leaves the
    // pointer null. ShowGradeNotices reads the stored letter, so it has to follow.
    gradeLetter = chart->GetGradeLetter();
    ShowGradeNotices(project);
    items.push_back(std::move(chart));
    AddDeliveredEnergyTables(items);
    BuildKeyFigureTables(items);
    if (project != nullptr) {
        items.push_back(project->MakeInputTable());
    }
}

void CEnergyMark::ShowGradeNotices(const CProject* project) {
    IElementDocument* document = GetDocument();
    // Without a document there is nowhere to show a message, so no rule is checked, the air flow
    // check included.
    if (document == nullptr) {
        return;
    }
    // The conditions from here on are independent of each other, so one run can show several
    // notices.
    if (gradeLetter == "A" && values.airtightnessDateGiven == 0) {
        document->ShowMessage(std::string(kGradeANotice));
    }
    const int category = GetCategory();
    // Categories 0 and 1 are exempt. The year is the one entered, not the record's position 3,
    // which holds the current year for a new building; 2008 brings the notice, 2009 does not.
    if (category != 0 && category != 1 && values.yearBuilt < 2009 && values.measuredGiven == 0) {
        document->ShowMessage(std::string(kMeasuredUseNotice));
    }
    // Compares whole percent: 300.9 is cut to 300 and passes, 301 brings the notice.
    if (std::trunc(certificateNumbers[kMeanCoolingFactor]) > 300.0f) {
        document->ShowMessage(std::string(kCoolingFactorNotice));
    }
    // The record holds fractions, compared here as whole percent: 0.985 is cut to 98 and passes,
    // 0.99 does not. One position above the limit is enough, and several still give a single
    // notice.
    const bool efficiencyAbove = std::ranges::any_of(kLimitedEfficiencies, [this](std::size_t position) {
        return std::trunc(certificateNumbers[position] * 100.0f) > 98.0f;
    });
    if (efficiencyAbove) {
        document->ShowMessage(std::string(kEfficiencyNotice));
    }
    const CIncludedZoneList& included = includedZones.GetList();
    // The project is tested first, so the check is skipped without one. It gets the label's list
    // of included zones, and a result other than 0 brings the notice.
    if (project != nullptr &&
        project->CheckMinimumAirFlows(0, 1, &included, 0, -1.0f, project->GetUnits()) != 0) {
        document->ShowMessage(std::string(kAirFlowNotice));
    }
}
