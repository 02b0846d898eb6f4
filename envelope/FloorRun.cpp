// envelope/FloorRun.cpp: the floor in a run: what it gives its zone at the start and at every month start,
// and its ground coefficients.
#include "envelope/Floor.h"

#include "envelope/GroundRun.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"

namespace {

constexpr int kFloorCoefficient = 2; // floors' convective heat-transfer coefficient in the run's copy

} // namespace

void CFloor::InitSummerRun(IZoneRun& run) {
    InitRun(run);
}

void CFloor::InitWinterRun(IZoneRun& run) {
    InitRun(run);
}

void CFloor::InitYearRun(IZoneRun& run, int) {
    InitRun(run);
}

// The summer, winter and year runs start a floor alike. The zone coefficients come first, because
// the branches below read the inner conductance and may replace or scale it. A floor without a
// zone stops there, having no network to add to.
void CFloor::InitRun(IZoneRun& run) {
    InitZoneCoefficients();
    CZone* zone = GetZone();
    if (zone == nullptr) {
        return;
    }
    CZoneNetwork& network = zone->GetNetwork();
    switch (inputs.floorType) {
    case FloorType::kGround:
        if (IsHeatedZone(*zone)) {
            // Below a heated zone the ground loss is a monthly heat flow, so nothing goes into
            // hMassOutdoor here; adding the conductance too would count the loss twice.
            AddMonthlyLoss(run);
        } else {
            // Below an unheated zone the steady ground coefficient replaces the inner conductance
            // and couples the floor's mass to the outdoor node.
            SetInnerConductance(GetGroundHeatLoss());
            network.hMassOutdoor += GetInnerConductance();
        }
        break;
    case FloorType::kUnheatedZone:
        // The factor is multiplied into the stored conductance, so a second pass over the same
        // value would apply it twice.
        SetInnerConductance(GetInnerConductance() * GetHeatLossFactor());
        network.hMassOutdoor += GetInnerConductance();
        break;
    default:
        network.hMassOutdoor += GetInnerConductance();
        break;
    }
    network.hAirSurface += run.GetExpertValues().heatTransfer[kFloorCoefficient] * GetArea();
}

// AddMonthlyLoss itself turns away floors that are not on the ground or not below a heated zone,
// so this can be called for a floor of another type.
void CFloor::StartMonth(IZoneRun& run) {
    AddMonthlyLoss(run);
}

void CFloor::AddMonthlyLoss(IZoneRun& run) {
    CZone* zone = GetZone();
    if (zone == nullptr || inputs.floorType != FloorType::kGround || !IsHeatedZone(*zone)) {
        return;
    }
    const CSlabOnGround slab = GetSlab();
    // Both coefficients are kept in members as well as handed on; they are worked out anew from
    // the current inputs at each call.
    periodicCoefficient = SlabPeriodicCoefficient(slab);
    steadyCoefficient = SlabSteadyCoefficient(slab);
    AddMonthlyGroundLoss(run, *zone, periodicCoefficient, steadyCoefficient, SlabPhaseShift(slab));
}

CSlabOnGround CFloor::GetSlab() const {
    CSlabOnGround slab;
    slab.area = GetArea();
    slab.perimeter = inputs.perimeter;
    slab.foundation = inputs.foundation;
    slab.conductivity = inputs.ground.GetConductivity();
    slab.heatCapacity = inputs.ground.GetHeatCapacity();
    slab.uValue = GetUValue();
    slab.edgeInsulated = inputs.edge.present != 0;
    slab.edgeVertical = inputs.edge.vertical != 0;
    slab.edgeDepth = inputs.edge.depth;
    slab.edgeConductivity = GetEdgeConductivity();
    // Centimetres to metres: 5 cm becomes 0.05. The edge values are filled in even without edge
    // insulation, as the formulas look at edgeInsulated first.
    slab.edgeThickness = GetEdgeThickness() / 100.0f;
    return slab;
}

// For 100 m², perimeter 40 m, foundation 0.3 m, ground 2 W/(mK), U-value 0.2 and no edge
// insulation: b is 5 m, dt is 0.3 + 2/0.2 = 10.3 m, and the result about 15.9 W/K, against 20 for
// U-value times area. A perimeter of 0 gives 0.
float CFloor::GetGroundHeatLoss() const {
    return SlabSteadyCoefficient(GetSlab());
}

float CFloor::GetPeriodicCoefficient() const {
    return SlabPeriodicCoefficient(GetSlab());
}

float CFloor::GetUA() const {
    switch (inputs.floorType) {
    case FloorType::kGround:
        return GetGroundHeatLoss();
    case FloorType::kUnheatedZone:
        // With a U-value of 0.2, a factor of 0.8 and 50 m² the result is 8 W/K, against 10 over
        // outdoor air.
        return GetUValue() * GetHeatLossFactor() * GetArea();
    default:
        return GetUValue() * GetArea();
    }
}
