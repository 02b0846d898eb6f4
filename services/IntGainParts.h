// services/IntGainParts.h: where each part of the internal gains keeps its values, for the element's
// own sources.
#pragma once

#include "services/IntGain.h"

#include <array>
#include <cstddef>

using CMonthField = CMonthValues CIntGainValues::*;
using CScheduleField = CMonthSchedules CIntGainValues::*;

// The periods of a scheduled part's values.
namespace GainPeriod {
inline constexpr std::size_t kOn = 0;      // operating time
inline constexpr std::size_t kOff = 1;     // outside operating time
inline constexpr std::size_t kHoliday = 2; // non-operating days
inline constexpr std::size_t kCount = 3;
} // namespace GainPeriod

// A part with a schedule: lighting and equipment (power and heat-gain share) and persons (heat
// gain, no share).
struct CScheduledPart {
    int part;
    std::array<CMonthField, GainPeriod::kCount> value; // [W/m²]
    std::array<CMonthField, GainPeriod::kCount> share; // [%]; null for persons
    CScheduleField schedule;
};

inline constexpr CScheduledPart kLightingPart{
    GainPart::kLighting,
    {&CIntGainValues::lightingOn, &CIntGainValues::lightingOff, &CIntGainValues::lightingHoliday},
    {&CIntGainValues::lightingShareOn, &CIntGainValues::lightingShareOff,
     &CIntGainValues::lightingShareHoliday},
    &CIntGainValues::lightingSchedule};

inline constexpr CScheduledPart kEquipmentPart{
    GainPart::kEquipment,
    {&CIntGainValues::equipmentOn, &CIntGainValues::equipmentOff, &CIntGainValues::equipmentHoliday},
    {&CIntGainValues::equipmentShareOn, &CIntGainValues::equipmentShareOff,
     &CIntGainValues::equipmentShareHoliday},
    &CIntGainValues::equipmentSchedule};

inline constexpr CScheduledPart kPersonsPart{
    GainPart::kPersons,
    {&CIntGainValues::personsOn, &CIntGainValues::personsOff, &CIntGainValues::personsHoliday},
    {nullptr, nullptr, nullptr},
    &CIntGainValues::personsSchedule};

// The three schedules, lighting, equipment, persons.
inline constexpr std::array<CScheduleField, 3> kScheduleFields{
    &CIntGainValues::lightingSchedule, &CIntGainValues::equipmentSchedule, &CIntGainValues::personsSchedule};

// The month a part's values are read from for run month `month`.
inline std::size_t PartMonth(const CIntGainValues& values, int part, int month) {
    return MonthInUse(values.perMonth[static_cast<std::size_t>(part)], month);
}

inline bool IsUsed(const CIntGainValues& values, int part) {
    return values.used[static_cast<std::size_t>(part)] != 0;
}

// The 21 monthly values in the order of a stored form: the archive puts each part's values
// outside operating time before those in operating time, the clipboard text the other way round.
inline constexpr std::size_t kStoredMonthValues = 21;
constexpr std::array<CMonthField, kStoredMonthValues> StoredMonthFields(bool operatingTimeFirst) {
    std::array<CMonthField, kStoredMonthValues> fields{};
    std::size_t i = 0;
    const auto addPeriods = [&](const std::array<CMonthField, GainPeriod::kCount>& periods) {
        fields[i++] = periods[operatingTimeFirst ? GainPeriod::kOn : GainPeriod::kOff];
        fields[i++] = periods[operatingTimeFirst ? GainPeriod::kOff : GainPeriod::kOn];
        fields[i++] = periods[GainPeriod::kHoliday];
    };
    addPeriods(kLightingPart.value);
    addPeriods(kLightingPart.share);
    addPeriods(kEquipmentPart.value);
    addPeriods(kEquipmentPart.share);
    for (const CMonthField field :
         {&CIntGainValues::tapWaterOn, &CIntGainValues::tapWaterOff, &CIntGainValues::tapWaterShareOn,
          &CIntGainValues::tapWaterShareOff, &CIntGainValues::vapourOn, &CIntGainValues::vapourOff}) {
        fields[i++] = field;
    }
    addPeriods(kPersonsPart.value);
    return fields;
}
