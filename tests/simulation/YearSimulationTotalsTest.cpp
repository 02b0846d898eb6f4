// The year run's building totals over real zones, whose days are set by hand and accumulated as
// the year run does, and real solar panels stepped through a day: net energy and the extract-air
// heat pump, the solar-panel balance, the load-duration classes and the heating load coverage.
#include "simulation/YearSimulationTotals.h"
#include "RunTestSupport.h"

#include "model/Project.h"
#include "model/SimpleDocument.h"
#include "model/YearReportItems.h"
#include "model/ZoneRunDoubles.h"
#include "results/Graph.h"
#include "services/SolarPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace BuildingTotals;
using zone_run::CTestZoneRun;

constexpr int kPeakDay = 20;

// A zone of a project of its own, of `floorArea` [m²], prepared for a year run; its days are
// set by hand.
struct CDayZone {
    explicit CDayZone(float floorArea = 25.0f)
        : zone(CZone::Create(&document, project, "Sone", floorArea, 2.5f * floorArea)) {
        run.kind = RunKind::Year;
        zone.InitYearRun(run, 0);
    }
    void SetDay(int yearDay) {
        run.yearDay = yearDay;
        run.month = MonthNumberOfDay(yearDay) - 1;
        run.day = DayOfMonth(yearDay) - 1;
    }
    CSimpleDocument document;
    CProject& project = static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
    CZone& zone;
    CTestZoneRun run;
};

// Sets the zone's quarter hours of day `yearDay` with `fill` and accumulates the day.
void AccumulateDay(CDayZone& zone, int yearDay,
                   const std::function<void(CZoneStepArrays&, std::size_t q)>& fill) {
    zone.SetDay(yearDay);
    for (std::size_t q = 0; q < kSlotsPerDay; ++q) {
        fill(zone.zone.GetStepArrays(), q);
    }
    zone.zone.AccumulateDay(zone.run);
}

// Room heating of `power` [W] in the hours from `first` up to `end` of day `yearDay`.
void HeatHours(CDayZone& zone, int yearDay, int first, int end, float power) {
    AccumulateDay(zone, yearDay, [=](CZoneStepArrays& arrays, std::size_t q) {
        const auto hour = static_cast<int>(q) / kQuartersPerHour;
        arrays.heatingPower[q] = hour >= first && hour < end ? power : 0.0f;
    });
}

// A panel of 3 m² that turns all of 1000 W/m² into electricity through the hours from `first` up
// to `end` of day `yearDay`: 3 kWh in each of those hours, nothing in the others.
void ProduceThreeKilowattHours(CSolarPanel& panel, int yearDay, int first = 0, int end = 24) {
    CTestZoneRun run;
    run.kind = RunKind::Year;
    CSolarPanelValues v = panel.GetValues();
    v.area = 3.0f;
    v.efficiency = v.inverterFactor = v.panelFactor = 1.0f;
    v.tilt = 0.0f;
    v.horizon.fill(0.0f);
    v.snowCover = 0;
    panel.SetValues(v);
    panel.InitYearRun(run, 0);
    for (std::size_t q = 0; q < kSlotsPerDay; ++q) {
        const auto hour = static_cast<int>(q) / kQuartersPerHour;
        run.climate.solarAltitude[q] = hour >= first && hour < end ? 0.5f : -0.1f;
    }
    run.climate.diffuseHorizontal.fill(1000.0f);
    run.yearDay = yearDay;
    for (int q = 0; q < kSlotsPerDay; ++q) {
        run.quarterHour = q;
        panel.StepYear(run);
    }
}

