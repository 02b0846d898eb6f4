// model/ZoneBalance.cpp: the zone's quarter-hour step: the three-node network, its solution, heating and
// cooling.
#include "model/Zone.h"

#include "model/ZoneRun.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kConstantGainShare = 0.5f; // of the winter day's constant gains on the air node [-]
constexpr int kSolarShare = 3;             // index of the solar gains' convective share
constexpr int kLastQuarter = kSlotsPerDay - 1;

std::size_t Index(int q) {
    return static_cast<std::size_t>(q);
}

// The state curves a repeated design day carries from its end to its start.
constexpr std::array<CDayCurve CZoneDayCurves::*, 11> kCarriedCurves{&CZoneDayCurves::airTemp,
                                                                     &CZoneDayCurves::operativeTemp,
                                                                     &CZoneDayCurves::surfaceTemp,
                                                                     &CZoneDayCurves::massTemp,
                                                                     &CZoneDayCurves::co2Concentration,
                                                                     &CZoneDayCurves::airQualityDissatisfied,
                                                                     &CZoneDayCurves::ppd,
                                                                     &CZoneDayCurves::pmv,
                                                                     &CZoneDayCurves::humidityRatio,
                                                                     &CZoneDayCurves::relHumidity,
                                                                     &CZoneDayCurves::dewPoint};

} // namespace

void CZone::StepSummer(IZoneRun& run) {
    StepDesignDay(run, &CInputPage::StepSummer, false);
}

void CZone::StepWinter(IZoneRun& run) {
    StepDesignDay(run, &CInputPage::StepWinter, true);
}

void CZone::StepDesignDay(IZoneRun& run, void (CInputPage::*childStep)(IZoneRun&), bool winter) {
    BeginStep(run);
    stepValues.nonOperatingDay = run.GetDayType() != 0 ? 1 : 0;
    if (winter && run.UsesConstantInternalGains() != 0) {
        ApplyConstantGains(run);
    }
    for (const auto& child : GetChildren()) {
        (child.get()->*childStep)(run);
    }
    SplitSolarGain(run);
    SolveBalance(run);
    StepAirQuality(run);
    CarryDayOver(run);
}

void CZone::StepYear(IZoneRun& run) {
    BeginStep(run);
    stepValues.nonOperatingDay = IsOffDay(run.GetRunMonth(), run.GetDay());
    SetNormativeSlots(run);
    for (const auto& child : GetChildren()) {
        child->StepYear(run);
    }
    SplitSolarGain(run);
    AddNormativeGains(run.GetQuarterIndex());
    SolveBalance(run);
}

// Every pass over a quarter hour starts again from the state at its start, so each entry of the
// quarter hour that the children add to is clear when they step, in every kind of run. The first
// quarter hour of a day clears the whole day, so that the first pass of a later quarter hour
// finds its entries clear without touching them: in a large building every other zone steps in
// between, and entries no child adds to are then not fetched again. A repeated pass clears its
// own quarter hour.
void CZone::BeginStep(IZoneRun& run) {
    const std::size_t q = Index(run.GetQuarterIndex());
    if (static_cast<int>(q) == lastBegunQuarter) {
        ClearStepEntries(q, 1);
    } else if (q == 0) {
        ClearStepEntries(0, kDayCurveSize);
    }
    lastBegunQuarter = static_cast<int>(q);
    const CRunClimateBlock& climate = run.GetClimateBlock();
    stepValues.outdoorTemp = climate.outdoorTemp[q];
    stepValues.outdoorCO2 = climate.outdoorCO2;
    stepValues.outdoorHumidityRatio = climate.outdoorHumidityRatio[q];
    stepValues.windSpeed = climate.windSpeed[q];
    stepValues.startAirTemp = curves.airTemp[q];
    stepValues.startMassTemp = curves.massTemp[q];
    stepTerms = {};
    vav = nullptr;
}

