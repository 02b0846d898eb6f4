// simulation/KeyFigures.cpp: the averages of the key-figure block and its three documentation tables.
#include "simulation/KeyFigures.h"

#include "platform/Numbers.h"
#include "results/MultilineTable.h"

#include <string_view>

namespace {

// Works on one block of figures that is first filled with sums, then averaged in place, then
// shown. AddOperatingHours adds to the block, FormAverages divides the weighted sums by their
// weights, and AppendTables and FormatFigure only read the outcome. FormAverages must run once per
// filling and before the tables, since a second pass would divide the averages again. A row's
// position in kRows is also the index of its figure, so moving a row changes which value it shows.
struct CKeyFigureRow {
    std::string_view text;
    // A printf format for a single value, or null for the row that joins four figures into one
    // text.
    const char* format;
};

// The shown figures 0–44: label and value format. Row 44 shows the four window shading factors.
constexpr std::array<CKeyFigureRow, KeyFigures::kShownFigureCount> kRows{{
    {"Areal yttervegger [m²]:", "%.0f"},
    {"Areal tak [m²]:", "%.0f"},
    {"Areal gulv [m²]:", "%.0f"},
    {"Areal vinduer og ytterdører [m²]:", "%.0f"},
    {"Oppvarmet bruksareal (BRA) [m²]:", "%.0f"},
    {"Oppvarmet luftvolum [m³]:", "%.0f"},
    {"U-verdi yttervegger [W/m²K]", "%.2f"},
    {"U-verdi tak [W/m²K]", "%.2f"},
    {"U-verdi gulv [W/m²K]", "%.2f"},
    {"U-verdi vinduer og ytterdører [W/m²K]", "%.2f"},
    {"Areal vinduer og dører delt på bruksareal [%]", "%.1f"},
    {"Normalisert kuldebroverdi [W/m²K]:", "%.2f"},
    {"Normalisert varmekapasitet [Wh/m²K]", "%.0f"},
    {"Lekkasjetall (n50) [1/h]:", "%.2f"},
    {"Temperaturvirkningsgr. varmegjenvinner [%]:", "%.0f"},
    {"Estimert virkningsgrad gjenvinner justert for frostsikring [%]:", "%.1f"},
    {"Spesifikk vifteeffekt (SFP) [kW/m³/s]:", "%.2f"},
    {"Luftmengde i driftstiden [m³/hm²]", "%.2f"},
    {"Luftmengde utenfor driftstiden [m³/hm²]", "%.2f"},
    {"Systemvirkningsgrad oppvarmingsanlegg:", "%.2f"},
    {"Installert effekt romoppv. og varmebatt. [W/m²]:", "%.0f"},
    {"Settpunkttemperatur for romoppvarming [°C]", "%.1f"},
    {"Systemeffektfaktor kjøling:", "%.2f"},
    {"Settpunkttemperatur for romkjøling [°C]", "%.1f"},
    {"Installert effekt romkjøling og kjølebatt. [W/m²]:", "%.0f"},
    {"Spesifikk pumpeeffekt romoppvarming [kW/(l/s)]:", "%.2f"},
    {"Spesifikk pumpeeffekt romkjøling [kW/(l/s)]:", "%.2f"},
    {"Spesifikk pumpeeffekt varmebatteri [kW/(l/s)]:", "%.2f"},
    {"Spesifikk pumpeeffekt kjølebatteri [kW/(l/s)]:", "%.2f"},
    {"Driftstid oppvarming (timer)", "%.1f"},
    {"Driftstid kjøling (timer)", "%.1f"},
    {"Driftstid ventilasjon (timer)", "%.1f"},
    {"Driftstid belysning (timer)", "%.1f"},
    {"Driftstid utstyr (timer)", "%.1f"},
    {"Oppholdstid personer (timer)", "%.1f"},
    {"Effektbehov belysning i driftstiden [W/m²]", "%.2f"},
    {"Varmetilskudd belysning i driftstiden [W/m²]", "%.2f"},
    {"Effektbehov utstyr i driftstiden [W/m²]", "%.2f"},
    {"Varmetilskudd utstyr i driftstiden [W/m²]", "%.2f"},
    {"Effektbehov varmtvann på driftsdager [W/m²]", "%.2f"},
    {"Varmetilskudd varmtvann i driftstiden [W/m²]", "%.2f"},
    {"Varmetilskudd personer i oppholdstiden [W/m²]", "%.2f"},
    {"Total solfaktor for vindu og solskjerming:", "%.2f"},
    {"Gjennomsnittlig karmfaktor vinduer:", "%.2f"},
    {"Solskjermingsfaktor horisont/utspring (N/Ø/S/V):", nullptr},
}};

// Three tables of 15 rows cover exactly the 45 entries of kRows. AppendTables reads kRows without
// a check of its own, so this number, the titles and the row count have to change together.
constexpr std::size_t kRowsPerTable = 15;
constexpr std::array<std::string_view, 3> kTableTitles{"Dokumentasjon av sentrale inndata (1)",
                                                       "Dokumentasjon av sentrale inndata (2)",
                                                       "Dokumentasjon av sentrale inndata (3)"};

using namespace KeyFigures;

// Figure `value` becomes value ÷ `weight` when the weight is above 0.
void DivideBy(std::span<float, kKeyFigureCount> figures, std::size_t value, float weight) {
    // A weight of 0 means nothing was summed, and the figure stays as it is; dividing would give
    // infinity or not-a-number and end up in the tables.
    if (weight > 0.0f) {
        figures[value] /= weight;
    }
}

// Reads four neighbouring figures from kWindowShadingNorth on, in the order the label names:
// N/Ø/S/V. The values 0.9, 1, 0.8 and 1 become "0,90/1,00/0,80/1,00".
std::string FormatShadingFactors(std::span<const float, kKeyFigureCount> figures) {
    return WithDecimalComma(FormatString("%.2f/%.2f/%.2f/%.2f",
                                         static_cast<double>(figures[kWindowShadingNorth]),
                                         static_cast<double>(figures[kWindowShadingNorth + 1]),
                                         static_cast<double>(figures[kWindowShadingNorth + 2]),
                                         static_cast<double>(figures[kWindowShadingNorth + 3])));
}

} // namespace

