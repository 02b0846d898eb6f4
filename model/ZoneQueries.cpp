// model/ZoneQueries.cpp: what the runs and reports ask the zone after its steps: the extremes of the last
// day with their times, the ventilation's sums, the certificate figures, the VAV histogram.
#include "model/Zone.h"

#include "model/CertificateRecord.h"
#include "model/ZoneRun.h"

#include <functional>

namespace {

constexpr std::size_t kLastStateEntry = kSlotsPerDay;    // a state curve's end of the day
constexpr std::size_t kLastPowerEntry = kSlotsPerDay - 1; // a power array's last quarter hour

// Entry 0 at time 0, then entries 1 to `last` at i × 0.25 h; a later entry replaces the kept one
// only when strictly beyond it, so the first extreme wins ties.
template <class Beyond> CDayExtreme CurveExtreme(const CDayCurve& curve, std::size_t last, Beyond beyond) {
    CDayExtreme extreme{curve[0], 0.0f};
    for (std::size_t i = 1; i <= last; ++i) {
        if (beyond(curve[i], extreme.value)) {
            extreme = {curve[i], kQuarterHour * static_cast<float>(i)};
        }
    }
    return extreme;
}

// From 0 W at time 0; quarter hour i counts at its end, (i + 1) × 0.25 h.
template <class Sum> CDayExtreme QuarterMaximum(Sum sum) {
    CDayExtreme extreme;
    for (std::size_t i = 0; i < kSlotsPerDay; ++i) {
        const float value = sum(i);
        if (value > extreme.value) {
            extreme = {value, kQuarterHour * static_cast<float>(i + 1)};
        }
    }
    return extreme;
}

bool IsQuarter(int q) {
    return q >= 0 && q < kDayCurveSize;
}

} // namespace

CDayExtreme CZone::GetDayMaxAirTemperature() const {
    return CurveExtreme(curves.airTemp, kLastStateEntry, std::greater<>());
}

CDayExtreme CZone::GetDayMaxOperativeTemperature() const {
    return CurveExtreme(curves.operativeTemp, kLastStateEntry, std::greater<>());
}

CDayExtreme CZone::GetDayMinAirTemperature() const {
    return CurveExtreme(curves.airTemp, kLastStateEntry, std::less<>());
}

CDayExtreme CZone::GetDayMinOperativeTemperature() const {
    return CurveExtreme(curves.operativeTemp, kLastStateEntry, std::less<>());
}

CDayExtreme CZone::GetDayMaxCO2() const {
    return CurveExtreme(curves.co2Concentration, kLastStateEntry, std::greater<>());
}

// Entry 96 of a power array is never written.
CDayExtreme CZone::GetDayMaxCoolingPower() const {
    return CurveExtreme(stepArrays.coolingPower, kLastPowerEntry, std::greater<>());
}

CDayExtreme CZone::GetDayMaxHeatingPower() const {
    return CurveExtreme(stepArrays.heatingPower, kLastPowerEntry, std::greater<>());
}

CDayExtreme CZone::GetDayMaxCoolingCoilPower() const {
    return QuarterMaximum([this](std::size_t i) { return SumVentilationValueSummer(static_cast<int>(i)); });
}

CDayExtreme CZone::GetDayMaxHeatingCoilPower() const {
    return QuarterMaximum([this](std::size_t i) { return SumVentilationValueWinter(static_cast<int>(i)); });
}

CDayExtreme CZone::GetDayMaxPreheatCoilPower() const {
    return QuarterMaximum([this](std::size_t i) { return SumVentilation(&CVentilationDayArrays::preheatCoil, i); });
}

float CZone::SumVentilationValueSummer(int q) const {
    return IsQuarter(q) ? SumVentilation(&CVentilationDayArrays::coolingCoil, static_cast<std::size_t>(q),
                                         &IZoneVentilationRun::HasCoolingCoilInUse)
                        : 0.0f;
}

float CZone::SumVentilationValueWinter(int q) const {
    return IsQuarter(q) ? SumVentilation(&CVentilationDayArrays::heatingCoil, static_cast<std::size_t>(q),
                                         &IZoneVentilationRun::HasHeatingCoilInUse)
                        : 0.0f;
}

float CZone::SumVentilationValueWinter2(int q) const {
    return IsQuarter(q) ? SumVentilation(&CVentilationDayArrays::preheatCoil, static_cast<std::size_t>(q),
                                         &IZoneVentilationRun::HasPreheatCoil)
                        : 0.0f;
}

// Entry q of `array` summed over the registered ventilation elements, or over those for which
// `has` answers non-zero.
float CZone::SumVentilation(CDayCurve CVentilationDayArrays::*array, std::size_t q,
                            int (IZoneVentilationRun::*has)() const) const {
    float sum = 0.0f;
    for (const IZoneVentilationRun* element : ventilationList) {
        if (has == nullptr || (element->*has)() != 0) {
            sum += (element->GetDayArrays().*array)[q];
        }
    }
    return sum;
}

CDayCurve CZone::SumVentilationDay(CDayCurve CVentilationDayArrays::*array) const {
    CDayCurve sums{};
    for (const IZoneVentilationRun* element : ventilationList) {
        if (element->HasCoil() != 0) {
            const CDayCurve& values = element->GetDayArrays().*array;
            for (std::size_t q = 0; q < sums.size(); ++q) {
                sums[q] += values[q];
            }
        }
    }
    return sums;
}

void CZone::SumVentilationDayProfile(std::span<float, kSlotsPerDay> sums) const {
    for (const IZoneVentilationRun* element : ventilationList) {
        const CDayCurve& supply = element->GetDayArrays().supplyFlow;
        for (std::size_t q = 0; q < sums.size(); ++q) {
            sums[q] += supply[q];
        }
    }
}

void CZone::AddCertificateFigures(CEnergyMark& label, std::span<float> numbers, std::span<std::string> texts) {
    for (const auto& child : GetChildren()) {
        child->AddCertificateFigures(label, numbers, texts);
    }
    if (numbers.size() <= CertificateField::kLeakage) {
        return;
    }
    numbers[CertificateField::kHeatedArea] += values.floorArea;
    numbers[CertificateField::kArea] += values.floorArea;
    numbers[CertificateField::kVolume] += values.volume;
    numbers[CertificateField::kThermalBridges] += GetNormThermalBridge() * values.floorArea;
    numbers[CertificateField::kHeatCapacity] += GetFurnitureHeatCapacity() * values.floorArea;
    numbers[CertificateField::kLeakage] += values.leakageN50 * values.volume;
}

void CZone::AddVavAirFlowToHistogram(IZoneRun& run) {
    if (runVav != nullptr && IsOffDay(run.GetRunMonth(), run.GetDay()) == 0) {
        runVav->AddAirFlowToHistogram(run);
    }
}
