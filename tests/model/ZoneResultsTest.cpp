// The zone's accumulation of a year run: energy by month and purpose, the heat balance, the
// temperature records and hours, the hourly series and the power classes.
#include "ZoneReportDoubles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace TERVAK_TEST_UNIT {

using namespace zone_report;

namespace {

// Hourly series `index` of `zone`; the test fails when the zone kept none.
const CHourlySeries& Hourly(const CZone& zone, int index) {
    // Series are kept only for runs that need them, so the pointer can be null. ASSERT_NE does not
    // fit here, as it needs a function returning void; the exception ends the calling test as a
    // failure instead of dereferencing null.
    const CHourlySeries* series = zone.GetHourlySeries(index);
    if (series == nullptr) {
        throw std::logic_error("the zone kept no such hourly series");
    }
    return *series;
}

// One year stepped once for all tests of the suite, with independent double sums of the steps'
// powers by month and purpose and of the balance terms.
class ZoneYearResults : public testing::Test {
protected:
    // The lambda runs as StepYear's afterDay, after the day's 96 steps and before AccumulateDay
    // clears the step arrays; read any later, the powers would be gone. It reaches the zone
    // through the static `year`, which must therefore be assigned before Run is called.
    static void SetUpTestSuite() {
        year = std::make_unique<CYearZone>();
        year->Run([](int yearDay) {
            const auto m = static_cast<std::size_t>(MonthNumberOfDay(yearDay) - 1);
            const CZoneStepArrays& a = year->zone.GetStepArrays();
            const CVentilationDayArrays& v = year->ventilation->arrays;
            for (std::size_t q = 0; q < kSlotsPerDay; ++q) {
                const auto& g = a.gainCategory;
                // The order has to match the purpose index of the zone's energy records, because
                // the tests compare entry by entry. The pumps have no step array: their entry
                // stays 0.0 and the energy test works their share out from the pump power.
                const std::array<double, 9> purposes{a.heatingPower[q], v.heatingCoil[q], g[q][2], v.fanPower[q],
                                                     0.0, g[q][0], g[q][1], a.coolingPower[q], v.coolingCoil[q]};
                for (std::size_t p = 0; p < purposes.size(); ++p) {
                    energy[m][p] += purposes[p];
                }
                // Heat to the zone counts positive, cooling and losses negative, so the plain sum
                // of the thirteen entries is what the remainder has to cancel. The order is that
                // of the month balance's terms.
                const std::array<double, 13> terms{a.heatingPower[q], v.heatRecovery[q], v.heatingCoil[q], g[q][5],
                                                   a.fanHeat[q], g[q][3], g[q][4], g[q][6], a.solarGain[q],
                                                   -a.coolingPower[q], -v.coolingCoil[q], -a.infiltrationLoss[q],
                                                   -a.ventilationLoss[q]};
                for (std::size_t t = 0; t < terms.size(); ++t) {
                    balance[m][t] += terms[t];
                }
            }
        });
    }
    static void TearDownTestSuite() { year.reset(); }

    // The relative part leaves room for rounding that grows with the size of the sum, the absolute
    // part for expected values at or near zero. An expected 4380 kWh may be off by about 0.44, an
    // expected 0 by 0.001.
    static void ExpectNear(double actual, double expected) {
        EXPECT_NEAR(actual, expected, 1e-4 * std::fabs(expected) + 1e-3);
    }

