// The design days' own report items: the table of design values with its simultaneous peaks, the
// charts' axes, the settings tables and the solar panels' production chart.
#include "DesignDayTestSupport.h"

#include "services/SolarPanel.h"
#include "simulation/DesignDayCharts.h"

namespace TERVAK_TEST_UNIT {

namespace {

using namespace design_test;

// Two or three prepared zones of 100 m² each below a winter run; their day curves are then
// written by the test.
struct CPreparedWinter {
    // The zones are named A, B and C by their index, and the CO2 row's "(A)" depends on that. Init
    // runs last, once the zones have their areas and heating. A zone given no heating double
    // leaves the design table without its room heating rows.
    explicit CPreparedWinter(int zoneCount, bool heated) {
        for (int i = 0; i < zoneCount; ++i) {
            CZone& zone = f.AddZone(std::string(1, static_cast<char>('A' + i)));
            CZoneValues values = zone.GetValues();
            values.floorArea = 100.0f;
            zone.SetValues(values);
            if (heated) {
                f.AddToZone<zone_run::CHeatingDouble>(zone);
            }
            zones.push_back(&zone);
        }
        // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed Init
        // is reported here and the test goes on.
        EXPECT_TRUE(run.Init());
    }
    // Overwrites one quarter hour of a zone's curve after Init, without running a simulation. The
    // index counts from midnight, so 28 is 07:00 and 60 is 15:00. Neither index is checked, so
    // callers must stay below the zone count and 96.
    void Heat(std::size_t zone, int quarter, float power) {
        zones[zone]->GetStepArrays().heatingPower[static_cast<std::size_t>(quarter)] = power;
    }
    CRunFixture f;
    // Must stay declared after f, because members are built in order of declaration and this
    // initialiser uses f.
    CWinterSim& run = AddDesignRun<CWinterSim>(f);
    std::vector<CZone*> zones;
};

TEST(DesignDayReportTest, TheSimultaneousPeakIsTheEarliestHighestSumOfTheZones) {
    struct Case {
        float second; // zone B at 15:00
        const char* value;
        const char* time;
    };
    // At 07:00 the zones sum to 6000 + 3999 = 9999 W. With 8000 W in zone B, 15:00 gives 10000 W,
    // which wins and is shown in kW. With 7999 W both times give 9999 W, and the tie goes to the
    // earlier one. Over 200 m² that is 49,995 W/m², shown as 50,0.
    for (const Case& c :
         {Case{8000.0f, "10,0 kW / 50,0 W/m²", "15:00"}, {7999.0f, "9999 W / 50,0 W/m²", "07:00"}}) {
        SCOPED_TRACE(c.second);
        CPreparedWinter w(2, true);
        w.Heat(0, 28, 6000.0f);
        w.Heat(1, 28, 3999.0f);
        w.Heat(0, 60, 2000.0f);
        w.Heat(1, 60, c.second);
        const auto [value, time] =
            RowOf(*w.run.BuildDesignResultTable(), "Maks. samtidig effekt romoppvarming:");
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(time, c.time);
    }
}

TEST(DesignDayReportTest, ABuildingWithoutHeatingShowsTheTemperaturesAndCO2Alone) {
    CPreparedWinter w(3, false);
    for (CZone* zone : w.zones) {
        zone->GetCurves().airTemp.fill(20.0f);
        zone->GetCurves().operativeTemp.fill(20.0f);
        zone->GetCurves().co2Concentration.fill(800.0f);
    }
    // Quarter 30 is 07:30. One zone's dip is enough to set the building's minimum, while the flat
    // curves tie everywhere and so report 00:00 and, for CO2, the first zone.
    w.zones[1]->GetCurves().airTemp[30] = 17.3f;
    const std::vector<std::string> texts = TableTexts(*w.run.BuildDesignResultTable());
    // Four rows of three cells. The assertion has to stop the test here, since begin() + 3 below
    // would run past the end of a shorter list.
    ASSERT_EQ(texts.size(), 3u * 4u);
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 3, texts.end()),
              (std::vector<std::string>{"Min. romlufttemperatur:", "17,3 °C", "07:30",
                                        "Min. operativ temperatur:", "20,0 °C", "00:00",
                                        "Maksimal CO2 konsentrasjon (A)", "800 PPM", "00:00"}));
}

TEST(DesignDayReportTest, ABuildingWithoutFloorAreaShowsNoPowerPerArea) {
    CPreparedWinter w(1, true);
    CZoneValues values = w.zones[0]->GetValues();
    // The area changes after Init has run, and the table must still follow it. The quotient is
    // shown as 0,0 instead of the result of a division by zero.
    values.floorArea = 0.0f;
    w.zones[0]->SetValues(values);
    w.Heat(0, 4, 1234.0f);
    EXPECT_EQ(RowOf(*w.run.BuildDesignResultTable(), "Maks. samtidig effekt romoppvarming:").first,
              "1234 W / 0,0 W/m²");
}