void CZone::ClearStepEntries(std::size_t first, std::size_t count) {
    const auto clear = [first, count](CDayCurve& array) { std::fill_n(array.begin() + first, count, 0.0f); };
    for (CDayCurve* array : {&stepArrays.heatingPower, &stepArrays.coolingPower, &stepArrays.solarGain,
                             &stepArrays.internalGain, &stepArrays.infiltrationLoss, &stepArrays.airingFlow,
                             &stepArrays.airingLoss, &stepArrays.fanHeat, &stepArrays.ventilationLoss}) {
        clear(*array);
    }
    std::fill_n(stepArrays.gainCategory.begin() + first, count, CGainCategories{});
    for (CDayCurve& array : stepArrays.heatPump) {
        clear(array);
    }
}

void CZone::ApplyConstantGains(IZoneRun& run) {
    const std::size_t q = Index(run.GetQuarterIndex());
    const float gain = run.GetConstantInternalGain() * values.floorArea;
    stepArrays.internalGain[q] = gain;
    stepTerms.convectiveGains += kConstantGainShare * gain;
    stepTerms.radiantGains += kConstantGainShare * gain;
}

// In summer time the stored operating hours are read four quarter hours ahead.
void CZone::SetNormativeSlots(IZoneRun& run) {
    if (normativeMode == 0 || stepValues.nonOperatingDay != 0) {
        return;
    }
    const int q = run.GetQuarterIndex();
    stepArrays.gainCategory[Index(q)][GainCategory::kTapWaterPower] = normativeMonth.tapWaterPower;
    if (normativeMonth.operating[ShiftedSlot(run, q)] != 0) {
        stepArrays.gainCategory[Index(q)][GainCategory::kLightingPower] = normativeMonth.lightingPower;
        stepArrays.gainCategory[Index(q)][GainCategory::kEquipmentPower] = normativeMonth.equipmentPower;
    }
}

void CZone::AddNormativeGains(int q) {
    if (normativeMode == 0 || stepValues.nonOperatingDay != 0) {
        return;
    }
    const CZoneNormativeMonth& month = normativeMonth;
    const std::size_t s = Index(q);
    stepTerms.convectiveGains +=
        month.lightingConvective[s] + month.equipmentConvective[s] + month.personsConvective[s];
    stepTerms.radiantGains += month.lightingRadiant[s] + month.equipmentRadiant[s] + month.personsRadiant[s];
}

void CZone::SplitSolarGain(IZoneRun& run) {
    const float solar = stepArrays.solarGain[Index(run.GetQuarterIndex())];
    const float share = run.GetExpertValues().convectiveShares[kSolarShare];
    stepTerms.convectiveGains += solar * share;
    stepTerms.radiantGains += solar * (1.0f - share);
}

void CZone::SolveBalance(IZoneRun& run) {
    const std::size_t end = Index(run.GetQuarterIndex() + 1);
    CalcInfiltration(run);
    ComputeNetworkCoefficients();
    SolveStep(run);
    curves.operativeTemp[end] = (curves.airTemp[end] + curves.surfaceTemp[end]) / 2.0f;
    curves.co2Concentration[end] = GetNextCO2Concentration(run);
    curves.relHumidity[end] = StepHumidity(run);
}

void CZone::CarryDayOver(IZoneRun& run) {
    if (run.GetQuarterIndex() != kLastQuarter || run.GetDay() + 1 >= run.GetNumberOfDays()) {
        return;
    }
    for (CDayCurve CZoneDayCurves::*curve : kCarriedCurves) {
        (curves.*curve)[0] = (curves.*curve)[kSlotsPerDay];
    }
}

