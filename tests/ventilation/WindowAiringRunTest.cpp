// The window airing in a run: the angle factor, the flow of each input mode with what it books in
// the zone, the temperature mode's hysteresis, and the quarter hours in which it does nothing.
#include "WindowAiringTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

using namespace airing_test;

namespace {

constexpr int kNoon = 48;        // 12:00, an airing quarter hour of the default flags
constexpr int kBeforeSeven = 24; // 06:00
constexpr int kBeforeFive = 64;  // 16:00
constexpr float kTolerance = 0.01f;

// Outdoor 15 °C, room 25 °C, no wind: one opening of 0.5 m² × 0.5 m lets through
// 18 × 0.5 × √(0.01 + 0.0035 × 0.5 × 10) = 1.4925 m³/h per percent.
constexpr CAir kMildDay{15.0f, 25.0f, 0.0f};

void Mode(CAiringFixture& f, int mode) {
    f.Edit([mode](CWindowAiringValues& v) { v.inputMode = mode; });
}

} // namespace

TEST(WindowAiringRun, AngleFactorOfHingedWindows) {
    struct Case {
        int hinged;
        float angle;
        float factor;
    };
    for (const Case& c : {Case{1, 10.0f, 0.17436f}, Case{1, 45.0f, 0.61972f}, Case{1, 90.0f, 0.89964f},
                          Case{0, 45.0f, 1.0f}}) {
        SCOPED_TRACE(c.angle);
        CAiringFixture f;
        f.Edit([&c](CWindowAiringValues& v) {
            v.hinged = c.hinged;
            v.openingAngle = c.angle;
        });
        f.Prepare();
        EXPECT_NEAR(f.airing.GetAngleFactor(), c.factor, 1e-5f);
    }
}

// June's 25 %: 37.31 m³/h, 0.34 W/K per m³/h and the loss at 10 K, in every kind of run; a hinged
// window at 10° lets through 0.17436 of it.
TEST(WindowAiringRun, MonthlyShareBooksFlowConductanceAndLossInEveryRun) {
    for (const RunKind kind : {RunKind::SummerDay, RunKind::WinterDay, RunKind::Year}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CAiringFixture f;
        f.run.kind = kind;
        f.Prepare();
        EXPECT_EQ(f.zone.GetRunFlags().hasWindowAiring, 1);
        f.Step(kNoon, kMildDay);
        EXPECT_NEAR(f.Flow(kNoon), 37.31f, kTolerance);
        EXPECT_NEAR(f.Conductance(), 12.69f, kTolerance);
        EXPECT_NEAR(f.Loss(kNoon), 126.9f, 0.05f);
        EXPECT_FLOAT_EQ(f.airing.GetStepFlow(), f.Flow(kNoon));
    }
    CAiringFixture f;
    f.Edit([](CWindowAiringValues& v) { v.hinged = 1; });
    f.Prepare();
    f.Step(kNoon, kMildDay);
    EXPECT_NEAR(f.Flow(kNoon), 6.506f, 0.001f);
}

// Several equal openings add up; the loss follows the sign of room minus outdoor air.
TEST(WindowAiringRun, OpeningsMultiplyAndAWarmerOutsideIsAGain) {
    CAiringFixture f;
    f.Edit([](CWindowAiringValues& v) { v.number = 3; });
    f.Prepare();
    f.Step(kNoon, CAir{25.0f, 15.0f, 0.0f});
    EXPECT_NEAR(f.Flow(kNoon), 3.0f * 37.31f, 0.03f);
    EXPECT_NEAR(f.Loss(kNoon), -3.0f * 126.9f, 0.15f);
}

// The share from outdoor air and wind: none from 10 m/s or at −5 °C and below, all of it at
// 20 °C without wind, 64 % at 15 °C and 2 m/s.
TEST(WindowAiringRun, OutdoorModeFollowsTemperatureAndWind) {
    struct Case {
        CAir air;
        float flow; // [m³/h]
    };
    const Case cases[] = {
        {{15.0f, 25.0f, 10.0f}, 0.0f},
        {{15.0f, 25.0f, 12.0f}, 0.0f},
        {{20.0f, 20.0f, 0.0f}, 100.0f * 9.0f * 0.1f}, // √0.01 without wind or temperature difference
        {{-5.0f, 20.0f, 0.0f}, 0.0f},
        {{-12.0f, 20.0f, 0.0f}, 0.0f},
        {{15.0f, 25.0f, 2.0f}, 102.2f},
        {{30.0f, 20.0f, 0.0f}, 100.0f * 9.0f * std::sqrt(0.0275f)}, // the share stops at 100 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.air.outdoor);
        SCOPED_TRACE(c.air.wind);
        CAiringFixture f;
        Mode(f, AiringMode::kOutdoor);
        f.Prepare();
        f.Step(kNoon, c.air);
        EXPECT_NEAR(f.Flow(kNoon), c.flow, 0.05f);
    }
}

