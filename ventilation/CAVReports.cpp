// ventilation/CAVReports.cpp: the constant-air-volume element's input table, key figures and heat-loss
// coefficients.
#include "ventilation/CAV.h"

#include "model/Calendar.h"
#include "model/InputRows.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// The air's heat capacity of the annual heat-loss coefficients [Wh/(m³K)].
constexpr float kAnnualAirHeatCapacity = 0.33f;
constexpr float kQuartersPerYear = static_cast<float>(kDaysPerYear * kQuartersPerDay);

// The key figures this element adds to, and its operating hours among the six arrays.
namespace KeyFigure {
constexpr std::size_t kRecoveryEfficiency = 14;      // [%] × mean flow
constexpr std::size_t kFrostAdjustedEfficiency = 15; // [%] × mean flow
constexpr std::size_t kSfp = 16;                     // × flow in operating time
constexpr std::size_t kFlowOn = 17;                  // [m³/h]
constexpr std::size_t kFlowOff = 18;                 // [m³/h]
constexpr std::size_t kHeatingPower = 20;            // installed [W]
constexpr std::size_t kCoolingPower = 24;            // installed [W]
constexpr std::size_t kHeatingCoilSpp = 27;          // × floor area
constexpr std::size_t kCoolingCoilSpp = 28;          // × floor area
constexpr std::size_t kMeanFlow = 47;                // [m³/h], the efficiencies' weight
constexpr std::size_t kHeatingCoilArea = 50;         // [m²]
constexpr std::size_t kCoolingCoilArea = 51;         // [m²]
constexpr std::size_t kCount = 60;
} // namespace KeyFigure
constexpr std::size_t kVentilationHours = 2;

constexpr std::array<std::string_view, CavType::kCount> kTypeTexts{
    "Balansert ventilasjon", "Avtrekksventilasjon", "Naturlig ventilasjon"};

// Shown numbers take the decimal comma; a point between two digits is a decimal point, other
// points ("Maks.", "1.;") are the texts' own.
std::string WithNumberCommas(std::string text) {
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '.' && digit(text[i - 1]) && digit(text[i + 1])) {
            text[i] = ',';
        }
    }
    return text;
}

double D(float value) {
    return static_cast<double>(value);
}

std::string Month(int month) {
    return month >= 0 && month < 12 ? std::string(kMonthNames[static_cast<std::size_t>(month)])
                                    : std::string();
}

std::string FanPosition(int beforeExchanger) {
    return beforeExchanger != 0 ? "Før gjenvinner" : "Etter gjenvinner";
}

// Numbers take the decimal comma, the texts around them keep their points.
void AddRow(CInputRows& rows, std::string_view label, std::string cell) {
    rows.AddText(label, WithNumberCommas(std::move(cell)));
}

void AddFlowRow(CInputRows& rows, const CCavValues& v) {
    if (v.type != CavType::kBalanced) {
        AddRow(rows, "Luftmengde",
               FormatString("Driftstid: %.1f m³/hm²\nUtenfor driftstid: %.1f m³/hm²\nHelg/feriedag: "
                            "%.1f m³/hm²",
                            D(v.extractAirOn), D(v.extractAirOff), D(v.extractAirHoliday)));
        return;
    }
    AddRow(rows, "Luftmengde",
           FormatString(
               "I driftstiden: tilluft = %.1f m³/hm², avtrekk = %.1f m³/hm²\nUtenfor driftstiden: tilluft = "
               "%.1f m³/hm², avtrekk = %.1f m³/hm²\nHelg/feridag: tilluft = %.1f m³/hm², avtrekk = %.1f "
               "m³/hm²",
               D(v.supplyAirOn), D(v.extractAirOn), D(v.supplyAirOff), D(v.extractAirOff),
               D(v.supplyAirHoliday), D(v.extractAirHoliday)));
}

void AddSupplyTempRow(CInputRows& rows, const CCavValues& v) {
    std::string cell;
    if (v.variableSupplyTemp != 0) {
        cell = FormatString(
            "Min. tillufttemp: %.1f °C\nMaks. tillufttemp: %.1f °C\nHøy avtrekkstemp: %.1f °C\nLav "
            "avtrekkstemp: %.1f °C",
            D(v.minSupplyTemp), D(v.maxSupplyTemp), D(v.highExtractTemp), D(v.lowExtractTemp));
    } else if (v.summerSupplyTempOn != 0) {
        cell = FormatString("Normal: %.1f °C<br>Fra %s til %s: %.1f °C", D(v.supplyTemp),
                            Month(v.firstSummerMonth).c_str(), Month(v.lastSummerMonth).c_str(),
                            D(v.supplyTempSummer));
    } else {
        cell = FormatString("%.1f °C", D(v.supplyTemp));
    }
    AddRow(rows, "Tilluftstemperatur", std::move(cell));
}

