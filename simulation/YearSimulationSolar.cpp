// simulation/YearSimulationSolar.cpp: the year report's solar-panel items: the building's electricity need
// against the panels' electricity by month, and the production table.
#include "simulation/YearSimulation.h"

#include "model/YearReportItems.h"
#include "platform/Numbers.h"
#include "results/BarChart.h"
#include "results/Table.h"
#include "services/SolarPanel.h"

#include <algorithm>

namespace {

// Shows the solar-panel balance as a monthly bar chart and a production table. Both read the used
// and exported amounts from `totals`, so ComputeSolarPanelBalance must have run; the table also
// asks each panel for its own production. BuildBuildingResults adds them when the run has panels.
// The colours follow the order of the series: need, used, exported.
constexpr std::array<COLORREF, 3> kSolarColours{RGB(0, 0, 255), RGB(255, 255, 0), RGB(192, 192, 0)};

// A row of twelve monthly values and their year's sum [kWh].
void AddRow(std::vector<std::string>& labels, std::vector<std::string>& cells, std::string label,
            std::span<const float, 12> months, float year) {
    // One label goes with exactly 13 cells, twelve months and the year. The cells form one flat
    // list, so a row of another length would shift all rows after it.
    labels.push_back(std::move(label));
    for (const float value : months) {
        cells.push_back(FormatString("%.0f", static_cast<double>(value)));
    }
    // The year is rounded from the unrounded sum and can differ from the printed months: twelve
    // months of 10.4 print as 10 each, but the year prints as 125.
    cells.push_back(FormatString("%.0f", static_cast<double>(year)));
}

float Sum(std::span<const float, 12> months) {
    float sum = 0.0f;
    for (const float value : months) {
        sum += value;
    }
    return sum;
}

} // namespace

// The need stands above 0; what the panels deliver and export below it.
std::unique_ptr<CBarChart> CYearSimulation::BuildMonthlyBarChart() {
    std::vector<float> values;
    float top = 0.0f;
    float bottom = 0.0f;
    for (std::size_t m = 0; m < 12; ++m) {
        const float need = totals.electricityNeedByMonth[m];
        const float used = totals.solarUsedByMonth[m];
        const float exported = totals.solarExportedByMonth[m];
        // Three values per month, in the order of the series titles and colours.
        values.insert(values.end(), {need, -used, -exported});
        top = std::max(top, need);
        // Used and exported lie on the same side of 0, so the axis needs room for both together:
        // 300 used and 120 exported take the bottom to -420. Starting from 0 keeps the zero line
        // within the bounds.
        bottom = std::min(bottom, -(used + exported));
    }
    const YearReport::CValueAxis axis = YearReport::BalancedAxis(top, bottom);
    auto bars = std::make_unique<CBarChart>();
    bars->SetBars("Energibehov elektrisitet/Energiproduksjon solcellepaneler", YearReport::kBarAxisTitle,
                  {YearReport::kMonthAbbreviations.begin(), YearReport::kMonthAbbreviations.end()},
                  {"Energibehov elektrisitet", "El. levert fra solcellepaneler til bygning",
                   "El. eksportert fra solcellpaneler til nett"},
                  kSolarColours, YearReport::kBarPlotHeight, axis.minimum, axis.maximum, values, axis.step,
                  "%.0f");
    return bars;
}

// A row per panel, their sum when there are several, what the building used and what went to
// the grid when anything did.
std::unique_ptr<CTable> CYearSimulation::BuildSolarPanelTable() {
    std::vector<std::string> labels;
    std::vector<std::string> cells;
    std::array<float, 12> produced{};
    int panels = 0;
    for (const CInputPage* element : GetSolarPanels()) {
        const auto* panel = dynamic_cast<const CSolarPanel*>(element);
        // An element that is not a CSolarPanel gets no row and does not count as a panel.
        if (panel == nullptr) {
            continue;
        }
        std::array<float, 12> months{};
        for (std::size_t m = 0; m < months.size(); ++m) {
            months[m] = panel->GetProduction(static_cast<int>(m));
            produced[m] += months[m];
        }
        AddRow(labels, cells, "Produsert " + panel->GetNameText(), months, Sum(months));
        ++panels;
    }
    // With a single panel the sum would only repeat its row.
    if (panels > 1) {
        AddRow(labels, cells, "Sum produsert", produced, Sum(produced));
    }
    AddRow(labels, cells, "Levert til bygning", totals.solarUsedByMonth, totals.solarUsed);
    if (totals.solarExported > 0.0f) {
        AddRow(labels, cells, "Eksportert til nett", totals.solarExportedByMonth, totals.solarExported);
    }
    // 14 headers: the label column, twelve months and the total, matching the label and 13 cells
    // of AddRow.
    std::vector<std::string> headers{"Panel"};
    headers.insert(headers.end(), YearReport::kMonthAbbreviations.begin(),
                   YearReport::kMonthAbbreviations.end());
    headers.emplace_back("Totalt");
    auto table = std::make_unique<CTable>();
    table->FillTexts("Energiproduksjon solceller [kWh]", headers, labels, cells);
    return table;
}