void CZone::ComputeNetworkCoefficients() {
    const CZoneNetwork& n = network;
    const CZoneStepTerms& t = stepTerms;
    const float ha = stepValues.outflowConductance + t.airingConductance + n.doorConductance +
                     n.windowConductance + n.adjacentAirConductance + n.hAirSurface +
                     t.ventilationConductance + t.transferConductance;
    const float hs = (n.hAirSurface + n.hSurfaceMass) - RatioOrZero(n.hAirSurface * n.hAirSurface, ha);
    const float hm = (n.hSurfaceMass + n.hMassOutdoor + n.hMassAdjacent) -
                     RatioOrZero(n.hSurfaceMass * n.hSurfaceMass, hs);
    solution.airConductance = ha;
    solution.surfaceConductance = hs;
    solution.massConductance = hm;
    // A layer without conductance keeps its temperature; one without capacity follows its
    // steady value at once.
    if (!(hm > 0.0f)) {
        solution.decay = 1.0f;
        return;
    }
    const float tau = n.massCapacity / hm;
    solution.decay = tau > 0.0f ? massDecay(-kQuarterHour / tau) : 0.0f;
}

// The air and surface nodes have no capacity: only the layer carries state between steps. A
// node without conductance keeps its temperature of the start of the step.
float CZone::SolveNodeTemperatures(IZoneRun& run) {
    const std::size_t q = Index(run.GetQuarterIndex());
    const CZoneNetwork& n = network;
    const CZoneStepTerms& t = stepTerms;
    const float te = stepValues.outdoorTemp;
    const float ha = solution.airConductance;
    const float hs = solution.surfaceConductance;
    const float hm = solution.massConductance;
    const float qa =
        t.convectiveGains + t.ventilationHeatFlow +
        (stepValues.infiltrationConductance + n.doorConductance + n.windowConductance + t.airingConductance) *
            te +
        t.airHeatFlows[0] + t.airHeatFlows[1] - n.groundHeatExtraction;
    const float surfaceSource = RatioOrZero(n.hAirSurface * qa, ha) + t.radiantGains;
    const float qm = n.hMassOutdoor * te + t.massHeatFlows[0] + t.massHeatFlows[1] +
                     RatioOrZero(n.hSurfaceMass, hs) * surfaceSource;
    solution.airSource = qa;
    solution.massSource = qm;
    float mass = stepValues.startMassTemp;
    if (hm > 0.0f) {
        const float steady = qm / hm;
        mass = steady + (stepValues.startMassTemp - steady) * solution.decay;
    }
    curves.massTemp[q + 1] = mass;
    if (hs > 0.0f) {
        curves.surfaceTemp[q + 1] = (surfaceSource + n.hSurfaceMass * mass) / hs;
    } else {
        curves.surfaceTemp[q + 1] = curves.surfaceTemp[q];
    }
    return ha > 0.0f ? (n.hAirSurface * curves.surfaceTemp[q + 1] + qa) / ha : stepValues.startAirTemp;
}

void CZone::SolveInto(IZoneRun& run) {
    curves.airTemp[Index(run.GetQuarterIndex() + 1)] = SolveNodeTemperatures(run);
}

void CZone::SolveStep(IZoneRun& run) {
    SolveInto(run);
    const std::size_t end = Index(run.GetQuarterIndex() + 1);
    if (vav != nullptr && vav->CalcTimeStep(run, curves.airTemp[end], GetNextCO2Concentration(run)) != 0) {
        ComputeNetworkCoefficients();
        SolveInto(run);
    }
    ControlHeating(run);
    ControlCooling(run);
    if (IsYearKind(run.GetRunKind()) && runFlags.hasExtractHeatPump != 0) {
        CoverByExtractHeatPumps(run);
    }
}

void CZone::ControlHeating(IZoneRun& run) {
    if (heating == nullptr || stepTerms.nightCooling != 0) {
        return;
    }
    const int q = run.GetQuarterIndex();
    const float setPoint =
        stepValues.nonOperatingDay != 0 ? setPoints.heatingOff : setPoints.heating[Index(q)];
    if (!(curves.airTemp[Index(q + 1)] < setPoint)) {
        return;
    }
    HeatToSetPoint(run, setPoint);
    SolveInto(run);
}