void AddCoilRows(CInputRows& rows, const CCavValues& v) {
    const std::string heating = FormatString("\nMaks. kapasitet: %.0f W/m²", D(v.heatingCoilCap));
    AddRow(rows, "Varmebatteri", v.heatingCoilOn != 0 ? "Ja " + heating : "Nei");
    if (v.heatingCoilOn != 0 && v.heatingCoilWater != 0) {
        AddRow(rows, "Vannbåren distribusjon til varmebatteri",
               FormatString("Delta-T: %.1f °C\nSPP: %.1f kW/(l/s)", D(v.deltaTHeatingCoil),
                            D(v.sppHeatingCoil)));
    }
    AddRow(rows, "Kjølebatteri",
           v.coolingCoilOn != 0 ? FormatString("\nMaks. kapasitet: %.0f W/m²", D(v.coolingCoilCap)) : "Nei");
    if (v.coolingCoilOn != 0 && v.coolingCoilWater != 0) {
        AddRow(rows, "Vannbåren distribusjon til kjølebatteri",
               FormatString("Delta-T: %.1f °C\nSPP: %.1f kW/(l/s)", D(v.deltaTCoolingCoil),
                            D(v.sppCoolingCoil)));
    }
    const std::string humidity =
        v.humidityRecoveryOn != 0
            ? FormatString("Hygroskopisk gjenvinner; fuktvirkningsgrad: %.2f", D(v.humidityEfficiency))
            : std::string();
    AddRow(rows, "Varmegjenvinner",
           v.heatExchangerOn != 0 ? FormatString("Ja, temperaturvirkningsgrad: %.2f%s",
                                                 D(v.efficiencyHeatExchanger), humidity.c_str())
                                  : "Nei");
    AddRow(rows, "Vifter",
           "Plassering tilluftsvifte: " + FanPosition(v.positionSupplyFan) +
               "\nPlassering avtrekksvifte: " + FanPosition(v.positionExtractFan));
}

void AddHeatPumpRows(CInputRows& rows, const CExtractHeatPump& p) {
    AddRow(rows, "Avtrekksvarmepumpe",
           FormatString("Effektfaktor: %.2f\nMin. avkasttemp: %.1f°C", D(p.efficiency), D(p.minTemp)));
    std::string uses;
    for (const auto& [used, name] :
         {std::pair{p.tapWater, "Varmtvann"}, std::pair{p.roomHeating, "Romoppvarming"},
          std::pair{p.heatingCoil, "Varmebatteri"}}) {
        if (used != 0) {
            uses += uses.empty() ? "" : "/";
            uses += name;
        }
    }
    AddRow(rows, "Avtrekksvarmepumpe leverer til", uses);
}

void AddNightCoolingRows(CInputRows& rows, const CCavValues& v) {
    AddRow(rows, "Nattkjøling (frikjøling)", "Ja");
    for (const auto& [label, value] :
         {std::pair{"Nattkjøling når midlere utetemperatur overstiger:", v.extTempNightCooling},
          std::pair{"Nattkjøling når midlere romtemperatur overstiger:", v.roomTempNightCooling},
          std::pair{"Nattkjøling når maks. romtemperatur overstiger:", v.maxRoomTempNightCooling},
          std::pair{"Nattkjøling avbrytes når tilluftstemperaturen går under:", v.minSupplyTempNightCooling},
          std::pair{"Nattkjøling avbrytes når romtemperatur går under:", v.minRoomTempNightCooling}}) {
        AddRow(rows, label, FormatString("%.1f °C", D(value)));
    }
    AddRow(rows, "Luftmengder ved nattkjøling",
           FormatString("Tilluft: %.1f m³/hm²\nAvtrekk: %.1f m³/hm²", D(v.supplyAirNightCooling),
                        D(v.extractAirNightCooling)));
}

void AddOptionalRows(CInputRows& rows, const CCavValues& v) {
    AddRow(rows, "SFP-faktor vifter", FormatString("%.2f kW/m³/s", D(v.sfpOn)));
    if (v.reducedAirOn != 0) {
        AddRow(rows, "Redusert luftmengde ved lav utemperatur",
               FormatString("Utetemperatur lavere enn: %.1f°C\nLuftmengde: %.2f m³/hm²", D(v.reducedExtTemp),
                            D(v.extractAirReduced)));
    }
    if (v.normValuesOn != 0) {
        AddRow(rows, "Separate luftmengder ved evaluering",
               FormatString(
                   "Luftmengde i driftstid: %.2f m3/hm2\nLuftmengde utenfor driftstid: %.2f m3/hm2\nSFP-"
                   "faktor i driftstiden: %.2f\nSFP-faktor utenfor driftstiden: %.2f",
                   D(v.normAirOn), D(v.normAirOff), D(v.normSfpOn), D(v.normSfpOff)));
    }
}

} // namespace

void CCAV::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    results.push_back(MakeInputTable());
}

