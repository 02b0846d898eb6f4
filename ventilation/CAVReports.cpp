// ventilation/CAVReports.cpp: the constant-air-volume element's input table, key figures and heat-loss
// coefficients.
#include "ventilation/CAV.h"

#include "model/Calendar.h"
#include "model/CertificateRecord.h"
#include "model/InputRows.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"
#include "ventilation/VentilationReports.h"

#include <algorithm>
#include <array>

namespace {

using namespace ventilation_reports;

// Divisor that turns a flow summed over every quarter hour of a whole year into a mean flow.
constexpr float kQuartersPerYear = static_cast<float>(kDaysPerYear * kQuartersPerDay);

// Indexed by the value of the element's type, so the order must stay that of CavType: balanced,
// extract-only, natural.
constexpr std::array<std::string_view, CavType::kCount> kTypeTexts{
    "Balansert ventilasjon", "Avtrekksventilasjon", "Naturlig ventilasjon"};

double D(float value) {
    return static_cast<double>(value);
}

// The simulation gives a supply flow only to a balanced system, so the other types list their
// extract flows alone. The arguments follow the text by position: a row added to the text needs
// its value at the same place in the list.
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

// The branches follow the precedence of GetSupplySetPoint: a variable supply temperature hides the
// summer value even when both flags are set.
void AddSupplyTempRow(CInputRows& rows, const CCavValues& v) {
    std::string cell;
    if (v.variableSupplyTemp != 0) {
        // These four values are the corners of the set-point line. With 16 and 20 °C as lowest and
        // highest supply, and 20 and 24 °C as low and high extract, an extract temperature of 22
        // °C lies halfway and gives 18 °C.
        cell = FormatString(
            "Min. tillufttemp: %.1f °C\nMaks. tillufttemp: %.1f °C\nHøy avtrekkstemp: %.1f °C\nLav "
            "avtrekkstemp: %.1f °C",
            D(v.minSupplyTemp), D(v.maxSupplyTemp), D(v.highExtractTemp), D(v.lowExtractTemp));
    } else if (v.summerSupplyTempOn != 0) {
        cell = FormatString("Normal: %.1f °C\nFra %s til %s: %.1f °C", D(v.supplyTemp),
                            MonthName(v.firstSummerMonth).c_str(), MonthName(v.lastSummerMonth).c_str(),
                            D(v.supplyTempSummer));
    } else {
        cell = FormatString("%.1f °C", D(v.supplyTemp));
    }
    AddRow(rows, "Tilluftstemperatur", std::move(cell));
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
    // A type outside the table makes at() throw instead of reading past the end.
    AddRow(rows, "Ventilasjonstype", std::string(kTypeTexts.at(static_cast<std::size_t>(v.type))));
    AddRow(rows, "Driftstid",
           FormatHoursMinutes(GetScheduleHours(v.operatingSchedule)) + " timer drift pr døgn");
    if (v.operatingMonthsOn != 0) {
        AddRow(rows, "Driftsstrategi",
               "Startdato: " + MonthStartText(v.firstOperatingMonth) +
                   "; Stoppdato: " + MonthStartText(v.lastOperatingMonth));
    }
    AddFlowRow(rows, v);
    if (balanced) {
        AddSupplyTempRow(rows, v);
        AddPlantRows(rows, PlantRowsOf(v));
    }
    if (HasExtractHeatPump() != 0) {
        AddHeatPumpRows(rows, heatPump);
    }
    // CalcTimeStep considers night cooling only for a balanced system, so the flag alone is not
    // enough to show the rows.
    if (balanced && v.nightCoolingOn != 0) {
        // The values are matched by position, here and in the optional rows below, so their order
        // is part of the call.
        AddNightCoolingRows(rows, {v.extTempNightCooling, v.roomTempNightCooling, v.maxRoomTempNightCooling,
                                   v.minSupplyTempNightCooling, v.minRoomTempNightCooling,
                                   v.supplyAirNightCooling, v.extractAirNightCooling});
    }
    AddSfpRow(rows, v.sfpOn);
    AddOptionalRows(rows, {v.reducedAirOn, v.reducedExtTemp, v.extractAirReduced, v.normValuesOn, v.normAirOn,
                           v.normAirOff, v.normSfpOn, v.normSfpOff});
    return rows.MakeTable("Inndata CAV");
}

// A run that has accumulated days replaces the nominal flows by its own means.
void CCAV::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                         int standardValues) {
    // With too short a span nothing is added, and the operating hours are left unmarked too.
    if (keyFigures.size() < kKeyFigureCount) {
        return;
    }
    const float area = GetZoneFloorArea();
    // Standard values need both the caller's request and the element's own flag. The schedule
    // below depends on the request alone, so a standard schedule can go with the element's own
    // flows.
    const bool norm = standardValues != 0 && values.normValuesOn != 0;
    const CProject* project = standardValues != 0 ? FindProject() : nullptr;
    const CDaySchedule schedule =
        project != nullptr ? project->GetNormVentilationSchedule() : values.operatingSchedule;
    // Flows are given per square metre, so the floor area turns them into m³/h. The extract side
    // stands for a balanced system as well.
    float on = area * (norm ? values.normAirOn : values.extractAirOn);
    float off = area * (norm ? values.normAirOff : values.extractAirOff);
    MarkOperatingHours(operatingHours, OperatingHours::kVentilation, schedule);
    const float operating = GetScheduleHours(schedule);
    // Mean weighted by hours. With 10 operating hours, 240 m³/h on and 48 m³/h off, it is (14 · 48
    // + 10 · 240) / 24 = 128 m³/h. The holiday flow has no part in it.
    float meanFlow = ((24.0f - operating) * off + operating * on) / 24.0f;
    if (HasAccumulatedDays() != 0) {
        meanFlow = GetMeanAirFlowOfYear();
        const CMeanAirFlows mean = GetMeanAirFlows();
        // The larger side counts, as it does when SetFanFlow sizes the fans. Both values must be
        // replaced before the sums below, since the fan figure is weighted by the flow in
        // operation.
        on = std::max(mean.extractOn, mean.supplyOn);
        off = std::max(mean.extractOff, mean.supplyOff);
    }
    // Each figure is added to what the span already holds, so the caller must supply the starting
    // values.
    keyFigures[KeyFigures::kMeanFlow] += meanFlow;
    if (values.type == CavType::kBalanced) {
        const CZone* zone = FindZone();
        AddRecoveryAndCoilFigures(keyFigures, PlantRowsOf(values), area,
                                  zone != nullptr ? zone->GetFrostProtectionFactor() : 1.0f, meanFlow);
    }
    keyFigures[KeyFigures::kFlowOn] += on;
    keyFigures[KeyFigures::kFlowOff] += off;
    // Fan power is summed as SFP times flow because SFP values cannot be added directly. Two
    // elements with SFP 2 at 300 m³/h and SFP 1 at 100 m³/h give 700, which over 400 m³/h is a
    // mean of 1.75.
    keyFigures[KeyFigures::kSfp] += (norm ? values.normSfpOn : values.sfpOn) * on;
}

