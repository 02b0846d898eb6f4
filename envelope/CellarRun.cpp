// envelope/CellarRun.cpp: the cellar in a run: what floor and walls give the zone at the start, the
// ground's loss at the start and every month start, and the basement's coefficients.
#include "envelope/Cellar.h"

#include "envelope/GroundRun.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"

namespace {

// Convective heat-transfer coefficients in the run's copy of the expert values.
constexpr int kWallCoefficient = 0;
constexpr int kFloorCoefficient = 2;

// The basement's heat wave lags one month behind the outdoor air's.
constexpr int kPhaseShift = 1;

} // namespace

void CCellar::InitSummerRun(IZoneRun& run) {
    InitRun(run);
}

void CCellar::InitWinterRun(IZoneRun& run) {
    InitRun(run);
}

void CCellar::InitYearRun(IZoneRun& run, int) {
    InitRun(run);
}

// The floor's inner conductance is computed by the base but not given to the zone: the ground's
// coefficients take its place.
void CCellar::InitRun(IZoneRun& run) {
    InitZoneCoefficients();
    CZone* zone = GetZone();
    if (zone == nullptr) {
        return;
    }
    CZoneNetwork& network = zone->GetNetwork();
    const float wallArea = GetWallArea();
    AddStorage(*zone, wallArea, GetWallHeatCapacity());
    if (IsHeatedZone(*zone)) {
        AddMonthlyLoss(run);
    } else {
        network.hMassOutdoor += GetCoefficients().steady;
    }
    const CRunExpertValues& expert = run.GetExpertValues();
    network.hAirSurface +=
        expert.heatTransfer[kFloorCoefficient] * GetArea() + expert.heatTransfer[kWallCoefficient] * wallArea;
}

void CCellar::StartMonth(IZoneRun& run) {
    AddMonthlyLoss(run);
}

void CCellar::AddMonthlyLoss(IZoneRun& run) {
    CZone* zone = GetZone();
    if (zone == nullptr || !IsHeatedZone(*zone)) {
        return;
    }
    const CBasementCoefficients k = GetCoefficients();
    periodicCoefficient = k.periodic;
    steadyCoefficient = k.steady;
    AddMonthlyGroundLoss(run, *zone, periodicCoefficient, steadyCoefficient, kPhaseShift);
}

CBasementCoefficients CCellar::GetCoefficients() const {
    CHeatedBasement basement;
    basement.area = GetArea();
    basement.perimeter = inputs.wallLength;
    basement.wallThickness = inputs.wallThickness;
    basement.depth = inputs.wallHeight;
    basement.conductivity = inputs.ground.GetConductivity();
    basement.heatCapacity = inputs.ground.GetHeatCapacity();
    basement.floorU = GetUValue();
    basement.wallU = GetWallUValue();
    return BasementCoefficients(basement);
}
