// evaluation/EvaluationSim.h: the evaluation against the energy rules of the building regulations
// (TEK07, TEK10, TEK17): its settings, the two passes over the year, the checks and the report.
#pragma once

#include "evaluation/IncludedZoneRun.h"
#include "model/KeyFigureRecord.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CEnergy;
class CEvalTable;
class CElementMakers;
class CElementXmlReaders;
class CMultilineTable;
class CTable;
class CXmlReadContext;
namespace evaluation_rows {
class CMarkedRows;
}

// What the evaluation shows of its own.
inline constexpr std::string_view kEvaluationNoZoneText = "Feil: Minst en sone må være med i evalueringen";

// The rule sets the user chooses between.
namespace RuleSet {
inline constexpr int kTek07 = 0;
inline constexpr int kTek10 = 1;
inline constexpr int kTek17 = 2;
inline constexpr int kCount = 3;
} // namespace RuleSet

// The verdicts the checks set while the report is built; 1 met, 0 not met.
struct CEvaluationVerdicts {
    int measures = 0;     // M: energy measures
    int heatLoss = 0;     // H: heat-loss numbers
    int frame = 0;        // E: energy frame
    int minimum = 0;      // N: minimum requirements
    int airFlows = 0;     // A: ventilation air flows
    int supply = 0;       // S: energy supply
    int leakage = 0;      // L
    int heatRecovery = 0; // R
    int fanPower = 0;     // F: specific fan power
};

// The evaluation ("Evaluering", type code 22, XML tag "evalsim"). Every zone is simulated twice
// over the year: first on the project's climate location (TEK17: with the zones' own inputs,
// else with the category's standard values), then on "Oslo" with standard values. The checks
// read the second pass of the included zones; the TEK17 report also shows the first pass ("real
// values"). A per-m² figure of a building without heated floor area is 0 and every verdict is
// then "not met".
//
// Owns: its settings, the first pass's totals and the verdicts. Points to (not owned): what the
// year run points to.
//
// Sources: EvaluationSim.cpp (construction, settings, registration, the run and its results),
// EvaluationSimStorage.cpp (archive, clipboard text, project XML), EvaluationSimFrame.cpp (the
// energy frame), EvaluationSimChecks.cpp (the requirement checks), EvaluationSimReport.cpp (the
// summary, the notes and the report).
class CEvaluationSim : public CIncludedZoneRun {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction, settings, registration (EvaluationSim.cpp)
    // Dynamic creation: no document, no parent.
    CEvaluationSim();
    // "Evaluering" with output path "evaluering.tvo", TEK17, the lighting power of the project's
    // category (8.0 without a project), the project's dwelling units (1 without), every zone of
    // the document's project included.
    CEvaluationSim(IElementDocument* document, CInputPage* parent);
    static CEvaluationSim& Create(IElementDocument* document, CInputPage& parent);
    static void RegisterXmlReader(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);

    int GetRuleSet() const { return ruleSet; }
    // An index outside 0 to 2 changes nothing.
    void SetRuleSet(int value);
    void SetLightingPower(int given, float power);
    void SetGivenArea(int given, float area);
    int IsAreaGiven() const { return areaGiven; }
    float GetGivenArea() const { return givenArea; }
    float GetUnits() const { return units; }
    void SetUnits(float value) { units = value; }
    const CEvaluationVerdicts& GetVerdicts() const { return verdicts; }
    float GetHeatRecoveryRatio() const { return heatRecoveryRatio; }
    const CBuildingTotals& GetFirstPassTotals() const { return firstPassTotals; }

    // The page's exchange (pages/EvalSimPageExchange.cpp).
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    // The evaluation cannot be copied: null.
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;

    // IZoneRun
    RunKind GetRunKind() const override { return RunKind::Evaluation; }
    int UsesStandardValues() const override { return 1; }
    int IsLightingPowerGiven() const override { return lightingGiven; }
    float GetLightingPower() const override { return lightingPower; }
    // 1 for TEK10 and TEK17: the standard values of 2014.
    int GetOptionFlag() const override;

    // The run and its results (EvaluationSim.cpp)
    // One section named after the included zones: ComputeResults, then BuildReport.
    void WriteOutput(CResultFile& file) override;
    // The second pass's totals of the included zones, the heat-recovery ratio, the solar balance
    // (self-use scaled to the included floor area) and the key figures with the standard values.
    void ComputeResults();
    void SetNormativeKeyFigures();

    // Archive, clipboard text, project XML (EvaluationSimStorage.cpp)
    // The run base, an empty string array, the settings behind marker -4.0, the included zones'
    // keys. Loading takes every older layout; the keys always decide the included zones.
    void Serialize(CArchive& ar) override;
    // The stored documentation texts go to the project once it is there.
    void ResolveLinks() override;
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;
    std::unique_ptr<XmlElem> WriteXml() override;
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // 0 when a number is out of range (the reader has shown its message); else 1.
    int ReadXml(const XmlElem& element, const CXmlReadContext& context);

