// Stored layout of a location: byte-identical round trip, the marker, the "Oslo" rule, older layouts.
#include "reference/NewClimate.h"

#include "platform/Archive.h"
#include "reference/ClimateDimHour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Pins the stored layout of a location down to single byte offsets. Store and Load pass an object
// through an in-memory archive, FilledLocation supplies recognisable values, and OlderRecord
// writes by hand the layout that Store does not produce. The tests compare whole records, look at
// or alter floats at offsets counted from the end of the name, and check what loading replaces,
// ignores or refuses. Changing the order or size of a stored field breaks the offsets here and the
// reading of existing records alike.
Bytes Store(CObject& object) {
    CArchive ar;
    object.Serialize(ar);
    return ar.GetBytes();
}

// Loads `bytes` into a new location; the archive must be read to its end.
std::unique_ptr<CNewClimate> Load(const Bytes& bytes) {
    const CClassRegistry registry;
    CArchive ar(bytes, registry);
    auto location = std::make_unique<CNewClimate>();
    location->Serialize(ar);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    return location;
}

// Copies the bytes out because the name's length shifts the fields, so a float may start at an
// unaligned offset.
float FloatAt(const Bytes& bytes, std::size_t offset) {
    float value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// A location with a value in every stored field, all different from the defaults.
std::unique_ptr<CNewClimate> FilledLocation(const std::string& name) {
    auto location = std::make_unique<CNewClimate>();
    location->SetName(name);
    location->SetProtected(1);
    location->SetPosition(63.43f, 10.39f);
    location->SetTimeZone(2.0f);
    CClimateYear& year = location->GetYear();
    for (int d = 0; d < kDaysPerYear; ++d) {
        for (int h = 0; h < kHoursPerDay; ++h) {
            CClimateHour& hour = year.Day(d).hours[h];
            // Runs from 0 to 8759, so temperature (-4 to 4.759) and direct radiation (0 to 875.9)
            // differ from hour to hour, and swapped or shifted hours show up in the comparisons.
            const float base = static_cast<float>(d * 24 + h);
            hour = {};
            hour.temperature = base / 1000.0f - 4.0f;
            hour.relativeHumidity = 70.0f + static_cast<float>(h);
            hour.windSpeed = 1.5f;
            hour.windDirection = 180.0f;
            hour.directNormal = base / 10.0f;
            hour.diffuseHorizontal = 50.0f;
            hour.globalIlluminance = 1000.0f;
            hour.diffuseIlluminance = 500.0f;
            hour.solarAltitude = 10.0f;
            hour.solarAzimuth = -20.0f;
        }
    }
    year.Months().months[3] = {};
    year.Months().months[3].co2 = 410.0f;
    year.Months().months[3].albedo = 0.35f;
    location->GetDesignWinterDay().meanTemperature = -18.5f;
    location->GetDesignWinterDay().maxTime = CTime::FromLocal(2001, 2, 3, 14, 15, 0);
    location->GetDesignSummerDay().n20.maxTemperature = 29.0f;
    return location;
}

// Size of everything after the name's bytes in the current layout.
constexpr std::size_t kFixedPart =
    3 * 4 + 4 + 4 + 24 * 4 + 4 * 4 + 87600 * 4 + (7 * 4 + 12) + (10 * 4 + 2 * 12);

TEST(NewClimateArchive, StoresAndReadsBackByteIdentical) {
    auto location = FilledLocation("Trondheim");
    const Bytes stored = Store(*location);
    // The name takes a length byte and its 9 characters; the fixed part is 350636 bytes, of which
    // 350400 are the hourly floats. The offsets used below rest on this sum.
    ASSERT_EQ(stored.size(), 1 + 9 + kFixedPart);

    auto loaded = Load(stored);
    // Storing the loaded object again also covers the fields that the getters below do not look
    // at.
    EXPECT_EQ(Store(*loaded), stored);
    EXPECT_EQ(loaded->GetName(), "Trondheim");
    EXPECT_EQ(loaded->GetProtected(), 1);
    EXPECT_FLOAT_EQ(loaded->GetLatitude(), 63.43f);
    EXPECT_FLOAT_EQ(loaded->GetTimeZone(), 2.0f);
    EXPECT_FALSE(loaded->IsDifferent(*location));
}

TEST(NewClimateArchive, WritesTheMarkerAndTheHourInStoredOrder) {
    auto location = std::make_unique<CNewClimate>();
    location->SetName("A");
    CClimateHour& first = location->GetYear().Day(0).hours[0];
    // The pointers follow the hour's members and get the values 1 to 10, so each number found in
    // the bytes names its member: 9 is the altitude and 10 the azimuth.
    float* const members[] = {&first.temperature,       &first.relativeHumidity,   &first.windSpeed,
                              &first.windDirection,     &first.directNormal,       &first.diffuseHorizontal,
                              &first.globalIlluminance, &first.diffuseIlluminance, &first.solarAltitude,
                              &first.solarAzimuth};
    for (int i = 0; i < 10; ++i) {
        *members[i] = static_cast<float>(i + 1);
    }
    const Bytes stored = Store(*location);
    // A length byte and the single character "A". From here latitude, longitude, marker, time zone
    // and protected flag take 4 bytes each, 20 in all.
    const std::size_t afterName = 2;
    // The marker stands where the older layout has its time zone, and 1000 is no possible time
    // zone, so the value tells the two layouts apart.
    EXPECT_EQ(FloatAt(stored, afterName + 8), 1000.0f);
    EXPECT_EQ(FloatAt(stored, afterName + 12), 1.0f); // time zone
    const std::size_t sparePairs = afterName + 20 + 24 * 4;
    EXPECT_EQ(FloatAt(stored, sparePairs), 380.0f);
    EXPECT_EQ(FloatAt(stored, sparePairs + 4), 0.2f);
    // temperature, humidity, wind speed, direction, azimuth, altitude, direct, diffuse, illuminances
    const float expected[] = {1, 2, 3, 4, 10, 9, 5, 6, 7, 8};
    // The first hour begins after the four spare floats, 16 bytes on. At i = 4 the azimuth, 10, is
    // expected: both sun angles are stored ahead of the radiation, azimuth first, unlike the order
    // of the pointers.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FloatAt(stored, sparePairs + 16 + 4 * i), expected[i]);
    }
}

