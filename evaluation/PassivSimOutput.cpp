// evaluation/PassivSimOutput.cpp: the passive-house evaluation's result file: the figures of the
// included zones, the four criteria and the report section.
#include "evaluation/PassivSim.h"

#include "model/ElementDocument.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "reference/Climate.h"
#include "reference/NewClimate.h"
#include "results/EvalTable.h"
#include "results/Header.h"
#include "results/MultilineTable.h"
#include "results/ResultFile.h"
#include "services/Energy.h"
#include "simulation/KeyFigures.h"

namespace {

constexpr int kPassiveReportKind = 6;   // "Evaluering passivhus"
constexpr int kLowEnergyReportKind = 7; // "Evaluering lavenergihus"
// The air-flow check: the dwellings' area formula, the areas not per dwelling, no area of its own.
constexpr int kDwellingRule = 1;
constexpr int kPerDwelling = 0;
constexpr float kNoAreaOverride = -1.0f;
// The delivered-energy table with the passive-house evaluation's title.
constexpr int kPassiveDeliveredTable = 1;

// The key figures as last computed; zeros for a run without the program's block.
std::span<const float, kKeyFigureCount> KeysOf(const CKeyFigureBlock* block) {
    // Static, so the span handed back still points at living storage after the return; an
    // automatic block would leave it dangling. All its values are zero.
    static constexpr CKeyFigureBlock kNone{};
    return block != nullptr ? std::span<const float, kKeyFigureCount>(block->values)
                            : std::span<const float, kKeyFigureCount>(kNone.values);
}

} // namespace

// Every zone was simulated; only the included ones count from here on.
void CPassivSim::CollectPassiveTotals() {
    // Fills totals from the included zones first; the steps below add to or replace parts of that
    // result, and GatherInputs later copies it.
    CollectIncludedTotals();
    heatRecoveryShare = GetIncludedHeatRecoveryRatio();
    const CKeyFigureBlock* block = GetKeyFigureBlock();
    if (block != nullptr) {
        // Puts the key figures' floor area in place of the collected one, so that both sets of
        // numbers the criteria read rest on the same area. Without a block the collected area
        // stays.
        totals.heatedFloorArea = block->values[KeyFigures::kHeatedFloorArea];
    }
    // Dwellings pass no lighting power of their own; other buildings pass the one set for this
    // run.
    FillNormativeKeyFigures(1, 1,
                            GetStandard().IsResidential() ? std::nullopt : std::optional(lightingPower));
}

// Runs afresh for each of the three criteria tables. It reads totals and heatRecoveryShare, so
// CollectPassiveTotals must have run before. A part that is absent (energy supply, project,
// climate) raises no error: its fields keep the defaults of CInputs.
PassiveCriteria::CInputs CPassivSim::GatherInputs() const {
    // The keys are a view into the key-figure block while totals is a copy, so the inputs must not
    // outlive the block. The callers use them only as a temporary within one call.
    PassiveCriteria::CInputs inputs{
        .standard = GetStandard(), .keys = KeysOf(GetKeyFigureBlock()), .totals = totals};
    // Both coefficients are in W/K and therefore add up over the zones; dividing by floor area has
    // no place here.
    for (CZone* zone : GetCountedZones()) {
        inputs.infiltrationCoefficient += zone->GetAnnualInfiltrationCoefficient(1);
        inputs.ventilationCoefficient += zone->GetVentilationHeatLossCoefficient();
    }
    // The cast gives null both for no supply and for one of another type; the delivered energy is
    // then 0.
    if (const auto* energy = dynamic_cast<const CEnergy*>(energySupply)) {
        inputs.deliveredEnergy = energy->GetTotalDeliveredEnergy(totals);
    }
    inputs.heatRecoveryShare = heatRecoveryShare;
    if (const CProject* project = GetProject()) {
        inputs.contaminatedShare = project->GetVentilationFlowShare();
    }
    IElementDocument* document = GetDocument();
    const auto* climateElement =
        document != nullptr ? dynamic_cast<const CClimate*>(document->GetClimate()) : nullptr;
    // The location's data is needed for both temperatures, so they are set together or both stay
    // at 0 °C.
    if (const CNewClimate* location =
            climateElement != nullptr ? climateElement->GetClimateData() : nullptr) {
        inputs.meanTemp = location->GetAnnualMeanTemperature();
        inputs.summerTemp = location->GetDesignSummerTemperature();
    }
    inputs.rehabilitation = rehabilitation;
    return inputs;
}

