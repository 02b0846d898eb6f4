// services/HeatingRun.cpp: the room heating in a run: the zone's set-point profile of the month, the
// power it delivers, and its pump energy at the end of a year run.
#include "services/Heating.h"

#include "model/NormValues.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"
#include "services/GainProfile.h"

// The zone reports the installed power of a design winter day.
void CHeating::InitWinterRun(IZoneRun& run) {
    if (CZone* zone = ZoneOf(*this)) {
        zone->GetRunSums().installedRoomHeating += zone->GetFloorArea() * values.unit.capacity;
    }
    StartMonth(run);
}

void CHeating::InitSummerRun(IZoneRun& run) {
    StartMonth(run);
}

// The design days leave the pump's notes as they were.
void CHeating::InitYearRun(IZoneRun& run, int) {
    runState.Clear();
    StartMonth(run);
}

// Operating quarter hours take the set's operating-time set point, the others and non-operating
// days the other one; summer time reads the schedule four quarter hours ahead.
void CHeating::StartMonth(IZoneRun& run) {
    CZone* zone = ZoneOf(*this);
    if (zone == nullptr) {
        return;
    }
    const CHeatingSet set = GetMonthSet(run, *zone);
    CZoneSetPoints& setPoints = zone->GetSetPoints();
    for (int q = 0; q < kSlotsPerDay; ++q) {
        const bool operating = set.schedule[CZone::ShiftedSlot(run, q)] != 0;
        setPoints.heating[static_cast<std::size_t>(q)] = operating ? set.setPointOn : set.setPointOff;
    }
    setPoints.heatingOff = set.setPointOff;
    zone->SetHeatingElement(this);
}

// The category's values in normative mode; the summer strategy's in its months, both ends
// included and wrapping over the new year.
CHeatingSet CHeating::GetMonthSet(const IZoneRun& run, const CZone& zone) const {
    const CProject* project = ProjectOf(*this);
    if (zone.IsNormativeMode() != 0 && project != nullptr) {
        const CNormHeatingValues norm = project->GetNormHeatingValues();
        return {norm.setPointOn, norm.setPointOff, norm.schedule};
    }
    const CHeatingValues& v = values;
    if (v.summerStrategy != 0 &&
        IsMonthInRange(run.GetRunMonth(), v.firstSummerMonth, v.lastSummerMonth) != 0) {
        return {v.summerSetPointOn, v.summerSetPointOff, v.summerSchedule};
    }
    return {v.setPointOn, v.setPointOff, v.schedule};
}

float CHeating::DeliverPower(IZoneRun& run, float power) {
    CZone* zone = ZoneOf(*this);
    return zone != nullptr ? runState.Deliver(run, *zone, values.unit, power, 1.0f) : 0.0f;
}

// The start of the year is a day outside operating time when the zone does not operate on 1
// January or the schedule starts outside operating time.
float CHeating::GetDaySetPoint() const {
    const CZone* zone = ZoneOf(*this);
    const bool offDay = zone != nullptr && zone->IsNonOperatingDay(0) != 0;
    return offDay || values.schedule[0] == 0 ? values.setPointOff : values.setPointOn;
}

// The heating water cools from the supply to the return temperature.
void CHeating::AddMonthlyPumpEnergy(CZoneEnergyRecords& records) {
    runState.AddPumpEnergy(records, values.unit, values.unit.supplyTemp - values.unit.returnTemp);
}