namespace KeyFigures {

// A figure past the shown rows has no label and gives an empty text, in step with FormatFigure.
std::string_view GetLabel(std::size_t figure) {
    return figure < kRows.size() ? kRows[figure].text : std::string_view();
}

std::string FormatFigure(std::span<const float, kKeyFigureCount> figures, std::size_t figure) {
    if (figure >= kRows.size()) {
        return {};
    }
    const char* format = kRows[figure].format;
    // The null format leads to the shading text, which looks up its own four figures and does not
    // use the index.
    return format != nullptr ? FormatDecimalComma(format, figures[figure]) : FormatShadingFactors(figures);
}

// Turns the sums into averages in place. Walls of 100 m² at 0.2 and 50 m² at 0.4 arrive as a sum
// of 40 and leave as 40 / 150 = 0.27. Order counts wherever a figure is both a value and a weight,
// as kFlowOn is; the areas used as weights are never changed here.
void FormAverages(std::span<float, kKeyFigureCount> f) {
    // U-values over their areas.
    DivideBy(f, kWallU, f[kWallArea]);
    DivideBy(f, kFloorU, f[kFloorsArea]);
    DivideBy(f, kRoofU, f[kRoofArea]);
    DivideBy(f, kWindowDoorU, f[kWindowDoorArea]);
    // The window factors over the area that carries them, without doors and the partitions of the
    // window kind.
    const float windowArea = f[kWindowDoorArea] - f[kAreaWithoutWindowFactors];
    DivideBy(f, kWindowSolarFactor, windowArea);
    DivideBy(f, kWindowFrameShare, windowArea);
    for (std::size_t d = 0; d < kDirections; ++d) {
        const float area = f[kWindowAreaNorth + d];
        // A direction without window area gets 1, a factor that takes nothing away, where a plain
        // 0 would read as full shading.
        f[kWindowShadingNorth + d] = area > 0.0f ? f[kWindowShadingNorth + d] / area : 1.0f;
    }
    if (f[kHeatedFloorArea] > 0.0f) {
        // Formed from two areas rather than divided in place, because the window and door area is
        // itself a shown figure: 30 m² in a building of 200 m² gives 15 %.
        f[kGlazingShare] = f[kWindowDoorArea] * 100.0f / f[kHeatedFloorArea];
    }
    DivideBy(f, kLeakage, f[kAirVolume]);
    DivideBy(f, kThermalBridges, f[kHeatedFloorArea]);
    // The ventilation: the fan power goes over the operating flow before that flow goes over the
    // floor area; a system without a mean flow over the year leaves its efficiencies summed.
    if (f[kFlowOn] > 0.0f) {
        DivideBy(f, kRecoveryEfficiency, f[kMeanFlow]);
        DivideBy(f, kSfp, f[kFlowOn]);
        DivideBy(f, kFrostAdjustedEfficiency, f[kMeanFlow]);
    }
    // Building totals that are shown per square metre of heated floor: 6000 W of lighting over
    // 1200 m² gives 5 W/m². Each index may stand here only once, or its figure would be divided
    // twice.
    constexpr std::array<std::size_t, 12> kPerFloorArea{
        kHeatCapacity, kFlowOn,         kFlowOff,       kHeatingPower,  kCoolingPower, kLightingPower,
        kLightingGain, kEquipmentPower, kEquipmentGain, kTapWaterPower, kTapWaterGain, kPersonsGain};
    for (const std::size_t perArea : kPerFloorArea) {
        DivideBy(f, perArea, f[kHeatedFloorArea]);
    }
    // Each pump power goes over its own area instead of the whole heated floor, so parts of the
    // building without that system do not thin out the average.
    constexpr std::array<std::pair<std::size_t, std::size_t>, 4> kPumpPowers{
        {{kHeatingPumpPower, kHeatingPumpArea},
         {kCoolingPumpPower, kCoolingPumpArea},
         {kHeatingCoilPumpPower, kHeatingCoilArea},
         {kCoolingCoilPumpPower, kCoolingCoilArea}}};
    for (const auto& [power, area] : kPumpPowers) {
        DivideBy(f, power, f[area]);
    }
    // The set points over the floor area that has the room heating or cooling.
    DivideBy(f, kHeatingSetPoint, f[kRoomHeatingArea]);
    DivideBy(f, kCoolingSetPoint, f[kRoomCoolingArea]);
}

// Counts the quarter hours in which a schedule is nonzero: 40 such slots give 40 × 0.25 = 10
// hours. The hours are added to what the figures already hold, so they must start from 0 for a
// single day's result.
void AddOperatingHours(const COperatingHours& schedules, std::span<float, kKeyFigureCount> figures) {
    // The schedules and the figures are numbered separately, so the pairs tie each schedule to the
    // figure it feeds.
    constexpr std::array<std::pair<std::size_t, std::size_t>, OperatingHours::kCount> kFigureOf{{
        {OperatingHours::kLighting, kLightingHours},
        {OperatingHours::kEquipment, kEquipmentHours},
        {OperatingHours::kOccupancy, kOccupancyHours},
        {OperatingHours::kHeating, kHeatingHours},
        {OperatingHours::kCooling, kCoolingHours},
        {OperatingHours::kVentilation, kVentilationHours},
    }};
    for (std::size_t q = 0; q < static_cast<std::size_t>(kSlotsPerDay); ++q) {
        for (const auto& [schedule, figure] : kFigureOf) {
            if (schedules[schedule][q] != 0) {
                figures[figure] += 0.25f;
            }
        }
    }
}

void AppendTables(std::span<const float, kKeyFigureCount> figures, const CProject* project,
                  CResultList& results) {
    for (std::size_t t = 0; t < kTableTitles.size(); ++t) {
        std::vector<std::string> labels;
        std::vector<std::string> cells;
        // Table t takes the rows from 15t up to but not including 15(t + 1); the second one shows
        // figures 15 to 29.
        for (std::size_t i = t * kRowsPerTable; i < (t + 1) * kRowsPerTable; ++i) {
            labels.emplace_back(kRows[i].text);
            cells.push_back(FormatFigure(figures, i));
            // Without a project an empty text still takes the place, because each label needs two
            // cells; leaving one out would shift all cells after it.
            cells.push_back(project != nullptr ? project->GetDocumentationText(static_cast<int>(i))
                                               : std::string());
        }
        auto table = std::make_unique<CMultilineTable>();
        table->FillTexts(kTableTitles[t], {"Beskrivelse", "Verdi", "Dokumentasjon"}, labels, cells);
        results.push_back(std::move(table));
    }
}

} // namespace KeyFigures
