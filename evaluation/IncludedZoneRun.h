// evaluation/IncludedZoneRun.h: the base of the runs that judge a chosen part of the building on
// the year run's step: the energy label, the evaluation against the building regulations and the
// passive-house evaluation.
#pragma once

#include "evaluation/IncludedZones.h"
#include "simulation/YearSimulation.h"

#include <optional>
#include <string>
#include <string_view>

class CIncludedZonePage;

// Every zone of the project is simulated; only the included zones count in the sums, the key
// figures and the section name. The run steps as the year run does, without the year report's
// statistics. A two-pass run (label, evaluation) runs the year first on the project's own
// climate location, then once more on the location "Oslo" under standard conditions, and writes
// its result file at the end of the second pass.
//
// Calling order of a two-pass run: Init (first Step) → 35 040 steps → StoreFirstPassResults and
// the second pass's preparation (the percentage back at 0) → 35 040 steps → WriteResultFile
// (WriteOutput, then WriteFollowingFiles) → the common end of the run base.
//
// Owns: the included zones and their keys. Points to (not owned): what the year run points to.
class CIncludedZoneRun : public CYearSimulation {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // The included zones follow the zones created, brought back and deleted.
    void OnZoneAdded(CZone& zone) override;
    void OnZoneRemoved(CZone& zone) override;
    // After an archive load, paste or merge: the entries from the stored keys when the file
    // gave them (keysLoaded), else every zone included.
    void ResolveLinks() override;
    // After a project-XML read: the entries from the keys of the "included_zone" children; an
    // element without them includes no zone. 1.
    int FinishXmlRead() override;

    bool IsZoneIncluded(const CInputPage& zone) const { return includedZones.IsZoneIncluded(zone); }
    bool CountsZone(const CZone& zone) const override;
    CIncludedZones& GetIncludedZones() { return includedZones; }
    const CIncludedZones& GetIncludedZones() const { return includedZones; }
    // "Z1; Z2; ": every included zone's name followed by "; ".
    std::string GetSectionName() const { return includedZones.GetSectionName(); }
    int IsFirstPass() const { return firstPass; }

    // The pages' exchange (pages/IncludedZonePage.cpp): the page gets a copy of the entries and
    // the run takes back each flag that differs; true when one did.
    void FillIncludedZones(CIncludedZonePage& page) const;
    bool TakeIncludedZones(const CIncludedZonePage& page);

    // No included zone: GetNoZoneText. A two-pass run whose climate list lacks the location of
    // standard conditions: kNoStandardLocationText, so that no first pass runs in vain.
    std::string GetStartRefusal() const override;
    // The year run's preparation; the first pass begins.
    bool Init() override;
    // One quarter hour. At 100 % of the first pass: StoreFirstPassResults and the second pass
    // begins (the run ends with kNoStandardLocationText when it cannot); at 100 % of the last
    // pass: the result file and the files that follow it.
    int Step(int restore) override;

    // The building totals and key figures of the included zones, and the panels' balance against
    // the whole building with the electricity used in it counted in the included area's share.
    void CollectIncludedTotals();
    // Heated floor area of the included zones ÷ that of all the run's zones; 0 without area.
    float GetIncludedAreaShare() const;
    // The included zones' heat recovered by their ventilation ÷ (recovered + the recovery lost
    // to frost protection) over the last year; 1 without recovered heat.
    float GetIncludedHeatRecoveryRatio() const;

protected:
    CIncludedZoneRun(IElementDocument* document, CInputPage* parent, int type);

    // The project's normative values into the key figures (CProject::FillNormValues), then a
    // given `lighting` power as the lighting power and its gain; nothing without a block or a
    // project.
    void FillNormativeKeyFigures(int dwellingFlag, int passiveFlag, std::optional<float> lighting);

    // What the start shows when no zone is included.
    virtual std::string_view GetNoZoneText() const = 0;
    // Label and evaluation: true. A single pass steps and writes as the year run does.
    virtual bool RunsTwoPasses() const;
    // The sums of the first pass, taken before the second pass overwrites the zones' results.
    virtual void StoreFirstPassResults();
    bool KeepsYearStatistics() const override;

    CIncludedZones includedZones;
    int keysLoaded = 0; // 1: the file gave the included zones' keys
    int firstPass = 0;  // 1 while the first of two passes runs

private:
    // The clock back to the start, the climate on the location of standard conditions, zones
    // and solar panels prepared again with standard values; false without that location.
    bool StartSecondPass();
};