TEST(DesignDayReportTest, ChartAxesFollowTheirTables) {
    struct HeatCase {
        float highest, step, top;
    };
    // The top is the next multiple of the step strictly above the highest value: 12345 gives
    // 13000, and 5000, already a multiple of 200, gives 5200. The pair 5000 and 5001 shows that
    // the limit itself still takes the smaller step. Zero still gets an axis of one step.
    for (const HeatCase& c : {HeatCase{12345.0f, 1000.0f, 13000.0f},
                              {250000.0f, 20000.0f, 260000.0f},
                              {150.0f, 100.0f, 200.0f},
                              {5000.0f, 200.0f, 5200.0f},
                              {5001.0f, 500.0f, 5500.0f},
                              {0.0f, 100.0f, 100.0f}}) {
        SCOPED_TRACE(c.highest);
        // The top is computed from the step in the case, not from the function's answer, so an
        // error in one does not hide or cause an error in the other.
        EXPECT_EQ(HeatGainAxisStep(c.highest), c.step);
        EXPECT_EQ(HeatGainAxisTop(c.highest, c.step), c.top);
    }
    struct AirCase {
        float highest, top, step;
    };
    // The top is the whole part of the highest value plus a tenth: 1234.7 becomes 1234 × 1.1 =
    // 1357.4. The step then follows from that top, not from the highest value, which is why 454.6
    // and 480.9 get different steps.
    for (const AirCase& c :
         {AirCase{1234.7f, 1357.4f, 100.0f}, {480.9f, 528.0f, 50.0f}, {454.6f, 499.4f, 10.0f}}) {
        SCOPED_TRACE(c.highest);
        const float top = DayAxisTop(c.highest);
        EXPECT_NEAR(top, c.top, 1e-3f);
        EXPECT_EQ(AirflowAxisStep(top), c.step);
    }
    // The values lie just above their limits, except the last, which shows that 1000 itself keeps
    // the smaller step of 50.
    for (const auto& [top, step] : {std::pair{100001.0f, 10000.0f},
                                    {50001.0f, 5000.0f},
                                    {10001.0f, 1000.0f},
                                    {5001.0f, 500.0f},
                                    {1001.0f, 100.0f},
                                    {1000.0f, 50.0f}}) {
        SCOPED_TRACE(top);
        EXPECT_EQ(ProductionAxisStep(top), step);
    }
}

TEST(DesignDayReportTest, ChartsSumTheZonesAndCarryTheirItemValue) {
    CPreparedWinter w(2, true);
    w.Heat(0, 10, 700.0f);
    w.Heat(1, 10, 600.0f);
    const std::array<float, 97> times = CDesignDaySim::MakeDesignDayTimes();
    EXPECT_EQ(times[96], 24.0f);
    const std::unique_ptr<CGraph> gains = w.run.BuildHeatGainGraph(times);
    EXPECT_EQ(gains->GetExtraValue(), 44u);
    EXPECT_EQ(gains->GetCurves()[1]->GetName(), "Oppvarming");
    EXPECT_EQ(gains->GetCurves()[1]->GetY()[10], 1300.0f);
    // MakeDesignDayTimes gives 97 points including 24.0, but a curve has one point for each of the
    // 96 quarter hours, so the last time is left out.
    EXPECT_EQ(gains->GetCurves()[1]->GetX().size(), 96u);
    // The highest sum is 700 + 600 = 1300, and the axis ends at the next mark above it.
    EXPECT_EQ(gains->GetYMaximum(), 1400.0f);
    EXPECT_EQ(w.run.BuildAirflowGraph(times)->GetExtraValue(), 37u);
}

TEST(DesignDayReportTest, SettingsTablesShowTheOptionRowsOnlyWhenSet) {
    CRunFixture f;
    CWinterSim& winter = AddDesignRun<CWinterSim>(f);
    winter.SetClimateType(1);
    std::vector<std::string> texts = TableTexts(*winter.BuildSettingsTable());
    for (const char* shown : {"16/01", "13:30", "-20,0", "0,89", "Bruker egendefinerte klimadata"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    }
    for (const char* hidden :
         {"Simulering uten soltilskudd", "Simulering med konstant verdi for internlaster",
          "Simulerer uten effektbegrensninger (dimensjonerende simulering)"}) {
        EXPECT_EQ(std::find(texts.begin(), texts.end(), hidden), texts.end()) << hidden;
    }
    winter.SetNoSun(1);
    winter.SetConstantGains(1, 4.0f);
    winter.SetNoPowerLimit(1);
    texts = TableTexts(*winter.BuildSettingsTable());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "4,0 W/m²"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Simulering uten soltilskudd"), texts.end());

    CSummerSim& summer = AddDesignRun<CSummerSim>(f);
    texts = TableTexts(*summer.BuildSettingsTable());
    // The climate source stands in the next to last cell. A new summer run uses N50, and setting
    // the design set to 1 turns the text to N20.
    EXPECT_EQ(texts[texts.size() - 2], "Bruker dim. klimadata fra database (N50)");
    summer.SetDesignSet(1);
    texts = TableTexts(*summer.BuildSettingsTable());
    EXPECT_EQ(texts[texts.size() - 2], "Bruker dim. klimadata fra database (N20)");
}

TEST(DesignDayReportTest, TheProductionChartHasACurvePerPanelInProjectOrder) {
    CRunFixture f;
    f.AddZone("Stue");
    for (const char* name : {"Tak", "Fasade"}) {
        // The order of these calls is the project order that the curves must follow below.
        f.project.AddChild(std::make_unique<CSolarPanel>(&f.document, &f.project), -1).SetName(name);
    }
    CSummerSim& run = AddDesignRun<CSummerSim>(f);
    ASSERT_TRUE(run.Init());
    const std::unique_ptr<CGraph> graph = run.BuildMonthlyTables(CDesignDaySim::MakeDesignDayTimes());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetExtraValue(), 58u);
    ASSERT_EQ(graph->GetCurves().size(), 2u);
    EXPECT_EQ(graph->GetCurves()[0]->GetName(), "Tak");
    EXPECT_EQ(graph->GetCurves()[1]->GetName(), "Fasade");
    EXPECT_EQ(graph->GetCurves()[1]->GetColour(), 65280u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
