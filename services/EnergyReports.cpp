// services/EnergyReports.cpp: the energy supply's report items: delivered energy, CO2, cost, coverage, the
// pie and the input table.
#include "services/Energy.h"

#include "model/Project.h"
#include "model/ReportRun.h"
#include "platform/Colour.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"
#include "results/PieChart.h"
#include "results/Table.h"
#include "services/EnergyNet.h"

namespace {

// The delivered-energy rows.
constexpr std::array<const char*, Carrier::kCount> kRowLabels{"1a Direkte el.",
                                                              "1b El. til varmepumpesystem",
                                                              "1c El. til solfangersystem",
                                                              "2   Olje",
                                                              "3   Gass",
                                                              "4   Fjernvarme",
                                                              "5   Biobrensel",
                                                              "6.  Annen energikilde"};
constexpr const char* kOwnUseLabel = "7. Solstrøm til egenbruk";
constexpr const char* kExportLabel = "Solstrøm til eksport";

// The row label of each carrier in the input table.
constexpr std::array<std::size_t, Carrier::kCount> kRowOfCarrier{0, 3, 4, 5, 6, 1, 2, 7};

// What one of the three carrier tables charges per kWh.
struct CCarrierTable {
    const char* title;
    std::array<const char*, 3> headers;
    const char* totalLabel;
    const char* netLabel;
    const char* format;     // of the value
    const char* areaFormat; // of the value per m²
    float divisor;          // 1000 turns g into kg
};

// The carrier whose CO2 factor or price each row is charged with.
constexpr std::array<int, 8> kCo2Rates{
    Carrier::kElectricity, Carrier::kElectricity,     Carrier::kSolar,   Carrier::kOil,
    Carrier::kGas,         Carrier::kDistrictHeating, Carrier::kBioFuel, Carrier::kOther};
// Row 1b is where this differs from kCo2Rates: the heat pump's electricity is priced with the heat
// pump carrier's own price, while its CO2 is charged with the factor of electricity. Both arrays
// follow the order of kRowLabels.
constexpr std::array<int, 8> kPriceRates{Carrier::kElectricity, Carrier::kHeatPump, Carrier::kSolar,
                                         Carrier::kOil,         Carrier::kGas,      Carrier::kDistrictHeating,
                                         Carrier::kBioFuel,     Carrier::kOther};

// Per m² of heated floor; a building without floor area shows 0.
float PerArea(float value, float area) {
    // The test comes before the division, so an area of 0 gives 0 instead of an infinity or a NaN
    // that would end up as text in a cell. A negative area gives 0 too.
    return area > 0.0f ? value / area : 0.0f;
}

// The rows charged with `rate`, the solar electricity used and exported, total and net.
std::unique_ptr<CTable> BuildCarrierTable(const CCarrierTable& table, const std::array<float, 8>& rows,
                                          const std::array<float, 8>& rates, float ownUseRate,
                                          float exportRate, const CBuildingTotals& totals) {
    // The eight carrier rows come first and four more lines are appended below. Labels and values
    // are filled separately, so both must get the same entries in the same order.
    std::vector<std::string> labels(kRowLabels.begin(), kRowLabels.end());
    std::vector<float> values;
    float sum = 0.0f;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // A row is kWh times the rate of its carrier. With the CO2 table's divisor, 10000 kWh at
        // 130 g/kWh become 10000 * 130 / 1000 = 1300 kg; the other two tables divide by 1.
        values.push_back(rows[r] * rates[r] / table.divisor);
        sum += values.back();
    }
    const float ownUse = totals.solarUsed * ownUseRate / table.divisor;
    const float exported = totals.solarExported * exportRate / table.divisor;
    const float total = sum - ownUse;
    // Credits are stored negative. With a sum of 10000, 1500 used and 500 exported, all at rate 1,
    // the four lines read -1500, 8500, -500 and 8000. The labels below have to keep this order.
    values.insert(values.end(), {-ownUse, total, -exported, total - exported});
    labels.insert(labels.end(), {kOwnUseLabel, table.totalLabel, kExportLabel, table.netLabel});
    std::vector<std::string> cells;
    for (const float value : values) {
        cells.push_back(FormatDecimalComma(table.format, static_cast<double>(value)));
        // Each label gets two cells, the value and the value per m², row by row. The second is
        // worked out from the unrounded value, so rounding in the first column does not reach it.
        cells.push_back(FormatDecimalComma(table.areaFormat,
                                           static_cast<double>(PerArea(value, totals.heatedFloorArea))));
    }
    auto result = std::make_unique<CTable>();
    result->FillTexts(table.title, {table.headers.begin(), table.headers.end()}, labels, cells);
    return result;
}

