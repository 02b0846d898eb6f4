// The "Inndata klima" tables of the run reports.
#include "reference/NewClimate.h"

#include "TestRuns.h"
#include "results/Table.h"

#include <gtest/gtest.h>

#include <memory>

namespace TERVAK_TEST_UNIT {

namespace {

// The value column of a two-column table, top to bottom, and its labels.
std::vector<std::string> Column(const CTable& table, int column) {
    std::vector<std::string> values;
    // Row 0 holds the headings, so the values start at row 1 and index 0 of the result is the
    // first data row. A table with headings alone gives an empty vector.
    for (std::int32_t row = 1; row < table.GetRows(); ++row) {
        values.push_back(table.GetCell(row, column));
    }
    return values;
}

TEST(NewClimateTables, SummerTableOfTheLocationsValues) {
    auto location = std::make_unique<CNewClimate>();
    CTestDesignRun run;
    const auto table = location->CreateSummerInputTable(run);
    EXPECT_EQ(table->GetTitle(), "Inndata klima");
    EXPECT_EQ(table->GetCell(0, 0), "Beskrivelse");
    EXPECT_EQ(table->GetCell(0, 1), "Verdi");
    EXPECT_EQ(Column(*table, 0),
              (std::vector<std::string>{"Klimasted", "Breddegrad", "Lengdegrad", "Tidssone", "Klimadata",
                                        "Transmissivitet atmosfære", "Absolutt luftfuktighet",
                                        "Markrefleksjonskoeffisient", "Minimum utetemperatur",
                                        "Maksimum utetemperatur", "Vindhastighet"}));
    EXPECT_EQ(Column(*table, 1),
              (std::vector<std::string>{"Std. klima", "59° 55'", "10° 45'", "GMT + 1", "Fra database", "0,73",
                                        "10 g/kg", "0,20", "15,0 °C", "25,0 °C", "2,4 m/s"}));
    // dimTempType 1 switches the table to the n20 values. The changed humidity of 10.7 proves the
    // source and is rounded to a whole 11; rows 6, 8 and 9 are humidity, minimum and maximum.
    run.dimTempType = 1;
    location->GetDesignSummerDay().n20.humidityRatio = 10.7f;
    const std::vector<std::string> n20 = Column(*location->CreateSummerInputTable(run), 1);
    EXPECT_EQ(n20[6], "11 g/kg");
    EXPECT_EQ(n20[8], "17,0 °C");
    EXPECT_EQ(n20[9], "27,0 °C");
}

TEST(NewClimateTables, OwnValuesOfSummerAndWinterRuns) {
    auto location = std::make_unique<CNewClimate>();
    location->SetName("Denver");
    location->SetPosition(39.83f, -104.65f);
    location->SetTimeZone(-5.0f);
    CTestDesignRun run;
    // climateType 1 takes transmissivity, humidity, ground reflection, temperatures and wind from
    // the run, while name, position and time zone still come from the location. Minutes are
    // truncated: 0.83 · 60 = 49.8 gives 49'.
    run.climateType = 1;
    const std::vector<std::string> summer = Column(*location->CreateSummerInputTable(run), 1);
    EXPECT_EQ(summer,
              (std::vector<std::string>{"Denver", "39° 49'", "-104° -39'", "GMT - 5", "Egendefinerte", "0,80",
                                        "8,5 g/kg", "0,30", "12,0 °C", "28,0 °C", "3,5 m/s"}));
    // A winter run's own curve is mean ∓ amplitude; its humidity has no decimal.
    run.waterExtAir = 8.6f;
    // The run still has climateType 1, so these values are used. They correspond to a mean of -20
    // °C and an amplitude of 4.5 K. The 8.6 g/kg set above rounds to 9.
    run.minTemp = -24.5f;
    run.maxTemp = -15.5f;
    const std::vector<std::string> winter = Column(*location->CreateWinterInputTable(run), 1);
    EXPECT_EQ(winter[6], "9 g/kg");
    EXPECT_EQ(winter[8], "-24,5 °C");
    EXPECT_EQ(winter[9], "-15,5 °C");
}

// The run keeps climateType 0, so its own settings must not appear. The two temperatures lie 2.5 K
// either side of the location's winter mean of -20 °C.
TEST(NewClimateTables, WinterTableOfTheLocationsValues) {
    const auto location = std::make_unique<CNewClimate>();
    CTestDesignRun run;
    EXPECT_EQ(Column(*location->CreateWinterInputTable(run), 1),
              (std::vector<std::string>{"Std. klima", "59° 55'", "10° 45'", "GMT + 1", "Fra database", "0,89",
                                        "1 g/kg", "0,60", "-22,5 °C", "-17,5 °C", "2,0 m/s"}));
}

TEST(NewClimateTables, YearTable) {
    auto location = std::make_unique<CNewClimate>();
    for (int d = 0; d < kDaysPerYear; ++d) {
        for (CClimateHour& hour : location->GetYear().Day(d).hours) {
            // Equal hours make each annual mean the value itself, leaving only the rounding to
            // check: 6.26 becomes 6,3, 110.6 becomes 111 and 3.44 becomes 3,4. Only diffuse
            // radiation is set, so it alone makes up the global mean.
            hour.temperature = 6.26f;
            hour.windSpeed = 3.44f;
            hour.diffuseHorizontal = 110.6f;
        }
    }
    const auto table = location->CreateYearInputTable();
    // One heading row and seven data rows.
    EXPECT_EQ(table->GetRows(), 8);
    EXPECT_EQ(Column(*table, 0)[4], "Årsmiddeltemperatur");
    EXPECT_EQ(Column(*table, 1), (std::vector<std::string>{"Std. klima", "59° 55'", "10° 45'", "GMT + 1",
                                                           "6,3 °C", "111 W/m²", "3,4 m/s"}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
