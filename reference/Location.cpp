// reference/Location.cpp: reading the older location record to its end.
#include "reference/Location.h"

#include "platform/Archive.h"
#include "reference/EmbeddedRecords.h"

namespace {

// Reads an older location record to its end, keeping the name and the daylight saving and dropping
// the rest. The order and counts are the record's layout: one value too many or too few would
// misplace whatever is read after it.
constexpr int kMonthBlocks = 12;
constexpr std::size_t kFloatsPerMonthBlock = 12;
constexpr std::size_t kFloatsAfterMonths = 16;
constexpr std::size_t kFloatPairs = 25;

} // namespace

const CRuntimeClass CLocation::runtimeClass{"CLocation", 1, &CDatabaseItem::runtimeClass,
                                            &CreateObject<CLocation>};

void CLocation::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    SetName(ar.ReadString());
    daylightSaving.Serialize(ar);
    for (int m = 0; m < kMonthBlocks; ++m) {
        SkipFloats(ar, kFloatsPerMonthBlock);
        SkipTime(ar);
        SkipTime(ar);
    }
    SkipFloats(ar, kFloatsAfterMonths);
    SkipTime(ar);
    SkipTime(ar);
    ar.ReadFloat();
    ar.ReadInt();
    SkipFloats(ar, 2);
    ar.ReadInt();
    // 25 pairs, so 50 floats.
    SkipFloats(ar, 2 * kFloatPairs);
}
