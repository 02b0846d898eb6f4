// services/PersonsRun.cpp: the occupants' month values and their quarter-hour step.
#include "services/Persons.h"

#include "model/Zone.h"
#include "model/ZoneRun.h"
#include "reference/MonthlySineValue.h"

namespace {

constexpr int kPersonsShare = 2; // index of the expert values' convective share

// The heat of `persons` occupants of `heat` W each, `share` of it convective.
CGainSlot OccupantHeat(float persons, float heat, float share) {
    CGainSlot slot;
    slot.convective = share * persons * heat;
    slot.radiant = (1.0f - share) * persons * heat;
    return slot;
}

} // namespace

void CPersons::InitSummerRun(IZoneRun& run) {
    Prepare(run);
}

void CPersons::InitWinterRun(IZoneRun& run) {
    Prepare(run);
}

void CPersons::InitYearRun(IZoneRun& run, int) {
    Prepare(run);
}

// The evaluation against the building regulations leaves the occupants out; a design winter day
// with a constant internal gain takes the zone's gain instead.
void CPersons::Prepare(IZoneRun& run) {
    profile = {};
    ignored = run.GetRunKind() == RunKind::Evaluation ? 1 : 0;
    if (run.UsesConstantInternalGains() != 0 || ignored != 0) {
        return;
    }
    StartMonth(run);
}

bool CPersons::PerPersonValues(int month, CPersonValues& perPerson) const {
    if (values.ownValues != 0) {
        const CPersonValues& w = values.winter;
        const CPersonValues& s = values.summer;
        perPerson = {
            MonthlySineValue(month, w.heatGain, s.heatGain), MonthlySineValue(month, w.vapour, s.vapour),
            MonthlySineValue(month, w.clothing, s.clothing), MonthlySineValue(month, w.activity, s.activity)};
        return true;
    }
    if (personType == nullptr) {
        return false;
    }
    perPerson = {personType->GetHeatGain(month), personType->GetVapour(month), personType->GetClothing(month),
                 personType->GetActivity(month)};
    return true;
}

// An element without per-person values adds nothing. Schedules are read without the summer-time
// shift.
void CPersons::StartMonth(IZoneRun& run) {
    profile = {};
    CZone* zone = ZoneOf(*this);
    CPersonValues per;
    if (ignored != 0 || zone == nullptr || !PerPersonValues(run.GetRunMonth(), per)) {
        return;
    }
    const float share = ConvectiveShareOf(*this, kPersonsShare);
    const std::size_t b = MonthInUse(values.perMonth, run.GetRunMonth());
    CZoneOccupancy& occupancy = zone->GetOccupancy();
    for (std::size_t j = 0; j < kSlotsPerDay; ++j) {
        const bool on = values.schedule[b][j] != 0;
        const float persons = on ? values.countOn[b] : values.countOff[b];
        if (on) {
            occupancy.occupied[j] = 1;
        }
        occupancy.co2Generation[j] += persons * per.activity * kOccupantCO2;
        occupancy.moistureGeneration[j] += persons * per.vapour;
        profile.slots[j] = OccupantHeat(persons, per.heatGain, share);
    }
    const float holiday = values.countHoliday[b];
    profile.offDay = OccupantHeat(holiday, per.heatGain, share);
    occupancy.co2GenerationOff += holiday * per.activity * kOccupantCO2;
    occupancy.moistureGenerationOff += holiday * per.vapour;
    const float present = values.countOn[b];
    occupancy.AddOccupants(present, per.activity, per.clothing);
}

void CPersons::StepSummer(IZoneRun& run) {
    Step(run);
}

void CPersons::StepWinter(IZoneRun& run) {
    Step(run);
}

void CPersons::StepYear(IZoneRun& run) {
    Step(run);
}

// The zone's standard-values mode does not concern the occupants.
void CPersons::Step(IZoneRun& run) {
    CZone* zone = ZoneOf(*this);
    if (run.UsesConstantInternalGains() != 0 || ignored != 0 || zone == nullptr) {
        return;
    }
    profile.AddToZone(*zone, run.GetQuarterIndex());
}
