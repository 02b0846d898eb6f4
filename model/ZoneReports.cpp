// model/ZoneReports.cpp: what the zone's reports share: the page header, the building's input tables, the
// energy supply's builders and values per floor area.
#include "model/Zone.h"

#include "model/ElementDocument.h"
#include "model/Expert.h"
#include "model/Project.h"
#include "model/ReportElements.h"
#include "model/YearReportItems.h"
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

// The solar panels only when `withSolarPanels` is set.
void CZone::AddBuildingInputTables(CResultList& results, const IReportRun& run,
                                   std::unique_ptr<CTable> climateTable, bool withSolarPanels) const {
    YearReport::AppendBuildingInputTables(
        results, FindProject(), std::move(climateTable),
        withSolarPanels ? run.GetSolarPanels() : std::span<CInputPage* const>(), GetExpert());
}

// The zone's validation refuses a zone without floor area; a report still never shows a value
// that is no number.
float CZone::PerFloorArea(float value) const {
    return values.floorArea > 0.0f ? value / values.floorArea : 0.0f;
}