// The member pointer picks the figure, co2 or price, so that one loop serves both tables. Entry r
// belongs to row r, not to carrier r: with kPriceRates, entry 3 is the oil price.
std::array<float, 8> RatesOf(const CEnergy& energy, const std::array<int, 8>& carriers,
                             float CCarrierValues::*rate) {
    std::array<float, 8> rates{};
    for (std::size_t r = 0; r < carriers.size(); ++r) {
        rates[r] = energy.GetCarrier(carriers[r]).*rate;
    }
    return rates;
}

// Flag 0 gives the title for calculated values. Other flags cite a standard by building type: 0
// and 1 give NS 3700, the others NS 3701.
const char* DeliveredTitle(const CEnergy& energy, int flag) {
    if (flag == 0) {
        return "Levert energi til bygningen (beregnet)";
    }
    // The supply can also hang below a measure, where the cast gives null; the type then counts as
    // 0 and the title cites NS 3700.
    const auto* project = dynamic_cast<const CProject*>(energy.GetParent());
    const int category = project != nullptr ? project->GetBuildingType() : 0;
    return category == 0 || category == 1 ? "Levert energi til bygningen (NS 3700)"
                                          : "Levert energi til bygningen (NS 3701)";
}

// The solar electricity used in the building is taken off 1a, then 1b, then 1c.
void OffsetOwnUse(std::array<float, Carrier::kCount>& slots, float ownUse) {
    // With 3000, 2000 and 500 kWh in the rows and 4000 used, 1a drops to 0 and leaves a rest of
    // 1000, 1b drops to 1000 and 1c keeps its 500. A rest beyond the three rows is dropped, so
    // rows that start non-negative do not turn negative.
    float rest = ownUse;
    for (std::size_t r = 0; r < 3; ++r) {
        if (rest >= slots[r]) {
            rest -= slots[r];
            slots[r] = 0.0f;
        } else {
            slots[r] -= rest;
            rest = 0.0f;
        }
    }
}

// The carrier's inputs, one per line. Only the numbers take a decimal comma: the labels keep
// their abbreviation points.
std::string InputText(const CCarrierValues& v) {
    struct CInputLine {
        const char* label;
        const char* format;
        float value;
        const char* unit;
    };
    const auto& k = v.coverage;
    const std::array<CInputLine, 13> lines{{
        {"Systemvirkningsgrad romoppv.: ", "%.2f", v.roomHeating, ""},
        {"Systemvirkningsgrad varmtvann: ", "%.2f", v.tapWater, ""},
        {"Systemvirkningsgrad varmebatterier: ", "%.2f", v.heatingCoil, ""},
        {"Kjølefaktor romkjøling: ", "%.2f", v.roomCooling, ""},
        {"Kjølefaktor kjølebatterier: ", "%.2f", v.coolingCoil, ""},
        {"Energipris: ", "%.2f", v.price, " kr/kWh"},
        {"CO2-utslipp: ", "%.0f", v.co2, " g/kWh"},
        {"Andel romoppvarming: ", "%.1f", k[Coverage::kRoomHeating], "%"},
        {"Andel oppv. tappevann: ", "%.1f", k[Coverage::kTapWater], "%"},
        {"Andel varmebatteri: ", "%.1f", k[Coverage::kHeatingCoil], " %"},
        {"Andel kjølebatteri: ", "%.1f", k[Coverage::kCoolingCoil], " %"},
        {"Andel romkjøling: ", "%.1f", k[Coverage::kRoomCooling], " %"},
        {"Andel el. spesifikt: ", "%.1f", k[Coverage::kElSpecific], " %"},
    }};
    std::string text;
    for (const CInputLine& line : lines) {
        // The text is empty only before the first line, so the line breaks stand between the lines
        // and none at the end.
        text += text.empty() ? "" : "\n";
        text += line.label;
        text += FormatDecimalComma(line.format, static_cast<double>(line.value));
        text += line.unit;
    }
    return text;
}

} // namespace

