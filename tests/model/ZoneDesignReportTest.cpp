// The zone's reports of the design summer and winter days: the order of their items, the window
// graphs in groups, the key-value tables and the value axes of the day graphs.
#include "ZoneReportDoubles.h"

#include "model/Calendar.h"

#include <gtest/gtest.h>

#include <set>

namespace TERVAK_TEST_UNIT {

using namespace zone_report;

namespace {

// A zone with two ventilation elements (one idle in the run's month), `windows` windows and a
// zone connection, stepped through a design day of `kind`; the run is also the report's run.
struct CDesignZone : CBoxZone {
    // Adds the elements and fills in the run before the zone is initialised with it, then steps
    // the day, so Report finds finished results. The run keeps a pointer to the member panel, so a
    // copied or moved object would hold a run that still points into the old one.
    CDesignZone(RunKind kind, int windows) {
        fixture.project.AddChild(std::make_unique<CEnergySupplyDouble>(), -1);
        supplying = &AddDouble<CVentilationDouble>(zone);
        supplying->SetName("Aggregat 1.2");
        supplying->supply = supplying->extract = 80.0f;
        supplying->supplyTemp = 17.0f;
        auto& idle = AddDouble<CVentilationDouble>(zone, ElementType::Vav);
        idle.SetName("Natt");
        // Equal to the month given to the run below, which makes this element the idle one.
        idle.idleMonth = 6;
        for (int i = 1; i <= windows; ++i) {
            // Names count from V1, so with 16 windows the one alone in the second graph is V16.
            AddDouble<CWindowDouble>(zone).SetName(std::string("V").append(std::to_string(i)));
        }
        AddDouble<CConnectionFlowsDouble>(zone).SetName("Dør");
        panel.SetName("Tak");
        run.solarPanels.push_back(&panel);
        run.kind = kind;
        run.month = 6;
        run.SetConstantClimate(kind == RunKind::WinterDay ? -15.0f : 25.0f);
        // Initialising and stepping must use the same season as run.kind, because Report later
        // picks the winter or summer items by that kind.
        if (kind == RunKind::WinterDay) {
            zone.InitWinterRun(run);
            StepDesignDays(zone, run, &CZone::StepWinter);
        } else {
            zone.InitSummerRun(run);
            StepDesignDays(zone, run, &CZone::StepSummer);
        }
    }

    // Collects the report's items in a fresh list on each call and returns one "class: title"
    // string per item, so a test can compare order, type and title at once. It can be called
    // repeatedly on the same stepped zone, with 1 for the whole building and 0 for the zone alone.
    std::vector<std::string> Report(int wholeBuilding) {
        CResultList items;
        if (run.kind == RunKind::WinterDay) {
            zone.AddWinterResults(items, run, wholeBuilding);
        } else {
            zone.AddSummerResults(items, run, wholeBuilding);
        }
        return Outline(items);
    }

