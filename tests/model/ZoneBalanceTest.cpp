// The zone's quarter-hour step: the three-node network and its solution, heating and cooling to
// the set points, the VAV reaction, the extract-air heat pumps and the steps' own gains.
#include "ZoneRunFixture.h"

#include "model/NormValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace TERVAK_TEST_UNIT {

using namespace zone_run;

namespace {

// Steps quarter hour 0 of the first day.
void StepFirstQuarter(CBoxZone& box, void (CZone::*step)(IZoneRun&)) {
    // The day is left as the caller set it. The start state must come from an Init call made
    // before this one.
    box.run.quarterHour = 0;
    (box.zone.*step)(box.run);
}

float EndAir(const CZone& zone, int q = 0) {
    // Point 0 of a curve is the start of the day and point q + 1 the end of quarter hour q, so a
    // day ends at point 96.
    return zone.GetCurves().airTemp[static_cast<std::size_t>(q + 1)];
}

// Over 30 equal days the layer stops storing heat, so the heating power must equal the whole
// conductance times 31 K.
TEST(ZoneBalance, SteadyHeatingPowerIsTheConductanceTimesTheTemperatureDifference) {
    CBoxZone box;
    box.envelope->windowConductance = 15.0f;
    box.envelope->doorConductance = 5.0f;
    box.SetValue(&CZoneValues::leakageN50, 2.0f);         // moderate shielding, several facades: e 0.07
    box.SetValue(&CZoneValues::normThermalBridge, 0.04f); // 1 W/K to the layer
    auto& heating = AddDouble<CHeatingDouble>(box.zone);
    heating.setPoint = 21.0f;
    box.run.SetConstantClimate(-10.0f);
    box.run.numberOfDays = 30;
    box.zone.InitWinterRun(box.run);
    StepDesignDays(box.zone, box.run, &CZone::StepWinter);

    // The envelope has 30 Wh/(m²K) on 40 m² and the furniture 10 on 25 m²: 1450 Wh/K in all.
    const double capacity = 30.0 * 40.0 + 10.0 * 25.0;
    const double squares = 30.0 * 30.0 * 40.0 + 10.0 * 10.0 * 25.0;
    // The two capacities are merged into one layer: 1450² / 38500 × 20 is about 1092 W/K between
    // surfaces and layer.
    const double surfaceToMass = capacity * capacity / squares * 20.0;
    // Leakage number × shielding factor × volume × heat capacity of air: 2 × 0.07 × 60 × 0.33 =
    // 2.77 W/K.
    const double infiltration = 2.0 * 0.07 * 60.0 * 0.33;
    // Windows, doors and infiltration lead straight from the air to the outside. The path through
    // the layer is a series of air to surface (100), surface to layer, and layer to outside (11),
    // about 9.8 W/K. In all that is about 32.6 W/K, or roughly 1010 W at 31 K.
    const double ua = 15.0 + 5.0 + infiltration + Series({100.0, surfaceToMass, 10.0 + 1.0});
    const auto& arrays = box.zone.GetStepArrays();
    EXPECT_NEAR(arrays.heatingPower[95] / (ua * 31.0), 1.0, 1e-4);
    EXPECT_NEAR(box.zone.GetCurves().airTemp[96], 21.0f, 1e-4f);
}

// Without gains and at 0 °C outside, the air and surfaces follow the layer, which loses its heat
// through its conductance to the outdoor air only: tau = capacity / conductance.
TEST(ZoneBalance, FreeFloatingZoneDecaysWithTheLayersTimeConstant) {
    CBoxZone box;
    // 1 W/(m²K) on 40 m².
    box.envelope->uValue = 1.0f; // 40 W/K
    box.run.numberOfDays = 4;
    box.zone.InitSummerRun(box.run);
    // 1450 / 40 = 36.25 h. After the first day the zone should be at 20 × exp(-24 / 36.25), about
    // 10.3 °C.
    const double tau = (30.0 * 40.0 + 10.0 * 25.0) / 40.0; // [h]
    // The run's own day is the loop counter, because the zone reads it from the run when it steps.
    for (box.run.day = 0; box.run.day < box.run.numberOfDays; ++box.run.day) {
        StepDay(box.zone, box.run, &CZone::StepSummer);
        for (const int q : {24, 48, 96}) {
            SCOPED_TRACE(testing::Message() << "day " << box.run.day << " q " << q);
            // The elapsed time runs on across the days, so a state lost or reset at midnight would
            // break the comparison from the second day on.
            const double hours = 24.0 * box.run.day + 0.25 * q;
            const double expected = 20.0 * std::exp(-hours / tau);
            const CZoneDayCurves& curves = box.zone.GetCurves();
            // Compared as a ratio, since the temperature falls towards 0 and a fixed tolerance
            // would become looser each day.
            EXPECT_NEAR(curves.massTemp[q] / expected, 1.0, 1e-4);
            // With no gains and no loss from the air itself, nothing drives heat between the three
            // nodes, and they stay equal.
            EXPECT_NEAR(curves.airTemp[q], curves.massTemp[q], 1e-4f);
            EXPECT_NEAR(curves.surfaceTemp[q], curves.massTemp[q], 1e-4f);
        }
    }
}

// The free-floating air temperature is found first; a set point equal to it asks for nothing.
TEST(ZoneBalance, HeatsOnlyWhenStrictlyBelowTheSetPoint) {
    CBoxZone box;
    auto& heating = AddDouble<CHeatingDouble>(box.zone);
    // A set point this low never asks for heat, so the step shows the free-floating temperature.
    heating.setPoint = -100.0f;
    box.run.SetConstantClimate(-5.0f);
    box.zone.InitWinterRun(box.run);
    StepFirstQuarter(box, &CZone::StepWinter);
    const float freeAir = EndAir(box.zone);

    struct Case {
        float setPoint;
        bool heats;
    };
    // nextafter gives the smallest float above the free temperature. Heating has to start there,
    // but not at the temperature itself.
    const Case cases[] = {{freeAir, false}, {std::nextafter(freeAir, 100.0f), true}, {freeAir + 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setPoint);
        heating.setPoint = c.setPoint;
        heating.deliveries = 0;
        // A new Init puts the zone back to its start state, so that each case solves the same
        // quarter hour and `freeAir` stays valid.
        box.zone.InitWinterRun(box.run);
        StepFirstQuarter(box, &CZone::StepWinter);
        EXPECT_EQ(heating.deliveries, c.heats ? 1 : 0);
        EXPECT_NEAR(EndAir(box.zone), c.heats ? c.setPoint : freeAir, 1e-4f);
    }
    // The arrays still hold the last case, one degree above the free temperature, where heat was
    // delivered.
    EXPECT_GT(box.zone.GetStepArrays().heatingPower[0], 0.0f);
}

// Radiant sun makes the surfaces warmer than the air, which windows cool. With operative control the cooling
// starts on the operative temperature but aims the air at the set point; a set point the air already lies
// below needs heat, which cooling does not deliver.
TEST(ZoneBalance, CoolingComparesTheControlledTemperatureAndBringsTheAirToTheSetPoint) {
    CBoxZone box;
    box.envelope->solarGain = 3000.0f;
    box.envelope->windowConductance = 30.0f;
    // No part of the sun goes to the air directly, which keeps the surfaces, and with them the
    // operative temperature, above the air.
    box.run.expert.convectiveShares[3] = 0.0f;
    box.run.kind = RunKind::SummerDay;
    box.run.SetConstantClimate(25.0f);
    box.zone.SetStartTemperature(0, 25.0f);
    auto& cooling = AddDouble<CCoolingDouble>(box.zone);
    // Out of reach, so this first step gives the free-floating temperatures that the cases are
    // built on.
    cooling.setPoint = 1000.0f;
    box.zone.InitSummerRun(box.run);
    StepFirstQuarter(box, &CZone::StepSummer);
    const float freeAir = EndAir(box.zone);
    const float freeOperative = box.zone.GetCurves().operativeTemp[1];
    // The cases need a real gap between the two temperatures; without it `between` would not
    // separate them.
    ASSERT_GT(freeOperative, freeAir + 0.1f);
    // Above the air temperature but below the operative one. Under operative control this asks for
    // cooling, yet bringing the air up to it would take heat, so the power stays 0.
    const float between = (freeAir + freeOperative) / 2.0f;

    struct Case {
        const char* name;
        int operative;
        float setPoint;
        bool cools;
    };
    const Case cases[] = {
        {"operative above, air below: no cooling", 1, between, false},
        {"air control, air below", 0, between, false},
        {"operative control, both above", 1, freeAir - 1.0f, true},
        {"air control, both above", 0, freeAir - 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cooling.operative = c.operative;
        cooling.setPoint = c.setPoint;
        cooling.deliveries = 0;
        box.zone.InitSummerRun(box.run);
        StepFirstQuarter(box, &CZone::StepSummer);
        EXPECT_EQ(cooling.deliveries, c.cools ? 1 : 0);
        EXPECT_EQ(box.zone.GetStepArrays().coolingPower[0] > 0.0f, c.cools);
        // Also under operative control it is the air that ends at the set point, not the operative
        // temperature.
        EXPECT_NEAR(EndAir(box.zone), c.cools ? c.setPoint : freeAir, 1e-3f);
    }
}

// The same load is run with and without the limit. The unlimited cases show that more than 100 W
// is needed, so the limit really applies in the others.
TEST(ZoneBalance, PowerLimitsLeaveTheTemperatureShortOfTheSetPoint) {
    struct Case {
        const char* name;
        bool heating;
        int limited;
    };
    const Case cases[] = {{"heating, limited", true, 1},
                          {"heating, unlimited", true, 0},
                          {"cooling, limited", false, 1},
                          {"cooling, unlimited", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBoxZone box;
        box.envelope->windowConductance = 50.0f;
        box.run.powerLimited = c.limited;
        float setPoint = 0.0f;
        float capacity = 100.0f;
        if (c.heating) {
            auto& heating = AddDouble<CHeatingDouble>(box.zone);
            heating.capacity = capacity;
            setPoint = heating.setPoint;
            box.run.SetConstantClimate(-10.0f);
        } else {
            auto& cooling = AddDouble<CCoolingDouble>(box.zone);
            cooling.capacity = capacity;
            setPoint = cooling.setPoint;
            box.envelope->solarGain = 2000.0f;
            box.run.SetConstantClimate(30.0f);
            // The cooling cases are stepped as winter days too, so it is the winter start
            // temperature (index 1) that has to be warm.
            box.zone.SetStartTemperature(1, 26.0f);
        }
        box.zone.InitWinterRun(box.run);
        StepFirstQuarter(box, &CZone::StepWinter);
        const auto& arrays = box.zone.GetStepArrays();
        const float delivered = c.heating ? arrays.heatingPower[0] : arrays.coolingPower[0];
        if (c.limited != 0) {
            // A limited unit delivers exactly its capacity, and the temperature is then what that
            // power gives.
            EXPECT_EQ(delivered, capacity);
            EXPECT_GT(c.heating ? setPoint - EndAir(box.zone) : EndAir(box.zone) - setPoint, 0.1f);
        } else {
            EXPECT_GT(delivered, capacity);
            EXPECT_NEAR(EndAir(box.zone), setPoint, 1e-4f);
        }
    }
}

TEST(ZoneBalance, NightCoolingSuppressesHeatingInThatStepOnly) {
    CBoxZone box;
    // The zone starts at the heating set point, so the steps before the night cooling only have to
    // cover the losses.
    box.zone.SetStartTemperature(1, 21.0f);
    AddDouble<CHeatingDouble>(box.zone);
    AddDouble<CVentilationDouble>(box.zone).nightCoolingQuarter = 2;
    box.run.SetConstantClimate(-10.0f);
    box.zone.InitWinterRun(box.run);
    // The quarter hours run in order, as each starts from the temperatures the one before it left.
    for (int q = 0; q < 5; ++q) {
        box.run.quarterHour = q;
        box.zone.StepWinter(box.run);
    }
    const auto& power = box.zone.GetStepArrays().heatingPower;
    EXPECT_GT(power[1], 0.0f);
    EXPECT_EQ(power[2], 0.0f);
    // Quarter hour 3 makes up for the drop during the night cooling on top of the normal losses,
    // so it needs more power than quarter hour 1.
    EXPECT_GT(power[3], power[1]);
    EXPECT_LT(EndAir(box.zone, 2), 20.9f);
    // Heating is back at once: one step later the air is at the set point again.
    EXPECT_NEAR(EndAir(box.zone, 3), 21.0f, 1e-4f);
}

// The winter day's constant gains act as a gain split half and half between air and surfaces.
TEST(ZoneBalance, ConstantWinterGainsGoHalfToTheAirAndHalfToTheSurfaces) {
    CBoxZone withConstantGains;
    withConstantGains.run.constantGains = 1;
    // The setting is per floor area: 4 W/m² × 25 m² = 100 W, of which 50 W goes to the air and 50
    // W to the surfaces.
    withConstantGains.run.constantGain = 4.0f; // 100 W on 25 m²
    withConstantGains.zone.InitWinterRun(withConstantGains.run);
    StepFirstQuarter(withConstantGains, &CZone::StepWinter);

    CBoxZone withGainsElement;
    auto& gains = AddDouble<CGainsDouble>(withGainsElement.zone);
    gains.convective = 50.0f;
    gains.radiant = 50.0f;
    withGainsElement.zone.InitWinterRun(withGainsElement.run);
    StepFirstQuarter(withGainsElement, &CZone::StepWinter);

    EXPECT_EQ(withConstantGains.zone.GetStepArrays().internalGain[0], 100.0f);
    EXPECT_EQ(withConstantGains.zone.GetStepTerms().convectiveGains, 50.0f);
    EXPECT_EQ(withConstantGains.zone.GetStepTerms().radiantGains, 50.0f);
    // Compared for exact equality: both zones hand the same two numbers to the same solution, so
    // even the last bit must agree.
    EXPECT_EQ(EndAir(withConstantGains.zone), EndAir(withGainsElement.zone));
    EXPECT_EQ(withConstantGains.zone.GetCurves().surfaceTemp[1],
              withGainsElement.zone.GetCurves().surfaceTemp[1]);
}

// A VAV element that raises its flow is solved again, exactly as if the flow had run from the
// start of the step; one that changes nothing leaves the first solution.
TEST(ZoneBalance, VavReactionIsSolvedAgain) {
    // Runs one quarter hour and returns the air temperature and CO2 at its end. `co2Seen` receives
    // the concentration that the VAV element was shown when it was asked to react.
    const auto freeRun = [](float limit, float constantFlow, float& co2Seen) {
        CBoxZone box;
        box.envelope->solarGain = 1500.0f;
        box.run.SetConstantClimate(15.0f);
        auto& persons = AddDouble<CPersonsDouble>(box.zone);
        persons.persons = 3.0f;
        auto& vav = AddDouble<CVavDouble>(box.zone);
        // Supply and extract are equal, so the element itself forces no extra air through the
        // envelope.
        vav.supply = vav.extract = 100.0f + constantFlow;
        vav.supplyTemp = 16.0f;
        vav.limit = limit;
        vav.boost = 200.0f;
        box.zone.InitWinterRun(box.run);
        StepFirstQuarter(box, &CZone::StepWinter);
        co2Seen = vav.co2Seen;
        return std::pair{EndAir(box.zone), box.zone.GetCurves().co2Concentration[1]};
    };
    float co2Reacting = 0.0f;
    float co2Unused = 0.0f;
    // The idle run keeps a flow of 100. The reacting one starts at 100 and raises it by 200, and
    // the boosted one has 300 from the start without reacting.
    const auto [idleAir, idleCo2] = freeRun(1000.0f, 0.0f, co2Unused);
    const auto [reactingAir, reactingCo2] = freeRun(0.0f, 0.0f, co2Reacting);
    const auto [boostedAir, boostedCo2] = freeRun(1000.0f, 200.0f, co2Unused);
    // The element is asked after the first solution, so what it sees is the idle run's result at
    // the end of the step.
    EXPECT_EQ(co2Reacting, idleCo2);
    EXPECT_LT(reactingAir, idleAir - 0.1f);
    // The second solution must start from the state at the beginning of the step. Solving on from
    // the first result would count the quarter hour twice and miss the boosted run.
    EXPECT_NEAR(reactingAir, boostedAir, 1e-5f);
    EXPECT_NEAR(reactingCo2, boostedCo2, 1e-3f);
}

// Each heat pump gets the demands the earlier ones left; the zone keeps its own arrays.
TEST(ZoneBalance, ExtractHeatPumpsCoverWhatEarlierOnesLeft) {
    CBoxZone box;
    box.run.kind = RunKind::Year;
    box.run.SetConstantClimate(-10.0f);
    box.envelope->windowConductance = 50.0f;
    AddDouble<CHeatingDouble>(box.zone);
    AddDouble<CGainsDouble>(box.zone).tapWater = 100.0f;
    auto& coil = AddDouble<CVentilationDouble>(box.zone);
    // With its coil switched on, this element adds 200 W to the demands. The next one has 1000 W
    // but no coil, and is left out.
    coil.coil = 1;
    coil.coilPower = 200.0f;
    auto& withoutCoil = AddDouble<CVentilationDouble>(box.zone);
    withoutCoil.coilPower = 1000.0f;
    auto& first = AddDouble<CVentilationDouble>(box.zone);
    first.heatPump = 1;
    first.heatPumpCapacity = 300.0f;
    // The second pump sits in a VAV element: both kinds of ventilation are asked, in the order of
    // the children.
    auto& second = AddDouble<CVentilationDouble>(box.zone, ElementType::Vav);
    second.heatPump = 1;
    second.heatPumpCapacity = 300.0f;
    box.zone.InitYearRun(box.run, 0);
    StepFirstQuarter(box, &CZone::StepYear);

    const auto& arrays = box.zone.GetStepArrays();
    const float room = arrays.heatingPower[0];
    // More than the two capacities of 300 W together, so the first pump uses all of its capacity
    // and still leaves something for the second.
    ASSERT_GT(room, 600.0f);
    // The demands are tap water, room heating and heating coils. The first pump takes its 300 W
    // from the room's share, and the second sees only that number reduced.
    EXPECT_EQ(first.demandsSeen, (std::array<float, 3>{100.0f, room, 200.0f}));
    EXPECT_EQ(second.demandsSeen, (std::array<float, 3>{100.0f, room - 300.0f, 200.0f}));
    // The pumps work on a copy of the demands, so the zone still reports the full room heating
    // power.
    EXPECT_EQ(arrays.heatingPower[0], room);
    EXPECT_EQ(arrays.gainCategory[0][GainCategory::kTapWaterPower], 100.0f);

    // Cleared so that a call during the winter day would show. Heat pumps are asked in the year
    // run, not in a design day.
    first.demandsSeen = {};
    box.run.kind = RunKind::WinterDay;
    box.zone.InitWinterRun(box.run);
    StepFirstQuarter(box, &CZone::StepWinter);
    EXPECT_EQ(first.demandsSeen, (std::array<float, 3>{}));
}

// Dwellings' lighting burns 07:00-23:00 by the stored profile; in summer time the zone reads
// the profile four quarter hours ahead, so quarter hours 92-95 take slots 0-3.
TEST(ZoneBalance, NormativeOperatingSlotsRunFourQuarterHoursEarlyInSummerTime) {
    CBoxZone box(1);
    box.SetValue(&CZoneValues::floorArea, 100.0f);
    box.run.kind = RunKind::Year;
    box.run.daylightSaving = true;
    struct Case {
        int month;
        int firstLit;
    };
    // 07:00 is quarter hour 28. In June the profile is read four ahead, so the lighting starts at
    // 24 already.
    for (const Case c : {Case{0, 28}, Case{5, 24}}) {
        SCOPED_TRACE(c.month);
        box.run.month = c.month;
        // Init comes after the month is set, so each case begins with the profile of its own
        // month.
        box.zone.InitYearRun(box.run, 1);
        for (int q = 0; q < kSlotsPerDay; ++q) {
            box.run.quarterHour = q;
            box.zone.StepYear(box.run);
            // 64 quarter hours are 16 hours: 28-91 in January and 24-87 in June.
            const bool lit = q >= c.firstLit && q < c.firstLit + 64;
            const auto& categories = box.zone.GetStepArrays().gainCategory;
            const auto i = static_cast<std::size_t>(q);
            ASSERT_EQ(categories[i][GainCategory::kLightingPower], lit ? 290.0f : 0.0f) << q;
            ASSERT_EQ(categories[i][GainCategory::kEquipmentPower], lit ? 400.0f : 0.0f) << q;
            // Tap water does not follow the lighting profile: it has the same power in all 96
            // quarter hours.
            ASSERT_EQ(categories[i][GainCategory::kTapWaterPower], 340.0f) << q;
            // Lighting 290 × 30 %, equipment 400 × 60 % heat × 50 %, persons 150 × 50 % all day.
            ASSERT_NEAR(box.zone.GetStepTerms().convectiveGains, lit ? 87.0f + 120.0f + 75.0f : 75.0f, 1e-3f)
                << q;
        }
    }
}

// A category whose lighting, equipment and occupants are on at 23:45 only. In summer time
// quarter hour 91 reads that slot, and quarter hours 92-95 read the first slots of the same day,
// both for the operating slot of the step and for the month's gain and occupancy curves.
TEST(ZoneBalance, SummerTimeReadsTheNormativeSlotsPastMidnightFromTheStartOfTheDay) {
    CNormInternalGains gains;
    // A single slot is on, so one look shows which quarter hour has read it.
    gains.gainsSchedule[95] = 1;
    gains.personsSchedule[95] = 1;
    gains.lightingPower = 4.0f;
    gains.equipmentPower = 2.0f;
    gains.lightingShare = 100.0f;
    gains.equipmentShare = 100.0f;
    gains.personGain = 3.0f;
    CBoxZone box(1);
    box.run.kind = RunKind::Year;
    box.run.daylightSaving = true;
    struct Case {
        int month;
        int on; // the quarter hour that reads slot 95
    };
    // In June quarter hour 91 reads 91 + 4 = 95. Quarter hour 92 would read 96, which is past the
    // end and becomes slot 0.
    for (const Case c : {Case{0, 95}, Case{5, 91}}) {
        SCOPED_TRACE(c.month);
        box.run.month = c.month;
        box.zone.InitYearRun(box.run, 1);
        // Called after InitYearRun, so that the steps use the gains made here and not those of the
        // building category.
        box.zone.SetNormativeMonth(box.run, gains);
        for (int q = 0; q < kSlotsPerDay; ++q) {
            box.run.quarterHour = q;
            box.zone.StepYear(box.run);
            const auto i = static_cast<std::size_t>(q);
            const bool on = q == c.on;
            ASSERT_EQ(box.zone.GetStepArrays().gainCategory[i][GainCategory::kLightingPower] > 0.0f, on) << q;
            ASSERT_EQ(box.zone.GetStepTerms().convectiveGains > 0.0f, on) << q;
            // The occupancy curve is worked out for the whole month and not in the step, so it
            // needs a check of its own that it is shifted the same way.
            ASSERT_EQ(box.zone.GetOccupancy().occupied[i], on ? 1 : 0) << q;
        }
    }
}

// Offices do not operate on Saturday 2 January of the normative calendar.
TEST(ZoneBalance, NormativeGainsStayOffOnNonOperatingDays) {
    CBoxZone box(3);
    box.run.kind = RunKind::Year;
    box.zone.InitYearRun(box.run, 1);
    // Day 0 is Friday 1 January, when the office operates; day 1 is the Saturday.
    for (const int day : {0, 1}) {
        SCOPED_TRACE(day);
        box.run.day = day;
        // 10:00, within the office's operating time, so that only the kind of day can turn the
        // gains off.
        box.run.quarterHour = 40;
        box.zone.StepYear(box.run);
        // The entries of quarter hour 40 are those of the day just stepped. Day 1 must therefore
        // replace what day 0 left there.
        const auto& categories = box.zone.GetStepArrays().gainCategory;
        EXPECT_EQ(categories[40][GainCategory::kLightingPower] > 0.0f, day == 0);
        EXPECT_EQ(categories[40][GainCategory::kTapWaterPower] > 0.0f, day == 0);
        EXPECT_EQ(box.zone.GetStepTerms().convectiveGains > 0.0f, day == 0);
    }
}

TEST(ZoneBalance, YearRunHeatsToTheOffSetPointOnNonOperatingDays) {
    CBoxZone box;
    CZoneValues values = box.zone.GetValues();
    values.ownOperatingDays = 1;
    // Bit 0 of the first mask, with the other months empty. A set bit is a day off: day 0 is
    // heated to 16 °C and day 1 to the normal 21 °C.
    values.monthMasks = {1u}; // 1 January
    box.zone.SetValues(values);
    auto& heating = AddDouble<CHeatingDouble>(box.zone);
    heating.setPointOff = 16.0f;
    // The year run takes its start temperature from here. At 10 °C the zone lies below both set
    // points, so both days need heat.
    heating.daySetPoint = 10.0f;
    box.run.kind = RunKind::Year;
    box.run.SetConstantClimate(-10.0f);
    box.zone.InitYearRun(box.run, 0);
    EXPECT_EQ(box.zone.GetCurves().airTemp[0], 10.0f);
    for (const auto& [day, setPoint] : {std::pair{0, 16.0f}, std::pair{1, 21.0f}}) {
        SCOPED_TRACE(day);
        box.run.day = day;
        StepFirstQuarter(box, &CZone::StepYear);
        EXPECT_NEAR(EndAir(box.zone), setPoint, 1e-4f);
    }
}

// Each day's quarter hours add their gains to clear entries, never to the day before's.
TEST(ZoneBalance, EveryDayAddsItsGainsAfresh) {
    CBoxZone box;
    auto& gains = AddDouble<CGainsDouble>(box.zone);
    gains.convective = 50.0f;
    gains.radiant = 50.0f;
    box.run.numberOfDays = 3;
    box.zone.InitWinterRun(box.run);
    StepDesignDays(box.zone, box.run, &CZone::StepWinter);
    const CDayCurve& internal = box.zone.GetStepArrays().internalGain;
    for (std::size_t q = 0; q < kSlotsPerDay; ++q) {
        // After three days each entry must still be 100 W. Adding to the day before would have
        // given 300 W.
        EXPECT_EQ(internal[q], 100.0f) << "quarter hour " << q;
    }
}

TEST(ZoneBalance, DesignDayCarriesItsEndStateIntoTheNextDayOnly) {
    for (const int days : {1, 2}) {
        SCOPED_TRACE(days);
        CBoxZone box;
        // The persons make CO2, humidity and the comfort figures change during the day, so that
        // those curves can be compared too.
        AddDouble<CPersonsDouble>(box.zone);
        box.run.SetConstantClimate(-10.0f);
        box.run.numberOfDays = days;
        box.zone.InitWinterRun(box.run);
        box.run.day = 0;
        // With two days the end of day 0 is copied to point 0 as the start of day 1. With one day
        // there is no next day, and point 0 keeps the start state.
        StepDay(box.zone, box.run, &CZone::StepWinter);
        const CZoneDayCurves& curves = box.zone.GetCurves();
        for (const CDayCurve* curve :
             {&curves.airTemp, &curves.operativeTemp, &curves.surfaceTemp, &curves.massTemp,
              &curves.co2Concentration, &curves.airQualityDissatisfied, &curves.ppd, &curves.pmv,
              &curves.humidityRatio, &curves.relHumidity, &curves.dewPoint}) {
            // The curve has to move during the day. If it were flat, its first and last points
            // would be equal without any copying.
            EXPECT_NE((*curve)[96], (*curve)[1]);
            EXPECT_EQ((*curve)[0] == (*curve)[96], days == 2);
        }
        // The winter start temperature of 20 °C is still there only when the day was the last one.
        EXPECT_EQ(curves.airTemp[0] == 20.0f, days == 1);
    }
}

// A zone the validation would refuse still steps to finite values: the network's divisions by
// missing conductances, capacity, volume or area give no infinity.
TEST(ZoneBalance, DegenerateZonesStayFinite) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, which lets the table
        // hold the changes.
        void (*change)(CBoxZone&);
    };
    const Case cases[] = {
        {"no heat capacity",
         [](CBoxZone& box) {
             box.envelope->heatCapacity = 0.0f;
             box.SetValue(&CZoneValues::furnitureCapacity, 0.0f);
         }},
        {"no envelope", [](CBoxZone& box) { box.zone.RemoveChild(box.envelope); }},
        {"no surface conductance", [](CBoxZone& box) { box.envelope->surfaceCoefficient = 0.0f; }},
        {"no volume", [](CBoxZone& box) { box.SetValue(&CZoneValues::volume, 0.0f); }},
        {"no floor area", [](CBoxZone& box) { box.SetValue(&CZoneValues::floorArea, 0.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBoxZone box;
        box.SetValue(&CZoneValues::leakageN50, 1.5f);
        // Occupants, heating and radiant gains give every part of the network something to carry,
        // so a division by zero would reach the curves.
        AddDouble<CPersonsDouble>(box.zone);
        AddDouble<CHeatingDouble>(box.zone).share = 0.0f;
        AddDouble<CGainsDouble>(box.zone).radiant = 200.0f;
        // Made before Init, so that both the preparation of the run and the steps work with the
        // missing quantity.
        c.change(box);
        box.run.SetConstantClimate(-10.0f);
        box.zone.InitWinterRun(box.run);
        StepDay(box.zone, box.run, &CZone::StepWinter);
        const CZoneDayCurves& curves = box.zone.GetCurves();
        for (const CDayCurve* curve :
             {&curves.airTemp, &curves.surfaceTemp, &curves.massTemp, &curves.co2Concentration,
              &curves.humidityRatio, &curves.relHumidity, &curves.pmv, &curves.ppd}) {
            // The values themselves are not judged here, only that neither infinity nor NaN
            // appears anywhere in the day.
            EXPECT_TRUE(AllFinite(*curve));
        }
        EXPECT_TRUE(AllFinite(box.zone.GetStepArrays().heatingPower));
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
