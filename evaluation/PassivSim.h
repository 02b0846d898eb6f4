// evaluation/PassivSim.h: the passive-house and low-energy evaluation: a year run of the whole building
// under the category's standard values that judges the included zones against NS 3700 or NS 3701.
#pragma once

#include "evaluation/IncludedZoneRun.h"
#include "evaluation/PassiveCriteria.h"
#include "model/ValidationMessages.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CElementMakers;
class CElementXmlReaders;
class CEvalTable;
class CMultilineTable;
class CXmlReadContext;

// What the start shows when no zone is included.
inline constexpr std::string_view kPassiveNoZoneText = PassiveMessage::kNoIncludedZone.text;

// "Passivhusevaluering" (type code 24, XML tag "passivsim"). One pass over the year on the
// project's own climate location, every zone with the category's second set of standard gains
// (outside dwellings with this run's lighting power). At the end the sums, the key figures and
// the panel balance are taken from the included zones alone, and one report section gives the
// verdicts of the four criteria.
//
// Owns: its texts and settings, the included zones (base). Points to (not owned): what the
// year run points to.
//
// Sources: PassivSim.cpp (construction, settings, run answers, registration), PassivSimOutput.cpp
// (preparation at output, criteria, report), PassivSimStorage.cpp (archive, clipboard text),
// PassivSimXml.cpp (project XML).
class CPassivSim : public CIncludedZoneRun {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // The five texts that document the calculation, in their stored order.
    enum Text { kBuildingId, kConstruction, kTechnical, kZoning, kArea, kTextCount };

    // Construction, settings, run answers (PassivSim.cpp)
    // Dynamic creation: no document, no parent, the defaults.
    CPassivSim();
    // "Passivhusevaluering" with output path "passivhusevaluering.tvo", every zone included and
    // the project's dwelling units (1.0 without a project).
    CPassivSim(IElementDocument* document, CInputPage* parent);
    static CPassivSim& Create(IElementDocument* document, CInputPage& parent);
    ~CPassivSim() override;
    static void RegisterXmlReader(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);

    const std::string& GetText(Text which) const { return texts[static_cast<std::size_t>(which)]; }
    void SetText(Text which, std::string text) { texts[static_cast<std::size_t>(which)] = std::move(text); }
    int GetLevel() const { return level; }
    void SetLevel(int newLevel) { level = newLevel != 0 ? 1 : 0; }
    int GetEdition() const { return edition; }
    void SetEdition(int newEdition) { edition = newEdition != 0 ? 1 : 0; }
    int GetRehabilitation() const { return rehabilitation; }
    void SetRehabilitation(int on) { rehabilitation = on != 0 ? 1 : 0; }
    int GetStoredFlag() const { return storedFlag; }
    float GetUnits() const { return units; }
    void SetUnits(float newUnits) { units = newUnits; }
    void SetLightingPower(float power) { lightingPower = power; }
    // The standard and level the building is judged by, with the project's category.
    CPassiveStandard GetStandard() const;

    // The zones prepare with the category's standard values; outside dwellings they take this
    // lighting power [W/m²].
    int UsesStandardValues() const override;
    float GetLightingPower() const override;
    RunKind GetRunKind() const override { return RunKind::PassiveHouse; }
    // The climate takes the location the user chose, not that of standard conditions.
    bool IsPassiveHouseRun() const override { return true; }

    // Preparation at output, criteria, report (PassivSimOutput.cpp)
    // One section named by the included zones: the verdicts, the energy tables, the key figures
    // and the project's input table.
    void WriteOutput(CResultFile& file) override;
    // The building totals, the key figures and the panel balance of the included zones, the
    // heat-recovery share and the category's normative key figures.
    void CollectPassiveTotals();
    // The criteria; each sets its verdict. The summary must follow the other three.
    std::unique_ptr<CEvalTable> BuildHeatLossTable();
    std::unique_ptr<CEvalTable> BuildEnergyPerformanceTable();
    std::unique_ptr<CEvalTable> BuildComponentTable();
    std::unique_ptr<CEvalTable> BuildSummaryTable();
    float GetHeatRecoveryShare() const { return heatRecoveryShare; }
    const PassiveCriteria::CVerdicts& GetVerdicts() const { return verdicts; }

    // The page's exchange (pages/PassivSimPage.cpp): the settings, the texts and a copy of the
    // included zones; taking back refuses a page that fails its exchange.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    // Archive, clipboard text (PassivSimStorage.cpp)
    // Current layout 132, or version 5.012's plain level while the document saves for it; both
    // end with the included zones' keys. Loads every older layout.
    void Serialize(CArchive& ar) override;
    void WriteText(std::string& text) override;
    // Also takes the child-count line that follows the run's own part. The text carries no
    // included zones.
    bool ReadText(std::string_view& text) override;

    // Project XML (PassivSimXml.cpp)
    std::unique_ptr<XmlElem> WriteXml() override;
    // Attributes and the "included_zone" keys; 0 (message shown) for a number out of range.
    int ReadXml(const XmlElem& element, const CXmlReadContext& context);

protected:
    std::string_view GetNoZoneText() const override { return kPassiveNoZoneText; }
    bool RunsTwoPasses() const override { return false; }
    // Zones, measures and panels prepare with the standard values.
    int GetStandardFlag() const override;

private:
    // What the criteria read, from the prepared figures.
    PassiveCriteria::CInputs GatherInputs() const;
    // The report items in order.
    void BuildResults(CResultList& items);
    // The layouts after the texts; `marker` is the int read after them.
    void LoadLayout(CArchive& ar, std::int32_t marker);

    // Stored fields
    std::array<std::string, kTextCount> texts; // building id, construction, technical, zoning, area
    int edition = 1;                           // dwellings: 1 NS 3700:2013, 0 NS 3700:2010
    int level = 0;                             // 0 passive house, 1 low-energy building
    int storedFlag = 1;                        // kept in the archive and the text, no other use
    float lightingPower = 4.0f;                // outside dwellings [W/m²]
    int rehabilitation = 0;                    // 1: upgrading of an existing building
    float units = 1.0f;                        // dwelling units

    // Results of the last output
    float heatRecoveryShare = 1.0f; // heat recovery left after frost protection [-]
    PassiveCriteria::CVerdicts verdicts;
};