TEST(NewClimateArchive, SparePairsReadBackAsTheirFixedValues) {
    auto location = FilledLocation("X");
    Bytes stored = Store(*location);
    const std::size_t sparePairs = 2 + 20 + 24 * 4;
    const float odd = 999.0f;
    // Overwrites the first and the fourth spare float. The equal result shows that loading drops
    // what stood there and storing writes the fixed values again.
    std::memcpy(stored.data() + sparePairs, &odd, 4);
    std::memcpy(stored.data() + sparePairs + 12, &odd, 4);
    EXPECT_EQ(Store(*Load(stored)), Store(*location));
}

TEST(NewClimateArchive, OsloTakesTheFixedPositionWhateverIsStored) {
    struct Case {
        const char* name;
        float latitude;
        float longitude;
    };
    // The name has to match exactly: lower case or a trailing space keeps the stored 60.0 and
    // 11.0, as any other name does.
    const Case cases[] = {
        {"Oslo", 59.92f, 10.75f}, {"oslo", 60.0f, 11.0f}, {"Oslo ", 60.0f, 11.0f}, {"Bergen", 60.0f, 11.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto location = FilledLocation(c.name);
        location->SetPosition(60.0f, 11.0f);
        auto loaded = Load(Store(*location));
        EXPECT_EQ(loaded->GetLatitude(), c.latitude);
        EXPECT_EQ(loaded->GetLongitude(), c.longitude);
    }
}

// The older layout: the time zone where the marker stands now, and two design days in one of
// their older forms.
Bytes OlderRecord(const CNewClimate& location, bool markedDesignDays) {
    CArchive ar;
    // Position and time zone differ from those FilledLocation sets, so the test can tell that they
    // were read from these bytes.
    ar << location.GetName() << 61.0f << 9.0f << -3.0f << std::int32_t{1};
    // Serialises a copy, as the location passed in is const.
    auto year = std::make_unique<CClimateYear>(location.GetYear());
    year->Serialize(ar);
    for (int day = 0; day < 2; ++day) {
        if (markedDesignDays) {
            // The third float tells the two forms apart: 1000 here, 7 in the other form. After it
            // come five floats and a time here, but 24 * 4 = 96 floats there, so a wrong choice
            // misplaces the rest of the record.
            ar << 380.0f << 0.5f << 1000.0f << 0.8f << -25.0f << 3.0f;
            CTime time = CTime::FromLocal(1998, 1, 10, 12, 0, 0);
            SerializeTime(ar, time);
            ar << 0.6f << 4.0f;
        } else {
            ar << 380.0f << 0.5f << 7.0f;
            for (int i = 0; i < 24 * 4; ++i) {
                ar << static_cast<float>(i);
            }
        }
    }
    return ar.GetBytes();
}

TEST(NewClimateArchive, OlderLayoutReadsTimeZoneAndKeepsDefaultDesignDays) {
    const auto source = FilledLocation("Lillehammer");
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked);
        auto loaded = Load(OlderRecord(*source, marked));
        EXPECT_EQ(loaded->GetName(), "Lillehammer");
        EXPECT_EQ(loaded->GetLatitude(), 61.0f);
        EXPECT_EQ(loaded->GetTimeZone(), -3.0f);
        EXPECT_EQ(loaded->GetProtected(), 1);
        EXPECT_FALSE(loaded->GetYear().IsDifferent(source->GetYear()));
        // The stored design days, with -25 among their values, are read past and not taken over;
        // Load has already checked that their bytes were consumed.
        EXPECT_FALSE(loaded->GetDesignWinterDay().IsDifferent(CClimateDimWinterDay()));
        EXPECT_FALSE(loaded->GetDesignSummerDay().IsDifferent(CClimateDimSummerDay()));
    }
}

