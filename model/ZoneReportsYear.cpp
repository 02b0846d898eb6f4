// model/ZoneReportsYear.cpp: the zone's year report: the order of its items, the energy budget, heat loss,
// monthly bars and temperature tables.
#include "model/Zone.h"

#include "model/ReportElements.h"
#include "model/ReportQueries.h"
#include "platform/Numbers.h"
#include "reference/Climate.h"
#include "reference/NewClimate.h"
#include "results/BarChart.h"
#include "results/Graph.h"
#include "results/PieChart.h"
#include "results/Table.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kYearReport = 2; // report kind of the page header

// The year run's report options.
namespace Option {
constexpr int kNetEnergyTable = 0;
constexpr int kDeliveredEnergyTable = 1;
constexpr int kCO2Table = 2;
constexpr int kCostTable = 3;
constexpr int kHeatLossPie = 4;
constexpr int kNetEnergyPie = 5;
constexpr int kDeliveredEnergyPie = 6;
constexpr int kNetEnergyBars = 7;
constexpr int kHeatBalanceBars = 8;
constexpr int kTemperatureTables = 9;
constexpr int kTemperatureDuration = 10;
constexpr int kLoadDuration = 11;
constexpr int kLoadCoverage = 12;
constexpr int kVavDuration = 13;
constexpr int kEnergyCoverage = 14;
constexpr int kKeyFigures = 15;
constexpr int kInputTables = 16;
} // namespace Option

// The energy budget's rows: the nine purposes and their total.
constexpr std::array<std::string_view, EnergyPurpose::kCount + 1> kEnergyRows{
    "1a Romoppvarming",
    "1b Ventilasjonsvarme (varmebatterier)",
    "2   Varmtvann (tappevann)",
    "3a Vifter",
    "3b Pumper",
    "4   Belysning",
    "5   Teknisk utstyr",
    "6a Romkjøling",
    "6b Ventilasjonskjøling (kjølebatterier)",
    "Totalt netto energibehov, sum 1-6"};

// The purposes' short names and colours in the pie and the bars.
constexpr std::array<std::string_view, EnergyPurpose::kCount> kEnergyNames{
    "1a Romoppvarming", "1b Ventilasjonsvarme", "Tappevann", "Vifter", "3b Pumper", "4   Belysning",
    "5   Teknisk utstyr", "6a Romkjøling", "6b Ventilasjonskjøling"};
constexpr std::array<COLORREF, EnergyPurpose::kCount> kEnergyColours{
    RGB(242, 32, 37),  RGB(198, 130, 174), RGB(0, 0, 255),     RGB(235, 222, 113), RGB(0, 160, 255),
    RGB(32, 242, 58), RGB(208, 222, 209), RGB(147, 237, 251), RGB(252, 192, 159)};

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
constexpr std::array<COLORREF, BalanceTerm::kCount> kBalanceColours{
    RGB(242, 32, 37), RGB(198, 130, 174), RGB(128, 0, 0),   RGB(0, 0, 255),   RGB(0, 255, 255),
    RGB(255, 255, 0), RGB(0, 0, 128),     RGB(128, 0, 0),   RGB(192, 192, 0), RGB(128, 0, 128),
    RGB(0, 0, 192),   RGB(0, 192, 0),     RGB(192, 0, 0),   RGB(0, 192, 192)};

constexpr std::array<std::string_view, 12> kMonthAbbreviations{"Jan", "Feb", "Mar", "Apr", "Mai", "Jun",
                                                               "Jul", "Aug", "Sep", "Okt", "Nov", "Des"};

// The heat-loss coefficients per floor area: legend rows (the last the total), slices, colours.
constexpr std::array<std::string_view, 8> kHeatLossRows{
    "Varmetapstall yttervegger", "Varmetapstall tak",       "Varmetapstall gulv på grunn/mot det fri",
    "Varmetapstall glass/vinduer/dører", "Varmetapstall kuldebroer", "Varmetapstall infiltrasjon",
    "Varmetapstall ventilasjon", "Totalt varmetapstall"};
