// evaluation/LonnsomSim.h: the profitability run: one year run per measure under evaluation against a
// reference year, priced with the measures' economics.
#pragma once

#include "simulation/YearSimulation.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

class CElementMakers;
class CElementXmlReaders;
class CTable;
class CTiltak;
class CXmlReadContext;
class XmlElem;

// What the profitability run shows of its own.
inline constexpr std::string_view kNoMeasuresRunText = "Ingen tiltak blir lønnsomhetsvurdert.";

// The profitability run ("Lønnsomhet tiltak", type code 26, XML tag "profitsim"). One start
// simulates several whole years on the year run's quarter-hour step: a reference year with the
// accepted measures applied, one year per compatible measure under evaluation (accepted for
// that year), and, when measures are accepted, a year without any, which judges them together
// as the combined measure. Each year's delivered energy, cost and CO2 against the reference give
// the savings, and the cost saving the economics. Every measure has its status back and every
// model element its own values when the run ends, completed or cancelled.
//
// Owns: its settings, the combined measure while it runs. Points to (not owned): the project's
// measures, in its two lists, and what the year run points to.
//
// Sources: LonnsomSim.cpp (construction, rate, validation, registration), LonnsomSimRun.cpp
// (preparation, step, end of each year and of the run), LonnsomSimOutput.cpp (result file),
// LonnsomSimStorage.cpp (project XML, archive, clipboard text).
class CLonnsomSim : public CYearSimulation {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // The lists' room: evaluated measures with the combined one, accepted measures.
    static constexpr int kMaxEntries = 256;
    static constexpr int kMaxEvaluated = kMaxEntries - 1;
    // The result flags it shows: economics, savings, input summary, input tables.
    enum ResultFlag { kEconomyTable = 0, kSavingsTable = 1, kInputSummary = 2, kInputTables = 3 };
    static constexpr int kShownFlagCount = 4;

    // The seven financial figures [%]: the discount rate, then those of the detailed rate.
    struct CRates {
        float discount = 4.0f;        // discount rate
        float equityShare = 20.0f;    // share of equity in the financing
        float equityInterest = 3.0f;  // return required on equity
        float loanInterest = 5.0f;    // effective loan interest
        float taxDeduction = 28.0f;   // tax deduction on loan interest
        float inflation = 2.0f;       // general inflation
        float energyInflation = 3.0f; // price inflation of energy
        bool operator==(const CRates&) const = default;
    };
    // One entry's results: net present value [kr], ratio [-], payback [years], internal rate
    // [%], and the savings of cost [kr], energy [kWh] and CO2 [kg] per year.
    struct CEntryResult {
        float netPresentValue = 0;
        float ratio = 0;
        float payback = 0;
        float internalRate = 0;
        float costSaving = 0;
        float energySaving = 0;
        float co2Saving = 0;
    };

    // Construction, rate, validation, registration (LonnsomSim.cpp)
    // Dynamic creation: no document, no parent, the defaults.
    CLonnsomSim();
    // "Lønnsomhet tiltak" with output path "lonnsomhet_tiltak.tvo", the rate given directly at
    // 4 %, every flag on; only recorded as the parent's child.
    CLonnsomSim(IElementDocument* document, CInputPage* parent);
    static CLonnsomSim& Create(IElementDocument* document, CInputPage& parent);
    ~CLonnsomSim() override;
    int GetDetailedRate() const { return detailedRate; }
    void SetDetailedRate(int on) { detailedRate = on != 0 ? 1 : 0; }
    const CRates& GetRates() const { return rates; }
    void SetRates(const CRates& values) { rates = values; }
    // The rate the economics use [%]: the discount rate, or the one the six figures give.
    float GetDiscountRate() const;
    // For the profitability run's check (mode 3): no measure in the project, or more measures
    // than the lists hold, is an error. The year run's own checks are not made.
    int Validate(CErrorList& errors, int mode) override;
    static void RegisterXmlReader(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);