TEST(NewClimateArchive, TruncatedRecordThrowsWithoutReadingPastTheEnd) {
    const Bytes stored = Store(*FilledLocation("Tromsø"));
    // The lengths stop before the name, inside it, among the monthly values, in the hourly block
    // and one byte before the end.
    for (const std::size_t length :
         {std::size_t{0}, std::size_t{5}, std::size_t{30}, stored.size() / 2, stored.size() - 1}) {
        SCOPED_TRACE(length);
        const Bytes cut(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(length));
        const CClassRegistry registry;
        CArchive ar(cut, registry);
        auto location = std::make_unique<CNewClimate>();
        EXPECT_THROW(location->Serialize(ar), CArchiveException);
    }
}

TEST(NewClimateArchive, DesignDayTimesDecodeInCentralEuropeanTime) {
    // 13:30 on 15 January in Oslo is 12:30 UTC; a host in another zone must still see 13:30.
    const char* const hostZone = std::getenv("TZ");
    // Copied before setenv, which may invalidate the text that getenv points to.
    const std::string savedZone = hostZone != nullptr ? hostZone : "";
    setenv("TZ", "America/Denver", 1);
    // The C library takes up the changed variable here; the location is created afterwards, so its
    // default times are also made under the foreign zone.
    tzset();
    auto location = std::make_unique<CNewClimate>();
    const Bytes stored = Store(*location);
    auto loaded = Load(stored);
    const CTimeFields local = loaded->GetDesignWinterDay().maxTime.GetLocal();
    EXPECT_EQ(local.hour, 13);
    EXPECT_EQ(local.minute, 30);
    EXPECT_EQ(loaded->GetDesignWinterDay().maxTime.GetUtc().hour, 12);
    // 13.5 is 13:30 in decimal hours, the time of the maximum checked above.
    EXPECT_FLOAT_EQ(loaded->GetDesignWinterDay().GetTemperatureAt(13.5f), -17.5f);
    // The zone belongs to the whole process, so later tests would inherit Denver. The checks above
    // are EXPECT and not ASSERT, so a failed one still gets here. The pointer decides, since an
    // empty savedZone cannot tell an unset variable from an empty one.
    hostZone != nullptr ? setenv("TZ", savedZone.c_str(), 1) : unsetenv("TZ");
    tzset();
}

} // namespace

} // namespace TERVAK_TEST_UNIT
