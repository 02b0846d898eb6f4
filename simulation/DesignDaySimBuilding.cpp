// simulation/DesignDaySimBuilding.cpp: the design day's section "Alle soner", in the order both runs
// share; each run gives its own tables.
#include "simulation/DesignDaySim.h"

#include "model/Project.h"
#include "model/Zone.h"
#include "results/Graph.h"
#include "results/Table.h"

namespace {

// The result flags both runs have at the same index.
constexpr int kDesignTable = 0;
constexpr int kKeyTable = 1;
constexpr int kHeatGainGraph = 3;
constexpr int kAirflowGraph = 6;

} // namespace

// The production chart has no flag: it comes whenever the run has panels and makes one.
void CDesignDaySim::BuildBuildingResults(CResultList& items, const std::string& sectionName) {
    const CBuildingReport report = GetBuildingReport();
    items.push_back(MakeBuildingHeader(report.reportKind, sectionName));
    const auto option = [this](int index) { return GetReportOption(index) != 0; };
    const std::array<float, 97> times = MakeDesignDayTimes();
    if (option(kDesignTable)) {
        items.push_back(BuildDesignResultTable());
    }
    if (option(kKeyTable)) {
        for (const CZone* zone : zones) {
            items.push_back(MakeZoneKeyTable(*zone));
        }
    }
    if (option(kAirflowGraph)) {
        items.push_back(BuildAirflowGraph(times));
    }
    if (option(kHeatGainGraph)) {
        items.push_back(BuildHeatGainGraph(times));
    }
    if (!otherItems.empty()) {
        AppendItem(items, BuildMonthlyTables(times));
    }
    if (option(report.keyFiguresFlag)) {
        BuildKeyFigureTables(items);
    }
    if (option(report.inputTablesFlag)) {
        items.push_back(BuildSettingsTable());
        AppendBuildingInputTables(items, MakeClimateInputTable(), GetInputTablePanels());
    }
}

std::unique_ptr<CHeader> CDesignDaySim::MakeBuildingHeader(int reportKind,
                                                           const std::string& sectionName) const {
    auto header = std::make_unique<CHeader>(reportKind);
    const CProject* project = GetProject();
    header->Fill(GetHeaderSource(), GetRunName(), project != nullptr ? project->GetNameText() : "",
                 sectionName);
    return header;
}
