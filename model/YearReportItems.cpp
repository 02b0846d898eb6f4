// model/YearReportItems.cpp: the year report's energy budget, its pie and bars, the heat balance, the
// heat-loss pie and the monthly temperature tables, for a zone or the whole building.
#include "model/YearReportItems.h"

#include "model/Calendar.h"
#include "model/Expert.h"
#include "model/Project.h"
#include "model/ReportElements.h"
#include "model/ReportQueries.h"
#include "model/ReportRun.h"
#include "platform/Numbers.h"
#include "reference/Climate.h"
#include "reference/NewClimate.h"
#include "results/BarChart.h"
#include "results/MultilineTable.h"
#include "results/PieChart.h"
#include "results/Table.h"

#include <algorithm>
#include <cmath>

namespace {

using YearReport::kBarAxisTitle;
using YearReport::kBarPlotHeight;
using YearReport::kEnergyRows;
using YearReport::kMonthAbbreviations;

// The purposes' short names and colours in the pie and the bars.
constexpr std::array<std::string_view, EnergyPurpose::kCount> kEnergyNames{"1a Romoppvarming",
                                                                           "1b Ventilasjonsvarme",
                                                                           "Tappevann",
                                                                           "Vifter",
                                                                           "3b Pumper",
                                                                           "4   Belysning",
                                                                           "5   Teknisk utstyr",
                                                                           "6a Romkjøling",
                                                                           "6b Ventilasjonskjøling"};
// Entry i colours purpose i of kEnergyNames, and the pie and the monthly bars share both tables,
// so a purpose looks the same in each. A missing entry would still compile: std::array fills the
// rest with 0, which is black.
constexpr std::array<COLORREF, EnergyPurpose::kCount> kEnergyColours{
    RGB(242, 32, 37), RGB(198, 130, 174), RGB(0, 0, 255),     RGB(235, 222, 113), RGB(0, 160, 255),
    RGB(32, 242, 58), RGB(208, 222, 209), RGB(147, 237, 251), RGB(252, 192, 159)};

// The order must be that of the terms in CMonthBalance, because MakeHeatBalanceBars passes the
// terms on by position and the chart pairs them with these names and colours.
constexpr std::array<std::string_view, BalanceTerm::kCount> kBalanceNames{
    "Romoppvarming",
    "Varmegjenvinner (ventilasjon)",
    "Ventilasjonsvarme (varmebatterier)",
    "Varmtvann",
    "Vifter (ventilasjon)",
    "Belysning",
    "Teknisk utstyr",
    "Personer",
    "Sol",
    "Romkjøling (lokal kjøling)",
    "Ventilasjonskjøling (kjølebatterier)",
    "Infiltrasjon (luftlekkasjer)",
    "Ventilasjon",
    "Transmisjon (bygningskropp)"};
// Every series its own colour: the persons are orange, apart from the heating coils' dark red.
constexpr std::array<COLORREF, BalanceTerm::kCount> kBalanceColours{
    RGB(242, 32, 37), RGB(198, 130, 174), RGB(128, 0, 0),   RGB(0, 0, 255),   RGB(0, 255, 255),
    RGB(255, 255, 0), RGB(0, 0, 128),     RGB(255, 128, 0), RGB(192, 192, 0), RGB(128, 0, 128),
    RGB(0, 0, 192),   RGB(0, 192, 0),     RGB(192, 0, 0),   RGB(0, 192, 192)};

// The heat-loss coefficients per floor area: legend rows (the last the total), slices, colours.
constexpr std::array<std::string_view, 8> kHeatLossRows{"Varmetapstall yttervegger",
                                                        "Varmetapstall tak",
                                                        "Varmetapstall gulv på grunn/mot det fri",
                                                        "Varmetapstall glass/vinduer/dører",
                                                        "Varmetapstall kuldebroer",
                                                        "Varmetapstall infiltrasjon",
                                                        "Varmetapstall ventilasjon",
                                                        "Totalt varmetapstall"};
// One entry fewer than kHeatLossRows: the total has a legend row but no slice. The first seven
// entries of both tables must stay in the same order as CHeatLossParts.
constexpr std::array<std::string_view, 7> kHeatLossSlices{
    "Varmetap yttervegger", "Varmetap tak",          "Varmetap gulv",       "Varmetap vinduer/dører",
    "Varmetap kuldebroer",  "Varmetap infiltrasjon", "Varmetap ventilasjon"};
// By position, one colour for each slice; the total needs none.
constexpr std::array<COLORREF, 7> kHeatLossColours{RGB(242, 32, 37), RGB(198, 130, 174), RGB(128, 0, 0),
                                                   RGB(0, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 0),
                                                   RGB(0, 255, 0)};

constexpr float kPieDiameter = 40.0f; // [mm]

// The braces choose the vector's constructor from a pair of iterators, which makes an owned string
// of each view.
template <std::size_t N> std::vector<std::string> Texts(const std::array<std::string_view, N>& texts) {
    return {texts.begin(), texts.end()};
}

// The smallest multiple of `step` at or beyond `value`, away from 0.
float WholeStepsBeyond(float value, float step) {
    // ceil only rounds upwards, so a lower end has to be passed with its sign turned, as
    // BalancedAxis does. With a step of 100, 230 gives 3 steps and 300, while an exact 200 stays
    // 200. The step must not be 0.
    return static_cast<float>(std::ceil(static_cast<double>(value) / static_cast<double>(step))) * step;
}

float PerArea(float value, float floorArea) {
    // An area of 0 or less gives 0 instead of a division by zero, so a zone without floor area
    // shows 0,0 in the table.
    return floorArea > 0.0f ? value / floorArea : 0.0f;
}

} // namespace

