// envelope/PartitionRun.cpp: the partition in a run: storage, couplings and convective surface at the start,
// the exchange with a room defined here in every quarter hour.
#include "envelope/Partition.h"

#include "model/Zone.h"
#include "model/ZoneRun.h"

#include <algorithm>
#include <cmath>

namespace {

// The room side of a partition is taken with the floor's inner surface resistance [m²K/W].
constexpr float kSurfaceResistance = 0.13f;
constexpr float kAirHeatCapacity = 0.34f; // [Wh/(m³K)]
// One month as an angle of the year's cosine, as the run's single-precision arithmetic has it [rad].
constexpr float kMonthAngle = 0.5236f;

// Convective coefficient of each partition type in the run's expert values (walls, ceilings,
// floors); a window or door has none.
float ConvectiveCoefficient(const IZoneRun& run, int type) {
    const std::array<float, 3>& h = run.GetExpertValues().heatTransfer;
    switch (type) {
    case PartitionType::kWall:
        return h[0];
    case PartitionType::kCeiling:
        return h[1];
    case PartitionType::kFloor:
        return h[2];
    default:
        return 0.0f;
    }
}

// Humidity ratio of air at `temperature` [°C] and relative humidity `phi` [-] [g/kg].
float HumidityRatio(float temperature, float phi) {
    const float saturation = std::exp(23.58f - 4043.0f / (temperature + 235.6f)); // [Pa]
    return 622.0f * phi * saturation / (101325.0f - phi * saturation);
}

} // namespace

void CPartition::InitSummerRun(IZoneRun& run) {
    InitRun(run);
}

void CPartition::InitWinterRun(IZoneRun& run) {
    InitRun(run);
}

void CPartition::InitYearRun(IZoneRun& run, int) {
    InitRun(run);
}

void CPartition::StepSummer(IZoneRun& run) {
    AddZoneExchange(run);
}

void CPartition::StepWinter(IZoneRun& run) {
    AddZoneExchange(run);
}

void CPartition::StepYear(IZoneRun& run) {
    AddZoneExchange(run);
}

// The zone is the parent; without one nothing happens.
void CPartition::InitRun(IZoneRun& run) {
    CZone* zone = GetZone();
    if (zone == nullptr) {
        return;
    }
    windowConductance = 0.0f;
    airExchangeConductance = 0.0f;
    SetInnerConductance(0.0f);
    if (partitionType != PartitionType::kWindow) {
        SetSurfaceResistance(kSurfaceResistance);
        AddStorage(*zone, GetArea());
    }
    InitConductances(*zone);
    if (facing == PartitionFacing::kDefinedHere) {
        InitMonthlyConditions(*zone);
    }
    zone->GetNetwork().hAirSurface += ConvectiveCoefficient(run, partitionType) * GetArea();
}

// Towards a room defined here the partition couples the zone's layer (a window its air) to that
// room; towards an unheated room, taken at the outdoor temperature, the coupling is reduced by
// the heat-loss factor.
void CPartition::InitConductances(CZone& zone) {
    if (facing != PartitionFacing::kDefinedHere && facing != PartitionFacing::kUnheated) {
        return;
    }
    const float share = facing == PartitionFacing::kUnheated ? GetHeatLossFactor() : 1.0f;
    CZoneNetwork& network = zone.GetNetwork();
    if (partitionType == PartitionType::kWindow) {
        windowConductance = GetPartitionUValue() * (share * GetArea());
        (facing == PartitionFacing::kUnheated ? network.hMassOutdoor : network.adjacentAirConductance) +=
            windowConductance;
        return;
    }
    const float layer = 1.0f / GetAccLayerConductance();
    const float r = InnerResistance(layer, kSurfaceResistance, layer);
    SetInnerConductance(share * GetArea() / r);
    (facing == PartitionFacing::kUnheated ? network.hMassOutdoor : network.hMassAdjacent) +=
        GetInnerConductance();
}

// Temperature and humidity of the room defined here follow the year's cosine from the winter
// values in January to the summer values in July.
void CPartition::InitMonthlyConditions(CZone& zone) {
    const CPartitionConditions& c = conditions;
    airExchangeConductance = c.airExchange * kAirHeatCapacity;
    zone.GetRunSums().infiltrationFromOtherZones += c.airExchange;
    const float meanTemp = (c.summerTemp + c.winterTemp) / 2.0f;
    const float meanHumidity = (c.summerHumidity + c.winterHumidity) / 2.0f;
    for (std::size_t m = 0; m < monthlyTemps.size(); ++m) {
        const float k = static_cast<float>(m) * kMonthAngle;
        monthlyTemps[m] = meanTemp - std::cos(k) * (c.summerTemp - meanTemp);
        const float phi = (meanHumidity - std::cos(k) * (c.summerHumidity - meanHumidity)) / 100.0f;
        monthlyHumidityRatios[m] = HumidityRatio(monthlyTemps[m], phi);
    }
}

// Only a room defined here exchanges anything in the steps: its air, and heat through the
// partition at the month's temperature.
void CPartition::AddZoneExchange(IZoneRun& run) {
    CZone* zone = GetZone();
    if (zone == nullptr || facing != PartitionFacing::kDefinedHere) {
        return;
    }
    const std::size_t m = static_cast<std::size_t>(std::clamp(run.GetRunMonth(), 0, 11));
    const float t = monthlyTemps[m];
    const float flow = conditions.airExchange;
    CZoneStepTerms& terms = zone->GetStepTerms();
    terms.co2Inflow += flow * conditions.co2;
    terms.moistureInflow += flow * monthlyHumidityRatios[m];
    terms.airHeatFlows[0] += flow * kAirHeatCapacity * t;
    terms.flowToOtherZones += flow;
    terms.transferConductance += airExchangeConductance;
    if (partitionType == PartitionType::kWindow) {
        terms.airHeatFlows[0] += windowConductance * t;
    } else {
        terms.massHeatFlows[1] += GetInnerConductance() * t;
    }
}
