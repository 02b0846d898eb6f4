// ventilation/VAVReports.cpp: the variable-air-volume element's input table, key figures, certificate figures
// and heat-loss coefficients.
#include "ventilation/VAV.h"

#include "model/Calendar.h"
#include "model/CertificateRecord.h"
#include "model/InputRows.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "results/MultilineTable.h"
#include "ventilation/VentilationReports.h"

#include <tuple>

namespace {

using namespace ventilation_reports;

constexpr float kQuartersPerYear = static_cast<float>(kDaysPerYear * kQuartersPerDay);
constexpr float kHoursPerDayF = 24.0f;
constexpr float kDaysPerYearF = static_cast<float>(kDaysPerYear);

// The %f conversions of a printf-style format take a double, so the widening is spelled out at the
// call.
double D(float value) {
    return static_cast<double>(value);
}

// With both controls on, the table gets two "Systemtype" rows, CO2 first; with neither on it gets
// none. The flows are printed per m² of floor area, as they are stored.
void AddControlAndFlowRows(CInputRows& rows, const CVavValues& v) {
    if (v.co2ControlOn != 0) {
        AddRow(rows, "Systemtype",
               FormatString("Prøver å holde CO2 konsentrasjonen under %.0f PPM", D(v.co2Level)));
    }
    if (v.tempControlOn != 0) {
        AddRow(rows, "Systemtype",
               FormatString("Prøver å holde romtemperaturen under %.1f °C", D(v.roomTemp)));
    }
    AddRow(rows, "Luftmengde",
           FormatString("Maks.: %.1f m³/h/m²; Min.: %.1f m³/h/m²; Utenfor: %.1f m³/h/m²; Helg: %.1f m³/h/m²",
                        D(v.maxAirflow), D(v.minAirflow), D(v.airflowOutside), D(v.airflowHoliday)));
    AddRow(rows, "Tilluftstemperatur", FormatString("%.1f °C", D(v.supplyTemp)));
    // The row stays when the summer set point is off and then reads "Nei". Month names returned by
    // value live until the end of the full expression, so their c_str() pointers hold during the
    // formatting.
    AddRow(rows, "Annen tilluftstemperatur sommer",
           v.summerSupplyTempOn != 0
               ? FormatString("Tilluftstemperatur sommer: %.1f °C\nSommermåneder: %s - %s",
                              D(v.supplyTempSummer), MonthName(v.firstSummerMonth).c_str(),
                              MonthName(v.lastSummerMonth).c_str())
               : std::string("Nei"));
    AddRow(rows, "Driftstid",
           "Timer med drift: " + FormatHoursMinutes(GetScheduleHours(v.operatingSchedule)));
}

} // namespace

// The results take over ownership of the table.
void CVAV::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    results.push_back(MakeInputTable());
}

// Frost protection and the contamination risk have no row.
std::unique_ptr<CMultilineTable> CVAV::MakeInputTable() const {
    const CVavValues& v = values;
    CInputRows rows;
    rows.AddText("Navn:", GetNameText() + " (VAV)");
    AddControlAndFlowRows(rows, v);
    AddPlantRows(rows, PlantRowsOf(v));
    AddSfpRow(rows, v.sfpOn);
    if (HasExtractHeatPump() != 0) {
        AddHeatPumpRows(rows, heatPump);
    }
    // The values go over by position and are all plain numbers, so two swapped ones would still
    // compile. The element has a single night-cooling flow, which fills both of the last places.
    if (v.nightCoolingOn != 0) {
        AddNightCoolingRows(rows, {v.extTempNightCooling, v.roomTempNightCooling, v.maxRoomTempNightCooling,
                                   v.minSupplyTempNightCooling, v.minRoomTempNightCooling,
                                   v.airflowNightCooling, v.airflowNightCooling});
    }
    AddOptionalRows(rows, {v.reducedAirOn, v.reducedExtTemp, v.airflowReduced, v.normValuesOn, v.normAirOn,
                           v.normAirOff, v.normSfpOn, v.normSfpOff});
    return rows.MakeTable("Inndata VAV-Ventilasjon");
}

// Before any day of a run the nominal flows stand in: the largest flow in operating time, over
// the zone's (or with standard values the category's) operating days.
void CVAV::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                         int standardValues) {
    const CZone* zone = FindZone();
    // A span does not check its index, so an array that is too short is left untouched, as it is
    // for an element without a zone.
    if (keyFigures.size() < kKeyFigureCount || zone == nullptr) {
        return;
    }
    const CVavValues& v = values;
    const float area = zone->GetFloorArea();
    const CProject* project = standardValues != 0 ? FindProject() : nullptr;
    // The standard flows need the element's own switch as well. With standardValues set but
    // normValuesOn off, the category's schedule and days are combined with the element's own
    // flows.
    const bool norm = standardValues != 0 && v.normValuesOn != 0;
    const CDaySchedule schedule =
        project != nullptr ? project->GetNormVentilationSchedule() : v.operatingSchedule;
    const float days = project != nullptr ? static_cast<float>(project->CountNormOperatingDays())
                                          : zone->CountOperatingDays(-1);
    float on = area * (norm ? v.normAirOn : v.maxAirflow);
    float off = area * (norm ? v.normAirOff : v.airflowOutside);
    MarkOperatingHours(operatingHours, OperatingHours::kVentilation, schedule);
    const float operating = GetScheduleHours(schedule);
    float meanFlow = 0.0f;
    // Once days have been accumulated, the simulated means replace the nominal flows, the standard
    // ones included. The operating hours marked above still come from the schedule.
    if (HasAccumulatedDays() != 0) {
        const CMeanAirFlows mean = GetMeanAirFlows();
        on = mean.supplyOn;
        off = mean.supplyOff;
        meanFlow = GetMeanSupplyFlow();
    } else {
        // The day's mean is weighted by hours, the year's by days. With 100 m³/h on for 10 hours
        // and 20 m³/h otherwise, a day gives (1000 + 280) / 24 = 53.3 m³/h; 260 such days and 105
        // days at 10 m³/h give about 40.9 m³/h over 365 days.
        const float day = (on * operating + (kHoursPerDayF - operating) * off) / kHoursPerDayF;
        meanFlow = (day * days + (kDaysPerYearF - days) * area * v.airflowHoliday) / kDaysPerYearF;
    }
    keyFigures[KeyFigures::kMeanFlow] += meanFlow;
    AddRecoveryAndCoilFigures(keyFigures, PlantRowsOf(v), area, zone->GetFrostProtectionFactor(), meanFlow);
    keyFigures[KeyFigures::kFlowOn] += on;
    keyFigures[KeyFigures::kFlowOff] += off;
    // The SFP is summed times its flow, so that dividing by the summed kFlowOn gives a
    // flow-weighted mean: 1.5 at 100 m³/h and 2.5 at 300 m³/h give 900 / 400 = 2.25.
    keyFigures[KeyFigures::kSfp] += (norm ? v.normSfpOn : v.sfpOn) * on;
}