constexpr std::array<std::string_view, 7> kHeatLossSlices{
    "Varmetap yttervegger",  "Varmetap tak",          "Varmetap gulv",        "Varmetap vinduer/dører",
    "Varmetap kuldebroer",   "Varmetap infiltrasjon", "Varmetap ventilasjon"};
constexpr std::array<COLORREF, 7> kHeatLossColours{RGB(242, 32, 37), RGB(198, 130, 174), RGB(128, 0, 0),
                                                   RGB(0, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 0),
                                                   RGB(0, 255, 0)};

constexpr std::string_view kBarAxisTitle = "[kWh]";
constexpr float kPieDiameter = 40.0f; // [mm]
constexpr float kBarPlotHeight = 100.0f; // [mm]

template <std::size_t N> std::vector<std::string> Texts(const std::array<std::string_view, N>& texts) {
    return {texts.begin(), texts.end()};
}

// The smallest multiple of `step` at or beyond `value`, away from 0.
float WholeStepsBeyond(float value, float step) {
    return static_cast<float>(std::ceil(static_cast<double>(value) / static_cast<double>(step))) * step;
}

} // namespace

// The items in the order of the report; an option that is off adds nothing.
void CZone::AddYearResults(CResultList& results, IYearReportRun& run, int wholeBuilding) {
    results.push_back(MakePageHeader(run, kYearReport));
    BuildPowerDurationClasses();
    const bool building = wholeBuilding != 0;
    AddYearEnergyItems(results, run, building);
    AddYearTemperatureItems(results, run);
    const auto option = [&run](int index) { return run.GetReportOption(index) != 0; };
    const bool heatingOrCooling = heating != nullptr || cooling != nullptr || runFlags.hasHeatingCoil != 0 ||
                                  runFlags.hasCoolingCoil != 0;
    if (option(Option::kLoadDuration) && heatingOrCooling) {
        results.push_back(MakeLoadDurationGraph());
    }
    if (option(Option::kLoadCoverage) && building && (runFlags.hasHeating != 0 || runFlags.hasHeatingCoil != 0)) {
        results.push_back(MakeLoadCoverageTable());
    }
    if (option(Option::kVavDuration) && runVav != nullptr) {
        AppendItem(results, runVav->CreateAirFlowDurationGraph());
    }
    if (building && !run.GetSolarPanels().empty()) {
        AppendItem(results, run.BuildMonthlyBarChart());
        AppendItem(results, run.BuildSolarPanelTable());
    }
    if (building && option(Option::kKeyFigures)) {
        run.BuildKeyFigureTables(results);
    }
    if (option(Option::kInputTables)) {
        if (building) {
            const CClimate* climate = run.GetClimate();
            AddBuildingInputTables(results, run, climate != nullptr ? climate->AddYearInputTable() : nullptr, true);
        }
        AddInputReport(results);
    }
}

// The energy budget with the energy supply's tables between it and the pies, then the bars.
void CZone::AddYearEnergyItems(CResultList& results, IYearReportRun& run, bool building) {
    const auto option = [&run](int index) { return run.GetReportOption(index) != 0; };
    IEnergySupplyReport* energy = building ? GetEnergySupplyReport() : nullptr;
    if (option(Option::kNetEnergyTable)) {
        results.push_back(MakeNetEnergyTable());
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
        results.push_back(MakeNetEnergyPie());
    }
    if (energy != nullptr && option(Option::kDeliveredEnergyPie)) {
        AppendItem(results, energy->CreateDeliveredEnergyPie(run));
    }
    if (option(Option::kHeatLossPie)) {
        results.push_back(MakeHeatLossPie());
    }
    if (option(Option::kNetEnergyBars)) {
        results.push_back(MakeNetEnergyBars());
    }
    if (option(Option::kHeatBalanceBars)) {
        results.push_back(MakeHeatBalanceBars());
    }
}

void CZone::AddYearTemperatureItems(CResultList& results, IYearReportRun& run) {
    if (run.GetReportOption(Option::kTemperatureTables) != 0) {
        results.push_back(MakeMonthlyAirTemperatureTable(run));
        results.push_back(MakeMonthlyOperativeTemperatureTable(run));
    }
    if (run.GetReportOption(Option::kTemperatureDuration) != 0) {
        results.push_back(MakeTemperatureDurationGraph(run));
        if (yearResults.occupiedHours > 0.0f) {
            results.push_back(MakeOccupiedDurationGraph());
            results.push_back(MakeHoursAbove26Table());
        }
    }
}

