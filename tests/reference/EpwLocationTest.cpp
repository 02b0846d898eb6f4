// EPW weather years converted to locations: position, hourly values, the sun, and refusal of bad files.
#include "reference/EpwLocation.h"

#include "platform/FileIO.h"
#include "platform/Numbers.h"
#include "reference/NewClimate.h"
#include "reference/TextLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

// Checks ReadEpwLocation, which turns the text of an EPW weather file into a location holding a
// year of hourly values. Real files for Denver and Chicago come from the shared data folder, and
// the radiation rebuilt from the converted sun positions is compared with the global radiation the
// file itself states. Generated texts cover acceptance and refusal: a bad one yields a null result
// and an error that names the line. A weather file that cannot be read fails the test and gives an
// empty text.
std::string ReadWeatherFile(const char* name) {
    std::string error;
    const auto bytes =
        ReadFileBytes(std::string(TERVAK_SHARED_DIR) + "/data/weather/" + name, 16 * 1024 * 1024, error);
    EXPECT_TRUE(bytes.has_value()) << error;
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

constexpr const char* kDenver = "USA_CO_Denver.Intl.AP.725650_TMY3.epw";
constexpr const char* kChicago = "USA_IL_Chicago-OHare.Intl.AP.725300_TMY3.epw";

// The global horizontal radiation of each month as the file gives it (field 13) [kWh/m²].
std::vector<double> MonthlyGlobalOfTheFile(const std::string& text) {
    std::vector<double> sums(12, 0.0);
    std::size_t pos = 0;
    for (int line = 1; pos < text.size(); ++line) {
        const std::string_view row = NextLine(text, pos);
        // Eight header lines precede the hourly rows, and blank lines may follow them. Empty
        // fields are kept in the split below, so that positions 1 (the month, counted from 1) and
        // 13 stay right.
        if (line <= 8 || row.empty()) {
            continue;
        }
        std::vector<std::string> fields(1);
        for (const char c : row) {
            if (c == ',') {
                fields.emplace_back();
            } else {
                fields.back().push_back(c);
            }
        }
        sums[static_cast<std::size_t>(std::stoi(fields[1]) - 1)] += std::stod(fields[13]) / 1000.0;
    }
    return sums;
}

// The same from the converted location: diffuse + direct normal × sin(altitude) [kWh/m²].
double MonthlyGlobalOfTheLocation(const CNewClimate& location, int month) {
    double sum = 0;
    for (int d = MonthStartDay[month]; d < MonthStartDay[month + 1]; ++d) {
        for (const CClimateHour& hour : location.GetYear().Day(d).hours) {
            // The year stores the altitude in degrees, so it is converted for std::sin. The sine
            // is not cut off at zero: direct radiation in an hour with the sun below the horizon
            // would lower the sum.
            sum += hour.diffuseHorizontal + hour.directNormal * std::sin(hour.solarAltitude * 0.017453298);
        }
    }
    return sum / 1000.0;
}

TEST(EpwLocation, ReadsPositionAndHourlyValues) {
    std::string error;
    const auto denver = ReadEpwLocation(ReadWeatherFile(kDenver), "Denver", error);
    ASSERT_TRUE(denver) << error;
    EXPECT_EQ(denver->GetName(), "Denver");
    EXPECT_FLOAT_EQ(denver->GetLatitude(), 39.83f);
    EXPECT_FLOAT_EQ(denver->GetLongitude(), -104.65f);
    EXPECT_EQ(denver->GetTimeZone(), -7.0f);
    const CClimateHour& first = denver->GetYear().Day(0).hours[0];
    EXPECT_EQ(first.temperature, -18.0f);
    EXPECT_EQ(first.relativeHumidity, 85.0f);
    EXPECT_EQ(first.directNormal, 0.0f);
    EXPECT_EQ(first.windSpeed, 0.0f);
    EXPECT_LT(first.solarAltitude, -60.0f);
    // Summer afternoon: the sun is high in the south-west.
    const CClimateHour& afternoon = denver->GetYear().Day(171).hours[14];
    EXPECT_GT(afternoon.solarAltitude, 50.0f);
    EXPECT_GT(afternoon.solarAzimuth, 40.0f);
    EXPECT_LT(denver->GetYear().Day(171).hours[9].solarAzimuth, -40.0f);
    // Solar time follows from the azimuth at 15° an hour: 45° west of south gives 45 / 15 + 12 =
    // 15.
    EXPECT_DOUBLE_EQ(denver->GetYear().GetSolarTime(171, 14), afternoon.solarAzimuth / 15.0f + 12.0f);
}

TEST(EpwLocation, SunPositionMakesTheFilesGlobalRadiation) {
    for (const char* file : {kDenver, kChicago}) {
        SCOPED_TRACE(file);
        const std::string text = ReadWeatherFile(file);
        std::string error;
        const auto location = ReadEpwLocation(text, "Test", error);
        ASSERT_TRUE(location) << error;
        const std::vector<double> expected = MonthlyGlobalOfTheFile(text);
        double yearExpected = 0;
        double yearConverted = 0;
        for (int m = 0; m < 12; ++m) {
            SCOPED_TRACE(m);
            const double converted = MonthlyGlobalOfTheLocation(*location, m);
            EXPECT_NEAR(converted, expected[static_cast<std::size_t>(m)],
                        0.03 * expected[static_cast<std::size_t>(m)]);
            yearExpected += expected[static_cast<std::size_t>(m)];
            yearConverted += converted;
        }
        // The year is held to 1 percent against 3 for a month, since deviations of single months
        // may cancel out.
        EXPECT_NEAR(yearConverted, yearExpected, 0.01 * yearExpected);
    }
}

// A small EPW text: the header, then `rows` hourly rows of a mild constant climate.
std::string SyntheticEpw(int rows) {
    std::string text = "LOCATION,Sted,,NOR,x,0,60.0,10.5,1.0,100\n";
    for (int i = 2; i <= 8; ++i) {
        text += "HEADER LINE\n";
    }
    for (int row = 0; row < rows; ++row) {
        const int day = row / 24;
        int month = 0;
        // Finds the month by its first day: day 31 reaches MonthStartDay[1] = 31 and becomes 1
        // February. More than 8760 rows would carry the search past the end of the year.
        while (day >= MonthStartDay[month + 1]) {
            ++month;
        }
        text += FormatString("2001,%d,%d,%d,60,flags,5.5,1.0,70,101000,0,0,300,100,200,50,10000,20000,5000,0,"
                             "180,3.5,5,5\r\n",
                             month + 1, day - MonthStartDay[month] + 1, row % 24 + 1);
    }
    return text;
}

TEST(EpwLocation, AcceptsAWellFormedSmallFile) {
    std::string error;
    const auto location = ReadEpwLocation(SyntheticEpw(8760) + "\n\n", "Sted", error);
    ASSERT_TRUE(location) << error;
    EXPECT_EQ(location->GetYear().Day(364).hours[23].windDirection, 180.0f);
    EXPECT_EQ(location->GetYear().Day(200).hours[5].diffuseIlluminance, 5000.0f);
}

TEST(EpwLocation, RefusesBadFilesNamingTheLine) {
    const std::string good = SyntheticEpw(8760);
    const std::size_t row10 = good.find("2001,1,1,2,"); // line 10
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    std::string missingValue = good;
    missingValue.replace(good.find(",5.5,", row10), 5, ",99.9,");
    std::string wrongDate = good;
    wrongDate.replace(row10, 11, "2001,1,1,3,");
    std::string shortRow = good;
    shortRow.replace(row10, good.find('\n', row10) - row10, "2001,1,1,2,60,flags,5.5");
    const Case cases[] = {
        {"empty", "", "EPW line 1: not an EPW LOCATION line"},
        {"no location", "CITY,Sted\n", "EPW line 1: not an EPW LOCATION line"},
        {"latitude", "LOCATION,Sted,,NOR,x,0,91,10.5,1.0,100\n",
         "EPW line 1: latitude \"91\" is not a number from -90 to 90"},
        {"missing value", missingValue,
         "EPW line 10: dry-bulb temperature \"99.9\" is not a number from -80 to 80"},
        {"wrong date", wrongDate, "EPW line 10: expected the row of month 1, day 1, hour 2"},
        {"short row", shortRow, "EPW line 10: an hourly row needs at least 22 fields"},
        {"too few rows", SyntheticEpw(8759), "EPW line 8768: the file ends before the 8760th hourly row"},
        {"too many rows", SyntheticEpw(8760) + "x\n", "EPW line 8769: more than 8760 hourly rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(ReadEpwLocation(c.text, "Sted", error), nullptr);
        EXPECT_EQ(error, c.message);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