    CTestReportRun run;
    CVentilationDouble* supplying = nullptr;
    CSolarPanelDouble panel;
};

TEST(ZoneDesignReport, SummerItemsInTheirOrderWithTheBuildingsItemsOnlyForTheWholeBuilding) {
    CDesignZone summer(RunKind::SummerDay, 2);
    const std::vector<std::string> zoneItems{"CHeader: ",
                                             "CTable: Sammendrag av nøkkelverdier for Boks",
                                             "CGraph: Temperaturer",
                                             "CGraph: CO2 konsentrasjon",
                                             "CGraph: PPD indeks",
                                             "CGraph: PMV (Predicted Mean Vote) Indeks",
                                             "CGraph: Relativ luftfuktighet",
                                             "CGraph: Varmetilskudd/kjøling",
                                             "CGraph: Tilluft"};
    std::vector<std::string> building = zoneItems;
    // Position 1 is just after the header, ahead of the zone's own summary table.
    building.insert(building.begin() + 1, "CTable: Dimensjonerende verdier");
    building.insert(building.end(),
                    {"CGraph: Energiproduksjon solceller (PV)", "CTable: Nøkkeltall 1", "CTable: Nøkkeltall 2",
                     "CTable: Nøkkeltall 3", "CTable: Innstillinger", "CMultilineTable: " + ProjectInputTitle(summer),
                     "CTable: Inndata energiforsyning", "CTable: Inndata Tak", "CTable: " + ExpertInputTitle(summer),
                     "CMultilineTable: Inndata rom/sone"});
    std::vector<std::string> single = zoneItems;
    // The zone's input table closes both lists; in the building's list it is the last of the items
    // appended above.
    single.push_back("CMultilineTable: Inndata rom/sone");
    EXPECT_EQ(summer.Report(1), building);
    EXPECT_EQ(summer.Report(0), single);
}

// Sixteen windows make two graphs per window option, the second with the sixteenth window alone;
// the winter report has no solar-panel items.
TEST(ZoneDesignReport, WinterItemsInTheirOrderWithTheWindowsFifteenToAGraph) {
    CDesignZone winter(RunKind::WinterDay, 16);
    const std::vector<std::string> expected{"CHeader: ",
                                            "CTable: Dimensjonerende verdier",
                                            "CTable: Sammendrag av nøkkelverdier for Boks",
                                            "CGraph: Temperaturer",
                                            "CGraph: CO2 konsentrasjon",
                                            "CGraph: PPD indeks",
                                            "CGraph: PMV (Predicted Mean Vote) Indeks",
                                            "CGraph: Relativ luftfuktighet",
                                            "CGraph: Varmetilskudd/oppvarming/kjøling",
                                            "CGraph: Tilluft",
                                            "CGraph: Duggpunkt og overflatetemperatur på vinduer",
                                            "CGraph: Duggpunkt og overflatetemperatur på vinduer",
                                            "CGraph: Temperaturasymmetri vendt mot kalde vinduflater",
                                            "CGraph: Temperaturasymmetri vendt mot kalde vinduflater",
                                            "CGraph: PPD kaldras vinduer",
                                            "CGraph: PPD kaldras vinduer",
                                            "CTable: Nøkkeltall 1",
                                            "CTable: Nøkkeltall 2",
                                            "CTable: Nøkkeltall 3",
                                            "CTable: Innstillinger",
                                            "CMultilineTable: " + ProjectInputTitle(winter),
                                            "CTable: Inndata energiforsyning",
                                            "CTable: " + ExpertInputTitle(winter),
                                            "CMultilineTable: Inndata rom/sone"};
    EXPECT_EQ(winter.Report(1), expected);

    CResultList graphs;
    std::array<float, kDayCurveSize> axis{};
    for (std::size_t i = 0; i < axis.size(); ++i) {
        // Quarter hours in hours: the last of the 97 points is 0.25 × 96 = 24.0, the end that the
        // curves are checked for below.
        axis[i] = 0.25f * static_cast<float>(i);
    }
    // All three calls append to the same list, so graphs 0 and 1 are dew point, 2 and 3 asymmetry,
    // 4 and 5 draught.
    winter.zone.AddDewPointGraphs(graphs, axis);
    winter.zone.AddTemperatureAsymmetryGraphs(graphs, axis);
    winter.zone.AddWindowDraughtGraphs(graphs, axis);
    ASSERT_EQ(graphs.size(), 6u);
    // Each dew point graph begins with a curve for the room air, hence 15 + 1 = 16 and 1 + 1 = 2;
    // the other two kinds hold window curves alone, 15 and 1.
    const std::size_t curves[] = {16, 2, 15, 1, 15, 1};
    for (std::size_t g = 0; g < graphs.size(); ++g) {
        SCOPED_TRACE(g);
        const auto& graph = dynamic_cast<const CGraph&>(*graphs[g]);
        ASSERT_EQ(graph.GetCurves().size(), curves[g]);
        EXPECT_EQ(graph.GetCurves().back()->GetX().size(), 97u);
        EXPECT_EQ(graph.GetCurves().back()->GetX().back(), 24.0f);
    }
    const auto& second = dynamic_cast<const CGraph&>(*graphs[1]);
    EXPECT_EQ(second.GetCurves()[0]->GetName(), "Duggpunktstemperatur romluft");
    EXPECT_EQ(second.GetCurves()[1]->GetName(), "Overflatetemperatur V16 (på Boks)");
    EXPECT_EQ(second.GetCurves()[1]->GetColour(), RGB(0, 255, 0));
    EXPECT_EQ(dynamic_cast<const CGraph&>(*graphs[3]).GetCurves()[0]->GetName(),
              "Temperaturassymmetri vendt mot V16 (på Boks)");
    EXPECT_EQ(dynamic_cast<const CGraph&>(*graphs[5]).GetCurves()[0]->GetName(), "PPD kaldras fra V16 (Boks)");
}

TEST(ZoneDesignReport, AZoneWithoutWindowsHasNoWindowGraphs) {
    CDesignZone winter(RunKind::WinterDay, 0);
    for (const std::string& item : winter.Report(0)) {
        // The lower-case stem occurs in the titles of all three kinds of window graph, so one
        // search covers "vinduer" and "vinduflater" alike.
        EXPECT_EQ(item.find("vindu"), std::string::npos) << item;
        EXPECT_EQ(item.find("Duggpunkt"), std::string::npos) << item;
    }
}

// Keeps the order of the curves, so comparing with a list checks their sequence as well as which
// ones are present.
std::vector<std::string> CurveNames(const CGraph& graph) {
    std::vector<std::string> names;
    for (const auto& curve : graph.GetCurves()) {
        names.push_back(curve->GetName());
    }
    return names;
}

// Only the element that supplies air in the run's month has curves; a point in its name becomes
// a comma in the temperature graph only.
TEST(ZoneDesignReport, OnlyVentilationThatSuppliesAirInTheMonthHasCurves) {
    CDesignZone summer(RunKind::SummerDay, 0);
    // A flow from other zones gives the graph its second infiltration curve. The colour test below
    // leaves this sum alone and gets one infiltration curve only.
    summer.zone.GetRunSums().infiltrationFromOtherZones = 5.0f;
    const std::array<float, kDayCurveSize> axis{};
    const std::unique_ptr<CGraph> temperatures = summer.zone.MakeTemperatureGraph(axis, summer.run);
    EXPECT_EQ(CurveNames(*temperatures),
              (std::vector<std::string>{"Utetemperatur", "Lufttemperatur i sone", "Operativtemperatur i sone",
                                        "Tilluftstemperatur Aggregat 1,2 (ventilasjon)"}));
    // The ventilation's curve has one value per quarter hour, 96 in all, whereas the zone's day
    // curves have 97 points because they include both ends of the day.
    EXPECT_EQ(temperatures->GetCurves()[3]->GetY().size(), 96u);
    const std::unique_ptr<CGraph> flows = summer.zone.MakeAirFlowGraph(axis, summer.run);
    EXPECT_EQ(CurveNames(*flows),
              (std::vector<std::string>{"Infiltrasjon", "Infiltrasjon fra andre soner",
                                        "Luftskifte med Dør (gjennom åpninger)", "Luft overført fra Naborom til Dør",
                                        "Tilluft fra Aggregat 1.2 (CAV-Ventilasjon)"}));
    // Curve 4 is the ventilation element, and 80 is the supply flow that the constructor gave it.
    EXPECT_EQ(flows->GetCurves()[4]->GetY()[50], 80.0f);
}

// The report defines colours for the first curves only; the curves beyond take colours that no
// other curve of the graph has.
TEST(ZoneDesignReport, CurvesBeyondTheGraphsColourTableTakeColoursOfTheirOwn) {
    CBoxZone box;
    for (int i = 0; i < 18; ++i) {
        AddDouble<CVentilationDouble>(box.zone).supply = 10.0f;
    }
    box.run.kind = RunKind::SummerDay;
    box.zone.InitSummerRun(box.run);
    CTestReportRun run;
    const std::array<float, kDayCurveSize> axis{};
    // The graphs live in the braced list until the loop ends. They must be taken by reference,
    // since a unique_ptr in such a list cannot be copied or moved out.
    for (const std::unique_ptr<CGraph>& graph : {box.zone.MakeTemperatureGraph(axis, run),
                                                  box.zone.MakeAirFlowGraph(axis, run)}) {
        SCOPED_TRACE(graph->GetTitle());
        // A set drops duplicates, so it is as large as the list of curves only if no two curves
        // share a colour.
        std::set<COLORREF> colours;
        for (const auto& curve : graph->GetCurves()) {
            colours.insert(curve->GetColour());
        }
        // The 18 elements join one infiltration curve in the air flow graph, 18 + 1 = 19, and the
        // outdoor, air and operative temperatures in the other, 18 + 3 = 21.
        EXPECT_EQ(graph->GetCurves().size(), graph->GetTitle() == "Tilluft" ? 19u : 21u);
        EXPECT_EQ(colours.size(), graph->GetCurves().size());
    }
}

TEST(ZoneDesignReport, HeatGainAxisEndsAtTheFirstMultipleOfItsStepAboveTheHighestGain) {
    struct Case {
        float highest; // [W]
        float step;
        float maximum;
    };
    // The maximum lies strictly above the gain: 2000 is itself a multiple of 100 and still gives
    // 2100. The step grows with the gain, so 2500 with step 200 ends at 2600, and 600000 with step
    // 50000 at 650000.
    for (const Case c : {Case{0.0f, 100.0f, 100.0f}, Case{2000.0f, 100.0f, 2100.0f}, Case{2500.0f, 200.0f, 2600.0f},
                         Case{600000.0f, 50000.0f, 650000.0f}}) {
        SCOPED_TRACE(c.highest);
        CBoxZone box;
        // A single quarter hour holds the gain, so the axis must follow the peak and not an
        // average of the day.
        box.zone.GetStepArrays().solarGain[40] = c.highest;
        const std::array<float, kDayCurveSize> axis{};
        for (const std::unique_ptr<CGraph>& graph :
             {box.zone.MakeSummerHeatGainGraph(axis), box.zone.MakeWinterHeatGainGraph(axis)}) {
            EXPECT_EQ(graph->GetYMinimum(), 0.0f);
            EXPECT_EQ(graph->GetYStep(), c.step);
            EXPECT_EQ(graph->GetYMaximum(), c.maximum);
        }
    }
}

TEST(ZoneDesignReport, DayGraphAxesFollowTheirRules) {
    CBoxZone box;
    CTestReportRun run;
    run.SetConstantClimate(-3.0f, 400.0f);
    // One colder quarter hour below the constant −3 sets the lower end of the temperature axis:
    // −7.5 − 2 = −9.5, which is cut to −9.
    run.climate.outdoorTemp[10] = -7.5f;
    CZoneDayCurves& curves = box.zone.GetCurves();
    curves.airTemp.fill(20.0f);
    curves.airTemp[30] = 22.4f;
    curves.co2Concentration.fill(600.0f);
    // The peak stands at the last point, the end of the day. A search over the first 96 points
    // alone would find 600.
    curves.co2Concentration[96] = 1000.0f;
    const std::array<float, kDayCurveSize> axis{};

    const std::unique_ptr<CGraph> temperatures = box.zone.MakeTemperatureGraph(axis, run);
    EXPECT_EQ(temperatures->GetYMinimum(), -9.0f); // −9.5 towards zero
    EXPECT_EQ(temperatures->GetYMaximum(), 25.0f);
    EXPECT_EQ(temperatures->GetYStep(), 2.0f);
    EXPECT_EQ(temperatures->GetXMaximum(), 24.0f);

    const std::unique_ptr<CGraph> co2 = box.zone.MakeCO2Graph(axis, run);
    EXPECT_EQ(co2->GetYMaximum(), 1125.0f);
    EXPECT_EQ(co2->GetYStep(), 50.0f);
    // The outdoor curve must have a value at the end of the day too, here the constant 400 given
    // to the climate.
    EXPECT_EQ(co2->GetCurves()[1]->GetY()[96], 400.0f);

    // Each asymmetry graph decides its own axis, a degree beyond its curves.
    auto& window = AddDouble<CWindowDouble>(box.zone);
    window.comfortCurves.asymmetry.fill(3.0f);
    window.comfortCurves.asymmetry[20] = 30.5f;
    // Comes after the window is added, so that the zone is initialised with the window in place
    // before its graphs are made.
    box.zone.InitWinterRun(run);
    CResultList graphs;
    box.zone.AddTemperatureAsymmetryGraphs(graphs, axis);
    const auto& asymmetry = dynamic_cast<const CGraph&>(*graphs.at(0));
    // The curve never falls below 3, yet the axis starts at −1: the lowest value is taken as 0 at
    // most, less one degree. The upper end is 30.5 + 1 = 31.5.
    EXPECT_EQ(asymmetry.GetYMinimum(), -1.0f);
    EXPECT_EQ(asymmetry.GetYMaximum(), 31.5f);
    EXPECT_EQ(asymmetry.GetYStep(), 2.0f);
}

// A power below 10 kW in W, from there in kW; an installed power repeats the time of the row
// above it.
TEST(ZoneDesignReport, KeyTablesGiveEachValueWithTheTimeItOccurs) {
    struct Case {
        float power; // [W]
        std::string text;
    };
    // The box has 25 m² of floor, so 9999 / 25 = 399.96 and 10000 / 25 both print as 400,0; only
    // the unit of the power changes between the cases.
    for (const Case& c : {Case{9999.0f, "9999 W / 400,0 W/m²"}, Case{10000.0f, "10,0 kW / 400,0 W/m²"}}) {
        SCOPED_TRACE(c.power);
        CBoxZone box;
        auto& ventilation = AddDouble<CVentilationDouble>(box.zone);
        ventilation.coil = ventilation.coolingCoil = 1;
        box.run.kind = RunKind::SummerDay;
        box.zone.InitSummerRun(box.run);
        box.zone.GetRunSums().installedCoolingCoils = 12000.0f;
        ventilation.arrays.coolingCoil[41] = c.power; // quarter hour 41 ends at 10:30
        // The same peak again later in the day. The table must give the first one, 10:30, and not
        // 15:15, where quarter hour 60 ends.
        ventilation.arrays.coolingCoil[60] = c.power;
        box.zone.GetCurves().airTemp.fill(24.0f);
        // Day curves hold points in time, so index 0 reads 00:00, unlike the coil's quarter hours,
        // which are given by their end.
        box.zone.GetCurves().airTemp[0] = 24.5f;
        const std::vector<std::string> cells = Cells(*box.zone.MakeSummerKeyTable());
        // Six rows of three cells: label, value and time. The first row is the heading, so the air
        // temperature starts at cell 3 and the last two rows at cell 12.
        ASSERT_EQ(cells.size(), 18u);
        EXPECT_EQ((std::vector<std::string>(cells.begin() + 3, cells.begin() + 6)),
                  (std::vector<std::string>{"Maks. innelufttemperatur", "24,5 °C", "00:00"}));
        EXPECT_EQ((std::vector<std::string>(cells.begin() + 12, cells.end())),
                  (std::vector<std::string>{"Maksimal effekt kjølebatterier:", c.text, "10:30",
                                            "Installert effekt kjølebatterier", "12,0 kW / 480,0 W/m²", "10:30"}));
    }
}

TEST(ZoneDesignReport, WinterKeyTableHasTheRowsOfTheZonesHeating) {
    CBoxZone box;
    auto& ventilation = AddDouble<CVentilationDouble>(box.zone);
    ventilation.preheat = 1;
    AddDouble<CHeatingDouble>(box.zone);
    box.run.kind = RunKind::WinterDay;
    box.zone.InitWinterRun(box.run);
    box.zone.GetStepArrays().heatingPower[7] = 800.0f;
    const std::vector<std::string> cells = Cells(*box.zone.MakeWinterKeyTable());
    std::vector<std::string> labels;
    // Starts after the heading row and takes the first cell of each row, its label.
    for (std::size_t i = 3; i < cells.size(); i += 3) {
        labels.push_back(cells[i]);
    }
    // The labels are compared to the letter, including the two spaces in "Maks.  effekt" and the
    // colon that only some of them have.
    EXPECT_EQ(labels, (std::vector<std::string>{"Min. innelufttemperatur", "Min. operativ temperatur",
                                                "Maks. CO2 konsentrasjon",
                                                "Maks.  effekt forvarmebatteri varmegjenvinner",
                                                "Maksimal effekt oppvarmingsanlegg:", "Installert effekt romoppvarming"}));
    // Counted from the end: the last three cells are the installed power, so these two are the
    // value and time of the row for maximum heating. 800 W over 25 m² is 32,0.
    EXPECT_EQ(cells[cells.size() - 5], "800 W / 32,0 W/m²");
    // Quarter hour 7 is given by its start, 7 / 4 = 1.75 hours, whereas the cooling coil's row in
    // the summer table gives the end of the quarter hour.
    EXPECT_EQ(cells[cells.size() - 4], "01:45");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