std::unique_ptr<CTable> CZone::MakeNetEnergyTable() const {
    const CAnnualEnergy& annual = yearResults.energy.annual;
    std::vector<std::string> labels = Texts(kEnergyRows);
    std::vector<std::string> cells;
    const auto addRow = [&](float energy) {
        cells.push_back(FormatDecimalComma("%.0f kWh", energy));
        cells.push_back(FormatDecimalComma("%.1f kWh/m²", PerFloorArea(energy)));
    };
    for (const float energy : annual) {
        addRow(energy);
    }
    if (runFlags.hasExtractHeatPump != 0) {
        const auto& hp = yearResults.heatPump;
        const float delivered =
            hp[HeatPumpArray::kRoomHeating] + hp[HeatPumpArray::kHeatingCoil] + hp[HeatPumpArray::kTapWater];
        const float electricity = hp[HeatPumpArray::kElectricity];
        labels.insert(labels.end(), {"Levert avtrekksvarmepumpe ihht. tillegg N",
                                     "Energibruk til drift av avtrekksvarmepumpe",
                                     "Totalt netto energibehov inkl. avtrekksvarmepumpe"});
        addRow(delivered);
        addRow(electricity);
        addRow(annual[EnergyPurpose::kTotal] - delivered + electricity);
    }
    auto table = std::make_unique<CTable>();
    table->FillTexts("Energibudsjett", {"Energipost", "Energibehov", "Spesifikt energibehov"}, labels, cells);
    return table;
}

std::unique_ptr<CPieChart> CZone::MakeNetEnergyPie() const {
    auto pie = std::make_unique<CPieChart>();
    pie->SetSlices("Årlig energibudsjett", Texts(kEnergyRows), Texts(kEnergyNames), kEnergyColours,
                   yearResults.energy.annual, std::vector<std::string>(kEnergyRows.size(), "%.0f kWh"),
                   kPieDiameter);
    return pie;
}

// Each building part adds its transmission to the sums it belongs to; the thermal bridges,
// infiltration and ventilation follow from the zone.
std::unique_ptr<CPieChart> CZone::MakeHeatLossPie() const {
    std::array<float, 4> ua{};
    for (const auto& child : GetChildren()) {
        child->AddUA(ua);
    }
    std::array<float, kHeatLossRows.size()> perArea{PerFloorArea(ua[0]),
                                                    PerFloorArea(ua[1]),
                                                    PerFloorArea(ua[2]),
                                                    PerFloorArea(ua[3]),
                                                    GetNormThermalBridge(),
                                                    PerFloorArea(GetAnnualInfiltrationCoefficient(0)),
                                                    PerFloorArea(GetVentilationHeatLossCoefficient()),
                                                    0.0f};
    float total = 0.0f;
    for (std::size_t i = 0; i + 1 < perArea.size(); ++i) {
        total += perArea[i];
    }
    perArea.back() = total;
    auto pie = std::make_unique<CPieChart>();
    pie->SetSlices("Varmetapsbudsjett (varmetapstall)", Texts(kHeatLossRows), Texts(kHeatLossSlices),
                   kHeatLossColours, perArea, std::vector<std::string>(kHeatLossRows.size(), "%.2f W/m²K"),
                   kPieDiameter);
    return pie;
}

// The axis reaches a tenth above the largest month, in steps of a tenth of its hundreds.
std::unique_ptr<CBarChart> CZone::MakeNetEnergyBars() const {
    std::vector<float> values;
    float largest = 0.0f;
    for (const CEnergyByPurpose& month : yearResults.energy.monthly) {
        float total = 0.0f;
        for (const float energy : month) {
            values.push_back(energy);
            total += energy;
        }
        largest = std::max(largest, total);
    }
    float maximum = largest + largest / 10.0f;
    if (maximum == 0.0f) {
        maximum = 10.0f;
    }
    float step = std::trunc(maximum / 100.0f) * 10.0f;
    if (step == 0.0f) {
        step = 1.0f;
    }
    auto bars = std::make_unique<CBarChart>();
    bars->SetBars("Månedlig netto energibehov", kBarAxisTitle, Texts(kMonthAbbreviations), Texts(kEnergyNames),
                  kEnergyColours, kBarPlotHeight, 0.0f, maximum, values, step, "%.0f");
    return bars;
}