// Open from 24 °C, closed below 21 °C: in between the window keeps its state.
TEST(WindowAiringRun, TemperatureModeOpensAndClosesWithHysteresis) {
    struct Step {
        float room;
        bool open;
    };
    const Step steps[] = {{22.0f, false}, {24.0f, true},  {22.0f, true}, {21.0f, true},
                          {20.9f, false}, {22.0f, false}, {25.0f, true}};
    CAiringFixture f;
    Mode(f, AiringMode::kTemperature);
    f.Prepare();
    int q = kNoon;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.room);
        f.Step(q, CAir{15.0f, s.room, 0.0f});
        EXPECT_EQ(f.airing.IsWindowOpen(), s.open);
        const float expected = s.open ? 25.0f * 9.0f * std::sqrt(0.01f + 0.00175f * (s.room - 15.0f)) : 0.0f;
        EXPECT_NEAR(f.Flow(q), expected, kTolerance);
        EXPECT_NEAR(f.airing.GetStepFlow(), expected, kTolerance);
        ++q;
    }
}

// Outside the airing months, on a non-operating day and outside the operating flags the step
// adds nothing; the window stays open and the step keeps its flow, even in a room that would
// close it.
TEST(WindowAiringRun, QuarterHoursWithoutAiringAddNothingAndKeepTheState) {
    struct Case {
        const char* what;
        int month;
        int dayType;
        int q;
    };
    for (const Case& c :
         {Case{"December", 11, 0, kNoon}, Case{"non-operating day", 5, 1, kNoon}, Case{"night", 5, 0, 8}}) {
        SCOPED_TRACE(c.what);
        CAiringFixture f;
        Mode(f, AiringMode::kTemperature);
        f.Prepare();
        f.Step(kNoon, CAir{15.0f, 25.0f, 0.0f});
        const float opened = f.airing.GetStepFlow();
        ASSERT_GT(opened, 0.0f);
        f.run.month = c.month;
        f.run.dayType = c.dayType;
        f.Step(c.q, CAir{15.0f, 18.0f, 0.0f});
        EXPECT_EQ(f.Flow(c.q), 0.0f);
        EXPECT_EQ(f.Loss(c.q), 0.0f);
        EXPECT_EQ(f.Conductance(), 0.0f);
        EXPECT_TRUE(f.airing.IsWindowOpen());
        EXPECT_EQ(f.airing.GetStepFlow(), opened);
    }
}

// In summer time the flag of the quarter hour an hour later decides (wrapping past midnight);
// the flow is booked at the quarter hour stepped.
TEST(WindowAiringRun, SummerTimeReadsTheFlagAnHourAhead) {
    struct Case {
        bool summerTime;
        int q;
        bool airs;
    };
    for (const Case& c : {Case{true, kBeforeSeven, true}, Case{true, kBeforeFive, false},
                          Case{false, kBeforeSeven, false}, Case{false, kBeforeFive, true}}) {
        SCOPED_TRACE(c.q);
        SCOPED_TRACE(c.summerTime);
        CAiringFixture f;
        f.run.daylightSaving = c.summerTime;
        f.Prepare();
        f.Step(c.q, kMildDay);
        EXPECT_EQ(f.Flow(c.q) > 0.0f, c.airs);
        EXPECT_EQ(f.Flow(c.q + 4), 0.0f);
    }
    CAiringFixture f;
    f.Edit([](CWindowAiringValues& v) { FillSchedule(v.schedule, 0.0f, 1.0f); });
    f.run.daylightSaving = true;
    f.Prepare();
    f.Step(93, kMildDay); // 23:15 reads 00:15
    EXPECT_NEAR(f.Flow(93), 37.31f, kTolerance);
}

// Each pass over a quarter hour adds its terms afresh.
TEST(WindowAiringRun, RepeatedPassesDoNotAccumulate) {
    CAiringFixture f;
    f.Prepare();
    f.Step(kNoon, kMildDay);
    f.Step(kNoon, kMildDay);
    EXPECT_NEAR(f.Flow(kNoon), 37.31f, kTolerance);
    EXPECT_NEAR(f.Loss(kNoon), 126.9f, 0.05f);
}

} // namespace TERVAK_TEST_UNIT
