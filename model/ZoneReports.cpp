// model/ZoneReports.cpp: what the zone's reports share: the page header, the building's input tables, the
// energy supply's builders and values per floor area.
#include "model/Zone.h"

#include "model/ElementDocument.h"
#include "model/Expert.h"
#include "model/Project.h"
#include "model/ReportElements.h"
#include "results/MultilineTable.h"

std::unique_ptr<CHeader> CZone::MakePageHeader(const IReportRun& run, int reportKind) const {
    auto header = std::make_unique<CHeader>(reportKind);
    const CProject* project = FindProject();
    header->Fill(run.GetHeaderSource(), run.GetRunName(), project != nullptr ? project->GetNameText() : "",
                 GetNameText());
    return header;
}

IEnergySupplyReport* CZone::GetEnergySupplyReport() const {
    const CProject* project = FindProject();
    return project != nullptr ? dynamic_cast<IEnergySupplyReport*>(project->GetEnergySupply()) : nullptr;
}

// The project's, the climate's (`climateTable`, null without a location), the energy supply's,
// the solar panels' when `withSolarPanels` is set, and the expert values'. Elements the building
// does not have add nothing.
void CZone::AddBuildingInputTables(CResultList& results, const IReportRun& run, std::unique_ptr<CTable> climateTable,
                                   bool withSolarPanels) const {
    if (const CProject* project = FindProject()) {
        results.push_back(project->MakeInputTable());
    }
    AppendItem(results, std::move(climateTable));
    if (IEnergySupplyReport* energy = GetEnergySupplyReport()) {
        AppendItem(results, energy->CreateInputTable());
    }
    if (withSolarPanels) {
        for (CInputPage* panel : run.GetSolarPanels()) {
            if (auto* report = dynamic_cast<ISolarPanelReport*>(panel)) {
                AppendItem(results, report->CreateInputTable());
            }
        }
    }
    results.push_back(GetExpert().MakeInputTable());
}

// The zone's validation refuses a zone without floor area; a report still never shows a value
// that is no number.
float CZone::PerFloorArea(float value) const {
    return values.floorArea > 0.0f ? value / values.floorArea : 0.0f;
}