// Two zones of 25 m² and 40 m² through the last day of the year: the first heats with 1000 W,
// which its extract-air heat pump covers in part; the second lights with 500 W.
TEST(YearSimulationTotals, NetEnergyAndHeatPumpAreTheZonesSums) {
    struct Case {
        const char* name;
        float electricity; // stage 1 [W]
        float ratio;
    };
    const Case cases[] = {{"with electricity", 100.0f, 3.0f}, {"without electricity", 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDayZone first;
        CDayZone second(40.0f);
        AccumulateDay(first, kDaysPerYear - 1, [&c](CZoneStepArrays& a, std::size_t q) {
            a.heatingPower[q] = 1000.0f;
            a.heatPump[HeatPumpArray::kRoomHeating][q] = 200.0f;
            a.heatPump[HeatPumpArray::kRoomHeating + HeatPumpArray::kStage2][q] = 100.0f;
            a.heatPump[HeatPumpArray::kElectricity][q] = c.electricity;
        });
        AccumulateDay(second, kDaysPerYear - 1, [](CZoneStepArrays& a, std::size_t q) {
            a.gainCategory[q][GainCategory::kLightingPower] = 500.0f;
        });
        CZone* zones[] = {&first.zone, &second.zone};
        CBuildingTotals totals;
        totals.heatedFloorArea = 99.0f; // cleared first
        CollectBuildingTotals(zones, totals);

        EXPECT_EQ(totals.heatedFloorArea, 65.0f);
        for (std::size_t post = 0; post < totals.netEnergy.size(); ++post) {
            EXPECT_EQ(totals.netEnergy[post], first.zone.GetYearResults().energy.annual[post] +
                                                  second.zone.GetYearResults().energy.annual[post])
                << "post " << post;
        }
        EXPECT_FLOAT_EQ(totals.netEnergy[NetEnergyPost::kRoomHeating], 24.0f);
        EXPECT_FLOAT_EQ(totals.netEnergy[NetEnergyPost::kLighting], 12.0f);
        EXPECT_FLOAT_EQ(totals.heatPump[HeatPumpArray::kRoomHeating], 4.8f);
        EXPECT_FLOAT_EQ(totals.heatPumpShare[0], 7.2f / 24.0f);
        EXPECT_EQ(totals.heatPumpShare[1], 0.0f); // no heating-coil energy
        EXPECT_EQ(totals.heatPumpShare[2], 0.0f);
        EXPECT_FLOAT_EQ(totals.heatPumpRatio, c.ratio);
    }
}

// Each hour of the panel's day it gives 3 kWh against a need of 2 kWh (the zone's lighting):
// the building uses 2, exports 1 when a panel exports, and loses it otherwise.
TEST(YearSimulationTotals, SolarBalanceUsesTheNeedAndExportsTheSurplus) {
    struct Case {
        const char* name;
        int exporting;
        float exported; // per hour [kWh]
    };
    const Case cases[] = {{"export", 1, 1.0f}, {"no export", 0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDayZone zone;
        AccumulateDay(zone, kPeakDay, [](CZoneStepArrays& a, std::size_t q) {
            a.gainCategory[q][GainCategory::kLightingPower] = 2000.0f;
        });
        AccumulateDay(zone, 40, [](CZoneStepArrays& a, std::size_t q) {
            a.gainCategory[q][GainCategory::kLightingPower] = 500.0f; // February, no production
        });
        CSolarPanel producing;
        ProduceThreeKilowattHours(producing, kPeakDay);
        CSolarPanel idle;
        idle.InitYearRun(zone.run, 0);
        CSolarPanelValues v = idle.GetValues();
        v.exporting = c.exporting;
        v.exportPrice = 0.25f;
        idle.SetValues(v);
        v = producing.GetValues();
        v.exporting = 0;
        producing.SetValues(v);
        CZone* zones[] = {&zone.zone};
        CInputPage* panels[] = {&producing, &idle};
        CBuildingTotals totals;
        totals.solarUsedByMonth[5] = 7.0f; // cleared first
        ComputeSolarPanelBalance(zones, panels, totals);

        EXPECT_FLOAT_EQ(totals.solarUsed, 2.0f * 24.0f);
        EXPECT_FLOAT_EQ(totals.solarUsedByMonth[0], 2.0f * 24.0f);
        EXPECT_EQ(totals.solarUsedByMonth[5], 0.0f);
        EXPECT_FLOAT_EQ(totals.solarExported, c.exported * 24.0f);
        EXPECT_FLOAT_EQ(totals.solarExportedByMonth[0], c.exported * 24.0f);
        EXPECT_FLOAT_EQ(totals.electricityNeedByMonth[0], 48.0f);
        EXPECT_FLOAT_EQ(totals.electricityNeedByMonth[1], 12.0f);
        EXPECT_FLOAT_EQ(totals.exportPrice, (0.45f + 0.25f) / 2.0f);
    }
}

// Need and production apart by the hour: the panel gives 3 kWh in each hour from 10:00 to 14:00,
// the zone needs 2 kWh in each hour from 12:00 to 16:00. Only hours 12 and 13 meet: 4 kWh used,
// the other 8 kWh exported.
TEST(YearSimulationTotals, TheBalanceMeetsNeedAndProductionHourByHour) {
    CDayZone zone;
    AccumulateDay(zone, kPeakDay, [](CZoneStepArrays& a, std::size_t q) {
        const auto hour = static_cast<int>(q) / kQuartersPerHour;
        a.gainCategory[q][GainCategory::kLightingPower] = hour >= 12 && hour < 16 ? 2000.0f : 0.0f;
    });
    CSolarPanel panel;
    ProduceThreeKilowattHours(panel, kPeakDay, 10, 14);
    CSolarPanelValues v = panel.GetValues();
    v.exporting = 1;
    panel.SetValues(v);
    CZone* zones[] = {&zone.zone};
    CInputPage* panels[] = {&panel};
    CBuildingTotals totals;
    ComputeSolarPanelBalance(zones, panels, totals);
    EXPECT_FLOAT_EQ(totals.solarUsed, 4.0f);
    EXPECT_FLOAT_EQ(totals.solarExported, 8.0f);
    EXPECT_FLOAT_EQ(totals.electricityNeedByMonth[0], 8.0f);
}

TEST(YearSimulationTotals, WithoutPanelsTheBalanceIsZeroAndThePriceStays) {
    CDayZone zone;
    AccumulateDay(zone, kPeakDay, [](CZoneStepArrays& a, std::size_t q) {
        a.gainCategory[q][GainCategory::kLightingPower] = 2000.0f;
    });
    CZone* zones[] = {&zone.zone};
    CBuildingTotals totals;
    totals.solarUsed = totals.solarExported = 5.0f;
    totals.solarExportedByMonth[0] = totals.electricityNeedByMonth[0] = 5.0f;
    totals.exportPrice = 0.7f;
    ComputeSolarPanelBalance(zones, {}, totals);
    EXPECT_EQ(totals.solarUsed, 0.0f);
    EXPECT_EQ(totals.solarExported, 0.0f);
    EXPECT_EQ(totals.solarExportedByMonth[0], 0.0f);
    EXPECT_EQ(totals.electricityNeedByMonth[0], 0.0f);
    EXPECT_EQ(totals.exportPrice, 0.7f);
}

// The building's highest room-heating power is 10 kW, 6 kW and 4 kW from two zones in the same
// hour: bounds from 0 in steps of P ÷ 28 up to 29/28 of P; every hour without heating in class 0,
// none above the last bound. A series the run does not have keeps what it held.
TEST(YearSimulationTotals, LoadDurationClassesOfTheZonesSum) {
    CDayZone first;
    CDayZone second;
    HeatHours(first, kPeakDay, 5, 6, 6000.0f);
    HeatHours(second, kPeakDay, 5, 7, 4000.0f);
    CZone* zones[] = {&first.zone, &second.zone};
    CBuildingTotals totals;
    totals.powerDuration[PowerSeries::kRoomCooling].bounds.fill(-1.0f);
    ComputeLoadDurationClasses(zones, {1, 0, 0, 0}, totals);

    const CPowerDurationClasses& heating = totals.powerDuration[PowerSeries::kRoomHeating];
    for (std::size_t k = 0; k < heating.bounds.size(); ++k) {
        EXPECT_NEAR(heating.bounds[k], static_cast<double>(k) * 10000.0 / 28.0, 0.01) << "bound " << k;
    }
    EXPECT_NEAR(heating.bounds[1], 357.14, 0.01);
    EXPECT_NEAR(heating.bounds[29], 10357.14, 0.02);
    EXPECT_EQ(heating.counts[0], 8758.0f);
    EXPECT_EQ(heating.counts[12], 1.0f); // 4000 W: above 11 × 357.14, at most 12 × 357.14
    EXPECT_EQ(heating.bounds[28], 10000.0f);
    EXPECT_EQ(heating.counts[28], 1.0f) << "the peak hour in the class the peak bounds";
    EXPECT_EQ(heating.counts[29], 0.0f);
    EXPECT_EQ(heating.counts[30], 0.0f);
    EXPECT_EQ(totals.powerDuration[PowerSeries::kRoomCooling].bounds[3], -1.0f);
}

// The curve's last point is the peak itself, after 29 points: at 1 600 W, bounds added up from
// P ÷ 28 in single precision reach only 1 599,9998 W; at 1 000,00073 W, 28 × P ÷ 28 gives
// 1 000,00067 W. Either would put the peak hours in a 29th class above the peak.
TEST(YearSimulationTotals, TheLoadDurationCurveTopsAtThePeakInTwentyNinePoints) {
    for (const float peak : {1600.0f, 1000.00073f}) {
        SCOPED_TRACE(peak);
        CDayZone zone;
        HeatHours(zone, kPeakDay, 5, 8, peak);
        CZone* zones[] = {&zone.zone};
        CBuildingTotals totals;
        ComputeLoadDurationClasses(zones, {1, 0, 0, 0}, totals);
        const CPowerDurationClasses& heating = totals.powerDuration[PowerSeries::kRoomHeating];
        EXPECT_EQ(heating.bounds[28], peak);
        EXPECT_EQ(heating.counts[28], 3.0f);
        EXPECT_EQ(heating.counts[29] + heating.counts[30], 0.0f);

        const std::unique_ptr<CGraph> graph =
            YearReport::MakeLoadDurationGraph(totals.powerDuration, {1, 0, 0, 0});
        ASSERT_EQ(graph->GetCurves().size(), 1u);
        const CCurve& curve = *graph->GetCurves()[0];
        ASSERT_EQ(curve.GetY().size(), 29u);
        EXPECT_EQ(curve.GetY().back(), peak);
        EXPECT_EQ(curve.GetX().back(), 0.0f);
        EXPECT_EQ(curve.GetX()[27], 3.0f) << "the three peak hours above the class below";
        EXPECT_FLOAT_EQ(graph->GetYMaximum(), 1.1f * peak);
    }
}

// Two zones heating in overlapping hours of one day: 1000 W in hours 0–5, 1500 W in 6–11 and
// 500 W in 12–17 together, so 18 000 Wh in all.
TEST(YearSimulationTotals, CoverageLevelsOfTheZonesSummedHeatingLoad) {
    CDayZone first;
    CDayZone second;
    HeatHours(first, kPeakDay, 0, 12, 1000.0f);
    HeatHours(second, kPeakDay, 6, 18, 500.0f);
    CZone* zones[] = {&first.zone, &second.zone};
    EXPECT_EQ(GetBuildingHeatingPower(zones, kPeakDay * 24 + 7), 1500.0f);
    EXPECT_EQ(GetBuildingHeatingPower(zones, kPeakDay * 24 + 13), 500.0f);
    EXPECT_EQ(GetBuildingHeatingPower(zones, -1), 0.0f);
    EXPECT_EQ(GetBuildingHeatingPower(zones, kHoursPerYear), 0.0f);
    CBuildingTotals totals;
    ComputeLoadCoverage(zones, totals);
    EXPECT_FLOAT_EQ(totals.coveragePower[0], 1350.0f);
    EXPECT_FLOAT_EQ(totals.coveragePower[4], 750.0f);
    EXPECT_FLOAT_EQ(totals.coveragePower[8], 150.0f);
    EXPECT_NEAR(totals.coverageShare[0], 17100.0 / 180.0, 1e-3); // 6 × 1000 + 6 × 1350 + 6 × 500
    EXPECT_NEAR(totals.coverageShare[4], 12000.0 / 180.0, 1e-3); // 12 × 750 + 6 × 500
    EXPECT_NEAR(totals.coverageShare[8], 15.0, 1e-3);            // 18 × 150
}

// The run's own operations take its zones, its presence flags and the project's panels: two days
// of a heated zone and a panel without snow cover, whose electricity nothing in the zone needs.
TEST(YearSimulationTotals, TheRunTotalsItsOwnZonesAndPanels) {
    run_test::CRunFixture f;
    CZone& zone = f.AddZone("Stue");
    f.AddToZone<zone_run::CHeatingDouble>(zone);
    CSolarPanel& panel = CSolarPanel::Create(&f.document, f.project, -1);
    CSolarPanelValues v = panel.GetValues();
    v.snowCover = 0;
    v.exportPrice = 0.3f;
    panel.SetValues(v);
    auto& run = f.AddRun<run_test::CShortYearRun>();
    run.days = 2;
    run.Start(f.host);
    f.host.StepToEnd();
    run.ComputeLoadDurationClasses();
    run.CollectBuildingTotals();
    run.ComputeLoadCoverage();
    run.ComputeSolarPanelBalance();

    const CBuildingTotals& totals = run.GetBuildingTotals();
    EXPECT_EQ(totals.heatedFloorArea, 25.0f);
    EXPECT_EQ(totals.netEnergy, zone.GetYearResults().energy.annual);
    const CHourlySeries* heatingPower = zone.GetHourlySeries(HourlySeries::kHeatingPower);
    const CHourlySeries* heatingCoil = zone.GetHourlySeries(HourlySeries::kHeatingCoil);
    ASSERT_NE(heatingPower, nullptr);
    ASSERT_NE(heatingCoil, nullptr);
    EXPECT_GT(run.GetBuildingHeatingPower(5), 0.0f);
    EXPECT_EQ(run.GetBuildingHeatingPower(5), (*heatingPower)[5] + (*heatingCoil)[5]);
    const auto& heating = totals.powerDuration[PowerSeries::kRoomHeating].counts;
    EXPECT_EQ(std::accumulate(heating.begin(), heating.end(), 0.0f), 8760.0f);
    const auto& cooling = totals.powerDuration[PowerSeries::kRoomCooling].counts;
    EXPECT_EQ(std::accumulate(cooling.begin(), cooling.end(), 0.0f), 0.0f) << "no cooling in the zone";
    EXPECT_GT(totals.coverageShare[0], 0.0f);
    EXPECT_EQ(totals.exportPrice, 0.3f);
    EXPECT_GT(panel.GetProduction(0), 0.0f);
    EXPECT_NEAR(totals.solarExported, panel.GetProduction(0), 1e-3f);
    EXPECT_EQ(totals.solarUsed, 0.0f);
}

// The zones prepare knowing whether the run balances panels: with one in the project they keep
// the hourly electricity the balance reads, without one they hold none of it.
TEST(YearSimulationTotals, ZonesKeepTheElectricitySeriesOnlyForAPanelBalance) {
    for (const bool withPanel : {true, false}) {
        SCOPED_TRACE(withPanel ? "a panel" : "no panel");
        run_test::CRunFixture f;
        CZone& zone = f.AddZone("Kontor");
        if (withPanel) {
            CSolarPanel::Create(&f.document, f.project, -1);
        }
        auto& run = f.AddRun<run_test::CShortYearRun>();
        run.Start(f.host);
        f.host.StepToEnd();
        for (int index = HourlySeries::kLighting; index < HourlySeries::kAirTemp; ++index) {
            SCOPED_TRACE(testing::Message() << "series " << index);
            EXPECT_EQ(zone.GetHourlySeries(index) != nullptr, withPanel);
        }
        EXPECT_NE(zone.GetHourlySeries(HourlySeries::kHeatingPower), nullptr);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
