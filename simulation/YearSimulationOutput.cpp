// simulation/YearSimulationOutput.cpp: the year run's result file and what its reports read of the run.
#include "simulation/YearSimulation.h"

#include "model/Project.h"
#include "model/Zone.h"
#include "results/ResultFile.h"
#include "simulation/RunHost.h"

namespace {

constexpr std::string_view kAllZones = "Alle soner";

} // namespace

// The building totals come first: the reports read them. A building of one zone shows
// everything in the zone's section; otherwise the building's section comes first.
void CYearSimulation::WriteOutput(CResultFile& file) {
    file.zoneCount = static_cast<std::int32_t>(zones.size());
    ComputeLoadDurationClasses();
    CollectBuildingTotals();
    ComputeLoadCoverage();
    ComputeSolarPanelBalance();
    if (zones.size() == 1) {
        CResultList items;
        zones.front()->AddYearResults(items, *this, 1);
        file.sections.push_back({zones.front()->GetNameText(), std::move(items)});
        return;
    }
    CResultList building;
    BuildBuildingResults(building, std::string(kAllZones));
    file.sections.push_back({std::string(kAllZones), std::move(building)});
    for (CZone* zone : zones) {
        CResultList items;
        zone->AddYearResults(items, *this, 0);
        file.sections.push_back({zone->GetNameText(), std::move(items)});
    }
}

// The time, program and document come from the program that started the run.
CHeaderSource CYearSimulation::GetHeaderSource() const {
    CHeaderSource source = host != nullptr ? host->GetHeaderSource() : CHeaderSource{};
    const CProject* project = GetProject();
    source.responsible = project != nullptr ? project->GetPerson() : std::string();
    return source;
}

void CYearSimulation::BuildKeyFigureTables(CResultList& results) {
    CSimPage::BuildKeyFigureTables(results);
}