std::unique_ptr<CTable> CEnergy::CreateDeliveredEnergyTable(IYearReportRun& run, int flag) {
    const CCarrierTable table{DeliveredTitle(*this, flag),
                              {"Energivare", "Levert energi", "Spesifikk levert energi"},
                              "Totalt levert energi, sum 1-7",
                              "Netto levert energi",
                              "%.0f kWh",
                              "%.1f kWh/m²",
                              1.0f};
    std::array<float, 8> ones{};
    ones.fill(1.0f);
    const CBuildingTotals& totals = run.GetBuildingTotals();
    return BuildCarrierTable(table, GetDeliveredRows(totals), ones, 1.0f, 1.0f, totals);
}

std::unique_ptr<CTable> CEnergy::CreateCO2Table(IYearReportRun& run) {
    const CCarrierTable table{"Årlige utslipp av CO2",
                              {"Energivare", "Utslipp", "Spesifikt utslipp"},
                              "Totalt utslipp, sum 1-7",
                              "Netto CO2-utslipp",
                              "%.0f kg",
                              "%.1f kg/m²",
                              1000.0f};
    const CBuildingTotals& totals = run.GetBuildingTotals();
    const float electricity = GetCarrier(Carrier::kElectricity).co2;
    // Solar electricity, whether used in the building or exported, is credited with the CO2 factor
    // of electricity.
    return BuildCarrierTable(table, GetDeliveredRows(totals), RatesOf(*this, kCo2Rates, &CCarrierValues::co2),
                             electricity, electricity, totals);
}

std::unique_ptr<CTable> CEnergy::CreateCostTable(IYearReportRun& run) {
    const CCarrierTable table{"Kostnad kjøpt energi",
                              {"Energivare", "Energikostnad", "Spesifikk energikostnad"},
                              "Årlige energikostnader, sum 1-7",
                              "Netto energikostnad",
                              "%.0f kr",
                              "%.1f kr/m²",
                              1.0f};
    const CBuildingTotals& totals = run.GetBuildingTotals();
    // Own use saves the electricity price, while export earns the separate export price of the
    // totals. At 1.20 and 0.50 kr/kWh, 1000 kWh used take 1200 kr off the total, and 1000 kWh
    // exported take another 500 kr off in the net line only.
    return BuildCarrierTable(table, GetDeliveredRows(totals),
                             RatesOf(*this, kPriceRates, &CCarrierValues::price),
                             GetCarrier(Carrier::kElectricity).price, totals.exportPrice, totals);
}

std::unique_ptr<CPieChart> CEnergy::CreateDeliveredEnergyPie(IYearReportRun& run) {
    static constexpr std::array<COLORREF, Carrier::kCount> kColours{
        RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(255, 0, 0), RGB(0, 255, 255),
        RGB(255, 0, 255), RGB(255, 255, 0), RGB(0, 0, 128), RGB(0, 128, 0)};
    const CBuildingTotals& totals = run.GetBuildingTotals();
    std::array<float, Carrier::kCount> slots = GetDeliveredRows(totals);
    // A slice cannot be negative, so the own use is taken off the rows rather than shown as a line
    // of its own as in the table. This changes the local array only, and must come before the
    // values and the total are taken from it.
    OffsetOwnUse(slots, totals.solarUsed);
    std::vector<float> values(slots.begin(), slots.end());
    float total = 0.0f;
    for (const float slot : slots) {
        total += slot;
    }
    // The total goes in as a ninth value to match the ninth legend line; names and colours stay at
    // eight, one for each row.
    values.push_back(total);
    const std::vector<std::string> names(kRowLabels.begin(), kRowLabels.end());
    std::vector<std::string> legend = names;
    legend.emplace_back("Totalt levert energi, sum 1-7");
    auto pie = std::make_unique<CPieChart>();
    pie->SetSlicesNamed("Levert energi til bygningen (beregnet)", legend, names, kColours, values,
                        std::vector<std::string>(legend.size(), "%.0f kWh"), 40.0f);
    return pie;
}

