// evaluation/EvaluationSim.cpp: the evaluation's construction, settings and registration, its two
// passes and the results the checks read.
#include "evaluation/EvaluationSim.h"

#include "model/BuildingCategories.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/Project.h"
#include "results/ResultFile.h"
#include "services/Energy.h"
#include "simulation/KeyFigures.h"

namespace {

constexpr std::string_view kDefaultName = "Evaluering";
constexpr std::string_view kDefaultOutputPath = "evaluering.tvo";
constexpr float kDefaultLightingPower = 8.0f; // [W/m²] without a project

int ReadEvaluationSim(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CEvaluationSim::Create(parent.GetDocument(), parent).ReadXml(element, context);
}

CInputPage& MakeEvaluationSim(CInputPage& parent) {
    return CEvaluationSim::Create(parent.GetDocument(), parent);
}

} // namespace

const CRuntimeClass CEvaluationSim::runtimeClass{"CEvaluationSim", 1, &CIncludedZoneRun::runtimeClass,
                                                 &CreateObject<CEvaluationSim>};

CEvaluationSim::CEvaluationSim() : CEvaluationSim(nullptr, nullptr) {}

CEvaluationSim::CEvaluationSim(IElementDocument* document, CInputPage* parent)
    : CIncludedZoneRun(document, parent, ElementType::EvaluationSim) {
    SetName(std::string(kDefaultName));
    outputPath = kDefaultOutputPath;
    const CProject* project = GetProject();
    // The building type is used directly as the table index, so it must be a category the table
    // covers.
    lightingPower = project != nullptr
                        ? NormValue::kLightingPower[static_cast<std::size_t>(project->GetBuildingType())]
                        : kDefaultLightingPower;
    units = project != nullptr ? project->GetUnits() : 1.0f;
}

CEvaluationSim& CEvaluationSim::Create(IElementDocument* document, CInputPage& parent) {
    // The parent takes ownership through the unique_ptr; the returned reference is valid only
    // while the parent keeps the child.
    return parent.AddChild(std::make_unique<CEvaluationSim>(document, &parent), -1);
}

void CEvaluationSim::RegisterXmlReader(CElementXmlReaders& readers) {
    readers.Register(ElementType::Project, kElementTypes[ElementType::EvaluationSim].xmlTag,
                     &ReadEvaluationSim);
}

void CEvaluationSim::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::EvaluationSim, &MakeEvaluationSim);
}

void CEvaluationSim::SetRuleSet(int value) {
    // CheckMinimum uses ruleSet as an array index, so an out-of-range value is dropped here
    // instead of stored.
    if (value >= 0 && value < RuleSet::kCount) {
        ruleSet = value;
    }
}

void CEvaluationSim::SetLightingPower(int given, float power) {
    // The power is stored even when the flag is 0, but SetNormativeKeyFigures then passes no power
    // on.
    lightingGiven = given != 0 ? 1 : 0;
    lightingPower = power;
}

void CEvaluationSim::SetGivenArea(int given, float area) {
    // CheckAirFlows hands the area on only while the flag is set; otherwise it passes -1.
    areaGiven = given != 0 ? 1 : 0;
    givenArea = area;
}

CInputPage* CEvaluationSim::Clone(CInputPage*, int, int, int) {
    return nullptr;
}

int CEvaluationSim::GetOptionFlag() const {
    return ruleSet == RuleSet::kTek07 ? 0 : 1;
}

int CEvaluationSim::GetStandardFlag() const {
    return ruleSet == RuleSet::kTek17 ? 0 : 1;
}

// The solar balance of the first pass is the whole building's: not scaled by floor area.
void CEvaluationSim::StoreFirstPassResults() {
    CollectBuildingTotals();
    ComputeSolarPanelBalance();
    // The copy comes last and keeps the first pass apart from totals, which ComputeResults
    // collects again; CheckEnergySupplyTek10 compares the two.
    firstPassTotals = totals;
}

void CEvaluationSim::ComputeResults() {
    CollectIncludedTotals();
    // CheckMeasures multiplies the recovery efficiency by this ratio, so it must be set before the
    // report is built.
    heatRecoveryRatio = GetIncludedHeatRecoveryRatio();
    SetNormativeKeyFigures();
}

void CEvaluationSim::SetNormativeKeyFigures() {
    FillNormativeKeyFigures(GetOptionFlag(), 0,
                            lightingGiven != 0 ? std::optional(lightingPower) : std::nullopt);
}

void CEvaluationSim::WriteOutput(CResultFile& file) {
    file.zoneCount = 1;
    // The checks run inside the report read key figures, totals and the recovery ratio, so these
    // must be computed first.
    ComputeResults();
    const std::string sectionName = GetSectionName();
    CResultList items;
    BuildReport(items, sectionName);
    file.sections.push_back({sectionName, std::move(items)});
}

float CEvaluationSim::GetContaminationShare() const {
    const CProject* project = GetProject();
    // Without a project the share is 0, which leaves the heat-recovery limit of TEK10 without a
    // deduction.
    return project != nullptr ? project->GetVentilationFlowShare() : 0.0f;
}

float CEvaluationSim::KeyFigure(std::size_t index) const {
    const CKeyFigureBlock* block = GetKeyFigureBlock();
    // A missing block also makes the floor area 0, so the checks then end as not met through
    // HasFloorArea.
    return block != nullptr && index < block->values.size() ? block->values[index] : 0.0f;
}

float CEvaluationSim::PerFloorArea(float value) const {
    return HasFloorArea() ? value / GetFloorAreaFigure() : 0.0f;
}

int CEvaluationSim::GetCategory() const {
    const CProject* project = GetProject();
    // Category 0 is the fallback without a project, so the checks then use the small-house limits
    // and IsDwelling is true.
    return project != nullptr ? project->GetBuildingType() : 0;
}

CEnergy* CEvaluationSim::GetEnergy() const {
    const CProject* project = GetProject();
    // The cast gives null both when there is no energy supply and when it is of another class;
    // callers must test for it.
    return project != nullptr ? dynamic_cast<CEnergy*>(project->GetEnergySupply()) : nullptr;
}
