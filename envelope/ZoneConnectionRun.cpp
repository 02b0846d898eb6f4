// envelope/ZoneConnectionRun.cpp: what a zone connection gives its zone in a run: the conductances and heat
// capacity at the start, the air and heat exchanged with the other zone in every pass.
#include "envelope/ZoneConnection.h"

#include "model/Zone.h"
#include "model/ZoneRun.h"
#include "reference/WindowType.h"

#include <array>
#include <cmath>

namespace {

constexpr float kAirHeatCapacity = 0.34f;    // [Wh/(m³K)]
constexpr float kOpeningCoefficient = 1.8f;  // of the flow through a large opening
constexpr float kSurfaceResistance = 0.13f;  // on each side [m²K/W]
constexpr float kLeastCoreResistance = 0.5f; // [m²K/W]

// The run's convective coefficient of the side's surface by its connection type [W/(m²K)]:
// walls, ceilings and floors in this order; a window has none.
float ConvectiveCoefficient(const IZoneRun& run, int type) {
    const std::array<float, 3>& coefficients = run.GetExpertValues().heatTransfer;
    switch (type) {
    case CZoneConnection::kWall:
        return coefficients[0];
    case CZoneConnection::kCeiling:
        return coefficients[1];
    case CZoneConnection::kFloor:
        return coefficients[2];
    default:
        return 0.0f;
    }
}

// The CO2 and moisture that `flow` [m³/h] of the other zone's air brings, at their values at the
// start of quarter hour q.
void AddCarriedAir(CZoneStepTerms& terms, const CZone& other, float flow, std::size_t q) {
    terms.co2Inflow += flow * other.GetCurves().co2Concentration[q];
    terms.moistureInflow += flow * other.GetCurves().humidityRatio[q];
}

} // namespace

void CZoneConnection::InitSummerRun(IZoneRun& run) {
    InitZoneCoefficients(run);
}

void CZoneConnection::InitWinterRun(IZoneRun& run) {
    InitZoneCoefficients(run);
}

void CZoneConnection::InitYearRun(IZoneRun& run, int) {
    InitZoneCoefficients(run);
}

void CZoneConnection::StepSummer(IZoneRun& run) {
    UpdateAirflow(run);
}

void CZoneConnection::StepWinter(IZoneRun& run) {
    UpdateAirflow(run);
}

void CZoneConnection::StepYear(IZoneRun& run) {
    UpdateAirflow(run);
}

void CZoneConnection::InitZoneCoefficients(IZoneRun& run) {
    CZone* zone = GetZone();
    if (zone == nullptr) {
        return;
    }
    const float a = GetArea();
    windowConductance = 0.0f;
    if (type == kWindow) {
        CConstructionData data;
        GetConstructionData(data);
        const float u = data.ownConstruction != 0 ? data.uValue
                        : windowType != nullptr   ? windowType->GetUValue()
                                                  : 0.0f;
        windowConductance = u * a;
        zone->GetNetwork().adjacentAirConductance += windowConductance;
    } else {
        InitOpaque(*zone);
    }
    zone->GetRunSums().infiltrationFromOtherZones += transfer.infiltration;
    zone->GetNetwork().hAirSurface += ConvectiveCoefficient(run, type) * a;
    zone->RegisterZoneConnection(*this);
}

// The core between the two heat-storing layers: 1/U less both layers and both surfaces.
void CZoneConnection::InitOpaque(CZone& zone) {
    SetSurfaceResistance(kSurfaceResistance);
    AddStorage(zone, GetArea());
    const float h = GetAccLayerConductance();
    const float r = InnerResistance(2.0f / h, 2.0f * kSurfaceResistance, kLeastCoreResistance);
    SetInnerConductance(GetArea() / r);
    zone.GetNetwork().hMassAdjacent += GetInnerConductance();
}

void CZoneConnection::UpdateAirflow(IZoneRun& run) {
    CZone* zone = GetZone();
    if (zone == nullptr || connectedZone == nullptr) {
        return;
    }
    const int k = run.GetQuarterIndex();
    const auto q = static_cast<std::size_t>(k);
    const std::size_t s = CZone::ShiftedSlot(run, k);
    const int holiday = zone->GetStepValues().nonOperatingDay;
    openingFlow[q] = OpeningFlow(*zone, s, holiday);
    const float transferredIn =
        transfer.overflow != 0 ? AddTransfer(*zone, *connectedZone, q, s, holiday) : 0.0f;
    AddExchange(*zone, *connectedZone, transfer.infiltration + openingFlow[q], transferredIn, q);
}

// Driven by the difference of the two zones' published air temperatures [m³/h].
float CZoneConnection::OpeningFlow(const CZone& zone, std::size_t s, int holiday) const {
    const bool open = opening.alwaysOpen != 0 || (holiday == 0 && opening.schedule[s] != 0);
    if (!open) {
        return 0.0f;
    }
    const float share = opening.alwaysOpen != 0 ? 1.0f : opening.percentOpen / 100.0f;
    const float difference = std::fabs(zone.GetIterationAirTemp() - connectedZone->GetIterationAirTemp());
    return share * kOpeningCoefficient * opening.area * std::sqrt(difference * opening.height);
}

// The air transferred in enters as supply air with the other zone's temperature, CO2 and
// moisture; the air transferred out leaves as extract air at this zone's. Returns the flow in
// [m³/h].
float CZoneConnection::AddTransfer(CZone& zone, const CZone& other, std::size_t q, std::size_t s,
                                   int holiday) {
    const float f = holiday != 0                ? transfer.offDays
                    : transfer.schedule[s] != 0 ? transfer.operatingHours
                                                : transfer.nonOperatingHours;
    transferFlow[q] = f;
    CZoneStepTerms& terms = zone.GetStepTerms();
    if (transfer.direction == 0) {
        terms.supplyFlow += f;
        terms.transferredIn += f;
        AddCarriedAir(terms, other, f, q);
        return f;
    }
    terms.extractFlow += f;
    terms.ventilationConductance += kAirHeatCapacity * f;
    return 0.0f;
}

// The air exchanged both ways brings the other zone's heat, CO2 and moisture; the construction
// its heat, through a window to the air, else to the heat-storing layer.
void CZoneConnection::AddExchange(CZone& zone, CZone& other, float flow, float transferredIn,
                                  std::size_t q) const {
    const float otherAir = other.GetIterationAirTemp();
    CZoneStepTerms& terms = zone.GetStepTerms();
    terms.airHeatFlows[0] += kAirHeatCapacity * flow * otherAir;
    terms.airHeatFlows[1] += kAirHeatCapacity * transferredIn * otherAir;
    terms.transferConductance += kAirHeatCapacity * flow;
    terms.flowToOtherZones += flow;
    AddCarriedAir(terms, other, flow, q);
    if (type == kWindow) {
        terms.airHeatFlows[0] += windowConductance * otherAir;
    } else {
        terms.massHeatFlows[0] += GetInnerConductance() * other.GetIterationMassTemp();
    }
}

int CZoneConnection::HasAirTransfer() const {
    return transfer.overflow != 0 && transfer.direction == 0 ? 1 : 0;
}

std::string CZoneConnection::GetOtherZoneName() const {
    return connectedZone != nullptr ? connectedZone->GetNameText() : std::string();
}