// With operative control the cooling compares the operative temperature, yet still brings the
// air to the set point.
void CZone::ControlCooling(IZoneRun& run) {
    if (cooling == nullptr) {
        return;
    }
    const int q = run.GetQuarterIndex();
    const std::size_t end = Index(q + 1);
    const float setPoint =
        stepValues.nonOperatingDay != 0 ? setPoints.coolingOff : setPoints.cooling[Index(q)];
    const float controlled = cooling->IsOperativeControl() == 0
                                 ? curves.airTemp[end]
                                 : (curves.airTemp[end] + curves.surfaceTemp[end]) / 2.0f;
    if (!(controlled > setPoint)) {
        return;
    }
    CoolToSetPoint(run, setPoint);
    SolveInto(run);
}

void CZone::HeatToSetPoint(IZoneRun& run, float setPoint) {
    if (heating == nullptr) {
        return;
    }
    const float power = PowerForAirTemperature(heating->GetConvectiveShare(), setPoint);
    stepArrays.heatingPower[Index(run.GetQuarterIndex())] = heating->DeliverPower(run, power);
}

// A power that would have to heat is no cooling demand.
void CZone::CoolToSetPoint(IZoneRun& run, float setPoint) {
    if (cooling == nullptr) {
        return;
    }
    const float power = PowerForAirTemperature(cooling->GetConvectiveShare(), setPoint);
    if (power < 0.0f) {
        stepArrays.coolingPower[Index(run.GetQuarterIndex())] = cooling->DeliverPower(run, -power);
    }
}

float CZone::GetConvectivePowerForAirTemperature(IZoneRun&, float temperature) const {
    return PowerForAirTemperature(1.0f, temperature);
}

// The air temperature at the end of the step is linear in the power P of an element that puts
// share × P on the air and the rest on the surfaces: Ha × T = N + D × P. The sources are those of
// the last solution. An air node the power cannot reach gets no power.
float CZone::PowerForAirTemperature(float share, float temperature) const {
    const CZoneNetwork& n = network;
    const float ha = solution.airConductance;
    const float hs = solution.surfaceConductance;
    const float hm = solution.massConductance;
    const float e = solution.decay;
    const float qa = solution.airSource;
    const float qm = solution.massSource;
    const float a = (1.0f - share) + RatioOrZero(n.hAirSurface * share, ha);
    const float t = RatioOrZero(a * n.hSurfaceMass, hs);
    const float surfaceToAir = RatioOrZero(n.hAirSurface, hs);
    const float d = share + surfaceToAir * (a + RatioOrZero(n.hSurfaceMass * t * (1.0f - e), hm));
    const float mass = RatioOrZero((1.0f - e) * qm, hm) + e * stepValues.startMassTemp;
    const float numerator = qa + surfaceToAir * (RatioOrZero(n.hAirSurface * qa, ha) +
                                                 stepTerms.radiantGains + n.hSurfaceMass * mass);
    if (!(ha > 0.0f) || !(d > 0.0f)) {
        return 0.0f;
    }
    return (ha * temperature - numerator) / d;
}

// The three demands are the zone's own variables for this call sequence: each heat pump sees
// what the earlier ones left, while the zone's arrays keep the demands (its budget subtracts the
// heat pumps' heat itself).
void CZone::CoverByExtractHeatPumps(IZoneRun& run) {
    const int q = run.GetQuarterIndex();
    float heatingCoil = 0.0f;
    for (const IZoneVentilationRun* element : ventilationList) {
        if (element->HasCoil() != 0) {
            heatingCoil += element->GetHeatingCoilPower(q);
        }
    }
    float tapWater = stepArrays.gainCategory[Index(q)][GainCategory::kTapWaterPower];
    float roomHeating = stepArrays.heatingPower[Index(q)];
    for (IZoneVentilationRun* element : ventilationList) {
        if (element->HasExtractHeatPump() != 0) {
            element->CoverByExtractHeatPump(run, tapWater, roomHeating, heatingCoil);
        }
    }
}
