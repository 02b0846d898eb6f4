// A zone with room heating or local cooling for the tests of both, and a run in a chosen month.
#pragma once

#include "ServicesTestSupport.h"

#include "services/Cooling.h"
#include "services/Heating.h"

namespace services_test {

// A zone of 50 m² of a project of `category` whose days are all operating days, with one element
// of `Unit` (CHeating or CCooling), and a year run in January with power limits.
template <class Unit> struct CUnitZone {
    explicit CUnitZone(int category = 3)
        : f(category), zone(f.AddZone("Sone", 50.0f)), unit(Unit::Create(&f.document, zone, -1)) {
        CZoneValues zoneValues = zone.GetValues();
        zoneValues.monthMasks.fill(0);
        zoneValues.ownOperatingDays = 1;
        zone.SetValues(zoneValues);
        run.kind = RunKind::Year;
    }
    template <class Values> void Change(void (*edit)(Values&)) {
        Values values = unit.GetValues();
        edit(values);
        unit.SetValues(values);
    }
    const CZoneSetPoints& SetPoints() { return zone.GetSetPoints(); }

    CServicesFixture f;
    CZone& zone;
    Unit& unit;
    zone_run::CTestZoneRun run;
};

} // namespace services_test
