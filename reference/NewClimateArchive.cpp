// reference/NewClimateArchive.cpp: the stored location, its older layout and the "Oslo" position rule.
#include "reference/NewClimate.h"

#include "platform/Archive.h"
#include "reference/ClimateDimHour.h"
#include "reference/EmbeddedRecords.h"

namespace {

// Written after the position: tells the current layout from the older one, whose time zone
// stood in this place.
constexpr float kLayoutMarker = 1000.0f;

} // namespace

void CNewClimate::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << name << latitude << longitude << kLayoutMarker << timeZone << isProtected;
        year.Serialize(ar);
        designWinterDay.Serialize(ar);
        designSummerDay.Serialize(ar);
        return;
    }
    ar >> name;
    const float storedLatitude = ar.ReadFloat();
    const float storedLongitude = ar.ReadFloat();
    // The energy-label and evaluation runs rely on Oslo's position, whatever position an older
    // file carries for a location of that name.
    if (name != kStandardLocationName) {
        SetPosition(storedLatitude, storedLongitude);
    }
    const float marker = ar.ReadFloat();
    const bool currentLayout = marker == kLayoutMarker;
    timeZone = currentLayout ? ar.ReadFloat() : marker;
    ar >> isProtected;
    year.Serialize(ar);
    if (currentLayout) {
        designWinterDay.Serialize(ar);
        designSummerDay.Serialize(ar);
        return;
    }
    SkipLegacyDesignDay(ar);
    SkipLegacyDesignDay(ar);
    designWinterDay = CClimateDimWinterDay();
    designSummerDay = CClimateDimSummerDay();
}

void CNewClimate::SkipLegacyDesignDay(CArchive& ar) {
    constexpr int kHours = 24;
    SkipFloats(ar, 2);
    if (ar.ReadFloat() != kLayoutMarker) {
        for (int h = 0; h < kHours; ++h) {
            CClimateDimHour hour;
            hour.Serialize(ar);
        }
        return;
    }
    SkipFloats(ar, 3);
    SkipTime(ar);
    SkipFloats(ar, 2);
}