// Besides returning the table it records the verdict in the member that BuildSummaryTable reads.
// The std::move is needed because the table is a member of the local result, which a return
// statement does not move by itself.
std::unique_ptr<CEvalTable> CPassivSim::BuildHeatLossTable() {
    PassiveCriteria::CVerdictTable result = PassiveCriteria::BuildHeatLossTable(GatherInputs());
    verdicts.heatLoss = result.met;
    return std::move(result.table);
}

std::unique_ptr<CEvalTable> CPassivSim::BuildEnergyPerformanceTable() {
    PassiveCriteria::CVerdictTable result = PassiveCriteria::BuildEnergyPerformanceTable(GatherInputs());
    verdicts.energyPerformance = result.met;
    return std::move(result.table);
}

std::unique_ptr<CEvalTable> CPassivSim::BuildComponentTable() {
    PassiveCriteria::CVerdictTable result = PassiveCriteria::BuildComponentTable(GatherInputs());
    verdicts.components = result.met;
    return std::move(result.table);
}

// Only NS 3700:2013 takes the dwellings' own minimum flows.
std::unique_ptr<CEvalTable> CPassivSim::BuildSummaryTable() {
    const CPassiveStandard standard = GetStandard();
    // Gives 0 for category 1 with edition 1, and 1 for category 1 with edition 0. Category 5 gives
    // 1 whatever its edition, because the edition counts for dwellings only.
    const int setB = standard.IsResidential() && !standard.Is2010() ? 0 : 1;
    const CProject* project = GetProject();
    // This fourth verdict has no table of its own and is settled here, just before the summary
    // reads all four. A result of 0 from the check counts as met; without a project the verdict is
    // not met.
    verdicts.airFlows =
        project != nullptr && project->CheckMinimumAirFlows(setB, kDwellingRule, &includedZones.GetList(),
                                                            kPerDwelling, kNoAreaOverride, units) == 0;
    return PassiveCriteria::BuildSummaryTable(standard, verdicts);
}

// The totals come first because every criterion built in BuildResults reads them. All included
// zones share one section, hence a zone count of 1 however many there are.
void CPassivSim::WriteOutput(CResultFile& file) {
    CollectPassiveTotals();
    CResultList items;
    BuildResults(items);
    file.zoneCount = 1;
    file.sections.push_back({GetSectionName(), std::move(items)});
}

// The criteria are judged before the summary that shows their verdicts first.
void CPassivSim::BuildResults(CResultList& items) {
    const CProject* project = GetProject();
    if (project != nullptr) {
        project->WarnRoomTemperatures();
    }
    const CPassiveStandard standard = GetStandard();
    auto header =
        std::make_unique<CHeader>(standard.IsLowEnergy() ? kLowEnergyReportKind : kPassiveReportKind);
    header->Fill(GetHeaderSource(), GetRunName(), project != nullptr ? project->GetNameText() : "",
                 GetSectionName());
    items.push_back(std::move(header));
    // These three are kept in locals so that they can be judged now and listed after the summary.
    // The verdicts are members and are not reset between outputs, so a summary built earlier would
    // show those of the previous run.
    auto heatLoss = BuildHeatLossTable();
    auto energy = BuildEnergyPerformanceTable();
    auto components = BuildComponentTable();
    items.push_back(BuildSummaryTable());
    items.push_back(std::move(heatLoss));
    items.push_back(std::move(energy));
    items.push_back(std::move(components));
    items.push_back(PassiveCriteria::BuildStandardsNoteTable());
    items.push_back(BuildEnergyBudgetTable());
    // A supply that does not offer this report interface, or no supply at all, simply leaves the
    // table out.
    if (auto* supply = dynamic_cast<IEnergySupplyReport*>(energySupply)) {
        AppendItem(items, supply->CreateDeliveredEnergyTable(*this, kPassiveDeliveredTable));
    }
    if (!standard.IsResidential()) {
        items.push_back(PassiveCriteria::BuildLightingNoteTable());
    }
    items.push_back(PassiveCriteria::BuildReferenceTable(standard, texts));
    BuildKeyFigureTables(items);
    if (project != nullptr) {
        AppendItem(items, project->MakeInputTable());
    }
}
