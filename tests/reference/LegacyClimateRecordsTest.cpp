// Older climate records of the older programs' files: read to their end, names kept, nothing stored.
#include "reference/Location.h"
#include "reference/OldNewClimate.h"

#include "platform/Archive.h"
#include "platform/Time.h"
#include "reference/ClimateDimHour.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Composes records in two older climate layouts by hand, since storing these types writes nothing,
// and loads them through ReadWhole, which demands that every byte is consumed. The filler floats
// only have to take up the right room; the field counts and the name are what the tests pin down.
// Shortened copies of the same records must throw instead of loading.
void WriteFloats(CArchive& ar, int count) {
    for (int i = 0; i < count; ++i) {
        ar << static_cast<float>(i % 97);
    }
}

void WriteTime(CArchive& ar, bool older) {
    CTime time = CTime::FromLocal(1996, 5, 1, 12, 0, 0);
    if (older) {
        ar << static_cast<std::int32_t>(time.GetTime());
        return;
    }
    SerializeTime(ar, time);
}

Bytes OldNewClimateRecord() {
    CArchive ar;
    ar << "Gardermoen" << 60.2f << 11.1f;
    // That is 28 floats and 365 * 24 * 10 = 87600 hourly ones, followed by 480 more. A reader with
    // another count leaves bytes over or runs off the end.
    WriteFloats(ar, 28 + 365 * 24 * 10);
    WriteFloats(ar, 2 * 24 * 10);
    return ar.GetBytes();
}

// `olderTimes` writes the times in their bare 32-bit form.
Bytes LocationRecord(bool olderTimes) {
    CArchive ar;
    ar << "Fornebu" << std::int32_t{4} << std::int32_t{9} << std::int32_t{30};
    // Two times a month and two after the loop make 26, so a reader that takes the wrong time form
    // loses its place within the first month.
    for (int m = 0; m < 12; ++m) {
        WriteFloats(ar, 12);
        WriteTime(ar, olderTimes);
        WriteTime(ar, olderTimes);
    }
    WriteFloats(ar, 16);
    WriteTime(ar, olderTimes);
    WriteTime(ar, olderTimes);
    ar << 1.0f << std::int32_t{2} << 3.0f << 4.0f << std::int32_t{5};
    WriteFloats(ar, 50);
    return ar.GetBytes();
}

// Reads `object` from `bytes`, which must be consumed exactly.
void ReadWhole(CObject& object, const Bytes& bytes) {
    const CClassRegistry registry;
    CArchive ar(bytes, registry);
    object.Serialize(ar);
    EXPECT_EQ(ar.BytesLeft(), 0u);
}

TEST(LegacyClimateRecords, OldNewClimateYieldsItsName) {
    COldNewClimate record;
    ReadWhole(record, OldNewClimateRecord());
    EXPECT_EQ(record.GetName(), "Gardermoen");
}

TEST(LegacyClimateRecords, LocationYieldsItsNameWithEitherTimeForm) {
    for (const bool olderTimes : {false, true}) {
        SCOPED_TRACE(olderTimes);
        CLocation record;
        ReadWhole(record, LocationRecord(olderTimes));
        EXPECT_EQ(record.GetName(), "Fornebu");
        // None of the integers in the record is 0, so this shows that none of them ends up as the
        // user count.
        EXPECT_EQ(record.GetUserCount(), 0);
    }
}

TEST(LegacyClimateRecords, TruncatedRecordsThrow) {
    const Bytes oldNew = OldNewClimateRecord();
    const Bytes location = LocationRecord(false);
    const CClassRegistry registry;
    // The cuts fall inside the last float, five floats back and 100 floats back. In the location
    // record 400 bytes reach past the closing 50 floats (200 bytes) into the fields before them.
    for (const std::size_t cut : {std::size_t{1}, std::size_t{20}, std::size_t{400}}) {
        SCOPED_TRACE(cut);
        const Bytes first(oldNew.begin(), oldNew.end() - static_cast<std::ptrdiff_t>(cut));
        CArchive firstArchive(first, registry);
        COldNewClimate oldRecord;
        EXPECT_THROW(oldRecord.Serialize(firstArchive), CArchiveException);
        const Bytes second(location.begin(), location.end() - static_cast<std::ptrdiff_t>(cut));
        CArchive secondArchive(second, registry);
        CLocation locationRecord;
        EXPECT_THROW(locationRecord.Serialize(secondArchive), CArchiveException);
    }
}

TEST(LegacyClimateRecords, StoringWritesNothing) {
    COldNewClimate oldRecord;
    CLocation location;
    CClimateDimHour hour;
    CDaylightSaving daylightSaving;
    CObject* const records[] = {&oldRecord, &location, &hour, &daylightSaving};
    for (CObject* record : records) {
        CArchive ar;
        record->Serialize(ar);
        EXPECT_TRUE(ar.GetBytes().empty());
    }
    EXPECT_EQ(daylightSaving.first, 3);
    EXPECT_EQ(daylightSaving.second, 8);
    EXPECT_EQ(daylightSaving.third, 60);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