// Per carrier and purpose, the net energy it covers per m²; the extract-air heat pump's heat
// joins the heat-pump row whether that carrier is used or not.
std::unique_ptr<CTable> CEnergy::CreateCoverageTable(IYearReportRun& run) {
    using namespace NetEnergyPost;
    // Each column pairs a post of the net energy with the purpose whose share applies to it. The
    // columns follow the printed headers, in which heating coils come before tap water, so a
    // column number must not be used as a purpose.
    static constexpr std::array<std::pair<int, int>, Coverage::kCount> kColumns{
        {{kRoomHeating, Coverage::kRoomHeating},
         {kHeatingCoil, Coverage::kHeatingCoil},
         {kTapWater, Coverage::kTapWater},
         {kCoolingCoil, Coverage::kCoolingCoil},
         {kRoomCooling, Coverage::kRoomCooling},
         {-1, Coverage::kElSpecific}}};
    const CBuildingTotals& totals = run.GetBuildingTotals();
    const CPreparedNet prepared = PrepareNet(totals);
    const CNetEnergy& n = prepared.net;
    const float area = totals.heatedFloorArea;
    const float elSpecific = n[kLighting] + n[kEquipment] + n[kFans] + n[kPumps];
    // Nine rows, the eight carriers and the sum, stored row by row: the cell of row r and column
    // col is at r * Coverage::kCount + col. Rows of unused carriers start at 0 and are still
    // shown.
    std::vector<float> values(9 * Coverage::kCount, 0.0f);
    for (int c = 0; c < Carrier::kCount; ++c) {
        const CCarrierValues& v = GetCarrier(c);
        for (std::size_t col = 0; col < kColumns.size() && v.used != 0; ++col) {
            const auto [post, purpose] = kColumns[col];
            const float need = post < 0 ? elSpecific : n[static_cast<std::size_t>(post)];
            // Shares are percentages, and the factor 100 sits in the divisor so that PerArea still
            // guards against an area of 0. A need of 12000 kWh with a share of 40 on 200 m² gives
            // 480000 / 20000 = 24 kWh/m².
            values[static_cast<std::size_t>(c) * Coverage::kCount + col] =
                PerArea(need * v.coverage[static_cast<std::size_t>(purpose)], area * 100.0f);
        }
    }
    if (prepared.heatPumpRan) {
        // The heat pump's shares apply to the net energy of the totals, not to the prepared
        // figures used in the loop above. They are fractions, so no 100 here: 8000 kWh at 0.5 on
        // 200 m² add 20 kWh/m² to what the carrier itself already covers.
        const auto& before = totals.netEnergy;
        float* row = &values[Carrier::kHeatPump * Coverage::kCount];
        row[0] += PerArea(before[kRoomHeating] * totals.heatPumpShare[0], area);
        row[1] += PerArea(before[kHeatingCoil] * totals.heatPumpShare[1], area);
        row[2] += PerArea(before[kTapWater] * totals.heatPumpShare[2], area);
    }
    // Summing has to wait until the heat pump's heat is in its row, or the sum row would lack it.
    for (std::size_t r = 0; r < Carrier::kCount; ++r) {
        for (std::size_t col = 0; col < Coverage::kCount; ++col) {
            values[Carrier::kCount * Coverage::kCount + col] += values[r * Coverage::kCount + col];
        }
    }
    auto table = std::make_unique<CTable>();
    table->FillNumbers(
        "Dekning av energibudsjett fordelt på energikilder",
        {"Energikilder", "Romoppv.", "Varmebatterier", "Varmtvann", "Kjølebatterier", "Romkjøling",
         "El. spesifikt"},
        {"El.", "Olje", "Gass", "Fjernvarme", "Biobrensel", "Varmepumpe", "Sol", "Annen", "Sum"},
        {"%.1f kWh/m²"}, values);
    return table;
}

std::unique_ptr<CTable> CEnergy::CreateInputTable() {
    std::vector<std::string> labels;
    std::vector<std::string> cells;
    for (int c = 0; c < Carrier::kCount; ++c) {
        const CCarrierValues& v = GetCarrier(c);
        if (v.used == 0) {
            continue;
        }
        // Rows are listed in carrier order but labelled through kRowOfCarrier: carrier 5, the heat
        // pump, gets row 1, "1b El. til varmepumpesystem".
        labels.emplace_back(kRowLabels[kRowOfCarrier[static_cast<std::size_t>(c)]]);
        cells.push_back(InputText(v));
    }
    auto table = std::make_unique<CMultilineTable>();
    table->FillTexts("Inndata energiforsyning", {"Beskrivelse", "Verdi"}, labels, cells);
    return table;
}
