// Points in time: the fixed CET/CEST zone and the two stored forms.
#include "platform/Time.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <limits>

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;

// 2025-01-01 00:00:00 UTC.
constexpr std::int64_t kStartOf2025 = 1735689600;

// Folds all seven fields into one string, so a single comparison checks the date, the time and the
// weekday, and a failure prints both in full.
std::string Show(const CTimeFields& f) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d dow %d", f.year, f.month, f.day, f.hour,
                  f.minute, f.second, f.dayOfWeek);
    return text;
}

TEST(Time, ShowsCentralEuropeanTimeAroundTheChanges) {
    struct Case {
        const char* name;
        std::int64_t utc;
        int offset;
        const char* local;
    };
    // Summer time 2025 runs from 2025-03-30 01:00 UTC to 2025-10-26 01:00 UTC.
    constexpr std::int64_t kSpring = 1743296400;
    constexpr std::int64_t kAutumn = 1761440400;
    // The weekday counts from Sunday as 0: 2025-01-01 was a Wednesday, hence dow 3. The pairs on
    // each side of a change are one second apart in UTC, while the clock jumps from 01:59:59 to
    // 03:00:00 or back from 02:59:59 to 02:00:00.
    const Case cases[] = {
        {"epoch", 0, 3600, "1970-01-01 01:00:00 dow 4"},
        {"new year 2025", kStartOf2025, 3600, "2025-01-01 01:00:00 dow 3"},
        {"last second of winter time", kSpring - 1, 3600, "2025-03-30 01:59:59 dow 0"},
        {"first second of summer time", kSpring, 7200, "2025-03-30 03:00:00 dow 0"},
        {"midsummer", 1750500000, 7200, "2025-06-21 12:00:00 dow 6"},
        {"last second of summer time", kAutumn - 1, 7200, "2025-10-26 02:59:59 dow 0"},
        {"first second of winter time again", kAutumn, 3600, "2025-10-26 02:00:00 dow 0"},
        {"before 1970", -86400, 3600, "1969-12-31 01:00:00 dow 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CTime time(c.utc);
        EXPECT_EQ(time.GetLocalOffset(), c.offset);
        EXPECT_EQ(Show(time.GetLocal()), c.local);
    }
}

TEST(Time, LocalFieldsOfEveryHourOf2025LeadBackToTheirInstant) {
    for (std::int64_t hour = 0; hour < 8760; ++hour) {
        // The 17 minutes and 5 seconds keep every sample off the full hour, so lost minutes or
        // seconds would show. The last sample, 23:17:05 UTC on 31 December, is already 2026 on the
        // local clock.
        const CTime time(kStartOf2025 + hour * 3600 + 17 * 60 + 5);
        const CTimeFields f = time.GetLocal();
        const CTime back = CTime::FromLocal(f.year, f.month, f.day, f.hour, f.minute, f.second);
        // Holds for one sample only, 00:17:05 UTC. The 01:17:05 UTC sample shows the same fields
        // at offset 3600 and must lead back exactly.
        if (f.month == 10 && f.day == 26 && f.hour == 2 && time.GetLocalOffset() == 7200) {
            // The clock shows 02:17 twice that night; the fields are read as the later, standard time.
            EXPECT_EQ(back.GetTime(), time.GetTime() + 3600);
            continue;
        }
        ASSERT_EQ(back.GetTime(), time.GetTime()) << Show(f);
    }
}

TEST(Time, ReadsTheSkippedSpringHourAsStandardTime) {
    // 02:30 does not exist on this day. Taken at the standard offset of one hour it is 01:30 UTC,
    // half an hour into summer time, so it shows as 03:30.
    const CTime time = CTime::FromLocal(2025, 3, 30, 2, 30, 0);
    EXPECT_EQ(time.GetTime(), 1743298200); // 01:30 UTC
    EXPECT_EQ(Show(time.GetLocal()), "2025-03-30 03:30:00 dow 0");
}

TEST(Time, StoresTheMarkerAndSixtyFourBits) {
    CTime time(0x0102030405);
    CArchive out;
    SerializeTime(out, time);
    // The marker 0x8000000A comes first, then the 64-bit value, both with the lowest byte first:
    // twelve bytes in all.
    EXPECT_EQ(out.GetBytes(),
              (Bytes{0x0A, 0x00, 0x00, 0x80, 0x05, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x00}));

    CClassRegistry registry;
    CArchive in(out.GetBytes(), registry);
    CTime loaded;
    SerializeTime(in, loaded);
    EXPECT_EQ(loaded, time);
    EXPECT_EQ(in.BytesLeft(), 0u);
}

TEST(Time, LoadsTheOlderThirtyTwoBitFormSignExtended) {
    struct Case {
        Bytes bytes;
        std::int64_t seconds;
    };
    // Without the marker, the first four bytes are themselves the signed seconds, so 0xFFFFFFFF
    // loads as -1 and not as 4294967295.
    const Case cases[] = {
        {{0x00, 0x00, 0x00, 0x00}, 0},
        {{0x80, 0xF4, 0x73, 0x67}, 1735652480},
        {{0xFF, 0xFF, 0xFF, 0x7F}, 0x7FFFFFFF},
        {{0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {{0x00, 0x00, 0x00, 0x80}, -2147483648LL},
        {{0x0B, 0x00, 0x00, 0x80}, -2147483637LL}, // next to the marker, still a bare value
    };
    CClassRegistry registry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        CArchive in(c.bytes, registry);
        // A start value that no case expects, so a load that leaves the object untouched fails.
        CTime loaded(12345);
        SerializeTime(in, loaded);
        EXPECT_EQ(loaded.GetTime(), c.seconds);
        EXPECT_EQ(in.BytesLeft(), 0u);
    }
}

TEST(Time, RefusesACutOffTime) {
    // The first case ends inside the leading four bytes, the second after a whole marker with
    // three of the eight value bytes.
    const Bytes cases[] = {{0x0A, 0x00}, {0x0A, 0x00, 0x00, 0x80, 0x01, 0x02, 0x03}};
    CClassRegistry registry;
    for (const Bytes& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        CArchive in(bytes, registry);
        CTime loaded(7);
        EXPECT_THROW(SerializeTime(in, loaded), CArchiveException);
        // A failed load leaves the old value in place, not a half-read one.
        EXPECT_EQ(loaded.GetTime(), 7);
    }
}

} // namespace

namespace {

// A damaged file may hold any 64-bit time: the fields stay a valid clock time without overflow.
TEST(Time, FarTimesKeepValidFields) {
    // At the maximum, adding the local offset of an hour or more no longer fits in 64 bits.
    for (const std::int64_t t : {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(),
                                 std::int64_t{-1}, std::int64_t{1} << 62}) {
        SCOPED_TRACE(t);
        const CTimeFields local = CTime(t).GetLocal();
        EXPECT_GE(local.hour, 0);
        EXPECT_LT(local.hour, 24);
        EXPECT_GE(local.month, 1);
        EXPECT_LE(local.month, 12);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
