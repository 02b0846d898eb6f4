// reference/OldNewClimate.cpp: reading the older location record to its end.
#include "reference/OldNewClimate.h"

#include "platform/Archive.h"
#include "reference/ClimateCalendar.h"
#include "reference/EmbeddedRecords.h"

namespace {

constexpr std::size_t kFloatsPerHour = 10;
constexpr std::size_t kFloatsPerDay = kHoursPerDay * kFloatsPerHour;
// Fourteen (CO2, albedo) pairs, then the hours of the year: the same bytes as the current year.
constexpr std::size_t kFloatsPerYear = 14 * 2 + kDaysPerYear * kFloatsPerDay;
// The design winter and summer days, 24 hourly records each.
constexpr std::size_t kDesignDays = 2;

} // namespace

const CRuntimeClass COldNewClimate::runtimeClass{"COldNewClimate", 1, &CObject::runtimeClass,
                                                 &CreateObject<COldNewClimate>};

void COldNewClimate::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    ar >> name;
    SkipFloats(ar, 2); // latitude, longitude
    SkipFloats(ar, kFloatsPerYear);
    SkipFloats(ar, kDesignDays * kFloatsPerDay);
}