    // The energy frame (EvaluationSimFrame.cpp)
    // The frame [kWh/m²] of a rule set and category for `frameArea` [m²], a share of contaminated
    // ventilation air [%] and the first pass's solar self-use per m² of heated floor area.
    static float ComputeEnergyFrame(int ruleSet, int category, float frameArea, float contaminationShare,
                                    float solarPerArea);
    // Sets the frame verdict.
    std::unique_ptr<CEvalTable> CheckEnergyFrame();

    // The requirement checks (EvaluationSimChecks.cpp); each sets its verdicts.
    std::unique_ptr<CEvalTable> CheckEnergyMeasures();
    std::unique_ptr<CEvalTable> CheckEnergyMeasuresTek17();
    std::unique_ptr<CEvalTable> CheckMinimumRequirements();
    std::unique_ptr<CEvalTable> CheckMinimumRequirementsTek17();
    std::unique_ptr<CEvalTable> CheckHeatLossNumbers();
    std::unique_ptr<CEvalTable> CheckHeatLossNumbersTek10NonResidential();
    std::unique_ptr<CEvalTable> CheckHeatLossNumbersTek17();
    std::unique_ptr<CEvalTable> CheckEnergySupplyTek10();
    std::unique_ptr<CEvalTable> CheckEnergySupplyTek17();
    // The minimum heat-recovery efficiency of TEK07 and TEK10 [%].
    static float HeatRecoveryLimit(int ruleSet, int category, float contaminationShare);
    // The share of the heat need that TEK10 wants covered by other than direct electricity and
    // fossil fuels [%], for a heated floor area [m²] and a heat need [kWh].
    static float RequiredNonFossilShare(bool dwelling, float floorArea, float heatNeed);
    // Sets the air-flow verdict.
    void CheckAirFlows();

    // The summary and the report (EvaluationSimReport.cpp)
    static int OverallVerdict(int ruleSet, bool dwelling, const CEvaluationVerdicts& verdicts);
    void BuildReport(CResultList& items, const std::string& sectionName);
    std::unique_ptr<CEvalTable> BuildSummaryTable();
    std::unique_ptr<CTable> BuildRealValuesBudgetTable() const;
    std::unique_ptr<CTable> BuildRealValuesDeliveredTable();
    // The TEK17 report's panel note; overrides the year run's panel table.
    std::unique_ptr<CTable> BuildSolarPanelTable() override;
    static std::unique_ptr<CMultilineTable> BuildSolarFactorNote();
    static std::unique_ptr<CMultilineTable> BuildFlexibleHeatingNote();
    static std::unique_ptr<CMultilineTable> BuildEnergyMeterNoteNonResidential();
    static std::unique_ptr<CMultilineTable> BuildEnergyMeterNoteFlats();
    static std::unique_ptr<CMultilineTable> BuildPipeInsulationNote();
    static std::unique_ptr<CMultilineTable> BuildChimneyNote();

protected:
    std::string_view GetNoZoneText() const override { return kEvaluationNoZoneText; }
    // 0 under TEK17 (the first pass takes the zones' own inputs), else 1.
    int GetStandardFlag() const override;
    void StoreFirstPassResults() override;
    // The share of the ventilation supply air from systems with a contamination risk [%].
    virtual float GetContaminationShare() const;

    // Key figure `index` of the last computation; 0 without a block.
    float KeyFigure(std::size_t index) const;
    // Heated floor area of the included zones: key figure 4 [m²].
    float GetFloorAreaFigure() const { return KeyFigure(KeyFigures::kHeatedFloorArea); }
    bool HasFloorArea() const { return GetFloorAreaFigure() > 0.0f; }
    // `value` per m² of heated floor area; 0 without area.
    float PerFloorArea(float value) const;
    int GetCategory() const;
    bool IsDwelling() const { return GetCategory() < 2; }
    CEnergy* GetEnergy() const;

    // Stored fields
    int ruleSet = RuleSet::kTek17;
    int lightingGiven = 0;
    float lightingPower = 8.0f; // [W/m²]
    int areaGiven = 0;
    float givenArea = 200.0f; // [m²]
    float units = 1.0f;       // dwelling units

    // Results
    CBuildingTotals firstPassTotals; // of the included zones at the end of the first pass
    float heatRecoveryRatio = 1.0f;  // recovery left after frost protection [-]
    CEvaluationVerdicts verdicts;

private:
    // Rows shared by both energy-measures variants.
    struct CMeasureLimits;
    std::unique_ptr<CEvalTable> CheckMeasures(const CMeasureLimits& limits);
    struct CHeatLossReference;
    std::unique_ptr<CEvalTable> CheckHeatLoss(const CHeatLossReference& reference);
    std::unique_ptr<CEvalTable> CheckMinimum(int tek17);
    // The TEK17 notes on what the evaluation does not check, by category and floor area.
    void AppendTek17Notes(CResultList& items) const;
    // Without heated floor area every mark fails; the table's verdict.
    int SettleRows(evaluation_rows::CMarkedRows& rows) const;

    std::vector<std::string> loadedTexts; // documentation texts of an older file, until ResolveLinks
};
