// simulation/DesignDaySimOutput.cpp: the design day's result file, and the pieces of the building's
// tables that both runs share: the simultaneous peaks, the power text and the input tables.
#include "simulation/DesignDaySim.h"

#include "model/Calendar.h"
#include "model/ElementDocument.h"
#include "model/Project.h"
#include "model/ReportElements.h"
#include "model/Zone.h"
#include "platform/Numbers.h"
#include "results/Graph.h"
#include "results/MultilineTable.h"
#include "results/ResultFile.h"
#include "results/Table.h"
#include "simulation/RunHost.h"

namespace {

// Lays out the result file and supplies the pieces for the building's section. A run with one zone
// gives a single section; with several zones the building's section leads and the zones follow in
// their own order. The helpers further down go through the same zone list and reduce it to one
// value each: a simultaneous peak, a floor area, an installed power or the most extreme zone.
constexpr std::string_view kAllZones = "Alle soner";
constexpr float kKilowattsFrom = 10000.0f; // a power from here on is shown in kW [W]

} // namespace

// The key figures come first: every section's documentation reads them. The zones' lists are
// built before the building's: a zone's builder computes the coil day curves that the building's
// heat-gain chart sums.
void CDesignDaySim::WriteOutput(CResultFile& file) {
    ComputeKeyFigures(1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    // Set before the early return, so a run without zones leaves a count of 0 and adds no
    // sections.
    file.zoneCount = static_cast<std::int32_t>(zones.size());
    if (zones.empty()) {
        return;
    }
    // A lone zone gets no building section, which would only repeat it; its results are asked for
    // with 1 as the last argument instead of 0.
    if (zones.size() == 1) {
        CResultList items;
        AddZoneResults(*zones.front(), items, 1);
        file.sections.push_back({zones.front()->GetNameText(), std::move(items)});
        return;
    }
    // The zones' lists wait here because they are built first but stand after the building's
    // section in the file.
    std::vector<CResultSection> zoneSections;
    for (CZone* zone : zones) {
        CResultList items;
        AddZoneResults(*zone, items, 0);
        zoneSections.push_back({zone->GetNameText(), std::move(items)});
    }
    CResultList building;
    BuildBuildingResults(building, std::string(kAllZones));
    file.sections.push_back({std::string(kAllZones), std::move(building)});
    for (CResultSection& section : zoneSections) {
        file.sections.push_back(std::move(section));
    }
}

// An index that is negative or past the end of resultFlags counts as switched off, so a caller may
// ask for a flag this run does not have. Any nonzero flag comes back as 1.
int CDesignDaySim::GetReportOption(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < resultFlags.size() &&
                   resultFlags[static_cast<std::size_t>(index)] != 0
               ? 1
               : 0;
}

// The time, program and document come from the program that started the run.
CHeaderSource CDesignDaySim::GetHeaderSource() const {
    CHeaderSource source = host != nullptr ? host->GetHeaderSource() : CHeaderSource{};
    const CProject* project = GetProject();
    // Replaces whatever the host filled in: the responsible person comes from the project, or is
    // empty without one.
    source.responsible = project != nullptr ? project->GetPerson() : std::string();
    return source;
}

void CDesignDaySim::BuildKeyFigureTables(CResultList& results) {
    CSimPage::BuildKeyFigureTables(results);
}

// Only the summer run has a production chart.
std::unique_ptr<CGraph> CDesignDaySim::BuildMonthlyTables(std::span<const float, 97>) {
    return nullptr;
}

// Sums the zones within each quarter hour before comparing, so the result is the building's peak
// and not the sum of the zones' own peaks. If one zone needs 500 W only in quarter 30 and another
// 400 W only in quarter 60, the answer is 500 W at 7.5 h, not 900 W.
CDesignPeak CDesignDaySim::HighestSimultaneous(float (*power)(const CZone& zone, int quarter)) const {
    CDesignPeak peak;
    for (int i = 0; i < kQuartersPerDay; ++i) {
        float sum = 0.0f;
        for (const CZone* zone : zones) {
            sum += power(*zone, i);
        }
        // Only a strictly higher sum replaces the peak, so among equal quarter hours the earliest
        // stands. The hour is the start of the quarter: index 50 gives 12.5.
        if (sum > peak.value) {
            peak = {sum, static_cast<float>(i) / 4.0f};
        }
    }
    return peak;
}

float CDesignDaySim::TotalFloorArea() const {
    float area = 0.0f;
    for (const CZone* zone : zones) {
        area += zone->GetFloorArea();
    }
    return area;
}

// A building without floor area shows 0 W/m² rather than a number that is none.
std::string CDesignDaySim::FormatPowerText(float power) const {
    const float area = TotalFloorArea();
    const double perArea = area > 0.0f ? static_cast<double>(power / area) : 0.0;
    // With 100 m², 8000 W becomes "8000 W / 80,0 W/m²" and 12500 W becomes "12,5 kW / 125,0 W/m²".
    // The share per area stays in watts in both forms.
    if (power < kKilowattsFrom) {
        return WithDecimalComma(FormatString("%.0f W / %.1f W/m²", static_cast<double>(power), perArea));
    }
    return WithDecimalComma(
        FormatString("%.1f kW / %.1f W/m²", static_cast<double>(power) / 1000.0, perArea));
}

// Each row adds one label but two cells, value and time, so row n owns cells 2n and 2n + 1.
// MakeDesignTable relies on this: its three headings stand for the label and these two cells.
void CDesignRows::Add(std::string label, std::string value, float hour) {
    labels.push_back(std::move(label));
    cells.push_back(std::move(value));
    cells.push_back(FormatHoursMinutes(hour));
}

std::unique_ptr<CTable> CDesignDaySim::MakeDesignTable(const CDesignRows& rows) const {
    auto table = std::make_unique<CTable>();
    table->FillTexts("Dimensjonerende verdier", {"Beskrivelse", "Verdi", "Tidspunkt"}, rows.labels,
                     rows.cells);
    return table;
}

void CDesignDaySim::AppendBuildingInputTables(CResultList& items, std::unique_ptr<CTable> climateTable,
                                              std::span<CInputPage* const> panels) const {
    if (const CProject* project = GetProject()) {
        items.push_back(project->MakeInputTable());
    }
    AppendItem(items, std::move(climateTable));
    for (CInputPage* panel : panels) {
        // A panel that does not offer ISolarPanelReport gives a null pointer here and is passed
        // over.
        if (auto* report = dynamic_cast<ISolarPanelReport*>(panel)) {
            AppendItem(items, report->CreateInputTable());
        }
    }
    // Without a document the table shows default-constructed settings, so the expert table closes
    // the section in either case.
    const CExpert defaults;
    items.push_back((GetDocument() != nullptr ? GetDocument()->GetExpert() : defaults).MakeInputTable());
}

// The caller picks the field through a pointer to member, so one loop serves the different
// installed powers.
float CDesignDaySim::SumInstalled(float CZoneRunSums::*installed) const {
    float sum = 0.0f;
    for (CZone* zone : zones) {
        sum += zone->GetRunSums().*installed;
    }
    return sum;
}

// The search starts from 1000, and only a lower value takes its place. Without zones the result is
// therefore 1000 at hour 0 with an empty name. On a tie the first zone is kept: 21, 19 and 19 name
// the second zone.
CZoneExtreme CDesignDaySim::LowestOfZones(CDayExtreme (CZone::*extreme)() const) const {
    CZoneExtreme best{1000.0f, 0.0f, {}};
    for (const CZone* zone : zones) {
        const CDayExtreme found = (zone->*extreme)();
        if (found.value < best.value) {
            best = {found.value, found.hour, zone->GetNameText()};
        }
    }
    return best;
}

// Mirror of LowestOfZones: it starts from -1000, needs a strictly higher value, and also keeps the
// first zone on a tie.
CZoneExtreme CDesignDaySim::HighestOfZones(CDayExtreme (CZone::*extreme)() const) const {
    CZoneExtreme best{-1000.0f, 0.0f, {}};
    for (const CZone* zone : zones) {
        const CDayExtreme found = (zone->*extreme)();
        if (found.value > best.value) {
            best = {found.value, found.hour, zone->GetNameText()};
        }
    }
    return best;
}

// Gives the points 0.00, 0.25 and so on up to 96 × 0.25 = 24.00, both ends of the day included. A
// quarter is exact in binary, so the running sum gathers no rounding error.
std::array<float, 97> CDesignDaySim::MakeDesignDayTimes() {
    std::array<float, 97> times{};
    float time = 0.0f;
    for (float& entry : times) {
        entry = time;
        time += 0.25f;
    }
    return times;
}
