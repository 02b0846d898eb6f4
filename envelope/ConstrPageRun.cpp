// envelope/ConstrPageRun.cpp: what a construction gives its zone at a run start: heat capacity, storing area,
// inner conductance.
#include "envelope/ConstrPage.h"

#include "model/ElementDocument.h"
#include "model/Expert.h"
#include "model/TypeCodeCasts.h"
#include "model/Zone.h"

#include <limits>

// Gives the zone this construction's heat storage at the start of a summer, winter or year run,
// and works out the inner conductance the construction keeps. All three run starts go through
// InitZoneCoefficients, which does nothing without a zone. The zone's sums are added to, not set,
// so a second call within one run would count the construction twice.
void CConstrPage::InitSummerRun(IZoneRun&) {
    InitZoneCoefficients();
}

void CConstrPage::InitWinterRun(IZoneRun&) {
    InitZoneCoefficients();
}

void CConstrPage::InitYearRun(IZoneRun&, int) {
    InitZoneCoefficients();
}

void CConstrPage::InitZoneCoefficients() {
    InitZoneCoefficients(area);
}

void CConstrPage::InitZoneCoefficients(float storingArea) {
    CZone* zone = GetZone();
    if (zone == nullptr) {
        return;
    }
    AddStorage(*zone, storingArea);
    const float r = InnerResistance(surfaceResistance, 1.0f / GetAccLayerConductance(), surfaceResistance);
    // An infinite resistance gives a conductance of 0 here, so a construction without U-value
    // needs no case of its own.
    innerConductance = (1.0f / r) * storingArea;
}

CZone* CConstrPage::GetZone() const {
    return ZoneOf(*this);
}

void CConstrPage::AddStorage(CZone& zone, float storingArea) {
    AddStorage(zone, storingArea, GetHeatCapacity());
}

void CConstrPage::AddStorage(CZone& zone, float storingArea, float c) {
    CZoneNetwork& network = zone.GetNetwork();
    network.capacitySum += c * storingArea;
    // The square sum weights each capacity by itself: 10 Wh/(m²K) over 20 m² adds 200 to the first
    // sum and 2000 to this one.
    network.capacitySquareSum += c * c * storingArea;
    zone.GetRunSums().constructionArea += storingArea;
    zone.RegisterConstruction(*this);
}

// A construction without U-value passes no heat: its resistance is infinite.
float CConstrPage::InnerResistance(float first, float second, float minimum) const {
    const float u = GetUValue();
    // Written as a negated comparison so that a NaN U-value also ends here.
    if (!(u > 0.0f)) {
        return std::numeric_limits<float>::infinity();
    }
    // With 0.13 and 0.10 taken off and a minimum of 0.13, U 0.2 gives 5 - 0.23 = 4.77, while U 5
    // gives 0.2 - 0.23, below zero, and is raised to 0.13.
    float r = 1.0f / u - first - second;
    if (minimum > r) {
        r = minimum;
    }
    return r;
}

float CConstrPage::GetAccLayerConductance() const {
    return GetDocument() != nullptr ? GetDocument()->GetExpert().GetAccLayerConductance()
                                    : CExpert().GetAccLayerConductance();
}