// The nominal flows, not the simulated ones: the certificate describes the system as designed.
// The run's standard values are the zone's.
void CCAV::AddCertificateFigures(CEnergyMark&, std::span<float> numbers, std::span<std::string>) {
    namespace F = CertificateField;
    if (numbers.size() <= F::kVentilationFlowOff) {
        return;
    }
    const CZone* zone = FindZone();
    const float area = GetZoneFloorArea();
    // The element's flag alone selects the standard flows, while the standard SFP further down
    // also needs a zone in normative mode.
    const bool normFlows = values.normValuesOn != 0;
    const float on = area * (normFlows ? values.normAirOn : values.extractAirOn);
    const float off = area * (normFlows ? values.normAirOff : values.extractAirOff);
    numbers[F::kVentilationFlowOn] += on;
    numbers[F::kVentilationFlowOff] += off;
    if (values.type == CavType::kBalanced) {
        // The recovery and coil figures are weighted by the nominal operating flow here, where
        // AddKeyFigures passes the mean flow.
        AddRecoveryAndCoilFigures(numbers, PlantRowsOf(values), area,
                                  zone != nullptr ? zone->GetFrostProtectionFactor() : 1.0f, on,
                                  kCertificateRecoveryCoilFields);
    }
    const bool normSfp = normFlows && zone != nullptr && zone->IsNormativeMode() != 0;
    numbers[F::kFanPowerOn] += (normSfp ? values.normSfpOn : values.sfpOn) * on;
    numbers[F::kFanPowerOff] += (normSfp ? values.normSfpOff : values.sfpOff) * off;
}

// Takes the larger of the two yearly sums, not their total, because the same air passes both sides
// of a balanced system. An extract-only system is covered by its extract sum.
float CCAV::GetMeanAirFlowOfYear() const {
    const CVentilationFlowSums& sums = GetFlowSums();
    return std::max(sums.supply, sums.extract) / kQuartersPerYear;
}

// Only a balanced system with a heat exchanger recovers heat; 0 before any day of a year run.
float CCAV::GetMeanHeatLossCoefficient(float recoveryFactor) const {
    const bool recovers = values.type == CavType::kBalanced && values.heatExchangerOn != 0;
    // The efficiency is a fraction here. At 0.8 with a recovery factor of 0.9 it becomes 0.72, and
    // 0.28 of the ventilation loss remains.
    const float efficiency = recovers ? values.efficiencyHeatExchanger * recoveryFactor : 0.0f;
    return (1.0f - efficiency) * GetMeanAirFlowOfYear() * kAnnualAirHeatCapacity;
}

// Takes the efficiency in percent, unlike the element's own fraction: 70 leaves 0.3 of the loss.
// The caller's figure is used whatever the type of the system.
float CCAV::GetMeanHeatLossCoefficientAt(float efficiency) const {
    return GetMeanAirFlowOfYear() * kAnnualAirHeatCapacity * (1.0f - efficiency / 100.0f);
}
