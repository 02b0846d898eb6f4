// A box zone for the run tests: one zone in a project with one construction double, and a run.
#pragma once

#include "ZoneRunDoubles.h"
#include "ZoneTestSupport.h"

#include <cmath>

namespace zone_run {

// 25 m² floor, 60 m³ of air, furniture of 10 Wh/(m²K) of its own, airtight and without thermal
// bridges unless a test says otherwise, starting at 20 °C; one construction of 40 m² (surface
// 100 W/K, layer 10 W/K to outdoor air, 30 Wh/(m²K)). The run is a design winter day at 0 °C.
struct CBoxZone {
    explicit CBoxZone(int category = 3) : fixture(category), zone(fixture.AddZone("Boks")) {
        CZoneValues values = zone.GetValues();
        values.floorArea = 25.0f;
        values.volume = 60.0f;
        values.leakageN50 = 0.0f;
        values.thermalBridgeKind = 0;
        values.normThermalBridge = 0.0f;
        values.ownFurniture = 1;
        values.furnitureCapacity = 10.0f;
        zone.SetValues(values);
        zone.SetStartTemperature(0, 20.0f);
        zone.SetStartTemperature(1, 20.0f);
        envelope = &AddDouble<CEnvelopeDouble>(zone);
        run.SetConstantClimate(0.0f);
    }
    void SetValue(float CZoneValues::*field, float value) {
        CZoneValues values = zone.GetValues();
        values.*field = value;
        zone.SetValues(values);
    }

    testing_zone::CZoneFixture fixture;
    CZone& zone;
    CEnvelopeDouble* envelope = nullptr;
    CTestZoneRun run;
};

// Conductance of paths in series [W/K].
inline double Series(std::initializer_list<double> conductances) {
    double resistance = 0.0;
    for (const double h : conductances) {
        resistance += 1.0 / h;
    }
    return 1.0 / resistance;
}

inline bool AllFinite(const CDayCurve& curve) {
    for (const float value : curve) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

} // namespace zone_run
