// services/CoolingRun.cpp: the local cooling in a run: the zone's set-point profile of the month, when it
// operates, the power it removes, and its pump energy at the end of a year run.
#include "services/Cooling.h"

#include "model/BuildingCategories.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"
#include "services/GainProfile.h"

namespace {

// Dwellings and kindergartens (categories 0 to 2) keep their own cooling in normative runs.
constexpr int kLastOwnCoolingCategory = 2;

} // namespace

// The zone reports the installed power of a design summer day.
void CCooling::InitSummerRun(IZoneRun& run) {
    if (CZone* zone = ZoneOf(*this)) {
        zone->GetRunSums().installedRoomCooling += zone->GetFloorArea() * values.unit.capacity;
    }
    StartMonth(run);
}

void CCooling::InitWinterRun(IZoneRun& run) {
    BuildDayProfile(run);
}

// The design days leave the pump's notes as they were.
void CCooling::InitYearRun(IZoneRun& run, int) {
    runState.Clear();
    BuildDayProfile(run);
}

void CCooling::StartMonth(IZoneRun& run) {
    BuildDayProfile(run);
}

// Outside the month window and outside the schedule the set point is 1000 °C, which never cools;
// summer time reads the schedule four quarter hours ahead. The element registers in every case.
void CCooling::BuildDayProfile(IZoneRun& run) {
    CZone* zone = ZoneOf(*this);
    if (zone == nullptr) {
        return;
    }
    CZoneSetPoints& setPoints = zone->GetSetPoints();
    if (UsesStandardSetPoint(*zone) != 0) {
        setPoints.cooling.fill(NormValue::kCoolingSetPoint);
        setPoints.coolingOff = NormValue::kCoolingSetPoint;
    } else if (values.monthWindow == 0 || IsInOperatingMonths(run.GetRunMonth()) != 0) {
        for (int q = 0; q < kSlotsPerDay; ++q) {
            const bool operating = values.schedule[CZone::ShiftedSlot(run, q)] != 0;
            setPoints.cooling[static_cast<std::size_t>(q)] = operating ? values.setPoint : kCoolingOff;
        }
        setPoints.coolingOff = values.noCoolingOnHolidays != 0 ? kCoolingOff : values.setPoint;
    } else {
        setPoints.cooling.fill(kCoolingOff);
        setPoints.coolingOff = kCoolingOff;
    }
    zone->SetCoolingElement(this);
}

int CCooling::UsesStandardSetPoint(const CZone& zone) const {
    const CProject* project = ProjectOf(*this);
    return zone.IsNormativeMode() != 0 && project != nullptr &&
                   project->GetBuildingType() > kLastOwnCoolingCategory
               ? 1
               : 0;
}

int CCooling::IsInOperatingMonths(int month) const {
    const int start = values.startMonth;
    const int stop = values.stopMonth;
    if (start <= stop) {
        return start <= month && month < stop ? 1 : 0;
    }
    return month >= start || month < stop ? 1 : 0;
}

int CCooling::IsOn(float hour, int nonOperatingDay, int month) const {
    if (values.monthWindow != 0 && IsInOperatingMonths(month) == 0) {
        return 0;
    }
    if (values.noCoolingOnHolidays != 0 && nonOperatingDay == 1) {
        return 0;
    }
    const float slot = hour * 4.0f;
    if (!(slot >= 0.0f && slot < static_cast<float>(kSlotsPerDay))) {
        return 0;
    }
    return values.schedule[static_cast<std::size_t>(slot)] != 0 ? 1 : 0;
}

float CCooling::DeliverPower(IZoneRun& run, float demand) {
    CZone* zone = ZoneOf(*this);
    return zone != nullptr ? runState.Deliver(run, *zone, values.unit, demand, -1.0f) : 0.0f;
}

// The cooling water warms from the supply to the return temperature.
void CCooling::AddMonthlyPumpEnergy(CZoneEnergyRecords& records) {
    runState.AddPumpEnergy(records, values.unit, values.unit.returnTemp - values.unit.supplyTemp);
}