// Gains stack above 0 and losses below; the axis runs in whole steps from 0 to beyond both.
std::unique_ptr<CBarChart> CZone::MakeHeatBalanceBars() const {
    std::vector<float> values;
    float top = 0.0f;
    float bottom = 0.0f;
    for (const CMonthBalance& month : yearResults.balance) {
        float gains = 0.0f;
        float losses = 0.0f;
        for (const float term : month) {
            values.push_back(term);
            (term > 0.0f ? gains : losses) += term;
        }
        top = std::max(top, gains);
        bottom = std::min(bottom, losses);
    }
    float range = top - bottom;
    if (range == 0.0f) {
        range = 10.0f;
        bottom = -5.0f;
        top = 5.0f;
    }
    const float step = ChooseAxisStep(range);
    auto bars = std::make_unique<CBarChart>();
    bars->SetBars("Månedlig varmebalanse", kBarAxisTitle, Texts(kMonthAbbreviations), Texts(kBalanceNames),
                  kBalanceColours, kBarPlotHeight, 0.0f - WholeStepsBeyond(-bottom, step), WholeStepsBeyond(top, step),
                  values, step, "%.0f");
    return bars;
}

std::unique_ptr<CTable> CZone::MakeMonthlyAirTemperatureTable(const IYearReportRun& run) {
    return MakeMonthlyTemperatureTable(run, yearResults.airTemperature, "Månedlige temperaturdata (lufttemperatur)");
}

std::unique_ptr<CTable> CZone::MakeMonthlyOperativeTemperatureTable(const IYearReportRun& run) {
    return MakeMonthlyTemperatureTable(run, yearResults.operativeTemperature,
                                       "Månedlige temperaturdata (operativ temperatur)");
}

// The month blocks keep the means and the outdoor values the table shows. The mean is worked out
// from the kept sum each time, so a second report shows the same.
std::unique_ptr<CTable> CZone::MakeMonthlyTemperatureTable(const IYearReportRun& run,
                                                           std::array<CMonthTemperatureBlock, 12>& blocks,
                                                           std::string_view title) {
    const CNewClimate* climate = run.GetClimate() != nullptr ? run.GetClimate()->GetClimateData() : nullptr;
    std::vector<float> values;
    for (std::size_t m = 0; m < blocks.size(); ++m) {
        CMonthTemperatureBlock& block = blocks[m];
        block.zoneMean = block.dailyMeanSum / static_cast<float>(kMonthLengths[m]);
        if (climate != nullptr) {
            const CMonthTemperatures outdoor = climate->GetMonthTemperatures(static_cast<int>(m));
            block.outdoorMean = outdoor.mean;
            block.outdoorMax = outdoor.maximum;
            block.outdoorMin = outdoor.minimum;
        }
        values.insert(values.end(), {block.outdoorMean, block.outdoorMax, block.outdoorMin, block.zoneMean,
                                     block.zoneMax, block.zoneMin});
    }
    auto table = std::make_unique<CTable>();
    table->FillNumbers(title,
                       {"Måned", "Midlere ute", "Maks. ute", "Min. ute", "Midlere sone", "Maks. sone", "Min. sone"},
                       {kMonthNames.begin(), kMonthNames.end()}, {"%.1f °C"}, values);
    return table;
}

std::unique_ptr<CTable> CZone::MakeHoursAbove26Table() const {
    auto table = std::make_unique<CTable>();
    table->FillNumbers("Årlig varighet operativ temperatur i arbeidstiden", {"Beskrivelse", "Operativ temperatur"},
                       {"Antall timer over 26°C"}, {"%.0f"}, std::array<float, 1>{yearResults.hoursAbove26});
    return table;
}