namespace YearReport {

// The step is chosen from the whole span and both ends are then rounded outwards to multiples of
// it, so that 0 falls on a step. If the step chosen for 430 and -230 (a span of 660) were 100, the
// axis would run from -300 to 500.
CValueAxis BalancedAxis(float top, float bottom) {
    // Ends that meet leave no span to choose a step from. For the heat balance this happens when
    // every term of the year is 0.
    if (top - bottom == 0.0f) {
        top = 5.0f;
        bottom = -5.0f;
    }
    const float step = ChooseAxisStep(top - bottom);
    // Subtracting from 0 instead of negating gives a plain 0 for a lower end of 0, never a
    // negative zero.
    return {0.0f - WholeStepsBeyond(-bottom, step), WholeStepsBeyond(top, step), step};
}

std::unique_ptr<CTable> MakeNetEnergyTable(const CAnnualEnergy& annual, float floorArea,
                                           const std::array<float, HeatPumpArray::kCount>* heatPump) {
    std::vector<std::string> labels = Texts(kEnergyRows);
    std::vector<std::string> cells;
    // Each call adds the two cells of one row, total and per area. The cells form one flat list,
    // so every label needs exactly one call, made in the order of the labels.
    const auto addRow = [&](float energy) {
        cells.push_back(FormatDecimalComma("%.0f kWh", energy));
        cells.push_back(FormatDecimalComma("%.1f kWh/m²", PerArea(energy, floorArea)));
    };
    // `annual` ends with the total, which thereby fills the last label of kEnergyRows.
    for (const float energy : annual) {
        addRow(energy);
    }
    // The three labels are added together and the three rows below must follow in the same order.
    if (heatPump != nullptr) {
        const auto& hp = *heatPump;
        // The heat the pump delivers is the sum of its three uses: rooms, heating coils and tap
        // water.
        const float delivered =
            hp[HeatPumpArray::kRoomHeating] + hp[HeatPumpArray::kHeatingCoil] + hp[HeatPumpArray::kTapWater];
        const float electricity = hp[HeatPumpArray::kElectricity];
        labels.insert(labels.end(), {"Levert avtrekksvarmepumpe ihht. tillegg N",
                                     "Energibruk til drift av avtrekksvarmepumpe",
                                     "Totalt netto energibehov inkl. avtrekksvarmepumpe"});
        addRow(delivered);
        addRow(electricity);
        // The delivered heat replaces part of the need, while the electricity that drives the pump
        // is added. A total of 50 000 kWh with 12 000 delivered and 4 000 of electricity gives 42
        // 000.
        addRow(annual[EnergyPurpose::kTotal] - delivered + electricity);
    }
    auto table = std::make_unique<CTable>();
    table->FillTexts("Energibudsjett", {"Energipost", "Energibehov", "Spesifikt energibehov"}, labels, cells);
    return table;
}

std::unique_ptr<CPieChart> MakeNetEnergyPie(const CAnnualEnergy& annual) {
    auto pie = std::make_unique<CPieChart>();
    // The rows and the values include the total, whereas the slice names and colours stop at the
    // nine purposes. The formats are counted by the rows, one for each value.
    pie->SetSlices("Årlig energibudsjett", Texts(kEnergyRows), Texts(kEnergyNames), kEnergyColours, annual,
                   std::vector<std::string>(kEnergyRows.size(), "%.0f kWh"), kPieDiameter);
    return pie;
}

std::unique_ptr<CPieChart> MakeHeatLossPie(const CHeatLossParts& parts) {
    std::array<float, kHeatLossRows.size()> rows{};
    // Fills all rows but the last, which stays 0 until the sum is known. `rows` must therefore be
    // longer than `parts`.
    std::copy(parts.begin(), parts.end(), rows.begin());
    float total = 0.0f;
    for (const float part : parts) {
        total += part;
    }
    // The total goes last, opposite the last label of kHeatLossRows.
    rows.back() = total;
    auto pie = std::make_unique<CPieChart>();
    pie->SetSlices("Varmetapsbudsjett (varmetapstall)", Texts(kHeatLossRows), Texts(kHeatLossSlices),
                   kHeatLossColours, rows, std::vector<std::string>(kHeatLossRows.size(), "%.2f W/m²K"),
                   kPieDiameter);
    return pie;
}

// The axis reaches a tenth above the largest month, in steps of a tenth of its hundreds.
std::unique_ptr<CBarChart> MakeNetEnergyBars(std::span<const CEnergyByPurpose, 12> monthly) {
    // One flat list, month by month and within a month in the order of kEnergyNames, so that the
    // chart can find each value by position.
    std::vector<float> values;
    float largest = 0.0f;
    for (const CEnergyByPurpose& month : monthly) {
        float total = 0.0f;
        for (const float energy : month) {
            values.push_back(energy);
            total += energy;
        }
        // The purposes of a month are stacked into one bar, so the axis must hold the month's sum,
        // not its largest purpose.
        largest = std::max(largest, total);
    }
    float maximum = largest + largest / 10.0f;
    // A year without energy use would give an axis of no height; it gets 0 to 10 instead.
    if (maximum == 0.0f) {
        maximum = 10.0f;
    }
    // A largest month of 5 000 kWh gives a maximum of 5 500 and a step of 55 · 10 = 550, ten steps
    // in all. One of 1 234 gives 1 357,4 and, with the fraction of 13,574 cut off, a step of 130.
    float step = std::trunc(maximum / 100.0f) * 10.0f;
    // Any maximum below 100 is cut to 0 above, and an axis cannot advance by steps of 0.
    if (step == 0.0f) {
        step = 1.0f;
    }
    auto bars = std::make_unique<CBarChart>();
    bars->SetBars("Månedlig netto energibehov", kBarAxisTitle, Texts(kMonthAbbreviations),
                  Texts(kEnergyNames), kEnergyColours, kBarPlotHeight, 0.0f, maximum, values, step, "%.0f");
    return bars;
}

// Gains stack above 0 and losses below.
std::unique_ptr<CBarChart> MakeHeatBalanceBars(std::span<const CMonthBalance, 12> balance) {
    // Flat again, month by month in the order of kBalanceNames, with the losses keeping their
    // negative sign.
    std::vector<float> values;
    float top = 0.0f;
    float bottom = 0.0f;
    for (const CMonthBalance& month : balance) {
        float gains = 0.0f;
        float losses = 0.0f;
        // Gains and losses are summed apart, since they stack in opposite directions from 0. Terms
        // of 300, 130 and -230 reach up to 430 and down to -230; their net sum of 200 would make
        // the axis too short.
        for (const float term : month) {
            values.push_back(term);
            (term > 0.0f ? gains : losses) += term;
        }
        // Both extremes start at 0, so `top` is never below 0 nor `bottom` above it, even in a
        // year of gains only.
        top = std::max(top, gains);
        bottom = std::min(bottom, losses);
    }
    const CValueAxis axis = BalancedAxis(top, bottom);
    auto bars = std::make_unique<CBarChart>();
    bars->SetBars("Månedlig varmebalanse", kBarAxisTitle, Texts(kMonthAbbreviations), Texts(kBalanceNames),
                  kBalanceColours, kBarPlotHeight, axis.minimum, axis.maximum, values, axis.step, "%.0f");
    return bars;
}

bool GetOutdoorMonthTemperatures(const IReportRun& run, std::array<CMonthTemperatures, 12>& months) {
    // A run without a location and a location without climate data both end as null here, so one
    // test covers them before `months` is touched.
    const CNewClimate* climate = run.GetClimate() != nullptr ? run.GetClimate()->GetClimateData() : nullptr;
    if (climate == nullptr) {
        return false;
    }
    for (std::size_t m = 0; m < months.size(); ++m) {
        months[m] = climate->GetMonthTemperatures(static_cast<int>(m));
    }
    return true;
}

std::unique_ptr<CTable> MakeMonthlyTemperatureTable(TemperatureKind kind,
                                                    const std::array<CMonthTemperatures, 12>& outdoor,
                                                    const std::vector<std::string>& zoneHeaders,
                                                    const std::vector<std::string>& zoneCells) {
    std::vector<std::string> headers{"Måned", "Midlere ute", "Maks. ute", "Min. ute"};
    headers.insert(headers.end(), zoneHeaders.begin(), zoneHeaders.end());
    std::vector<std::string> cells;
    // This iterator runs on through all twelve months and is not set back. With two zone headers,
    // cells 0 and 1 belong to January, 2 and 3 to February, and 24 are needed in all.
    auto zoneCell = zoneCells.begin();
    for (const CMonthTemperatures& month : outdoor) {
        // The order must match the three outdoor headers: mean, maximum, minimum.
        for (const float value : {month.mean, month.maximum, month.minimum}) {
            cells.push_back(FormatDecimalComma("%.1f °C", value));
        }
        // The second condition keeps a short `zoneCells` from being read past its end; full rows
        // need twelve times as many cells as there are headers.
        for (std::size_t c = 0; c < zoneHeaders.size() && zoneCell != zoneCells.end(); ++c) {
            cells.push_back(*zoneCell++);
        }
    }
    auto table = std::make_unique<CTable>();
    table->FillTexts(kind == TemperatureKind::kAir ? "Månedlige temperaturdata (lufttemperatur)"
                                                   : "Månedlige temperaturdata (operativ temperatur)",
                     headers, {kMonthNames.begin(), kMonthNames.end()}, cells);
    return table;
}

void AppendEnergyItems(CResultList& results, IYearReportRun& run, IEnergySupplyReport* energy,
                       const CYearEnergyBuilders& builders) {
    // Any value other than 0 counts as on.
    const auto option = [&run](int index) { return run.GetReportOption(index) != 0; };
    // The order of these tests is the order in the report, which differs from the numbering of the
    // options: coverage is option 14 but comes third. A builder is called only when its option is
    // on, and an empty std::function would throw then.
    if (option(Option::kNetEnergyTable)) {
        results.push_back(builders.netEnergyTable());
    }
    if (energy != nullptr) {
        if (option(Option::kDeliveredEnergyTable)) {
            AppendItem(results, energy->CreateDeliveredEnergyTable(run, 0));
        }
        if (option(Option::kEnergyCoverage)) {
            AppendItem(results, energy->CreateCoverageTable(run));
        }
        if (option(Option::kCO2Table)) {
            AppendItem(results, energy->CreateCO2Table(run));
        }
        if (option(Option::kCostTable)) {
            AppendItem(results, energy->CreateCostTable(run));
        }
    }
    if (option(Option::kNetEnergyPie)) {
        results.push_back(builders.netEnergyPie());
    }
    // The supply's pie belongs between two pies of the builders, hence a second test for null
    // outside the block above.
    if (energy != nullptr && option(Option::kDeliveredEnergyPie)) {
        AppendItem(results, energy->CreateDeliveredEnergyPie(run));
    }
    if (option(Option::kHeatLossPie)) {
        results.push_back(builders.heatLossPie());
    }
    if (option(Option::kNetEnergyBars)) {
        results.push_back(builders.netEnergyBars());
    }
    if (option(Option::kHeatBalanceBars)) {
        results.push_back(builders.heatBalanceBars());
    }
}

void AppendBuildingInputTables(CResultList& results, const CProject* project,
                               std::unique_ptr<CTable> climateTable, std::span<CInputPage* const> solarPanels,
                               const CExpert& expert) {
    if (project != nullptr) {
        results.push_back(project->MakeInputTable());
    }
    AppendItem(results, std::move(climateTable));
    // The cast of a null pointer is null as well, so one check below covers a missing project, a
    // missing energy supply and a supply that offers no report.
    auto* energy =
        project != nullptr ? dynamic_cast<IEnergySupplyReport*>(project->GetEnergySupply()) : nullptr;
    if (energy != nullptr) {
        AppendItem(results, energy->CreateInputTable());
    }
    for (CInputPage* panel : solarPanels) {
        // Elements that do not implement the report interface are passed over, and so are null
        // entries.
        if (auto* report = dynamic_cast<ISolarPanelReport*>(panel)) {
            AppendItem(results, report->CreateInputTable());
        }
    }
    // The expert values need no element of the building, so their table ends the list in every
    // case.
    results.push_back(expert.MakeInputTable());
}

} // namespace YearReport