    // The page's exchange (pages/LonnsomSimPage.cpp): the page shows the first four result flags
    // and takes back only those; the others stay as they are.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    // Preparation, step, end of each year and of the run (LonnsomSimRun.cpp)
    // The measures in their lists, the first year prepared, the rate, the combined measure.
    bool Init() override;
    // The first call prepares; every further one advances one quarter hour, and at 100 % the
    // year is judged and the next one begins, or the result file is written. Then the common
    // end with 0: the run withdraws the measures itself.
    int Step(int restore) override;
    // The year's delivered energy, cost and CO2: the reference, or the savings and economics of
    // the entry whose year it was.
    void EvaluateRunResult();
    RunKind GetRunKind() const override { return RunKind::Profitability; }
    // The building's day profiles are the year report's: none are kept.
    CBuildingDayProfiles* GetBuildingDayProfiles() override { return nullptr; }
    // Puts back what a run left part-way changed: the applied measures withdrawn, the statuses
    // as before the run, the combined measure gone.
    void OnRunEnd() override;
    int GetEvaluatedCount() const { return evaluatedCount; }
    int GetAcceptedCount() const { return acceptedCount; }
    // The entries with results: the evaluated measures, then the combined one when measures
    // are accepted.
    int GetEntryCount() const;
    const CEntryResult& GetEntryResult(int index) const {
        return results.at(static_cast<std::size_t>(index));
    }
    // The entry's name in the tables.
    std::string GetEntryName(int index) const;

    // Result file (LonnsomSimOutput.cpp)
    // One section "Alle soner": header, then the tables whose flags are set.
    void WriteOutput(CResultFile& file) override;

    // Project XML, archive, clipboard text (LonnsomSimStorage.cpp)
    std::unique_ptr<XmlElem> WriteXml() override;
    // The run is not part of the version-7 export.
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // A value out of range or a flag that is neither yes nor no ends the read: 0.
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    // The run base's part, the detailed-rate flag and the seven figures.
    void Serialize(CArchive& ar) override;
    void WriteText(std::string& text) override;
    // Also takes the child-count line that follows the run's own part.
    bool ReadText(std::string_view& text) override;

protected:
    // The year report's statistics: none are kept.
    bool KeepsYearStatistics() const override { return false; }
    // One year from its start on the year run's preparation; false when it cannot run. A test
    // run may shorten the year here.
    virtual bool StartYear();

private:
    // LonnsomSimRun.cpp
    // The project's measures into the two lists; false when they do not fit.
    bool CollectMeasures();
    // After a judged year: the next measure's year, the year without measures, or the end (false).
    bool StartNextYear();
    void SetAcceptedStatus(int status);
    // LonnsomSimOutput.cpp
    void AddEconomyTables(CResultList& items) const;
    void AddSavingsTables(CResultList& items) const;
    void AddInputSummaryTables(CResultList& items) const;
    std::unique_ptr<CTable> MakeSettingsTable() const;

    // Stored fields
    int detailedRate = 0; // 1: the rate follows from the six figures
    CRates rates;

    // Run state
    float effectiveRate = 0; // [%]
    int evaluatedCount = 0;
    int acceptedCount = 0;
    int currentIndex = -1;                         // entry whose year runs; −1 in the reference year
    bool withdrawn = false;                        // the year without measures runs
    bool applied = false;                          // measures were applied for the year that runs
    float referenceEnergy = 0;                     // [kWh]
    float referenceCost = 0;                       // [kr]
    float referenceCo2 = 0;                        // [kg]
    std::array<CTiltak*, kMaxEntries> evaluated{}; // links: project's measures, then the combined
    std::array<CTiltak*, kMaxEntries> accepted{};  // links: the project's accepted measures
    std::array<CEntryResult, kMaxEntries> results{};
    std::unique_ptr<CTiltak> combined; // the accepted measures together, while the run lasts
};
