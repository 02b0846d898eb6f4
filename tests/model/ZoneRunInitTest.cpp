// The zone's run initialisation, month start, normative mode, operating days and the iteration
// test of connected zones.
#include "ZoneRunFixture.h"

#include "model/Expert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace TERVAK_TEST_UNIT {

using namespace zone_run;

namespace {

// S1 = Σ c × A with the furniture, S2 = Σ c² × A; the layer's coupling to the surfaces is the
// effective area S1² / S2 times the expert conductance of the heat-storing layer.
TEST(ZoneRunInit, NetworkTermsOfTheRunStart) {
    struct Case {
        const char* name;
        int bridgeKind;
        float accLayerConductance;
        float bridges; // [W/K]
    };
    const Case cases[] = {{"normalised bridges", 0, 20.0f, 0.04f * 25.0f},
                          {"specified bridges", 1, 20.0f, 12.5f * 0.2f + 3.0f * -0.05f},
                          {"own layer conductance", 0, 10.0f, 0.04f * 25.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBoxZone box;
        box.SetValue(&CZoneValues::normThermalBridge, 0.04f);
        CZoneValues values = box.zone.GetValues();
        values.thermalBridgeKind = c.bridgeKind;
        box.zone.SetValues(values);
        box.zone.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Balkong", 12.5f, 0.2f));
        box.zone.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Hjørne", 3.0f, -0.05f));
        box.fixture.document.GetExpert().Set(ExpertValue::AccLayerConductance, c.accLayerConductance);
        auto& light = AddDouble<CEnvelopeDouble>(box.zone);
        light.area = 20.0f;
        light.heatCapacity = 5.0f;
        light.doorConductance = 4.0f;
        for (int pass = 0; pass < 2; ++pass) {
            box.zone.InitWinterRun(box.run);
            const double s1 = 30.0 * 40.0 + 5.0 * 20.0 + 10.0 * 25.0;
            const double s2 = 900.0 * 40.0 + 25.0 * 20.0 + 100.0 * 25.0;
            const CZoneNetwork& network = box.zone.GetNetwork();
            EXPECT_FLOAT_EQ(box.zone.GetThermalBridgeConductance(), c.bridges);
            EXPECT_FLOAT_EQ(network.hMassOutdoor, c.bridges + 10.0f + 5.0f);
            EXPECT_FLOAT_EQ(network.hAirSurface, 100.0f + 50.0f);
            EXPECT_FLOAT_EQ(network.doorConductance, 4.0f);
            EXPECT_FLOAT_EQ(network.massCapacity, static_cast<float>(s1));
            EXPECT_NEAR(network.hSurfaceMass, s1 * s1 / s2 * c.accLayerConductance, 1e-3);
        }
    }
}

TEST(ZoneRunInit, StartTemperaturesAndReferenceSetPoint) {
    struct Case {
        const char* name;
        int category;
        RunKind kind;
        bool heating;
        int normative;
        float start;
        float reference;
    };
    // Own start temperatures 23 (summer) and 18 (winter, year); heating 22 in operating hours,
    // 19 as the year's day set point.
    const Case cases[] = {
        {"summer with heating", 3, RunKind::SummerDay, true, 0, 23.0f, 22.0f},
        {"winter without heating", 3, RunKind::WinterDay, false, 0, 18.0f, 18.0f},
        {"year with heating", 3, RunKind::Year, true, 0, 19.0f, 22.0f},
        {"year without heating", 3, RunKind::Year, false, 0, 18.0f, 18.0f},
        {"normative office", 3, RunKind::EnergyLabel, true, 1, 18.0f, 21.0f},
        {"normative sports building", 9, RunKind::Evaluation, true, 1, 18.0f, 19.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBoxZone box(c.category);
        box.zone.SetStartTemperature(0, 23.0f);
        box.zone.SetStartTemperature(1, 18.0f);
        if (c.heating) {
            auto& heating = AddDouble<CHeatingDouble>(box.zone);
            heating.setPoint = 22.0f;
            heating.daySetPoint = 19.0f;
        }
        box.run.kind = c.kind;
        if (c.kind == RunKind::SummerDay) {
            box.zone.InitSummerRun(box.run);
        } else if (c.kind == RunKind::WinterDay) {
            box.zone.InitWinterRun(box.run);
        } else {
            box.zone.InitYearRun(box.run, c.normative);
            EXPECT_EQ(box.zone.GetMonthlyMinAirTemp(0), c.reference);
            EXPECT_EQ(box.zone.GetMonthlyMaxAirTemp(0), c.reference);
        }
        EXPECT_EQ(box.zone.IsNormativeMode(), c.normative);
        EXPECT_EQ(box.zone.GetReferenceSetPoint(), c.reference);
        const CZoneDayCurves& curves = box.zone.GetCurves();
        for (const float value :
             {curves.airTemp[0], curves.surfaceTemp[0], curves.massTemp[0], curves.operativeTemp[0],
              box.zone.GetIterationAirTemp(), box.zone.GetIterationMassTemp()}) {
            EXPECT_EQ(value, c.start);
        }
    }
}

// Every run starts its registrations afresh: lists, links, constant flows and condensation
// records of an earlier run are gone.
TEST(ZoneRunInit, RepeatedRunsRebuildTheirRegistrations) {
    CBoxZone box;
    AddDouble<CConnectionDouble>(box.zone).constantFlow = 10.0f;
    auto& heating = AddDouble<CHeatingDouble>(box.zone);
    box.zone.GetCondensationWarnings().push_back(std::make_unique<CObject>());
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        if (pass < 2) {
            box.zone.InitWinterRun(box.run);
        } else {
            box.run.kind = RunKind::Year;
            box.zone.InitYearRun(box.run, 0);
        }
        EXPECT_EQ(box.zone.GetZoneConnections().size(), 1u);
        EXPECT_EQ(box.zone.GetRunSums().infiltrationFromOtherZones, 10.0f);
        EXPECT_TRUE(box.zone.GetCondensationWarnings().empty());
        EXPECT_EQ(box.zone.GetOccupancy().personsSum, 0.0f);
    }
    box.zone.RemoveChild(&heating);
    box.run.SetConstantClimate(-10.0f);
    box.zone.InitWinterRun(box.run);
    StepDay(box.zone, box.run, &CZone::StepWinter);
    for (const float power : box.zone.GetStepArrays().heatingPower) {
        ASSERT_EQ(power, 0.0f);
    }
}

// The month start empties what the occupants and floors give for a month before they give it
// again, and takes the category's values of the new month in normative mode.
TEST(ZoneRunInit, MonthStartRefillsTheMonthsValues) {
    CBoxZone own;
    own.run.kind = RunKind::Year;
    AddDouble<CPersonsDouble>(own.zone).persons = 2.0f;
    own.zone.InitYearRun(own.run, 0);
    own.zone.GetNetwork().groundHeatExtraction = 50.0f;
    own.run.month = 1;
    own.zone.StartMonth(own.run);
    EXPECT_EQ(own.zone.GetOccupancy().personsSum, 2.0f);
    EXPECT_EQ(own.zone.GetNetwork().groundHeatExtraction, 0.0f);

    CBoxZone normative(3);
    normative.run.kind = RunKind::EnergyLabel;
    normative.run.daylightSaving = true;
    normative.zone.InitYearRun(normative.run, 1);
    EXPECT_EQ(normative.zone.GetOccupancy().occupied[24], 1); // 06:00 in January
    EXPECT_EQ(normative.zone.GetOccupancy().occupied[20], 0);
    normative.run.month = 5;
    normative.zone.StartMonth(normative.run);
    // Offices are occupied 06:00-18:00 by the stored profile, 05:00-17:00 by the clock in June.
    const CDaySchedule& occupied = normative.zone.GetOccupancy().occupied;
    for (int s = 0; s < kSlotsPerDay; ++s) {
        ASSERT_EQ(occupied[static_cast<std::size_t>(s)], s >= 20 && s < 68 ? 1 : 0) << s;
    }
}

// A floor on the ground: its heat loss of the month [W].
class CGroundDouble : public CChildDouble {
public:
    CGroundDouble() : CChildDouble(ElementType::Floor) {}

protected:
    void BeginMonth(IZoneRun&) override { Zone().GetNetwork().groundHeatExtraction += 80.0f; }
};

// What a month's values give an office at 10:00 on 1 January, with occupants present all day.
struct CFirstMonth {
    CDaySchedule occupied{};
    float personsSum = 0;
    float groundHeatExtraction = 0; // [W]
    float heatingSetPoint = 0;      // [°C]
    float convectiveGains = 0;      // [W]
    float heatingPower = 0;         // [W]
    float airTemp = 0;              // [°C]

    bool operator==(const CFirstMonth&) const = default;
};

void PrintTo(const CFirstMonth& m, std::ostream* out) {
    *out << "occupied quarter hours " << std::count(m.occupied.begin(), m.occupied.end(), 1) << ", persons "
         << m.personsSum << ", ground " << m.groundHeatExtraction << " W, set point " << m.heatingSetPoint
         << " °C, convective " << m.convectiveGains << " W, heating " << m.heatingPower << " W, air "
         << m.airTemp << " °C";
}

CFirstMonth FirstMonth(int normative, bool monthStart) {
    CBoxZone box;
    box.run.kind = RunKind::EnergyLabel;
    box.run.SetConstantClimate(-5.0f);
    AddDouble<CPersonsDouble>(box.zone);
    AddDouble<CHeatingDouble>(box.zone).setPoint = 22.0f;
    AddDouble<CGroundDouble>(box.zone);
    box.zone.InitYearRun(box.run, normative);
    if (monthStart) {
        box.zone.StartMonth(box.run);
    }
    box.run.quarterHour = 40;
    box.zone.StepYear(box.run);
    return {box.zone.GetOccupancy().occupied,
            box.zone.GetOccupancy().personsSum,
            box.zone.GetNetwork().groundHeatExtraction,
            box.zone.GetSetPoints().heating[40],
            box.zone.GetStepTerms().convectiveGains,
            box.zone.GetStepArrays().heatingPower[40],
            box.zone.GetCurves().airTemp[41]};
}

// No run calls StartMonth for the month it starts in: the initialisation leaves that month's
// values, the category's deciding the occupied quarter hours in normative mode as at every month
// start, and a month start for the same month would change nothing.
TEST(ZoneRunInit, TheInitialisationLeavesTheValuesOfTheFirstMonth) {
    for (const int normative : {0, 1}) {
        SCOPED_TRACE(normative);
        const CFirstMonth initialised = FirstMonth(normative, false);
        EXPECT_EQ(initialised, FirstMonth(normative, true));
        EXPECT_EQ(initialised.groundHeatExtraction, 80.0f);
        EXPECT_EQ(initialised.heatingSetPoint, 22.0f);
        EXPECT_EQ(initialised.personsSum, 2.0f);
        EXPECT_GT(initialised.heatingPower, 0.0f);
        // Offices are occupied 06:00-18:00 by the category.
        EXPECT_EQ(initialised.occupied[12], normative != 0 ? 0 : 1);
        EXPECT_EQ(initialised.occupied[40], 1);
    }
}

// An element registered a second time in the same run is called back once.
TEST(ZoneRunInit, ASecondRegistrationInTheSameRunIsIgnored) {
    CBoxZone winter;
    auto& window = AddDouble<CWindowDouble>(winter.zone);
    auto& connection = AddDouble<CConnectionDouble>(winter.zone);
    winter.zone.InitWinterRun(winter.run);
    winter.zone.RegisterWindow(window);
    winter.zone.RegisterZoneConnection(connection);
    winter.zone.StepWinter(winter.run);
    EXPECT_EQ(window.checks, 1);
    EXPECT_EQ(winter.zone.GetZoneConnections().size(), 1u);

    CBoxZone year;
    year.run.kind = RunKind::Year;
    auto& ventilation = AddDouble<CVentilationDouble>(year.zone);
    year.zone.InitYearRun(year.run, 0);
    year.zone.RegisterVentilation(ventilation);
    StepDay(year.zone, year.run, &CZone::StepYear);
    year.zone.AccumulateDay(year.run);
    EXPECT_EQ(ventilation.accumulatedDays, 1);
}

// The zone's own masks: 1 and 31 January, 28 February and 31 December are no operating days.
TEST(ZoneRunInit, NonOperatingDaysByTheRunsMasks) {
    CBoxZone box;
    CZoneValues values = box.zone.GetValues();
    values.ownOperatingDays = 1;
    values.monthMasks = {};
    values.monthMasks[0] = 1u | (1u << 30);
    values.monthMasks[1] = 1u << 27;
    values.monthMasks[11] = 1u << 30;
    box.zone.SetValues(values);
    box.run.kind = RunKind::Year;
    box.zone.InitYearRun(box.run, 0);

    for (const auto& [day, off] :
         {std::pair{0, 1}, std::pair{1, 0}, std::pair{30, 1}, std::pair{31, 0}, std::pair{58, 1},
          std::pair{59, 0}, std::pair{364, 1}, std::pair{-1, 0}, std::pair{365, 0}}) {
        SCOPED_TRACE(day);
        EXPECT_EQ(box.zone.IsNonOperatingDay(day), off);
    }
    struct Next {
        int month;
        int day;
        int off;
    };
    for (const Next& n : {Next{0, 29, 1}, Next{0, 30, 0}, Next{1, 26, 1}, Next{1, 27, 0}, Next{11, 29, 1},
                          Next{11, 30, 1}, Next{5, 10, 0}}) {
        SCOPED_TRACE(testing::Message() << n.month << "/" << n.day);
        box.run.month = n.month;
        box.run.day = n.day;
        EXPECT_EQ(box.zone.IsNonOperatingNextDay(box.run), n.off);
    }

    // Offices of the normative calendar rest on Saturday 2 January.
    box.zone.InitYearRun(box.run, 1);
    EXPECT_EQ(box.zone.IsNonOperatingDay(1), 1);
    EXPECT_EQ(box.zone.IsNonOperatingDay(0), 0);

    box.run.kind = RunKind::SummerDay;
    for (const int dayType : {0, 1}) {
        box.run.dayType = dayType;
        EXPECT_EQ(box.zone.IsNonOperatingNextDay(box.run), dayType);
    }
}

// A zone starting at 0 °C against the air temperature at the end of quarter hour 0.
TEST(ZoneRunInit, OnlyConnectedZonesThatMovedMoreThanATenthOfAKelvinAskForAnotherPass) {
    struct Case {
        bool connected;
        float endAir;
        int needs;
    };
    const float above = std::nextafter(0.1f, 1.0f);
    const Case cases[] = {{true, 0.0f, 0},   {true, 0.1f, 0},   {true, -0.1f, 0}, {true, above, 1},
                          {true, -above, 1}, {false, above, 0}, {false, 5.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.connected << " " << c.endAir);
        CBoxZone box;
        box.zone.SetStartTemperature(1, 0.0f);
        if (c.connected) {
            AddDouble<CConnectionDouble>(box.zone);
        }
        box.zone.InitWinterRun(box.run);
        box.zone.GetCurves().airTemp[1] = c.endAir;
        EXPECT_EQ(box.zone.NeedsIteration(box.run), c.needs);
    }
}

TEST(ZoneRunInit, IterationTemperaturesComeFromTheEndOfTheStep) {
    CBoxZone box;
    box.zone.InitWinterRun(box.run);
    box.run.quarterHour = 5;
    box.zone.GetCurves().airTemp[6] = 3.0f;
    box.zone.GetCurves().massTemp[6] = 4.0f;
    box.zone.SetIterationTemperatures(box.run);
    EXPECT_EQ(box.zone.GetIterationAirTemp(), 3.0f);
    EXPECT_EQ(box.zone.GetIterationMassTemp(), 4.0f);
}

// A heated and an unheated zone joined through their air: the run's passes settle every quarter
// hour well within the limit, and the unheated zone ends warmer than it would alone.
TEST(ZoneRunInit, ConnectedZonesSettleWithinThePasses) {
    CBoxZone heated;
    CBoxZone unheated;
    AddDouble<CHeatingDouble>(heated.zone);
    auto& toUnheated = AddDouble<CConnectionDouble>(heated.zone);
    auto& toHeated = AddDouble<CConnectionDouble>(unheated.zone);
    toUnheated.partner = &unheated.zone;
    toHeated.partner = &heated.zone;
    toUnheated.conductance = toHeated.conductance = 50.0f;
    CTestZoneRun& run = heated.run;
    run.SetConstantClimate(-10.0f);
    heated.zone.InitWinterRun(run);
    unheated.zone.InitWinterRun(run);
    int mostPasses = 0;
    for (run.quarterHour = 0; run.quarterHour < kSlotsPerDay; ++run.quarterHour) {
        int passes = 1;
        for (;; ++passes) {
            heated.zone.StepWinter(run);
            unheated.zone.StepWinter(run);
            const bool again = heated.zone.NeedsIteration(run) != 0 || unheated.zone.NeedsIteration(run) != 0;
            if (!again || passes == 30) {
                break;
            }
            heated.zone.SetIterationTemperatures(run);
            unheated.zone.SetIterationTemperatures(run);
        }
        mostPasses = std::max(mostPasses, passes);
    }
    EXPECT_LT(mostPasses, 10);
    EXPECT_GT(mostPasses, 1);
    EXPECT_NEAR(heated.zone.GetCurves().airTemp[96], 21.0f, 1e-4f);
    EXPECT_GT(unheated.zone.GetCurves().airTemp[96], 10.0f);
    EXPECT_NEAR(unheated.zone.GetIterationAirTemp(), unheated.zone.GetCurves().airTemp[96], 0.1f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