// The flow in operating time is the mean over the category's operating quarter hours of the
// year, which the energy label simulates. The run's standard values are the zone's.
void CVAV::AddCertificateFigures(CEnergyMark&, std::span<float> numbers, std::span<std::string>) {
    const CZone* zone = FindZone();
    const CProject* project = FindProject();
    if (numbers.size() <= CertificateField::kVentilationFlowOff || zone == nullptr || project == nullptr) {
        return;
    }
    namespace F = CertificateField;
    const CVavValues& v = values;
    const float area = zone->GetFloorArea();
    const float hours = GetScheduleHours(project->GetNormVentilationSchedule());
    const auto days = static_cast<float>(project->CountNormOperatingDays());
    // BookFlow stores the same flow for supply and extract, so the extract sum can stand for
    // either. For 260 days of 10 hours the divisor is 10400 quarter hours, and a sum of 1,040,000
    // gives 100 m³/h.
    const float flow =
        RatioOrZero(GetFlowSums().extractOn, days * hours * static_cast<float>(kQuartersPerHour));
    const CPlantRows plant = PlantRowsOf(v);
    if (v.heatExchangerOn != 0) {
        // The fraction becomes a percentage weighted by flow: 0.8 at 100 m³/h adds 8000, which
        // divided by that flow is 80 % again.
        numbers[F::kRecoveryEfficiency] += v.efficiencyHeatExchanger * 100.0f * flow;
        numbers[F::kFrostAdjustedEfficiency] +=
            zone->GetFrostProtectionFactor() * v.efficiencyHeatExchanger * 100.0f * flow;
    }
    // Both coils run through the same body. Each tuple pairs a coil's inputs with the fields it
    // adds to, matched to the names by position, so the order must be the same in all three lists.
    for (const auto& [on, cap, water, spp, power, sppSum, areaSum] :
         {std::tuple{plant.heatingCoilOn, plant.heatingCoilCap, plant.heatingCoilWater, plant.sppHeatingCoil,
                     F::kRoomHeatingPower, F::kHeatingCoilSpp, F::kHeatingCoilArea},
          std::tuple{plant.coolingCoilOn, plant.coolingCoilCap, plant.coolingCoilWater, plant.sppCoolingCoil,
                     F::kRoomCoolingPower, F::kCoolingCoilSpp, F::kCoolingCoilArea}}) {
        if (on == 0) {
            continue;
        }
        numbers[power] += area * cap;
        // The SPP is weighted by floor area, and the area is summed beside it under the same
        // condition, so that coils without water do not dilute the mean.
        if (water != 0) {
            numbers[sppSum] += area * spp;
            numbers[areaSum] += area;
        }
    }
    // This flow is the nominal input, while the flow in operating time comes from the simulation.
    const float offFlow = area * v.airflowOutside;
    numbers[F::kVentilationFlowHours] += hours * flow;
    numbers[F::kVentilationFlowOn] += flow;
    numbers[F::kVentilationFlowOff] += offFlow;
    const bool norm = zone->IsNormativeMode() != 0 && v.normValuesOn != 0;
    numbers[F::kFanPowerOn] += (norm ? v.normSfpOn : v.sfpOn) * flow;
    numbers[F::kFanPowerOff] += (norm ? v.normSfpOff : v.sfpOff) * offFlow;
}

// The mean is over all quarter hours of the year, idle ones included, so it holds only after a
// full year's run; PrepareRun starts the sums afresh.
float CVAV::GetMeanSupplyFlow() const {
    return GetFlowSums().supply / kQuartersPerYear;
}

// Here the efficiency is a fraction: 0.8 with a recoveryFactor of 0.9 recovers 0.72 and leaves 28
// % of the loss. Without a heat exchanger the whole loss counts.
float CVAV::GetMeanHeatLossCoefficient(float recoveryFactor) const {
    const float efficiency =
        values.heatExchangerOn != 0 ? values.efficiencyHeatExchanger * recoveryFactor : 0.0f;
    return GetMeanSupplyFlow() * kAnnualAirHeatCapacity * (1.0f - efficiency);
}

// Here the efficiency is a percentage, so 80 leaves 20 % of the loss, and it applies whether or
// not the element has a heat exchanger.
float CVAV::GetMeanHeatLossCoefficientAt(float efficiency) const {
    return GetMeanSupplyFlow() * kAnnualAirHeatCapacity * (1.0f - efficiency / 100.0f);
}
