// services/IntGainRun.cpp: the internal gains' day profile at run and month start, and their quarter-hour
// step.
#include "services/IntGain.h"

#include "model/Zone.h"
#include "model/ZoneRun.h"
#include "services/IntGainParts.h"

namespace {

// Indexes of the expert values' convective shares.
constexpr int kLightingShare = 0;
constexpr int kEquipmentShare = 1;
constexpr int kPersonsShare = 2;

// What one quarter hour is computed from: the run's month, the zone's floor area [m²] and the
// convective shares [-] of lighting, equipment and persons.
struct CSlotInputs {
    int month = 0;
    float area = 0;
    std::array<float, 3> shares{};
};

// Where a quarter hour's CO2 [mg/h] and vapour [g/h] go, and its occupancy flag (none for the
// non-operating day).
struct CSlotSinks {
    float& co2;
    float& vapour;
    int* occupied;
};

// Lighting or equipment: the power of `period` for the zone, and the part of it that heats.
void AddLoad(CGainSlot& slot, const CIntGainValues& values, const CScheduledPart& part, std::size_t period,
             std::size_t month, float area, float share, int powerCategory, int gainCategory) {
    const float power = area * (values.*part.value[period])[month];
    const float gain = power * (values.*part.share[period])[month] / 100.0f;
    slot.convective += share * gain;
    slot.radiant += (1.0f - share) * gain;
    slot.category[static_cast<std::size_t>(powerCategory)] = power;
    slot.category[static_cast<std::size_t>(gainCategory)] = gain;
}

// Tap water heats the air only; its vapour is given for the whole zone.
void AddTapWater(CGainSlot& slot, const CIntGainValues& values, bool offDay, std::size_t month, float area,
                 CSlotSinks sinks) {
    const float power = area * (offDay ? values.tapWaterOff : values.tapWaterOn)[month];
    const float gain = power * (offDay ? values.tapWaterShareOff : values.tapWaterShareOn)[month] / 100.0f;
    slot.convective += gain;
    slot.category[GainCategory::kTapWaterPower] = power;
    slot.category[GainCategory::kTapWaterGain] = gain;
    sinks.vapour += (offDay ? values.vapourOff : values.vapourOn)[month];
}

// Persons: their heat, and as many occupants as it makes at 95 W each with their CO2 and vapour.
void AddPersons(CGainSlot& slot, const CIntGainValues& values, std::size_t period, std::size_t month,
                float area, float share, CSlotSinks sinks) {
    const float gain = area * (values.*kPersonsPart.value[period])[month];
    slot.convective += share * gain;
    slot.radiant += (1.0f - share) * gain;
    slot.category[GainCategory::kPersonsGain] = gain;
    const float occupants = gain / kOccupantHeat;
    sinks.co2 += occupants * kOccupantCO2;
    sinks.vapour += occupants * kOccupantVapour;
    if (period == GainPeriod::kOn && sinks.occupied != nullptr) {
        *sinks.occupied = 1;
    }
}

// The period of a scheduled part in a quarter hour whose schedule entry is `entry`.
std::size_t PeriodOf(const CIntGainValues& values, const CScheduledPart& part, std::size_t month, bool offDay,
                     std::size_t entry) {
    if (offDay) {
        return GainPeriod::kHoliday;
    }
    return (values.*part.schedule)[month].day[entry] != 0 ? GainPeriod::kOn : GainPeriod::kOff;
}

void FillSlot(CGainSlot& slot, const CIntGainValues& values, const CSlotInputs& in, bool offDay,
              std::size_t entry, CSlotSinks sinks) {
    slot = {};
    struct CLoad {
        const CScheduledPart& part;
        int share;
        int powerCategory;
        int gainCategory;
    };
    for (const CLoad& load :
         {CLoad{kLightingPart, kLightingShare, GainCategory::kLightingPower, GainCategory::kLightingGain},
          CLoad{kEquipmentPart, kEquipmentShare, GainCategory::kEquipmentPower,
                GainCategory::kEquipmentGain}}) {
        if (IsUsed(values, load.part.part)) {
            const std::size_t m = PartMonth(values, load.part.part, in.month);
            AddLoad(slot, values, load.part, PeriodOf(values, load.part, m, offDay, entry), m, in.area,
                    in.shares[static_cast<std::size_t>(load.share)], load.powerCategory, load.gainCategory);
        }
    }
    if (IsUsed(values, GainPart::kTapWater)) {
        AddTapWater(slot, values, offDay, PartMonth(values, GainPart::kTapWater, in.month), in.area, sinks);
    }
    if (IsUsed(values, GainPart::kPersons)) {
        const std::size_t m = PartMonth(values, GainPart::kPersons, in.month);
        AddPersons(slot, values, PeriodOf(values, kPersonsPart, m, offDay, entry), m, in.area,
                   in.shares[kPersonsShare], sinks);
    }
}

} // namespace

void CIntGain::InitSummerRun(IZoneRun& run) {
    StartMonth(run);
}

void CIntGain::InitWinterRun(IZoneRun& run) {
    StartMonth(run);
}

void CIntGain::InitYearRun(IZoneRun& run, int) {
    StartMonth(run);
}

// A design winter day with a constant internal gain, and the runs with the category's standard
// values, take the zone's gains instead.
bool CIntGain::IsLeftToZone(IZoneRun& run, const CZone& zone) {
    return run.UsesConstantInternalGains() != 0 || zone.IsNormativeMode() != 0;
}

// In summer time quarter hour j reads the schedules' entry j + 4, wrapping past midnight.
void CIntGain::StartMonth(IZoneRun& run) {
    CZone* zone = ZoneOf(*this);
    if (zone == nullptr || IsLeftToZone(run, *zone)) {
        return;
    }
    const CSlotInputs in{run.GetRunMonth(),
                         zone->GetFloorArea(),
                         {ConvectiveShareOf(*this, kLightingShare), ConvectiveShareOf(*this, kEquipmentShare),
                          ConvectiveShareOf(*this, kPersonsShare)}};
    const std::size_t shift = run.IsDaylightSaving(in.month) != 0 ? std::size_t{kDaylightSavingShift} : 0;
    CZoneOccupancy& occupancy = zone->GetOccupancy();
    for (std::size_t j = 0; j < kSlotsPerDay; ++j) {
        FillSlot(profile.slots[j], values, in, false, (j + shift) % kSlotsPerDay,
                 {occupancy.co2Generation[j], occupancy.moistureGeneration[j], &occupancy.occupied[j]});
    }
    FillSlot(profile.offDay, values, in, true, 0,
             {occupancy.co2GenerationOff, occupancy.moistureGenerationOff, nullptr});
    if (IsUsed(values, GainPart::kPersons)) {
        occupancy.AddOccupantsWithoutValues(
            in.area * values.personsOn[PartMonth(values, GainPart::kPersons, in.month)] / kOccupantHeat);
    }
}

void CIntGain::StepSummer(IZoneRun& run) {
    Step(run);
}

void CIntGain::StepWinter(IZoneRun& run) {
    Step(run);
}

void CIntGain::StepYear(IZoneRun& run) {
    Step(run);
}

void CIntGain::Step(IZoneRun& run) {
    CZone* zone = ZoneOf(*this);
    if (zone == nullptr || IsLeftToZone(run, *zone)) {
        return;
    }
    profile.AddToZone(*zone, run.GetQuarterIndex());
}