    static inline std::unique_ptr<CYearZone> year;
    static inline std::array<std::array<double, 9>, 12> energy{};   // Σ W per quarter hour
    static inline std::array<std::array<double, 13>, 12> balance{}; // Σ W per quarter hour
};

TEST_F(ZoneYearResults, EnergyOfEveryMonthAndPurposeIsTheSumOfTheStepPowersOver4000) {
    const CZoneEnergyRecords& records = year->zone.GetYearResults().energy;
    std::array<double, 9> annual{};
    for (std::size_t m = 0; m < 12; ++m) {
        // The pump power of 40 W set in CYearZone counts around the clock in every month, heating
        // season or not: January gives 40 × 24 × 31 / 1000 = 29.76 kWh.
        const double pumps = 40.0 * 24.0 * kMonthLengths[m] / 1000.0;
        for (std::size_t p = 0; p < 9; ++p) {
            SCOPED_TRACE(testing::Message() << "month " << m << " purpose " << p);
            // A power held for a quarter hour is W × 0.25 h / 1000, so a sum of quarter-hour
            // powers divided by 4000 is kWh: 4000 W in a single step makes 1 kWh.
            const double expected = p == EnergyPurpose::kPumps ? pumps : energy[m][p] / 4000.0;
            ExpectNear(records.monthly[m][p], expected);
            // Adds the expected value and not the zone's record, so the annual figures below are
            // checked independently of the monthly ones.
            annual[p] += expected;
        }
        // This record is the mean power in W, not an energy, and so does not depend on the length
        // of the month.
        EXPECT_FLOAT_EQ(records.monthlyPumpPower[m], 40.0f);
    }
    for (std::size_t p = 0; p < 9; ++p) {
        SCOPED_TRACE(testing::Message() << "purpose " << p);
        ExpectNear(records.annual[p], annual[p]);
    }
    ExpectNear(records.annual[EnergyPurpose::kTotal], std::accumulate(annual.begin(), annual.end(), 0.0));
    // The year has room heating in winter and room cooling in summer.
    EXPECT_GT(records.monthly[0][EnergyPurpose::kRoomHeating], 10.0f);
    // The comparisons above would also hold with zeros on both sides; a lower bound in a winter
    // and a summer month shows that the simulated year really heats and cools.
    EXPECT_GT(records.monthly[6][EnergyPurpose::kRoomCooling], 10.0f);
}

TEST_F(ZoneYearResults, BalanceTermsAreTheStepSumsAndTheRemainderBalancesThem) {
    for (std::size_t m = 0; m < 12; ++m) {
        const CMonthBalance& month = year->zone.GetYearResults().balance[m];
        double sum = 0.0;
        for (std::size_t t = 0; t < 13; ++t) {
            SCOPED_TRACE(testing::Message() << "month " << m << " term " << t);
            ExpectNear(month[t], balance[m][t] / 4000.0);
            // Sums the zone's own terms, not the test's, since the remainder has to close the
            // balance of the values that are stored next to it.
            sum += month[t];
        }
        ExpectNear(month[BalanceTerm::kRemainder], -sum);
    }
}

TEST_F(ZoneYearResults, VentilationSumsAndBuildingProfilesCoverTheWholeYear) {
    CZone& zone = year->zone;
    EXPECT_EQ(year->ventilation->accumulatedDays, kDaysPerYear);
    // The double recovers a constant 500 W over 365 × 96 = 35040 quarter hours, which gives 4380
    // kWh; the 20 W of uncovered heating give 175.2 kWh.
    ExpectNear(zone.GetYearSums().heatRecoveryGain, 500.0 * 35040 / 4000.0);
    ExpectNear(zone.GetYearSums().recoveryShortfall, 20.0 * 35040 / 4000.0);
    // The profiles belong to the run, not to the zone. Each of the 96 entries adds up the power of
    // the same quarter hour over all days, so the whole profile divided by 4000 is the annual
    // energy, and a constant 120 W coil leaves 120 × 365 = 43800 in an entry.
    const CBuildingDayProfiles& profiles = year->run.buildingProfiles;
    const double heating = std::accumulate(profiles.heating.begin(), profiles.heating.end(), 0.0);
    ExpectNear(heating / 4000.0, zone.GetYearResults().energy.annual[EnergyPurpose::kRoomHeating]);
    EXPECT_FLOAT_EQ(profiles.heatingCoil[0], 120.0f * kDaysPerYear);
}

TEST_F(ZoneYearResults, HourlySeriesAreTheMeansOfTheHoursQuarterHours) {
    const CZone& zone = year->zone;
    // The double's coil power, supply temperature and extract flow do not vary, so any hour would
    // serve; hour 4000 lies well inside the year. The tap water check takes 8759, the last hour,
    // to show that the series is filled to its end.
    EXPECT_FLOAT_EQ(Hourly(zone, HourlySeries::kHeatingCoil)[4000], 120.0f);
    EXPECT_FLOAT_EQ(Hourly(zone, HourlySeries::kSupplyTemp)[4000], 18.0f);
    EXPECT_FLOAT_EQ(Hourly(zone, HourlySeries::kExtractFlow)[4000], 100.0f);
    EXPECT_FLOAT_EQ(Hourly(zone, HourlySeries::kTapWater)[8759], 50.0f);
    // Hour 1 of a day: quarter hours 4 to 7 of the day's swing of the categories.
    EXPECT_FLOAT_EQ(Hourly(zone, HourlySeries::kLighting)[24 * 100 + 1], 100.0f + 5.5f);
    double heating = 0.0;
    for (const float power : Hourly(zone, HourlySeries::kHeatingPower)) {
        heating += power;
    }
    // An hourly mean in W held for one hour is the same number of Wh, hence the division by 1000
    // here and not by 4000.
    ExpectNear(heating / 1000.0, year->zone.GetYearResults().energy.annual[EnergyPurpose::kRoomHeating]);
}

TEST_F(ZoneYearResults, TemperatureRecordsHoldEveryQuarterHour) {
    const CZoneYearResults& results = year->zone.GetYearResults();
    // The histograms hold hours, not counts: 35040 quarter hours of 0.25 h make 8760. A
    // temperature left out of the classes or counted twice would change the total.
    for (const CTemperatureHistogram* hours : {&results.airHours, &results.operativeHours}) {
        EXPECT_FLOAT_EQ(std::accumulate(hours->begin(), hours->end(), 0.0f), 8760.0f);
    }
    const CHourlySeries& airTemp = Hourly(year->zone, HourlySeries::kAirTemp);
    for (std::size_t m = 0; m < 12; ++m) {
        SCOPED_TRACE(testing::Message() << "month " << m);
        const CMonthTemperatureBlock& air = results.airTemperature[m];
        // Month starts are days of the year, so 24 turns them into hours, and the range excludes
        // `last`: February runs from 744 up to 1416. The table needs a thirteenth entry, which
        // December reads as its end.
        const auto first = static_cast<std::size_t>(kMonthStarts[m] * 24);
        const auto last = static_cast<std::size_t>(kMonthStarts[m + 1] * 24);
        const auto [low, high] = std::minmax_element(airTemp.begin() + first, airTemp.begin() + last);
        // The records take their extremes from quarter hours, while the series holds hourly means,
        // which smooth peaks. The records may therefore lie outside the hourly range but never
        // inside it.
        EXPECT_LE(air.zoneMin, *low);
        EXPECT_GE(air.zoneMax, *high);
        EXPECT_NEAR(air.dailyMeanSum / kMonthLengths[m],
                    std::accumulate(airTemp.begin() + first, airTemp.begin() + last, 0.0) /
                        static_cast<double>(last - first),
                    0.05);
        EXPECT_EQ(year->zone.GetMonthlyMaxAirTemp(static_cast<int>(m)), air.zoneMax);
    }
}

TEST(ZoneDayAccumulation, TemperatureClassesAreBoundedBelowByWholeDegrees) {
    struct Case {
        float temperature;
        std::size_t expectedClass;
    };
    // The class is the temperature rounded down plus 31, held within 0 to 100: 20.0 gives 51 and
    // 68.99 gives 99. -30.01 rounds down to -31 and so falls in class 0, which takes everything
    // below -30; class 100 takes everything from 69 up.
    for (const Case c : {Case{-30.0f, 1}, Case{-30.01f, 0}, Case{-45.0f, 0}, Case{20.0f, 51}, Case{68.99f, 99},
                         Case{69.0f, 100}, Case{85.0f, 100}}) {
        SCOPED_TRACE(c.temperature);
        // A new zone for every case, so the histograms hold this one day only. The curves have 97
        // entries but the day must count 24 h, so just 96 of them may enter the classes.
        CDayZone day;
        day.SetDay(10);
        day.SetTemperatures(c.temperature, c.temperature);
        day.zone.AccumulateDayProfiles(day.run);
        const CZoneYearResults& results = day.zone.GetYearResults();
        EXPECT_FLOAT_EQ(results.airHours[c.expectedClass], 24.0f);
        EXPECT_FLOAT_EQ(results.operativeHours[c.expectedClass], 24.0f);
        EXPECT_FLOAT_EQ(std::accumulate(results.airHours.begin(), results.airHours.end(), 0.0f), 24.0f);
    }
}

TEST(ZoneDayAccumulation, OccupiedHoursCountOnlyOperatingDaysWithPersonsAndStrictlyAbove26) {
    struct Case {
        float operative;
        float persons;
        std::uint32_t januaryMask;
        float occupied;
        float above26;
    };
    // The 48 occupied quarter hours make 12 h. Exactly 26.0 adds nothing to the hours above 26;
    // without persons the occupied flags count for nothing; and the set bit 10 takes 11 January,
    // day 10 of the year, out of operation.
    for (const Case c : {Case{26.0f, 2.0f, 0, 12.0f, 0.0f}, Case{26.01f, 2.0f, 0, 12.0f, 12.0f},
                         Case{27.0f, 0.0f, 0, 0.0f, 0.0f}, Case{27.0f, 2.0f, 1u << 10, 0.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.operative << " °C, " << c.persons << " persons");
        CDayZone day;
        CZoneValues v = day.zone.GetValues();
        v.monthMasks[0] = c.januaryMask;
        day.zone.SetValues(v);
        day.zone.InitYearRun(day.run, 0);
        day.SetDay(10);
        // The air stays at 22 °C in all cases, so only the operative temperature can bring hours
        // above 26.
        day.SetTemperatures(22.0f, c.operative);
        CZoneOccupancy& occupancy = day.zone.GetOccupancy();
        occupancy.personsSum = c.persons;
        for (std::size_t q = 32; q < 80; ++q) {
            occupancy.occupied[q] = 1;
        }
        day.zone.AccumulateDayProfiles(day.run);
        const CZoneYearResults& results = day.zone.GetYearResults();
        EXPECT_FLOAT_EQ(results.occupiedHours, c.occupied);
        EXPECT_FLOAT_EQ(results.hoursAbove26, c.above26);
        // The histogram of occupied hours must follow the same conditions as the plain total, or
        // the two would disagree in a case that counts nothing.
        EXPECT_FLOAT_EQ(std::accumulate(results.occupiedAirHours.begin(), results.occupiedAirHours.end(), 0.0f),
                        c.occupied);
    }
}

// The last day converts to kWh and carries nothing; the days before carry their end state, and
// the last day of a month starts the next month's records from it.
TEST(ZoneDayAccumulation, OnlyTheLastDayConvertsAndOnlyEarlierDaysCarryTheirEndState) {
    struct Case {
        int yearDay;
        float startAir;   // entry 0 afterwards
        float heatingKwh; // the month's room heating afterwards
    };
    // Day 363 is 30 December: the month still holds the raw sum of 96 × 4000 W, and the 30 °C of
    // entry 96 moves to entry 0. Day 364 is the last: the sum becomes 96 × 4000 / 4000 = 96 kWh
    // and entry 0 keeps its 20 °C.
    for (const Case c : {Case{363, 30.0f, 96.0f * 4000.0f}, Case{364, 20.0f, 96.0f}}) {
        SCOPED_TRACE(c.yearDay);
        CDayZone day;
        day.SetDay(c.yearDay);
        day.SetTemperatures(20.0f, 20.0f);
        day.zone.GetCurves().airTemp[96] = 30.0f;
        day.zone.GetStepArrays().heatingPower.fill(4000.0f);
        day.zone.AccumulateDay(day.run);
        EXPECT_EQ(day.zone.GetCurves().airTemp[0], c.startAir);
        EXPECT_FLOAT_EQ(day.zone.GetYearResults().energy.monthly[11][EnergyPurpose::kRoomHeating], c.heatingKwh);
        // The step arrays are emptied after either day, whether or not the end state is carried
        // on.
        EXPECT_EQ(day.zone.GetStepArrays().heatingPower[50], 0.0f);
    }
    CDayZone day;
    // Day 30 is 31 January, counted from 0. Entry 96 becomes February's first minimum and maximum
    // at once, while January's daily mean stays 21, so the end state does not enter the mean of
    // the day it closes.
    day.SetDay(30);
    day.SetTemperatures(21.0f, 22.0f);
    day.zone.GetCurves().airTemp[96] = 17.5f;
    day.zone.GetCurves().operativeTemp[96] = 18.5f;
    day.zone.AccumulateDay(day.run);
    const CZoneYearResults& results = day.zone.GetYearResults();
    EXPECT_EQ(results.airTemperature[1].zoneMin, 17.5f);
    EXPECT_EQ(results.airTemperature[1].zoneMax, 17.5f);
    EXPECT_EQ(results.operativeTemperature[1].zoneMax, 18.5f);
    EXPECT_EQ(results.airTemperature[0].zoneMax, 21.0f);
    EXPECT_FLOAT_EQ(results.airTemperature[0].dailyMeanSum, 21.0f);
}

TEST(ZoneDayAccumulation, HourlySeriesAreAssignedAndClearedByEveryYearInitialisation) {
    CDayZone day;
    day.SetDay(40);
    // AccumulateDay clears the step arrays, so the same day has to be filled again before it is
    // accumulated a second time.
    const auto fillDay = [&day] {
        day.zone.GetStepArrays().heatingPower.fill(800.0f);
        day.SetTemperatures(21.0f, 21.0f);
    };
    fillDay();
    day.zone.AccumulateDay(day.run);
    const std::size_t hour = 40 * 24 + 7;
    EXPECT_EQ(Hourly(day.zone, HourlySeries::kHeatingPower)[hour], 800.0f);
    fillDay();
    day.zone.AccumulateDay(day.run);
    // Were the hour added to instead of assigned, the second pass would give 1600.
    EXPECT_EQ(Hourly(day.zone, HourlySeries::kHeatingPower)[hour], 800.0f);
    EXPECT_EQ(Hourly(day.zone, HourlySeries::kAirTemp)[hour], 21.0f);
    day.zone.InitYearRun(day.run, 0);
    EXPECT_EQ(Hourly(day.zone, HourlySeries::kHeatingPower)[hour], 0.0f);
    EXPECT_EQ(Hourly(day.zone, HourlySeries::kAirTemp)[hour], 0.0f);
}

// A year run that tells whether it writes the hourly text file and balances solar panels.
class CHourlyFileRun : public CTestZoneRun {
public:
    int WritesHourlyFile() const override { return writes; }
    int BalancesSolarPanels() const override { return balances; }
    int writes = 1;
    int balances = 1;
};

// The series the reports read stay in every year run; the electricity the solar-panel balance
// reads only while the run balances panels or writes the hourly text file; those only the file
// shows only while the run writes it; the heat pumps' only with one. A later run makes again
// what an earlier one freed, cleared.
TEST(ZoneDayAccumulation, KeepsOnlyTheHourlySeriesThatAreRead) {
    struct Case {
        const char* what;
        int writesFile;
        int balancesPanels;
        int heatPump;
    };
    const Case cases[] = {{"neither", 0, 0, 0},         {"the hourly file", 1, 0, 0},
                          {"solar panels", 0, 1, 0},    {"a heat pump", 0, 0, 1},
                          {"file and panels", 1, 1, 0}, {"all", 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDayZone day;
        day.ventilation->heatPump = c.heatPump;
        CHourlyFileRun run;
        run.kind = RunKind::Year;
        // The first initialisation has both switches off, so the second must create the series
        // this one did not keep, and clear those it did.
        run.writes = run.balances = 0;
        day.zone.InitYearRun(run, 0);
        day.SetTemperatures(21.0f, 21.0f);
        day.zone.AccumulateDay(day.run);
        run.writes = c.writesFile;
        run.balances = c.balancesPanels;
        day.zone.InitYearRun(run, 0);
        const bool electricity = c.writesFile != 0 || c.balancesPanels != 0;
        for (int index = 0; index < HourlySeries::kCount; ++index) {
            SCOPED_TRACE(testing::Message() << "series " << index);
            // This relies on the order of the series indexes: those before kLighting are always
            // kept, those from there up to kAirTemp follow `electricity`, those up to kHeatPump
            // follow the file, and the rest the heat pump. A series inserted elsewhere in the
            // order would be judged by the wrong condition.
            const bool expected =
                index < HourlySeries::kLighting ||
                (index < HourlySeries::kAirTemp    ? electricity
                 : index < HourlySeries::kHeatPump ? c.writesFile != 0
                                                   : c.heatPump != 0);
            const CHourlySeries* series = day.zone.GetHourlySeries(index);
            // Once this has passed, a null pointer is an expected one, and the check below only
            // has to skip it.
            ASSERT_EQ(series != nullptr, expected);
            if (series != nullptr) {
                EXPECT_EQ((*series)[7], 0.0f);
            }
        }
    }
}

// The file and the solar-panel balance read the two stages together.
TEST(ZoneDayAccumulation, HeatPumpSeriesHoldBothStages) {
    CDayZone day;
    day.ventilation->heatPump = 1;
    // CDayZone has already initialised the year without a heat pump; the heat pump's series exist
    // only after another initialisation with the flag set.
    day.zone.InitYearRun(day.run, 0);
    day.SetDay(3);
    auto& arrays = day.zone.GetStepArrays().heatPump;
    arrays[HeatPumpArray::kTapWater].fill(300.0f);
    // The second stage's arrays lie kStage2 entries after the first stage's. Tap water has both
    // stages, 300 + 100 = 400; electricity has only the second, so its 40 shows that this stage is
    // added even when the first is zero.
    arrays[HeatPumpArray::kTapWater + HeatPumpArray::kStage2].fill(100.0f);
    arrays[HeatPumpArray::kElectricity + HeatPumpArray::kStage2].fill(40.0f);
    day.zone.AccumulateDay(day.run);
    EXPECT_EQ(Hourly(day.zone, HourlySeries::kHeatPump + HeatPumpArray::kTapWater)[3 * 24 + 5], 400.0f);
    EXPECT_EQ(Hourly(day.zone, HourlySeries::kHeatPump + HeatPumpArray::kElectricity)[3 * 24 + 5], 40.0f);
    EXPECT_EQ(Hourly(day.zone, HourlySeries::kHeatPump + HeatPumpArray::kRoomHeating)[3 * 24 + 5], 0.0f);
}

// Hour 0 is the mean of the day's own first quarter hours, not of the state the next day starts
// from.
TEST(ZoneDayAccumulation, TheFirstHourOfADayKeepsItsOwnStartTemperature) {
    CDayZone day;
    day.SetDay(100);
    day.SetTemperatures(20.0f, 20.0f);
    day.zone.GetCurves().airTemp[0] = 16.0f;
    day.zone.GetCurves().airTemp[96] = 40.0f;
    day.zone.AccumulateDay(day.run);
    // (16 + 3 × 20) / 4 = 19. If the end state were carried to entry 0 before the means are taken,
    // the hour would come out as (40 + 60) / 4 = 25.
    EXPECT_FLOAT_EQ(Hourly(day.zone, HourlySeries::kAirTemp)[100 * 24], (16.0f + 3 * 20.0f) / 4.0f);
    EXPECT_EQ(day.zone.GetCurves().airTemp[0], 40.0f);
}

TEST(ZoneDayAccumulation, VentilationWithoutSupplyInTheMonthLeavesCoilsAndSupplyTemperatureAtZero) {
    CDayZone day;
    // Months count from 0, so 2 is March. The arrays are filled once for both days; what the
    // series show in March is therefore the month's doing and not a lack of values, as April's 300
    // W and 17 °C confirm.
    day.ventilation->idleMonth = 2;
    day.ventilation->arrays.heatingCoil.fill(300.0f);
    day.ventilation->arrays.supplyTemp.fill(17.0f);
    day.ventilation->arrays.extractFlow.fill(90.0f);
    for (const int yearDay : {70, 95}) { // March, then April
        day.SetDay(yearDay);
        day.zone.AccumulateDay(day.run);
    }
    const CZone& zone = day.zone;
    EXPECT_EQ(Hourly(zone, HourlySeries::kHeatingCoil)[70 * 24 + 3], 0.0f);
    EXPECT_EQ(Hourly(zone, HourlySeries::kSupplyTemp)[70 * 24 + 3], 0.0f);
    // The extract flow is kept even in the idle month; only the coils and the supply temperature
    // depend on supply.
    EXPECT_EQ(Hourly(zone, HourlySeries::kExtractFlow)[70 * 24 + 3], 90.0f);
    EXPECT_EQ(Hourly(zone, HourlySeries::kHeatingCoil)[95 * 24 + 3], 300.0f);
    EXPECT_EQ(Hourly(zone, HourlySeries::kSupplyTemp)[95 * 24 + 3], 17.0f);
}

TEST(ZoneDayAccumulation, PowerClassesPutEveryHourInTheFirstClassAtOrAboveItsPower) {
    CDayZone day;
    day.SetDay(0);
    // Building the classes before any day is accumulated covers a highest power of zero, where all
    // 8760 hours must still land in class 0.
    day.zone.BuildPowerDurationClasses();
    const CPowerDurationClasses& heating = day.zone.GetYearResults().powerDuration[PowerSeries::kRoomHeating];
    EXPECT_EQ(heating.counts[0], 8760.0f); // a year without heating
    for (std::size_t q = 0; q < 4; ++q) {
        day.zone.GetStepArrays().heatingPower[q] = 2800.0f;
    }
    day.zone.GetStepArrays().heatingPower[4] = 1400.0f; // hour 1: 350 W
    day.zone.AccumulateDay(day.run);
    // The second pass shows that building the classes again starts from empty counts; otherwise
    // every count would double.
    for (int pass = 0; pass < 2; ++pass) {
        day.zone.BuildPowerDurationClasses();
        EXPECT_FLOAT_EQ(heating.bounds[1], 100.0f);
        EXPECT_FLOAT_EQ(heating.bounds[29], 2900.0f);
        // Hour 0 has a mean of 2800 W, exactly the bound of class 28, and belongs to it. Hour 1
        // has 1400 / 4 = 350 W and goes to class 4, bounded at 400 W. The other 8758 hours are
        // zero and stay in class 0.
        EXPECT_EQ(heating.counts[28], 1.0f);
        EXPECT_EQ(heating.counts[4], 1.0f);
        EXPECT_EQ(heating.counts[0], 8758.0f);
        EXPECT_EQ(std::accumulate(heating.counts.begin(), heating.counts.end(), 0.0f), 8760.0f);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