// The heat pump's rows follow the fans of a balanced system and the flows of an extract-only one.
std::unique_ptr<CMultilineTable> CCAV::MakeInputTable() const {
    const CCavValues& v = values;
    const bool balanced = v.type == CavType::kBalanced;
    CInputRows rows;
    rows.AddText("Navn:", GetNameText() + " (CAV ventilasjon)");
    AddRow(rows, "Ventilasjonstype", std::string(kTypeTexts.at(static_cast<std::size_t>(v.type))));
    AddRow(rows, "Driftstid",
           FormatHoursMinutes(GetScheduleHours(v.operatingSchedule)) + " timer drift pr døgn");
    if (v.operatingMonthsOn != 0) {
        AddRow(rows, "Driftsstrategi",
               "Start dato " + Month(v.firstOperatingMonth) +
                   " 1.; Stopp dato: " + Month(v.lastOperatingMonth) + " .1.");
    }
    AddFlowRow(rows, v);
    if (balanced) {
        AddSupplyTempRow(rows, v);
        AddCoilRows(rows, v);
    }
    if (HasExtractHeatPump() != 0) {
        AddHeatPumpRows(rows, heatPump);
    }
    if (balanced && v.nightCoolingOn != 0) {
        AddNightCoolingRows(rows, v);
    }
    AddOptionalRows(rows, v);
    return rows.MakeTable("Inndata CAV");
}

// A run that has accumulated days replaces the nominal flows by its own means.
void CCAV::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                         int standardValues) {
    if (keyFigures.size() < KeyFigure::kCount) {
        return;
    }
    const float area = GetZoneFloorArea();
    const bool norm = standardValues != 0 && values.normValuesOn != 0;
    const CProject* project = standardValues != 0 ? FindProject() : nullptr;
    const CDaySchedule schedule =
        project != nullptr ? project->GetNormVentilationSchedule() : values.operatingSchedule;
    float on = area * (norm ? values.normAirOn : values.extractAirOn);
    float off = area * (norm ? values.normAirOff : values.extractAirOff);
    if (operatingHours.size() > kVentilationHours) {
        CDaySchedule& hours = operatingHours[kVentilationHours];
        for (std::size_t i = 0; i < hours.size(); ++i) {
            hours[i] = hours[i] != 0 || schedule[i] != 0 ? 1 : 0;
        }
    }
    const float operating = GetScheduleHours(schedule);
    float meanFlow = ((24.0f - operating) * off + operating * on) / 24.0f;
    if (HasAccumulatedDays() != 0) {
        meanFlow = GetMeanAirFlowOfYear();
        const CMeanAirFlows mean = GetMeanAirFlows();
        on = std::max(mean.extractOn, mean.supplyOn);
        off = std::max(mean.extractOff, mean.supplyOff);
    }
    keyFigures[KeyFigure::kMeanFlow] += meanFlow;
    if (values.type == CavType::kBalanced) {
        AddRecoveryAndCoilFigures(keyFigures, meanFlow);
    }
    keyFigures[KeyFigure::kFlowOn] += on;
    keyFigures[KeyFigure::kFlowOff] += off;
    keyFigures[KeyFigure::kSfp] += (norm ? values.normSfpOn : values.sfpOn) * on;
}

void CCAV::AddRecoveryAndCoilFigures(std::span<float> keyFigures, float meanFlow) const {
    const CCavValues& v = values;
    const CZone* zone = FindZone();
    const float area = GetZoneFloorArea();
    const float frostFactor = zone != nullptr ? zone->GetFrostProtectionFactor() : 1.0f;
    if (v.heatExchangerOn != 0) {
        const float weighted = v.efficiencyHeatExchanger * 100.0f * meanFlow;
        keyFigures[KeyFigure::kRecoveryEfficiency] += weighted;
        keyFigures[KeyFigure::kFrostAdjustedEfficiency] += frostFactor * weighted;
    }
    if (v.heatingCoilOn != 0) {
        keyFigures[KeyFigure::kHeatingPower] += area * v.heatingCoilCap;
        if (v.heatingCoilWater != 0) {
            keyFigures[KeyFigure::kHeatingCoilSpp] += area * v.sppHeatingCoil;
            keyFigures[KeyFigure::kHeatingCoilArea] += area;
        }
    }
    if (v.coolingCoilOn != 0) {
        keyFigures[KeyFigure::kCoolingPower] += area * v.coolingCoilCap;
        if (v.coolingCoilWater != 0) {
            keyFigures[KeyFigure::kCoolingCoilSpp] += area * v.sppCoolingCoil;
            keyFigures[KeyFigure::kCoolingCoilArea] += area;
        }
    }
}

float CCAV::GetMeanAirFlowOfYear() const {
    const CVentilationFlowSums& sums = GetFlowSums();
    return std::max(sums.supply, sums.extract) / kQuartersPerYear;
}

// Only a balanced system with a heat exchanger recovers heat; 0 before any day of a year run.
float CCAV::GetMeanHeatLossCoefficient(float recoveryFactor) const {
    const bool recovers = values.type == CavType::kBalanced && values.heatExchangerOn != 0;
    const float efficiency = recovers ? values.efficiencyHeatExchanger * recoveryFactor : 0.0f;
    return (1.0f - efficiency) * GetMeanAirFlowOfYear() * kAnnualAirHeatCapacity;
}

float CCAV::GetMeanHeatLossCoefficientAt(float efficiency) const {
    return GetMeanAirFlowOfYear() * kAnnualAirHeatCapacity * (1.0f - efficiency / 100.0f);
}
