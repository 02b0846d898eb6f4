// The zone's CO2, air quality, humidity, dew point and PMV/PPD.
#include "ZoneRunFixture.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace zone_run;

namespace {

// Whatever enters leaves again: in the steady state the room air carries the outdoor values
// plus what the occupants give to the air that leaves (extract air and air out through the
// envelope).
TEST(ZoneAirQuality, CO2AndHumidityApproachTheirSteadyValues) {
    struct Case {
        const char* name;
        float supply;
        float extract;
        float leakage;
    };
    const Case cases[] = {{"balanced ventilation, airtight", 50.0f, 50.0f, 0.0f},
                          {"extract only, leaky", 0.0f, 30.0f, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBoxZone box;
        box.SetValue(&CZoneValues::leakageN50, c.leakage);
        box.run.SetConstantClimate(20.0f, 400.0f, 5.0f);
        box.run.kind = RunKind::SummerDay;
        box.run.numberOfDays = 2;
        auto& ventilation = AddDouble<CVentilationDouble>(box.zone);
        ventilation.supply = c.supply;
        ventilation.extract = c.extract;
        ventilation.supplyHumidity = 5.0f;
        AddDouble<CPersonsDouble>(box.zone); // 2 persons of 1 met and 50 g/h
        box.zone.InitSummerRun(box.run);
        StepDesignDays(box.zone, box.run, &CZone::StepSummer);

        const auto& arrays = box.zone.GetStepArrays();
        const double outflow = c.extract + arrays.airOut[95];
        const double co2 = 400.0 + 72000.0 / (532.6 / 293.0) / outflow;
        const double humidity = 5.0 + 100.0 / (353.0 / 293.0) / outflow;
        const CZoneDayCurves& curves = box.zone.GetCurves();
        EXPECT_NEAR(curves.airTemp[95], 20.0f, 1e-3f);
        EXPECT_NEAR(curves.co2Concentration[96] / co2, 1.0, 1e-4);
        EXPECT_NEAR(curves.humidityRatio[96] / humidity, 1.0, 1e-4);
        EXPECT_EQ(curves.airQualityDissatisfied[96],
                  CZone::GetAirQualityDissatisfied(curves.co2Concentration[96] - 400.0f));
    }
}

TEST(ZoneAirQuality, AirQualityDissatisfactionStartsAboveOnePpm) {
    struct Case {
        float excess;
        float expected;
    };
    const Case cases[] = {{-50.0f, 0.0f},        {0.0f, 0.0f},        {1.0f, 0.0f},
                          {1.01f, 0.000107990f}, {100.0f, 3.280629f}, {1e6f, 100.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.excess);
        EXPECT_NEAR(CZone::GetAirQualityDissatisfied(c.excess), c.expected, c.expected * 1e-4f);
    }
}

// Values worked out by hand from the formulas for a persons element alone: M = 58 × activity,
// Icl = 0.155 × clothing (the run's own settings count for no one); air 0.15 m/s; air and
// surfaces at the start temperature; hr 4.7 before, the value worked out after.
TEST(ZoneAirQuality, PmvAndPpdOfReferenceCasesAtTheStartOfADesignDay) {
    struct Case {
        const char* name;
        float temperature;   // [°C]
        float humidityRatio; // [g/kg]
        float persons;
        float activity; // [met]
        float clothing; // [clo]
        float pmv;
        float ppd; // [%]
        float hr;  // [W/(m²K)]
    };
    const Case cases[] = {
        {"office", 22.0f, 8.0f, 2.0f, 1.2f, 0.5f, -1.10740f, 30.8533f, 4.61793f},
        {"light clothing", 26.0f, 10.0f, 1.0f, 1.0f, 0.3f, -0.72873f, 16.1773f, 4.61402f},
        {"hot and active", 35.0f, 12.0f, 3.0f, 2.0f, 0.5f, 2.99524f, 99.0949f, 5.06063f},
        {"resting below half a met", 20.0f, 6.0f, 1.0f, 0.2f, 1.0f, -10.01255f, 100.0f, 4.80720f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBoxZone box;
        box.zone.SetStartTemperature(0, c.temperature);
        box.run.kind = RunKind::SummerDay;
        box.run.SetConstantClimate(c.temperature, 400.0f, c.humidityRatio);
        box.run.metabolism = 3.0f;
        box.run.clothing = 2.0f;
        auto& persons = AddDouble<CPersonsDouble>(box.zone);
        persons.persons = c.persons;
        persons.activity = c.activity;
        persons.clothing = c.clothing;
        box.zone.InitSummerRun(box.run);

        EXPECT_FLOAT_EQ(box.zone.GetComfort().activity, 58.0f * c.activity);
        EXPECT_FLOAT_EQ(box.zone.GetComfort().clothing, 0.155f * c.clothing);
        EXPECT_NEAR(box.zone.GetCurves().pmv[0], c.pmv, 2e-3f);
        EXPECT_NEAR(box.zone.GetCurves().ppd[0], c.ppd, 2e-2f);
        EXPECT_NEAR(box.zone.GetComfort().radiativeCoefficient, c.hr, 1e-3f);
    }
}

// An office at 27 °C, 10 g/kg, on a summer design day of 1.2 met and 0.5 clo: occupants of the
// internal gains count with those settings, a persons element's with its own (1.0 met, 0.7 clo),
// and M and Icl are the means over everyone. Hand values as above.
TEST(ZoneAirQuality, ComfortMeansCountEveryOccupantWithAnActivityAndAClothing) {
    struct Case {
        const char* name;
        float gainOccupants;    // of the internal gains, without values of their own
        float elementOccupants; // of the persons element
        float activity;         // M [met]
        float clothing;         // Icl [clo]
        float pmv;
        float ppd; // [%]
    };
    const Case cases[] = {
        {"internal gains only", 5.0f, 0.0f, 1.2f, 0.5f, 0.46233f, 9.4621f},
        {"persons element only", 0.0f, 2.0f, 1.0f, 0.7f, 0.54811f, 11.2886f},
        {"both, weighted by occupants", 5.0f, 2.0f, 8.0f / 7.0f, 3.9f / 7.0f, 0.49275f, 10.0734f},
        {"no occupants", 0.0f, 0.0f, 1.2f, 0.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBoxZone box;
        box.zone.SetStartTemperature(0, 27.0f);
        box.run.kind = RunKind::SummerDay;
        box.run.SetConstantClimate(27.0f, 400.0f, 10.0f);
        box.run.metabolism = 1.2f;
        box.run.clothing = 0.5f;
        AddDouble<CGainsDouble>(box.zone).occupants = c.gainOccupants;
        auto& persons = AddDouble<CPersonsDouble>(box.zone);
        persons.persons = c.elementOccupants;
        persons.activity = 1.0f;
        persons.clothing = 0.7f;
        box.zone.InitSummerRun(box.run);

        EXPECT_NEAR(box.zone.GetComfort().activity, 58.0f * c.activity, 1e-4f);
        EXPECT_NEAR(box.zone.GetComfort().clothing, 0.155f * c.clothing, 1e-6f);
        EXPECT_NEAR(box.zone.GetCurves().pmv[0], c.pmv, 2e-3f);
        EXPECT_NEAR(box.zone.GetCurves().ppd[0], c.ppd, 2e-2f);
        if (c.gainOccupants > 0.0f) {
            EXPECT_GT(box.zone.GetCurves().pmv[0], 0.0f);
            EXPECT_LT(box.zone.GetCurves().pmv[0], 1.0f)
                << "a sitting office worker at 27 °C is warm, not hot";
        }
    }
}

TEST(ZoneAirQuality, ComfortFiguresNeedOccupants) {
    CBoxZone box;
    box.run.kind = RunKind::SummerDay;
    box.zone.InitSummerRun(box.run);
    StepDay(box.zone, box.run, &CZone::StepSummer);
    for (const float value : box.zone.GetCurves().ppd) {
        ASSERT_EQ(value, 0.0f);
    }
    for (const float value : box.zone.GetCurves().pmv) {
        ASSERT_EQ(value, 0.0f);
    }
}

// A zone at 5 °C with air of 8 g/kg: saturated (the relative humidity stops at 100 %), its dew
// point 10.62 °C above the surfaces, so the window records condensation. Only the design winter
// day works out dew points and asks the windows; the next run starts without records.
TEST(ZoneAirQuality, DewPointAndWindowChecksInDesignWinterDaysOnly) {
    CBoxZone box;
    box.zone.SetStartTemperature(0, 5.0f);
    box.zone.SetStartTemperature(1, 5.0f);
    box.run.SetConstantClimate(5.0f, 400.0f, 8.0f);
    auto& window = AddDouble<CWindowDouble>(box.zone);

    box.run.kind = RunKind::WinterDay;
    box.zone.InitWinterRun(box.run);
    const CZoneDayCurves& curves = box.zone.GetCurves();
    EXPECT_NEAR(curves.dewPoint[0], 10.6213f, 1e-3f);
    EXPECT_EQ(curves.relHumidity[0], 100.0f);
    StepDay(box.zone, box.run, &CZone::StepWinter);
    EXPECT_EQ(window.checks, 96);
    EXPECT_EQ(window.dewPointSeen, curves.dewPoint[96]);
    EXPECT_EQ(window.airTempSeen, curves.airTemp[96]);
    EXPECT_EQ(window.radiantTempSeen, curves.surfaceTemp[96]);
    EXPECT_EQ(box.zone.GetCondensationWarnings().size(), 96u);

    window.checks = 0;
    box.zone.GetCurves().dewPoint.fill(-1.0f);
    box.run.kind = RunKind::SummerDay;
    box.zone.InitSummerRun(box.run);
    EXPECT_TRUE(box.zone.GetCondensationWarnings().empty());
    StepDay(box.zone, box.run, &CZone::StepSummer);
    EXPECT_EQ(window.checks, 0);
    for (const float value : curves.dewPoint) {
        ASSERT_EQ(value, -1.0f);
    }
}

TEST(ZoneAirQuality, RelativeHumidityAtTheStart) {
    CBoxZone box;
    box.zone.SetStartTemperature(0, 22.0f);
    box.run.kind = RunKind::SummerDay;
    box.run.SetConstantClimate(22.0f, 400.0f, 8.0f);
    box.zone.InitSummerRun(box.run);
    EXPECT_NEAR(box.zone.GetCurves().relHumidity[0], 48.4172f, 1e-3f);
    EXPECT_EQ(box.zone.GetCurves().humidityRatio[0], 8.0f);
    EXPECT_EQ(box.zone.GetCurves().co2Concentration[0], 400.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
